// What the menus, buttons and tabs offer: their enabled, checked and visible
// states follow the power, the permissions, the layers, the selection and the
// shown document. States are worked out when they are needed, not kept; the
// main window's command states carry these out while it lives.
#pragma once

#include <cstdint>

namespace shell {

// The diagram's states as the main window's command states work them out;
// registered by them while the window lives.
class CommandStateWindow {
public:
    virtual ~CommandStateWindow() = default;
    virtual void UpdateCommandStates(int32_t mode, int32_t resetLayers) = 0;
    virtual void UpdateSplitCommands() = 0;
    virtual void EnableDrawingToolButtons(bool enabled) = 0;
};

// The documents' states as the main window's document command states work
// them out; registered by them while the window lives.
class DocumentCommandStateWindow {
public:
    virtual ~DocumentCommandStateWindow() = default;
    virtual void UpdateDocumentCommandButtons(int32_t documentKind) = 0;
    virtual void UpdateDocumentFormatCommands(int32_t documentKind, bool enableHeaderFooterButton) = 0;
    virtual void UpdateDocumentMenuCommands(int32_t documentKind) = 0;
    virtual void UpdateLabelToolbarCommands() = 0;
};

// The routines below do nothing while no main window is there.

// Refreshes the menus, toolbars and view tabs. Mode -1 reads the power state
// from the engine (settling a stopped switch at off or disabled), 0..2 assumes
// that state; reset layers -1 also resets the layer buttons.
void UpdateCommandStates(int32_t mode, int32_t resetLayers);

// The split items and buttons for the split mode.
void UpdateSplitCommands();

// Releases the drawing-tool buttons and enables them and the Draw menu alike.
void EnableDrawingToolButtons(bool enabled);

// The shown document's undo, clipboard and header-and-footer buttons (-1: the diagram).
void UpdateDocumentCommandButtons(int32_t documentKind);

// The header-and-footer buttons for the document kind; for -1 they are
// disabled but the display button, which takes the given state.
void UpdateDocumentFormatCommands(int32_t documentKind, bool enableHeaderFooterButton = false);

// The documents' View menu for the kind; the wire labels' only once a template is chosen.
void UpdateDocumentMenuCommands(int32_t documentKind);

// The label toolbar by the template and the wire labels' permission.
void UpdateLabelToolbarCommands();

} // namespace shell
