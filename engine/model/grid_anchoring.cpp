// The drawing layer's grid references as a whole: selection anchors, group
// boxes, shifts, cell-block moves, the 100 % pair, extent and visibility.

#include "engine/model/grid_anchoring.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/queries.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>
#include <utility>

namespace tr10::model {

using state::recordAt;

namespace {

// Works on the drawing layer's objects and the grid references kept at the same indexes. Objects
// are picked by status, group, grid lock or cell block, and then re-anchored, shifted, moved or
// measured. Data runs two ways: anchorObjectsWhere sets references from coordinates, and
// setDrawingObjectValuesFromGridReferenceWhere sets coordinates from references, so a caller must
// know which side is current. The loops over the layer start at 1, and loops that touch both
// tables stop at the shorter one.
constexpr int32_t kAnchoredPoints = 4;

state::DrawingLayer& layer() { return state::textObjects().drawingLayer; }

// Objects 1..count that have a grid reference too.
size_t anchoredCount() { return std::min(layer().objects.size(), layer().gridReferences.size()); }

bool isLockedToGrid(const DrawingObjectShort& object) {
    return hasBit(static_cast<uint16_t>(object.optionBits), kLockToGridBit);
}

// Points 0 and 1 each get their own shift; equal pairs move the object, while unequal ones also
// change the distance between its two points.
void shiftOffsets(GridReference& reference, const OffsetShift& shift) {
    reference.xOffsets[0] += shift.dx1;
    reference.yOffsets[0] += shift.dy1;
    reference.xOffsets[1] += shift.dx2;
    reference.yOffsets[1] += shift.dy2;
}

bool inRange(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

} // namespace

// Unlike isSelected this includes the group container, so the container is anchored and shifted
// along with the selected objects.
bool isHighlighted(int32_t status) {
    return status == kObjectSelectedWithHandles || status == kObjectOneOfSeveralSelected ||
           status == kObjectGroupContainer;
}

void setHighlightedDrawingObjectGridReferenceValues(int32_t pane) {
    anchorObjectsWhere(pane, [](const DrawingObjectShort& object) { return isHighlighted(object.status); });
}

int32_t groupContainerBoundary(int32_t pane, int32_t group, Bounds& box) {
    box = kUnwidenedBounds;
    const auto isMember = [group](const DrawingObjectShort& object) { return object.group == group; };
    // The members' coordinates are first rebuilt for this pane, as the box is measured from them.
    // They stay that way after the call.
    setDrawingObjectValuesFromGridReferenceWhere(pane, isMember);
    int32_t members = 0;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        if (!isMember(layer().objects[i])) continue;
        widenByObject(layer().objects[i], box);
        ++members;
    }
    // With 0 members the box is still kUnwidenedBounds, so the count must be looked at before the
    // box is used.
    return members;
}

bool offsetGridReference(int32_t n, const OffsetShift& shift) {
    GridReference* reference = n > 0 ? recordAt(layer().gridReferences, n) : nullptr;
    if (reference == nullptr) return false;
    shiftOffsets(*reference, shift);
    return true;
}

int32_t offsetHighlightedGridReferences(const OffsetShift& shift) {
    int32_t shifted = 0;
    // An object without a grid reference is neither shifted nor counted.
    for (size_t i = 1; i < anchoredCount(); ++i) {
        if (!isHighlighted(layer().objects[i].status)) continue;
        shiftOffsets(layer().gridReferences[i], shift);
        ++shifted;
    }
    return shifted;
}

int32_t gridReferenceExtent(const GridReference* references, int32_t count, AnchorExtent& extent) {
    constexpr int32_t kStartLowest = 32000;
    AnchorExtent found{kStartLowest, kStartLowest, 0, 0};
    for (int32_t i = 1; references && i <= count; ++i) {
        for (size_t point = 0; point < 2; ++point) {
            found.lowestColumn = std::min(found.lowestColumn, references[i].columns[point]);
            found.lowestRung = std::min(found.lowestRung, references[i].rungs[point]);
            found.highestColumn = std::max(found.highestColumn, references[i].columns[point]);
            found.highestRung = std::max(found.highestRung, references[i].rungs[point]);
        }
    }
    // One unset column or rung among the first two points pulls a lowest value to 0 and fails the
    // whole extent. With no references the highest values are still 0, so that case ends here too.
    if (found.lowestColumn == 0 || found.lowestRung == 0 || found.highestColumn == 0 || found.highestRung == 0) {
        extent = {};
        return -1;
    }
    extent = found;
    return 0;
}

int32_t isObjectInCellBlock(int32_t n, const CellBlockArea& block) {
    const GridReference* reference = n > 0 ? recordAt(layer().gridReferences, n) : nullptr;
    if (reference == nullptr) return -1;
    bool anchored = false;
    for (size_t point = 0; point < kAnchoredPoints; ++point) {
        const int32_t rung = reference->rungs[point], column = reference->columns[point];
        // A rung or column of 0 is unset and cannot put the object outside. For a block of rungs
        // 2..4, points on rungs 2, 4, 0 and 0 pass, but one on rung 5 gives 0 at once.
        if (rung > 0 && !inRange(rung, block.firstRung, block.lastRung)) return 0;
        if (column > 0 && !inRange(column, block.firstColumn, block.lastColumn)) return 0;
        anchored = anchored || rung > 0 || column > 0;
    }
    // With no point set at all the object is neither inside nor outside, hence -1.
    return anchored ? 1 : -1;
}

int32_t isGroupInCellBlock(int32_t group, const CellBlockArea& block) {
    if (group <= 0) return -2;
    bool member = false;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        if (layer().objects[i].group != group) continue;
        member = true;
        // A member without any anchor returns -1 and so keeps the whole group from counting as
        // inside.
        if (isObjectInCellBlock(static_cast<int32_t>(i), block) != 1) return 0;
    }
    return member ? 1 : -1;
}

