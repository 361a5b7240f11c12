// Exports: the drawing object under the mouse, the selection a click makes,
// finding and counting objects by status, and the resize handles.

#include "tr10/drawing_selection.h"

#include "engine/geometry/resize_handles.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/drawing_selection.h"
#include "engine/render/object_hit_test.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace drawing_selection_exports {

// Hands calls over to the model, geometry and render code, turning C-style arguments into the
// engine's own types on the way. Integer flags become bool by a test against zero, and loose
// integers are packed into one request record. Where the caller names a table and a count,
// objectsOfTable first turns them into the set of objects that the search, reset or count then
// works on. These functions keep nothing between calls themselves; the selection lives behind the
// model calls.
TR10_API int32_t FINDOBJECTWITHSTATUS(int32_t table, int32_t count, int32_t start, int32_t statusMask,
                                      int32_t backwards) {
    return tr10::model::findObjectWithStatus(tr10::model::objectsOfTable(table, count), start, statusMask,
                                             backwards != 0);
}

TR10_API void GETRESIZEHANDLEXYS(ResizeHandles* handles, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t minHalfWidth, int32_t minHalfHeight, int32_t container, int32_t locked) {
    // With a null record nothing is computed; otherwise the whole record is replaced, so no field
    // set earlier by the caller survives.
    if (handles) {
        *handles = tr10::geometry::resizeHandles(
            {kind, x1, y1, x2, y2, minHalfWidth, minHalfHeight, container != 0, locked != 0});
    }
}

TR10_API int32_t GETDRAWINGOBJECTID(int32_t pane, int32_t scratchContext, int32_t x, int32_t y, int32_t scrollX,
                                    int32_t scrollY, float zoom, int32_t widthFactor) {
    return tr10::render::drawingObjectAt(scratchContext, {pane, x, y, scrollX, scrollY, zoom, widthFactor});
}

TR10_API int32_t SETDORESIZEHANDLES(int32_t pane, int32_t hit, int32_t toggle, int32_t button, int32_t lockedValue) {
    return tr10::model::clickDrawingObject(pane, {hit, toggle != 0, button, lockedValue});
}

TR10_API int32_t FINDOBJECTWITHSTATUSEXCLUDE(int32_t table, int32_t count, int32_t start, int32_t statusMask,
                                             const int32_t* excluded, int32_t excludedCount, int32_t backwards) {
    // The caller's list is one-based: element 0 is skipped and entries 1 to excludedCount are
    // read. With excludedCount 3 the array must hold four elements, of which excluded[1] to
    // excluded[3] count. A null list or a count of 0 or less gives an empty span, so no object is
    // excluded.
    const std::span<const int32_t> list =
        excluded && excludedCount > 0 ? std::span(excluded + 1, static_cast<size_t>(excludedCount))
                                      : std::span<const int32_t>{};
    return tr10::model::findObjectWithStatusExclude(tr10::model::objectsOfTable(table, count), start, statusMask,
                                                    list, backwards != 0);
}

TR10_API void RESETALLRESIZEFLAGSTOOFF(int32_t table, int32_t count) {
    tr10::model::resetResizeFlags(tr10::model::objectsOfTable(table, count));
}

TR10_API int32_t GETTOTALRESIZEFLAGSSET(int32_t table, int32_t count) {
    return tr10::model::countSelected(tr10::model::objectsOfTable(table, count));
}

// Counts in the fixed set 0, where GETTOTALRESIZEFLAGSSET counts in the table the caller names.
TR10_API int32_t GETTOTALDORESIZEFLAGSSET(void) {
    return tr10::model::countSelected(tr10::model::objectsOfSet(0));
}

TR10_API int32_t GETRESIZEHANDLEHOTSPOT(const ResizeHandles* handles, int32_t x, int32_t y,
                                        const DrawingObject* object, int32_t /*unused*/, int32_t scrollX,
                                        int32_t scrollY, int32_t off) {
    // A null record gives 0 before either pointer is read.
    if (!handles || !object) return 0;
    // Of the object only kind and status are passed on.
    return tr10::geometry::resizeHandleHotSpot(*handles,
                                               {x, y, object->kind, object->status, scrollX, scrollY, off != 0});
}

} // namespace drawing_selection_exports
