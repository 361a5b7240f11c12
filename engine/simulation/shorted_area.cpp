// The shorted-area highlight: the shorted terminals' power alone, with the
// branches cut away that lead to none of them.

#include "engine/simulation/shorted_area.h"

#include "engine/model/grid_services.h"
#include "engine/model/power_sources.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/join_tree.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/source_flood.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tr10::sim {
namespace {

// A source set: the entries of its terminals found shorted at the trip, and
// the units of its terminals that a cut looks at (the first two always, the
// third only when it is placed).
struct ShortedSet {
    std::vector<int32_t> shorted;
    std::vector<state::MapUnit> terminalUnits;
};

state::MapUnit unitOf(const PowerPoint& point) { return {point.mapRow, point.mapColumn}; }

std::vector<ShortedSet> findShortedSets() {
    const std::vector<PowerPoint>& points = state::powerSources().powerPoints;
    std::vector<ShortedSet> sets;
    for (int32_t set = 1, first = 1; first <= state::upperBoundOf(points); ++set, first += model::kEntriesPerSet) {
        ShortedSet found;
        for (int32_t terminal = 1; terminal <= model::kEntriesPerSet; ++terminal) {
            const int32_t entry = first + terminal - 1;
            const PowerPoint* point = state::recordAt(points, entry);
            if (!point) continue;
            if (point->placed && isPowerPointShorted(set, terminal)) found.shorted.push_back(entry);
            if (terminal < model::kEntriesPerSet || point->placed) found.terminalUnits.push_back(unitOf(*point));
        }
        sets.push_back(std::move(found));
    }
    return sets;
}

void floodShortedTerminals(const std::vector<ShortedSet>& sets) {
    resetTests();
    for (const ShortedSet& set : sets) {
        for (int32_t entry : set.shorted) {
            const PowerPoint& point = state::powerSources().powerPoints[static_cast<size_t>(entry)];
            floodPower(point.entryNumber, unitOf(point));
        }
    }
    joinCommonPoints();
}

// Larger wiring is cut by clearing walks alone rather than held in a tree.
constexpr size_t kMostTreeUnits = size_t{1} << 20;
constexpr size_t kWalksPerTree = 4;

class BranchCutter {
public:
    BranchCutter(const ShortedSet& set, int32_t bit) : m_set(set), m_bit(bit) {}

    // Tries a cut into each neighbour of the grid point (above, right, below,
    // and left when asked) with the grid point itself taken out of the wiring.
    void cutAround(state::MapUnit gridPoint, bool withLeft) {
        const uint32_t kept = m_tests.get(gridPoint);
        if (!m_tree && m_unitsWalked >= kWalksPerTree * m_treeUnits) makeTree();
        const std::array<state::MapUnit, 4> neighbours = {
            state::MapUnit{gridPoint.row - 1, gridPoint.column}, state::MapUnit{gridPoint.row, gridPoint.column + 1},
            state::MapUnit{gridPoint.row + 1, gridPoint.column}, state::MapUnit{gridPoint.row, gridPoint.column - 1}};
        for (size_t k = 0; k < (withLeft ? 4u : 3u); ++k) {
            m_tests.set(gridPoint, 0);
            if (hasBit(m_tests.get(neighbours[k]), m_bit)) tryCut(gridPoint, neighbours[k]);
        }
        m_tests.set(gridPoint, kept);
    }

private:
    // Clears the bit beyond the neighbour and puts it back when that took it
    // from so many terminals that fewer than the shorted ones keep it: then
    // the branch is part of the short. The clearing ends as soon as that is
    // certain, and does not start when it is certain already.
    //
    // A clearing that would meet a watched terminal is not started when one
    // is enough: it would be put back. A kept clearing takes its branch out
    // of the tree, or the tree is dropped.
    void tryCut(state::MapUnit gridPoint, state::MapUnit neighbour) {
        const size_t carrying = watchCarryingTerminals();
        if (carrying < m_set.shorted.size()) return;
        m_watched.limit = carrying - m_set.shorted.size() + 1;
        const size_t pointOffset = m_tests.offset(gridPoint.row, gridPoint.column);
        const size_t neighbourOffset = m_tests.offset(neighbour.row, neighbour.column);
        if (m_watched.limit == 1 && m_tree &&
            m_tree->joinsTargetWithout(pointOffset, neighbourOffset, m_watched.offsets)) {
            return;
        }
        m_cleared.clear();
        const bool putBack = resetPower(m_bit, neighbour, m_cleared, m_watched);
        m_unitsWalked += m_cleared.size();
        if (!putBack) {
            if (m_tree && !m_cleared.empty() && !m_tree->removeBranch(pointOffset, neighbourOffset, m_cleared)) {
                m_tree.reset();
            }
            return;
        }
        for (size_t offset : m_cleared) m_tests.data()[offset] |= 1u << m_bit;
    }

