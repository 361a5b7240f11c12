// Drawing and pressing the palette of a power-flow colour window.

#include "app/forms/editing/palette_box.h"

#include "app/base/standard_colors.h"
#include "app/forms/editing/drawing_box.h"
#include "tr10.h"

#include <QRect>
#include <cmath>

namespace {

// Draws a colour palette, marks a pressed cell and builds the layout that both share. The same
// layout must be passed to drawing and pressing, or the frame would miss the drawn cell.
constexpr int32_t kSolidFramePen = 0;
constexpr double kDesignTwips = 15.0;
constexpr int32_t kCornerPixels = 3;

// The nearest whole number, an exact half to the even one.
uint8_t nearestByte(double value) { return static_cast<uint8_t>(std::nearbyint(value)); }

} // namespace

void DrawPalette(DrawingBox& box, const shell::PaletteLayout& layout) {
    shell::DrawColorPaletteGrid(box.hDC(), layout);
    box.Refresh();
}

int32_t PressPaletteCell(DrawingBox& box, const shell::PaletteLayout& layout, int32_t x, int32_t y) {
    QRect cell;
    const int32_t n = shell::GetPaletteCellAtPoint(x, y, layout, cell);
    // A negative number means no cell was hit, so cell is not used.
    if (n < 0) return n;
    RECTANGLEABS(static_cast<int32_t>(box.hDC()), cell.left(), cell.top(), cell.right(), cell.bottom(),
                 shell::kWhiteRgb, kSolidFramePen, 1);
    // The white frame stays in the box until DrawPalette draws the grid again.
    box.Refresh();
    return n;
}

shell::PaletteLayout PowerFlowPaletteLayout(double twipsPerPixelX, double twipsPerPixelY, int32_t cellPixels) {
    // At 10 twips per pixel the scale is 1.5: a corner of 4.5 rounds to the even 4, and a 20-pixel
    // cell becomes 30. Scaled sizes must fit in a byte; the gaps stay at 1.
    const double scaleX = kDesignTwips / twipsPerPixelX;
    const double scaleY = kDesignTwips / twipsPerPixelY;
    shell::PaletteLayout layout;
    layout.left = nearestByte(scaleX * kCornerPixels);
    layout.top = nearestByte(scaleY * kCornerPixels);
    layout.frameColor = 0;
    layout.cellCount = 16;
    layout.cellsPerRow = 8;
    layout.unused = 2;
    layout.cellWidth = nearestByte(scaleX * cellPixels);
    layout.gapAcross = 1;
    layout.cellHeight = nearestByte(scaleY * cellPixels);
    layout.gapDown = 1;
    return layout;
}
