// Flooding the sources over the flow map: the terminals' map units, the
// common-point joins and the transformers fed from their primaries.

#include "engine/simulation/source_flood.h"

#include "engine/model/power_sources.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_flood.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/relation_tables.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tr10::sim {
namespace {

// Highest bit joinCommonPoints works on, as the words of the test array are 32 bits wide. With 40
// power-point entries, bits 1 to 31 are joined.
constexpr int32_t kLastWordBit = 31;

// Both ends of the group's range are included. Members without a record or a map unit are left
// out, so the list may be shorter than the group, or empty.
std::vector<state::MapUnit> memberUnits(const CommonPointPtrs& group) {
    const std::vector<CommonPointShort>& members = state::relations().commonPoints;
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
    // A reference to the live array, so the reads below see what the floods in this same call have
    // added.
    const state::MapGrid<uint32_t>& tests = flowMaps().tests;
    const std::vector<state::MapUnit> units = memberUnits(group);
    uint32_t joined = 0;
    // The union is taken before any flooding; bits that reach a member later are left to the next
    // pass of joinCommonPoints.
    for (const state::MapUnit& unit : units) joined |= tests.get(unit);
    bool gained = false;
    for (const state::MapUnit& unit : units) {
        for (int32_t bit = 1; bit <= lastBit; ++bit) {
            // The member's word is read again for each bit because an earlier flood may have
            // reached it. If A carries bit 2 and B and C do not, flooding B can bring the bit to C
            // as well, and C is then skipped.
            if (!hasBit(joined, bit) || hasBit(tests.get(unit), bit)) continue;
            floodPower(bit, unit);
            // Counted only when the bit arrived: a member that cannot take
            // it would otherwise repeat the passes for ever.
            gained = gained || hasBit(tests.get(unit), bit);
        }
    }
    return gained;
}

std::vector<PowerPoint>& powerPoints() { return state::powerSources().powerPoints; }
const std::vector<XfmrShort>& transformers() { return state::powerSources().transformers; }

// Relies on the supply kinds being numbered consecutively.
bool isSupplyKind(int32_t kind) { return kind >= kSupplySinglePhaseTwoWire && kind <= kSupplyThreePhase; }

// A transformer's primary is the left/top line end of its cells, its
// secondary the right/bottom end; a rotated one has them the other way round.
int32_t primaryEnd(const XfmrShort& transformer) {
    return transformer.rotated != 0 ? kMapRightBottomEnd : kMapLeftTopEnd;
}
int32_t secondaryEnd(const XfmrShort& transformer) {
    return transformer.rotated != 0 ? kMapLeftTopEnd : kMapRightBottomEnd;
}

// When the part has no map unit, the point keeps the position it had before.
void storeUnit(PowerPoint& point, int32_t part, const model::GridCell& cell) {
    if (const std::optional<state::MapUnit> unit = mapUnitOfPart(part, cell.rung, cell.side, cell.column)) {
        point.mapRow = unit->row;
        point.mapColumn = unit->column;
    }
}

// The order of the cells matters: cell k belongs to entry k of the secondary set, and isEnergised
// picks its phases by the same index.
std::array<model::GridCell, 3> cellsOf(const XfmrShort& transformer) {
    return model::transformerCells(transformer.rung, transformer.side, transformer.column);
}

// Calls visit(entry) for each entry of the transformer's secondary set that
// the table holds, with k = 0..2 its position in the set.
template <class Visit>
void forEachSecondary(const XfmrShort& transformer, Visit visit) {
    for (int32_t k = 0; k < model::kEntriesPerSet; ++k) {
        const int32_t entry = transformer.firstSecondary + k;
        // Entries count from 1, and an entry the table does not hold is passed over, so a visit
        // always gets a real record.
        PowerPoint* point = entry >= 1 ? state::recordAt(powerPoints(), entry) : nullptr;
        if (point) visit(*point, k);
    }
}

// A placed entry floods from its unit.
void addStart(std::vector<FloodStart>& starts, const PowerPoint& point) {
    // Uses the stored map position, so setAllPowerPointMapPositions must have run since the point
    // or its transformer last moved. The entry number is the bit that is flooded.
    if (point.placed != 0) starts.push_back({point.entryNumber, {point.mapRow, point.mapColumn}});
}

void floodSupplies() {
    std::vector<PowerPoint>& points = powerPoints();
    std::vector<FloodStart> starts;
    for (int32_t first = 1; first <= state::upperBoundOf(points); first += model::kEntriesPerSet) {
        // The kind of a set's first entry decides for the whole set. Sets of three begin at
        // entries 1, 4, 7 and so on.
        if (!isSupplyKind(points[static_cast<size_t>(first)].kind)) continue;
        for (int32_t k = 0; k < model::kEntriesPerSet; ++k) {
            if (const PowerPoint* point = state::recordAt(points, first + k)) addStart(starts, *point);
        }
    }
    floodPower(starts);
}

// Reads the primary ends as flooded so far, so the answer can turn from false to true as more
// sources are flooded.
bool isEnergised(const XfmrShort& transformer) {
    const std::array<model::GridCell, 3> cells = cellsOf(transformer);
    std::array<uint32_t, 3> words{};
    for (size_t k = 0; k < cells.size(); ++k) {
        const std::optional<state::MapUnit> unit =
            mapUnitOfPart(primaryEnd(transformer), cells[k].rung, cells[k].side, cells[k].column);
        // A cell without a map unit counts as carrying no power.
        words[k] = unit ? flowMaps().tests.get(*unit) : 0;
    }
    if (transformer.type == kTransformerSecondaryType6) {
        return threePointResult(words[0], words[1], words[2], true) == 3;
    }
    // These types are judged by the two outer cells alone; the word of the middle cell is not
    // used.
    if (transformer.type == kTransformerSecondaryType4 || transformer.type == kTransformerSecondaryType5) {
        return reachesTwoPhases(words[0], words[2]);
    }
    // A transformer of another type is never energised, so its secondaries are not flooded.
    return false;
}

} // namespace

