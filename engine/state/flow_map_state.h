// The simulation's maps as data: three arrays of map units laid over the used
// diagram (which units conduct, which power points reach each, and that as
// last repainted), the walks' work list and the cell values saved at power-on.
#pragma once

#include "engine/state/large_table_allocator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace tr10::state {

// A map unit: row and column from 1.
struct MapUnit {
    int32_t row = 0;
    int32_t column = 0;
    friend bool operator==(const MapUnit&, const MapUnit&) = default;
};

// The most units an array may hold; a larger used area gets arrays without
// units rather than an allocation that cannot succeed.
constexpr size_t kLargestMapUnits = size_t{1} << 28;

// A two-dimensional array of map units, rows 1..rows() and columns
// 1..columns(). The column varies fastest, so the units of a rung line lie
// side by side: rung lines make up most of a diagram's wiring, and a walk
// along them then reads memory in order. A ring of units around the array
// (row and column 0 and one past the last) exists and always stays zero, so
// a walk over the units stops at the edge without testing bounds. Without
// units (rows and columns 0) nothing is inside.
//
// The array knows which of its blocks of kBlockUnits units may have been
// written since its last clear, so that a clear or a copy writes only those:
// nothing for an array known to be zero, a few blocks after a small write.
// A block is a cache line of test words, so that the units a flood powers,
// a few in every row of a ladder, leave most blocks unwritten. set() and
// noteWritten() mark the blocks they touch; the writable data() and units()
// cannot say what their caller writes and mark every block.
template <class Unit>
class MapGrid {
public:
    using MapUnits = std::vector<Unit, LargeTableAllocator<Unit>>;
    static constexpr size_t kBlockUnits = 16;

    // A new array is in the released state.
    MapGrid() { release(); }

    // Every unit zero at the new size; a size of 0 or less in either
    // dimension, too many units or a failed allocation leave the array without
    // units and return false.
    bool create(int32_t rows, int32_t columns) {
        if (rows >= 1 && columns >= 1 && unitCount(rows, columns) <= kLargestMapUnits) return assign(rows, columns);
        assign(0, 0);
        return false;
    }

    // The released array: 1 x 1 (indexes 0..1 in both dimensions), zero. The
    // memory of a larger array is kept, with what is known of its blocks, for
    // the next array of the same size, as the arrays of a power-on are
    // released at power-off and created again at the next: its written blocks
    // are then cleared, far cheaper than fresh pages or a clear of them all.
    void release() { assign(1, 1); }

    // Zeroes the blocks written since the last clear.
    void clear() {
        noteWholeChange();
        Units& units = m_units;
        if (units.knownZero) return;
        if (units.allWritten) {
            std::fill(units.units.begin(), units.units.end(), Unit{});
        } else {
            clearWrittenBlocks(units);
        }
        std::fill(units.written.begin(), units.written.end(), uint64_t{0});
        units.allWritten = false;
        units.knownZero = true;
    }

    // Makes every unit equal to the source's, an array of the same size (see
    // sameShape), writing only the blocks that either may have written since
    // its last clear: elsewhere both are zero. A source known to be zero is a
    // clear, which skips the scan of the written bits and their copy.
    void copyFrom(const MapGrid& source) {
        if (source.knownZero()) {
            clear();
            return;
        }
        noteWholeChange();
        Units& units = m_units;
        const Units& from = source.m_units;
        if (units.allWritten || from.allWritten) {
            std::copy(from.units.begin(), from.units.end(), units.units.begin());
        } else {
            copyWrittenBlocks(units, from);
        }
        units.written = from.written;
        units.allWritten = from.allWritten;
        units.knownZero = from.knownZero;
    }

