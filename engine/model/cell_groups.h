// Group numbers shared by cells and drawing objects: giving the selection a
// group, dissolving one, the first free number, the cells of a group and the
// list of the numbers cells carry.
#pragma once

#include <cstdint>

namespace tr10::model {

// Every selected object (status 1 or 2) and every highlighted cell gets the
// group; the cell group list is rebuilt. Nothing for a number outside 16 bits.
void setGroupNumbers(int32_t group);

// Every object and cell carrying the group gets 0; the list is rebuilt.
void deleteGroupNumber(int32_t group);

// The smallest number from 1 up that no object and no cell carries; 0 when
// every number up to 32767 is taken.
int32_t unusedGroupNumber();

// The group when every selected object and every cell highlighted as part of
// the block (highlight 1) carries it; 0 when one is ungrouped, two groups
// occur or nothing is selected.
int32_t onlyOneGroupHighlighted();

// Marks the group's cells highlighted (1) and returns how many; the reset
// clears their highlight. Nothing for a group of 0 or less.
int32_t highlightGroupedCells(int32_t group);
void resetHighlightGroupedCells(int32_t group);

// The cell group list: rebuilt from the cells, emptied, and searched.
void rebuildCellGroupList();
void resetCellGroupList();
bool isCellGroup(int32_t group);

} // namespace tr10::model
