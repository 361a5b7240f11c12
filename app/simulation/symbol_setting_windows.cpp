// The windows of the symbol commands, passed on to the simulation's window port.

#include "app/simulation/symbol_setting_windows.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/editing/symbol_setting_windows.h"
#include "app/simulation/simulation_window_port.h"

namespace simulation {
namespace {

using shell::CallPort;

// Lets the editing code open the simulation's symbol windows without depending on the simulation's
// window port. RegisterSymbolSettingWindows puts one shared object behind the editing interface
// into the program's links, and each call on it is forwarded with unchanged arguments through
// CallPort. The port is looked up anew on every call, so registration here does not depend on the
// port being there already.
SimulationWindowPort* simulationWindows() { return shell::Program().windows.SimulationWindows.get(); }

class SimulationSymbolSettingWindows final : public editing::SymbolSettingWindows {
public:
    void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                              int32_t setType) const override {
        CallPort<&SimulationWindowPort::ShowAssignmentWindow>(simulationWindows(), rung, side, column, classType,
                                                              symbolClass, setType);
    }
    // Here the setup type comes before the cell, unlike in the assignment window's call; as all
    // four are int32_t, swapped arguments would still compile.
    void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) const override {
        CallPort<&SimulationWindowPort::ShowDelaySettingWindow>(simulationWindows(), setupType, rung, side, column);
    }
    void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) const override {
        CallPort<&SimulationWindowPort::ShowMPContactLogicWindow>(simulationWindows(), rung, side, column);
    }
    editing::SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel) const override {
        return CallPort<&SimulationWindowPort::SelectSoundEffect>(simulationWindows(), classType, currentChannel);
    }
};

// Stateless, so one constant serves the whole run.
constexpr SimulationSymbolSettingWindows kSymbolSettingWindows;

} // namespace

// The link holds only an address; the constant lives until the program ends, so the pointer stays
// valid and registering twice changes nothing.
void RegisterSymbolSettingWindows() { shell::Program().links.SymbolSettings = &kSymbolSettingWindows; }

} // namespace simulation
