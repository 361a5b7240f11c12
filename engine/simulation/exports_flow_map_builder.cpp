// Exports: building the flow map, the power-on and power-off services
// around it, and the switched paths of multi-wire symbols.

#include "tr10/flow_map.h"

#include "engine/simulation/flow_map_builder.h"
#include "engine/simulation/multi_wire_paths.h"

using namespace tr10::sim;

// Exposes the flow map services as plain exported functions that forward to the engine. Apart from
// the multi-wire call, they hand their arguments on as they are, with no checks here.
TR10_API void SETMAPDLL(int32_t key) { buildFlowMap(key); }
TR10_API void RESETINVALIDXOVERS(void) { resetInvalidCrossovers(); }
TR10_API void SETLADINDEXRESETVALUES(void) { saveResetValues(); }
TR10_API void RESETLADINDEXRESETVALUES(void) { restoreResetValues(); }

TR10_API void SETMOTORSTATUSBITSPROCEDURE(int32_t rung, int32_t side, int32_t column, int32_t code) {
    setMotorStatusBits(rung, side, column, code);
}

TR10_API int32_t ISCELLPOWERPOINT(int32_t rung, int32_t side, int32_t column) {
    return supplyEntryInCell(rung, side, column);
}
TR10_API int32_t ISCELLXFMR(int32_t rung, int32_t side, int32_t column) {
    return secondaryEntryInCell(rung, side, column);
}

TR10_API void SETMULTIWIREDYNAMICMAPVALUES(const LadIndexCell* cell, int32_t rung, int32_t side, int32_t column,
                                           int32_t state, int32_t mode) {
    // A null cell leaves the map untouched.
    if (!cell) return;
    // Only these five fields of the caller's record are used. The position comes from the separate
    // arguments and is not compared with the cell, so the caller must keep the two matched.
    const MultiWireCell multiWire =
        multiWireCellOf(cell->mapValue, cell->rotation, cell->faultCode, cell->frame, cell->symbolPointer);
    switchMultiWire(multiWire, rung, side, column, state, mode);
}
