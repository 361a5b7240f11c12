// Exports: the power walks over the flow map, flooding all sources, the
// source tests and the repainting of a cell's test spots.

#include "tr10/power_flood.h"

#include "engine/render/test_spots.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/source_flood.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace power_flood_exports {

using namespace tr10::sim;

TR10_API void FLOWPOWERINMAP(int32_t bit, int32_t row, int32_t column) { floodPowerSoon(bit, {row, column}); }
TR10_API void ERASEPOWERINMAP(int32_t bit, int32_t row, int32_t column) { erasePower(bit, {row, column}); }
TR10_API void RESETPOWERINMAP(int32_t bit, int32_t row, int32_t column) { resetPower(bit, {row, column}); }

TR10_API void SETALLPOWERPOINTMAPPOSITIONS(void) { setAllPowerPointMapPositions(); }
TR10_API void FLOWMAPALLPOWERPOINTS(void) { floodAllSources(); }
TR10_API void FLOWMAPALLCOMMONPOINTS(void) { joinCommonPoints(); }

TR10_API int32_t GET2PTPOWERSOURCERESULT(int32_t a, int32_t b) {
    return reachesTwoPhases(static_cast<uint32_t>(a), static_cast<uint32_t>(b)) ? 1 : 0;
}

TR10_API int32_t GET3PTPOWERSOURCERESULT(int32_t a, int32_t b, int32_t c, int32_t flag) {
    return threePointResult(static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c), flag != 0);
}

TR10_API int32_t ISCIRCUITSHORTED(void) { return firstShortedSet(); }
TR10_API int32_t ISPOWERPOINTSHORTED(int32_t set, int32_t terminal) {
    return isPowerPointShorted(set, terminal) ? -1 : 0;
}

TR10_API void REPAINTSYMBOLTESTSPOTSBYAREA(int32_t deviceContext, const PaneRect* box, const LadIndexCell* cell,
                                           const SymbolTestSpot* spots, int32_t clip) {
    if (box && cell && spots) tr10::render::repaintTestSpots(deviceContext, *box, *cell, spots, clip != 0);
}

} // namespace power_flood_exports
