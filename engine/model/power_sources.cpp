// Reading and storing transformers in their exchanged form, finding the
// transformer placed in a cell, and the questions asked about source sets:
// display ids, highlights and colours.

#include "engine/model/power_sources.h"

#include "engine/model/record_forms.h"
#include "engine/state/ladder_index.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::model {
namespace {

// Answers questions about transformers and power points by scanning the shared tables behind
// state::powerSources(); the highlight questions also read the cells of state::ladderIndex(). Only
// accessTransformer can write, and it works on the table it is given. The searches start at entry
// 1, which leaves 0 free to mean that nothing was found.
const std::vector<PowerPoint>& powerPoints() { return state::powerSources().powerPoints; }

// A position without a cell reads as 0, so it counts as not highlighted.
int32_t cellByte(GridCell at, uint8_t LadIndexCellShort::*field) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(at.rung, at.side, at.column);
    return cell ? cell->*field : 0;
}

} // namespace

void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction) {
    XfmrShort* stored = state::recordAt(table, n);
    if (stored == nullptr || record == nullptr) return;
    if (direction == 0) {
        shortToLong(*stored, *record);
    } else {
        longToShort(*record, *stored);
    }
}

int32_t transformerAtCell(int32_t rung, int32_t side, int32_t column) {
    const std::vector<XfmrShort>& transformers = state::powerSources().transformers;
    for (size_t n = 1; n < transformers.size(); ++n) {
        const XfmrShort& transformer = transformers[n];
        // Only the stored position is compared, so asking about an end cell does not find its
        // transformer.
        if (transformer.rung == rung && transformer.side == side && transformer.column == column) {
            return static_cast<int32_t>(n);
        }
    }
    return 0;
}

std::array<GridCell, 3> transformerCells(int32_t rung, int32_t side, int32_t column) {
    // Exactly one of the two steps is 1. Rung 4, column 7 gives rungs 3, 4, 5 on side 1 and
    // columns 6, 7, 8 on side 0. The results are not checked against the grid.
    const int32_t rungStep = side == 1 ? 1 : 0;
    const int32_t columnStep = 1 - rungStep;
    return {GridCell{rung - rungStep, side, column - columnStep}, GridCell{rung, side, column},
            GridCell{rung + rungStep, side, column + columnStep}};
}

int32_t nextPowerPointDisplayId() {
    int32_t largest = 0;
    // With an upper bound of 9 entries 1..6 are read; with a single set the bound is 0 and the
    // result is 1.
    for (int32_t entry = 1; entry <= state::upperBoundOf(powerPoints()) - kEntriesPerSet; ++entry) {
        const PowerPoint& point = powerPoints()[static_cast<size_t>(entry)];
        // Relies on the supply kinds having consecutive values between these two constants.
        if (point.kind >= kSupplySinglePhaseTwoWire && point.kind <= kSupplyThreePhase) {
            largest = std::max(largest, point.displayId);
        }
    }
    return largest + 1;
}

int32_t partlyHighlightedSupplySet() {
    const std::vector<PowerPoint>& points = powerPoints();
    for (int32_t first = 1; first <= state::upperBoundOf(points); first += kEntriesPerSet) {
        const PowerPoint& head = points[static_cast<size_t>(first)];
        // A set tied to a transformer is not a supply and is passed over.
        if (head.transformerIndex != 0) continue;
        int32_t highlighted = 0;
        for (int32_t k = 0; k < head.pointsInSet && k < kEntriesPerSet; ++k) {
            const PowerPoint* point = state::recordAt(points, first + k);
            if (point == nullptr) continue;
            // Adds the highlight bytes themselves, so the sum is a number of cells as long as a
            // highlight is 0 or 1.
            highlighted += cellByte({point->rung, point->side, point->column}, &LadIndexCellShort::highlight);
        }
        // For three points a sum of 1 or 2 qualifies. An unused set with no points sums to 0 and
        // is never returned.
        if (highlighted > 0 && highlighted < head.pointsInSet) return first;
    }
    return 0;
}

bool isEntireTransformerHighlighted(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    if (cell == nullptr) return false;
    // Tells which of the three cells was given: from the first end the middle lies one step on,
    // from the second one step back, and any other value is taken as the middle itself.
    const int32_t pointer = cell->symbolPointer;
    // The middle cell's position as seen from the given cell.
    const int32_t step = pointer == kCellTransformerEndFirst ? 1 : pointer == kCellTransformerEndSecond ? -1 : 0;
    const std::array<GridCell, 3> cells =
        side == 1 ? transformerCells(rung + step, side, column) : transformerCells(rung, side, column + step);
    int32_t highlighted = 0;
    for (const GridCell& other : cells) {
        // The side needs no comparing, since transformerCells gives all three cells the same one.
        const bool self = other.rung == rung && other.column == column;
        if (!self && cellByte(other, &LadIndexCellShort::highlight) == 1) ++highlighted;
    }
    return highlighted == 2;
}

int32_t placedEntriesWithColour(int32_t colourIndex) {
    const std::vector<PowerPoint>& points = powerPoints();
    // The min keeps the start at begin() for an empty table, where skipping entry 0 would run past
    // the end.
    return static_cast<int32_t>(std::count_if(points.begin() + std::min<size_t>(1, points.size()), points.end(),
                                              [colourIndex](const PowerPoint& point) {
                                                  return point.placed != 0 && point.colorIndex == colourIndex;
                                              }));
}

} // namespace tr10::model
