// The page geometry read from the engine: pane 0's cell sizes, the widths of
// cell texts, the diagram's total size and cell visibility.

#include "app/output/page_geometry.h"

namespace output {

CellMeasures EnginePageGeometry::measures() const {
    return CellMeasures{GETDISPLAYCELLSIZEX(0),           GETDISPLAYCELLSIZEY(0),
                        GETDISPLAYOVERLAPSIZE(0),         GETHORIZONTALCELLUPPERHEIGHT(0),
                        GETHORIZONTALCELLLOWERHEIGHT(0),  GETVERTICALCELLLEFTWIDTH(0),
                        GETVERTICALCELLRIGHTWIDTH(0)};
}

int32_t EnginePageGeometry::totalWidth(int32_t columns) const { return GETDIAGRAMTOTALSIZEX(0, columns, 0); }

int32_t EnginePageGeometry::totalHeight(int32_t rungs) const { return GETDIAGRAMTOTALSIZEY(0, rungs, 0); }

bool EnginePageGeometry::isCellVisible(int32_t rung, int32_t side, int32_t column, int32_t xOffset,
                                       int32_t yOffset, const PaneRect& clip) const {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    return ISCELLVISIBLE(0, &display, &sizes, rung, side, column, xOffset, yOffset, &clip) != 0;
}

} // namespace output
