// Searching the grid (rungs 1..R, columns 1..C of the diagram size) for
// empty cells where a supply or a transformer can be placed.

#include "engine/model/empty_cells.h"

#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"

#include <algorithm>

namespace tr10::model {
namespace {

// Searches the diagram's grid for cells without a symbol and returns their positions, changing
// nothing. contiguousEmptyCells and nextEmptyCell cap the start at the diagram's size, search a
// GridRange from there to the last rung and column, and then a second one beginning at rung 1,
// column 1. Range bounds are inclusive, so a range whose last is below its first holds nothing.
// anyEmptyCells takes no start and gathers cells wherever they lie.
struct GridRange {
    int32_t firstRung = 1;
    int32_t lastRung = 0;
    int32_t firstColumn = 1;
    int32_t lastColumn = 0;
};

const DiagramSize& gridSize() { return state::settings().diagramSize; }

// A start beyond the diagram counts as its last rung or column.
int32_t limitedStart(int32_t start, int32_t last) { return std::min(start, last); }

// The window of `count` cells from the first along the orientation, when all are empty.
std::optional<std::vector<GridCell>> emptyWindow(GridCell first, int32_t count, bool vertical) {
    std::vector<GridCell> cells;
    for (int32_t k = 0; k < count; ++k) {
        // The orientation alone fixes the side, 0 for vertical and 1 otherwise; the side in first
        // is not read.
        const GridCell cell = vertical ? GridCell{first.rung, 0, first.column + k}
                                       : GridCell{first.rung + k, 1, first.column};
        if (!isEmptyCell(cell.rung, cell.side, cell.column)) return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

std::optional<std::vector<GridCell>> firstWindowIn(const GridRange& range, int32_t count, bool vertical) {
    if (vertical) {
        for (int32_t rung = range.firstRung; rung <= range.lastRung; ++rung) {
            // The last cell of the window must still lie in the range: with columns 3..10 and a
            // count of 3, the last start tried is 8.
            for (int32_t column = range.firstColumn; column + count - 1 <= range.lastColumn; ++column) {
                if (auto cells = emptyWindow({rung, 0, column}, count, true)) return cells;
            }
        }
        return std::nullopt;
    }
    for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
        for (int32_t rung = range.firstRung; rung + count - 1 <= range.lastRung; ++rung) {
            if (auto cells = emptyWindow({rung, 1, column}, count, false)) return cells;
        }
    }
    return std::nullopt;
}

// Side 0 before side 1 in each cell position; with sideOneFirst only side 1
// at the range's first position.
std::optional<GridCell> firstEmptyIn(const GridRange& range, bool sideOneFirst) {
    for (int32_t rung = range.firstRung; rung <= range.lastRung; ++rung) {
        // The range is a rectangle, so each rung begins again at firstColumn, not at column 1.
        for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
            const bool sideOneOnly = sideOneFirst && rung == range.firstRung && column == range.firstColumn;
            for (int32_t side = sideOneOnly ? 1 : 0; side <= 1; ++side) {
                if (isEmptyCell(rung, side, column)) return GridCell{rung, side, column};
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool isEmptyCell(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    // A position without a ladder-index entry counts as not empty, so no search can return it.
    return cell != nullptr && cell->symbolPointer == 0;
}

std::optional<std::vector<GridCell>> contiguousEmptyCells(int32_t count, int32_t orientation, int32_t startRung,
                                                          int32_t startColumn) {
    const int32_t rungs = gridSize().rungs;
    const int32_t columns = gridSize().columns;
    // No window is longer than the grid, which also keeps the sums below in range.
    if (count < 1 || count > std::max(rungs, columns) || rungs < 1 || columns < 1) return std::nullopt;
    const int32_t rung = limitedStart(startRung, rungs);
    const int32_t column = limitedStart(startColumn, columns);
    const bool vertical = orientation == static_cast<int32_t>(CellOrientation::Vertical);
    // limitedStart caps only the upper end, so a start below 1 is raised here. The second pass
    // uses the unraised value, and a start rung or column of 0 leaves it an empty range.
    const GridRange fromStart{std::max(rung, 1), rungs, std::max(column, 1), columns};
    if (auto cells = firstWindowIn(fromStart, count, vertical)) return cells;
    return firstWindowIn({1, rung, 1, column}, count, vertical);
}

std::optional<std::vector<GridCell>> anyEmptyCells(int32_t count) {
    if (count < 1) return std::nullopt;
    std::vector<GridCell> cells;
    for (int32_t rung = 1; rung <= gridSize().rungs; ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 1; column <= gridSize().columns; ++column) {
                if (!isEmptyCell(rung, side, column)) continue;
                cells.push_back({rung, side, column});
                // Cells are handed over only when the full count is reached; a grid with fewer
                // yields nothing, not a partial list.
                if (static_cast<int32_t>(cells.size()) == count) return cells;
            }
        }
    }
    return std::nullopt;
}

std::optional<GridCell> nextEmptyCell(int32_t startRung, int32_t side, int32_t startColumn) {
    const int32_t rungs = gridSize().rungs;
    const int32_t columns = gridSize().columns;
    const int32_t rung = limitedStart(startRung, rungs);
    const int32_t column = limitedStart(startColumn, columns);
    const GridRange fromStart{std::max(rung, 1), rungs, std::max(column, 1), columns};
    if (auto cell = firstEmptyIn(fromStart, side == 1)) return cell;
    // The second pass reaches one past the start: from rung 3, column 5 in a grid of 10 by 8 it
    // covers rungs 1..4 and columns 1..6. It tests both sides everywhere, including side 0 of the
    // start cell, which the first pass leaves out when side 1 is asked for.
    return firstEmptyIn({1, std::min(rung + 1, rungs), 1, std::min(column + 1, columns)}, false);
}

} // namespace tr10::model
