// The flow map: three arrays of map units laid over the used diagram (which
// units conduct, which power points reach each, and that as last repainted),
// and the geometry from ladder cells and positions inside them to map units.
#pragma once

#include "engine/model/grid_services.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/vocabulary.h"
#include "tr10/stored_records.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace tr10::sim {

using state::flowMaps;

// ---- The arrays ---------------------------------------------------------------

// The test words a flood sets, and whether it notes each unit it sets, so
// that the step's clear and copy of the array write only those: on a map the
// size of a ladder, which the run loop floods step after step. On a map of
// many million units a flood sets millions, and noting them one by one costs
// more than a clear and copy of every unit; there every unit counts as written.
struct FloodWords {
    uint32_t* words;
    bool noted;
};
inline FloodWords floodWords(state::MapGrid<uint32_t>& tests) {
    constexpr size_t kMostNotedUnits = size_t{1} << 22;
    if (std::as_const(tests).units().size() > kMostNotedUnits) return {tests.data(), false};
    return {tests.unitsToNoteWrites(), true};
}

// The size of the arrays for the used area of the diagram: rows 8B + 2 and
// columns 8C + 2 for bottom used rung B and rightmost used column C; nullopt
// when nothing is used.
std::optional<state::MapUnit> usedMapSize();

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

namespace detail {
// The position of each part code that is a position of the cell; x = -1
// for a code that is not.
inline constexpr std::array<CellPosition, 18> kPartPositions = [] {
    std::array<CellPosition, 18> positions{};
    for (CellPosition& position : positions) position = {-1, 0};
    positions[kMapCentre] = {4, 3};
    positions[kMapLeftTopEnd] = {1, 3};
    positions[kMapRightBottomEnd] = {7, 3};
    positions[kMapLeftTopStub] = {2, 3};
    positions[kMapRightBottomStub] = {6, 3};
    positions[kMapCornerStub0] = {2, 1};
    positions[kMapCornerStub0 + 1] = {2, 5};
    positions[kMapCornerStub0 + 2] = {6, 1};
    positions[kMapCornerStub6] = {6, 5};
    return positions;
}();

// The grid point right of a horizontal cell is its position x = 8.
inline constexpr CellPosition kGridPointRight{8, 3};
} // namespace detail

// The unit of a position of cell (rung, side, column) after the first set
// rotation bit of bits 0, 2, 3 has turned or mirrored it. Side 1 is the
// horizontal cell, any other side the vertical one. No range check. Inline,
// as the flow map's build calls it for every unit it sets.
inline state::MapUnit mapUnitOfPosition(CellPosition position, int32_t rung, int32_t side, int32_t column,
                                        int32_t rotation) {
    const bool horizontal = side == kHorizontalSide;
    int64_t x = position.x;
    int64_t y = position.y;
    const auto mirrorAlong = [&] { x = 8 - x; };
    const auto mirrorAcross = [&] { y = 6 - y; };
    // Only the first set bit of 0, 2, 3 counts.
    if (rotation & 0x01) {
        mirrorAlong();
        mirrorAcross();
    } else if (rotation & 0x04) {
        horizontal ? mirrorAcross() : mirrorAlong();
    } else if (rotation & 0x08) {
        horizontal ? mirrorAlong() : mirrorAcross();
    }
    const int64_t rungBase = 8 * (static_cast<int64_t>(rung) - 1);
    const int64_t columnBase = 8 * (static_cast<int64_t>(column) - 1);
    const int64_t row = horizontal ? rungBase + 11 - y : rungBase + x;
    const int64_t mapColumn = horizontal ? columnBase + x + 3 : columnBase + y;
    return state::MapUnit{static_cast<int32_t>(row), static_cast<int32_t>(mapColumn)};
}

// The unit of a named part of a cell, unrotated; nullopt for another code.
inline std::optional<state::MapUnit> mapUnitOfPart(int32_t part, int32_t rung, int32_t side, int32_t column) {
    if (part == kMapGridPointRight) {
        return mapUnitOfPosition(detail::kGridPointRight, rung, kHorizontalSide, column, 0);
    }
    if (part < 0 || static_cast<size_t>(part) >= detail::kPartPositions.size()) return std::nullopt;
    const CellPosition position = detail::kPartPositions[static_cast<size_t>(part)];
    if (position.x < 0) return std::nullopt;
    return mapUnitOfPosition(position, rung, side, column, 0);
}

// The cell whose unrotated centre unit (part kMapCentre) the unit is; nullopt
// for any other unit. No range check against the ladder index. Inline: the
// wire numbering asks it of every unit a wire's flood reaches.
inline std::optional<model::GridCell> cellOfCentreUnit(state::MapUnit unit) {
    // The centre {4, 3} lies at row 8r, column 8c - 1 of a horizontal cell and
    // at row 8r - 4, column 8c - 5 of a vertical one; no other unit of either
    // kind of cell falls on those residues.
    // The fields are worked out apart and put together once: a cell written
    // field by field and then copied whole stalls the copy on every unit.
    const int32_t row = unit.row;
    const int32_t column = unit.column;
    const bool horizontal = row % 8 == 0 && column % 8 == 7;
    if (!horizontal && !(row % 8 == 4 && column % 8 == 3)) return std::nullopt;
    const int32_t rung = horizontal ? row / 8 : (row + 4) / 8;
    const int32_t cellColumn = horizontal ? (column + 1) / 8 : (column + 5) / 8;
    if (rung < 1 || cellColumn < 1) return std::nullopt;
    return model::GridCell{rung, horizontal ? kHorizontalSide : 0, cellColumn};
}

// ---- Cells ----------------------------------------------------------------------

// The six test words of a cell: corner stubs of stub bits 0, 2, 4, 6, then
// the left/top and the right/bottom line; 0 for what the cell does not have.
std::array<uint32_t, 6> cellTestWords(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column);

} // namespace tr10::sim
