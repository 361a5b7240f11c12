// The wire-label page preview's scale, page and shapes.

#include "app/output/label_page_preview.h"

#include "app/documents/wire_labels/label_page.h"

#include <algorithm>
#include <cmath>

namespace output {
namespace label_page_preview {

// Fits a page measured in twips into a pixel area and turns its label grid into rectangles to
// draw. A single scale, chosen from the page and the area, goes through scaled for each length and
// position, and the callback given to LabelGrid adds the shapes cell by cell.
int scaled(double scale, int64_t twips) { return static_cast<int>(std::lround(scale * static_cast<double>(twips))); }

QRect scaledRect(double scale, int64_t x, int64_t y, int64_t width, int64_t height) {
    return {scaled(scale, x), scaled(scale, y), scaled(scale, width), scaled(scale, height)};
}

bool hasTapes(const LabelDocument& page) {
    return page.topTape > 0 || page.bottomTape > 0 || page.leftTape > 0 || page.rightTape > 0;
}

} // namespace label_page_preview

LabelPagePreview LabelPagePreviewLayout(const LabelDocument& page, int areaWidth, int areaHeight) {
    namespace lpp = label_page_preview;
    LabelPagePreview preview;
    const int width = areaWidth - kPreviewShadowPixels;
    const int height = areaHeight - kPreviewShadowPixels;
    // Stops before the divisions below; the result then has scale 0, null rectangles and empty
    // lists.
    if (page.pageWidth <= 0 || page.pageHeight <= 0 || width <= 0 || height <= 0) return preview;
    // The smaller ratio makes both sides fit and keeps the proportions. A 12240 by 15840 page in a
    // 406 by 402 area has 400 by 396 pixels to fill; the height decides with 0.025, which gives
    // 306 by 396 pixels.
    const double scale = std::min(static_cast<double>(width) / page.pageWidth, static_cast<double>(height) / page.pageHeight);
    preview.scale = scale;
    const QSize size(lpp::scaled(scale, page.pageWidth), lpp::scaled(scale, page.pageHeight));
    preview.page = QRect(QPoint((areaWidth - size.width()) / 2, (areaHeight - size.height()) / 2), size);
    preview.shadow = preview.page.translated(kPreviewShadowPixels, kPreviewShadowPixels);
    const bool tapes = lpp::hasTapes(page);
    documents::LabelGrid(page, [&](const documents::LabelCell& cell) {
        // With tapes in use both lists grow together, so one index means the same cell in each.
        if (tapes) preview.tapes.push_back(lpp::scaledRect(scale, cell.x, cell.y, cell.width, cell.height));
        preview.labels.push_back(lpp::scaledRect(scale, cell.labelX, cell.labelY, cell.labelWidth, cell.labelHeight));
    });
    return preview;
}

} // namespace output
