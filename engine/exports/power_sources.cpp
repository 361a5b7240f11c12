// Exports: the power-point and transformer tables.

#include "tr10/power_sources.h"

#include "engine/model/power_sources.h"
#include "engine/state/engine_state.h"
#include "engine/state/table_access.h"

using namespace tr10::model;
using namespace tr10::state;

namespace {

std::vector<PowerPoint>& powerPoints() { return engineState().powerSources.powerPoints; }
std::vector<XfmrShort>& transformers() { return engineState().powerSources.transformers; }

} // namespace

TR10_API void SIZEPOWERPOINTARRAY(int32_t n) { sizeTable(powerPoints(), n, false); }
TR10_API void RESIZEPOWERPOINTARRAY(int32_t n) { sizeTable(powerPoints(), n, true); }
TR10_API int32_t GETUBPOWERPOINT(void) { return upperBoundOf(powerPoints()); }
TR10_API void GETPOWERPOINTSTRUCTURE(int32_t n, PowerPoint* record) { copyRecord(powerPoints(), n, record); }
TR10_API void SETPOWERPOINTSTRUCTURE(int32_t n, const PowerPoint* record) { storeRecord(powerPoints(), n, record); }
TR10_API int32_t GETPOWERPOINTPOWERTYPE(int32_t n) { return valueOf(powerPoints(), n, &PowerPoint::kind); }
TR10_API int32_t GETPOWERPOINTCOLORINDEX(int32_t n) { return valueOf(powerPoints(), n, &PowerPoint::colorIndex); }
TR10_API void SETPOWERPOINTCOLORINDEX(int32_t n, int32_t value) {
    if (PowerPoint* point = recordAt(powerPoints(), n)) point->colorIndex = value;
}

TR10_API void SIZEXFMRARRAY(int32_t n) { sizeTable(transformers(), n, false); }
TR10_API void RESIZEXFMRARRAY(int32_t n) { sizeTable(transformers(), n, true); }
TR10_API int32_t GETUBXFMR(void) { return upperBoundOf(transformers()); }
TR10_API void ACCESSXFMRSTRUCTURE(int32_t n, Xfmr* record, int32_t direction) {
    accessTransformer(transformers(), n, record, direction);
}
