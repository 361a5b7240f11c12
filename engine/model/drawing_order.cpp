// Moving drawing objects in the table order, with their grid references.

#include "engine/model/drawing_order.h"

#include "engine/model/drawing_selection.h"
#include "tr10/constants.h"

#include <utility>
#include <vector>

namespace tr10::model {
namespace {

// Exchanges entries of the drawing-object table and slides the selected ones toward either end.
// moveSelectedObjects repeatedly asks findObjectWithStatusExclude for a selected object, steps it
// past its neighbours with swapObjects, and notes where it came to rest so that the next search
// passes over it.
constexpr int32_t kSelectedMask = kObjectSelectedWithHandles | kObjectOneOfSeveralSelected;

bool inTable(size_t size, int32_t i) { return i >= 1 && static_cast<size_t>(i) < size; }

// Whether the object stops a selected object moving past it.
bool stops(const DrawingObjectShort& object) {
    return isSelected(object) || object.status == kObjectGroupContainer;
}

} // namespace

bool swapObjects(std::span<DrawingObjectShort> objects, int32_t i, int32_t j) {
    if (!inTable(objects.size(), i) || !inTable(objects.size(), j)) return false;
    std::swap(objects[static_cast<size_t>(i)], objects[static_cast<size_t>(j)]);
    return true;
}

bool swapObjects(ObjectTable table, int32_t i, int32_t j) {
    if (table.objects == nullptr || !swapObjects(*table.objects, i, j)) return false;
    std::vector<GridReference>* references = table.gridReferences;
    // The reference table may be absent or shorter than the object table; then only the objects
    // are exchanged and the result is still true.
    if (references && inTable(references->size(), i) && inTable(references->size(), j)) {
        std::swap((*references)[static_cast<size_t>(i)], (*references)[static_cast<size_t>(j)]);
    }
    return true;
}

void moveSelectedObjects(bool toTop) {
    const ObjectTable table = drawingObjectSet(0);
    state::DrawingObjects& objects = *table.objects;
    const int32_t step = toTop ? 1 : -1;
    std::vector<int32_t> placed;
    // The search starts at the destination end, which keeps the relative order. With 1 and 2 of
    // four objects selected and toTop, 2 goes to 4 first, then 1 stops at 3.
    int32_t current = findObjectWithStatusExclude(objects, 0, kSelectedMask, placed, toTop);
    while (current != 0) {
        int32_t position = current;
        while (inTable(objects.size(), position + step) && !stops(objects[static_cast<size_t>(position + step)])) {
            swapObjects(table, position, position + step);
            position += step;
        }
        // The next search begins at current inclusive, so an object that could not move would be
        // found again forever if its position were not excluded.
        placed.push_back(position);
        current = findObjectWithStatusExclude(objects, current, kSelectedMask, placed, toTop);
    }
}

} // namespace tr10::model
