// The options windows' calls into the other subsystems.

#include "app/projects/option_effects.h"

#include "app/documents/help/active_help.h"
#include "app/editing/edit_step.h"
#include "app/simulation/power_switch.h"
#include "tr10.h"

namespace projects {
namespace {

// Forwards the options windows' requests to the help, simulation and editing subsystems and keeps
// no state of its own.
constexpr int32_t kPowerSwitchOff = 0;
constexpr int32_t kPowerSwitchDisabled = 3;

} // namespace

void ShowOptionsPageHelp(int32_t helpKind, int32_t page) {
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(helpKind, 0, page, 0, 0));
}

void ShowPowerIndicatorLook() { simulation::ShowPowerColour(kPowerSwitchOff); }

void ShowPowerSwitchLook() {
    // The grid-layer setting chooses the look: a nonzero value draws the switch as off and zero
    // draws it as disabled; no other state is passed from here.
    simulation::ShowPowerSwitchState(GETGLBDISPLAYGRIDLAYER() != 0 ? kPowerSwitchOff : kPowerSwitchDisabled);
}

void RefreshSymbolPictures() { editing::RefreshMultiCellSymbolPictures(); }

void EndEditStepWithChange() { editing::EditStep().Changed(); }

void EndEditStepKeepingUndo() { editing::EditStep::UndoUntouched().Changed(); }

} // namespace projects
