// Choosing and ending drawing tools.

#include "app/editing/drawing_tools.h"

#include "app/base/color_schemes.h"
#include "app/base/fonts.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/scheme_file.h"
#include "app/base/standard_colors.h"
#include "app/documents/help/active_help.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/object_selection.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QWidget>
#include <array>

namespace editing {

namespace drawing_tools {

using shell::Program;

// The kind of tool button n (entry n - 1); main-menu tool n - 1 is the same.
constexpr std::array<int32_t, 8> kToolKinds = {
    tr10::kObjectLine,      tr10::kObjectCircle,      tr10::kObjectEllipse,           tr10::kObjectSquareBox,
    tr10::kObjectRectangle, tr10::kObjectRoundedSquareBox, tr10::kObjectRoundedRectangle, tr10::kObjectTextBox,
};
// Integer point size, written to FontSize as it stands and cast to float where FontTextHeight
// measures the text.
constexpr int32_t kNewTextPoints = 10;

// Null while no input window exists. The callers here check for that, so tool state can change
// without a window.
shell::DiagramInputWindow* inputWindow() { return Program().windows.InputWindow; }

// Looks the colour up in the print scheme, so new objects don't take their colours from the scheme
// on screen.
int32_t printColor(int32_t standardColor) {
    return shell::SchemeStandardColor(shell::kPrintScheme, standardColor);
}

// Step 5 of choosing a tool: the zoom window follows both panes, drawing the tool's kind.
void prepareZoomWindow(shell::DiagramInputWindow& window) {
    // The members are filled first and the window enabled last, so it doesn't start with the
    // targets or point flags of an earlier tool.
    window.SetZoomWindowMember(kZoomMode, 1);
    window.SetZoomWindowMember(kZoomFirstTarget, window.WindowHandle(window.DiagramPicture(0)));
    window.SetZoomWindowMember(kZoomSecondTarget, window.WindowHandle(window.DiagramPicture(1)));
    window.SetZoomWindowMember(kZoomReserved, 0);
    window.SetZoomWindowMember(kZoomOwner, window.WindowHandle(window.MainWindowWidget()));
    // Passes the address of DrawingToolKind, where the other members get values. SelectDrawingTool
    // stores the kind, filled or not, before it comes here.
    window.BindZoomWindowMember(kZoomShapeKind, &Program().designInput.DrawingToolKind);
    window.SetZoomWindowMember(kZoomDrawing, 0);
    window.SetZoomWindowMember(kZoomFirstPointSet, 0);
    window.SetZoomWindowMember(kZoomSecondPointSet, 0);
    window.SetZoomWindowMember(kZoomConstraint, 0);
    EnableZoomWindow(true);
}

} // namespace drawing_tools

// Resets only the stored state: no button, cursor or window is touched. Colours come from
// printColor.
void SetInitialDrawingToolSettings() {
    using namespace drawing_tools;
    shell::DesignInputState& input = shell::Program().designInput;
    input.DrawingToolKind = 0;
    shell::DrawingToolSettings& tool = input.DrawingTool;
    tool.FillOption = 0;
    tool.LineStyleIndex = 0;
    tool.LineColor = printColor(shell::kBlackIndex);
    tool.TextColor = printColor(shell::kBlackIndex);
    tool.FillColor = printColor(shell::kWhiteIndex);
    tool.FontName = shell::Program().fonts.DiagramDefaultFont;
    tool.FontSize = kNewTextPoints;
    tool.FontFlags = 0;
    // Measured from the FontName set above, so the font must be assigned first. The size and the
    // flags 0 match FontSize and FontFlags.
    tool.TextHeight = shell::FontTextHeight(tool.FontName, static_cast<float>(kNewTextPoints), 0);
    tool.AnchorToGrid = 1;
    tool.AutoAdjustSize = 1;
}

// Buttons count from 1 and the table from 0: button 1 reads entry 0, the line, and button 8 reads
// entry 7, the text box. Buttons 0 and 9 fail the range test and give 0, which is also the kind
// for no tool.
int32_t ToolFromToolButton(int32_t button) {
    const bool known = button >= 1 && button <= static_cast<int32_t>(drawing_tools::kToolKinds.size());
    return known ? drawing_tools::kToolKinds[static_cast<size_t>(button - 1)] : 0;
}

// The reverse search of ToolFromToolButton: a match at entry 2, the ellipse, gives button 3.
int32_t ToolButtonFromKind(int32_t kind) {
    for (size_t n = 0; n < drawing_tools::kToolKinds.size(); ++n) {
        if (drawing_tools::kToolKinds[n] == kind) return static_cast<int32_t>(n + 1);
    }
    return 0;
}

// Stores the kind first, then brings cursor, selection, buttons, snap grid, zoom window, options
// and help into line with it. It releases the other buttons but doesn't press its own;
// SelectDrawingToolButton does that before calling.
void SelectDrawingTool(int32_t kind) {
    using namespace drawing_tools;
    shell::DesignInputState& input = shell::Program().designInput;
    const bool filled = input.DrawingTool.FillOption == 1 && ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(kind) != 0;
    input.DrawingToolKind = filled ? CONVERTDRAWINGOBJECTFILLEDTYPE(kind, 1) : kind;
    SetCrosshairCursor();
    UnselectAndRedraw();
    // Takes the plain kind, not DrawingToolKind: a filled twin is not in the table, would give 0
    // and would release the chosen tool's button too.
    SetDrawingToolButtons(ToolButtonFromKind(kind));
    shell::DiagramInputWindow* window = inputWindow();
    if (GETSNAPGRIDENABLED() != 0) {
        SETSNAPGRIDVISIBLE(1);
        for (const int32_t pane : {0, 1}) {
            // Without a window the grid is still drawn, at scroll 0, 0.
            const QPoint scroll = window != nullptr ? window->PaneScroll(pane) : QPoint();
            DISPLAYSNAPGRIDPROCEDURE(pane, scroll.x(), scroll.y());
        }
    }
    if (window != nullptr) prepareZoomWindow(*window);
    ShowDrawingToolOptions(1, -1, -1);
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kToolChosenHelp, 0, kind, 0, 0));
}

