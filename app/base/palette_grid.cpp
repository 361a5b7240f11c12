// Walking the palette grid's cells row by row, and filling colour swatches.

#include "app/base/palette_grid.h"

#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "tr10.h"

#include <QPainter>
#include <algorithm>
#include <functional>

namespace shell {
namespace {

constexpr int32_t kStandardColours = 16;
constexpr int32_t kSolidPen = 0;

int32_t standardColourOrBlack(int32_t n) { return n < kStandardColours ? QBColor(n) : QBColor(0); }

// Hands the box of each of the first `cells` cells (edges included) to visit,
// row by row, until visit returns true; the cell it stopped at, or -1.
int32_t walkPaletteCells(const PaletteLayout& layout, int32_t cells,
                         const std::function<bool(int32_t, const QRect&)>& visit) {
    int32_t left = layout.left;
    int32_t top = layout.top;
    int32_t column = 0;
    for (int32_t n = 0; n < cells; ++n) {
        if (visit(n, QRect(QPoint(left, top), QPoint(left + layout.cellWidth - 1, top + layout.cellHeight - 1)))) {
            return n;
        }
        if (column + 1 == layout.cellsPerRow) {
            column = 0;
            top += layout.cellHeight + layout.gapDown;
            left = layout.left;
        } else {
            ++column;
            left += layout.cellWidth + layout.gapAcross;
        }
    }
    return -1;
}

} // namespace

int32_t GetPaletteCellAtPoint(int32_t x, int32_t y, const PaletteLayout& layout, QRect& cell) {
    return walkPaletteCells(layout, layout.cellCount, [&](int32_t, const QRect& box) {
        if (!box.contains(x, y)) return false;
        cell = box;
        return true;
    });
}

void DrawColorPaletteGrid(platform::Handle deviceContext, const PaletteLayout& layout) {
    const int32_t frame = standardColourOrBlack(layout.frameColor);
    const int32_t cells = std::min<int32_t>(layout.cellCount, kStandardColours);
    walkPaletteCells(layout, cells, [&](int32_t n, const QRect& box) {
        RECTANGLEFILLABS(deviceContext, box.left(), box.top(), box.right(), box.bottom(), frame, QBColor(n),
                         kSolidPen, 1);
        return false;
    });
}

void FillColorSwatch(QPainter& painter, const QRect& itemRectangle, int32_t colour) {
    painter.fillRect(itemRectangle, QtColour(colour));
}

} // namespace shell
