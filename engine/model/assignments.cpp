// Creating, ordering and finding the children of parents in the assignment
// tables, and keeping the cells' assignment pointers in step with them.

#include "engine/model/assignments.h"

#include "engine/model/highlighted_block.h"
#include "engine/model/record_forms.h"
#include "engine/model/symbol_table.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tr10::model {

using state::cellAt;
namespace {

// Keeps two tables in step with the grid: a parent record holds the first and last index of its
// run in the child table, and cells point back with +parent on a parent's cell and -parent on a
// child's. New records go at the end of the tables, so a parent's children must be appended before
// the next parent is created. Sorting, searching and the highlight check then walk the runs.
std::vector<LadAssignmentShort>& children() { return state::relations().assignments; }
std::vector<LadAssignmentPtrs>& parents() { return state::relations().assignmentPtrs; }

void setAssignmentPointer(int32_t rung, int32_t side, int32_t column, int32_t pointer) {
    if (LadIndexCellShort* cell = cellAt(rung, side, column)) cell->assignmentPointer = static_cast<int16_t>(pointer);
}

// A cell without a symbol counts as class 0, so it never passes for a common point.
int32_t symbolClassOf(const LadIndexCellShort& cell) {
    const LadSymbolShort* symbol = symbolInCell(state::symbols(), cell);
    return symbol ? symbol->symbolClass : 0;
}

// Stores the child as record n and points its cell at the parent.
void storeChild(int32_t n, int32_t parent, const LadAssignment& child) {
    longToShort(child, children()[static_cast<size_t>(n)]);
    // The sign tells children from parents: children of parent 3 hold -3 while the parent's own
    // cell holds 3.
    setAssignmentPointer(child.rung, child.side, child.column, -parent);
}

// The parent's run of children within the table; empty for a parent without a range.
std::pair<int32_t, int32_t> runOf(int32_t parent) {
    const LadAssignmentPtrs* range = state::recordAt(parents(), parent);
    // The pair 1, 0 is an empty run, so loops up to the last index do nothing.
    if (parent < 1 || range == nullptr) return {1, 0};
    // Clamping lets callers index the child table unchecked: a stored range 4..9 in a table ending
    // at 7 gives 4..7.
    return {std::max<int32_t>(range->first, 1), std::min<int32_t>(range->last, state::upperBoundOf(children()))};
}

// Bubble passes over the run, swapping neighbours while `misordered` says so.
template <class Misordered>
void bubblePasses(std::pair<int32_t, int32_t> run, Misordered misordered, bool untilSettled) {
    // With untilSettled the passes end only when nothing was swapped, so the predicate must never
    // hold for a pair in both orders.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int32_t n = run.first; n < run.second; ++n) {
            LadAssignmentShort& a = children()[static_cast<size_t>(n)];
            LadAssignmentShort& b = children()[static_cast<size_t>(n + 1)];
            if (!misordered(a, b)) continue;
            std::swap(a, b);
            swapped = true;
        }
        if (!untilSettled) return;
    }
}

} // namespace

AssignmentResult createFirstAssignment(int32_t rung, int32_t side, int32_t column, const LadAssignment& child) {
    const int32_t parent = state::upperBoundOf(parents()) + 1;
    const int32_t n = state::upperBoundOf(children()) + 1;
    // Both limits are tested before either table grows, so a refusal leaves tables and cells
    // untouched.
    if (n > kMostChildren || parent > state::kLargestUpperBound) return kAssignmentsFull;
    state::sizeTable(parents(), parent, true);
    state::sizeTable(children(), n, true);
    setAssignmentPointer(rung, side, column, parent);
    // The run starts with one child, first and last both n; appendAssignment later moves last on.
    parents()[static_cast<size_t>(parent)] = {static_cast<int16_t>(n), static_cast<int16_t>(n)};
    storeChild(n, parent, child);
    return kAssignmentAdded;
}

AssignmentResult appendAssignment(const LadAssignment& child) {
    const int32_t n = state::upperBoundOf(children()) + 1;
    if (n > kMostChildren) return kAssignmentsFull;
    const int32_t parent = state::upperBoundOf(parents());
    state::sizeTable(children(), n, true);
    // The last parent's run ended at n - 1 if its children were added in sequence, so moving its
    // end to n takes in just the new record.
    if (LadAssignmentPtrs* range = state::recordAt(parents(), parent)) range->last = static_cast<int16_t>(n);
    storeChild(n, parent, child);
    return kAssignmentAdded;
}

