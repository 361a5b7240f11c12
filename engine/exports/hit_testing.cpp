// Exports: hit-testing and positions.

#include "tr10/hit_testing.h"

#include "engine/geometry/hot_areas.h"
#include "engine/geometry/positions.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace hit_testing_exports {

using namespace tr10::geometry;

namespace {

// Window and diagram coordinates are turned into grid positions here by the geometry layer, whose
// result structures are then split into a return value and optional outputs. Each output goes
// through this helper, so a null pointer means the caller does not want that part. The two helpers
// below build on it for results that pair an index with a side or a code. Scroll offsets are
// passed in by the caller and not remembered between calls.
void put(int32_t* out, int32_t value) {
    if (out) *out = value;
}

// Returns the index and sends the side out separately, so a caller that ignores the side can pass
// null and still get the index.
int32_t withSide(GridIndex found, int32_t* side) {
    put(side, found.side);
    return found.index;
}

void putEdge(EdgeCell found, int32_t* index, int32_t* code) {
    put(index, found.index);
    put(code, found.code);
}

} // namespace

TR10_API int32_t GETINDEXFROMHWND(int32_t window) { return paneOfWindow(static_cast<platform::Handle>(window)); }

// No point is passed in, only the window, pane and scroll offsets. All parts of the result are
// stored on each call, since there is no failure return to tell the caller otherwise.
TR10_API void GETHOTAREA(int32_t window, int32_t pane, int32_t powerState, int32_t* rung, int32_t* side,
                         int32_t* column, int32_t* code, PaneRect* rectangle, int32_t horizontalScroll,
                         int32_t verticalScroll) {
    const HotArea found = hotAreaUnderCursor(static_cast<platform::Handle>(window), pane, powerState,
                                             horizontalScroll, verticalScroll);
    put(rung, found.rung);
    put(side, found.side);
    put(column, found.column);
    put(code, found.code);
    if (rectangle) *rectangle = found.box;
}

TR10_API int32_t GETRUNGFROMY(int32_t pane, int32_t y, int32_t verticalScroll, int32_t* side) {
    return withSide(rungFromY(pane, y, verticalScroll), side);
}

TR10_API int32_t GETCOLUMNFROMX(int32_t pane, int32_t x, int32_t horizontalScroll, int32_t* side) {
    return withSide(columnFromX(pane, x, horizontalScroll), side);
}

TR10_API int32_t GETRUNGFROMDIAGRAMY(int32_t y) { return rungFromDiagramY(y); }

TR10_API int32_t GETCOLFROMDIAGRAMX(int32_t x) { return columnFromDiagramX(x); }

TR10_API int32_t GETSYMBOLGRIDREFERENCEFROMPOINT(int32_t useGiven, int32_t pane, int32_t x, int32_t y,
                                                 int32_t horizontalScroll, int32_t verticalScroll, int32_t* rung,
                                                 int32_t* side, int32_t* column, int32_t* xOffset,
                                                 int32_t* yOffset) {
    // Rung, side and column are both input and output, so they must be read before anything is
    // stored. A null pointer counts as 0 here; the two offsets are output only.
    const GridCell given{rung ? *rung : 0, side ? *side : 0, column ? *column : 0};
    const auto found = pointReference(useGiven != 0, pane, x, y, horizontalScroll, verticalScroll, given);
    // Without a result the outputs stay untouched, so the caller's cell remains as it was given.
    if (!found) return 0;
    put(rung, found->cell.rung);
    put(side, found->cell.side);
    put(column, found->cell.column);
    put(xOffset, found->offset.x);
    put(yOffset, found->offset.y);
    return 0;
}

TR10_API void GETDIAGRAMPOSITIONINFOFROMPOINT(int32_t pane, const PanePoint* point, const PaneRect* rectangle,
                                              int32_t minimumX, int32_t minimumY, int32_t* firstColumn,
                                              int32_t* firstRung, int32_t* lastColumn, int32_t* lastRung,
                                              int32_t* x, int32_t* y, int32_t* xExcess, int32_t* yExcess) {
    // Both inputs are dereferenced below, so with either one null nothing is computed and no
    // output changes.
    if (!point || !rectangle) return;
    const DiagramPosition found = diagramPosition(pane, point->x, point->y, *rectangle, minimumX, minimumY);
    put(firstColumn, found.firstColumn);
    put(firstRung, found.firstRung);
    put(lastColumn, found.lastColumn);
    put(lastRung, found.lastRung);
    put(x, found.x);
    put(y, found.y);
    // The excesses are optional in the result. When one is absent the caller's value stays, so a
    // preset of 0 remains 0 rather than being overwritten.
    if (found.xExcess) put(xExcess, *found.xExcess);
    if (found.yExcess) put(yExcess, *found.yExcess);
}

// The upper-part result travels in the side field of GridIndex, which is why the same helper fits;
// the column version does likewise for the right part.
TR10_API int32_t GETRUNGNUMBERFROMY(int32_t pane, int32_t y, int32_t* upperPart) {
    return withSide(rungNumberFromY(pane, y), upperPart);
}

TR10_API int32_t GETCOLNUMBERFROMX(int32_t pane, int32_t x, int32_t* rightPart) {
    return withSide(columnNumberFromX(pane, x), rightPart);
}

// The four edge queries differ only in the VisibleEdge value. For left and right the index runs
// horizontally, for top and bottom vertically.
TR10_API void GETRIGHTVISIBLEHORIZONTALCELLAREA(int32_t pane, int32_t* index, int32_t* code) {
    putEdge(visibleEdgeCell(pane, VisibleEdge::Right), index, code);
}

TR10_API void GETLEFTVISIBLEHORIZONTALCELLAREA(int32_t pane, int32_t* index, int32_t* code) {
    putEdge(visibleEdgeCell(pane, VisibleEdge::Left), index, code);
}

TR10_API void GETTOPVISIBLEVERTICALCELLAREA(int32_t pane, int32_t* index, int32_t* code) {
    putEdge(visibleEdgeCell(pane, VisibleEdge::Top), index, code);
}

TR10_API void GETBOTTOMVISIBLEVERTICALCELLAREA(int32_t pane, int32_t* index, int32_t* code) {
    putEdge(visibleEdgeCell(pane, VisibleEdge::Bottom), index, code);
}

// The array arrives as a bare pointer, so count must not exceed the number of rectangles it really
// holds.
TR10_API int32_t OVERLAPPEDRECTS(const PaneRect* rectangles, int32_t count) {
    return overlappedRectangle(rectangles, count);
}

// The rectangle is changed in place through the reference, so it must hold the position to start
// from; null does nothing.
TR10_API void GETLASTVALIDPOINT(int32_t direction, const PaneRect* rectangles, PaneRect* rectangle, int32_t count) {
    if (rectangle) moveToLastValidPoint(direction, rectangles, *rectangle, count);
}

} // namespace hit_testing_exports
