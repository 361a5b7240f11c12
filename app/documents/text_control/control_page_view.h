// The text control's page view (view mode 2) drawn by the page renderer: the
// control's pages at its zoom, scrolled as its scroll bars stand.
#pragma once

class QPainter;
class QRect;

namespace documents {

class DocumentTextControl;

// Paints the control's viewport in page view; always paints (true).
bool PaintControlPages(QPainter& painter, const DocumentTextControl& control, const QRect& exposed);
// Makes the page renderer the control's painter of view mode 2.
void UsePageRenderer(DocumentTextControl& control);

} // namespace documents
