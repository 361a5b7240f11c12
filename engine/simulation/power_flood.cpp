// The three walks over the flow map and the source tests on test words.

#include "engine/simulation/power_flood.h"

#include "engine/model/power_sources.h"
#include "engine/simulation/flood_regions.h"
#include "engine/simulation/scan_line_walk.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

namespace tr10::sim {
namespace {

// Returns how many units the walk marked.
template <bool kFollowsConductors, bool kSetting, class OnMark = IgnoreMarks>
size_t walk(uint32_t mask, state::MapUnit start, OnMark onMark = {}) {
    // Both maps must have the same shape and hold the start; otherwise nothing is marked and the
    // count is 0. kSetting chooses between setting the mask's bits and clearing them.
    state::FlowMapState& maps = flowMaps();
    if (!maps.flowMap.sameShape(maps.tests) || !maps.tests.contains(start)) return 0;
    return ScanLineWalk<kFollowsConductors, kSetting, OnMark>(maps, mask, onMark).run(start);
}

// Lists the offsets of the units a walk marks that are `remainder` modulo
// `mask` + 1.
struct ListMarks {
    // A pointer, so the offsets reach the caller's list even though the walk is handed this object
    // by value.
    std::vector<size_t>* offsets;
    size_t mask;
    size_t remainder;
    void operator()(size_t offset) const {
        // The mask gives a remainder only when the step is a power of two. With a step of 4 the
        // mask is 3, so for remainder 1 offset 13 is listed and offset 14 is not.
        if ((offset & mask) == remainder) offsets->push_back(offset);
    }
};

// Lists the offsets of the units a walk marks and ends the walk once enough
// watched units are among them.
struct ListMarksUntilWatched {
    std::vector<size_t>* offsets;
    const WatchedUnits* watched;
    size_t* seen;
    bool operator()(size_t offset) const {
        // Listed before the limit is tested, so the unit that ends the walk is in the list too.
        offsets->push_back(offset);
        *seen += static_cast<size_t>(std::count(watched->offsets.begin(), watched->offsets.end(), offset));
        // False ends the walk. An offset that stands twice among the watched ones counts twice
        // towards the limit.
        return *seen < watched->limit;
    }
};

// Shifting by a bit outside 0 to 31 is undefined, so callers test isWordBit first.
constexpr uint32_t bitMask(int32_t bit) { return 1u << bit; }
constexpr bool isWordBit(int32_t bit) { return bit >= 0 && bit <= 31; }

// The three bits of the set whose first entry is `first`, as bits 0..2.
uint32_t setPattern(uint32_t word, int32_t first) {
    // For first 4, a word with bits 4 and 6 gives 5; all three bits give 7.
    uint32_t pattern = 0;
    for (int32_t k = 0; k < 3; ++k) pattern |= hasBit(word, first + k) ? 1u << k : 0u;
    return pattern;
}

const std::vector<PowerPoint>& powerPoints() { return state::powerSources().powerPoints; }

// The test word at the unit a power-point entry floods from; 0 for an entry
// outside the table or a unit outside the map.
uint32_t wordAtEntry(int64_t entry) {
    // Entries count from 1, so entry 0 is refused like one past the end.
    if (entry < 1 || entry > state::upperBoundOf(powerPoints())) return 0;
    const PowerPoint& point = powerPoints()[static_cast<size_t>(entry)];
    return flowMaps().tests.get(point.mapRow, point.mapColumn);
}

} // namespace

void floodPower(int32_t bit, state::MapUnit start) {
    if (!isWordBit(bit)) return;
    state::FlowMapState& maps = flowMaps();
    if (!maps.flowMap.sameShape(maps.tests) || !maps.tests.contains(start)) return;
    // A closed region is filled in one pass where possible. If floodWholeRegion declines, the
    // unit-by-unit walk below does the work.
    if (const std::optional<uint32_t> region = closedRegionAt(maps, start)) {
        if (floodWholeRegion(maps, bitMask(bit), *region)) return;
    }
    noteFloodedUnits(maps, walk<true, true>(bitMask(bit), start));
}

// Starts in one closed region share a pass over it; what that cannot set
// (a unit carried a bit already) and the other starts flood one by one.
void floodPower(const std::vector<FloodStart>& starts) {
    state::FlowMapState& maps = flowMaps();
    // An empty region means the start floods on its own, either because it is invalid or because
    // it lies in no closed region.
    std::vector<std::optional<uint32_t>> regions(starts.size());
    for (size_t k = 0; k < starts.size(); ++k) {
        const FloodStart& from = starts[k];
        const bool inside = isWordBit(from.bit) && maps.flowMap.sameShape(maps.tests) && maps.tests.contains(from.start);
        if (inside) regions[k] = closedRegionAt(maps, from.start);
    }
    std::vector<bool> set(starts.size(), false);
    for (size_t k = 0; k < starts.size(); ++k) {
        if (!regions[k]) continue;
        // Copied because the inner loop below resets regions[k] itself on its first round.
        const uint32_t region = *regions[k];
        uint32_t mask = 0;
        for (size_t j = k; j < starts.size(); ++j) {
            // Bits of starts in the same region are merged: bits 1 and 4 give mask 18 and one
            // pass. An empty region never equals a number, so starts without one stay out.
            if (regions[j] == region) mask |= bitMask(starts[j].bit);
        }
        const bool together = floodWholeRegion(maps, mask, region);
        for (size_t j = k; j < starts.size(); ++j) {
            if (regions[j] != region) continue;
            set[j] = together;
            // Cleared even when the pass failed, so that later rounds do not try the same region
            // again.
            regions[j].reset();
        }
    }
    for (size_t k = 0; k < starts.size(); ++k) {
        // Invalid starts arrive here as well, and the single flood ignores them.
        if (!set[k]) floodPower(starts[k].bit, starts[k].start);
    }
}

void floodPowerSoon(int32_t bit, state::MapUnit start) {
    // Queued starts come back as one batch, so those in a common closed region can share a pass.
    state::floodLater({bit, start}, [](const std::vector<FloodStart>& starts) { floodPower(starts); });
}

void floodPower(int32_t bit, state::MapUnit start, std::vector<size_t>& marked, size_t every, size_t remainder) {
    // Always walks, since a region pass would not report the single offsets. `every` must be a
    // power of two, and 1 with remainder 0 lists every marked unit.
    if (isWordBit(bit)) walk<true, true>(bitMask(bit), start, ListMarks{&marked, every - 1, remainder});
}

void walkPower(int32_t bit, state::MapUnit start) {
    // Unlike floodPower, this takes no region shortcut and does not report the count to
    // noteFloodedUnits.
    if (isWordBit(bit)) walk<true, true>(bitMask(bit), start);
}

void erasePower(int32_t bit, state::MapUnit start) {
    // A negative bit erases all 32 bits at once; a bit above 31 does nothing.
    if (bit < 0) walk<true, false>(~0u, start);
    else if (isWordBit(bit)) walk<true, false>(bitMask(bit), start);
}

void resetPower(int32_t bit, state::MapUnit start) {
    if (isWordBit(bit)) walk<false, false>(bitMask(bit), start);
}

bool resetPower(int32_t bit, state::MapUnit start, std::vector<size_t>& cleared, const WatchedUnits& watched) {
    size_t seen = 0;
    // The walk stops once the limit is reached, so units beyond that point keep their bit and
    // `cleared` holds only those visited. Offsets are added to whatever the list already contains.
    if (isWordBit(bit)) walk<false, false>(bitMask(bit), start, ListMarksUntilWatched{&cleared, &watched, &seen});
    return seen >= watched.limit;
}

bool reachesTwoPhases(uint32_t a, uint32_t b) {
    if (a == 0 || b == 0) return false;
    for (int32_t set = 1; set <= model::kMostSourceSets; ++set) {
        const uint32_t inA = setPattern(a, 3 * set - 2);
        const uint32_t inB = setPattern(b, 3 * set - 2);
        // Each word must carry exactly one phase of the same set, and the two must differ. Bit 1
        // against bit 2 counts; bit 1 against bit 5 does not, as those belong to sets 1 and 2.
        if (std::popcount(inA) == 1 && std::popcount(inB) == 1 && inA != inB) return true;
    }
    return false;
}

int32_t threePointResult(uint32_t a, uint32_t b, uint32_t c, bool threePhaseOnly) {
    // Merging the words means it does not matter which terminal carries which phase.
    const uint32_t reached = a | b | c;
    const int32_t last = state::upperBoundOf(powerPoints());
    int32_t result = 0;
    for (int32_t first = 1; first <= last; first += 3) {
        const uint32_t pattern = setPattern(reached, first);
        if (!threePhaseOnly) {
            // Without threePhaseOnly any complete set gives 1, whatever its kind, and partial sets
            // count for nothing.
            if (pattern == 7) return 1;
            continue;
        }
        const int32_t kind = powerPoints()[static_cast<size_t>(first)].kind;
        if (kind != kSupplyThreePhase && kind != kTransformerSecondaryType6) continue;
        if (pattern == 7) return 3;
        // Only remembered, because a later set may be complete: bits 1 and 2 alone give 2, but
        // with bits 4, 5 and 6 as well the answer is 3.
        if (std::popcount(pattern) == 2) result = 2;
    }
    return result;
}

int32_t firstShortedSet() {
    const int32_t last = state::upperBoundOf(powerPoints());
    for (int32_t first = 1, set = 1; first <= last; first += 3, ++set) {
        const uint32_t terminal1 = wordAtEntry(first);
        const uint32_t terminal2 = wordAtEntry(first + 1);
        // These three tests cover every pair of the set's terminals, so the third terminal's own
        // word need not be read.
        if (hasBit(terminal1, first + 1) || hasBit(terminal1, first + 2) || hasBit(terminal2, first + 2)) return set;
    }
    return 0;
}

bool isPowerPointShorted(int32_t set, int32_t terminal) {
    // Worked out in 64 bits so that a large set number cannot overflow before the range test.
    const int64_t first = 3 * (static_cast<int64_t>(set) - 1) + 1;
    if (first < 1 || first > 31) return false;
    const uint32_t word = wordAtEntry(first + terminal - 1);
    for (int32_t k = 0; k < 3; ++k) {
        // The terminal's own bit is expected and skipped. For set 2, terminal 3, the word at entry
        // 6 is tested for bits 4 and 5.
        if (k + 1 != terminal && hasBit(word, static_cast<int32_t>(first) + k)) return true;
    }
    return false;
}

} // namespace tr10::sim
