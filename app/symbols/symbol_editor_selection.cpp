// The symbol editor's selection: statuses set as clicks ask, the group
// container kept in step, the object under a unit found on the hit-test surface.

#include "app/symbols/symbol_editor_selection.h"

#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/scratch_picture.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/shapes.h"

#include <algorithm>

namespace symbols {
namespace symbol_editor_selection {

namespace gdi = platform::gdi;

// Keeps the selection as a status on each object of the working list, plus one extra list entry,
// the group container, that frames a multiple selection. A click passes through the hit test to an
// object number, then through SelectObjectAt, which drops the container, changes statuses and
// builds a new container when several objects remain selected. The engine counts and clears
// statuses through the list's lent id, so code that changes the list's size lends it again before
// the engine is next asked.
constexpr int16_t kSelected = tr10::kObjectSelectedWithHandles;
constexpr int16_t kOneOfSeveral = tr10::kObjectOneOfSeveralSelected;
constexpr int16_t kContainer = tr10::kObjectGroupContainer;
constexpr int16_t kContainerFrame = -1;
constexpr uint8_t kRectangleObject = 3;
// The box of no object: any first point widens it.
constexpr int32_t kEmptyBoxLeast = 32676;
constexpr gdi::ColorRef kHitColour = gdi::rgb(255, 0, 0);
constexpr gdi::ColorRef kMissColour = gdi::rgb(0, 0, 0);
// The picture list the editor makes and works on.
constexpr int16_t kEditedPictureList = 0;

// Element 0 is a placeholder, so the count is also the number of the last object. The loops here
// start at 1 for the same reason.
int32_t objectCount(const SymbolEditorState& state) { return static_cast<int32_t>(state.working.size()) - 1; }

DrawingObjectShort& objectAt(SymbolEditorState& state, int32_t index) {
    return state.working[static_cast<size_t>(index)];
}

// A container (status 4) and an object hidden during a drag (status 8) do not count as selected.
bool isSelected(const DrawingObjectShort& object) { return object.status == kSelected || object.status == kOneOfSeveral; }

DrawingObjectShort containerOver(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
    DrawingObjectShort container{};
    container.optionBits = kEditedPictureList;
    // Frame -1 can never equal a current frame, which is at least 1, so stepping through a frame's
    // objects passes over the container.
    container.group = kContainerFrame;
    container.status = kContainer;
    container.kind = kRectangleObject;
    container.values[0] = static_cast<int16_t>(minX);
    container.values[1] = static_cast<int16_t>(minY);
    container.values[2] = static_cast<int16_t>(maxX);
    container.values[3] = static_cast<int16_t>(maxY);
    return container;
}

// Draws the object in pure red shifted so that the unit lands on pixel (0, 0)
// and tells whether it coloured that pixel.
bool colours(platform::Handle surface, const DrawingObjectShort& object, PanePoint unit) {
    // The recolouring is done on an unpacked copy, so the stored object keeps its own colours.
    // Both colours become red because either one may be what covers the pixel.
    DrawingObject drawn = shell::UnpackDrawingObject(object);
    drawn.color1 = static_cast<int32_t>(kHitColour);
    drawn.color2 = static_cast<int32_t>(kHitColour);
    DRAWOBJECT(static_cast<int32_t>(surface), &drawn, unit.x, unit.y, 1.0f, 1, 1, 0, 1);
    return gdi::getPixel(surface, 0, 0) == kHitColour;
}

bool inEditedFrame(const DrawingObjectShort& object, int32_t frame) {
    return object.group == frame && object.optionBits == kEditedPictureList;
}

bool triedByHitTest(const DrawingObjectShort& object, int32_t frame) {
    // The status test keeps the container from being hit whatever frame is asked for.
    return inEditedFrame(object, frame) && object.status != kContainer;
}

int32_t lastObjectColouring(platform::Handle surface, const SymbolEditorState& state, int32_t frame, PanePoint unit) {
    // Runs from the last object down because later objects are drawn over earlier ones: if objects
    // 2 and 5 both cover the unit, 5 is returned. One blackening of the pixel before the loop is
    // enough, as the first red result ends it.
    for (int32_t n = objectCount(state); n >= 1; --n) {
        const DrawingObjectShort& object = state.working[static_cast<size_t>(n)];
        if (triedByHitTest(object, frame) && colours(surface, object, unit)) return n;
    }
    return 0;
}

// A Shift-click on an object not selected: it joins the selection, which
// becomes a group.
void joinSelection(SymbolEditorState& state, int32_t index, int32_t selected) {
    // A lone selected object has status 1, which BuildGroupContainer ignores, so it must become a
    // group member first. With two or more selected they already have status 2.
    if (selected == 1) {
        for (size_t n = 1; n < state.working.size(); ++n) {
            if (state.working[n].status == kSelected) state.working[n].status = kOneOfSeveral;
        }
    }
    objectAt(state, index).status = kOneOfSeveral;
    BuildGroupContainer(state);
}

// A Shift-click on a selected object: it leaves the selection; one left
// becomes current, more stay a group.
void leaveSelection(SymbolEditorState& state, int32_t index) {
    objectAt(state, index).status = 0;
    // Counted after the status is cleared. Of three selected, two remain and get a new container;
    // of two, the one left goes from status 2 to 1; of one, none remain and BuildGroupContainer
    // does nothing.
    if (SelectedObjectCount(state) == 1) PromoteSingleSelection(state);
    else BuildGroupContainer(state);
}

void shiftSelect(SymbolEditorState& state, int32_t index, int32_t selected) {
    const int16_t status = objectAt(state, index).status;
    // Any status other than 0, 1 or 2, such as that of a hidden object, is left alone.
    if (status == 0) joinSelection(state, index, selected);
    else if (isSelected(objectAt(state, index))) leaveSelection(state, index);
}

// The first object of the frame met stepping from `from` by `step`, within 1..count.
int32_t firstInFrameFrom(const SymbolEditorState& state, int32_t from, int32_t step) {
    // The bounds are tested before each access, so a start of 0 or of one past the end gives 0
    // without touching the list.
    for (int32_t n = from; n >= 1 && n <= objectCount(state); n += step) {
        if (inEditedFrame(state.working[static_cast<size_t>(n)], state.currentFrame)) return n;
    }
    return 0;
}

} // namespace symbol_editor_selection

void RemoveGroupContainer(SymbolEditorState& state) {
    const auto container = std::find_if(state.working.begin() + 1, state.working.end(),
                                        [](const DrawingObjectShort& object) { return object.status == symbol_editor_selection::kContainer; });
    if (container == state.working.end()) return;
    state.working.erase(container);
    // Erasing changes the list's size and moves later objects down by one, so numbers held for
    // them are no longer valid.
    LendWorkingList(state);
}

void ClearAllSelections(SymbolEditorState& state) {
    RESETALLRESIZEFLAGSTOOFF(state.workingTableId, symbol_editor_selection::objectCount(state));
}

void BuildGroupContainer(SymbolEditorState& state) {
    int32_t minX = symbol_editor_selection::kEmptyBoxLeast;
    int32_t minY = symbol_editor_selection::kEmptyBoxLeast;
    int32_t maxX = 0;
    int32_t maxY = 0;
    bool any = false;
    for (size_t n = 1; n < state.working.size(); ++n) {
        if (state.working[n].status != symbol_editor_selection::kOneOfSeveral) continue;
        // Each call widens the same box. Members spanning (5,5)-(10,12) and (20,3)-(30,8) give
        // (5,3)-(30,12).
        GETOBJECTBOUNDRIES(&state.working[n], &minX, &minY, &maxX, &maxY);
        any = true;
    }
    // Returns before the removal below, so a container already in the list would stay;
    // SelectObjectAt has taken it out beforehand.
    if (!any) return;
    // There is never more than one container.
    RemoveGroupContainer(state);
    AppendWorkingObject(state, symbol_editor_selection::containerOver(minX, minY, maxX, maxY));
}

void PromoteSingleSelection(SymbolEditorState& state) {
    // Changes just the first match, so it suits a list where exactly one object of status 2 is
    // left, as leaveSelection ensures.
    const auto first = std::find_if(state.working.begin() + 1, state.working.end(),
                                    [](const DrawingObjectShort& object) { return object.status == symbol_editor_selection::kOneOfSeveral; });
    if (first != state.working.end()) first->status = symbol_editor_selection::kSelected;
}

int32_t SelectedObjectCount(const SymbolEditorState& state) {
    const int32_t count = symbol_editor_selection::objectCount(state);
    return count < 1 ? 0 : GETTOTALRESIZEFLAGSSET(state.workingTableId, count);
}

int32_t HitTestObject(const SymbolEditorState& state, int32_t frame, PanePoint unit) {
    PictureBox* scratch = shell::Program().windows.ScratchPicture;
    if (scratch == nullptr) return 0;
    const platform::Handle surface = scratch->hDC();
    // Copy-pen mode makes the red land unmixed, which the exact colour comparison depends on. The
    // previous mode is put back before the scratch picture is reset.
    const int32_t drawMode = symbol_editor_selection::gdi::setROP2(surface, symbol_editor_selection::gdi::R2_COPYPEN);
    symbol_editor_selection::gdi::setPixel(surface, 0, 0, symbol_editor_selection::kMissColour);
    const int32_t hit = symbol_editor_selection::lastObjectColouring(surface, state, frame, unit);
    symbol_editor_selection::gdi::setROP2(surface, drawMode);
    shell::ResetScratchPicture();
    return hit;
}

void SelectObjectAt(SymbolEditorState& state, int32_t index, bool shift) {
    RemoveGroupContainer(state);
    // Checked after the container is gone, because its removal shortens the list and could leave
    // the index past the end.
    if (index < 1 || index > symbol_editor_selection::objectCount(state)) return;
    const int32_t selected = SelectedObjectCount(state);
    if (selected == 0) {
        symbol_editor_selection::objectAt(state, index).status = symbol_editor_selection::kSelected;
    } else if (shift) {
        symbol_editor_selection::shiftSelect(state, index, selected);
    } else {
        // A plain click replaces the whole selection, even when the clicked object already
        // belonged to it: clicking one of three selected objects leaves that one alone with status
        // 1.
        ClearAllSelections(state);
        symbol_editor_selection::objectAt(state, index).status = symbol_editor_selection::kSelected;
    }
}

void DeleteSelectedObjects(SymbolEditorState& state) {
    // The remaining objects keep their relative order, and so their drawing order.
    const auto kept = std::remove_if(state.working.begin() + 1, state.working.end(), symbol_editor_selection::isSelected);
    state.working.erase(kept, state.working.end());
    LendWorkingList(state);
}

int32_t NeighbourObjectInFrame(const SymbolEditorState& state, int32_t from, bool backwards) {
    const int32_t step = backwards ? -1 : 1;
    const int32_t wrapStart = backwards ? symbol_editor_selection::objectCount(state) : 1;
    const int32_t next = symbol_editor_selection::firstInFrameFrom(state, from + step, step);
    // The second pass starts at the far end and can reach `from` again, so a frame's only object
    // is its own neighbour. With objects 2 and 4 of five in the frame, going forwards from 4 finds
    // nothing at 5, wraps to 1 and returns 2.
    return next != 0 ? next : symbol_editor_selection::firstInFrameFrom(state, wrapStart, step);
}

} // namespace symbols
