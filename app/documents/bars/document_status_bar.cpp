// The status bar under a document: three panels that show where the caret
// of the tied control stands, redrawn whenever the caret or the pages change,
// and the program's message beside them.

#include "app/documents/bars/document_status_bar.h"

#include "app/documents/text_control/caret_place.h"
#include "app/documents/text_control/document_text_control.h"

#include <QHBoxLayout>
#include <QLabel>

namespace documents {
namespace {

// Shows the caret's page, line and column in sunken panels, with a message label beside them. Once
// tie has linked a control, refresh asks PlaceOfCaret for the position and rewrites the three
// panels; it leaves the message alone. The text getters read the labels back, so they return what
// is displayed, not a fresh position.
QLabel* statusPanel(QWidget* bar, const QString& name, int32_t width) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(width);
    return panel;
}

} // namespace

DocumentStatusBar::DocumentStatusBar(QWidget* parent)
    : QWidget(parent), m_page(statusPanel(this, "Page", 120)), m_line(statusPanel(this, "Line", 80)),
      m_column(statusPanel(this, "Column", 90)), m_message(new QLabel(this)) {
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (QLabel* panel : {m_page, m_line, m_column}) layout->addWidget(panel);
    m_message->setObjectName("Message");
    m_message->setIndent(4);
    // Only the message has a stretch factor, so it takes the spare width.
    layout->addWidget(m_message, 1);
}

void DocumentStatusBar::tie(DocumentTextControl* control) {
    m_link.tie(control, this, [this] { refresh(); });
    // Without a control, this direct call clears the panels, which would otherwise keep the last
    // position.
    if (control == nullptr) refresh();
}

void DocumentStatusBar::refresh() {
    const DocumentTextControl* control = m_link.control();
    if (control == nullptr) {
        for (QLabel* panel : {m_page, m_line, m_column}) panel->clear();
        return;
    }
    const CaretPlace place = PlaceOfCaret(*control);
    // On the second of five pages this reads "Page 2 of 5".
    m_page->setText(QString("Page %1 of %2").arg(place.page).arg(place.pages));
    m_line->setText(QString("Line %1").arg(place.line));
    m_column->setText(QString("Column %1").arg(place.column));
}

QString DocumentStatusBar::pageText() const { return m_page->text(); }
QString DocumentStatusBar::lineText() const { return m_line->text(); }
QString DocumentStatusBar::columnText() const { return m_column->text(); }

} // namespace documents
