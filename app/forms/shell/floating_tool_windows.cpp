// The tool windows' show and hide operations and the cursor views' set-up.

#include "app/forms/shell/floating_tool_windows.h"

#include "app/base/command_bar.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/in_place_text_boxes.h"
#include "app/forms/shell/magnifier_control.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/zoom_window_control.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/volume_controls.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <array>

using shell::Program;

namespace {

// Shows, hides and places the main window's tool windows and sets up its two cursor views. Each
// show or hide operation keeps the window itself and its entry in the program's placement table in
// step, and for the windows with a menu item the caption as well. The constructor creates the
// cursor views, so it must run before the set-up methods, which leave both views switched off. The
// views find widgets by handle through a finder supplied here.
constexpr int32_t kSymbolLibraryItem = 148;
constexpr int32_t kPanelButtonsItem = 149;
constexpr int32_t kVolumeControlsItem = 150;
// The two values written to the placement table's visible field; anything but 0 counts as shown.
constexpr int32_t kShown = -1;
constexpr int32_t kHidden = 0;

// The magnifier's place in pnlToolBar(6), twips.
constexpr int32_t kMagnifierOffset = 30;
// At 15 twips to a pixel the offset is 2 pixels and the side 73.
constexpr int32_t kMagnifierSide = 1095;

// Returns a reference into the program's table, so assigning through it changes the stored state
// directly.
shell::ToolWindowPlace& placement(int32_t window) { return Program().tables.ToolWindowPlacement[window]; }

void setCaption(frmMain& window, int32_t item, const char* caption) {
    // The command bar may not exist yet, in which case the caption is left alone.
    if (window.commandbarMainMenu != nullptr) window.commandbarMainMenu->setCaption(item, caption);
}

// The window is shown and enabled before it is activated, because a hidden or disabled widget
// cannot take the keyboard focus.
void showWithFocus(QWidget* window) {
    window->setVisible(true);
    window->setEnabled(true);
    window->activateWindow();
    window->setFocus();
}

// The zoom window's sizes by the display size setting: view, window, magnification.
struct ZoomWindowSize {
    int32_t view;
    int32_t window;
    int32_t magnification;
};

// Settings other than 0 and 2 all get the middle magnification of 5 and the larger window. In each
// case the window side is the view side plus 20: 75 for 55, 85 for 65.
ZoomWindowSize zoomWindowSize(int32_t displaySize) {
    if (displaySize == 0) return {55, 75, 4};
    if (displaySize == 2) return {55, 75, 7};
    return {65, 85, 5};
}

} // namespace

// The toolbar panels must exist by now, as the magnifier is created inside panel 6.
FloatingToolWindows::FloatingToolWindows(frmMain& window) : m_window(window) {
    window.VistrelV101 = new VistrelV10(&window);
    window.LupexaV101 = new LupexaV10(window.pnlToolBar[6]);
    // The finder holds a pointer to this object, so the two views must not call it after this
    // object is gone.
    const WindowFinder find = [this](platform::Handle handle) { return findWindow(static_cast<int32_t>(handle)); };
    window.VistrelV101->FindWindow = find;
    window.LupexaV101->FindWindow = find;
    Program().windows.MainToolWindows = this;
}

FloatingToolWindows::~FloatingToolWindows() {
    // Leaves the registration alone if another object has taken it over in the meantime.
    if (Program().windows.MainToolWindows == this) Program().windows.MainToolWindows = nullptr;
}

// Knows only the picture windows and the two in-place text boxes; any other handle gives null.
// Handles are narrowed to 32 bits on both sides, so that they compare alike.
QWidget* FloatingToolWindows::findWindow(int32_t handle) const {
    for (PictureBox* box : m_window.picwindow) {
        if (box != nullptr && static_cast<int32_t>(box->hWnd()) == handle) return box;
    }
    for (int32_t box = 0; box < 2; ++box) {
        if (static_cast<int32_t>(m_window.textEditing().TextBoxWindow(box)) == handle) return m_window.Text1[box];
    }
    return nullptr;
}

void FloatingToolWindows::focusMainWindow() {
    m_window.activateWindow();
    m_window.setFocus();
}

