// The command table: every command of the main and the context menus once,
// with where it appears beside its menu row: its main toolbar button, its
// Ctrl+letter shortcut and the context items that run it. What a command runs
// is registered by its id from above; the menus, the toolbar, the shortcuts
// and the context menus all fire ids into the one dispatch.
#pragma once

#include "app/base/command_ids.h"
#include "app/base/drawn_icons.h"

#include <array>
#include <cstdint>
#include <span>

namespace commands {

// What a context item hands the main command it does as the item's parameter.
enum class Handing : uint8_t {
    Nothing,        // no parameter, as a shortcut fires it
    ItsParameter,   // the context item's own (a generated wire-style item's style)
    Fixed,          // the text the placement names (the split mode a split item wants)
};

// A context-menu item that runs the command.
struct ContextItem {
    int32_t id = 0;  // context_commands::Id; 0: none
    Handing handing = Handing::Nothing;
    const char* parameter = "";
};

// The index of the reference-box toggle among the main toolbar's buttons: it
// shows its command's state and acts through its own Click, firing nothing.
inline constexpr int32_t kReferenceBoxesButton = -1;

// A main toolbar button of the command (none without a tip): its index in
// ribToolBar, left edge in twips, tool tip, picture, and the parameter that
// names what the button asks beyond the menu item ("": nothing more).
struct ToolbarButton {
    int32_t index = 0;
    int32_t left = 0;
    const char* tip = nullptr;
    ButtonPicture picture = {ButtonPicture::Kind::Theme};
    const char* parameter = "";
};

// The views (MainView) a Ctrl+letter shortcut runs the command in, as bits.
enum ShortcutViews : uint8_t {
    kInDiagram = 1,
    kInDocument = 2,
    kInWireLabels = 4,
    kInWorkbook = 8,
    kInNotes = 16,
    kInDocuments = kInDocument | kInWireLabels | kInWorkbook | kInNotes,
    kInEveryView = kInDiagram | kInDocuments,
};
struct Shortcut {
    char letter = 0;  // 0: none
    uint8_t views = 0;
};

// The condition a command's item follows whenever its menu opens: whether
// it is enabled (or shown) by it. The window that owns the menus works the
// conditions out; a state set per menu rather than per command is left to
// that menu's own pass.
enum class StateRule : uint8_t {
    None,
    EnabledWhenIdle,              // the power switch is off or disabled
    EnabledWhenAutoSaveLoadable,  // idle, and an auto save has succeeded
    EnabledWhenSavable,           // idle, and saving is allowed
    EnabledWithSelection,         // drawing objects selected or cells highlighted
    EnabledWithCopiedData,        // something copied can be pasted
    EnabledWithWireSelection,     // cells highlighted and the grid layer shown
    EnabledWhenLayersUnlocked,    // neither the grid layer nor the drawing layer locked
    EnabledWithGridShown,         // the grid layer shown
    EnabledWhenLayersChangeable,  // the power off, or disabled on an unlocked diagram
    ShownWithDiagramOptions,      // an unlocked diagram, its grid layer shown and unlocked
    ShownWithFullAccess,          // logged in to the project with full access
    // From the shown document (none: disabled).
    EnabledWhenDocumentCanCopy,
    EnabledWhenDocumentCanPaste,
    EnabledWhenDocumentCanUndo,
    EnabledWhenDocumentCanRedo,
    EnabledWhenDocumentHoldsImages,
    EnabledWhenDocumentHoldsTextFrames,
    EnabledWhenTableCanBeInserted,
    EnabledWhenColumnCanBeInserted,
    EnabledWhenRowCanBeInserted,
    EnabledWhenRowsCanBeDeleted,
    EnabledWhenColumnCanBeDeleted,
    // The wire labels.
    EnabledWhenLabelsEditable,
    EnabledWhenLabelTemplateEditable,  // editable, and a label template chosen
};

// The flag a command's item is checked by whenever its menu opens.
enum class CheckRule : uint8_t {
    None,
    GridShown,
    ReferenceBoxesShown,
    DrawingLayerShown,
    SoundEffectsEnabled,
    SnapToGrid,
    // From the shown document.
    TextFrameMarkersShown,
    TableGridLinesShown,
};

// One command: its main id (0 for a command of the context menus alone,
// which is known by its first context item), its toolbar buttons, its
// shortcut, its context items and the rules its menu item's state follows.
struct Command {
    int32_t id = 0;
    std::array<ToolbarButton, 2> toolbar = {};
    Shortcut key = {};
    std::array<ContextItem, 2> context = {};
    StateRule state = StateRule::None;
    CheckRule check = CheckRule::None;
};

// The table: the main menus' commands first, grouped by menu, then those of the context menus alone.
std::span<const Command> Commands();

// The command a context item runs and the item's place in it; null when it has none.
const Command* FindContextItem(int32_t contextId, const ContextItem** placement = nullptr);
// The command a toolbar button fires and the button's place in it; null when it has none.
const Command* FindToolbarButton(int32_t index, const ToolbarButton** placement = nullptr);
// The main id Ctrl+letter runs in a view; 0 when none.
int32_t ShortcutCommand(char letter, int32_t view);

} // namespace commands
