// The items of the tool windows that have help topics: the symbol library,
// the panel buttons, the drawing-tool options and the assignment window.

#include "app/documents/help/active_help_items.h"

#include "app/base/assignment_tabs.h"
#include "app/base/program_state.h"
#include "app/documents/help/help_controls.h"
#include "tr10.h"

#include <QWidget>
#include <array>

namespace documents {

namespace tool_window_items {

using Match = HelpControl::Match;

// Item 0 is the window itself.
constexpr HelpControl kSymbolLibrary[] = {
    {"cmdZoomIn", 1},
    {"cmdZoomOut", 1},
    {"ZoomPercentCombo", 1},
    {"lstLibraries", 2},
    {"picSelection(0)", 3},
    {"picSelection(1)", 3},
    {"Picture1(0)", 4},
};

constexpr HelpControl kPanelButtons[] = {{"pnlPanelButton", 0, Match::AnyElement}};

// In the order the tests run: the first match wins. Item 0 is also the window
// itself; item 17 is given by no control.
constexpr HelpControl kDrawingToolOptions[] = {
    {"ssframe1", 0},
    {"SSPanel1(4)", 0},
    {"ribMenu", 1, Match::ElementOffset},
    {"pnlMenu", 1, Match::ElementOffset},
    {"ribNextObject", 6, Match::AnyElement},
    {"chkVisible", 6},
    {"chkTextboxes", 6},
    {"ribZorder", 7, Match::AnyElement},
    {"ribSize", 8, Match::AnyElement},
    {"chkGroup", 9},
    {"chkLocked", 10},
    {"chkLockToGrid", 11, Match::AnyElement},
    {"optLine", 12, Match::AnyElement},
    {"optFillType", 13, Match::AnyElement},
    {"Picture1(0)", 14},
    {"picColor(0)", 15},
    {"picColor(1)", 16},
    {"Text1", 18},
    {"cmbTextFont(1)", 19},
    {"cmbTextSize(0)", 20},
    {"ribTextBold", 21},
    {"ribTextItalic", 22},
    {"ribTextUnderline", 23},
    {"optHAlign", 24, Match::AnyElement},
    {"optVAlign", 25, Match::AnyElement},
    {"ribMove", 26, Match::AnyElement},
};

// The assignment window by its caption: the base of its items, whether the
// window itself has an item (0), whether the tab gives its tab-order number
// rather than the current tab, and the two controls tested after the tab
// with the first one's item (the second gives one more), which grows by
// tabStep on each tab.
struct AssignmentKind {
    const char* caption;
    int32_t base;
    bool windowItself;
    bool tabByTabOrder;
    std::array<const char*, 2> controls;
    int32_t firstControlItem;
    int32_t tabStep;
};
constexpr AssignmentKind kAssignmentKinds[] = {
    {"Contact Assignment", 0, false, false, {"SSOption1(0)", "SSOption1(1)"}, 20, 5},
    {"Associated Reaction Assignment", 100, false, false, {"SSFrame1(0)", "SSFrame1(1)"}, 21, 0},
    {"Switch Grouping", 200, true, true, {}, 0, 0},
    {"Common Point Group Assignment", 300, false, true, {"SSOption1(0)", "SSOption1(1)"}, 21, 0},
};
// The tab control and the row list, which count as the tab.
constexpr HelpControl kAssignmentTab[] = {{"SSTab1", 0}, {"List1(1)", 0}};

bool powerOff() { return GETGLBPOWERSWITCH() == tr10::kPowerOff; }

// The window's item of the widget: 0 for the window itself, else its table's.
int32_t windowItem(const QWidget* widget, const QWidget* window, std::span<const HelpControl> rows) {
    if (widget == nullptr || window == nullptr) return kNoHelpItem;
    return widget == window ? 0 : FindHelpItem(widget, window, rows);
}

const AssignmentKind* assignmentKind(const QString& caption) {
    for (const AssignmentKind& kind : kAssignmentKinds) {
        if (caption == QLatin1StringView(kind.caption)) return &kind;
    }
    return nullptr;
}

// The item within the window's kind, before its base is added.
int32_t assignmentItem(const QWidget* widget, const QWidget& window, const AssignmentKind& kind,
                       const shell::AssignmentTabs& tabs) {
    if (widget == &window) return kind.windowItself ? 0 : kNoHelpItem;
    if (FindHelpItem(widget, &window, kAssignmentTab) == 0) {
        return (kind.tabByTabOrder ? tabs.TabControlTabIndex() : tabs.CurrentTab()) + 1;
    }
    for (size_t control = 0; control < kind.controls.size(); ++control) {
        if (kind.controls[control] == nullptr) continue;
        const HelpControl row[] = {{kind.controls[control], 0}};
        if (FindHelpItem(widget, &window, row) == 0) {
            return kind.firstControlItem + static_cast<int32_t>(control) + kind.tabStep * tabs.CurrentTab();
        }
    }
    return widget->parentWidget() == &window ? 0 : kNoHelpItem;
}

} // namespace tool_window_items

namespace tw = tool_window_items;

int32_t GetSymbolLibraryItem(const QWidget* window) {
    shell::SymbolLibraryTool* library = shell::Program().windows.SymbolLibrary;
    if (library == nullptr || !tw::powerOff()) return kNoHelpItem;
    return tw::windowItem(window, library->LibraryWindow(), tw::kSymbolLibrary);
}

int32_t GetPanelButtonIndex(const QWidget* window) {
    return tw::windowItem(window, shell::WidgetOf(shell::Program().windows.PanelButtonsWindow), tw::kPanelButtons);
}

int32_t GetDrawingToolOptionsItem(const QWidget* window) {
    const QWidget* options = shell::WidgetOf(shell::Program().windows.DrawingOptionsWindow);
    if (options == nullptr || !options->isVisible() || !tw::powerOff()) return kNoHelpItem;
    return tw::windowItem(window, options, tw::kDrawingToolOptions);
}

int32_t GetAssignmentDialogItem(const QWidget* window) {
    shell::AssignmentTabs* tabs = shell::Program().windows.AssignmentWindow;
    const QWidget* assignment = shell::WidgetOf(tabs);
    const tw::AssignmentKind* kind = assignment == nullptr ? nullptr : tw::assignmentKind(assignment->windowTitle());
    if (window == nullptr || kind == nullptr) return kNoHelpItem;
    const int32_t item = tw::assignmentItem(window, *assignment, *kind, *tabs);
    return item < 0 ? kNoHelpItem : kind->base + item;
}

} // namespace documents
