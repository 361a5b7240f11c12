// The tie between one of the document bars and the text control it follows:
// each notification of the control that can change what a bar shows.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace documents {

class DocumentTextControl;

class DocumentBarLink {
public:
    // Drops the tie to the previous control; from now on refresh runs on the
    // control's caret moves, format, layout and scroll changes while the bar
    // (the context) lives.
    void tie(DocumentTextControl* control, QObject* bar, const std::function<void()>& refresh);
    // The tied control, null before a tie or once the control is gone.
    DocumentTextControl* control() const { return m_control.data(); }

private:
    void untie();

    QPointer<DocumentTextControl> m_control;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace documents
