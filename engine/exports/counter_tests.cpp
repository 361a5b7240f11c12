// Exports: the counter and phase-monitor families of the simulation step.

#include "tr10/counter_tests.h"

#include "engine/simulation/counter_tests.h"
#include "engine/simulation/phase_monitor_tests.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace counter_tests_exports {

TR10_API int32_t TESTSTANDARDCOUNTERS(void) { return tr10::sim::testStandardCounters(); }
TR10_API int32_t TESTUPDOWNCOUNTERS(void) { return tr10::sim::testUpDownCounters(); }
TR10_API int32_t TESTPHASEMONITORS(void) { return tr10::sim::testPhaseMonitors(); }

} // namespace counter_tests_exports