int32_t moveObjectsInCellBlock(const CellBlockArea& block, int32_t rungOffset, int32_t columnOffset) {
    // Decide for every object before moving any, so a group's members that
    // move first cannot take the others out of the block.
    std::vector<size_t> moving;
    for (size_t i = 1; i < anchoredCount(); ++i) {
        const int32_t group = layer().objects[i].group;
        if (isObjectInCellBlock(static_cast<int32_t>(i), block) != 1) continue;
        // A grouped object moves only when its whole group lies in the block; an ungrouped one
        // needs just its own test.
        if (group > 0 && isGroupInCellBlock(group, block) != 1) continue;
        moving.push_back(i);
    }
    for (const size_t i : moving) {
        GridReference& reference = layer().gridReferences[i];
        for (size_t point = 0; point < kAnchoredPoints; ++point) {
            // Unset entries stay 0; adding the offset would turn them into real anchors. With an
            // offset of 2, rung 3 becomes 5 and rung 0 stays 0.
            if (reference.rungs[point] > 0) reference.rungs[point] += rungOffset;
            if (reference.columns[point] > 0) reference.columns[point] += columnOffset;
        }
    }
    return static_cast<int32_t>(moving.size());
}

void resetUnlockedObjectValuesAt100Percent() {
    setDrawingObjectValuesFromGridReferenceWhere(
        kPaneReference, [](const DrawingObjectShort& object) { return !isLockedToGrid(object); });
}

// The reverse of resetUnlockedObjectValuesAt100Percent: here the references follow the
// coordinates. Both leave objects locked to the grid alone.
void anchorUnlockedObjectsFromValues() {
    anchorObjectsWhere(kPaneReference,
                       [](const DrawingObjectShort& object) { return !isLockedToGrid(object); });
}

// The arguments are positions in values, such as kValueX1 and kValueX2 for the horizontal reach.
// The result is measured from kPaneOrigin and is 0 when no coordinate lies beyond it.
int32_t largestObjectCoordinate(size_t first, size_t second) {
    int32_t largest = 0;
    for (size_t i = 1; i < layer().objects.size(); ++i) {
        const int16_t* values = layer().objects[i].values;
        largest = std::max({largest, int32_t{values[first]} - kPaneOrigin, int32_t{values[second]} - kPaneOrigin});
    }
    return largest;
}

bool isDrawingObjectVisible(int32_t pane, int32_t n) {
    const state::PaneTables& panes = state::panes();
    const DrawingObjectShort* object = n > 0 ? recordAt(layer().objects, n) : nullptr;
    const float* zoom = recordAt(panes.zooms, pane);
    const PictureBoxInfo* picture = recordAt(panes.pictureBoxes, pane);
    if (object == nullptr || zoom == nullptr || picture == nullptr || !geometry::isPaneOrReference(pane)) return false;
    const int16_t* scrollX = recordAt(panes.horizontalScrolls, pane);
    const int16_t* scrollY = recordAt(panes.verticalScrolls, pane);
    // A pane without a scroll record counts as unscrolled, whereas a missing zoom or picture box
    // above makes the object not visible.
    const int32_t dx = scrollX ? *scrollX : 0, dy = scrollY ? *scrollY : 0;
    const auto at = [&](size_t value, int32_t scroll) {
        // The scroll is taken off after zooming, so it is in zoomed units.
        return geometry::zoomed(*zoom, object->values[value]) - scroll;
    };
    PaneRect box{at(kValueX1, dx), at(kValueY1, dy), at(kValueX2, dx), at(kValueY2, dy)};
    // A level or upright line has a box with no height or width, so it is widened by 1. Its ends
    // may be stored in either order and are sorted first, so that the growth goes outward.
    if (object->kind == kObjectLine) box = geometry::grown(geometry::inOrder(box), 1);
    return geometry::rectanglesMeet(box, {0, 0, picture->scaleWidth, picture->scaleHeight});
}

} // namespace tr10::model
