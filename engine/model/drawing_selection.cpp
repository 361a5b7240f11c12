// Finding drawing objects by status, and the locked state of the selection.

#include "engine/model/drawing_selection.h"

#include "engine/state/engine_state.h"
#include "tr10/constants.h"

namespace tr10::model {

int32_t findObjectWithStatus(std::span<const DrawingObjectShort> objects, int32_t start, int32_t mask, bool backwards) {
    const int32_t last = static_cast<int32_t>(objects.size()) - 1;
    if (last < 1) return 0;
    int32_t skippedGroup = 0;
    if (start >= 1) {
        if (start > last) return 0;
        const int32_t group = objects[static_cast<size_t>(start)].group;
        if (group == -1) return 0;
        if (group > 0) skippedGroup = group;
    } else {
        start = backwards ? last : 1;
    }
    const int32_t step = backwards ? -1 : 1;
    for (int32_t i = start; i >= 1 && i <= last; i += step) {
        const DrawingObjectShort& object = objects[static_cast<size_t>(i)];
        if (skippedGroup > 0 && object.group == skippedGroup) continue;
        if ((object.status & mask) != 0) return i;
    }
    return 0;
}

int32_t highlightedObjectsLocked() {
    const state::DrawingObjects& objects = state::engineState().textObjects.drawingLayer.objects;
    for (size_t i = 1; i < objects.size(); ++i) {
        const int16_t status = objects[i].status;
        if (status == kObjectSelectedWithHandles || status == kObjectOneOfSeveralSelected) {
            return objects[i].optionBits & 1;
        }
    }
    return -1;
}

} // namespace tr10::model
