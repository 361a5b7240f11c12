// Finding the flow map's conducting regions (rows cut into runs, runs joined
// with a union-find) and flooding a region run by run.

#include "engine/simulation/flood_regions.h"

#include "engine/simulation/written_tests.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <utility>

namespace tr10::sim {
namespace {

// How far ahead of the run being set its words are fetched.
constexpr std::ptrdiff_t kRunsFetchedAhead = 16;

bool isPlain(uint8_t code) { return code != state::kNoConductor && code != state::kCrossing; }

// The first unit from `column` on that is not 0; columns + 1 when none is.
int32_t nextConductor(const uint8_t* row, int32_t column, int32_t columns) {
    // Eight units at a time over the empty stretches of a sparse map.
    for (uint64_t eight = 0; column + 8 <= columns + 1; column += 8) {
        std::memcpy(&eight, row + column, sizeof eight);
        if (eight != 0) break;
    }
    while (column <= columns && row[column] == state::kNoConductor) ++column;
    return column;
}

// The run holding a plain conductor's unit of the row.
uint32_t runHolding(const state::FloodRegions& regions, size_t row, size_t offset) {
    const auto first = regions.runs.begin() + regions.rowRuns[row];
    const auto last = regions.runs.begin() + regions.rowRuns[row + 1];
    const auto after =
        std::upper_bound(first, last, offset, [](size_t unit, const state::FloodRun& run) { return unit < run.offset; });
    return static_cast<uint32_t>(after - regions.runs.begin()) - 1;
}

class RegionSearch {
public:
    explicit RegionSearch(state::FlowMapState& maps)
        : m_map(std::as_const(maps.flowMap)), m_codes(m_map.data()), m_stride(m_map.stride()),
          m_regions(maps.floodRegions) {}

    void run() {
        findRuns();
        m_regions.parents.resize(m_regions.runs.size());
        std::iota(m_regions.parents.begin(), m_regions.parents.end(), 0u);
        m_regions.openRuns.assign(m_regions.runs.size(), 0);
        joinRows();
        joinOverCrossings();
        numberRegions();
        groupRuns();
        m_regions.built = true;
        m_regions.mapChanges = m_map.changes();
    }

private:
    size_t rowStart(int32_t row) const { return static_cast<size_t>(row) * m_stride; }

    void findRuns() {
        std::vector<state::FloodRun>& runs = m_regions.runs;
        runs.clear();
        m_regions.crossings.clear();
        const int32_t rows = m_map.rows();
        const int32_t columns = m_map.columns();
        m_regions.rowRuns.assign(static_cast<size_t>(rows) + 2, 0);
        for (int32_t row = 1; row <= rows; ++row) {
            m_regions.rowRuns[static_cast<size_t>(row)] = static_cast<uint32_t>(runs.size());
            const uint8_t* codes = m_codes + rowStart(row);
            for (int32_t column = nextConductor(codes, 1, columns); column <= columns;
                 column = nextConductor(codes, column, columns)) {
                const auto offset = static_cast<uint32_t>(rowStart(row) + static_cast<size_t>(column));
                if (codes[column] == state::kCrossing) {
                    m_regions.crossings.push_back(offset);
                    ++column;
                    continue;
                }
                const int32_t first = column;
                while (column <= columns && isPlain(codes[column])) ++column;
                runs.push_back({offset, static_cast<uint32_t>(column - first)});
            }
        }
        m_regions.rowRuns[static_cast<size_t>(rows) + 1] = static_cast<uint32_t>(runs.size());
    }

    uint32_t root(uint32_t run) {
        std::vector<uint32_t>& parents = m_regions.parents;
        while (parents[run] != run) {
            parents[run] = parents[parents[run]];
            run = parents[run];
        }
        return run;
    }

    // The smaller number becomes the root, so a run's root never follows it.
    void unite(uint32_t a, uint32_t b) {
        a = root(a);
        b = root(b);
        if (a != b) m_regions.parents[std::max(a, b)] = std::min(a, b);
    }

    // Joins the runs of each row to the runs of the row above that they touch.
    void joinRows() {
        const std::vector<state::FloodRun>& runs = m_regions.runs;
        const std::vector<uint32_t>& rowRuns = m_regions.rowRuns;
        for (int32_t row = 2; row <= m_map.rows(); ++row) {
            uint32_t above = rowRuns[static_cast<size_t>(row) - 1];
            uint32_t below = rowRuns[static_cast<size_t>(row)];
            const uint32_t aboveEnd = below;
            const uint32_t belowEnd = rowRuns[static_cast<size_t>(row) + 1];
            while (above < aboveEnd && below < belowEnd) {
                const size_t aboveFirst = runs[above].offset - rowStart(row - 1);
                const size_t aboveLast = aboveFirst + runs[above].length;
                const size_t belowFirst = runs[below].offset - rowStart(row);
                const size_t belowLast = belowFirst + runs[below].length;
                if (aboveFirst < belowLast && belowFirst < aboveLast) unite(above, below);
                if (aboveLast < belowLast) ++above;
                else ++below;
            }
        }
    }

    uint32_t runAt(size_t offset) const {
        return runHolding(m_regions, static_cast<size_t>(m_map.unitAt(offset).row), offset);
    }

