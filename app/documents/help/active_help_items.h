// Which item of a window lies under the cursor, for the context help: the
// widget under the cursor compared with the controls that have topics.
#pragma once

#include <QPoint>
#include <cstdint>

class QWidget;

namespace documents {

// What each finds when the widget is none of its controls.
inline constexpr int32_t kNoHelpItem = -1;

// The main window's controls; each takes the widget under the cursor (a
// control's inner widgets count as the control).
int32_t GetMainToolbarItem(const QWidget* window);
int32_t GetWireToolbarItem(const QWidget* window);
int32_t GetDiagramSpacingButtonIndex(const QWidget* window);
// The index of the drawing-tool button.
int32_t GetDrawingToolButtonIndex(const QWidget* window);
int32_t GetLineStyleButtonIndex(const QWidget* window);
// 0 for a zoom control of the first pane.
int32_t IsZoomControl(const QWidget* window);
// The main window's layer button with the handle, or under the cursor: 0
// grid visible, 1 grid lock, 2 drawing layer visible, 3 drawing layer lock; -1 none.
int32_t GetLayerButtonIndex(int32_t window);
int32_t GetLayerButtonIndex(const QWidget* window);

// The tool windows; none while a window is closed (or, where its table says
// so, hidden or with the power on).
int32_t GetSymbolLibraryItem(const QWidget* window);
int32_t GetPanelButtonIndex(const QWidget* window);
int32_t GetDrawingToolOptionsItem(const QWidget* window);
int32_t GetAssignmentDialogItem(const QWidget* window);

// The kind of the multi-cell symbol at the point of the first pane, given
// its scroll values; 0 with the power on or where there is none.
int32_t GetMultiCellSymbolKindAt(QPoint point, QPoint scroll);

// The menus whose opened popups have topics: the main menu (kind 4), the
// symbol library window's menu (17) and the diagram's context menu (25).
enum class HelpMenu { Main, SymbolLibrary, Context };
// The id of the command whose popup the menu opened last, when the widget is
// one of the menu's opened popups and the menu still holds that command
// enabled; -1 otherwise.
int32_t GetMenuPopupCommandId(HelpMenu menu, const QWidget* window);

} // namespace documents
