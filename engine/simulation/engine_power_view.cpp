// The engine's own power view over the power switch and the flow map.

#include "engine/simulation/engine_power_view.h"

#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_switch.h"
#include "engine/simulation/source_flood.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"

#include <optional>

namespace tr10::sim {
namespace {

// Answers the drawing's questions from live simulation state, holding no data of its own. Words
// come from the tests array as it stands, so they are as fresh as the last flood; recomputeFlowMap
// floods all sources again. A missing cell or unit reads as zero words.
class EnginePowerView : public render::PowerView {
public:
    int32_t powerSwitchState() const override { return sim::powerSwitchState(); }
    render::CellFlowWords cellFlowWords(int32_t rung, int32_t side, int32_t column) const override {
        const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
        return cell ? cellTestWords(*cell, rung, side, column) : render::CellFlowWords{};
    }
    uint32_t unitFlowWord(render::FlowPart part, int32_t rung, int32_t side, int32_t column,
                          render::UnitStep step) const override {
        const std::optional<state::MapUnit> unit = mapUnitOfPart(part, rung, side, column);
        // The step is added to the part's unit in map rows and columns, after the part has been
        // located.
        return unit ? flowMaps().tests.get(unit->row + step.rows, unit->column + step.columns) : 0;
    }
    void recomputeFlowMap() const override { floodAllSources(); }
};

} // namespace

const render::PowerView& enginePowerView() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const EnginePowerView view;
    return view;
}

} // namespace tr10::sim
