// Pending: the windows of the symbol commands note their Setup calls and
// show nothing.

#include "app/forms/simulation/simulation_windows.h"

#include "app/base/pending_calls.h"

namespace simulation {

using shell::NotePendingCall;

void SimulationWindows::ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType,
                                             int32_t symbolClass, int32_t setType) {
    NotePendingCall("frmAssignment.Setup", rung, side, column, classType, symbolClass, setType);
}

void SimulationWindows::ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("frmMPContactLogic.Setup", rung, side, column);
}

} // namespace simulation
