// Ties a document bar to a text control: the control's own signals, its
// document's layout and its scroll bars all ask the bar to show itself anew.

#include "app/documents/document_bar_link.h"

#include "app/documents/document_text_control.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>

namespace documents {

void DocumentBarLink::untie() {
    for (const QMetaObject::Connection& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
}

void DocumentBarLink::tie(DocumentTextControl* control, QObject* bar, const std::function<void()>& refresh) {
    untie();
    m_control = control;
    if (control == nullptr) return;
    QAbstractTextDocumentLayout* layout = control->document()->documentLayout();
    m_connections = {
        QObject::connect(control, &QTextEdit::cursorPositionChanged, bar, refresh),
        QObject::connect(control, &QTextEdit::currentCharFormatChanged, bar, refresh),
        QObject::connect(control, &QTextEdit::selectionChanged, bar, refresh),
        QObject::connect(layout, &QAbstractTextDocumentLayout::pageCountChanged, bar, refresh),
        QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, bar, refresh),
        QObject::connect(control->horizontalScrollBar(), &QScrollBar::valueChanged, bar, refresh),
        QObject::connect(control->verticalScrollBar(), &QScrollBar::valueChanged, bar, refresh),
    };
    refresh();
}

} // namespace documents
