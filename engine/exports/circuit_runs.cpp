// Exports: initial map values, test-point pointers, the circuit-run arrays,
// the load reset and frame steps.

#include "tr10/circuit_runs.h"

#include "engine/simulation/circuit_runs.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace circuit_runs_exports {

using namespace tr10::sim;

TR10_API void SETALLINITIALMAPVALUES(int32_t symbol) { setAllInitialMapValues(symbol); }
TR10_API void SETTESTPOINTPTRS(LadIndexCellShort* cell, int32_t side) {
    if (cell) setTestPointPointers(*cell, side);
}
TR10_API void SETALLTESTPOINTPTRS(void) { setAllTestPointPointers(); }
TR10_API int32_t GETTOTALOFCLASSTYPE(int32_t classType, int32_t symbolClass) {
    return totalOfClassType(classType, symbolClass);
}
TR10_API void BUILDCIRCUITRUNARRAY(int32_t array, int32_t classType, int32_t symbolClass, int32_t restart) {
    buildCircuitRunArray(array, classType, symbolClass, restart != 0);
}
TR10_API void BUILDALLCIRCUITRUNARRAYS(void) { buildAllCircuitRunArrays(); }
TR10_API void RESETALLCIRCUITRUNARRAYS(void) { resetAllCircuitRunArrays(); }
TR10_API int32_t GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(int32_t array, int32_t rung, int32_t side, int32_t column) {
    return circuitRunIndex(array, rung, side, column);
}
TR10_API void RESETLOADSTATUSTOOFF(int32_t rungs, int32_t columns) { resetLoadStatusToOff(rungs, columns); }
TR10_API void PREPARECELLSFORPOWERON(int32_t rungs, int32_t columns) { prepareCellsForPowerOn(rungs, columns); }
TR10_API void RESTORECELLSAFTERPOWEROFF(int32_t rungs, int32_t columns) { restoreCellsAfterPowerOff(rungs, columns); }
TR10_API int32_t SYMBOLNEXTFRAME(int32_t rung, int32_t side, int32_t column) {
    return symbolNextFrame(rung, side, column) ? -1 : 0;
}
TR10_API int32_t SYMBOLPREVIOUSFRAME(int32_t rung, int32_t side, int32_t column) {
    return symbolPreviousFrame(rung, side, column) ? -1 : 0;
}

} // namespace circuit_runs_exports