    // Made anew only once the clearings since the last tree walked four times
    // the units it held: wiring whose cuts keep spoiling the tree (crossings
    // passed) costs little more than the clearings alone. The first tree is
    // made before any cut of the bit, from the bits as flooded: a short
    // between terminals floods their bits over the same units, so a first
    // tree serves the other shorted terminals when it fits their bits.
    void makeTree() {
        const JoinTree::Kept kept = m_madeTree ? JoinTree::Kept::None : JoinTree::Kept::TakeOrKeep;
        m_tree.emplace(flowMaps(), 1u << m_bit, rootOffset(), kMostTreeUnits, kept);
        m_madeTree = true;
        m_treeUnits = m_tree->size();
        m_unitsWalked = 0;
    }

    // The first terminal unit that carries the bit; the first unit of the
    // map, which never does, when none.
    size_t rootOffset() const {
        for (const state::MapUnit& unit : m_set.terminalUnits) {
            if (hasBit(m_tests.get(unit), m_bit)) return m_tests.offset(unit.row, unit.column);
        }
        return 0;
    }

    // Watches the terminal units that carry the bit; returns their number.
    size_t watchCarryingTerminals() {
        m_watched.offsets.clear();
        for (const state::MapUnit& unit : m_set.terminalUnits) {
            if (hasBit(m_tests.get(unit), m_bit)) m_watched.offsets.push_back(m_tests.offset(unit.row, unit.column));
        }
        return m_watched.offsets.size();
    }

    const ShortedSet& m_set;
    int32_t m_bit;
    state::MapGrid<uint32_t>& m_tests = flowMaps().tests;
    std::vector<size_t> m_cleared;
    WatchedUnits m_watched;
    std::optional<JoinTree> m_tree;  // of the units as they are between cuts
    bool m_madeTree = false;
    size_t m_treeUnits = 0;
    size_t m_unitsWalked = 0;
};

// Grid points of rung lines 1 .. bottom used rung - 1 and column lines 1 ..
// rightmost used column.
void cutBranches(const std::vector<ShortedSet>& sets) {
    JoinTree::forgetKept(flowMaps());
    const int32_t bottomRung = model::rungUsageLast(0, 0);
    const int32_t rightmostColumn = model::rungUsageLast(0, 1);
    for (const ShortedSet& set : sets) {
        for (int32_t entry : set.shorted) {
            BranchCutter cutter(set, entry);
            for (int32_t rung = 1; rung < bottomRung; ++rung) {
                for (int32_t column = 0; column < rightmostColumn; ++column) {
                    cutter.cutAround(*mapUnitOfPart(kMapGridPointRight, rung, 0, column), column > 0);
                }
            }
        }
    }
}

} // namespace

void highlightShortedArea() {
    const std::vector<ShortedSet> sets = findShortedSets();
    floodShortedTerminals(sets);
    cutBranches(sets);
}

} // namespace tr10::sim
