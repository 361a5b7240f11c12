// Finding drawing objects by status, the locked state of the selection, and
// the selection a click on the drawing layer makes.

#include "engine/model/drawing_selection.h"

#include "engine/model/drawing_groups.h"
#include "engine/model/drawing_objects.h"
#include "engine/state/text_object_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tr10::model {
namespace {

constexpr int32_t kLeftButton = 1;

// Objects from start (below 1: the first or last) scanned in the direction,
// the first whose status has a bit of the mask and which is not skipped.
int32_t scanForStatus(std::span<const DrawingObjectShort> objects, int32_t start, int32_t mask, bool backwards,
                      const std::function<bool(int32_t)>& skip) {
    const int32_t last = static_cast<int32_t>(objects.size()) - 1;
    if (start < 1) start = backwards ? last : 1;
    const int32_t step = backwards ? -1 : 1;
    for (int32_t i = start; i >= 1 && i <= last; i += step) {
        if ((objects[static_cast<size_t>(i)].status & mask) != 0 && !skip(i)) return i;
    }
    return 0;
}

state::DrawingObjects& layerObjects() { return state::textObjects().drawingLayer.objects; }

// The object, or its whole group when grouped, gets the status.
void setObjectOrGroupStatus(DrawingObjectShort& object, int16_t status) {
    if (object.group > 0) {
        if (status == kObjectNormal) {
            resetHighlightGroupedObjects(object.group);
        } else {
            highlightGroupedObjects(object.group);
        }
    } else {
        object.status = status;
    }
}

// A click that starts a new selection: a group with its container, a text
// box clicked inside with the left button into edit mode (unless locked; a
// toggled click selects it), any other object alone.
void selectAlone(int32_t pane, DrawingObjectShort& object, bool inside, bool toggle, int32_t button) {
    if (object.group > 0) {
        highlightGroupedObjects(object.group);
        createGroupContainer(pane);
    } else if (object.kind == kObjectTextBox && inside && button == kLeftButton && !toggle) {
        if (!isLocked(object)) object.status = kObjectTextBeingEdited;
    } else {
        object.status = kObjectSelectedWithHandles;
    }
}

// A toggled click on a selected object: it (or its group) leaves the
// selection; one remaining object takes the handles, several get a container.
int32_t toggleOff(int32_t pane, DrawingObjectShort& object) {
    setObjectOrGroupStatus(object, kObjectNormal);
    const int32_t left = countSelected(layerObjects());
    if (left == 0) return -1;
    if (left == 1) {
        for (DrawingObjectShort& other : std::span(layerObjects()).subspan(1)) {
            if (other.status == kObjectOneOfSeveralSelected) other.status = kObjectSelectedWithHandles;
        }
    } else {
        createGroupContainer(pane);
    }
    return 0;
}

// A toggled click on an unselected object: it joins when its locked state is
// the selection's.
void toggleOn(int32_t pane, DrawingObjectShort& object, int32_t selected, int32_t lockedValue) {
    if (static_cast<int32_t>(isLocked(object)) == lockedValue) {
        if (selected == 1) {
            for (DrawingObjectShort& other : std::span(layerObjects()).subspan(1)) {
                if (other.status == kObjectSelectedWithHandles) other.status = kObjectOneOfSeveralSelected;
            }
        }
        setObjectOrGroupStatus(object, kObjectOneOfSeveralSelected);
    }
    createGroupContainer(pane);
}

} // namespace

int32_t findObjectWithStatus(std::span<const DrawingObjectShort> objects, int32_t start, int32_t mask, bool backwards) {
    const int32_t last = static_cast<int32_t>(objects.size()) - 1;
    if (last < 1 || start > last) return 0;
    const int32_t group = start >= 1 ? objects[static_cast<size_t>(start)].group : 0;
    if (group == -1) return 0;
    return scanForStatus(objects, start, mask, backwards, [&objects, group](int32_t i) {
        return group > 0 && objects[static_cast<size_t>(i)].group == group;
    });
}

int32_t findObjectWithStatusExclude(std::span<const DrawingObjectShort> objects, int32_t start, int32_t mask,
                                    std::span<const int32_t> excluded, bool backwards) {
    return scanForStatus(objects, start, mask, backwards, [excluded](int32_t i) {
        return std::find(excluded.begin(), excluded.end(), i) != excluded.end();
    });
}

void resetResizeFlags(std::span<DrawingObjectShort> objects) {
    for (DrawingObjectShort& object : objects.subspan(std::min<size_t>(1, objects.size()))) {
        if (isSelected(object) || object.status == kObjectTextBeingEdited) object.status = kObjectNormal;
    }
}

int32_t countSelected(std::span<const DrawingObjectShort> objects) {
    const auto after0 = objects.subspan(std::min<size_t>(1, objects.size()));
    return static_cast<int32_t>(std::count_if(after0.begin(), after0.end(), isSelected));
}

int32_t highlightedObjectsLocked() {
    const state::DrawingObjects& objects = layerObjects();
    for (size_t i = 1; i < objects.size(); ++i) {
        if (isSelected(objects[i])) return objects[i].optionBits & 1;
    }
    return -1;
}

int32_t clickDrawingObject(int32_t pane, const DrawingClick& click) {
    deleteGroupContainer();
    state::DrawingObjects& objects = layerObjects();
    const int32_t selected = countSelected(objects);
    const int64_t n = std::abs(int64_t{click.hit});
    if (n < 1 || n >= static_cast<int64_t>(objects.size())) {
        if (selected > 1) createGroupContainer(pane);
        return 0;
    }
    DrawingObjectShort& object = objects[static_cast<size_t>(n)];
    const bool inside = click.hit < 0;
    if (!click.toggle) {
        // A plain click also ends the editing of a text box.
        resetResizeFlags(objects);
        selectAlone(pane, object, inside, false, click.button);
        return 0;
    }
    if (selected == 0) {
        selectAlone(pane, object, inside, true, click.button);
        return 0;
    }
    if (isSelected(object)) return toggleOff(pane, object);
    if (object.status == kObjectNormal) {
        toggleOn(pane, object, selected, click.lockedValue);
    } else if (selected > 1) {
        // A text box being edited keeps its state; the selection of several
        // keeps its container.
        createGroupContainer(pane);
    }
    return 0;
}

} // namespace tr10::model
