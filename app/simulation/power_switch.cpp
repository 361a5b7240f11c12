// Setting and showing the main power switch.

#include "app/simulation/power_switch.h"

#include "app/base/command_bar.h"
#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/simulation/power_switch_window.h"
#include "app/simulation/simulation_passes.h"
#include "tr10.h"

#include <QString>
#include <array>

namespace simulation {
namespace {

using shell::CallPort;

// Shows a state of the power switch in the main window and, through SetPowerSwitch, stores it in
// the engine too. The other Show functions leave the engine alone, so a caller such as the
// power-on sequence sets its state separately. Picture, tip and colour follow from the state
// number and the settings, and reach the window through the pointer that the register functions
// keep in Program().windows.
constexpr int32_t kPowerCommand = 3;
// Pictures 13..16 show the "ON/OFF" switch in states 0..3, 17..20 the "I/O" one.
constexpr int32_t kFirstSwitchPicture = 13;
constexpr int32_t kInputOutputPictures = 4;
// Indexed by the state; ShowPowerSwitchState checks hasPicture first, so the index stays within 0
// to 3.
constexpr std::array<const char*, 4> kSwitchTips = {
    "Main Power Switch (Power Is OFF)",
    "Main Power Switch (Power Is ON)",
    "Main Power Switch (Power Is OFF, Switch Is TRIPPED)",
    "Main Power Switch (Power Is Disabled)",
};
// There is no entry for disabled (3), so that state leaves the last caption standing.
constexpr std::array<const char*, 3> kPowerCommandCaptions = {"Powe&r On", "Powe&r Off", "Powe&r Reset"};
constexpr int32_t kLightGreen = 10;
constexpr int32_t kLightRed = 12;
constexpr int32_t kYellow = 14;
constexpr int32_t kGrey = 8;

bool hasPicture(int32_t state) { return state >= tr10::kPowerOff && state <= tr10::kPowerDisabled; }

// Only indicator type 0 swaps the colours, giving red while on and green while off; any other
// value counts as "Green/Red".
int32_t powerColour(int32_t state, int32_t indicatorType) {
    // Indicator type -1 is "Green/Red": green while on, red while off.
    const bool greenWhileOn = indicatorType != 0;
    switch (state) {
    case tr10::kPowerOn: return shell::QBColor(greenWhileOn ? kLightGreen : kLightRed);
    case tr10::kPowerOff: return shell::QBColor(greenWhileOn ? kLightRed : kLightGreen);
    case tr10::kPowerTripped: return shell::QBColor(kYellow);
    case tr10::kPowerDisabled: return shell::QBColor(kGrey);
    default: return shell::kBlackRgb;
    }
}

} // namespace

void SetPowerSwitch(int32_t state) {
    SETGLBPOWERSWITCH(state);
    ShowPowerSwitchState(state);
    ShowPowerColour(state);
    if (const CommandBar* bar = shell::Program().windows.MainMenu) bar->enable(kPowerCommand, state != tr10::kPowerDisabled);
}

void ShowPowerSwitchState(int32_t state) {
    if (!hasPicture(state)) return;
    const int32_t style = shell::Program().Settings.powerLabelType != 0 ? kInputOutputPictures : 0;
    PowerSwitchWindow* window = PowerWindow();
    // Tripped (2) in the "I/O" style gives 13 + 4 + 2 = 19.
    CallPort<&PowerSwitchWindow::ShowSwitchPicture>(window, kFirstSwitchPicture + style + state);
    CallPort<&PowerSwitchWindow::SetSwitchTip>(window, QString(kSwitchTips[static_cast<size_t>(state)]));
}

void ShowPowerColour(int32_t state) {
    CallPort<&PowerSwitchWindow::SetIndicatorColour>(PowerWindow(),
                                                      powerColour(state, shell::Program().Settings.powerIndicatorType));
}

void ShowPowerCommandAndSwitch(int32_t state) {
    if (state >= 0 && state < static_cast<int32_t>(kPowerCommandCaptions.size())) {
        CallPort<&PowerSwitchWindow::SetPowerCommandCaption>(
            PowerWindow(), QString(kPowerCommandCaptions[static_cast<size_t>(state)]));
    }
    ShowPowerSwitchState(state);
    ShowPowerColour(state);
}

void EnablePowerSwitchPicture() { CallPort<&PowerSwitchWindow::SetSwitchEnabled>(PowerWindow(), true); }

PowerSwitchWindow* PowerWindow() { return shell::Program().windows.PowerSwitch; }

void RegisterPowerSwitchWindow(PowerSwitchWindow* window) { shell::Program().windows.PowerSwitch = window; }

void UnregisterPowerSwitchWindow(const PowerSwitchWindow* window) {
    // A window that is not the registered one changes nothing, so its late end cannot remove a
    // successor.
    if (shell::Program().windows.PowerSwitch != window) return;
    // Cleared before the passes are dropped, so that PowerWindow() no longer hands out the
    // departing window meanwhile.
    shell::Program().windows.PowerSwitch = nullptr;
    DropSimulationPasses();
}

} // namespace simulation