// The caption names what the next click will do, so it reads Hide while the library is shown.
// Caption and placement change even when no library is registered; only the work on the window is
// skipped.
void FloatingToolWindows::ShowSymbolLibrary(bool show) {
    shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    if (show) {
        setCaption(m_window, kSymbolLibraryItem, "Hide Symbol &Library");
        if (library != nullptr) {
            showWithFocus(library->LibraryWindow());
            library->StartHoverTimer();
        }
        placement(shell::kSymbolLibraryWindow).visible = kShown;
        return;
    }
    setCaption(m_window, kSymbolLibraryItem, "Display Symbol &Library");
    // The main window takes the focus before the library is hidden, so the focus is not left in a
    // window that disappears.
    focusMainWindow();
    if (library != nullptr) {
        library->LibraryWindow()->hide();
        library->ResetToolTip();
    }
    placement(shell::kSymbolLibraryWindow).visible = kHidden;
}

// The window is loaded at the first show and only hidden afterwards, so later shows reuse it where
// it was left. If loading gives no window, the pointer stays null and the next show tries again.
void FloatingToolWindows::ShowPanelButtons(bool show) {
    if (show) {
        if (m_panelButtons.isNull()) {
            const shell::LoadedToolWindow loaded = simulation::LoadPanelButtonsWindow(&m_window);
            m_panelButtons = loaded.window;
            Program().toolWindows.PanelButtonsWindowHandle = loaded.handle;
            // The labels are refreshed only after the handle is stored in the program state.
            simulation::RefreshPanelButtonLabels();
            const shell::ToolWindowPlace& place = placement(shell::kPanelButtonsWindow);
            if (loaded.window != nullptr) {
                // The stored place is in twips and is applied only on loading.
                loaded.window->move(shell::TwipsToPixels(place.left), shell::TwipsToPixels(place.top));
            }
        }
        setCaption(m_window, kPanelButtonsItem, "Hide Panel Buttons");
        if (!m_panelButtons.isNull()) showWithFocus(m_panelButtons);
        placement(shell::kPanelButtonsWindow).visible = kShown;
        return;
    }
    setCaption(m_window, kPanelButtonsItem, "Display Panel Buttons");
    focusMainWindow();
    if (!m_panelButtons.isNull()) m_panelButtons->hide();
    placement(shell::kPanelButtonsWindow).visible = kHidden;
}

// Unlike the panel buttons, this window is destroyed on hiding, so every show after a hide loads a
// new one.
void FloatingToolWindows::ShowVolumeControls(bool show) {
    if (show) {
        if (m_volumeControls.isNull()) {
            const shell::LoadedToolWindow loaded = simulation::LoadVolumeControlsWindow(&m_window);
            m_volumeControls = loaded.window;
            Program().toolWindows.VolumeWindowMarker = loaded.handle;
        }
        setCaption(m_window, kVolumeControlsItem, "Hide Volume Controls");
        if (!m_volumeControls.isNull()) showWithFocus(m_volumeControls);
        placement(shell::kVolumeWindow).visible = kShown;
        return;
    }
    setCaption(m_window, kVolumeControlsItem, "Display Volume Controls");
    // The focus moves away first, because the window that may hold it is about to be deleted.
    focusMainWindow();
    // Released, so the next show loads the window and sets it up again.
    delete m_volumeControls.data();
    placement(shell::kVolumeWindow).visible = kHidden;
    // Reset along with the deletion, so the program state does not keep the marker of a window
    // that no longer exists.
    Program().toolWindows.VolumeWindowMarker = 0;
}

void FloatingToolWindows::SetDrawingToolOptionsWindowVisible(int32_t visible) {
    // The form is not loaded just to be shown or hidden; without it only the placement entry is
    // updated, with the value exactly as passed.
    if (QWidget* options = shell::LoadedForm("frmDrawingToolOptions")) options->setVisible(visible != 0);
    placement(shell::kDrawingOptionsWindow).visible = visible;
}

