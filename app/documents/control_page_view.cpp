// The page renderer as a text control's painter of view mode 2, with the
// caret and the selection drawn where the pages lay the main text out.

#include "app/documents/control_page_view.h"

#include "app/documents/document_pages.h"
#include "app/documents/document_text_control.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

namespace documents {

namespace control_page_view {

// The selection shaded in the highlight colour, the caret a steady line
// while the control has the focus, as the editor shows them.
void paintCaretAndSelection(QPainter& painter, const DocumentTextControl& control, QPoint scroll) {
    if (control.ActivePart() != kMainTextPart) return;
    const QTextCursor cursor = control.textCursor();
    const int width = control.viewport()->width();
    QColor shade = control.palette().color(QPalette::Highlight);
    shade.setAlpha(128);
    for (const QRect& line :
         documentSelectionInPageView(control.parts(), cursor.selectionStart(), cursor.selectionEnd(), width)) {
        painter.fillRect(line.translated(-scroll), shade);
    }
    if (control.hasFocus()) {
        const QRect caret = documentCaretInPageView(control.parts(), cursor.position(), width);
        painter.fillRect(caret.translated(-scroll), control.palette().color(QPalette::Text));
    }
}

} // namespace control_page_view

bool PaintControlPages(QPainter& painter, const DocumentTextControl& control, const QRect& exposed) {
    const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
    painter.setClipRect(exposed);
    paintDocumentPageView(control.parts(), painter, control.viewport()->rect(), scroll);
    control_page_view::paintCaretAndSelection(painter, control, scroll);
    return true;
}

void UsePageRenderer(DocumentTextControl& control) { control.setPagePainter(PaintControlPages); }

} // namespace documents
