// The tie between one of the document bars and the text control it follows:
// each notification of the control that can change what a bar shows.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <vector>

class QTextDocument;
class QTimer;

namespace documents {

class DocumentTextControl;

class DocumentBarLink {
public:
    // Drops the tie to the previous control and refreshes; from now on
    // refresh runs, once the events of an edit are done, after the control's
    // caret moves, format, text, layout, scroll and geometry changes while the bar (the
    // context) lives; the tie follows the control into the header and footer
    // parts and back.
    void tie(DocumentTextControl* control, QObject* bar, const std::function<void()>& refresh);
    // The tied control, null before a tie or once the control is gone.
    DocumentTextControl* control() const { return m_control.data(); }

private:
    void untie();
    // Calls `changed` when the control or its viewport moves, is resized or shown.
    void watchGeometry(DocumentTextControl* control, QObject* bar, const std::function<void()>& changed);
    // Runs once the events of an edit are done: the bar shows the control
    // anew, or the tie moves to the part the control now edits.
    void refreshLater();

    QPointer<DocumentTextControl> m_control;
    const QTextDocument* m_document = nullptr;  // the part the connections were made for
    QObject* m_bar = nullptr;
    std::function<void()> m_refresh;
    // A zero-time single shot owned by the bar, so that a refresh still due
    // goes with the bar.
    QTimer* m_refreshTimer = nullptr;
    std::vector<QMetaObject::Connection> m_connections;
    // The event filter on the control and its viewport, owned by the bar.
    QPointer<QObject> m_geometryWatch;
};

} // namespace documents
