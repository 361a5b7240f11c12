// One simulation step over the table of the fifteen device families, each
// with its sweeps and the rule by which its result refreshes the panes.

#include "engine/simulation/simulation_step.h"

#include "engine/render/pane_buffer.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/contact_actions.h"
#include "engine/simulation/counter_tests.h"
#include "engine/simulation/load_tests.h"
#include "engine/simulation/motor_tests.h"
#include "engine/simulation/phase_monitor_tests.h"
#include "engine/simulation/relay_tests.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/switch_actions.h"
#include "engine/state/simulation_state.h"

namespace tr10::sim {
namespace {

// What follows a family's test.
enum class Sweeps { Contacts, LoadSwitches, MotorSwitches, None };
// Which results of a family's test refresh the panes.
enum class Refresh { OnChange, OnAnyResult };

// One row of the step's table. The order of the rows is the order of execution, and the family
// number is also the index into the services' tests, so each row needs a test installed under its
// number.
struct FamilyStep {
    int32_t family;
    Sweeps sweeps;
    Refresh refresh;
};

// The families in the order of the step.
constexpr FamilyStep kFamilySteps[] = {
    {kStandardRelays2Wire, Sweeps::Contacts, Refresh::OnChange},
    {kIntervalRelays, Sweeps::Contacts, Refresh::OnChange},
    {kRecycleRelays, Sweeps::Contacts, Refresh::OnChange},
    {kLatchingRelays2Wire, Sweeps::Contacts, Refresh::OnChange},
    {kAlternatingRelays2Wire, Sweeps::Contacts, Refresh::OnChange},
    {kLatchingRelays3Wire, Sweeps::Contacts, Refresh::OnChange},
    {kAlternatingRelays3Wire, Sweeps::Contacts, Refresh::OnAnyResult},
    {kStandardRelays4Wire, Sweeps::Contacts, Refresh::OnAnyResult},
    {kOneShotRelays, Sweeps::Contacts, Refresh::OnAnyResult},
    {kLoads, Sweeps::LoadSwitches, Refresh::OnChange},
    {kPushToTestIndicators, Sweeps::None, Refresh::OnChange},
    {kMotors, Sweeps::MotorSwitches, Refresh::OnChange},
    {kStandardCounters, Sweeps::Contacts, Refresh::OnChange},
    {kUpDownCounters, Sweeps::Contacts, Refresh::OnChange},
    {kPhaseMonitors, Sweeps::Contacts, Refresh::OnAnyResult},
};

// Builds a fresh set by value. The loop gives one shared test to the relay families and relies on
// their numbers running without a gap from kStandardRelays2Wire to kOneShotRelays. The lambdas
// only drop the family argument, which those tests do not take.
StepServices engineStepServices() {
    StepServices services;
    for (int32_t family = kStandardRelays2Wire; family <= kOneShotRelays; ++family) {
        services.tests[static_cast<size_t>(family)] = testRelayFamily;
    }
    services.tests[kLoads] = testLoads;
    services.tests[kPushToTestIndicators] = testIndicatorsPushToTest;
    services.tests[kMotors] = [](int32_t) { return testMotors(); };
    services.tests[kStandardCounters] = [](int32_t) { return testStandardCounters(); };
    services.tests[kUpDownCounters] = [](int32_t) { return testUpDownCounters(); };
    services.tests[kPhaseMonitors] = [](int32_t) { return testPhaseMonitors(); };
    services.openContacts = openContactsInStep;
    services.closeContacts = closeContactsInStep;
    services.openSwitches = openSwitches;
    services.closeSwitches = closeSwitches;
    services.openMotorSwitches = openMotorSwitches;
    services.closeMotorSwitches = closeMotorSwitches;
    services.timeOfDay = timeOfDay;
    services.refreshScreens = render::copyShownPanesToWindows;
    return services;
}

// Built on the first call and then shared. Handing out a reference lets a service replaced through
// stepServices() take effect at the next call the step makes.
StepServices& installedServices() {
    static StepServices services = engineStepServices();
    return services;
}

// A result of kStillTiming (2) from a standard 2-wire relay asks for no refresh, while the same 2
// from the phase monitors does.
bool refreshes(Refresh rule, int32_t result) {
    return rule == Refresh::OnChange ? result == kChanged : result != kNoChange;
}

// Runs the sweeps after a family's test; false when they found a short.
// A switch sweep that moved something asks for a refresh.
bool runSweeps(const FamilyStep& step, int32_t result, bool& refresh) {
    const StepServices& services = installedServices();
    int32_t shorted = 0;
    switch (step.sweeps) {
    case Sweeps::Contacts:
        // Devices that are still timing move no contacts here. The sweeps' return values can be
        // ignored because kChanged already asks for a refresh under both rules.
        if (result != kChanged) return true;
        services.openContacts(step.family);
        services.closeContacts(step.family, shorted);
        break;
    case Sweeps::LoadSwitches: {
        // Unlike contacts, load switches are also swept on kStillTiming, since reaction switches
        // may be waiting for their own delays to run out.
        if (result == kNoChange) return true;
        // Read once, so that both sweeps measure the delays against the same moment.
        const float now = services.timeOfDay();
        // Opening has to come first: it takes a load from kSwitchingOn (7) to kSwitchingOnNcDone
        // (11) when no switch waits, and the closing sweep can then take 11 to kOn (6) within the
        // same step.
        refresh |= services.openSwitches(now) == 1;
        refresh |= services.closeSwitches(now, shorted) == 1;
        break;
    }
    case Sweeps::MotorSwitches:
        if (result == kNoChange) return true;
        refresh |= services.openMotorSwitches() == 1;
        refresh |= services.closeMotorSwitches(shorted) == 1;
        break;
    case Sweeps::None:
        break;
    }
    return shorted == 0;
}

} // namespace

StepServices& stepServices() { return installedServices(); }

// Assigns into the existing object, so references already obtained from stepServices() stay valid
// and see the engine's services again.
void restoreStepServices() { installedServices() = engineStepServices(); }

void setTestAllLatch() { state::simulation().testAllLatch = 1; }

int32_t testAll() {
    if (state::simulation().testAllLatch == 0) return 0;
    int32_t sum = 0;
    bool refresh = false;
    for (const FamilyStep& step : kFamilySteps) {
        const int32_t result = installedServices().tests[static_cast<size_t>(step.family)](step.family);
        sum += result;
        refresh |= refreshes(step.refresh, result);
        // Leaves at once on a short, which also drops a refresh that an earlier family had asked
        // for.
        if (!runSweeps(step, result, refresh)) return -1;
    }
    // With results of 0, 1 and 2, a zero sum means that no family reported anything.
    if (sum == 0) return 0;
    setTestAllLatch();
    if (refresh) installedServices().refreshScreens();
    return 0;
}

} // namespace tr10::sim
