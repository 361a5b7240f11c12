// The symbol editor's grid geometry between pixels and units.

#include "app/symbols/symbol_grid.h"

#include <algorithm>

namespace symbols {
namespace symbol_grid {

constexpr int32_t kMarkingPixel = 4;

} // namespace symbol_grid

// Pixel 37 becomes unit 3. Division drops towards zero, so pixels -9 to -1 also give unit 0.
void PixelToUnit(PanePoint& point) {
    point.x /= kGridPixelsPerUnit;
    point.y /= kGridPixelsPerUnit;
}

// Unit 3 gives pixel 34, which PixelToUnit takes back to 3.
int32_t UnitToGridPixel(int32_t unit) { return unit * kGridPixelsPerUnit + symbol_grid::kMarkingPixel; }

PanePoint UnitToGridPixel(PanePoint unit) { return {UnitToGridPixel(unit.x), UnitToGridPixel(unit.y)}; }

PanePoint ClampGridPixel(PanePoint pixel, int32_t gridSize) {
    // A grid of 32 units ends at pixel 318, in unit 31. The floor of 0 keeps the clamp's limits in
    // order for an empty grid.
    const int32_t last = std::max(0, gridSize * kGridPixelsPerUnit - 2);
    return {std::clamp(pixel.x, 0, last), std::clamp(pixel.y, 0, last)};
}

} // namespace symbols
