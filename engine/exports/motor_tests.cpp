// Exports: the motor family of the simulation step and its switch sweeps.

#include "tr10/motor_tests.h"

#include "engine/simulation/motor_tests.h"

TR10_API int32_t TESTMOTORS(void) { return tr10::sim::testMotors(); }
