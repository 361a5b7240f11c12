// Exports: the load and push-to-test indicator families of the step.

#include "tr10/load_tests.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/load_tests.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace load_tests_exports {

using namespace tr10::sim;

TR10_API int32_t TESTLOADS(void) { return testLoads(kLoads); }
TR10_API int32_t TESTINDICATORSPUSHTOTEST(void) { return testIndicatorsPushToTest(kPushToTestIndicators); }

} // namespace load_tests_exports