    // Whether every unit is known to be zero; false once anything may have
    // written to the units (set, noteWritten, or the writable data() or units()).
    bool knownZero() const { return m_units.knownZero; }
    // Grows with every access that may write (create, release, clear, set,
    // noteWritten and the writable data() or units()); equal counts mean the
    // same units.
    uint64_t changes() const { return m_changes; }
    // The count of changes after the last change that was not a set of one unit.
    uint64_t lastWholeChange() const { return m_setsFrom; }
    // Calls visit(offset) for each unit set one by one since the count of
    // changes was `since`, and returns true, when every change since then
    // was such a set and no more of them were made than the array keeps;
    // otherwise calls nothing and returns false.
    template <class Visit>
    bool forEachSetSince(uint64_t since, Visit visit) const {
        if (since < m_setsFrom || m_changes - since > kKeptSets) return false;
        for (uint64_t change = since; change < m_changes; ++change) visit(size_t{m_sets[change % kKeptSets]});
        return true;
    }

    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }
    // The distance between two neighbouring rows.
    size_t stride() const { return static_cast<size_t>(m_columns) + 2; }
    template <class Other>
    bool sameShape(const MapGrid<Other>& other) const {
        return m_rows == other.rows() && m_columns == other.columns();
    }

    bool contains(int32_t row, int32_t column) const {
        return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
    }
    bool contains(MapUnit unit) const { return contains(unit.row, unit.column); }
    // The unit at an offset, and whether an offset lies on the ring around the
    // units. Offsets fit 32 bits (kLargestMapUnits), whose division is faster.
    MapUnit unitAt(size_t offset) const {
        const auto units = static_cast<uint32_t>(offset);
        const auto rowLength = static_cast<uint32_t>(stride());
        return MapUnit{static_cast<int32_t>(units / rowLength), static_cast<int32_t>(units % rowLength)};
    }
    bool onRing(size_t offset) const { return !contains(unitAt(offset)); }
    // Only for a unit inside the array.
    size_t offset(int32_t row, int32_t column) const {
        return static_cast<size_t>(row) * stride() + static_cast<size_t>(column);
    }

    // Zero outside the array.
    Unit get(int32_t row, int32_t column) const {
        return contains(row, column) ? m_units.units[offset(row, column)] : Unit{};
    }
    Unit get(MapUnit unit) const { return get(unit.row, unit.column); }
    // Nothing outside the array.
    void set(int32_t row, int32_t column, Unit value) {
        if (!contains(row, column)) return;
        const size_t at = offset(row, column);
        m_units.units[at] = value;
        markWritten(at, 1);
        m_sets[m_changes % kKeptSets] = static_cast<uint32_t>(at);
        ++m_changes;
    }
    void set(MapUnit unit, Unit value) { set(unit.row, unit.column, value); }

    // The units for a writer that names every unit it writes through
    // noteWritten(), so that the next clear need not touch the rest.
    Unit* unitsToNoteWrites() { return m_units.units.data(); }
    // Marks the blocks of `count` units from the offset as written; nothing
    // beyond the units.
    void noteWritten(size_t offset, size_t count) {
        if (markWritten(offset, count)) noteWholeChange();
    }
    // For such a writer after its noteWritten() of a first unit: marks the
    // blocks of `count` further units from the offset, which must lie within
    // the units, as part of the change that note counted.
    void noteWrittenAlso(size_t offset, size_t count = 1) {
        if (count == 0) return;
        for (size_t block = offset / kBlockUnits; block <= (offset + count - 1) / kBlockUnits; ++block) {
            m_units.written[block / 64] |= uint64_t{1} << (block % 64);
        }
    }

    Unit* data() {
        markAllWritten();
        return m_units.units.data();
    }
    const Unit* data() const { return m_units.units.data(); }
    MapUnits& units() {
        markAllWritten();
        return m_units.units;
    }
    const MapUnits& units() const { return m_units.units; }

