// Exports: the power-point and transformer tables, and placing, converting,
// rotating and deleting power sources.

#include "tr10/power_sources.h"

#include "engine/model/empty_cells.h"
#include "engine/model/power_sources.h"
#include "engine/model/source_placement.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace power_sources_exports {

using namespace tr10::model;
using namespace tr10::state;

namespace {

// Looks the table up through powerSources() on each call and returns a reference, so the exports
// below size, read and write the one shared table and not a copy of it.
std::vector<PowerPoint>& powerPoints() { return powerSources().powerPoints; }
// The table holds the short record form, while ACCESSXFMRSTRUCTURE exchanges the long Xfmr with
// its caller, so the two types must not be mixed up when a new export is added.
std::vector<XfmrShort>& transformers() { return powerSources().transformers; }

// Turns the caller's flat list into three cells. No length is passed, so a list that is given must
// hold at least nine values; a null list becomes an empty optional, which SETPOWERPOINTS hands on
// to the placement.
std::optional<std::array<GridCell, 3>> pasteCells(const int32_t* cells) {
    if (cells == nullptr) return std::nullopt;
    std::array<GridCell, 3> terminals;
    // Terminal k takes entries 3k to 3k + 2: for k = 1 these are cells[3], cells[4] and cells[5],
    // and the last one read is cells[8].
    for (size_t k = 0; k < terminals.size(); ++k) terminals[k] = {cells[3 * k], cells[3 * k + 1], cells[3 * k + 2]};
    return terminals;
}

// Either pointer may be null when the caller does not want that half of the start position.
void reportStart(const PlacementStart& start, int32_t* outRung, int32_t* outColumn) {
    if (outRung) *outRung = start.rung;
    if (outColumn) *outColumn = start.column;
}

// Writes the cells to entries 1..n of the caller's arrays; -1 when found, 0 not.
int32_t reportCells(const std::optional<std::vector<GridCell>>& cells, int32_t* rungs, int32_t* sides,
                    int32_t* columns) {
    // All three arrays are required. The check comes before the first write, so a result of 0
    // means that this function has left them untouched.
    if (!cells || rungs == nullptr || sides == nullptr || columns == nullptr) return 0;
    for (size_t k = 0; k < cells->size(); ++k) {
        // Entry 0 is skipped because the caller's arrays count from 1. Three cells fill entries 1
        // to 3, so each array needs room for four.
        rungs[k + 1] = (*cells)[k].rung;
        sides[k + 1] = (*cells)[k].side;
        columns[k + 1] = (*cells)[k].column;
    }
    // A list that was found but is empty also ends here. ISENTIREXFMRHIGHLIGHTED reports true as 1
    // instead, so callers do best to test for nonzero.
    return -1;
}

} // namespace

// The last argument of sizeTable is its keep flag: here the old records are not asked for, while
// RESIZEPOWERPOINTARRAY passes true to keep them.
TR10_API void SIZEPOWERPOINTARRAY(int32_t n) { sizeTable(powerPoints(), n, false); }
TR10_API void RESIZEPOWERPOINTARRAY(int32_t n) { sizeTable(powerPoints(), n, true); }
TR10_API int32_t GETUBPOWERPOINT(void) { return upperBoundOf(powerPoints()); }
TR10_API void GETPOWERPOINTSTRUCTURE(int32_t n, PowerPoint* record) { copyRecord(powerPoints(), n, record); }
TR10_API void SETPOWERPOINTSTRUCTURE(int32_t n, const PowerPoint* record) { storeRecord(powerPoints(), n, record); }
TR10_API int32_t GETPOWERPOINTPOWERTYPE(int32_t n) { return valueOf(powerPoints(), n, &PowerPoint::kind); }
TR10_API int32_t GETPOWERPOINTCOLORINDEX(int32_t n) { return valueOf(powerPoints(), n, &PowerPoint::colorIndex); }
TR10_API void SETPOWERPOINTCOLORINDEX(int32_t n, int32_t value) {
    // A number without a record gives a null pointer, and the colour is then dropped without any
    // report to the caller.
    if (PowerPoint* point = recordAt(powerPoints(), n)) point->colorIndex = value;
}

TR10_API void SIZEXFMRARRAY(int32_t n) { sizeTable(transformers(), n, false); }
TR10_API void RESIZEXFMRARRAY(int32_t n) { sizeTable(transformers(), n, true); }
TR10_API int32_t GETUBXFMR(void) { return upperBoundOf(transformers()); }
TR10_API void ACCESSXFMRSTRUCTURE(int32_t n, Xfmr* record, int32_t direction) {
    accessTransformer(transformers(), n, record, direction);
}

