// Grid references of the drawing layer taken as a whole: the selection's
// anchors, group boxes, shifts, cell-block moves and the 100 % pair around a
// spacing change, the layer's extent and an object's visibility in a pane.
#pragma once

#include "engine/model/queries.h"
#include "tr10/records.h"

#include <cstddef>
#include <cstdint>

namespace tr10::model {

// Status 1, 2 or 4: the objects a selection operation works on.
bool isHighlighted(int32_t status);

// Anchors every highlighted object from its points in pane 0, 1 or 2.
void setHighlightedDrawingObjectGridReferenceValues(int32_t pane);

// Recomputes every member of the group from its grid reference in the pane
// and returns how many there are; the box starts at (32676, 32676, 0, 0) and
// takes in each member's first point and, for kinds above 1, its second.
int32_t groupContainerBoundary(int32_t pane, int32_t group, Bounds& box);

// Adds to the x and y offsets of points 1 and 2 of object n; returns whether
// there is such an object. The highlighted form returns how many it shifted.
struct OffsetShift {
    int32_t dx1, dy1, dx2, dy2;
};
bool offsetGridReference(int32_t n, const OffsetShift& shift);
int32_t offsetHighlightedGridReferences(const OffsetShift& shift);

struct CellBlockArea {
    int32_t firstRung, lastRung, firstColumn, lastColumn;
};

// The lowest and highest column and rung anchored by points 1 and 2 of
// entries 1..count of the array. Returns 0, or -1 (all four 0) when one of
// them would be 0.
struct AnchorExtent {
    int32_t lowestColumn = 0, lowestRung = 0, highestColumn = 0, highestRung = 0;
};
int32_t gridReferenceExtent(const GridReference* references, int32_t count, AnchorExtent& extent);

// 1 when every anchored rung and column of points 1 to 4 lies in the block,
// 0 when one lies outside, -1 when the object has none (or does not exist).
int32_t isObjectInCellBlock(int32_t n, const CellBlockArea& block);
// -2 for a group number of 0 or less, -1 for a group without members, 1 when
// every member lies wholly in the block, else 0.
int32_t isGroupInCellBlock(int32_t group, const CellBlockArea& block);

// Moves every object that lies wholly in the block (with its whole group,
// when grouped) by the rung and column offsets; returns how many moved.
int32_t moveObjectsInCellBlock(const CellBlockArea& block, int32_t rungOffset, int32_t columnOffset);

// Around a change of the 100 % geometry: the objects without lock to grid
// get their 100 % coordinates before, and are anchored from them after.
void resetUnlockedObjectValuesAt100Percent();
void anchorUnlockedObjectsFromValues();

// The largest of two values (kValueX1 and kValueX2, or the two y values) over
// all objects less the pane origin 95, at least 0.
int32_t largestObjectCoordinate(size_t first, size_t second);

// Whether object n, its stored points zoomed and scrolled for pane 0 or 1
// (a line's box put in order and grown by 1), meets the pane.
bool isDrawingObjectVisible(int32_t pane, int32_t n);

} // namespace tr10::model
