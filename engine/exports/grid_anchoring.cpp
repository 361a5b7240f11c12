// Exports: grid anchoring of the drawing layer.

#include "tr10/grid_anchoring.h"

#include "engine/model/drawing_layer.h"
#include "engine/model/grid_anchoring.h"
#include "tr10/constants.h"

#include <array>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace grid_anchoring_exports {

using namespace tr10;
using namespace tr10::model;

namespace {

// Writes four results to the outputs that are not null.
void putFour(const std::array<int32_t*, 4>& outputs, const std::array<int32_t, 4>& results) {
    // Outputs and results are paired by position, so both lists at a call must name the four
    // values in the same order.
    for (size_t k = 0; k < outputs.size(); ++k) {
        // Each pointer is checked by itself, so a caller interested only in the largest X can pass
        // null for the other three.
        if (outputs[k]) *outputs[k] = results[k];
    }
}

} // namespace

// Goes from the grid reference to the object's values, for one object n.
// SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES goes the other way and covers the highlighted
// objects.
TR10_API void SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(int32_t pane, int32_t n) {
    setDrawingObjectValuesFromGridReference(pane, n);
}

TR10_API void SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t pane) {
    setHighlightedDrawingObjectGridReferenceValues(pane);
}

TR10_API int32_t GETDOGROUPCONTAINERBOUNDARYBYGROUPNUMBER(int32_t pane, int32_t group, int32_t* minX, int32_t* minY,
                                                          int32_t* maxX, int32_t* maxY) {
    // Starts from an all-zero box, so the outputs receive defined numbers even if the boundary
    // call leaves it unchanged. The returned member count, not the box, tells whether the group
    // had members.
    Bounds box{};
    const int32_t members = groupContainerBoundary(pane, group, box);
    putFour({minX, minY, maxX, maxY}, {box.minX, box.minY, box.maxX, box.maxY});
    return members;
}

TR10_API void OFFSETDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t n, int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2) {
    // The four offsets are separate for the first and second end of the object: equal pairs such
    // as (1, 2, 1, 2) shift both ends alike, unequal ones change its extent.
    offsetGridReference(n, {dx1, dy1, dx2, dy2});
}

TR10_API int32_t OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(int32_t dx1, int32_t dy1, int32_t dx2,
                                                                   int32_t dy2) {
    return offsetHighlightedGridReferences({dx1, dy1, dx2, dy2});
}

TR10_API int32_t GETDRAWINGOBJECTARRAYGRIDREFERENCEBOUNDERIES(const GridReference* references, int32_t count,
                                                              int32_t* lowestColumn, int32_t* lowestRung,
                                                              int32_t* highestColumn, int32_t* highestRung) {
    AnchorExtent extent;
    const int32_t result = gridReferenceExtent(references, count, extent);
    // The outputs are written whatever the result is, so a caller should look at the returned
    // value before using them.
    putFour({lowestColumn, lowestRung, highestColumn, highestRung},
            {extent.lowestColumn, extent.lowestRung, extent.highestColumn, extent.highestRung});
    return result;
}

TR10_API int32_t ISENTIREDRAWINGOBJECTINCELLBLOCKAREA(int32_t n, int32_t firstRung, int32_t lastRung,
                                                      int32_t firstColumn, int32_t lastColumn) {
    // The block lists both rungs before both columns. All four are int32_t, so a changed order
    // would still compile.
    return isObjectInCellBlock(n, {firstRung, lastRung, firstColumn, lastColumn});
}

TR10_API int32_t ISENTIREDOGROUPINCELLBLOCK(int32_t group, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                                            int32_t lastColumn) {
    return isGroupInCellBlock(group, {firstRung, lastRung, firstColumn, lastColumn});
}

TR10_API int32_t MOVEDRAWINGOBJECTSINCELLBLOCKAREA(int32_t firstRung, int32_t lastRung, int32_t rungOffset,
                                                   int32_t firstColumn, int32_t lastColumn, int32_t columnOffset) {
    // The export mixes the offsets in with the limits, and they are sorted out here. The arguments
    // (2, 5, 3, 1, 4, 0) mean rungs 2 to 5 and columns 1 to 4, with a rung offset of 3 and a
    // column offset of 0.
    return moveObjectsInCellBlock({firstRung, lastRung, firstColumn, lastColumn}, rungOffset, columnOffset);
}

TR10_API void RESETDONONAUTORESIZINGVALUES100PERCENT(void) { resetUnlockedObjectValuesAt100Percent(); }

TR10_API void SETDONONAUTORESIZINGGRIDREFERENCEFROMVALUES(void) { anchorUnlockedObjectsFromValues(); }

// Both X values are named because either end of an object may lie further right.
TR10_API int32_t GETDRAWINGOBJECTMAXX(void) { return largestObjectCoordinate(kValueX1, kValueX2); }

TR10_API int32_t GETDRAWINGOBJECTMAXY(void) { return largestObjectCoordinate(kValueY1, kValueY2); }

// Answers 1 for visible, not the -1 of the cell visibility tests in the geometry exports.
TR10_API int32_t ISDRAWINGOBJECTVISIBLE(int32_t pane, int32_t n) { return isDrawingObjectVisible(pane, n) ? 1 : 0; }

} // namespace grid_anchoring_exports
