// The floating tool windows beside the main window: the symbol library, the
// panel buttons, the sound volumes and the drawing layer's zoom window.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CommandBar;
class QWidget;

namespace shell {

class OpenedPopups;

// A menu as the context help reads it: its command bar, and its popups
// opened so far with the id of the one opened last.
struct MenuPopupMemory {
    const CommandBar* bar = nullptr;
    const OpenedPopups* popups = nullptr;
};

// What the main window shows and places of the symbol library window; the
// window registers itself while it lives.
class SymbolLibraryTool {
public:
    virtual ~SymbolLibraryTool() = default;
    virtual QWidget* LibraryWindow() = 0;
    // Starts the library's hover timer.
    virtual void StartHoverTimer() = 0;
    virtual void ResetToolTip() = 0;
    // The symbol columns (rows) of cells of boxSize pixels that fit the width (height).
    virtual int32_t CalcLibCellWide(int32_t width, int32_t boxSize, int32_t& remainder) = 0;
    virtual int32_t CalcLibCellsHigh(int32_t height, int32_t boxSize, int32_t& remainder) = 0;
    virtual int32_t GridCellBoxSize() const = 0;
    // Redraws the window when a redraw was asked for.
    virtual void CheckForUpdate() = 0;
    // Asks for a redraw at the next check.
    virtual void RequestRedraw() = 0;
    // The current library symbol's entry number, 0 for none.
    virtual int32_t CurrentLibrarySymbol() const = 0;
    // While no symbol is current because another running copy removed the
    // one that was, that symbol's name; else "".
    virtual QString RemovedCurrentSymbol() const = 0;
    // Forgets the symbol last pressed; the current symbol stays.
    virtual void ForgetPressedSymbol() = 0;
    // The empty diagram cell that a symbol picked next in the window fills.
    virtual void RememberCellToFill(int32_t rung, int32_t side, int32_t column) = 0;
    // The window's menu and its opened popups.
    virtual MenuPopupMemory LibraryMenuPopups() const = 0;
    // Reads the current library again and shows it (after a symbol was saved into it).
    virtual void ReloadLibrary() = 0;
};

// A tool window loaded for the main window, and its registry handle.
struct LoadedToolWindow {
    QWidget* window = nullptr;
    int32_t handle = 0;
};

// What the diagram-clip mode hid and disabled, given back when it ends:
// the library window shown, the position window open, the toolbar shown,
// and the enabled states of the main menus 1..9.
struct SuspendedToolWindows {
    int16_t LibraryVisible = 0;
    int16_t PositionWindowOpen = 0;
    int16_t ToolBarShown = 0;
    std::array<bool, 9> MenuEnabled{};
};

// What the rung and column insertion window keeps while it is closed: its
// chosen options (0 Insert or 1 Delete, 0 Rung or 1 Column) and the setting
// "Update Drawing Object Positions", which the insertion and deletion read.
struct RungColumnChoices {
    int32_t InsertDeleteOption = 0;
    int32_t ColRungOption = 0;
    bool UpdateDrawingObjectPositions = false;
};

struct ToolWindowState {
    // The panel buttons window's handle and the volume window's marker; 0
    // while the window is not loaded.
    int32_t PanelButtonsWindowHandle = 0;
    int32_t VolumeWindowMarker = 0;
    // The symbol columns and rows that fit the library window.
    int32_t SymbolGridColumns = 0;
    int32_t SymbolGridRows = 0;
    // Positive while the rung and column insertion window is open; it negates
    // the value when it closes, asking the main program to unload it.
    int32_t GetPositionClosingMark = 0;
    RungColumnChoices RungColumn;
    SuspendedToolWindows Suspended;
};

// The tool windows as the main window shows and places them; registered by
// its tool-window job while the window lives.
class ToolWindows {
public:
    virtual ~ToolWindows() = default;
    virtual void ShowSymbolLibrary(bool show) = 0;
    virtual void ShowPanelButtons(bool show) = 0;
    virtual void ShowVolumeControls(bool show) = 0;
    virtual void PlaceSymbolLibraryWindow(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    virtual void CloseGetPosition() = 0;
    virtual void SetupVistrelControl() = 0;
};

// The routines below do nothing while no main window is there.

// Show or hide a tool window, keeping the View menu's caption and the
// window's saved visible flag. A step that fails does not stop the next.
void ShowSymbolLibrary(bool show);
void ShowPanelButtons(bool show);
void ShowVolumeControls(bool show);

// Moves and sizes the library window (twips) and recomputes its symbol grid.
void PlaceSymbolLibraryWindow(int32_t left, int32_t top, int32_t width, int32_t height);

// Unloads the insertion position window once it has marked itself closed.
void CloseGetPosition();

// Sets up the drawing layer's zoom window from the settings; it starts switched off.
void SetupVistrelControl();

} // namespace shell
