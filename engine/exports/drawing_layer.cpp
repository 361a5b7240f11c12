// Exports: drawing-layer upkeep, text-box texts, deleting the selected
// objects and bitmap slots.

#include "tr10/drawing_layer.h"

#include "engine/model/bitmap_objects.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/text_result.h"
#include "engine/model/text_tables.h"
#include "engine/state/picture_tables.h"
#include "engine/state/text_object_tables.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace drawing_layer_exports {

using namespace tr10::model;
using tr10::state::DrawingObjects;
using tr10::state::Texts;

namespace {

// The engine's object table with that id, or its set; null for none.
DrawingObjects* objectTable(int32_t tableId) { return engineObjectTable(tableId).objects; }
// Resolves the numbers a caller passes to object and text tables, then hands those tables to the
// model to edit, delete or tidy their contents. Several operations come in two forms, one taking a
// set number and one taking table ids; the text edits and deletions meet in the same small helpers
// once the tables are found. Those helpers check for null tables, so an unknown number changes
// nothing and gives 0 where there is a result. Other exports work on the shared drawing layer or
// legend directly.
DrawingObjects* objectSet(int32_t set) { return drawingObjectSet(set).objects; }

int32_t editText(Texts* texts, const char* text, int32_t index) {
    // The caller's text is converted just when a table was found. The model's result is returned
    // as it is, and 0 is returned without a table.
    return texts ? editTextElement(*texts, index, textArgument(text)) : 0;
}

int32_t deleteText(Texts* texts, int32_t index) { return texts ? deleteTextElement(*texts, index) : 0; }

void deleteTextOfObject(DrawingObjects* objects, Texts* texts, int32_t n) {
    // Both tables are needed, because the object and its text live in different ones; if one is
    // missing, neither is touched.
    if (objects && texts) deleteObjectText(*objects, *texts, n);
}

int32_t removeInvalid(DrawingObjects* objects, Texts* texts) {
    return objects && texts ? removeInvalidTexts(*objects, *texts) : 0;
}

} // namespace

TR10_API void REMOVEINVALIDDRAWINGOBJECTS(void) { removeInvalidDrawingObjects(); }

// This form passes the set number straight to the model and does not use the local helper, unlike
// the form with table ids.
TR10_API int32_t REMOVEINVALIDDRAWINGTEXTPROCEDURE(int32_t set) { return removeInvalidDrawingTexts(set); }

TR10_API int32_t REMOVEINVALIDDRAWINGTEXT(int32_t objectTableId, int32_t textTableId) {
    // The two ids are looked up independently and nothing here checks that they belong together,
    // so the caller has to pass a matching pair.
    return removeInvalid(objectTable(objectTableId), drawingTextTableById(textTableId));
}

TR10_API int32_t EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(int32_t set, const char* text, int32_t index) {
    return editText(drawingTextTable(set), text, index);
}

TR10_API int32_t EDITELEMENTINDRAWINGTEXTSTRINGARRAY(int32_t textTableId, const char* text, int32_t index) {
    return editText(drawingTextTableById(textTableId), text, index);
}

TR10_API int32_t DELETEELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(int32_t set, int32_t index) {
    return deleteText(drawingTextTable(set), index);
}

TR10_API int32_t DELETEELEMENTINDRAWINGTEXTSTRINGARRAY(int32_t textTableId, int32_t index) {
    return deleteText(drawingTextTableById(textTableId), index);
}

TR10_API void DELETEDRAWINGTEXTINARRAYPROCEDURE(int32_t set, int32_t n) {
    // Both tables come from the same set number, so they cannot be mixed up as two separate ids
    // can.
    deleteTextOfObject(objectSet(set), drawingTextTable(set), n);
}

TR10_API void DELETEDRAWINGTEXTINARRAY(int32_t objectTableId, int32_t textTableId, int32_t n) {
    deleteTextOfObject(objectTable(objectTableId), drawingTextTableById(textTableId), n);
}

TR10_API void DELETEHIGHLIGHTEDDRAWOBJECTS(void) { deleteHighlightedDrawingObjects(); }

TR10_API void DELETEBITMAPOBJECTPTR(int32_t objectTableId, int32_t n) {
    // An id without an object table ends the call here, before the reference into that table is
    // formed.
    if (DrawingObjects* objects = objectTable(objectTableId)) {
        deleteBitmapReference(*objects, n, tr10::state::legendBitmaps());
    }
}

TR10_API void DELETEBITMAPOBJECTPTRPROCEDURE(int32_t n) { clearBitmapSlot(*objectSet(0), n); }

TR10_API void SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(int32_t pane) {
    setAllDrawingObjectValuesFromGridReference(pane);
}

TR10_API void SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(int32_t pane, int32_t n) {
    setDrawingObjectGridReferenceValuesByObjectNum(pane, n);
}

TR10_API void SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t pane) { setAllDrawingObjectGridReferenceValues(pane); }

TR10_API int32_t SETALLBITMAPOBJECTSWITHPTRVALUETOVALUE(int32_t slot, int32_t newSlot) {
    // This works on the object list of the drawing layer; the legend has its own export below, so
    // renumbering a slot in one list leaves the other as it was.
    return changeBitmapObjectSlots(tr10::state::textObjects().drawingLayer.objects, slot, newSlot);
}

TR10_API int32_t SETALLLEGENDBITMAPOBJECTSWITHPTRVALUETOVALUE(int32_t slot, int32_t newSlot) {
    return changeBitmapObjectSlots(tr10::state::textObjects().legend.objects, slot, newSlot);
}

} // namespace drawing_layer_exports
