// Exports: dragging drawing objects, auto-scroll, snapping, the rubber band
// and its previews, bounding boxes and squaring proportional objects.

#include "tr10/object_dragging.h"

#include "engine/geometry/drag_steps.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/object_dragging.h"
#include "engine/model/record_forms.h"
#include "engine/model/rubber_band.h"
#include "engine/render/band_preview.h"
#include "outside/convert/tr10convert.h"
#include "tr10/drawing_objects.h"

#include <array>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace object_dragging_exports {

namespace {

using tr10::geometry::heldToInt16;
using tr10::kValueX1;
using tr10::kValueX2;
using tr10::kValueY1;
using tr10::kValueY2;

// Puts the caller's band points in order in place and gives the band.
PaneRect orderedBand(PanePoint& first, PanePoint& second) {
    // The points are passed by address and sorted in the caller's own variables, so every band
    // function that gets this far leaves the caller's points reordered.
    SETBOXXYORDER(&first.x, &first.y, &second.x, &second.y, nullptr, nullptr);
    // These reads must follow the ordering call, because they take the corners from the points it
    // has just rearranged: first becomes left and top, second right and bottom.
    return {heldToInt16(first.x), heldToInt16(first.y), heldToInt16(second.x), heldToInt16(second.y)};
}

// The object's points go in as stored; only the band is put in order. The values are picked by the
// kValue constants, so the array passed in must be laid out to match them.
int32_t bandCode(int32_t kind, const int32_t* values, PanePoint& first, PanePoint& second) {
    const PaneRect points{values[kValueX1], values[kValueY1], values[kValueX2], values[kValueY2]};
    return tr10::model::rubberBandCode(kind, points, orderedBand(first, second));
}

} // namespace

// The four outputs describe where the mouse holds the object. They are written together or not at
// all: a single null pointer leaves the others untouched too.
TR10_API void GETOBJECTOFSANDSIZEFROMPOINTER(const DrawingObject* object, const PanePoint* mouse, int32_t* xOffset,
                                             int32_t* width, int32_t* yOffset, int32_t* height, int32_t /*unused*/) {
    if (!object || !mouse || !xOffset || !width || !yOffset || !height) return;
    const tr10::model::DragGrip grip = tr10::model::dragGrip(*object, *mouse);
    *xOffset = grip.xOffset;
    *width = grip.width;
    *yOffset = grip.yOffset;
    *height = grip.height;
}

// No grip is kept here between calls: the caller passes back the offset and size values it got
// from GETOBJECTOFSANDSIZEFROMPOINTER, in the same order. That group runs x offset, width, y
// offset, height, while the limits run both minimums and then both maximums, so the two braces
// must not be filled alike.
TR10_API void GETOBJECTSNEWPOSITION(const PanePoint* mouse, int32_t kind, PanePoint* first, PanePoint* second,
                                    int32_t xOffset, int32_t width, int32_t yOffset, int32_t height, int32_t minX,
                                    int32_t minY, int32_t maxX, int32_t maxY) {
    if (!mouse || !first || !second) return;
    tr10::model::dragTo(*mouse, kind, {xOffset, width, yOffset, height}, {minX, minY, maxX, maxY}, *first, *second);
}

// The table number and count select a set of objects, and n picks the object within it. Both
// points are required; with one missing nothing is assigned.
TR10_API void ASSIGNNEWPOSITIONTOOBJECT(int32_t table, int32_t count, int32_t n, int32_t status,
                                        const PanePoint* first, const PanePoint* second) {
    if (!first || !second) return;
    tr10::model::assignNewPosition(tr10::model::objectsOfTable(table, count), n, status, *first, *second);
}

// Each axis gets its own group of size, position, maximum, margin and permission, and the one
// margin serves both. In the parameter list each permission stands directly before its step
// pointer, so the horizontal pair comes before the vertical pair.
TR10_API void AUTOSCROLLINGVALUES(int32_t window, PanePoint* point, int32_t width, int32_t height,
                                  int32_t horizontalPosition, int32_t horizontalMaximum, int32_t verticalPosition,
                                  int32_t verticalMaximum, int32_t margin, int32_t horizontalAllowed,
                                  int32_t* horizontalStep, int32_t verticalAllowed, int32_t* verticalStep) {
    // Returning here leaves both steps as the caller had them, so a caller should set them to zero
    // beforehand.
    if (!point || !horizontalStep || !verticalStep) return;
    const tr10::geometry::AutoScroll steps = tr10::geometry::autoScroll(
        window, point->x, point->y, {width, horizontalPosition, horizontalMaximum, margin, horizontalAllowed != 0},
        {height, verticalPosition, verticalMaximum, margin, verticalAllowed != 0});
    *horizontalStep = steps.horizontalStep;
    *verticalStep = steps.verticalStep;
}

TR10_API int32_t CALCSNAPGRIDVALUE(int32_t pane, int32_t minimum, int32_t maximum, int32_t step, int32_t value,
                                   int32_t addend) {
    return tr10::geometry::snapToGrid(pane, minimum, maximum, step, value, addend);
}

