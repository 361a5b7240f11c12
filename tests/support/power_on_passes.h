// The engine's compilation passes of switching the power on, in the
// program's order, up to the power switch set: the tests' simulation runs
// and the power-on benchmark run the same passes.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace testing_support {

// The class type whose symbols' first property the compilation clears.
inline constexpr int32_t kPowerOnClearedClassType = 13;

inline void RunPowerOnPasses(int32_t rungs, int32_t columns) {
    RESETINVALIDXOVERS();
    PREPARECELLSFORPOWERON(rungs, columns);
    SETTESTALLFLAG();
    GENERATERUNGNUMBERS();
    SETALLPROPERTY1(kPowerOnClearedClassType, 0);
    GENERATECONTACTLOCATIONS();
    SETALLPOWERPOINTMAPPOSITIONS();
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    RESETFLOWMAPTESTMODIFIEDARRAY();
    SETMAPDLL(0);
    SYNCHRONIZEFLOWMAPTESTS();
    SETGLBPOWERSWITCH(1);
}

} // namespace testing_support
