// The items of the main window's controls, of the opened menus and of the
// multi-cell symbols of the first pane that have help topics.

#include "app/documents/help/active_help_items.h"

#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/documents/help/help_controls.h"
#include "tr10.h"

#include <QAction>
#include <algorithm>

namespace documents {

namespace main_window_items {

using Match = HelpControl::Match;

// Two routes lead to an answer. For controls, each getter passes its own table to find, which has
// FindHelpItem compare object names from the widget outwards to the main window. For menus,
// openedPopups pairs a command bar with the memory of its opened popups, and GetMenuPopupCommandId
// checks the widget and the command against that pair. Windows and menus are looked up through
// shell::Program() on each call and nothing is kept between calls, so a window may open or close
// in between.
constexpr HelpControl kMainToolbar[] = {
    {"ribToolBar", 0, Match::ElementOffset},
    {"ribReferenceBoxes", 25},
    {"comboDiagramSpacingTextLayout", 26},
};
// Element k of ribWires gives k, so ribWires(3) is item 3; its indices must stay below 10 to
// remain distinct from the two named controls.
constexpr HelpControl kWireToolbar[] = {
    {"ribWires", 0, Match::ElementOffset},
    {"ribWireColors", 10},
    {"comboWireStyles", 11},
};
constexpr HelpControl kSpacingButtons[] = {{"ribDiagramSpacing", 0, Match::ElementOffset}};
constexpr HelpControl kDrawingToolButtons[] = {{"ribDrawingTool", 0, Match::ElementOffset}};
constexpr HelpControl kLineStyleButtons[] = {{"ribLineStyle", 0, Match::ElementOffset}};
// These numbers must agree with the order of LayerButtonHandles, since the overload taking a
// handle returns a position in that array.
constexpr HelpControl kLayerButtons[] = {
    {"ribGridLayerVisible", 0},
    {"ribGridLayerLock", 1},
    {"ribDrawingLayerVisible", 2},
    {"ribDrawingLayerLock", 3},
};
// The first pane's zoom controls.
constexpr HelpControl kZoomControls[] = {
    {"cmdZoomOut(0)", 0},
    {"cmdZoomIn(0)", 0},
    {"ZoomPercentComboBox(0)", 0},
};

// Null before the input window exists; FindHelpItem then answers kNoHelpItem for any widget.
const QWidget* mainWindow() {
    shell::DiagramInputWindow* input = shell::Program().windows.InputWindow;
    return input == nullptr ? nullptr : input->MainWindowWidget();
}

int32_t find(const QWidget* window, std::span<const HelpControl> rows) {
    return FindHelpItem(window, mainWindow(), rows);
}

// Each menu as the help reads it; a menu whose window is not loaded has no bar.
shell::MenuPopupMemory openedPopups(HelpMenu menu) {
    shell::ProgramState& program = shell::Program();
    switch (menu) {
    case HelpMenu::Main:
        return {program.windows.MainMenu, &program.menus.MainMenuPopups};
    case HelpMenu::SymbolLibrary: {
        const shell::SymbolLibraryTool* library = program.windows.SymbolLibrary;
        return library == nullptr ? shell::MenuPopupMemory{} : library->LibraryMenuPopups();
    }
    case HelpMenu::Context: {
        shell::ContextMenuWindow* context = program.windows.ContextMenus;
        // Without a context window the pair still carries its popup memory, so the caller has to
        // test the bar separately.
        const CommandBar* bar = context == nullptr ? nullptr : &context->ContextCommandBar();
        return {bar, &program.menus.ContextMenuPopups};
    }
    }
    return {};
}

} // namespace main_window_items

namespace mw = main_window_items;

int32_t GetLayerButtonIndex(int32_t window) {
    const std::array<int32_t, 4>& handles = shell::Program().windows.LayerButtonHandles;
    // Zero is refused before the search, as a zero entry among the handles would otherwise count
    // as a match.
    if (window == 0) return kNoHelpItem;
    const auto found = std::find(handles.begin(), handles.end(), window);
    return found == handles.end() ? kNoHelpItem : static_cast<int32_t>(found - handles.begin());
}

int32_t GetLayerButtonIndex(const QWidget* window) { return mw::find(window, mw::kLayerButtons); }
int32_t GetMainToolbarItem(const QWidget* window) { return mw::find(window, mw::kMainToolbar); }
int32_t GetWireToolbarItem(const QWidget* window) { return mw::find(window, mw::kWireToolbar); }
int32_t GetDiagramSpacingButtonIndex(const QWidget* window) { return mw::find(window, mw::kSpacingButtons); }
int32_t GetDrawingToolButtonIndex(const QWidget* window) { return mw::find(window, mw::kDrawingToolButtons); }
int32_t GetLineStyleButtonIndex(const QWidget* window) { return mw::find(window, mw::kLineStyleButtons); }
// A match gives 0 and a miss gives -1, so compare the result with kNoHelpItem; used as a truth
// value it would read the wrong way round.
int32_t IsZoomControl(const QWidget* window) { return mw::find(window, mw::kZoomControls); }

int32_t GetMultiCellSymbolKindAt(QPoint point, QPoint scroll) {
    if (GETGLBPOWERSWITCH() != tr10::kPowerOff) return 0;
    const int32_t symbol = GETMULTICELLSYMBOLIDFROMXY(tr10::kPaneFirst, point.x(), point.y(), scroll.x(), scroll.y());
    // Here "nothing found" is 0, not kNoHelpItem, and the structure is requested just for a
    // positive id.
    if (symbol <= 0) return 0;
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    return record.kind;
}

int32_t GetMenuPopupCommandId(HelpMenu menu, const QWidget* window) {
    const shell::MenuPopupMemory opened = mw::openedPopups(menu);
    if (opened.bar == nullptr || opened.popups == nullptr) return kNoHelpItem;
    const int32_t menuId = opened.popups->menuId();
    // A positive id alone is not enough: the widget must also belong to the popups that are
    // remembered as open.
    if (menuId <= 0 || !opened.popups->holds(window)) return kNoHelpItem;
    // The id comes from memory, so the bar is asked again; a command since removed or disabled
    // gives no item.
    const QAction* command = opened.bar->find(menuId);
    return command != nullptr && CommandBar::isEnabled(command) ? menuId : kNoHelpItem;
}

} // namespace documents
