// The page renderer as a text control's painter of view mode 2, with the
// caret and the selection drawn where the pages lay the main text out.

#include "app/documents/text_control/control_page_view.h"

#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/pages/page_renderer.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

namespace documents {

namespace control_page_view {

// The active part's selection shaded in the highlight colour, its caret a
// steady line while the control has the focus, on every page showing them.
void paintCaretAndSelection(QPainter& painter, const DocumentTextControl& control, const DocumentPages& pages,
                            QPoint scroll) {
    const QTextCursor cursor = control.textCursor();
    const int width = control.viewport()->width();
    const int32_t part = control.ActivePart();
    const int zoom = control.parts().zoom;
    QColor shade = control.palette().color(QPalette::Highlight);
    shade.setAlpha(128);
    for (const QRect& line :
         documentSelectionInPageView(pages, zoom, part, cursor.selectionStart(), cursor.selectionEnd(), width)) {
        painter.fillRect(line.translated(-scroll), shade);
    }
    if (!control.hasFocus()) return;
    for (const CaretInPageView& caret : documentCaretsInPageView(pages, zoom, part, cursor.position(), width)) {
        painter.fillRect(caret.caret.translated(-scroll), control.palette().color(QPalette::Text));
    }
}

} // namespace control_page_view

// One layout of the pages serves the pages, the selection and the caret.
bool PaintControlPages(QPainter& painter, const DocumentTextControl& control, const QRect& exposed) {
    const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
    const std::shared_ptr<const DocumentPages> laidOut = PagesOf(control.parts());
    const DocumentPages& pages = *laidOut;
    painter.setClipRect(exposed);
    paintPageView(pages, painter, control.parts().zoom, control.viewport()->rect(), scroll);
    control_page_view::paintCaretAndSelection(painter, control, pages, scroll);
    return true;
}

void UsePageRenderer(DocumentTextControl& control) { control.setPagePainter(PaintControlPages); }

} // namespace documents
