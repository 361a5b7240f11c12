// The simulation's view as the drawing sees it.

#include "engine/render/power_view.h"

#include "engine/state/engine_state.h"
#include "engine/state/table_access.h"
#include "engine/render/scheme_colours.h"
#include "engine/simulation/flow_map.h"
#include "tr10/constants.h"

#include <bit>

namespace tr10::render {
namespace {

// The engine's own flow map; the engine has no power switch of its own yet,
// so it reads as switched off, as it is when the engine is loaded.
class EnginePowerView : public PowerView {
public:
    int32_t powerSwitchState() const override { return kPowerOff; }
    CellFlowWords cellFlowWords(int32_t rung, int32_t side, int32_t column) const override {
        const LadIndexCellShort* cell = model::engineState().ladderIndex.cell(rung, side, column);
        return cell ? sim::cellTestWords(*cell, rung, side, column) : CellFlowWords{};
    }
};

} // namespace

const PowerView& powerView() {
    static const EnginePowerView engine;
    const PowerView* installed = model::engineState().rendering.powerView;
    return installed ? *installed : engine;
}

bool isRunLook(int32_t powerSwitchState) { return powerSwitchState == kPowerOn || powerSwitchState == kPowerTripped; }

int32_t lastFlowBit(uint32_t word) {
    const uint32_t counted = word & ~1u;  // bit 0 names no power point
    return counted == 0 ? 0 : 31 - std::countl_zero(counted);
}

int32_t flowColour(uint32_t word, int32_t row) {
    const PowerPoint* point = model::recordAt(model::engineState().powerSources.powerPoints, lastFlowBit(word));
    const int32_t colourIndex = point ? point->colorIndex : 0;
    return schemeColour(row, kFirstStandardColourEntry + colourIndex);
}

} // namespace tr10::render
