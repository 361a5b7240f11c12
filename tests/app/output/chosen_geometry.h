// A page geometry of chosen values for the tiling tests: cells of X by Y
// sharing one pixel with their neighbours, both sides in the same box.
#pragma once

#include "app/output/page_geometry.h"

namespace testing_support {

class ChosenGeometry : public output::PageGeometry {
public:
    output::CellMeasures cells{60, 40, 0, 15, 15, 20, 20};

    output::CellMeasures measures() const override { return cells; }
    int32_t totalWidth(int32_t columns) const override { return columns * (cells.cellWidth - 1) + 1; }
    int32_t totalHeight(int32_t rungs) const override { return rungs * (cells.cellHeight - 1) + 1; }
    bool isCellVisible(int32_t rung, int32_t, int32_t column, int32_t xOffset, int32_t yOffset,
                       const PaneRect& clip) const override {
        const int32_t left = (column - 1) * (cells.cellWidth - 1) - xOffset;
        const int32_t top = (rung - 1) * (cells.cellHeight - 1) - yOffset;
        return left < clip.right && left + cells.cellWidth > clip.left && top < clip.bottom &&
               top + cells.cellHeight > clip.top;
    }
};

} // namespace testing_support