void setAllPowerPointMapPositions() {
    std::vector<PowerPoint>& points = powerPoints();
    for (int32_t first = 1; first <= state::upperBoundOf(points); first += model::kEntriesPerSet) {
        if (!isSupplyKind(points[static_cast<size_t>(first)].kind)) continue;
        for (int32_t k = 0; k < model::kEntriesPerSet; ++k) {
            PowerPoint* point = state::recordAt(points, first + k);
            if (point && point->placed != 0) storeUnit(*point, kMapCentre, {point->rung, point->side, point->column});
        }
    }
    // Record 0 is not a transformer, so the walk starts at 1, as it does in floodAllSources.
    for (size_t n = 1; n < transformers().size(); ++n) {
        const XfmrShort& transformer = transformers()[n];
        const std::array<model::GridCell, 3> cells = cellsOf(transformer);
        forEachSecondary(transformer, [&](PowerPoint& point, int32_t k) {
            // Stored whether or not the entry is placed; addStart applies that test when flooding.
            storeUnit(point, secondaryEnd(transformer), cells[static_cast<size_t>(k)]);
        });
    }
}

void floodAllSources() {
    std::vector<bool> fed(transformers().size(), false);
    // Bits left from an earlier call would otherwise make a transformer look fed when its source
    // is gone.
    resetTests();
    floodSupplies();
    // Needed before the first transformer is tested, since a primary may get its power only
    // through a common point.
    joinCommonPoints();
    // Handles transformers fed by others whatever their order. If 2 feeds 1, the first pass feeds
    // 2, the second feeds 1 and the third finds nothing and ends the loop. Each further pass needs
    // a newly fed transformer, so the loop is bounded by their number.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t n = 1; n < transformers().size(); ++n) {
            const XfmrShort& transformer = transformers()[n];
            if (transformer.enabled == 0 || fed[n] || !isEnergised(transformer)) continue;
            changed = true;
            fed[n] = true;
            std::vector<FloodStart> starts;
            forEachSecondary(transformer, [&](const PowerPoint& point, int32_t) { addStart(starts, point); });
            floodPower(starts);
            // Joined at once, so that transformers later in the same pass already see the new
            // power.
            joinCommonPoints();
        }
    }
}

void joinCommonPoints() {
    const int32_t lastBit = std::min(kLastWordBit, state::upperBoundOf(state::powerSources().powerPoints));
    bool gained = true;
    // A gain in one group can bring new bits to a group already handled. If group 2 passes a bit
    // to a network that group 1 also touches, group 1 needs another pass.
    while (gained) {
        gained = false;
        for (size_t group = 1; group < state::relations().commonPointPtrs.size(); ++group) {
            // joinGroup stands on the left so that it runs for every group; with gained first, the
            // groups after the first gain would be skipped in that pass.
            gained = joinGroup(state::relations().commonPointPtrs[group], lastBit) || gained;
        }
    }
}

} // namespace tr10::sim
