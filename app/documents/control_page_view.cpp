// The page renderer as a text control's painter of view mode 2.

#include "app/documents/control_page_view.h"

#include "app/documents/document_pages.h"
#include "app/documents/document_text_control.h"

#include <QPainter>
#include <QScrollBar>

namespace documents {

bool PaintControlPages(QPainter& painter, const DocumentTextControl& control, const QRect& exposed) {
    const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
    painter.setClipRect(exposed);
    paintDocumentPageView(control.parts(), painter, control.viewport()->rect(), scroll);
    return true;
}

void UsePageRenderer(DocumentTextControl& control) { control.setPagePainter(PaintControlPages); }

} // namespace documents
