// The grid of the 16 standard colours that the colour pickers draw, which
// of its cells lies under a point, and the swatch of an owner-drawn colour list.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QRect>
#include <cstdint>

class QPainter;

namespace shell {

// Ten byte-sized values, in pixels of the target device context.
struct PaletteLayout {
    uint8_t left = 0;
    uint8_t top = 0;
    uint8_t frameColor = 0;  // a standard-colour index
    uint8_t cellCount = 0;
    uint8_t cellsPerRow = 0;
    uint8_t unused = 0;
    uint8_t cellWidth = 0;
    uint8_t gapAcross = 0;
    uint8_t cellHeight = 0;
    uint8_t gapDown = 0;
};

// Two rows of eight 9 x 9 cells framed in black, 10 pixels apart both ways.
inline constexpr PaletteLayout kDefaultPaletteLayout{1, 1, 0, 16, 8, 2, 9, 1, 9, 1};

// The 0-based cell whose box (edges included) holds the point, with that box;
// -1 when the point is in no cell.
int32_t GetPaletteCellAtPoint(int32_t x, int32_t y, const PaletteLayout& layout, QRect& cell);

// Draws the layout's cells row by row on the device context: cell n from
// (x, y) to (x + width - 1, y + height - 1), filled with standard colour n
// and framed with a solid pen of width 1 in the frame's standard colour. There
// are 16 standard colours, so at most 16 cells are drawn; a frame colour
// beyond them frames in black.
void DrawColorPaletteGrid(platform::Handle deviceContext, const PaletteLayout& layout);

// Fills an owner-drawn list entry's rectangle, exactly, with the colour
// (0x00BBGGRR), on the painter its item delegate paints with; the painter's
// brush is left as it was.
void FillColorSwatch(QPainter& painter, const QRect& itemRectangle, int32_t colour);

} // namespace shell
