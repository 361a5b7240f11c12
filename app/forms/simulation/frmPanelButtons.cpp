// The panel buttons window: its buttons, display modes, skin and events, and
// the simulation windows' methods that reach it.

#include "app/forms/simulation/frmPanelButtons.h"

#include "app/base/fonts.h"
#include "app/base/form_dialog.h"
#include "app/base/program_state.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/tool_windows.h"
#include "app/base/twips.h"
#include "app/forms/simulation/panel_button_presses.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/simulation/panel_button_display.h"
#include "platform/user/windows.h"
#include "tr10.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

using simulation::kPanelButtonsPerRow;

// Twips. The size is also the grid's pitch, so neighbouring buttons touch, and makePanelButton and
// SetDisplayMode must both use it for the window to fit its buttons.
constexpr int32_t kPanelButtonWidth = 1770;
constexpr int32_t kPanelButtonHeight = 435;
// The window's client reaches this far below its lowest row shown.
constexpr int32_t kPanelButtonsBottomMargin = 15;
constexpr char kPanelButtonsDesignFont[] = "MS Sans Serif";

QPushButton* makePanelButton(QWidget* window, int32_t n) {
    auto* button = new QPushButton(window);
    button->setObjectName(QString("pnlPanelButton(%1)").arg(n));
    // Remainder and whole division give column and row: with four to a row, button 6 is in column
    // 2 of row 1, at left 3540 and top 435 twips.
    const int32_t left = n % kPanelButtonsPerRow * kPanelButtonWidth;
    const int32_t top = n / kPanelButtonsPerRow * kPanelButtonHeight;
    button->setGeometry(TwipsRect(left, top, kPanelButtonWidth, kPanelButtonHeight));
    return button;
}

// The mode that fits the power switch as it is: a window loaded while the
// circuit runs, or after the breaker tripped, shows only the buttons that act.
int32_t panelModeOfPowerSwitch() {
    const int32_t state = GETGLBPOWERSWITCH();
    const bool running = state == tr10::kPowerOn || state == tr10::kPowerTripped;
    return running ? simulation::kPanelButtonsWithActions : simulation::kAllPanelButtons;
}

// Null while the slot is empty or holds a window of another type, so callers must test the result.
frmPanelButtons* loadedPanelButtons() {
    return dynamic_cast<frmPanelButtons*>(shell::Program().windows.PanelButtonsWindow);
}

} // namespace

frmPanelButtons::frmPanelButtons(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmPanelButtons");
    setWindowTitle("Panel Buttons");
    QFont designFont{QString(kPanelButtonsDesignFont)};
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    m_handle = platform::user::registerWindow(
        std::make_unique<platform::user::Window>(platform::user::WindowKind::TopLevel));
    // Every button must exist before SetDisplayMode runs below, since it uses each array entry
    // without a null test.
    for (int32_t n = 0; n < shell::kPanelButtonCount; ++n) pnlPanelButton[n] = makePanelButton(this, n);
    new PanelButtonPresses(*this, pnlPanelButton);  // owned by the window
    shell::ReplaceFormFont(this, kPanelButtonsDesignFont, shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
    SetDisplayMode(panelModeOfPowerSwitch());
    // The slot is filled last, so a caller that reaches the window through loadedPanelButtons
    // finds its buttons, font and mode in place. Captions are not set here but by RefreshLabels.
    shell::Program().windows.PanelButtonsWindow = this;
}

frmPanelButtons::~frmPanelButtons() {
    // The constructor's steps are undone in reverse order: slot, skin, then the registered handle.
    shell::LeaveSlot(shell::Program().windows.PanelButtonsWindow, this);
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
    platform::user::unregisterWindow(m_handle);
}

void frmPanelButtons::SetDisplayMode(int32_t mode) {
    for (int32_t n = 0; n < shell::kPanelButtonCount; ++n) {
        // Any mode other than kAllPanelButtons hides the buttons without actions. Shown buttons
        // keep their grid places, so gaps can remain within a row.
        const bool shown = mode == simulation::kAllPanelButtons || simulation::PanelButtonHasActions(n);
        pnlPanelButton[n]->setVisible(shown);
    }
    const int32_t rows = simulation::PanelButtonRowsShown(mode);
    // The width stays 4 * 1770 = 7080 twips. Five rows give a height of 5 * 435 + 15 = 2190 twips,
    // two rows 885. A fixed size also keeps the user from resizing the window.
    setFixedSize(shell::TwipsToPixels(kPanelButtonsPerRow * kPanelButtonWidth),
                 shell::TwipsToPixels(rows * kPanelButtonHeight + kPanelButtonsBottomMargin));
}

void frmPanelButtons::RefreshLabels() {
    for (int32_t n = 0; n < shell::kPanelButtonCount; ++n) {
        pnlPanelButton[n]->setText(simulation::PanelButtonCaption(n));
        // Paints now instead of waiting for the event loop, so the caption shows even if the
        // caller stays busy.
        pnlPanelButton[n]->repaint();
    }
}

void frmPanelButtons::ApplySkin() { shell::SkinWindow(this); }

bool frmPanelButtons::event(QEvent* event) {
    // The event must still go on to QWidget, which dispatches it to handlers such as closeEvent.
    if (event->type() == QEvent::WindowActivate) shell::ResetSymbolToolTip();
    return QWidget::event(event);
}

void frmPanelButtons::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window loaded and in its slot, and the hiding is left to
    // ShowPanelButtons.
    event->ignore();
    shell::ShowPanelButtons(false);
}

namespace simulation {

shell::LoadedToolWindow SimulationWindows::LoadPanelButtonsWindow(QWidget* owner) {
    // The constructor enters the window in the program's slot itself. As a Qt child it is deleted
    // along with its owner.
    auto* window = new frmPanelButtons(owner);
    return {window, static_cast<int32_t>(window->hWnd())};
}

void SimulationWindows::RefreshPanelButtonLabels() {
    if (frmPanelButtons* window = loadedPanelButtons()) window->RefreshLabels();
}

// Without a loaded window the mode is dropped, which loses nothing: a window loaded later takes
// its mode from the power switch.
void SimulationWindows::SetPanelButtonsDisplayMode(int32_t mode) {
    if (frmPanelButtons* window = loadedPanelButtons()) window->SetDisplayMode(mode);
}

} // namespace simulation
