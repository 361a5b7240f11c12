// The symbol editor's edit commands on the working list and the clipboard,
// and the Edit menu's captions and the toolbar's states for a situation.

#include "app/symbols/symbol_editor_edit.h"

#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_selection.h"

#include <algorithm>
#include <utility>

namespace symbols {
namespace symbol_editor_edit {

constexpr int16_t kCurrent = tr10::kObjectSelectedWithHandles;
constexpr int16_t kOneOfSeveral = tr10::kObjectOneOfSeveralSelected;
constexpr int16_t kContainer = tr10::kObjectGroupContainer;
// The list number, held in optionBits, of the picture being edited. Searches, counting, pasting
// and clearing here keep to it, so the frame's objects of other lists stay as they are.
constexpr int16_t kEditedPictureList = 0;

int32_t lastIndex(const EditorObjectList& objects) { return static_cast<int32_t>(objects.size()) - 1; }

// A group container has a status of its own and does not count as selected, which keeps it out of
// what is copied.
bool isSelected(const DrawingObjectShort& object) { return object.status == kCurrent || object.status == kOneOfSeveral; }

bool inCurrentFrame(const SymbolEditorState& state, int32_t index) {
    const DrawingObjectShort& object = state.working[static_cast<size_t>(index)];
    return object.group == state.currentFrame && object.optionBits == kEditedPictureList;
}

// The first object of the current frame met stepping from `from` by `step`, within 1..count.
int32_t frameObjectFrom(const SymbolEditorState& state, int32_t from, int32_t step) {
    // The bounds are tested at both ends, so one loop serves steps of 1 and -1, and a start
    // outside 1 to the last index gives 0. Element 0 is unused, which frees 0 to mean none.
    for (int32_t n = from; n >= 1 && n <= lastIndex(state.working); n += step) {
        if (inCurrentFrame(state, n)) return n;
    }
    return 0;
}

// The top-left unit of the object: a dot's point, else its smaller corner values.
PanePoint topLeftOf(const DrawingObjectShort& object) {
    if (object.kind == kDotObject) return {object.values[0], object.values[1]};
    // Corners may be stored in either order, so each axis takes its own minimum: (8, 3) and (2, 5)
    // give (2, 3).
    return {std::min(object.values[0], object.values[2]), std::min(object.values[1], object.values[3])};
}

void shiftPoint(int16_t* point, int32_t dx, int32_t dy) {
    point[0] = static_cast<int16_t>(point[0] + dx);
    point[1] = static_cast<int16_t>(point[1] + dy);
}

int32_t clampOneOffset(int32_t first, int32_t second, int32_t offset, int32_t limit) {
    if (first + offset > limit) return limit - first;
    if (second + offset > limit) return limit - second;
    return offset;
}

// The exchange of the current object with its neighbour `other` of the frame.
bool swapCurrentWith(SymbolEditorState& state, int32_t current, int32_t other) {
    // A 0 for either one, meaning no single current object or no neighbour on that side, leaves
    // the list untouched.
    if (current == 0 || other == 0) return false;
    SWAPDRAWOBJECTSARRAYELEMENTS(state.workingTableId, current, other);
    return true;
}

// The current object when it is a single one (not the group container).
int32_t currentSingleObject(const SymbolEditorState& state) {
    const int32_t current = CurrentEditorObject(state);
    // The group container can be the current object too, but its status differs from kCurrent, so
    // it gives 0 and is not moved in the order.
    return current != 0 && state.working[static_cast<size_t>(current)].status == kCurrent ? current : 0;
}

QString kindName(const std::array<QString, 21>& names, int32_t kind) {
    return kind >= 0 && kind < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(kind)].toUpper() : QString();
}

EditItemLook look(const QString& caption, bool enabled) { return EditItemLook{caption, enabled}; }

// Edit items by index.
enum Item : size_t {
    // The values index EditMenuLooks directly, from kCut as 0 to kProperties as 12, so a change of
    // order here moves captions to other items.
    kCut, kCopy, kPaste, kDelete, kForward, kBackward, kTurnCW, kTurnCCW,
    kFrameCW, kFrameCCW, kSelectAll, kClearFrame, kProperties
};

void groupLooks(EditMenuLooks& looks) {
    looks[kSelectAll] = look("Unselect &All", true);
    looks[kCut] = look("Cu&t Group", true);
    looks[kCopy] = look("&Copy Group", true);
    looks[kDelete] = look("&Delete Group", true);
    looks[kTurnCW] = look("Rotate Group &+90 Degrees", true);
    looks[kTurnCCW] = look("Rotate Group &-90 Degrees", true);
}

void singleObjectLooks(EditMenuLooks& looks, const EditSituation& situation, const QString& name) {
    // With fewer than two objects in the frame the current one is already the whole selection, so
    // the item turns into its opposite.
    looks[kSelectAll] = look(situation.frameObjects < 2 ? "Unselect &All" : "Select &All", true);
    looks[kForward] = situation.laterInFrame ? look("Move " + name + " &Forward", true) : look("Move &Forward", false);
    looks[kBackward] = situation.earlierInFrame ? look("Move " + name + " &Backward", true) : look("Move &Backward", false);
    looks[kCut] = look("Cu&t " + name, true);
    looks[kCopy] = look("&Copy " + name, true);
    looks[kDelete] = look("&Delete " + name, true);
    // A dot is a single point and has nothing to turn, so both rotations show their plain
    // captions, disabled.
    const bool dot = situation.currentKind == kDotObject;
    looks[kTurnCW] = dot ? look("Rotate &+90 Degrees", false) : look("Rotate " + name + " &+90 Degrees", true);
    looks[kTurnCCW] = dot ? look("Rotate &-90 Degrees", false) : look("Rotate " + name + " &-90 Degrees", true);
}

void nothingCurrentLooks(EditMenuLooks& looks, const EditSituation& situation) {
    looks[kSelectAll] = look("Select &All", situation.frameObjects > 0);
    const std::array<std::pair<Item, const char*>, 7> disabled = {{
        {kCut, "Cu&t"}, {kCopy, "&Copy"}, {kDelete, "&Delete"}, {kTurnCW, "Rotate &+90 Degrees"},
        {kTurnCCW, "Rotate &-90 Degrees"}, {kForward, "Move &Forward"}, {kBackward, "Move &Backward"},
    }};
    for (const auto& item : disabled) looks[item.first] = look(item.second, false);
}

EditItemLook pasteLook(const EditSituation& situation, const std::array<QString, 21>& names) {
    if (situation.clipboardObjects < 1) return look("&Paste", false);
    if (situation.clipboardObjects > 1) return look("Paste Group", true);
    return look("Paste " + kindName(names, situation.clipboardKind), true);
}

} // namespace symbol_editor_edit

