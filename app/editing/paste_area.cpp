// The free place of a pasted block: searched rung by rung from the start
// cell, then from the diagram's first rung.

#include "app/editing/paste_area.h"

#include "app/base/record_packers.h"
#include "app/editing/highlight_area.h"

#include <algorithm>
#include <iterator>

namespace editing {

namespace {

// Finds where a pasted block can land and records it in the paste. Each candidate cell is tested
// for symbols first and for the drawing objects' box second, and the first place that passes both
// is taken. placeBlock turns that place into the block's area and shifts, which the later steps of
// the paste rely on, or turns the failure code into one of two warnings.
constexpr char kNoRoomForCells[] =
    "The diagram does not have an area available that is large enough to support the number of diagram cells you "
    "are trying to paste.";
constexpr char kNoRoomForObjects[] =
    "The diagram does not have an area available that is large enough to support the drawing objects that you are "
    "trying to paste. You must increase the diagram size before pasting.";

bool blockFits(const HighlightArea& area, int32_t rung, int32_t column) {
    HighlightArea at = area;
    at.firstRung = rung;
    at.firstColumn = column;
    bool free = true;
    WalkHighlightArea(at, BlockPlace::AsSelected, [&](const BlockCell& cell) {
        // The walk goes on after a symbol is found, but free can no longer become true and no
        // further cells are read.
        free = free && GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column) == 0;
    });
    return free;
}

// 1 when the objects' box fits with the block at (rung, column), else -1 to -4.
int32_t objectsFit(int32_t pane, const HighlightArea& area, int32_t rung, int32_t column) {
    const size_t p = static_cast<size_t>(pane);
    // When the outline equals the cells' own area, no object reaches beyond the cells and the
    // symbol test is enough.
    if (std::equal(std::begin(area.areaRects[p]), std::end(area.areaRects[p]), std::begin(area.outlineRects[p]))) return 1;
    const int32_t* box = area.outlineRects[p];
    const DisplayStructure d = paste::fullSizeDisplay();
    // The edges are tested bottom, top, right, left, and the first that fails gives the code;
    // placeBlock shows the same warning for all four.
    if (d.totalHeight - 2 * d.overlap < box[3] + rung * d.cellHeight - box[1]) return -4;
    if (rung * d.cellHeight + box[1] < d.overlap) return -3;
    if (d.totalWidth - d.overlap < box[2] + (column - 1) * d.cellWidth - box[0]) return -2;
    if ((column - 1) * d.cellWidth + box[0] < d.overlap) return -1;
    return 1;
}

// The current record of the block, whichever form the file keeps.
HighlightArea highlightOf(const copy_data::CellBlock& block) {
    return block.oldArea ? shell::UnpackOldHighlightArea(block.oldHighlight) : block.highlight;
}

} // namespace

int32_t FindPasteArea(int32_t pane, const HighlightArea& area, int32_t startRung, int32_t startColumn,
                      int32_t& outRung, int32_t& outColumn) {
    startRung = std::max(startRung, 1);
    startColumn = std::max(startColumn, 1);
    // With 20 rungs and a block 3 high the last start is 18, which fills 18 to 20. A block larger
    // than the diagram gives a value below 1, so no place is tried and the result is 0.
    const int32_t lastRung = paste::diagramRungs() - area.height + 1;
    const int32_t lastColumn = paste::diagramColumns() - area.width + 1;
    int32_t result = 0;
    const auto tryPlace = [&](int32_t rung, int32_t column) {
        if (!blockFits(area, rung, column)) {
            result = 0;
            return false;
        }
        result = objectsFit(pane, area, rung, column);
        if (result != 1) return false;
        outRung = rung;
        outColumn = column;
        return true;
    };
    const auto search = [&](int32_t fromRung) {
        for (int32_t rung = fromRung; rung <= lastRung; ++rung) {
            const int32_t firstColumn = rung == fromRung ? startColumn : 1;
            for (int32_t column = firstColumn; column <= lastColumn; ++column) {
                if (tryPlace(rung, column)) return true;
            }
            // The start rung is tried from the start column on, then again from column 1: with
            // start column 4 and last column 8, that is 4 to 8, then 1 to 8.
            if (rung == fromRung && startColumn > 1) {
                for (int32_t column = 1; column <= lastColumn; ++column) {
                    if (tryPlace(rung, column)) return true;
                }
            }
        }
        return false;
    };
    if (search(startRung)) return 1;
    if (startRung > 1 && search(1)) return 1;
    return result;
}

namespace paste {

bool placeBlock(PasteBlock& block, int32_t startRung, int32_t startColumn) {
    HighlightArea area = highlightOf(block.contents.cells);
    // One value below 1 replaces both. A pane showing rung 5 first gives start rung 6, while one
    // showing rung 1 first gives 1.
    if (startRung < 1 || startColumn < 1) {
        DisplayStartStop shown{};
        GETDISPLAYSTARTSTOPSTRUCTURE(block.pane, &shown);
        startRung = shown.firstRung > 1 ? shown.firstRung + 1 : shown.firstRung;
        startColumn = shown.firstColumn > 1 ? shown.firstColumn + 1 : shown.firstColumn;
    }
    int32_t rung = 0;
    int32_t column = 0;
    const int32_t found = FindPasteArea(block.pane, area, startRung, startColumn, rung, column);
    if (found != 1) {
        warning(found == 0 ? kNoRoomForCells : kNoRoomForObjects);
        return false;
    }
    block.storedRung = area.firstRung;
    block.storedColumn = area.firstColumn;
    // The shifts are subtracted from stored positions: a block stored at rung 3 that lands at 10
    // has shift -7, and 3 - (-7) is 10.
    block.rungShift = block.storedRung - rung;
    block.columnShift = block.storedColumn - column;
    area.firstRung = rung;
    area.firstColumn = column;
    block.area = area;
    return true;
}

} // namespace paste

} // namespace editing
