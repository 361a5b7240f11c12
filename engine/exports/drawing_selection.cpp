// Exports: finding drawing objects by status, and the resize handles.

#include "tr10/drawing_selection.h"

#include "engine/geometry/resize_handles.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/drawing_selection.h"

TR10_API int32_t FINDOBJECTWITHSTATUS(int32_t table, int32_t count, int32_t start, int32_t statusMask,
                                      int32_t backwards) {
    return tr10::model::findObjectWithStatus(tr10::model::objectsOfTable(table, count), start, statusMask,
                                             backwards != 0);
}

TR10_API void GETRESIZEHANDLEXYS(ResizeHandles* handles, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t minHalfWidth, int32_t minHalfHeight, int32_t container, int32_t locked) {
    if (handles) {
        *handles = tr10::geometry::resizeHandles(
            {kind, x1, y1, x2, y2, minHalfWidth, minHalfHeight, container != 0, locked != 0});
    }
}
