// The flow map: three arrays of map units laid over the used diagram (which
// units conduct, which power points reach each, and that as last repainted),
// and the geometry from ladder cells and positions inside them to map units.
#pragma once

#include "tr10/stored_records.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

namespace tr10::sim {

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
template <class Unit>
class MapGrid {
public:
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

    // The released array: 1 x 1 (indexes 0..1 in both dimensions), zero.
    void release() { assign(1, 1); }

    void clear() { std::fill(m_units.begin(), m_units.end(), Unit{}); }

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
    // The unit at an offset, and whether an offset lies on the ring around the units.
    MapUnit unitAt(size_t offset) const {
        return MapUnit{static_cast<int32_t>(offset / stride()), static_cast<int32_t>(offset % stride())};
    }
    bool onRing(size_t offset) const { return !contains(unitAt(offset)); }
    // Only for a unit inside the array.
    size_t offset(int32_t row, int32_t column) const {
        return static_cast<size_t>(row) * stride() + static_cast<size_t>(column);
    }

    // Zero outside the array.
    Unit get(int32_t row, int32_t column) const {
        return contains(row, column) ? m_units[offset(row, column)] : Unit{};
    }
    Unit get(MapUnit unit) const { return get(unit.row, unit.column); }
    // Nothing outside the array.
    void set(int32_t row, int32_t column, Unit value) {
        if (contains(row, column)) m_units[offset(row, column)] = value;
    }
    void set(MapUnit unit, Unit value) { set(unit.row, unit.column, value); }

    Unit* data() { return m_units.data(); }
    const Unit* data() const { return m_units.data(); }
    std::vector<Unit>& units() { return m_units; }
    const std::vector<Unit>& units() const { return m_units; }

private:
    // With the ring.
    static size_t unitCount(int32_t rows, int32_t columns) {
        return (static_cast<size_t>(rows) + 2) * (static_cast<size_t>(columns) + 2);
    }

    bool assign(int32_t rows, int32_t columns) {
        const size_t count = unitCount(rows, columns);
        try {
            if (count == m_units.size()) clear();
            else std::vector<Unit>(count).swap(m_units);  // gives back the memory of a larger array
        } catch (const std::bad_alloc&) {
            std::vector<Unit>(unitCount(0, 0)).swap(m_units);
            m_rows = m_columns = 0;
            return false;
        }
        m_rows = rows;
        m_columns = columns;
        return true;
    }

    int32_t m_rows = 0;
    int32_t m_columns = 0;
    std::vector<Unit> m_units;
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

// Frame and fault code of every cell of the used area, saved at power-on.
// Entries (rung 0..rungs, side 0..1, column 0..columns), the rung varying
// fastest; outside a run the single entry 0.
struct ResetValues {
    int32_t rungs = 0;
    int32_t columns = 0;
    std::vector<std::array<uint8_t, 2>> entries = std::vector<std::array<uint8_t, 2>>(1);
};

// The simulation's maps in the engine state.
struct FlowMapState {
    MapGrid<uint8_t> flowMap;          // FlowMapArray
    MapGrid<uint32_t> tests;           // FlowMapTestArray
    MapGrid<uint32_t> testsModified;   // FlowMapTestModifiedArray
    std::vector<FlowWorkItem> workList;  // kept between walks for its capacity
    ResetValues resetValues;           // LadIndexResetValues
};

FlowMapState& flowMaps();

// ---- The arrays ---------------------------------------------------------------

// The size of the arrays for the used area of the diagram: rows 8B + 2 and
// columns 8C + 2 for bottom used rung B and rightmost used column C; nullopt
// when nothing is used.
std::optional<MapUnit> usedMapSize();

// Re-create an array at the used size, every unit 0.
void resetFlowMap();
void resetTests();
void resetTestsModified();
void eraseFlowMap();
// Releases both test arrays.
void eraseTests();

// Copies every test word into the test-modified array.
void synchronizeTests();
// In every unit of the test array, bit `to` becomes a copy of bit `from`;
// nothing when either is not a bit of a word.
void copyTestBit(int32_t from, int32_t to);

// ---- Words --------------------------------------------------------------------

// Whether bit n (0..31) of the word is set; false for any other n.
constexpr bool hasBit(uint32_t word, int32_t n) { return n >= 0 && n <= 31 && ((word >> n) & 1u) != 0; }

// -1 when both are 0, 0 when one is, 1 when they share a power-point bit
// (1..30), else 0.
int32_t comparePowerFlowWords(uint32_t a, uint32_t b);

// ---- Geometry -----------------------------------------------------------------

// Named positions of a cell (LadderToMapPart).
enum LadderToMapPart : int32_t {
    kMapCentre = 1,
    kMapLeftTopEnd = 7,
    kMapRightBottomEnd = 8,
    kMapGridPointRight = 9,  // the grid point right of the horizontal cell, whatever the side
    kMapLeftTopStub = 12,
    kMapRightBottomStub = 13,
    kMapCornerStub0 = 14,  // 14..17: the corner stubs of stub bits 0, 2, 4, 6
    kMapCornerStub6 = 17,
};

// A position inside a cell in its own frame (CellSubPosition): x 0..8 along
// the cell, y 1..5 across it, y = 3 on the cell's line.
struct CellPosition {
    int32_t x = 0;
    int32_t y = 0;
};

// The unit of a position of cell (rung, side, column) after the first set
// rotation bit of bits 0, 2, 3 has turned or mirrored it. Side 1 is the
// horizontal cell, any other side the vertical one. No range check.
MapUnit mapUnitOfPosition(CellPosition position, int32_t rung, int32_t side, int32_t column, int32_t rotation);

// The unit of a named part of a cell, unrotated; nullopt for another code.
std::optional<MapUnit> mapUnitOfPart(int32_t part, int32_t rung, int32_t side, int32_t column);

// ---- Cells ----------------------------------------------------------------------

// A connecting line counts at its grid point when it is present (bit 0) and
// not shortened (bit 3).
constexpr bool lineReachesGridPoint(uint8_t lineCode) { return (lineCode & 0x09) == 0x01; }

// The six test words of a cell: corner stubs of stub bits 0, 2, 4, 6, then
// the left/top and the right/bottom line; 0 for what the cell does not have.
std::array<uint32_t, 6> cellTestWords(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column);

// How many counting lines meet at the cell's left/top or right/bottom grid
// point (0..4), within the diagram size; 0 for a cell outside the ladder
// index.
int32_t linesAtLeftTopPoint(int32_t rung, int32_t side, int32_t column);
int32_t linesAtRightBottomPoint(int32_t rung, int32_t side, int32_t column);

// Pixels a horizontal cell of pane 0 or 1 takes above and below its line,
// from the pane's description and terminal-id text styles; 0 for another pane.
int32_t horizontalCellUpperHeight(int32_t pane);
int32_t horizontalCellLowerHeight(int32_t pane);

} // namespace tr10::sim