private:
    // The units and what is known of them since their last clear.
    struct Units {
        MapUnits units;
        std::vector<uint64_t> written;  // a bit per block: may have been written
        bool allWritten = false;        // every block may have been
        bool knownZero = true;

        // Every unit zero; throws std::bad_alloc.
        explicit Units(size_t count = 0) : units(count), written((count + kWordUnits - 1) / kWordUnits, 0) {}
    };
    // The units of the blocks of a word of written bits.
    static constexpr size_t kWordUnits = 64 * kBlockUnits;

    static typename MapUnits::iterator at(Units& units, size_t offset) {
        return units.units.begin() + static_cast<std::ptrdiff_t>(offset);
    }

    // Calls visit(first, length) for the units of each block written in
    // either set of written bits, one block at a time, or for a word's blocks
    // at once where all of them were written (as a flood over a dense diagram
    // leaves them); the last block stops at the array's end. A flood leaves a
    // few blocks apart in each row of the map, and a store of a block's fixed
    // size costs less than finding where each run of written blocks ends.
    template <class Visit>
    static void forEachWrittenBlock(const std::vector<uint64_t>& some, const std::vector<uint64_t>& others,
                                    size_t count, Visit visit) {
        const auto span = [&](size_t first, size_t length) {
            if (first + length <= count) visit(first, length);
            else visit(first, count - first);
        };
        for (size_t word = 0; word < some.size(); ++word) {
            const uint64_t written = some[word] | others[word];
            if (written == ~uint64_t{0}) {
                span(word * kWordUnits, kWordUnits);
                continue;
            }
            for (uint64_t bits = written; bits != 0; bits &= bits - 1) {
                span((word * 64 + static_cast<size_t>(std::countr_zero(bits))) * kBlockUnits, kBlockUnits);
            }
        }
    }

    static void clearWrittenBlocks(Units& units) {
        forEachWrittenBlock(units.written, units.written, units.units.size(),
                            [&](size_t first, size_t length) { std::fill_n(at(units, first), length, Unit{}); });
    }

    // The arrays are apart; a block's copy of constant size is made in place.
    static void copyWrittenBlocks(Units& units, const Units& from) {
        forEachWrittenBlock(units.written, from.written, units.units.size(), [&](size_t first, size_t length) {
            std::memcpy(units.units.data() + first, from.units.data() + first, length * sizeof(Unit));
        });
    }

    // With the ring.
    static size_t unitCount(int32_t rows, int32_t columns) {
        return (static_cast<size_t>(rows) + 2) * (static_cast<size_t>(columns) + 2);
    }

    void markAllWritten() {
        noteWholeChange();
        m_units.allWritten = true;
        m_units.knownZero = false;
    }
    // Marks the blocks of `count` units from the offset as written; false
    // when none of them lies within the units.
    bool markWritten(size_t offset, size_t count) {
        const size_t end = std::min(offset + count, m_units.units.size());
        if (offset >= end) return false;
        m_units.knownZero = false;
        noteWrittenAlso(offset, end - offset);
        return true;
    }

    // A change that may have written any unit.
    void noteWholeChange() {
        ++m_changes;
        m_setsFrom = m_changes;
    }

    bool assign(int32_t rows, int32_t columns) {
        noteWholeChange();
        const size_t count = unitCount(rows, columns);
        const size_t released = unitCount(1, 1);
        try {
            if (count != m_units.units.size() && count > released && count == m_kept.units.size()) {
                std::swap(m_units, m_kept);
            }
            if (count == m_units.units.size()) {
                clear();
            } else if (count <= released) {  // released or without units: a larger array's memory is kept
                if (m_units.units.size() > released) m_kept = std::move(m_units);
                m_units = Units(count);
            } else {
                // What was held is given back before new memory is taken.
                m_kept = Units();
                m_units = Units();
                m_units = Units(count);
            }
        } catch (const std::bad_alloc&) {
            m_kept = Units();
            m_units = Units(unitCount(0, 0));
            m_rows = m_columns = 0;
            return false;
        }
        m_rows = rows;
        m_columns = columns;
        return true;
    }

    int32_t m_rows = 0;
    int32_t m_columns = 0;
    uint64_t m_changes = 0;
    // The offsets of the last sets of one unit, by count of changes, kept
    // back to the last change of any other kind.
    static constexpr uint64_t kKeptSets = 256;
    std::array<uint32_t, kKeptSets> m_sets{};
    uint64_t m_setsFrom = 0;
    Units m_units;
    Units m_kept;  // the memory of a larger array released
};

// Flow-map codes (FlowMapCellCode): 0 does not conduct; a crossing is passed
// straight over by a walk and never carries power; any other value conducts.
constexpr uint8_t kNoConductor = 0;
constexpr uint8_t kConductor = 1;
constexpr uint8_t kCrossing = 255;

// A pending straight scan of a walk: start at the unit and go on in the
// direction (FlowDirection 1 up, 2 right, 3 down, 4 left).
struct FlowWorkItem {
    uint32_t offset;
    uint8_t direction;
};

// The storage of the join tree with which the shorted-area highlight proves
// cuts needless (one tree at a time), kept between trees for its capacity.
struct JoinTreeNode {
    uint32_t offset;
    uint32_t end;  // one past the preorder number of the subtree's last unit
    uint32_t low;
    bool removed;
};
struct JoinTreeSlot {
    uint32_t key;  // the offset plus 1, 0 for an empty slot
    uint32_t preorder;
};
struct JoinTreeFrame {
    uint32_t node;
    uint8_t nextStep;
};
struct JoinTreeStorage {
    std::vector<JoinTreeNode> nodes;  // by preorder number
    std::vector<JoinTreeSlot> slots;  // preorder numbers by offset, open-addressed
    std::vector<JoinTreeSlot> grownSlots;
    std::vector<JoinTreeFrame> stack;
    // A tree as it was made, for the bits whose units it also fits.
    struct Kept {
        uint32_t bits = 0;  // none when 0
        size_t root = 0;
        std::vector<JoinTreeNode> nodes;
        std::vector<JoinTreeSlot> slots;
    } kept;
};

