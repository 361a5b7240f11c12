// The relay and timer families of the simulation step, each with the turn
// its devices take.

#include "engine/simulation/relay_tests.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/multi_wire_relays.h"
#include "engine/simulation/simulation_step.h"
#include "engine/simulation/two_wire_relays.h"

namespace tr10::sim {
namespace {

// Pairs a family number with the function that gives one device its turn, so that the step can ask
// for a family by number alone. testRelayFamily looks the number up and hands the function to
// testEachDevice, which walks the family's devices and returns one result for them together.
struct RelayFamily {
    int32_t family;
    DeviceTest testDevice;
};

constexpr RelayFamily kRelayFamilies[] = {
    {kStandardRelays2Wire, testStandardRelay2Wire},
    {kIntervalRelays, testIntervalRelay},
    {kRecycleRelays, testRecycleRelay},
    {kLatchingRelays2Wire, testLatchingRelay2Wire},
    {kAlternatingRelays2Wire, testAlternatingRelay2Wire},
    {kLatchingRelays3Wire, testLatchingRelay3Wire},
    {kAlternatingRelays3Wire, testAlternatingRelay3Wire},
    {kStandardRelays4Wire, testStandardRelay4Wire},
    {kOneShotRelays, testOneShotRelay},
};

} // namespace

int32_t testRelayFamily(int32_t family) {
    for (const RelayFamily& relays : kRelayFamilies) {
        if (relays.family == family) return testEachDevice(family, relays.testDevice);
    }
    // A number without a row runs no device test.
    return kNoChange;
}

} // namespace tr10::sim
