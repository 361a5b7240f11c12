// The engine's drawing-object tables, their ids, and counts over them.

#include "engine/model/drawing_objects.h"

#include "engine/model/record_forms.h"
#include "engine/state/engine_state.h"
#include "tr10/constants.h"
#include "tr10/drawing_objects.h"

#include <algorithm>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;
using state::sizeTable;
using state::engineState;

namespace {

ObjectTable drawingLayer() {
    state::DrawingLayer& layer = engineState().textObjects.drawingLayer;
    return {&layer.objects, &layer.gridReferences};
}

ObjectTable multiCellObjects() { return {&engineState().multiCellObjects, nullptr}; }

// Counts objects 1..upper bound that pass the test.
template <class Test>
int32_t countObjects(const state::DrawingObjects* objects, Test test) {
    if (objects == nullptr || objects->size() < 2) return 0;
    return static_cast<int32_t>(std::count_if(objects->begin() + 1, objects->end(), test));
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
    case kLegendObjectTableId: return {&engineState().textObjects.legend.objects, nullptr};
    default: return {};
    }
}

int32_t objectTableIdOfSet(int32_t set) { return set == 0 ? kDrawingLayerTableId : kMultiCellObjectTableId; }

int32_t lendObjectTable(DrawingObjectShort* first) {
    if (first == nullptr) return 0;
    state::BorrowedObjectTables& borrowed = engineState().textObjects.borrowed;
    for (const state::BorrowedObjectTables::Loan& loan : borrowed.loans) {
        if (loan.first == first) return loan.id;
    }
    const int32_t id = kFirstLentTableId + borrowed.nextId++;
    borrowed.loans.push_back({id, first});
    if (borrowed.loans.size() > kRememberedLentTables) borrowed.loans.pop_front();
    return id;
}

DrawingObjectShort* lentObjectTable(int32_t tableId) {
    for (const state::BorrowedObjectTables::Loan& loan : engineState().textObjects.borrowed.loans) {
        if (loan.id == tableId) return loan.first;
    }
    return nullptr;
}

std::span<DrawingObjectShort> objectsOfTable(int32_t tableId, int32_t count) {
    if (count < 0) count = 0;
    if (state::DrawingObjects* objects = engineObjectTable(tableId).objects) {
        if (objects->empty()) return {};
        const size_t n = std::min<size_t>(static_cast<size_t>(count), objects->size() - 1);
        return {objects->data(), n + 1};
    }
    if (DrawingObjectShort* first = lentObjectTable(tableId)) return {first, static_cast<size_t>(count) + 1};
    return {};
}

bool sizeObjectTable(ObjectTable table, int32_t n, bool keep) {
    if (table.objects == nullptr || !sizeTable(*table.objects, n, keep)) return false;
    if (table.gridReferences) sizeTable(*table.gridReferences, n, keep);
    return true;
}

int32_t addObject(ObjectTable table) {
    if (table.objects == nullptr) return 0;
    const int32_t n = upperBoundOf(*table.objects) + 1;
    if (n > kMaxDrawingObjects) return 0;
    sizeObjectTable(table, n, true);
    return n;
}

int32_t countObjectsOfKind(const state::DrawingObjects* objects, int32_t kind) {
    return countObjects(objects, [kind](const DrawingObjectShort& object) { return object.kind == kind; });
}

int32_t countBitmapObjects(const state::DrawingObjects* objects, int32_t slot) {
    return countObjects(objects, [slot](const DrawingObjectShort& object) {
        return object.kind == kObjectBitmap && object.values[kValueBitmapSlot] == slot;
    });
}

void getObject(state::DrawingObjects* objects, int32_t n, DrawingObject* record) {
    const DrawingObjectShort* object = objects ? recordAt(*objects, n) : nullptr;
    if (object && record) shortToLong(*object, *record);
}

void setObject(state::DrawingObjects* objects, int32_t n, const DrawingObject* record) {
    DrawingObjectShort* object = objects ? recordAt(*objects, n) : nullptr;
    if (object && record) longToShort(*record, *object);
}

} // namespace tr10::model
