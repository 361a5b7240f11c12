// Exports: the relay and timer family tests of the simulation step.

#include "tr10/relay_tests.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/relay_tests.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace relay_tests_exports {

using namespace tr10::sim;

TR10_API int32_t TEST2WIRESTANDARDRELAYS(void) { return testRelayFamily(kStandardRelays2Wire); }
TR10_API int32_t TEST2WIREINTERVALRELAYS(void) { return testRelayFamily(kIntervalRelays); }
TR10_API int32_t TEST2WIRERECYCLERELAYS(void) { return testRelayFamily(kRecycleRelays); }
TR10_API int32_t TEST2WIRELATCHINGRELAYS(void) { return testRelayFamily(kLatchingRelays2Wire); }
TR10_API int32_t TEST2WIREALTERNATINGRELAYS(void) { return testRelayFamily(kAlternatingRelays2Wire); }
TR10_API int32_t TEST3WIRELATCHINGRELAYS(void) { return testRelayFamily(kLatchingRelays3Wire); }
TR10_API int32_t TEST3WIREALTERNATINGRELAYS(void) { return testRelayFamily(kAlternatingRelays3Wire); }
TR10_API int32_t TEST4WIRESTANDARDRELAYS(void) { return testRelayFamily(kStandardRelays4Wire); }
TR10_API int32_t TEST4WIREONESHOTRELAYS(void) { return testRelayFamily(kOneShotRelays); }

} // namespace relay_tests_exports
