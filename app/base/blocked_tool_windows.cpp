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

void BlockedToolWindows::blockOne(QWidget* window) {
    if (window == nullptr) return;
    m_windows.emplace_back(window, window->isEnabled());
    window->setEnabled(false);
}

void BlockedToolWindows::restore() {
    for (const auto& [window, enabled] : m_windows) {
        if (window) window->setEnabled(enabled);
    }
    m_windows.clear();
}

} // namespace shell