// The flow map's conducting regions, found once per map and kept up to date
// over later changes of single units, so that a flood over a test array
// without its bit can set the bit run by run. A run is a piece of a row of
// plain conductors (neither 0 nor a crossing); a region is the runs joined
// side by side or straight over a crossing. A region is closed when a walk
// from any of its units reaches exactly its units: no unit of it has a
// crossing beside it whose far side is a crossing or does not conduct.
//
// The map is cut into bands of rows whose regions are found on their own, so
// that a change is searched again in its band alone; the band regions are then
// joined into the map's regions across the edges between bands.
struct FloodRun {
    uint32_t offset;
    uint32_t length;
};
struct FloodBand {
    std::vector<uint32_t> rowRuns;       // the first run of each row of the band and one past the last row's
    std::vector<FloodRun> runs;          // in storage order
    std::vector<uint32_t> regionOfRun;   // band regions, numbered from 0
    std::vector<uint32_t> regionStarts;  // into `grouped`, one per band region and one past the last
    std::vector<FloodRun> grouped;       // the runs region by region, each region's in storage order
    std::vector<uint8_t> closed;         // per band region, within the band
    std::vector<uint32_t> edgeCrossings;  // crossings whose units above or below lie in another band
};
struct FloodRegions {
    bool built = false;
    uint64_t mapChanges = 0;  // the flow map's count of changes when found
    // Units set by floods since the regions last matched the map or, later,
    // since the map's last change of more than one unit, whose count is beside it.
    size_t floodedUnits = 0;
    uint64_t floodedAtChanges = 0;
    std::vector<FloodBand> bands;
    std::vector<uint32_t> firstNode;      // per band, the number of its first band region; one past the last band's
    std::vector<uint32_t> regionOfNode;   // the region of each band region
    std::vector<uint32_t> regionStarts;   // into `nodes`, one per region and one past the last
    std::vector<uint32_t> nodes;          // the band regions region by region, in band order
    std::vector<uint32_t> bandOfNode;
    std::vector<uint8_t> closed;          // per region
    // Working lists of the searches, kept for their capacity.
    std::vector<uint32_t> parents;
    std::vector<uint32_t> crossings;
    std::vector<uint8_t> openRuns;
    std::vector<uint8_t> changedBands;
};

// The wire numbering's working lists, kept between runs for their capacity:
// a large diagram's lists take megabytes that the system would otherwise
// hand out afresh, page by page, on every run. Wire cells are packed keys.
struct WireNumberingStorage {
    // A list with an entry per wire cell, on huge pages when large: a fresh
    // one then takes far fewer page faults.
    template <class Entry>
    using GridList = std::vector<Entry, LargeTableAllocator<Entry>>;

    GridList<uint32_t> scanOrder;        // the used wire cells in the order wires are numbered
    GridList<uint8_t> cellFacts;         // what the numbering asks of each wire cell
    GridList<uint32_t> atJunctions;      // the listed cells with three lines or more at a grid point
    std::vector<uint32_t> wire;          // the cells of the wire being labelled
    std::vector<uint32_t> leftOver;      // cells a wire left for the next
};

// Frame and fault code of every cell of the used area, saved at power-on.
// Entries (rung 0..rungs, side 0..1, column 0..columns), the rung varying
// fastest; outside a run the single entry 0.
struct ResetValues {
    int32_t rungs = 0;
    int32_t columns = 0;
    std::vector<std::array<uint8_t, 2>> entries = std::vector<std::array<uint8_t, 2>>(1);
};

// A flood's bit and the unit it starts from.
struct FloodStart {
    int32_t bit;
    MapUnit start;
};

// Floods asked for one by one and made together, before anything next reaches
// the maps (flowMaps() makes them first): a pass over a region then serves
// every start that shares it, as the full recompute's floods do. `make` floods
// the starts as one after the other would.
struct PendingFloods {
    std::vector<FloodStart> starts;
    void (*make)(const std::vector<FloodStart>&) = nullptr;
};

// The simulation's maps in the engine state.
struct FlowMapState {
    MapGrid<uint8_t> flowMap;          // FlowMapArray
    MapGrid<uint32_t> tests;           // FlowMapTestArray
    MapGrid<uint32_t> testsModified;   // FlowMapTestModifiedArray
    std::vector<FlowWorkItem> workList;  // kept between walks for its capacity
    FloodRegions floodRegions;         // of flowMap, for the floods
    JoinTreeStorage joinTree;
    WireNumberingStorage wireNumbering;
    ResetValues resetValues;           // LadIndexResetValues
    std::vector<std::array<int16_t, 2>> repaintPoints;  // kept between repaints for its capacity
    PendingFloods pendingFloods;
};

// The maps, with the pending floods made.
FlowMapState& flowMaps();
// Adds a flood to the pending ones, made by `make` with them; with as many
// pending as a test word has bits, they are made first.
void floodLater(const FloodStart& start, void (*make)(const std::vector<FloodStart>&));

} // namespace tr10::state