void FloatingToolWindows::PlaceSymbolLibraryWindow(int32_t left, int32_t top, int32_t width, int32_t height) {
    shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    if (library == nullptr) return;
    // The arguments are in twips, and each is converted separately. The grid counts below are
    // worked out from the resulting pixel sizes.
    const QRect place(shell::TwipsToPixels(left), shell::TwipsToPixels(top), shell::TwipsToPixels(width),
                      shell::TwipsToPixels(height));
    // The corner is the frame's, the size the window's own, as the window keeps them.
    library->LibraryWindow()->move(place.topLeft());
    library->LibraryWindow()->resize(place.size());
    int32_t remainder = 0;
    shell::ToolWindowState& state = Program().toolWindows;
    // Columns and rows follow from the window's size and the cell box size, so they must be
    // recalculated whenever the size changes. The remainder that both calls hand back is not used.
    state.SymbolGridColumns = library->CalcLibCellWide(place.width(), library->GridCellBoxSize(), remainder);
    state.SymbolGridRows = library->CalcLibCellsHigh(place.height(), library->GridCellBoxSize(), remainder);
}

void FloatingToolWindows::CloseGetPosition() {
    int32_t& mark = Program().toolWindows.GetPositionClosingMark;
    // Only a negative mark asks for closing. It goes back to 0 only after the window has been
    // deleted, so if the form is not loaded the request stays pending for a later call.
    if (mark >= 0) return;
    QWidget* window = shell::LoadedForm("frmGetPosition");
    if (window == nullptr) return;
    window->hide();
    delete window;
    mark = 0;
}

void FloatingToolWindows::SetupVistrelControl() {
    VistrelV10& zoom = *m_window.VistrelV101;
    using V = VistrelV10;
    const std::array<std::pair<int32_t, int32_t>, 16> fixed = {{
        {V::kCursorGap, 10},
        {V::kFrameWidth, 3},
        {V::kCrossWidth, 2},
        {V::kMarkWidth, 5},
        {V::kMarkHeight, 5},
        {V::kCrossLength, 8},
        {V::kFrameColour, shell::QBColor(15)},
        {V::kCrossStyle, 1},
        {V::kReserved, 0},
        {V::kFollowInterval, 40},
        {V::kShowCross, -1},
        {V::kBackColour, shell::QBColor(0)},
        {V::kCrossColour, shell::QBColor(9)},
        {V::kSecondCornerColour, shell::QBColor(4)},
        {V::kShowCornerMarks, -1},
        {V::kFirstCornerColour, shell::QBColor(3)},
    }};
    // The fixed members are set from a table, and those that depend on the user's settings follow
    // separately.
    for (const auto& [member, value] : fixed) zoom.SetMember(member, value);
    // Read once here: a later change of the display size setting takes effect only when this
    // method runs again.
    const ZoomWindowSize size = zoomWindowSize(Program().Settings.zoomWindowDisplaySize);
    zoom.SetMember(V::kViewSide, size.view);
    zoom.SetMember(V::kWindowSide, size.window);
    zoom.SetMember(V::kMagnification, size.magnification);
    // The delay is passed as the address of the setting, not as a number, so the settings object
    // must stay where it is while the control uses it.
    zoom.SetMemberReference(V::kDelay, &Program().Settings.zoomWindowDelay);
    // Comes last, so the zoom window is off once all its members are set.
    zoom.SetMember(V::kEnabled, 0);
}

void FloatingToolWindows::SetUpMagnifierPointer() {
    LupexaV10& magnifier = *m_window.LupexaV101;
    magnifier.setGeometry(shell::TwipsToPixels(kMagnifierOffset), shell::TwipsToPixels(kMagnifierOffset),
                          shell::TwipsToPixels(kMagnifierSide), shell::TwipsToPixels(kMagnifierSide));
    magnifier.SetBackColor(shell::QBColor(15));
    magnifier.SetFrameColor(shell::QBColor(15));
    magnifier.SetFrameWidth(1);
    magnifier.SetMagnification(1);
    magnifier.SetShowCursorMark(true);
    // These are the four windows that the magnifier works over: two picture windows and both text
    // boxes. They must exist by this time, since their handles are read here.
    magnifier.SetTargetWindows({m_window.picwindow[0]->hWnd(), m_window.picwindow[1]->hWnd(),
                                m_window.textEditing().TextBoxWindow(0), m_window.textEditing().TextBoxWindow(1)});
    // The set-up ends with the magnifier off; StartMagnifierPointer switches it on.
    magnifier.SetActive(false);
}

void FloatingToolWindows::StartMagnifierPointer() {
    m_window.LupexaV101->SetActive(true);
    // Refreshed after activation, so it is drawn at once in its active state.
    m_window.LupexaV101->Refresh();
}
