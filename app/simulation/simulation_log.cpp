// The simulation log's settings and its emptying.

#include "app/simulation/simulation_log.h"

#include "app/base/app_message_box.h"
#include "app/base/list_box_window.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "tr10.h"

namespace simulation {
namespace {

// Keeps the log's switches in the program settings and passes running and line-limit changes to
// the engine. Starting and stopping share one helper that stores and saves the flag; clearing
// touches only the list window, after a confirmation.
constexpr int32_t kOn = -1;
constexpr int32_t kOff = 0;
constexpr char kLogSection[] = "Simulation Log";

shell::ProgramSettings& settings() { return shell::Program().Settings; }

void setLogRunning(int32_t flag) {
    // SaveSetting gets the section and key but no value, so the field is set first.
    settings().simulationLogEnabled = flag;
    shell::SaveSetting(kLogSection, "Enabled");
}

} // namespace

void StartSimulationLog() {
    // With the power off or tripped, only the setting changes here.
    if (GETGLBPOWERSWITCH() == tr10::kPowerOn) SETLOGENABLED(kOn);
    setLogRunning(kOn);
}

void StopSimulationLog() {
    setLogRunning(kOff);
    // Unlike starting, this reaches the engine whatever the power state.
    SETLOGENABLED(kOff);
}

void ToggleClearLogAtPowerOn() {
    // Any nonzero value counts as on: -1 becomes 0, and 0 becomes -1.
    settings().simulationLogClear = settings().simulationLogClear != 0 ? kOff : kOn;
    shell::SaveSetting(kLogSection, "Clear");
}

void ClearSimulationLog() {
    const int32_t answer = shell::AppMsgBox("Are you sure that you want to clear the log?",
                                            platform::user::MB_YESNO | platform::user::MB_ICONQUESTION,
                                            "Clear Log File");
    if (answer == platform::user::IDYES) shell::EmptyListBox(shell::Program().windows.SimulationLogList);
}

void ApplyLogMaxLines(int32_t lines) { SETLOGMAXLINES(lines); }

} // namespace simulation