TR10_API int32_t SETPOWERPOINTS(int32_t kind, int32_t wireStyle, int32_t startRung, int32_t startColumn,
                                const int32_t* cells, int32_t showMessages, int32_t drawLines, int32_t* outRung,
                                int32_t* outColumn) {
    // The placement fills this through a reference. It is reported whatever the result says, so
    // the caller's outputs are written after a refused placement too.
    PlacementStart start;
    const PlacementResult result = placeSupply(kind, wireStyle, startRung, startColumn, pasteCells(cells),
                                               showMessages != 0, drawLines != 0, start);
    reportStart(start, outRung, outColumn);
    return result;
}

TR10_API int32_t SETXFMR(int32_t type, int32_t labelling, int32_t wireStyle, int32_t startRung, int32_t orientation,
                         int32_t startColumn, int32_t showMessages, int32_t lineFlag, int32_t* outRung,
                         int32_t* outColumn) {
    PlacementStart start;
    const PlacementResult result = placeTransformer(type, labelling, wireStyle, startRung, orientation, startColumn,
                                                    showMessages != 0, lineFlag, start);
    reportStart(start, outRung, outColumn);
    return result;
}

TR10_API void SETXFMRCONNECTINGLINES(int32_t type, int32_t rung, int32_t side, int32_t column, int32_t rotated,
                                     int32_t lineFlag) {
    setTransformerConnectingLines(type, rung, side, column, rotated, lineFlag);
}

TR10_API void ROTATEXFMR(int32_t rung, int32_t side, int32_t column) { rotateTransformer(rung, side, column); }

TR10_API void CONVERTPOWERPOINTTYPE(int32_t set, int32_t oldKind, int32_t newKind) {
    convertSupplyKind(set, oldKind, newKind);
}

TR10_API void DELETEPOWERPOINTSET(int32_t set, int32_t renumber) { deleteSourceSet(set, renumber != 0); }

TR10_API void DELETEXFMR(int32_t rung, int32_t side, int32_t column, XfmrShort* deleted) {
    // The deletion runs even when the caller passes no place for the record. When nothing was
    // deleted, the caller's record stays as it was.
    const std::optional<XfmrShort> record = deleteTransformer(rung, side, column);
    if (record && deleted) *deleted = *record;
}

TR10_API int32_t GETEMPTYCONTINGENTCELLS(int32_t count, int32_t orientation, int32_t startRung, int32_t startColumn,
                                         int32_t* rungs, int32_t* sides, int32_t* columns) {
    return reportCells(contiguousEmptyCells(count, orientation, startRung, startColumn), rungs, sides, columns);
}

TR10_API int32_t GETANYEMPTYCELLS(int32_t count, int32_t* rungs, int32_t* sides, int32_t* columns) {
    if (rungs == nullptr || sides == nullptr || columns == nullptr) return 0;
    // The sum is done in 64 bits because adding 1 to the largest 32-bit count would overflow. A
    // count of 3 clears entries 0 to 3, 0 clears entry 0 alone, and -1 or less clears nothing.
    const size_t entries = static_cast<size_t>(std::max<int64_t>(count, -1) + 1);
    // Clearing comes before the search, so a failed search leaves zeros and not the values of an
    // earlier call.
    std::fill_n(rungs, entries, 0);
    std::fill_n(sides, entries, 0);
    std::fill_n(columns, entries, 0);
    return reportCells(anyEmptyCells(count), rungs, sides, columns);
}

TR10_API int32_t GETNEXTEMPTYCELL(int32_t startRung, int32_t side, int32_t startColumn, int32_t* outRung,
                                  int32_t* outSide, int32_t* outColumn) {
    const std::optional<GridCell> cell = nextEmptyCell(startRung, side, startColumn);
    // The outputs are written together or not at all: without a cell, or with one pointer missing,
    // the result is 0 and nothing is stored.
    if (!cell || outRung == nullptr || outSide == nullptr || outColumn == nullptr) return 0;
    *outRung = cell->rung;
    *outSide = cell->side;
    *outColumn = cell->column;
    return -1;
}

TR10_API int32_t GETNEXTPOWERPOINTDISPLAYID(void) { return nextPowerPointDisplayId(); }
TR10_API int32_t ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(void) { return partlyHighlightedSupplySet(); }
TR10_API int32_t ISENTIREXFMRHIGHLIGHTED(int32_t rung, int32_t side, int32_t column) {
    return isEntireTransformerHighlighted(rung, side, column) ? 1 : 0;
}
TR10_API int32_t TESTFORPOWERFLOWCOLOR(int32_t colourIndex) { return placedEntriesWithColour(colourIndex); }

} // namespace power_sources_exports
