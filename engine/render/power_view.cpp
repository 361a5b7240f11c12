// The simulation's view as the drawing sees it.

#include "engine/render/power_view.h"

#include "engine/render/scheme_colours.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <bit>

namespace tr10::render {
namespace {

// Power as it is before the simulation is connected: switched off.
class SwitchedOffView : public PowerView {
public:
    int32_t powerSwitchState() const override { return kPowerOff; }
    CellFlowWords cellFlowWords(int32_t, int32_t, int32_t) const override { return CellFlowWords{}; }
    // A word of 0 names no power point, so flowColourOrWire answers it with the plain wire colour.
    uint32_t unitFlowWord(FlowPart, int32_t, int32_t, int32_t, UnitStep) const override { return 0; }
    void recomputeFlowMap() const override {}
};

// Not owned: the view has to live as long as it is connected, and connecting null brings back the
// switched-off view.
const PowerView* g_engineView = nullptr;

} // namespace

void connectEnginePowerView(const PowerView* view) { g_engineView = view; }

const PowerView& powerView() {
    static const SwitchedOffView switchedOff;
    // A view set in the rendering state goes before the engine's, and the switched-off view stands
    // in when neither is there, so callers get a usable reference. The choice is made afresh at
    // each call.
    if (const PowerView* installed = state::rendering().powerView) return *installed;
    return g_engineView ? *g_engineView : switchedOff;
}

bool isRunLook(int32_t powerSwitchState) { return powerSwitchState == kPowerOn || powerSwitchState == kPowerTripped; }

bool isEditLook(int32_t powerSwitchState) {
    return powerSwitchState == kPowerOff || powerSwitchState == kPowerDisabled;
}

int32_t lastFlowBit(uint32_t word) {
    const uint32_t counted = word & ~1u;  // bit 0 names no power point
    // The highest set bit wins: for 22, with bits 1, 2 and 4 set, the result is 31 - 27 = 4. A
    // zero word is caught first, since its 32 leading zeros would give -1.
    return counted == 0 ? 0 : 31 - std::countl_zero(counted);
}

int32_t flowColour(uint32_t word, int32_t row) {
    const PowerPoint* point = state::recordAt(state::powerSources().powerPoints, lastFlowBit(word));
    // Without a power point record the index falls back to 0, the first standard colour.
    const int32_t colourIndex = point ? point->colorIndex : 0;
    return schemeColour(row, kFirstStandardColourEntry + colourIndex);
}

int32_t flowColourOrWire(uint32_t word, int32_t row) {
    return lastFlowBit(word) != 0 ? flowColour(word, row) : schemeColour(row, kWireEntry);
}

} // namespace tr10::render
