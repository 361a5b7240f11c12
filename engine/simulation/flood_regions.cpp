// Finding the flow map's conducting regions band by band (rows cut into runs,
// runs joined with a union-find), joining the bands' regions, keeping them up
// to date over changes of single units, and flooding a region run by run.

#include "engine/simulation/flood_regions.h"

#include "engine/simulation/flow_map.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <optional>
#include <utility>

namespace tr10::sim {
namespace {

// How far ahead of the run being set its words are fetched.
constexpr std::ptrdiff_t kRunsFetchedAhead = 16;
// The rows of a band: a change of a unit searches its band again. What
// reaches over to the next band (the runs of its first and last rows, and
// crossings there) is joined with the bands.
constexpr int32_t kBandRows = 16;

bool isPlain(uint8_t code) { return code != state::kNoConductor && code != state::kCrossing; }

size_t bandOfRow(int32_t row) { return static_cast<size_t>(row - 1) / kBandRows; }
int32_t firstRowOfBand(size_t band) { return static_cast<int32_t>(band) * kBandRows + 1; }
size_t bandCount(int32_t rows) { return (static_cast<size_t>(rows) + kBandRows - 1) / kBandRows; }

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

// The run of the band holding a plain conductor's unit of the band's row.
uint32_t runHolding(const state::FloodBand& band, size_t rowInBand, size_t offset) {
    const auto first = band.runs.begin() + band.rowRuns[rowInBand];
    const auto last = band.runs.begin() + band.rowRuns[rowInBand + 1];
    const auto after =
        std::upper_bound(first, last, offset, [](size_t unit, const state::FloodRun& run) { return unit < run.offset; });
    return static_cast<uint32_t>(after - band.runs.begin()) - 1;
}

uint32_t root(std::vector<uint32_t>& parents, uint32_t item) {
    while (parents[item] != item) {
        parents[item] = parents[parents[item]];
        item = parents[item];
    }
    return item;
}

// The smaller number becomes the root, so an item's root never follows it.
void unite(std::vector<uint32_t>& parents, uint32_t a, uint32_t b) {
    a = root(parents, a);
    b = root(parents, b);
    if (a != b) parents[std::max(a, b)] = std::min(a, b);
}

// Numbers the sets of the union-find in the order of their first items;
// returns how many there are.
uint32_t numberSets(std::vector<uint32_t>& parents, std::vector<uint32_t>& setOf) {
    setOf.resize(parents.size());
    uint32_t sets = 0;
    for (uint32_t item = 0; item < parents.size(); ++item) {
        const uint32_t top = root(parents, item);
        setOf[item] = top == item ? sets++ : setOf[top];
    }
    return sets;
}

// Orders items set by set, keeping their order inside each set; `next` is
// working storage.
template <class Item, class ItemAt>
void groupBySet(const std::vector<uint32_t>& setOf, size_t sets, std::vector<uint32_t>& starts,
                std::vector<uint32_t>& next, std::vector<Item>& grouped, ItemAt itemAt) {
    starts.assign(sets + 1, 0);
    for (const uint32_t set : setOf) ++starts[set + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    next.assign(starts.begin(), starts.end() - 1);
    grouped.resize(setOf.size());
    for (uint32_t item = 0; item < setOf.size(); ++item) grouped[next[setOf[item]]++] = itemAt(item);
}

// Calls join(a, b) for every run of the row above that touches a run of the
// row below, given as ranges of runs with the offsets their rows start at.
template <class Join>
void joinTouchingRuns(const state::FloodRun* above, const state::FloodRun* aboveEnd, size_t aboveStart,
                      const state::FloodRun* below, const state::FloodRun* belowEnd, size_t belowStart, Join join) {
    while (above < aboveEnd && below < belowEnd) {
        const size_t aboveFirst = above->offset - aboveStart;
        const size_t aboveLast = aboveFirst + above->length;
        const size_t belowFirst = below->offset - belowStart;
        const size_t belowLast = belowFirst + below->length;
        if (aboveFirst < belowLast && belowFirst < aboveLast) join(above, below);
        if (aboveLast < belowLast) ++above;
        else ++below;
    }
}

// A walk passes straight over a crossing and takes the unit beyond as it
// is: two plain conductors on either side join; a plain conductor facing
// anything else inside the map opens its region.
template <class Join, class Open>
void joinOverCrossing(const state::MapGrid<uint8_t>& map, size_t crossing, size_t step, Join join, Open open) {
    const uint8_t* codes = map.data();
    const size_t before = crossing - step;
    const size_t beyond = crossing + step;
    const bool plainBefore = isPlain(codes[before]);
    const bool plainBeyond = isPlain(codes[beyond]);
    if (plainBefore && plainBeyond) join(before, beyond);
    else if (plainBefore && !map.onRing(beyond)) open(before);
    else if (plainBeyond && !map.onRing(before)) open(beyond);
}

// Finds the regions of one band on their own.
class BandSearch {
public:
    BandSearch(state::FlowMapState& maps, size_t band)
        : m_map(std::as_const(maps.flowMap)), m_codes(m_map.data()), m_stride(m_map.stride()),
          m_regions(maps.floodRegions), m_band(maps.floodRegions.bands[band]), m_firstRow(firstRowOfBand(band)),
          m_lastRow(std::min(m_map.rows(), m_firstRow + kBandRows - 1)) {}

    void run() {
        findRuns();
        m_regions.parents.resize(m_band.runs.size());
        std::iota(m_regions.parents.begin(), m_regions.parents.end(), 0u);
        m_regions.openRuns.assign(m_band.runs.size(), 0);
        joinRows();
        joinOverCrossings();
        const uint32_t regions = numberSets(m_regions.parents, m_band.regionOfRun);
        m_band.closed.assign(regions, 1);
        for (size_t run = 0; run < m_band.runs.size(); ++run) {
            if (m_regions.openRuns[run] != 0) m_band.closed[m_band.regionOfRun[run]] = 0;
        }
        groupBySet(m_band.regionOfRun, regions, m_band.regionStarts, m_regions.parents, m_band.grouped,
                   [this](uint32_t run) { return m_band.runs[run]; });
    }

private:
    size_t rowStart(int32_t row) const { return static_cast<size_t>(row) * m_stride; }

    void findRuns() {
        std::vector<state::FloodRun>& runs = m_band.runs;
        runs.clear();
        m_regions.crossings.clear();
        const int32_t columns = m_map.columns();
        m_band.rowRuns.assign(static_cast<size_t>(m_lastRow - m_firstRow) + 2, 0);
        for (int32_t row = m_firstRow; row <= m_lastRow; ++row) {
            m_band.rowRuns[static_cast<size_t>(row - m_firstRow)] = static_cast<uint32_t>(runs.size());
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
        m_band.rowRuns.back() = static_cast<uint32_t>(runs.size());
    }

    const state::FloodRun* rowRuns(int32_t row, size_t end) const {
        return m_band.runs.data() + m_band.rowRuns[static_cast<size_t>(row - m_firstRow) + end];
    }

    void joinRows() {
        const state::FloodRun* first = m_band.runs.data();
        for (int32_t row = m_firstRow + 1; row <= m_lastRow; ++row) {
            joinTouchingRuns(rowRuns(row - 1, 0), rowRuns(row - 1, 1), rowStart(row - 1), rowRuns(row, 0),
                             rowRuns(row, 1), rowStart(row),
                             [&](const state::FloodRun* above, const state::FloodRun* below) {
                                 unite(m_regions.parents, static_cast<uint32_t>(above - first),
                                       static_cast<uint32_t>(below - first));
                             });
        }
    }

    uint32_t runAt(size_t offset) const {
        const int32_t row = m_map.unitAt(offset).row;
        return runHolding(m_band, static_cast<size_t>(row - m_firstRow), offset);
    }

    // A crossing whose units above and below lie in other bands or on the
    // ring is joined over downwards when the bands are joined.
    void joinOverCrossings() {
        m_band.edgeCrossings.clear();
        const auto join = [this](size_t before, size_t beyond) {
            unite(m_regions.parents, runAt(before), runAt(beyond));
        };
        const auto open = [this](size_t offset) { m_regions.openRuns[runAt(offset)] = 1; };
        for (const uint32_t crossing : m_regions.crossings) {
            joinOverCrossing(m_map, crossing, 1, join, open);
            const int32_t row = m_map.unitAt(crossing).row;
            if (row == m_firstRow || row == m_lastRow) m_band.edgeCrossings.push_back(crossing);
            else joinOverCrossing(m_map, crossing, m_stride, join, open);
        }
    }

    const state::MapGrid<uint8_t>& m_map;
    const uint8_t* m_codes;
    size_t m_stride;
    state::FloodRegions& m_regions;
    state::FloodBand& m_band;
    int32_t m_firstRow;
    int32_t m_lastRow;
};

// Joins the regions of the bands (the nodes) into the map's regions.
class BandJoin {
public:
    explicit BandJoin(state::FlowMapState& maps)
        : m_map(std::as_const(maps.flowMap)), m_regions(maps.floodRegions) {}

    void run() {
        numberNodes();
        std::vector<uint32_t>& parents = m_regions.parents;
        parents.resize(m_regions.firstNode.back());
        std::iota(parents.begin(), parents.end(), 0u);
        m_regions.openRuns.assign(parents.size(), 0);
        joinBandEdges();
        const uint32_t regions = numberSets(parents, m_regions.regionOfNode);
        m_regions.closed.assign(regions, 1);
        for (uint32_t node = 0; node < parents.size(); ++node) {
            const state::FloodBand& band = m_regions.bands[m_regions.bandOfNode[node]];
            const uint32_t local = node - m_regions.firstNode[m_regions.bandOfNode[node]];
            if (m_regions.openRuns[node] != 0 || band.closed[local] == 0) {
                m_regions.closed[m_regions.regionOfNode[node]] = 0;
            }
        }
        groupBySet(m_regions.regionOfNode, regions, m_regions.regionStarts, parents, m_regions.nodes,
                   [](uint32_t node) { return node; });
    }

private:
    void numberNodes() {
        const std::vector<state::FloodBand>& bands = m_regions.bands;
        m_regions.firstNode.assign(bands.size() + 1, 0);
        m_regions.bandOfNode.clear();
        for (size_t band = 0; band < bands.size(); ++band) {
            const auto count = static_cast<uint32_t>(bands[band].closed.size());
            m_regions.firstNode[band + 1] = m_regions.firstNode[band] + count;
            m_regions.bandOfNode.insert(m_regions.bandOfNode.end(), count, static_cast<uint32_t>(band));
        }
    }

    uint32_t nodeAt(size_t offset) const {
        const int32_t row = m_map.unitAt(offset).row;
        const size_t band = bandOfRow(row);
        const state::FloodBand& runs = m_regions.bands[band];
        const uint32_t run = runHolding(runs, static_cast<size_t>(row - firstRowOfBand(band)), offset);
        return m_regions.firstNode[band] + runs.regionOfRun[run];
    }

    // The last row of each band touches the first of the next; crossings in
    // either reach over.
    void joinBandEdges() {
        std::vector<uint32_t>& parents = m_regions.parents;
        const std::vector<state::FloodBand>& bands = m_regions.bands;
        const size_t stride = m_map.stride();
        for (size_t band = 1; band < bands.size(); ++band) {
            const state::FloodBand& upper = bands[band - 1];
            const state::FloodBand& lower = bands[band];
            const int32_t lowerRow = firstRowOfBand(band);
            const size_t upperRows = upper.rowRuns.size() - 1;
            joinTouchingRuns(upper.runs.data() + upper.rowRuns[upperRows - 1], upper.runs.data() + upper.rowRuns[upperRows],
                             static_cast<size_t>(lowerRow - 1) * stride, lower.runs.data(),
                             lower.runs.data() + lower.rowRuns[1], static_cast<size_t>(lowerRow) * stride,
                             [&](const state::FloodRun* above, const state::FloodRun* below) {
                                 unite(parents, m_regions.firstNode[band - 1] +
                                                    upper.regionOfRun[static_cast<size_t>(above - upper.runs.data())],
                                       m_regions.firstNode[band] +
                                           lower.regionOfRun[static_cast<size_t>(below - lower.runs.data())]);
                             });
        }
        const auto join = [&](size_t before, size_t beyond) { unite(parents, nodeAt(before), nodeAt(beyond)); };
        const auto open = [this](size_t offset) { m_regions.openRuns[nodeAt(offset)] = 1; };
        for (const state::FloodBand& band : bands) {
            for (const uint32_t crossing : band.edgeCrossings) joinOverCrossing(m_map, crossing, stride, join, open);
        }
    }

    const state::MapGrid<uint8_t>& m_map;
    state::FloodRegions& m_regions;
};

// The units of the bands holding the units set one by one since the regions
// were found, which it marks in changedBands; nullopt when the map changed
// otherwise.
std::optional<size_t> changedBandUnits(state::FlowMapState& maps) {
    state::FloodRegions& regions = maps.floodRegions;
    const state::MapGrid<uint8_t>& map = std::as_const(maps.flowMap);
    regions.changedBands.assign(regions.bands.size(), 0);
    size_t units = 0;
    const bool patchable = map.forEachSetSince(regions.mapChanges, [&](size_t offset) {
        uint8_t& changed = regions.changedBands[bandOfRow(map.unitAt(offset).row)];
        if (changed == 0) units += static_cast<size_t>(kBandRows) * map.stride();
        changed = 1;
    });
    return patchable ? std::optional<size_t>(units) : std::nullopt;
}

void searchChangedBands(state::FlowMapState& maps) {
    state::FloodRegions& regions = maps.floodRegions;
    for (size_t band = 0; band < regions.bands.size(); ++band) {
        if (regions.changedBands[band] != 0) BandSearch(maps, band).run();
    }
    BandJoin(maps).run();
    regions.mapChanges = maps.flowMap.changes();
    regions.floodedUnits = 0;
}

// Whether the regions match the map. After changes of single units, the
// bands holding them are searched again once the floods since the regions
// last matched have set as many units as those bands hold; after any other
// change, the whole map once floods since the change have set as many units
// as the map holds. A flood costs more per unit it sets than the search per
// unit it searches, so a search never costs more than the floods before it,
// and a map that changes between every few small floods keeps its walks.
bool regionsReady(state::FlowMapState& maps) {
    state::FloodRegions& regions = maps.floodRegions;
    const state::MapGrid<uint8_t>& map = std::as_const(maps.flowMap);
    if (regions.built && regions.mapChanges == map.changes()) return true;
    if (regions.floodedAtChanges != map.lastWholeChange()) {
        regions.floodedAtChanges = map.lastWholeChange();
        regions.floodedUnits = 0;
    }
    if (const std::optional<size_t> bandUnits = regions.built ? changedBandUnits(maps) : std::nullopt) {
        if (regions.floodedUnits < *bandUnits) return false;
        searchChangedBands(maps);
        return true;
    }
    if (regions.floodedUnits < map.units().size()) return false;
    findFloodRegions(maps);
    return true;
}

uint32_t regionAt(const state::FloodRegions& regions, const state::MapGrid<uint8_t>& map, size_t offset) {
    const int32_t row = map.unitAt(offset).row;
    const size_t band = bandOfRow(row);
    const state::FloodBand& runs = regions.bands[band];
    const uint32_t run = runHolding(runs, static_cast<size_t>(row - firstRowOfBand(band)), offset);
    return regions.regionOfNode[regions.firstNode[band] + runs.regionOfRun[run]];
}

// Calls visit(run, the run some way ahead or null) for the runs of the
// region, band region by band region, until it returns false; true when it
// never did.
template <class Visit>
bool forEachRunOf(const state::FloodRegions& regions, uint32_t region, Visit visit) {
    for (uint32_t k = regions.regionStarts[region]; k < regions.regionStarts[region + 1]; ++k) {
        const uint32_t node = regions.nodes[k];
        const uint32_t bandNumber = regions.bandOfNode[node];
        const state::FloodBand& band = regions.bands[bandNumber];
        const uint32_t local = node - regions.firstNode[bandNumber];
        const state::FloodRun* first = band.grouped.data() + band.regionStarts[local];
        const state::FloodRun* last = band.grouped.data() + band.regionStarts[local + 1];
        for (const state::FloodRun* run = first; run != last; ++run) {
            if (!visit(run, last - run > kRunsFetchedAhead ? &run[kRunsFetchedAhead] : nullptr)) return false;
        }
    }
    return true;
}

void clearMask(uint32_t* words, state::FloodRun run, uint32_t mask) {
    for (uint32_t* word = words + run.offset; word != words + run.offset + run.length; ++word) *word &= ~mask;
}

// Sets the mask in the run's words unless one carries a bit of it already.
bool setMaskInFreeRun(uint32_t* words, state::FloodRun run, uint32_t mask) {
    if (run.length == 1) {  // a wire down the map: a unit per row
        uint32_t& word = words[run.offset];
        if ((word & mask) != 0) return false;
        word |= mask;
        return true;
    }
    uint32_t carried = 0;
    for (const uint32_t* word = words + run.offset; word != words + run.offset + run.length; ++word) carried |= *word;
    if ((carried & mask) != 0) return false;
    for (uint32_t* word = words + run.offset; word != words + run.offset + run.length; ++word) *word |= mask;
    return true;
}

} // namespace

void findFloodRegions(state::FlowMapState& maps) {
    state::FloodRegions& regions = maps.floodRegions;
    regions.bands.resize(bandCount(std::as_const(maps.flowMap).rows()));
    for (size_t band = 0; band < regions.bands.size(); ++band) BandSearch(maps, band).run();
    BandJoin(maps).run();
    regions.built = true;
    regions.mapChanges = maps.flowMap.changes();
    regions.floodedAtChanges = maps.flowMap.lastWholeChange();
    regions.floodedUnits = 0;
}

void noteFloodedUnits(state::FlowMapState& maps, size_t marked) {
    state::FloodRegions& regions = maps.floodRegions;
    if (regions.floodedAtChanges == maps.flowMap.lastWholeChange()) regions.floodedUnits += marked;
}

std::optional<uint32_t> closedRegionAt(state::FlowMapState& maps, state::MapUnit start) {
    const size_t startOffset = maps.tests.offset(start.row, start.column);
    if (!isPlain(std::as_const(maps.flowMap).data()[startOffset]) || !regionsReady(maps)) return std::nullopt;
    const uint32_t region = regionAt(maps.floodRegions, std::as_const(maps.flowMap), startOffset);
    if (maps.floodRegions.closed[region] == 0) return std::nullopt;
    return region;
}

bool floodWholeRegion(state::FlowMapState& maps, uint32_t mask, uint32_t region) {
    const state::FloodRegions& regions = maps.floodRegions;
    const FloodWords flood = floodWords(maps.tests);
    uint32_t* words = flood.words;
    const state::FloodRun* refused = nullptr;
    bool firstNote = true;
    size_t units = 0;
    const bool set = forEachRunOf(regions, region, [&](const state::FloodRun* run, const state::FloodRun* ahead) {
        // The runs of wires down the map lie a row apart: fetch ahead.
        if (ahead) __builtin_prefetch(words + ahead->offset, 1);
        units += run->length;
        if (!setMaskInFreeRun(words, *run, mask)) {
            refused = run;
            return false;
        }
        if (flood.noted && firstNote) maps.tests.noteWritten(run->offset, run->length);
        else if (flood.noted) maps.tests.noteWrittenAlso(run->offset, run->length);
        firstNote = false;
        return true;
    });
    if (set) {
        noteFloodedUnits(maps, units * static_cast<size_t>(std::popcount(mask)));
        return true;
    }
    // A unit carried the bit already, where a walk would have stopped.
    forEachRunOf(regions, region, [&](const state::FloodRun* run, const state::FloodRun*) {
        if (run == refused) return false;
        clearMask(words, *run, mask);
        return true;
    });
    return false;
}

} // namespace tr10::sim