bool CopySelectedDrawObjects(shell::SymbolClipboard& clipboard, const SymbolEditorState& state) {
    namespace here = symbol_editor_edit;
    const int32_t current = CurrentEditorObject(state);
    if (current == 0) return false;
    // Cleared only once something is current, so a copy that fails keeps the earlier contents.
    clipboard.clear();
    // The copies all move by the same origin, so a group keeps its layout while its top left comes
    // to (0, 0), which the extent test and the paste offset rely on. A line from (5, 7) to (9,
    // 12), copied alone, becomes (0, 0) to (4, 5).
    const PanePoint origin = here::topLeftOf(state.working[static_cast<size_t>(current)]);
    for (size_t n = 1; n < state.working.size(); ++n) {
        if (!here::isSelected(state.working[n])) continue;
        clipboard.objects.push_back(state.working[n]);
        ShiftDrawObject(clipboard.objects.back(), -origin.x, -origin.y);
    }
    return true;
}

bool EditCutObjects(shell::SymbolClipboard& clipboard, SymbolEditorState& state) {
    if (!CopySelectedDrawObjects(clipboard, state)) return false;
    EditDeleteObject(state);
    return true;
}

void EditDeleteObject(SymbolEditorState& state) {
    // The container is taken out first, so that the deletion meets a list of ordinary objects.
    RemoveGroupContainer(state);
    DeleteSelectedObjects(state);
}

std::optional<QString> PasteRefusal(const shell::SymbolClipboard& clipboard, const SymbolEditorState& state) {
    const int32_t inFrame = ObjectsInFrame(state.working, state.currentFrame, symbol_editor_edit::kEditedPictureList);
    if (inFrame + clipboard.count() > MaxObjectsPerFrame) {
        return "Pasting the additional objects would put the total for the frame over the maximum of " +
               QString::number(MaxObjectsPerFrame) + " objects. The objects cannot be added.";
    }
    // Clipboard objects start at (0, 0), so the extent is their size in units. On a grid of 32 a
    // highest coordinate of 31 gives 32, which still fits.
    const PanePoint extent = GetDrawObjectsExtent(clipboard.objects);
    if (extent.x <= state.gridSize && extent.y <= state.gridSize) return std::nullopt;
    return clipboard.count() == 1 ? "The object you are trying to paste is too large for this area."
                                  : "The group you are trying to paste is too large for this area.";
}

