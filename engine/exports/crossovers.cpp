// Exports: the crossover table and the crossover settings.

#include "tr10/crossovers.h"

#include "engine/model/crossovers.h"
#include "engine/state/crossover_settings.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace crossovers_exports {

using namespace tr10::model;
using namespace tr10::state;

// Gives callers access to the crossover table, one byte per rung and column, and to the crossover
// settings, which are single shared bytes. Table access goes through an entry lookup that can come
// back null, in which case a write is dropped and a read gives 0.
TR10_API int32_t SIZELADXOVERARRAY(int32_t rungs, int32_t columns) { return sizeLadXover(rungs, columns) ? 1 : 0; }

TR10_API void SETLADXOVER(int32_t rung, int32_t column, int32_t value) {
    // Just the low byte is kept: 257 is stored as 1 and -1 reads back as 255.
    if (uint8_t* entry = ladXoverEntry(rung, column)) *entry = static_cast<uint8_t>(value);
}

TR10_API int32_t GETLADXOVER(int32_t rung, int32_t column) {
    const uint8_t* entry = ladXoverEntry(rung, column);
    // A result of 0 can mean a stored 0 or no entry at that position.
    return entry ? *entry : 0;
}

TR10_API int32_t GETXOVERBOXSIZE(int32_t pane) {
    // The test keeps the index within panes 0 and 1 before the array is read.
    return pane == 0 || pane == 1 ? crossover().markBoxSize[pane] : 0;
}

TR10_API void SETXOVERMAXSELECTIONS(int32_t selections) {
    crossover().markStyleCount = static_cast<uint8_t>(selections);
}
TR10_API int32_t GETXOVERMAXSELECTIONS(void) { return crossover().markStyleCount; }

TR10_API void SETXOVERCONNECTION(int32_t option) { crossover().connectionFlag = static_cast<uint8_t>(option); }
TR10_API int32_t GETXOVERCONNECTION(void) { return crossover().connectionFlag; }

TR10_API void SETXOVERNOCONNECTION(int32_t option) { crossover().noConnectionFlag = static_cast<uint8_t>(option); }
TR10_API int32_t GETXOVERNOCONNECTION(void) { return crossover().noConnectionFlag; }

TR10_API void SETXOVERSELECTIONS(void) { deriveXoverSelections(); }

} // namespace crossovers_exports
