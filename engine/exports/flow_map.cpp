// Exports: the flow-map arrays, their units and words, the map units of
// cells, the lines at a cell's grid points, a cell's extent in a pane,
// building the flow map and the switched paths of multi-wire symbols.

#include "tr10/flow_map.h"

#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/display_geometry.h"
#include "engine/geometry/grid_points.h"
#include "engine/model/crossovers.h"
#include "engine/render/power_view.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/flow_map_builder.h"
#include "engine/simulation/multi_wire_paths.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/power_point_cells.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace flow_map_exports {

using namespace tr10::sim;
using namespace tr10::state;

namespace {

// Connects callers to the flow map, its test words and the ladder index, which are shared state
// that the calls here fill, query and reset. Positions in the ladder are given as rung, side and
// column, and two of the exports translate them to a row and column of the map, the coordinates by
// which flags and test words are then read and written. Results go back through pointers, and this
// helper lets a caller pass null for an output it does not want. SETMAPDLL starts the building of
// the map, while the other exports work on single cells, units or whole arrays.
void store(int32_t* out, int32_t value) {
    if (out) *out = value;
}

// Either output may be null without affecting the other.
void storeUnit(MapUnit unit, int32_t* row, int32_t* column) {
    store(row, unit.row);
    store(column, unit.column);
}

// Shared body of the two cell visibility exports, which differ only in the test passed as a
// function pointer and in the sign of the answer. It returns 1 or 0, and a null record counts as
// not visible.
int32_t cellTest(int32_t pane, const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                 int32_t side, int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                 const PaneRect* rectangle, bool (*test)(int32_t, const tr10::geometry::PlacedCell&, const PaneRect&)) {
    if (!display || !sizes || !rectangle) return 0;
    // The scrolls follow the cell position here, horizontal before vertical. All five trailing
    // values are int32_t, so a swapped pair would still compile.
    const tr10::geometry::PlacedCell cell{*display, *sizes, rung, side, column, horizontalScroll, verticalScroll};
    return test(pane, cell, *rectangle) ? 1 : 0;
}

} // namespace

TR10_API void RESETFLOWMAPARRAY(void) { resetFlowMap(); }
TR10_API void RESETFLOWMAPTESTARRAY(void) { resetTests(); }
TR10_API void RESETFLOWMAPTESTMODIFIEDARRAY(void) { resetTestsModified(); }
TR10_API void ERASEFLOWMAPARRAY(void) { eraseFlowMap(); }
TR10_API void ERASEFLOWMAPTESTARRAY(void) { eraseTests(); }

TR10_API void SETFLOWMAPFLAG(int32_t row, int32_t column, int32_t value) {
    // Only the low 8 bits are passed on: 255 stays 255, 256 becomes 0 and -1 becomes 255.
    flowMaps().flowMap.set(row, column, static_cast<uint8_t>(value));
}
TR10_API int32_t GETFLOWMAPFLAGVALUE(int32_t row, int32_t column) { return flowMaps().flowMap.get(row, column); }
TR10_API void SETFLOWMAPTESTS(int32_t row, int32_t column, int32_t word) {
    // The casts here and in GETFLOWMAPTESTVALUE keep the bit pattern, so a word with bit 31 set
    // travels as a negative int32_t and must be tested by its bits, not by its sign.
    flowMaps().tests.set(row, column, static_cast<uint32_t>(word));
}
TR10_API int32_t GETFLOWMAPTESTVALUE(int32_t row, int32_t column) {
    return static_cast<int32_t>(flowMaps().tests.get(row, column));
}

// X stands for columns and Y for rows, whereas GETFLOWMAPTESTUBOUNDS hands out the same two values
// with rows first.
TR10_API int32_t GETFLOWMAPTESTSARRAYMAXX(void) { return flowMaps().tests.columns(); }
TR10_API int32_t GETFLOWMAPTESTSARRAYMAXY(void) { return flowMaps().tests.rows(); }
TR10_API void GETFLOWMAPTESTUBOUNDS(int32_t* rows, int32_t* columns) {
    storeUnit({flowMaps().tests.rows(), flowMaps().tests.columns()}, rows, columns);
}

TR10_API void SYNCHRONIZEFLOWMAPTESTS(void) { synchronizeTests(); }
TR10_API void COPYFLOWMAPTESTID(int32_t bitA, int32_t bitB) { copyTestBit(bitA, bitB); }
TR10_API int32_t GETLASTFLOWBIT(int32_t word) { return tr10::render::lastFlowBit(static_cast<uint32_t>(word)); }

TR10_API void LADDERTOMAPPOS(int32_t part, int32_t rung, int32_t side, int32_t column, int32_t* row,
                             int32_t* mapColumn) {
    // If the part has no map unit, neither output is written. The caller can recognise this only
    // by presetting the outputs to a value that no unit has.
    if (const std::optional<MapUnit> unit = mapUnitOfPart(part, rung, side, column)) storeUnit(*unit, row, mapColumn);
}