void SelectDrawingToolButton(int32_t menuIndex) {
    // Menu tool n is the tool of button n + 1.
    const int32_t kind = ToolFromToolButton(menuIndex + 1);
    // A menu index outside 0..7 ends here, before any button or tool state changes.
    if (kind == 0) return;
    const int32_t button = ToolButtonFromKind(kind);
    if (shell::DiagramInputWindow* window = drawing_tools::inputWindow()) {
        window->SetDrawingToolButtonDown(button, true);
    }
    SelectDrawingTool(kind);
}

// Clears the kind and hides the snap grid before the optional redraw, so the redraw already shows
// the diagram without a tool. Button states stay as they are; SetDrawingToolButtons(0) releases
// them.
void CancelDrawingTool(int32_t redraw) {
    EnableZoomWindow(false);
    shell::Program().designInput.DrawingToolKind = 0;
    if (GETSNAPGRIDENABLED() != 0) SETSNAPGRIDVISIBLE(0);
    if (redraw != 0) shell::RedrawDiagram();
    SetCrosshairCursor();
}

void SetDrawingToolButtons(int32_t buttonIndex) {
    shell::DiagramInputWindow* window = drawing_tools::inputWindow();
    if (window == nullptr) return;
    for (int32_t button = 1; button <= static_cast<int32_t>(drawing_tools::kToolKinds.size()); ++button) {
        // Skips buttons that are already up, so the window is only told about real changes. The
        // kept button is not pressed here if it is up.
        if (button == buttonIndex || !window->DrawingToolButtonDown(button)) continue;
        window->SetDrawingToolButtonDown(button, false);
    }
}

void SetCrosshairCursor() {
    shell::DiagramInputWindow* window = drawing_tools::inputWindow();
    if (window == nullptr) return;
    for (const int32_t pane : {0, 1}) {
        if (QWidget* picture = window->DiagramPicture(pane)) picture->setCursor(Qt::CrossCursor);
    }
}

bool IsNewObjectSizeValid(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Compares coordinates only for difference, so dragging up or left is valid too. A rectangle
    // from 10, 10 to 50, 10 has no height and fails; a line between the same points passes, as
    // does one of zero length.
    return kind == tr10::kObjectLine || (x2 != x1 && y2 != y1);
}

void EnableZoomWindow(bool on) {
    shell::DiagramInputWindow* window = drawing_tools::inputWindow();
    if (window == nullptr) return;
    // The condition groups as (on && zoomWindowEnabled) ? 1 : 0, so switching off works whatever
    // the setting is.
    window->SetZoomWindowMember(kZoomEnabled, on && shell::Program().Settings.zoomWindowEnabled ? 1 : 0);
}

} // namespace editing