int32_t PasteClipboardObjects(const shell::SymbolClipboard& clipboard, SymbolEditorState& state, PanePoint topLeftUnit) {
    // The old selection goes first, so that it does not mix with the pasted objects in the
    // container built below. Neither the object limit nor the size is tested here: PasteRefusal
    // has to be asked before.
    RemoveGroupContainer(state);
    ClearAllSelections(state);
    const int32_t limit = state.gridSize - 1;
    int32_t last = 0;
    for (int32_t n = 1; n <= clipboard.count(); ++n) {
        DrawingObjectShort object = clipboard.objects[static_cast<size_t>(n)];
        const PanePoint offset = ClampOffsetToBounds(object, topLeftUnit.x, topLeftUnit.y, limit, limit);
        object.group = static_cast<int16_t>(state.currentFrame);
        object.optionBits = symbol_editor_edit::kEditedPictureList;
        ShiftDrawObject(object, offset.x, offset.y);
        last = AppendWorkingObject(state, object);
    }
    if (clipboard.count() == 1) SelectObjectAt(state, last, false);
    else BuildGroupContainer(state);
    return clipboard.count();
}

PanePoint GetDrawObjectsExtent(const EditorObjectList& objects) {
    int32_t width = 0;
    int32_t height = 0;
    for (size_t n = 1; n < objects.size(); ++n) {
        const DrawingObjectShort& object = objects[n];
        // Coordinates count from 0 and are inclusive, hence the + 1. A dot stops after its one
        // point, and an arc needs no more than its box because its start and end points lie on the
        // ellipse within.
        width = std::max<int32_t>(width, object.values[0] + 1);
        height = std::max<int32_t>(height, object.values[1] + 1);
        if (object.kind == kDotObject) continue;
        width = std::max<int32_t>(width, object.values[2] + 1);
        height = std::max<int32_t>(height, object.values[3] + 1);
    }
    return {width, height};
}

PanePoint ClampOffsetToBounds(const DrawingObjectShort& object, int32_t xOffset, int32_t yOffset, int32_t xLimit,
                              int32_t yLimit) {
    namespace here = symbol_editor_edit;
    return {here::clampOneOffset(object.values[0], object.values[2], xOffset, xLimit),
            here::clampOneOffset(object.values[1], object.values[3], yOffset, yLimit)};
}

void ShiftDrawObject(DrawingObjectShort& object, int32_t dx, int32_t dy) {
    namespace here = symbol_editor_edit;
    // Each kind stops after the points it has: a dot after one, other kinds after two, while an
    // arc goes on to its start and end points, which have to move along with the box.
    here::shiftPoint(&object.values[0], dx, dy);
    if (object.kind == kDotObject) return;
    here::shiftPoint(&object.values[2], dx, dy);
    if (object.kind != kArcObject) return;
    here::shiftPoint(&object.values[4], dx, dy);
    here::shiftPoint(&object.values[6], dx, dy);
}

int32_t FindFirstObjectInFrame(const SymbolEditorState& state) { return symbol_editor_edit::frameObjectFrom(state, 1, 1); }

int32_t FindNextObjectInFrame(const SymbolEditorState& state, int32_t after) {
    return symbol_editor_edit::frameObjectFrom(state, std::max(after + 1, 1), 1);
}

int32_t FindLastObjectInFrame(const SymbolEditorState& state) {
    return symbol_editor_edit::frameObjectFrom(state, symbol_editor_edit::lastIndex(state.working), -1);
}

int32_t FindPreviousObjectInFrame(const SymbolEditorState& state, int32_t before) {
    // Capped at the last index, since frameObjectFrom gives up at once on a start beyond the list.
    // With before at 1 the start is 0, and so is the answer.
    return symbol_editor_edit::frameObjectFrom(state, std::min(before - 1, symbol_editor_edit::lastIndex(state.working)), -1);
}

bool MoveForward(SymbolEditorState& state) {
    const int32_t current = symbol_editor_edit::currentSingleObject(state);
    // The neighbour is that of the frame, not of the list: if objects 2 and 4 are in the current
    // frame and 3 is in another, current object 2 changes places with 4 and 3 keeps its place.
    return symbol_editor_edit::swapCurrentWith(state, current, current == 0 ? 0 : FindNextObjectInFrame(state, current));
}

bool MoveBackward(SymbolEditorState& state) {
    const int32_t current = symbol_editor_edit::currentSingleObject(state);
    return symbol_editor_edit::swapCurrentWith(state, current,
                                               current == 0 ? 0 : FindPreviousObjectInFrame(state, current));
}

