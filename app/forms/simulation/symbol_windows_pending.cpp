// Pending: the assignment window notes its Setup call and shows nothing.

#include "app/forms/simulation/simulation_windows.h"

#include "app/base/pending_calls.h"

namespace simulation {

using shell::NotePendingCall;

void SimulationWindows::ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType,
                                             int32_t symbolClass, int32_t setType) {
    NotePendingCall("frmAssignment.Setup", rung, side, column, classType, symbolClass, setType);
}

} // namespace simulation
