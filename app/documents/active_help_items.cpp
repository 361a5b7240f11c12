// The items of the windows that have help topics.

#include "app/documents/active_help_items.h"

#include "app/base/program_state.h"

#include <algorithm>

namespace documents {

// Answers which help item a window or control stands for. The layer buttons are found by searching
// the program's registered handles, and the position in that array is the item number, so the
// order in which the handles are stored decides which topic is meant. The remaining lookups return
// a constant and do not look at their arguments.
int32_t GetLayerButtonIndex(int32_t window) {
    const std::array<int32_t, 4>& handles = shell::Program().windows.LayerButtonHandles;
    // Tested before the search, since a handle slot still holding 0 would otherwise match.
    if (window == 0) return -1;
    const auto found = std::find(handles.begin(), handles.end(), window);
    // A match in the third slot gives 2.
    return found == handles.end() ? -1 : static_cast<int32_t>(found - handles.begin());
}

// Not yet matched against their windows' controls: each finds nothing.
int32_t GetMainToolbarItem(const QWidget*) { return kNoHelpItem; }
int32_t GetWireToolbarItem(const QWidget*) { return kNoHelpItem; }
int32_t GetDiagramSpacingButtonIndex(const QWidget*) { return kNoHelpItem; }
int32_t GetDrawingToolButtonIndex(const QWidget*) { return kNoHelpItem; }
int32_t GetLineStyleButtonIndex(const QWidget*) { return kNoHelpItem; }
int32_t IsZoomControl(const QWidget*) { return kNoHelpItem; }
int32_t GetSymbolLibraryItem(const QWidget*) { return kNoHelpItem; }
int32_t GetPanelButtonIndex(const QWidget*) { return kNoHelpItem; }
int32_t GetDrawingToolOptionsItem(const QWidget*) { return kNoHelpItem; }
int32_t GetAssignmentDialogItem(const QWidget*) { return kNoHelpItem; }
int32_t GetMultiCellSymbolKindAt(QPoint, QPoint) { return 0; }
int32_t GetMenuPopupCommandId(HelpMenu, const QWidget*) { return kNoHelpItem; }

} // namespace documents