void sortAssignments(int32_t parent) {
    const std::pair<int32_t, int32_t> run = runOf(parent);
    using Child = LadAssignmentShort;
    bubblePasses(run, [](const Child& a, const Child& b) { return a.rung > b.rung; }, true);
    // Swapping only within one rung keeps the order of the first sort. Cells need no update after
    // a swap, because they hold the parent's number and not the child's.
    bubblePasses(run, [](const Child& a, const Child& b) { return a.rung == b.rung && a.column > b.column; }, true);
    // One pass is enough for a side 1 child standing before the side 0 child of the same place.
    // The test looks at the first child's side alone, so two side 1 duplicates would swap for ever
    // if it ran until settled.
    bubblePasses(run, [](const Child& a, const Child& b) {
        return a.rung == b.rung && a.column == b.column && a.side == 1;
    }, false);
}

int32_t childAt(int32_t rung, int32_t side, int32_t column) {
    // Only records inside some parent's run are found, and the first match in parent order wins.
    for (int32_t parent = 1; parent <= state::upperBoundOf(parents()); ++parent) {
        const auto [first, last] = runOf(parent);
        for (int32_t n = first; n <= last; ++n) {
            const LadAssignmentShort& child = children()[static_cast<size_t>(n)];
            if (child.rung == rung && child.side == side && child.column == column) return n;
        }
    }
    return 0;
}

std::optional<GridCell> parentPositionFromPointer(int32_t pointer, int32_t symbolClass) {
    if (pointer == 0) return std::nullopt;
    // Widened to 64 bits because the absolute value of the lowest 32-bit number does not fit in 32
    // bits. A child's -3 thus looks for the cell holding +3.
    const int64_t wanted = std::abs(int64_t{pointer});
    const bool commonPoint = symbolClass == kCommonPointClass;
    const DiagramSize& size = state::settings().diagramSize;
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t column = 1; column <= size.columns; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* cell = cellAt(rung, side, column);
                if (cell == nullptr || cell->assignmentPointer != wanted) continue;
                // A cell with the right number but the wrong kind does not end the search; a later
                // cell may still match.
                if ((symbolClassOf(*cell) == kCommonPointClass) == commonPoint) return GridCell{rung, side, column};
            }
        }
    }
    return std::nullopt;
}

int32_t totalAssignments(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = cellAt(rung, side, column);
    const LadAssignmentPtrs* range = cell ? state::recordAt(parents(), cell->assignmentPointer) : nullptr;
    // A child's negative pointer and an unassigned 0 both give 0. For a parent, a range 5..7
    // counts 3.
    if (range == nullptr || cell->assignmentPointer <= 0) return 0;
    return range->last - range->first + 1;
}

bool isChildNotHighlighted(const HighlightArea& area) {
    bool found = false;
    forEachBlockCell(state::ladderIndex(), area, [&found](int32_t rung, int32_t side, int32_t column) {
        const LadIndexCellShort* cell = cellAt(rung, side, column);
        // The callback cannot stop the walk, so once a child is found the remaining cells are
        // passed over here.
        if (found || cell == nullptr || cell->symbolPointer <= 0 || cell->assignmentPointer <= 0) return;
        if (symbolClassOf(*cell) == kCommonPointClass) return;
        const auto [first, last] = runOf(cell->assignmentPointer);
        for (int32_t n = first; n <= last && !found; ++n) {
            const LadAssignmentShort& child = children()[static_cast<size_t>(n)];
            const LadIndexCellShort* childCell = cellAt(child.rung, child.side, child.column);
            // A child whose position has no cell counts as not highlighted.
            found = childCell == nullptr || childCell->highlight == 0;
        }
    });
    return found;
}

void updateChildPosition(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung, int32_t newSide,
                         int32_t newColumn) {
    // Only the record moves: the cells' pointers stay as they are, and the run may need
    // sortAssignments again.
    const int32_t n = childAt(oldRung, oldSide, oldColumn);
    if (n == 0) return;
    LadAssignmentShort& child = children()[static_cast<size_t>(n)];
    child.rung = static_cast<int16_t>(newRung);
    child.side = static_cast<uint8_t>(newSide);
    child.column = static_cast<int16_t>(newColumn);
}

} // namespace tr10::model
