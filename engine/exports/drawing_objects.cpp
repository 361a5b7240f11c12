// Exports: the drawing-object sets, their grid references and table ids.

#include "tr10/drawing_objects.h"

#include "engine/model/drawing_objects.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace drawing_objects_exports {

using namespace tr10::model;
using namespace tr10::state;

namespace {

// Gives access to the drawing-object tables, which can be reached by set number or by engine table
// id, and to the grid references of the drawing layer. Each form resolves its number to a table
// and then calls the same model functions, so both behave alike once the table is found.
// Single-field access goes through a helper that returns null for a missing table or record, which
// makes reads give 0 and writes do nothing. Grid references live in one separate list and are
// addressed by index alone.
DrawingObjectShort* objectOfSet(int32_t set, int32_t n) {
    DrawingObjects* objects = drawingObjectSet(set).objects;
    return objects ? recordAt(*objects, n) : nullptr;
}

// Returns a reference to the shared list itself, so storing through it changes engine state
// directly.
std::vector<GridReference>& gridReferences() { return textObjects().drawingLayer.gridReferences; }

} // namespace

TR10_API int32_t SIZEDRAWINGOBJECTARRAY(int32_t set, int32_t upperBound) {
    // The last argument is what separates sizing from resizing: false here, true in both resize
    // exports. The boolean result becomes 1 or 0.
    return sizeObjectTable(drawingObjectSet(set), upperBound, false) ? 1 : 0;
}

TR10_API int32_t GETUBDRAWINGOBJECTS(int32_t which) {
    // Here 2 selects the grid references and not an object set, so it has to be tested before the
    // set lookup.
    if (which == 2) return upperBoundOf(gridReferences());
    const ObjectTable table = drawingObjectSet(which);
    // A number without a table gives 0, so the result alone does not prove that the table exists.
    return table.objects ? upperBoundOf(*table.objects) : 0;
}

TR10_API int32_t RESIZEDRAWINGOBJECTARRAY(int32_t table, int32_t upperBound) {
    return sizeObjectTable(engineObjectTable(table), upperBound, true) ? 1 : 0;
}

TR10_API int32_t RESIZEDRAWINGOBJECTARRAYPROCEDURE(int32_t set, int32_t upperBound) {
    return sizeObjectTable(drawingObjectSet(set), upperBound, true) ? 1 : 0;
}

TR10_API int32_t INCREASEDRAWINGOBJECTARRAY(int32_t table, int32_t /*kind*/) {
    // The second parameter is ignored, so the kind a caller passes has no influence on the object
    // added.
    return addObject(engineObjectTable(table));
}

TR10_API int32_t INCREASEDRAWINGOBJECTARRAYPROCEDURE(int32_t set, int32_t /*kind*/) {
    return addObject(drawingObjectSet(set));
}

TR10_API void GETDRAWINGOBJECTSTRUCTURE(int32_t set, int32_t n, DrawingObject* record) {
    getObject(drawingObjectSet(set).objects, n, record);
}

TR10_API void SETDRAWINGOBJECTSTRUCTURE(int32_t set, int32_t n, const DrawingObject* record) {
    setObject(drawingObjectSet(set).objects, n, record);
}

TR10_API int32_t GETDRAWINGOBJECTSTATUS(int32_t set, int32_t n) {
    const DrawingObjectShort* object = objectOfSet(set, n);
    // A result of 0 means either a stored status of 0 or no such object.
    return object ? object->status : 0;
}

TR10_API void SETDRAWINGOBJECTSTATUS(int32_t set, int32_t n, int32_t status) {
    // The status is narrowed to 16 signed bits: 70000 is stored as 4464. A missing set or object
    // makes the call do nothing.
    if (DrawingObjectShort* object = objectOfSet(set, n)) object->status = static_cast<int16_t>(status);
}

TR10_API int32_t GETDRAWINGOBJECTTYPE(int32_t set, int32_t n) {
    const DrawingObjectShort* object = objectOfSet(set, n);
    return object ? object->kind : 0;
}

TR10_API void GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(int32_t n, GridReference* record) {
    copyRecord(gridReferences(), n, record);
}

TR10_API void SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(int32_t n, const GridReference* record) {
    storeRecord(gridReferences(), n, record);
}

TR10_API int32_t GETTOTALOFDRAWINGOBJECTTYPE(int32_t table, int32_t kind) {
    // Takes an engine table id, while the next export takes a set number; the two numberings are
    // resolved by different lookups and should not be interchanged.
    return countObjectsOfKind(engineObjectTable(table).objects, kind);
}

TR10_API int32_t GETTOTALOFDRAWINGOBJECTTYPEPROCEDURE(int32_t set, int32_t kind) {
    return countObjectsOfKind(drawingObjectSet(set).objects, kind);
}

TR10_API int32_t GETTOTALBITMAPOBJECTPTR(int32_t table, int32_t slot) {
    return countBitmapObjects(engineObjectTable(table).objects, slot);
}

TR10_API int32_t GETDRAWINGOBJECTARRAYPTR(int32_t set) { return objectTableIdOfSet(set); }

TR10_API int32_t GETSYMBOLDRAWEDITARRAYPTR(DrawingObjectShort* element) { return lendObjectTable(element); }

} // namespace drawing_objects_exports
