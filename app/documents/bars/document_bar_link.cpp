// Ties a document bar to a text control: the control's own signals, its
// document's layout, its scroll bars and its geometry all ask the bar to show
// itself anew.

#include "app/documents/bars/document_bar_link.h"

#include "app/documents/text_control/document_text_control.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <utility>

namespace documents {

namespace {

// Where the control and its viewport stand and how large they are: a page
// laid out anew (a picture put in, the control shown in another place) moves
// the text without any notification of the text itself.
class GeometryWatch : public QObject {
public:
    GeometryWatch(QObject* bar, std::function<void()> changed) : QObject(bar), m_changed(std::move(changed)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show) m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

void DocumentBarLink::watchGeometry(DocumentTextControl* control, QObject* bar, const std::function<void()>& changed) {
    delete m_geometryWatch;
    m_geometryWatch = new GeometryWatch(bar, changed);
    control->installEventFilter(m_geometryWatch);
    control->viewport()->installEventFilter(m_geometryWatch);
}

void DocumentBarLink::untie() {
    for (const QMetaObject::Connection& connection : m_connections) QObject::disconnect(connection);
    m_connections.clear();
    delete m_geometryWatch;
}

void DocumentBarLink::refreshLater() {
    DocumentTextControl* control = m_control.data();
    if (control == nullptr) return;
    if (control->document() == m_document) return m_refresh();
    // Another part is another document with a layout of its own.
    const std::function<void()> again = m_refresh;
    tie(control, m_bar, again);
}

// Signals come while an edit is still under way, when the caret may not yet
// be in the new text: the bars show the control anew once the edit is done,
// once for all the signals that came meanwhile.
void DocumentBarLink::tie(DocumentTextControl* control, QObject* bar, const std::function<void()>& refresh) {
    untie();
    m_control = control;
    if (control == nullptr) return;
    m_document = control->document();
    m_bar = bar;
    m_refresh = refresh;
    if (m_refreshTimer == nullptr) {
        m_refreshTimer = new QTimer(bar);
        m_refreshTimer->setSingleShot(true);
        m_refreshTimer->setInterval(0);
        QObject::connect(m_refreshTimer, &QTimer::timeout, bar, [this] { refreshLater(); });
    }
    QTimer* timer = m_refreshTimer;
    const auto later = [timer] {
        if (!timer->isActive()) timer->start();
    };
    QAbstractTextDocumentLayout* layout = control->document()->documentLayout();
    watchGeometry(control, bar, later);
    m_connections = {
        QObject::connect(control, &QTextEdit::cursorPositionChanged, bar, later),
        QObject::connect(control, &QTextEdit::currentCharFormatChanged, bar, later),
        QObject::connect(control, &QTextEdit::selectionChanged, bar, later),
        QObject::connect(control, &QTextEdit::textChanged, bar, later),
        QObject::connect(control, &DocumentTextControl::headerFooterEntered, bar, later),
        QObject::connect(control, &DocumentTextControl::headerFooterLeft, bar, later),
        QObject::connect(layout, &QAbstractTextDocumentLayout::pageCountChanged, bar, later),
        QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, bar, later),
        QObject::connect(control->horizontalScrollBar(), &QScrollBar::valueChanged, bar, later),
        QObject::connect(control->verticalScrollBar(), &QScrollBar::valueChanged, bar, later),
        QObject::connect(control->horizontalScrollBar(), &QScrollBar::rangeChanged, bar, later),
        QObject::connect(control->verticalScrollBar(), &QScrollBar::rangeChanged, bar, later),
    };
    refresh();
}

} // namespace documents
