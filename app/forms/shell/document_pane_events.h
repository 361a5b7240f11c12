// What the main window does when its document text controls report: focus,
// text and caret changes, header and footer editing, links, errors, the
// right mouse button, and presses of the two colour swatches.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class frmMain;
class QEvent;
class QPoint;

namespace documents {
class DocumentTextControl;
}

class DocumentPaneEvents : public QObject {
public:
    // Connects to the four text controls and watches the swatches.
    explicit DocumentPaneEvents(frmMain& window);

    // A mouse press on the document at the point of its viewport. Only the
    // right button of an editable document other than the wire-label sheet
    // counts: it edits the link under it or opens a context menu; true then.
    bool MouseDown(int32_t kind, Qt::MouseButton button, const QPoint& point);

private:
    void connectDocument(int32_t kind, documents::DocumentTextControl& control);
    bool documentEvent(int32_t kind, QEvent* event);
    static void gotFocus();
    void caretMoved(int32_t kind);
    static void headerFooterLeft(const documents::DocumentTextControl& control);
    void swatchPressed(int32_t swatch);

    frmMain& m_window;
};