int32_t SelectAllInFrame(SymbolEditorState& state) {
    int32_t selected = 0;
    for (int32_t n = 1; n <= symbol_editor_edit::lastIndex(state.working); ++n) {
        if (!symbol_editor_edit::inCurrentFrame(state, n)) continue;
        state.working[static_cast<size_t>(n)].status = symbol_editor_edit::kOneOfSeveral;
        ++selected;
    }
    if (selected == 1) PromoteSingleSelection(state);
    else BuildGroupContainer(state);
    return selected;
}

void UnselectAll(SymbolEditorState& state) {
    RemoveGroupContainer(state);
    ClearAllSelections(state);
}

void ClearCurrentFrame(SymbolEditorState& state) {
    // Goes before the loop so that the container cannot be marked along with the frame's objects.
    RemoveGroupContainer(state);
    for (int32_t n = 1; n <= symbol_editor_edit::lastIndex(state.working); ++n) {
        if (symbol_editor_edit::inCurrentFrame(state, n)) state.working[static_cast<size_t>(n)].status = symbol_editor_edit::kOneOfSeveral;
    }
    DeleteSelectedObjects(state);
}

void DeleteObjectsOfFrame(SymbolEditorState& state, int32_t frame, int32_t pictureList) {
    // Starts behind the unused element 0, which has to exist and to stay. The objects kept hold
    // their order, which is what moving forward and backward works on.
    const auto kept = std::remove_if(state.working.begin() + 1, state.working.end(),
                                     [frame, pictureList](const DrawingObjectShort& object) {
                                         return object.group == frame && object.optionBits == pictureList;
                                     });
    state.working.erase(kept, state.working.end());
    // Erasing changed the number of elements, so the list is lent anew before the engine next uses
    // its table number.
    LendWorkingList(state);
}

EditSituation ReadEditSituation(const SymbolEditorState& state, const shell::SymbolClipboard& clipboard) {
    EditSituation situation;
    const int32_t current = CurrentEditorObject(state);
    if (current != 0) {
        const DrawingObjectShort& object = state.working[static_cast<size_t>(current)];
        situation.currentKind = object.kind;
        situation.groupContainer = object.status == symbol_editor_edit::kContainer;
        const int32_t first = FindFirstObjectInFrame(state);
        // FindLastObjectInFrame gives 0 when the frame has no object, which leaves this false. The
        // next line has to exclude 0 itself, because 0 would pass as an index before the current
        // one.
        situation.laterInFrame = current < FindLastObjectInFrame(state);
        situation.earlierInFrame = first != 0 && first < current;
    }
    situation.frameObjects = ObjectsInFrame(state.working, state.currentFrame, symbol_editor_edit::kEditedPictureList);
    situation.clipboardObjects = clipboard.count();
    if (clipboard.count() > 0) situation.clipboardKind = clipboard.objects[1].kind;
    return situation;
}

EditMenuLooks SetEditMenuLooks(const EditSituation& situation, const std::array<QString, 21>& kindNames) {
    namespace here = symbol_editor_edit;
    EditMenuLooks looks{};
    // Kind 0 stands for no current object, and a container counts as current whatever its kind. It
    // is tested before the single object below, so a group gets the group captions even if its
    // container has a kind.
    const bool current = situation.currentKind != 0 || situation.groupContainer;
    if (situation.groupContainer) here::groupLooks(looks);
    else if (current) here::singleObjectLooks(looks, situation, here::kindName(kindNames, situation.currentKind));
    else here::nothingCurrentLooks(looks, situation);
    looks[here::kProperties] = here::look("Display P&roperties", current);
    const bool frameHasObjects = situation.frameObjects > 0;
    looks[here::kClearFrame] = here::look("Cl&ear Frame", frameHasObjects);
    looks[here::kFrameCW] = here::look("R&otate Frame +90 Degrees", frameHasObjects);
    looks[here::kFrameCCW] = here::look("Ro&tate Frame -90 Degrees", frameHasObjects);
    looks[here::kPaste] = here::pasteLook(situation, kindNames);
    return looks;
}

std::array<bool, 9> EditorToolBarStates(const EditSituation& situation) {
    const bool current = situation.currentKind != 0 || situation.groupContainer;
    const bool turns = situation.groupContainer || (current && situation.currentKind != kDotObject);
    const bool frame = situation.frameObjects > 0;
    // The place in the array is all that tells the states apart. With a dot as the frame's one
    // object, current, and an empty clipboard this gives true, false, true, true, false, true,
    // true, false, false.
    return {true, false, current, current, situation.clipboardObjects > 0, frame, frame, turns, turns};
}

} // namespace symbols
