// Group numbers of cells together with those of the drawing objects.

#include "engine/model/cell_groups.h"

#include "engine/model/drawing_objects.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/query_lists.h"
#include "engine/state/text_object_tables.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tr10::model {

namespace {

// Keeps one set of group numbers across grid cells and drawing objects by walking both with the
// same small visitors. Setting or deleting a group changes the numbers and then rebuilds the list
// of groups that cells carry, which isCellGroup searches instead of the grid. That list reflects
// the cells only as of its last rebuild, so code that changes cell groups elsewhere has to rebuild
// it.
constexpr uint8_t kBlockHighlight = 1;

// Cells of the grid: rungs 1..n, columns 1..m, side 0 then 1.
void forEachGridCell(const std::function<void(LadIndexCellShort&)>& visit) {
    const DiagramSize& size = state::settings().diagramSize;
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t column = 1; column <= size.columns; ++column) {
            for (int32_t side : {0, 1}) {
                if (LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column)) visit(*cell);
            }
        }
    }
}

void forEachObject(const std::function<void(DrawingObjectShort&)>& visit) {
    state::DrawingObjects& objects = state::textObjects().drawingLayer.objects;
    // Entry 0 of the objects is not a real object and is skipped.
    for (size_t i = 1; i < objects.size(); ++i) visit(objects[i]);
}

bool isInt16(int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }

std::vector<int32_t>& cellGroupList() { return state::cellGroupNumbers(); }

} // namespace

void setGroupNumbers(int32_t group) {
    // Without this test the cast below would wrap: 40000 would be stored as -25536. A group of 0
    // passes and so ungroups the selection.
    if (!isInt16(group)) return;
    const auto number = static_cast<int16_t>(group);
    forEachObject([number](DrawingObjectShort& object) {
        if (isSelected(object)) object.group = number;
    });
    forEachGridCell([number](LadIndexCellShort& cell) {
        // Any nonzero highlight counts here, whereas onlyOneGroupHighlighted accepts only the
        // value 1.
        if (cell.highlight != 0) cell.groupNumber = number;
    });
    rebuildCellGroupList();
}

void deleteGroupNumber(int32_t group) {
    forEachObject([group](DrawingObjectShort& object) {
        if (object.group == group) object.group = 0;
    });
    forEachGridCell([group](LadIndexCellShort& cell) {
        if (cell.groupNumber == group) cell.groupNumber = 0;
    });
    rebuildCellGroupList();
}

int32_t unusedGroupNumber() {
    // One flag for each number from 0 to 32767, so a 16-bit group above 0 fits as an index.
    std::vector<bool> used(INT16_MAX + 1, false);
    const auto mark = [&used](int32_t group) {
        // Zero means ungrouped, and a negative number would index outside the flags.
        if (group > 0) used[static_cast<size_t>(group)] = true;
    };
    forEachObject([&mark](DrawingObjectShort& object) { mark(object.group); });
    forEachGridCell([&mark](LadIndexCellShort& cell) { mark(cell.groupNumber); });
    // The position found is the number itself: with 1, 2 and 4 taken, the result is 3.
    const auto free = std::find(used.begin() + 1, used.end(), false);
    return free == used.end() ? 0 : static_cast<int32_t>(free - used.begin());
}

int32_t onlyOneGroupHighlighted() {
    int32_t found = 0;
    bool mixed = false;
    const auto take = [&found, &mixed](int32_t group) {
        // mixed is not cleared again, so overwriting found afterwards does no harm: 5, 5 gives 5,
        // while 5, 7, 7 gives 0.
        if (group <= 0 || (found != 0 && group != found)) mixed = true;
        found = group;
    };
    forEachObject([&take](DrawingObjectShort& object) {
        if (isSelected(object)) take(object.group);
    });
    forEachGridCell([&take](LadIndexCellShort& cell) {
        if (cell.highlight == kBlockHighlight) take(cell.groupNumber);
    });
    return mixed ? 0 : found;
}

int32_t highlightGroupedCells(int32_t group) {
    if (group <= 0) return 0;
    int32_t marked = 0;
    forEachGridCell([group, &marked](LadIndexCellShort& cell) {
        if (cell.groupNumber != group) return;
        cell.highlight = kBlockHighlight;
        // Cells that were highlighted before are counted as well.
        ++marked;
    });
    return marked;
}

void resetHighlightGroupedCells(int32_t group) {
    if (group <= 0) return;
    forEachGridCell([group](LadIndexCellShort& cell) {
        // Clears any highlight value, not only the one set by highlightGroupedCells.
        if (cell.groupNumber == group) cell.highlight = 0;
    });
}

void rebuildCellGroupList() {
    std::vector<int32_t>& list = cellGroupList();
    // Leaves a placeholder at entry 0, which lets the searches start at begin() + 1 even when no
    // cell has a group.
    list.assign(1, 0);
    forEachGridCell([&list](LadIndexCellShort& cell) {
        const int32_t group = cell.groupNumber;
        if (group > 0 && std::find(list.begin() + 1, list.end(), group) == list.end()) list.push_back(group);
    });
}

void resetCellGroupList() { cellGroupList().assign(1, 0); }

bool isCellGroup(int32_t group) {
    const std::vector<int32_t>& list = cellGroupList();
    // Group 0 is refused before the search, so an ungrouped cell's number is not taken for a
    // group.
    return group > 0 && std::find(list.begin() + 1, list.end(), group) != list.end();
}

} // namespace tr10::model