TR10_API void LADDERTOMAPBYPOSITION(int32_t x, int32_t y, int32_t rung, int32_t side, int32_t column,
                                    int32_t rotation, int32_t* row, int32_t* mapColumn) {
    // There is no empty case here, so outputs that are not null are written on each call.
    storeUnit(mapUnitOfPosition({x, y}, rung, side, column, rotation), row, mapColumn);
}

TR10_API void GETPOWERFLOWFLAGS(int32_t rung, int32_t side, int32_t column, int32_t* words) {
    if (!words) return;
    const LadIndexCellShort* cell = tr10::state::ladderIndex().cell(rung, side, column);
    // A position without an index cell yields six zero words, so values from an earlier call do
    // not stay in the caller's array.
    const std::array<uint32_t, 6> found = cell ? cellTestWords(*cell, rung, side, column) : std::array<uint32_t, 6>{};
    // The caller's array is one-based: the six words go to words[1] to words[6] and words[0] is
    // left alone, so it needs room for seven elements.
    for (size_t k = 0; k < found.size(); ++k) words[k + 1] = static_cast<int32_t>(found[k]);
}

TR10_API int32_t CELLINTERSECTLT(int32_t rung, int32_t side, int32_t column) {
    return tr10::geometry::linesAtLeftTopPoint(rung, side, column);
}
TR10_API int32_t CELLINTERSECTRB(int32_t rung, int32_t side, int32_t column) {
    return tr10::geometry::linesAtRightBottomPoint(rung, side, column);
}

TR10_API int32_t ISCELLVISIBLE(int32_t pane, const DisplayStructure* display, const SymbolSizeStructure* sizes,
                               int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                               int32_t verticalScroll, const PaneRect* rectangle) {
    // The minus sign turns 1 into -1, so this export answers -1 or 0 while ISENTIRECELLVISIBLE
    // answers 1 or 0. Callers should compare with 0, not with one fixed value for true.
    return -cellTest(pane, display, sizes, rung, side, column, horizontalScroll, verticalScroll, rectangle,
                     tr10::geometry::isCellVisible);
}

TR10_API int32_t ISENTIRECELLVISIBLE(int32_t pane, const DisplayStructure* display,
                                     const SymbolSizeStructure* sizes, int32_t rung, int32_t side, int32_t column,
                                     int32_t horizontalScroll, int32_t verticalScroll, const PaneRect* rectangle) {
    return cellTest(pane, display, sizes, rung, side, column, horizontalScroll, verticalScroll, rectangle,
                    tr10::geometry::isEntireCellVisible);
}

TR10_API int32_t GETHORIZONTALCELLUPPERHEIGHT(int32_t pane) { return tr10::geometry::horizontalCellUpperHeight(pane); }
TR10_API int32_t GETHORIZONTALCELLLOWERHEIGHT(int32_t pane) { return tr10::geometry::horizontalCellLowerHeight(pane); }

TR10_API void SETMAPDLL(int32_t key) { buildFlowMap(key); }
TR10_API void RESETINVALIDXOVERS(void) { tr10::model::resetInvalidCrossovers(); }
// Saves the values that RESETLADINDEXRESETVALUES puts back, so this call has to come first.
TR10_API void SETLADINDEXRESETVALUES(void) { saveResetValues(); }
TR10_API void RESETLADINDEXRESETVALUES(void) { restoreResetValues(); }

TR10_API void SETMOTORSTATUSBITSPROCEDURE(int32_t rung, int32_t side, int32_t column, int32_t code) {
    setMotorStatusBits(rung, side, column, code);
}

TR10_API int32_t ISCELLPOWERPOINT(int32_t rung, int32_t side, int32_t column) {
    // The result of the lookup is passed on as it is, not reduced to 0 or 1 as cellTest does; the
    // same holds for ISCELLXFMR.
    return tr10::state::supplyEntryInCell(rung, side, column);
}
TR10_API int32_t ISCELLXFMR(int32_t rung, int32_t side, int32_t column) {
    return tr10::state::secondaryEntryInCell(rung, side, column);
}

TR10_API void SETMULTIWIREDYNAMICMAPVALUES(const LadIndexCell* cell, int32_t rung, int32_t side, int32_t column,
                                           int32_t state, int32_t mode) {
    if (!cell) return;
    // Only these five fields of the caller's record are used to describe the symbol; its place in
    // the ladder comes from the separate rung, side and column.
    const MultiWireCell multiWire =
        multiWireCellOf(cell->mapValue, cell->rotation, cell->faultCode, cell->frame, cell->symbolPointer);
    switchMultiWire(multiWire, rung, side, column, state, mode);
}

} // namespace flow_map_exports
