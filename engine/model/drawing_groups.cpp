// The group container of the drawing layer and group-wide selection.

#include "engine/model/drawing_groups.h"

#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/queries.h"
#include "engine/state/colour_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <cstdint>
#include <set>

namespace tr10::model {

namespace {

// Works on the drawing layer's object table through two fields: group ties members together, and
// status says how an object is selected. createGroupContainer measures the objects that have
// status 2, so highlightGroupedObjects or another setter of that status has to run first. The
// container is itself a record in the table, with group -1, so tests for groups above 0 pass over
// it. Objects and grid references are paired by index, so both tables grow and shrink together.
constexpr int32_t kContainerGroup = -1;

state::DrawingLayer& layer() { return state::textObjects().drawingLayer; }

int32_t containerColour() {
    const SchemeInfo* scheme = state::recordAt(state::colours().schemes, kScreenScheme);
    return scheme ? scheme->colors[kDisabledWireEntry] : 0;
}

} // namespace

// The refusal of 0 and below matters because ungrouped objects carry 0 and the container -1;
// without it a call for group 0 would restyle every ungrouped object.
int32_t setGroupStatus(std::span<DrawingObjectShort> objects, int32_t group, int16_t status) {
    if (group <= 0) return 0;
    int32_t members = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        if (objects[i].group != group) continue;
        objects[i].status = status;
        ++members;
    }
    return members;
}

void deleteGroupContainer() {
    state::DrawingLayer& drawing = layer();
    // Counts down from the last index to 1. With 5 records it visits 4, 3, 2, 1; with none the
    // test fails at once and the wrapped index is never used.
    for (size_t i = drawing.objects.size(); i-- > 1;) {
        if (drawing.objects[i].status != kObjectGroupContainer) continue;
        drawing.objects.erase(drawing.objects.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < drawing.gridReferences.size()) {
            drawing.gridReferences.erase(drawing.gridReferences.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void createGroupContainer(int32_t pane) {
    const auto isJoined = [](const DrawingObjectShort& object) {
        return object.status == kObjectOneOfSeveralSelected;
    };
    // Corner values depend on the pane they were last computed for, so the joined objects are
    // placed in this pane before their corners are measured.
    setDrawingObjectValuesFromGridReferenceWhere(pane, isJoined);
    Bounds box = kUnwidenedBounds;
    bool found = false;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        if (!isJoined(layer().objects[i])) continue;
        widenByObject(layer().objects[i], box);
        found = true;
    }
    // Without a member the box still holds its starting bounds, which are not a usable rectangle.
    if (!found) return;
    DrawingObjectShort container{};
    container.group = kContainerGroup;
    container.status = kObjectGroupContainer;
    container.kind = kObjectRectangle;
    container.values[0] = static_cast<int16_t>(box.minX);
    container.values[1] = static_cast<int16_t>(box.minY);
    container.values[2] = static_cast<int16_t>(box.maxX);
    container.values[3] = static_cast<int16_t>(box.maxY);
    container.color1 = containerColour();
    layer().objects.push_back(container);
    // The new record needs a reference at the same index before the next call, which does nothing
    // for an object without one.
    layer().gridReferences.resize(layer().objects.size());
    setDrawingObjectGridReferenceValuesByObjectNum(pane, static_cast<int32_t>(layer().objects.size()) - 1);
}

int32_t highlightGroupedObjects(int32_t group) {
    return setGroupStatus(layer().objects, group, kObjectOneOfSeveralSelected);
}

void resetHighlightGroupedObjects(int32_t group) { setGroupStatus(layer().objects, group, kObjectNormal); }

bool isObjectGroup(int32_t group) {
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        if (layer().objects[i].group == group) return true;
    }
    return false;
}

int32_t objectEndOfGroup(int32_t n, bool last) {
    const state::DrawingObjects& objects = layer().objects;
    if (n < 1 || static_cast<size_t>(n) >= objects.size()) return -1;
    const int32_t group = objects[static_cast<size_t>(n)].group;
    if (group == 0) return -1;
    const auto end = static_cast<int32_t>(objects.size()) - 1;
    // Scans only the side that could disprove the answer. With groups 7, 0, 7, 7, 0 in objects 1
    // to 5, asking for the last at 4 checks only 5 and returns 4; asking for the first at 3 meets
    // object 1 and returns 0.
    for (int32_t i = last ? n + 1 : 1; i <= (last ? end : n - 1); ++i) {
        if (objects[static_cast<size_t>(i)].group == group) return 0;
    }
    return n;
}

int32_t totalGroupsHighlighted() {
    std::set<int32_t> groups;
    bool ungrouped = false;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        const DrawingObjectShort& object = layer().objects[i];
        if (!isSelected(object)) continue;
        if (object.group > 0) {
            groups.insert(object.group);
        } else {
            ungrouped = true;
        }
    }
    const auto total = static_cast<int32_t>(groups.size());
    // Groups 3 and 5 plus an ungrouped object give -2. Zero stands both for an empty selection and
    // for one of ungrouped objects only.
    return ungrouped ? -total : total;
}

int32_t highlightedObjectNumber() {
    const int32_t groups = totalGroupsHighlighted();
    int16_t wanted = 0;
    if (groups == 1) wanted = kObjectGroupContainer;
    if (groups == 0) wanted = kObjectSelectedWithHandles;
    // Several groups, or a group mixed with ungrouped objects (a negative total), have no single
    // representing object.
    if (wanted == 0) return 0;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        if (layer().objects[i].status == wanted) return static_cast<int32_t>(i);
    }
    return 0;
}

void setGroupLockToGrid(int32_t group, bool lock) {
    constexpr int32_t kLockToGrid = 1 << kLockToGridBit;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        DrawingObjectShort& object = layer().objects[i];
        if (object.group != group) continue;
        const int32_t locked = lock ? object.optionBits | kLockToGrid : object.optionBits & ~kLockToGrid;
        // Auto size is cleared whether locking or unlocking; the remaining option bits pass
        // through unchanged.
        object.optionBits = static_cast<int16_t>(locked & ~(1 << kAutoSizeBit));
    }
}

void changeObjectGroupNumber(int32_t oldGroup, int32_t newGroup) {
    // Refused before the cast, which would turn 40000 into -25536. A new number already in use
    // merges the two groups.
    if (newGroup < INT16_MIN || newGroup > INT16_MAX) return;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        DrawingObjectShort& object = layer().objects[i];
        if (object.group == oldGroup) object.group = static_cast<int16_t>(newGroup);
    }
}

} // namespace tr10::model