    // A walk passes straight over a crossing and takes the unit beyond as it
    // is: two plain conductors on either side join; a plain conductor facing
    // anything else inside the map opens its region.
    void joinOverCrossings() {
        for (const uint32_t crossing : m_regions.crossings) {
            for (const size_t step : {size_t{1}, m_stride}) {
                const size_t before = crossing - step;
                const size_t beyond = crossing + step;
                const bool plainBefore = isPlain(m_codes[before]);
                const bool plainBeyond = isPlain(m_codes[beyond]);
                if (plainBefore && plainBeyond) unite(runAt(before), runAt(beyond));
                else if (plainBefore && !m_map.onRing(beyond)) m_regions.openRuns[runAt(before)] = 1;
                else if (plainBeyond && !m_map.onRing(before)) m_regions.openRuns[runAt(beyond)] = 1;
            }
        }
    }

    void numberRegions() {
        const size_t runCount = m_regions.runs.size();
        std::vector<uint32_t>& regionOf = m_regions.regionOfRun;
        regionOf.resize(runCount);
        uint32_t regions = 0;
        for (uint32_t run = 0; run < runCount; ++run) {
            const uint32_t top = root(run);
            regionOf[run] = top == run ? regions++ : regionOf[top];
        }
        m_regions.closed.assign(regions, 1);
        for (size_t run = 0; run < runCount; ++run) {
            if (m_regions.openRuns[run] != 0) m_regions.closed[regionOf[run]] = 0;
        }
    }

    // Orders the runs region by region, keeping storage order inside each.
    void groupRuns() {
        const std::vector<uint32_t>& regionOf = m_regions.regionOfRun;
        std::vector<uint32_t>& starts = m_regions.regionStarts;
        starts.assign(m_regions.closed.size() + 1, 0);
        for (const uint32_t region : regionOf) ++starts[region + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<uint32_t>& next = m_regions.parents;  // no longer needed as parents
        next.assign(starts.begin(), starts.end() - 1);
        m_regions.grouped.resize(m_regions.runs.size());
        for (size_t run = 0; run < m_regions.runs.size(); ++run) {
            m_regions.grouped[next[regionOf[run]]++] = m_regions.runs[run];
        }
    }

    const state::MapGrid<uint8_t>& m_map;
    const uint8_t* m_codes;
    size_t m_stride;
    state::FloodRegions& m_regions;
};

// Whether the regions match the map. They are found again only once walks
// since the last change have marked as many units as the map holds: a walk
// costs more per unit it marks than the search per unit of the map, so the
// search never costs more than the walks before it, and a map that changes
// between every few floods (a running simulation's contacts) keeps its walks.
bool regionsReady(state::FlowMapState& maps) {
    state::FloodRegions& regions = maps.floodRegions;
    const uint64_t changes = maps.flowMap.changes();
    if (regions.built && regions.mapChanges == changes) return true;
    if (regions.walkedAtChanges != changes) {
        regions.walkedAtChanges = changes;
        regions.walkedUnits = 0;
    }
    const size_t mapUnits = std::as_const(maps.flowMap).units().size();
    if (regions.walkedUnits < mapUnits) return false;
    findFloodRegions(maps);
    return true;
}

void clearMask(uint32_t* words, state::FloodRun run, uint32_t mask) {
    for (uint32_t* word = words + run.offset; word != words + run.offset + run.length; ++word) *word &= ~mask;
}

// Sets the mask in the run's words unless one carries a bit of it already.
bool setMaskInFreeRun(uint32_t* words, state::FloodRun run, uint32_t mask) {
    uint32_t carried = 0;
    for (const uint32_t* word = words + run.offset; word != words + run.offset + run.length; ++word) carried |= *word;
    if ((carried & mask) != 0) return false;
    for (uint32_t* word = words + run.offset; word != words + run.offset + run.length; ++word) *word |= mask;
    return true;
}

} // namespace

void findFloodRegions(state::FlowMapState& maps) { RegionSearch(maps).run(); }

void noteWalkedUnits(state::FlowMapState& maps, size_t marked) {
    state::FloodRegions& regions = maps.floodRegions;
    if (regions.walkedAtChanges == maps.flowMap.changes()) regions.walkedUnits += marked;
}

bool floodWholeRegion(state::FlowMapState& maps, uint32_t mask, state::MapUnit start) {
    const size_t startOffset = maps.tests.offset(start.row, start.column);
    if (!isPlain(std::as_const(maps.flowMap).data()[startOffset]) || !regionsReady(maps)) return false;
    const state::FloodRegions& regions = maps.floodRegions;
    const uint32_t region = regions.regionOfRun[runHolding(regions, static_cast<size_t>(start.row), startOffset)];
    if (regions.closed[region] == 0) return false;
    TestWrites writes(maps);
    uint32_t* words = maps.tests.data();
    const auto first = regions.grouped.begin() + regions.regionStarts[region];
    const auto last = regions.grouped.begin() + regions.regionStarts[region + 1];
    for (auto run = first; run != last; ++run) {
        // The runs of wires down the map lie a row apart: fetch ahead.
        if (last - run > kRunsFetchedAhead) __builtin_prefetch(words + run[kRunsFetchedAhead].offset, 1);
        writes.addRun(run->offset, run->length);
        if (setMaskInFreeRun(words, *run, mask)) continue;
        // A unit carried the bit already, where a walk would have stopped.
        for (auto done = first; done != run; ++done) clearMask(words, *done, mask);
        return false;
    }
    return true;
}

} // namespace tr10::sim
