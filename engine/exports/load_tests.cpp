// Exports: the load and push-to-test indicator families of the step.

#include "tr10/load_tests.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/load_tests.h"

using namespace tr10::sim;

TR10_API int32_t TESTLOADS(void) { return testLoads(kLoads); }
TR10_API int32_t TESTINDICATORSPUSHTOTEST(void) { return testIndicatorsPushToTest(kPushToTestIndicators); }
