// The symbol editor's edit commands on the working list: cut, copy and paste
// through the editor's clipboard, delete, the drawing order, select all, clearing
// a frame, and what the Edit menu and the toolbar offer in each situation.
#pragma once

#include "app/base/symbol_editor_clipboard.h"
#include "app/symbols/symbol_editor_state.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace symbols {

// ---- Clipboard ----

// The selected objects (status 1 or 2, never the group container) into the
// clipboard, relative to the current object's top-left unit; false, and the
// clipboard kept, when nothing is current.
bool CopySelectedDrawObjects(shell::SymbolClipboard& clipboard, const SymbolEditorState& state);
// The selection copied, then deleted; false when nothing was current.
bool EditCutObjects(shell::SymbolClipboard& clipboard, SymbolEditorState& state);
// The group container removed and the selected objects deleted.
void EditDeleteObject(SymbolEditorState& state);

// Why the clipboard cannot be pasted into the current frame: the message, or
// nothing when it can.
std::optional<QString> PasteRefusal(const shell::SymbolClipboard& clipboard, const SymbolEditorState& state);
// Appends the clipboard's objects to the current frame and picture list,
// each moved by the visible grid's top-left unit held inside the grid. One
// pasted object becomes current; several keep their statuses under a group
// container. How many were pasted.
int32_t PasteClipboardObjects(const shell::SymbolClipboard& clipboard, SymbolEditorState& state, PanePoint topLeftUnit);

// Width and height spanned by the objects 1..n of the list: the largest x and
// y of their points (a dot's first only), counted from 0, plus one.
PanePoint GetDrawObjectsExtent(const EditorObjectList& objects);
// The offsets reduced so that the object's corners stay within the limits.
PanePoint ClampOffsetToBounds(const DrawingObjectShort& object, int32_t xOffset, int32_t yOffset, int32_t xLimit,
                              int32_t yLimit);
// Both corners moved (a dot's first only), and an arc's start and end points.
void ShiftDrawObject(DrawingObjectShort& object, int32_t dx, int32_t dy);

// ---- Drawing order ----

// Positions in the working list of the current frame's objects (the
// editor's picture list); 0 when there is none.
int32_t FindFirstObjectInFrame(const SymbolEditorState& state);
int32_t FindNextObjectInFrame(const SymbolEditorState& state, int32_t after);
int32_t FindLastObjectInFrame(const SymbolEditorState& state);
int32_t FindPreviousObjectInFrame(const SymbolEditorState& state, int32_t before);
// The current object exchanged with the next (previous) object of its
// frame, so that it is drawn later (earlier); false when there is none.
bool MoveForward(SymbolEditorState& state);
bool MoveBackward(SymbolEditorState& state);

// ---- Selecting and clearing ----

// Every object of the current frame selected: one becomes current, several
// a group under its container. How many were selected.
int32_t SelectAllInFrame(SymbolEditorState& state);
// The group container removed and every selection cleared.
void UnselectAll(SymbolEditorState& state);
// Every object of the current frame deleted.
void ClearCurrentFrame(SymbolEditorState& state);
// Every object of the frame and picture list removed; later objects move up.
void DeleteObjectsOfFrame(SymbolEditorState& state, int32_t frame, int32_t pictureList);

// ---- What the Edit menu and the toolbar offer ----

struct EditSituation {
    // The current object's kind, 0 when nothing is current.
    int32_t currentKind = 0;
    bool groupContainer = false;
    // A later (earlier) object of the frame to exchange the current one with.
    bool laterInFrame = false;
    bool earlierInFrame = false;
    int32_t frameObjects = 0;
    int32_t clipboardObjects = 0;
    // The kind of the clipboard's first object.
    int32_t clipboardKind = 0;
};

EditSituation ReadEditSituation(const SymbolEditorState& state, const shell::SymbolClipboard& clipboard);

struct EditItemLook {
    QString caption;
    bool enabled = false;
};
// The Edit items by their index 0..12; an item without a look keeps its own.
using EditMenuLooks = std::array<std::optional<EditItemLook>, 13>;
EditMenuLooks SetEditMenuLooks(const EditSituation& situation, const std::array<QString, 21>& kindNames);

// The toolbar buttons 0..8 enabled (button 1 is the gap).
std::array<bool, 9> EditorToolBarStates(const EditSituation& situation);

} // namespace symbols
