// The engine's drawing-object tables, their ids, and counts over them.

#include "engine/model/drawing_objects.h"

#include "engine/model/record_forms.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;
using state::sizeTable;

namespace {

// Turns a set number or table id into the table behind it and does the sizing, counting and
// copying of drawing objects on top of that. Only the drawing layer comes with grid references,
// which are resized along with its objects. Arrays lent by a program are remembered by their first
// element in a short list, and objectsOfTable looks there before trying the engine's tables.
// Element 0 holds no object, so counts and new numbers start at 1.
ObjectTable drawingLayer() {
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    return {&layer.objects, &layer.gridReferences};
}

// The null reference table tells sizeObjectTable that there is no second table to keep in step.
ObjectTable multiCellObjects() { return {&state::multiCellObjects(), nullptr}; }

// Counts the objects after element 0 that pass the test.
template <class Test>
int32_t countObjects(std::span<const DrawingObjectShort> objects, Test test) {
    // Stepping past element 0 of an empty span would leave its range.
    if (objects.size() < 2) return 0;
    return static_cast<int32_t>(std::count_if(objects.begin() + 1, objects.end(), test));
}

// A missing table becomes an empty span, which is how the counting functions arrive at 0 for it.
std::span<const DrawingObjectShort> allOf(const state::DrawingObjects* objects) {
    return objects ? std::span<const DrawingObjectShort>(*objects) : std::span<const DrawingObjectShort>{};
}

} // namespace

ObjectTable drawingObjectSet(int32_t set) {
    if (set == 0) return drawingLayer();
    if (set == 1) return multiCellObjects();
    return {};
}

ObjectTable engineObjectTable(int32_t tableId) {
    switch (tableId) {
    case kDrawingLayerTableId: return drawingLayer();
    case kMultiCellObjectTableId: return multiCellObjects();
    case kLegendObjectTableId: return {&state::textObjects().legend.objects, nullptr};
    default: return {};
    }
}

int32_t objectTableIdOfSet(int32_t set) { return set == 0 ? kDrawingLayerTableId : kMultiCellObjectTableId; }

int32_t lendObjectTable(DrawingObjectShort* first) {
    if (first == nullptr) return 0;
    state::BorrowedObjectTables& borrowed = state::textObjects().borrowed;
    for (const state::BorrowedObjectTables::Loan& loan : borrowed.loans) {
        // Lending the same array again returns its existing id and adds no entry.
        if (loan.first == first) return loan.id;
    }
    // Numbers are not reused after a loan is dropped: with nextId at 5 the id is 2006, and the
    // next new array gets 2007.
    const int32_t id = kFirstLentTableId + borrowed.nextId++;
    borrowed.loans.push_back({id, first});
    // The oldest loan goes first. Being lent again does not move an array back in the list, so age
    // counts from its first loan.
    if (borrowed.loans.size() > kRememberedLentTables) borrowed.loans.pop_front();
    return id;
}

DrawingObjectShort* lentObjectTable(int32_t tableId) {
    for (const state::BorrowedObjectTables::Loan& loan : state::textObjects().borrowed.loans) {
        if (loan.id == tableId) return loan.first;
    }
    return nullptr;
}

std::span<DrawingObjectShort> objectsOfTable(int32_t tableId, int32_t count) {
    if (count < 0) return {};
    // Nothing here can check a lent array's length; count + 1 records must really exist behind the
    // pointer.
    if (DrawingObjectShort* lent = lentObjectTable(tableId)) return {lent, static_cast<size_t>(count) + 1};
    state::DrawingObjects* objects = engineObjectTable(tableId).objects;
    if (objects == nullptr) return {};
    // With 6 elements and a count of 10 the span has 6. Widening before adding 1 keeps the largest
    // count from overflowing.
    return std::span<DrawingObjectShort>(*objects).first(std::min(objects->size(), static_cast<size_t>(count) + 1));
}

std::span<DrawingObjectShort> objectsOfSet(int32_t set) {
    state::DrawingObjects* objects = drawingObjectSet(set).objects;
    return objects ? std::span<DrawingObjectShort>(*objects) : std::span<DrawingObjectShort>{};
}

bool isSelected(const DrawingObjectShort& object) {
    return object.status == kObjectSelectedWithHandles || object.status == kObjectOneOfSeveralSelected;
}

bool isLocked(const DrawingObjectShort& object) { return hasBit(static_cast<uint16_t>(object.optionBits), kLockedBit); }

int32_t convertFilledKind(DrawingObjectShort& object, bool toFilled, int32_t fillColour) {
    const int32_t twin = CONVERTDRAWINGOBJECTFILLEDTYPE(object.kind, toFilled ? 1 : 0);
    if (twin == 0) return 0;
    object.kind = static_cast<uint8_t>(twin);
    // A negative colour keeps the present fill colour. Turning hollow leaves it stored too, so a
    // later fill without a colour brings it back.
    if (toFilled && fillColour >= 0) object.color2 = fillColour;
    return twin;
}

bool sizeObjectTable(ObjectTable table, int32_t n, bool keep) {
    // The objects are sized first, so a refused bound returns before the references are touched.
    if (table.objects == nullptr || !sizeTable(*table.objects, n, keep)) return false;
    if (table.gridReferences) sizeTable(*table.gridReferences, n, keep);
    return true;
}

int32_t addObject(ObjectTable table) {
    if (table.objects == nullptr) return 0;
    const int32_t n = upperBoundOf(*table.objects) + 1;
    // Checked before resizing, so a full table stays as it is. With an upper bound of 4 the new
    // object is number 5.
    if (n > kMaxDrawingObjects) return 0;
    sizeObjectTable(table, n, true);
    return n;
}

int32_t countObjectsOfKind(const state::DrawingObjects* objects, int32_t kind) {
    return countObjects(allOf(objects), [kind](const DrawingObjectShort& object) { return object.kind == kind; });
}

int32_t countBitmapObjects(const state::DrawingObjects* objects, int32_t slot) {
    return countObjects(allOf(objects), [slot](const DrawingObjectShort& object) {
        return object.kind == kObjectBitmap && object.values[kValueBitmapSlot] == slot;
    });
}

int32_t countObjectsInFrame(std::span<const DrawingObjectShort> objects, int32_t frame, int32_t subList) {
    return countObjects(objects, [frame, subList](const DrawingObjectShort& object) {
        // Compares the whole option field, not single bits: 3 does not match sub-list 2.
        return object.group == frame && object.optionBits == subList;
    });
}

void getObject(state::DrawingObjects* objects, int32_t n, DrawingObject* record) {
    const DrawingObjectShort* object = objects ? recordAt(*objects, n) : nullptr;
    // When the object is missing the record is not written, so the caller still finds its earlier
    // contents there.
    if (object && record) shortToLong(*object, *record);
}

void setObject(state::DrawingObjects* objects, int32_t n, const DrawingObject* record) {
    DrawingObjectShort* object = objects ? recordAt(*objects, n) : nullptr;
    // The grid reference is not updated here. On the drawing layer, changed corners are replaced
    // at the next placement from references unless the object is anchored again first.
    if (object && record) longToShort(*record, *object);
}

} // namespace tr10::model
