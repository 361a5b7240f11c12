// Exports: the legend's objects, sizes and counts.

#include "tr10/legend.h"

#include "engine/model/drawing_objects.h"
#include "engine/model/legend.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace legend_exports {

using namespace tr10::model;
using namespace tr10::state;

namespace {

// The legend's drawing objects are sized, read, written and counted here. The table is part of the
// shared text objects, and this function returns a reference to it, so the general drawing-object
// routines work on the legend in place.
DrawingObjects& legendObjects() { return textObjects().legend.objects; }

} // namespace

// The false means existing contents are not to be kept; use the resize call when the objects must
// survive. The result is 1 on success and 0 on failure.
TR10_API int32_t SIZELEGENDOBJECTARRAY(int32_t upperBound) {
    return sizeTable(legendObjects(), upperBound, false) ? 1 : 0;
}

// Passes true to keep the existing objects, which is the only difference from the call above.
TR10_API int32_t RESIZELEGENDOBJECTARRAY(int32_t upperBound) {
    return sizeTable(legendObjects(), upperBound, true) ? 1 : 0;
}

TR10_API int32_t GETUBLEGENDOBJECTS(void) { return upperBoundOf(legendObjects()); }

TR10_API void GETLEGENDOBJECTSTRUCTURE(int32_t n, DrawingObject* record) { getObject(&legendObjects(), n, record); }

TR10_API void SETLEGENDOBJECTSTRUCTURE(int32_t n, const DrawingObject* record) {
    setObject(&legendObjects(), n, record);
}

TR10_API int32_t ACCESSLEGENDSIZE(int32_t operation, int32_t type, int32_t value) {
    return accessLegendSize(operation, type, value);
}

TR10_API int32_t GETTOTALOFLEGENDOBJECTTYPE(int32_t kind) { return countObjectsOfKind(&legendObjects(), kind); }

TR10_API int32_t GETTOTALLEGENDBITMAPOBJECTPTR(int32_t slot) { return countBitmapObjects(&legendObjects(), slot); }

// No table is passed, unlike the two counts above, because this model function is specific to the
// legend.
TR10_API int32_t GETTOTALLEGENDBITMAPOBJECTSWITHPICTURES(void) { return legendBitmapObjectsWithPictures(); }

TR10_API void DELETELEGENDTEXTINARRAY(int32_t n) { deleteLegendObjectText(n); }

} // namespace legend_exports
