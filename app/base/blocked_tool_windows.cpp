// Blocking the tool windows for a modal window.

#include "app/base/blocked_tool_windows.h"

#include "app/base/program_state.h"
#include "app/base/tool_windows.h"

namespace shell {

void BlockedToolWindows::block() {
    const ProgramWindows& windows = Program().windows;
    const auto& placements = Program().tables.ToolWindowPlacement;
    if (SymbolLibraryTool* library = windows.SymbolLibrary) blockOne(library->LibraryWindow());
    if (QWidget* position = WidgetOf(windows.RungColumnWindow); position != nullptr && position->isVisible()) {
        blockOne(position);
    }
    if (placements[kDrawingOptionsWindow].visible != 0) blockOne(WidgetOf(windows.DrawingOptionsWindow));
    if (placements[kPanelButtonsWindow].visible != 0) blockOne(WidgetOf(windows.PanelButtonsWindow));
}

// A tool window is disabled with its owner too: what it gets back is the state
// set on the window itself, so that an owner disabled first, as around a long
// job, does not leave it disabled once the owner is enabled again.
void BlockedToolWindows::blockOne(QWidget* window) {
    if (window == nullptr) return;
    m_windows.emplace_back(window, window->isEnabledTo(nullptr));
    window->setEnabled(false);
}

void BlockedToolWindows::restore() {
    for (const auto& [window, enabled] : m_windows) {
        if (window) window->setEnabled(enabled);
    }
    m_windows.clear();
}

} // namespace shell
