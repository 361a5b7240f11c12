// Setting the main power switch.

#include "app/simulation/power_switch.h"

#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/simulation/simulation_pending.h"
#include "tr10.h"

namespace simulation {
namespace {

constexpr int32_t kPowerCommand = 3;

} // namespace

void SetPowerSwitch(int32_t state) {
    SETGLBPOWERSWITCH(state);
    ShowPowerSwitch(state);
    ShowPowerColour(state);
    if (const CommandBar* bar = shell::Program().windows.MainMenu) bar->enable(kPowerCommand, state != tr10::kPowerDisabled);
}

} // namespace simulation
