// The symbol editor's grid geometry between pixels and units.

#include "app/symbols/symbol_grid.h"

namespace symbols {

void PixelToUnit(PanePoint& point) {
    point.x /= kGridPixelsPerUnit;
    point.y /= kGridPixelsPerUnit;
}

} // namespace symbols
