// Pending: the windows of the symbol commands note their Setup calls and
// show nothing.

#include "app/forms/simulation/simulation_windows.h"

#include "app/base/pending_calls.h"

namespace simulation {

using shell::NotePendingCall;

void SimulationWindows::ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("frmDelaySetting.Setup", setupType, rung, side, column);
}

void SimulationWindows::ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("frmMPContactLogic.Setup", rung, side, column);
}

} // namespace simulation
