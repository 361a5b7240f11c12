// Joining common points over the flow map.

#include "engine/simulation/source_flood.h"

#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_flood.h"
#include "engine/state/engine_state.h"
#include "engine/state/table_access.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tr10::sim {
namespace {

using state::engineState;

constexpr int32_t kLastWordBit = 31;

std::vector<state::MapUnit> memberUnits(const CommonPointPtrs& group) {
    const std::vector<CommonPointShort>& members = engineState().relations.commonPoints;
    std::vector<state::MapUnit> units;
    for (int32_t n = group.first; n <= group.last; ++n) {
        const CommonPointShort* member = state::recordAt(members, n);
        if (!member) continue;
        const std::optional<state::MapUnit> unit =
            mapUnitOfPart(kMapCentre, member->rung, member->side, member->column);
        if (unit) units.push_back(*unit);
    }
    return units;
}

// Floods the group's missing bits into each member; true when a member gained one.
bool joinGroup(const CommonPointPtrs& group, int32_t lastBit) {
    const state::MapGrid<uint32_t>& tests = flowMaps().tests;
    const std::vector<state::MapUnit> units = memberUnits(group);
    uint32_t joined = 0;
    for (const state::MapUnit& unit : units) joined |= tests.get(unit);
    bool gained = false;
    for (const state::MapUnit& unit : units) {
        for (int32_t bit = 1; bit <= lastBit; ++bit) {
            if (!hasBit(joined, bit) || hasBit(tests.get(unit), bit)) continue;
            floodPower(bit, unit);
            // Counted only when the bit arrived: a member that cannot take
            // it would otherwise repeat the passes for ever.
            gained = gained || hasBit(tests.get(unit), bit);
        }
    }
    return gained;
}

} // namespace

void joinCommonPoints() {
    const state::EngineState& state = engineState();
    const int32_t lastBit = std::min(kLastWordBit, state::upperBoundOf(state.powerSources.powerPoints));
    bool gained = true;
    while (gained) {
        gained = false;
        for (size_t group = 1; group < state.relations.commonPointPtrs.size(); ++group) {
            gained = joinGroup(state.relations.commonPointPtrs[group], lastBit) || gained;
        }
    }
}

} // namespace tr10::sim
