// Exports: the used area, the rung-usage table, occupancy and transformer
// tests, property 1 by class type and the highlighted block and its move.

#include "tr10/grid_services.h"

#include "engine/geometry/diagram_grid.h"
#include "engine/model/block_move.h"
#include "engine/model/grid_services.h"
#include "engine/state/rung_usage.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace grid_services_exports {

using namespace tr10::model;
using namespace tr10::state;
using namespace tr10::geometry;

namespace {

// Each export here is a thin forwarder: it packs plain integers into the model's own types, makes
// one call into the geometry, model or state layer, and hands the answer back. When an answer has
// several parts, the main one is the return value and the rest go through this helper, which skips
// a null pointer so a caller can ask for just the parts it needs. Flags arrive as integers and
// become true for any nonzero value.
void store(int32_t* out, int32_t value) {
    if (out) *out = value;
}

} // namespace

// One search fills three results: the column is returned, while the rung on which it was found
// (across) and the side go out through the pointers.
TR10_API int32_t GETFIRSTUSEDCOL(int32_t* rung, int32_t* side) {
    const UsedCell found = firstUsedColumn();
    store(rung, found.across);
    store(side, found.side);
    return found.position;
}

TR10_API int32_t GETLASTUSEDCOL(int32_t* rung, int32_t* side) {
    const UsedCell found = lastUsedColumn();
    store(rung, found.across);
    store(side, found.side);
    return found.position;
}

// In the rung searches the returned position is a rung, so across now means a column. The pointers
// also come in another order here, side first, which matters when copying code from the column
// searches.
TR10_API int32_t GETFIRSTUSEDRUNG(int32_t* side, int32_t* column) {
    const UsedCell found = firstUsedRung();
    store(side, found.side);
    store(column, found.across);
    return found.position;
}

TR10_API int32_t GETLASTUSEDRUNG(int32_t* side, int32_t* column) {
    const UsedCell found = lastUsedRung();
    store(side, found.side);
    store(column, found.across);
    return found.position;
}

TR10_API void SETRUNGUSAGEARRAY(int32_t rung, int32_t side) { recomputeRungUsage(rung, side); }

// Left and right share one search along the rung; the last argument alone chooses the end, false
// for left and true for right.
TR10_API int32_t GETLEFTCOL(int32_t rung, int32_t side) {
    return usedStepOn(GridLine{LineKind::Rung, rung}, side, false);
}
TR10_API int32_t GETRIGHTCOL(int32_t rung, int32_t side) {
    return usedStepOn(GridLine{LineKind::Rung, rung}, side, true);
}

TR10_API int32_t GETTOPRUNG(void) { return topUsedRung(); }
TR10_API int32_t GETBOTTOMRUNG(void) { return bottomUsedRung(); }
TR10_API int32_t GETABSLEFTCOL(void) { return leftmostUsedColumn(); }
TR10_API int32_t GETABSRIGHTCOL(void) { return rightmostUsedColumn(); }

TR10_API int32_t GETRUNGUSAGESTART(int32_t rung, int32_t side) { return rungUsageFirst(rung, side); }
TR10_API int32_t GETRUNGUSAGEEND(int32_t rung, int32_t side) { return rungUsageLast(rung, side); }
// Lowest and highest are read as fields of the rung's usage record and take no side, unlike the
// start and end queries above.
TR10_API int32_t GETRUNGUSAGEMIN(int32_t rung) { return valueOf(rungUsage(), rung, &RungUsage::lowest); }
TR10_API int32_t GETRUNGUSAGEMAX(int32_t rung) { return valueOf(rungUsage(), rung, &RungUsage::highest); }
TR10_API int32_t GETRUNGUSAGEARRAYUBOUND(void) { return upperBoundOf(rungUsage()); }

// The integer becomes a float, which is exact only up to 16777216 in size; 16777217 would arrive
// as 16777216.
TR10_API void SETALLPROPERTY1(int32_t classType, int32_t value) {
    setAllProperty1(classType, static_cast<float>(value));
}

TR10_API int32_t SYMBOLPTREXIST(int32_t n) { return symbolPointerUses(n); }

TR10_API int32_t ISCOLUMNOCCUPIED(int32_t side, int32_t column, int32_t withObjects) {
    return columnOccupancy(side, column, withObjects != 0);
}

TR10_API int32_t ISRUNGOCCUPIED(int32_t rung, int32_t side, int32_t withObjects) {
    return rungOccupancy(rung, side, withObjects != 0);
}

TR10_API int32_t DOESCOLUMNINTERSECTXFMRS(int32_t column) {
    return transformerCodeOn(GridLine{LineKind::Column, column});
}
TR10_API int32_t DOESRUNGINTERSECTXFMRS(int32_t rung) { return transformerCodeOn(GridLine{LineKind::Rung, rung}); }

TR10_API int32_t SETCELLSINRUBBERBAND(int32_t pane, HighlightArea* area, int32_t x1, int32_t y1, int32_t x2,
                                      int32_t y2) {
    return highlightCellsInBand(pane, PaneRect{x1, y1, x2, y2}, area);
}

TR10_API void RESETALLHIGHLIGHTEDCELLS(HighlightArea* area) { clearAllHighlights(area); }

// If the group has no upper-left cell, the function returns before storing anything, so the
// outputs keep what the caller put there. Preset them to recognise that case.
TR10_API void GETHIGHLIGHTEDAREAUPPERLEFT(int32_t group, int32_t* rung, int32_t* side, int32_t* column) {
    const std::optional<tr10::model::GridCell> found = highlightedUpperLeft(group);
    if (!found) return;
    store(rung, found->rung);
    store(side, found->side);
    store(column, found->column);
}

TR10_API void GETHIGHLIGHTEDAREASIZE(int32_t group, HighlightArea* area) {
    if (area) measureHighlightedBlock(group, *area);
}

// The null test comes first and short-circuits, so a null area gives 0 without any move being
// tried.
TR10_API int32_t MOVEHIGHLIGHTEDCELLS(const HighlightArea* area) {
    return area && moveHighlightedCells(*area) ? 1 : 0;
}

// A null area is answered with the code kNoBlockCells, not with 0, which could be mistaken for a
// symbol pointer.
TR10_API int32_t DOESHIGHLIGHTEDCELLBLOCKUSESAMESYMBOLPTR(const HighlightArea* area) {
    return area ? sharedSymbolPointerOfBlock(*area) : kNoBlockCells;
}

} // namespace grid_services_exports
