// The engine's own power view over the power switch and the flow map.

#include "engine/simulation/engine_power_view.h"

#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_switch.h"
#include "engine/state/engine_state.h"

namespace tr10::sim {
namespace {

class EnginePowerView : public render::PowerView {
public:
    int32_t powerSwitchState() const override { return sim::powerSwitchState(); }
    render::CellFlowWords cellFlowWords(int32_t rung, int32_t side, int32_t column) const override {
        const LadIndexCellShort* cell = state::engineState().ladderIndex.cell(rung, side, column);
        return cell ? cellTestWords(*cell, rung, side, column) : render::CellFlowWords{};
    }
};

} // namespace

const render::PowerView& enginePowerView() {
    static const EnginePowerView view;
    return view;
}

} // namespace tr10::sim
