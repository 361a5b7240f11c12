// Exports: the motor family of the simulation step and its switch sweeps.

#include "tr10/motor_tests.h"

#include "engine/simulation/motor_tests.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace motor_tests_exports {

TR10_API int32_t TESTMOTORS(void) { return tr10::sim::testMotors(); }

TR10_API int32_t CLOSEMOTORSWITCHES(int32_t* shorted) {
    int32_t found = 0;
    const int32_t moved = tr10::sim::closeMotorSwitches(found);
    if (shorted) *shorted = found;
    return moved;
}

} // namespace motor_tests_exports