// The short record's four coordinates are widened to int32_t so that both record forms can share
// bandCode.
TR10_API int32_t ISOBJECTINRUBBERBAND(const DrawingObjectShort* object, PanePoint* first, PanePoint* second) {
    if (!object || !first || !second) return 0;
    // The copy is filled in the order X1, Y1, X2, Y2 but read back through the kValue constants,
    // so it depends on those being 0, 1, 2 and 3 in that order.
    const std::array<int32_t, 4> values{object->values[kValueX1], object->values[kValueY1], object->values[kValueX2],
                                        object->values[kValueY2]};
    return bandCode(object->kind, values.data(), *first, *second);
}

// The long record already holds int32_t values, so its array is passed without a copy.
TR10_API int32_t ISOBJECTINRUBBERBANDLONG(const DrawingObject* object, PanePoint* first, PanePoint* second) {
    if (!object || !first || !second) return 0;
    return bandCode(object->kind, object->values, *first, *second);
}

TR10_API int32_t SETOBJECTSINRUBBERBAND(int32_t table, PanePoint* first, PanePoint* second, int32_t mode,
                                        int32_t skipLocked) {
    // The table is looked up before the points are touched. For a table without objects the call
    // returns 0 and leaves the caller's points in their original order.
    tr10::state::DrawingObjects* objects = tr10::model::engineObjectTable(table).objects;
    if (!objects || !first || !second) return 0;
    return tr10::model::selectObjectsInBand(*objects, orderedBand(*first, *second), mode, skipLocked != 0);
}

// Same as SETOBJECTSINRUBBERBAND, except that it takes a set instead of one table and has no table
// lookup of its own to fail.
TR10_API int32_t SETOBJECTSINRUBBERBANDPROCEDURE(int32_t set, PanePoint* first, PanePoint* second, int32_t mode,
                                                 int32_t skipLocked) {
    if (!first || !second) return 0;
    return tr10::model::selectObjectsInBandOfSet(set, orderedBand(*first, *second), mode, skipLocked != 0);
}

// The result is the sum of both counts: 3 unlocked and 2 locked objects give 5. The split is
// optional, and either pointer may be null without changing the result.
TR10_API int32_t GETTOTALOBJECTSINRUBBERBAND(int32_t pane, PanePoint* first, PanePoint* second, int32_t mode,
                                             int32_t* unlocked, int32_t* locked) {
    if (!first || !second) return 0;
    const tr10::model::BandCounts counts = tr10::model::countObjectsInBand(pane, orderedBand(*first, *second), mode);
    if (unlocked) *unlocked = counts.unlocked;
    if (locked) *locked = counts.locked;
    return counts.unlocked + counts.locked;
}

// Counting also reorders the caller's two points, even though nothing is selected.
TR10_API int32_t GETTOTALCELLSINRUBBERBAND(int32_t pane, PanePoint* first, PanePoint* second) {
    if (!first || !second) return 0;
    return tr10::model::countCellsInBand(pane, orderedBand(*first, *second));
}

// The twelve numbers are four cells of three values each. If the model finds no box, both corners
// keep their old values, and the void return doesn't tell the caller.
TR10_API void GETCELLSBOUNDINGRECT(const int32_t cells[12], PanePoint* topLeft, PanePoint* bottomRight) {
    if (!cells || !topLeft || !bottomRight) return;
    std::array<tr10::model::GridCell, 4> grid;
    // Cell i takes elements 3i to 3i + 2, so cell 2 reads elements 6, 7 and 8, and the last one
    // ends at element 11.
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = {cells[3 * i], cells[3 * i + 1], cells[3 * i + 2]};
    if (const std::optional<PaneRect> box = tr10::model::cellsBoundingRect(grid)) {
        *topLeft = {box->left, box->top};
        *bottomRight = {box->right, box->bottom};
    }
}

TR10_API int32_t GETDRAWINGOBJECTSBOUNDINGRECT(int32_t table, int32_t count, PaneRect* rectangle) {
    // A count of zero or less is answered here, before the table is turned into a range of
    // objects.
    if (count <= 0 || !rectangle) return 0;
    const std::optional<PaneRect> box = tr10::model::objectsBoundingRect(tr10::model::objectsOfTable(table, count));
    // No box means a result of 0 with the rectangle unchanged, so callers must look at the result
    // before using it.
    if (!box) return 0;
    *rectangle = *box;
    return 1;
}

// The second point isn't const, unlike the first, so drawing the band may move that corner in the
// caller's variable.
TR10_API void DRAWRUBBERBAND(int32_t deviceContext, int32_t kind, int32_t penStyle, int32_t penWidth,
                             const PanePoint* first, PanePoint* second, float zoom) {
    if (first && second) tr10::render::drawRubberBand(deviceContext, {kind, penStyle, penWidth, zoom}, *first, *second);
}

// Only the second point can change; the first is const and serves as the fixed corner.
TR10_API void MAKEXYSPROPORTIONAL(const PanePoint* first, PanePoint* second) {
    if (first && second) tr10::model::makeProportional(*first, *second);
}

TR10_API int32_t GETTOTALHIGHLIGHTEDPROPORTIONALDRAWINGOBJECTS(void) {
    return tr10::model::countSelectedProportional();
}

TR10_API void RESETALLPROPORTIONALDRAWINGOBJECTSXYS(void) { tr10::model::squareProportionalObjects(); }

} // namespace object_dragging_exports
