// The grid of the 16 standard colours that the colour pickers draw, and which
// of its cells lies under a point.
#pragma once

#include <QRect>
#include <cstdint>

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

} // namespace shell
