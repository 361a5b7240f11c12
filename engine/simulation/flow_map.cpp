// The flow-map arrays, their words, and the geometry from cells to map units.

#include "engine/simulation/flow_map.h"

#include "engine/state/flow_map_state.h"
#include "engine/state/rung_usage.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"

#include <cstdlib>

namespace tr10::sim {
namespace {

using state::recordAt;

// An unused diagram gives a 0 by 0 array, so callers need no separate case for it.
template <class Unit>
void createAtUsedSize(state::MapGrid<Unit>& grid) {
    const std::optional<state::MapUnit> size = usedMapSize();
    grid.create(size ? size->row : 0, size ? size->column : 0);
}

} // namespace

// ---- The arrays ---------------------------------------------------------------

std::optional<state::MapUnit> usedMapSize() {
    const state::RungUsage* summary = recordAt(state::rungUsage(), 0);
    if (!summary || summary->last[0] < 1 || summary->last[1] < 1) return std::nullopt;
    // The 2 extra units hold what reaches past the last cell: in a horizontal cell of rung B and
    // column C, the corner stubs at y = 1 lie on row 8B + 2 and the line end at x = 7 on column 8C
    // + 2. The grid point at x = 8 falls outside. B = 2 and C = 3 give 18 rows and 26 columns.
    return state::MapUnit{8 * summary->last[0] + 2, 8 * summary->last[1] + 2};
}

// The size is read anew at each call, so arrays reset before and after a change of the used area
// differ in shape; synchronizeTests copes with that.
void resetFlowMap() { createAtUsedSize(flowMaps().flowMap); }
void resetTests() { createAtUsedSize(flowMaps().tests); }
void resetTestsModified() { createAtUsedSize(flowMaps().testsModified); }
void eraseFlowMap() { flowMaps().flowMap.release(); }

void eraseTests() {
    flowMaps().tests.release();
    flowMaps().testsModified.release();
}

void synchronizeTests() {
    const state::MapGrid<uint32_t>& tests = flowMaps().tests;
    state::MapGrid<uint32_t>& modified = flowMaps().testsModified;
    if (tests.sameShape(modified)) {
        modified.copyFrom(tests);
        return;
    }
    // Arrays of different sizes share only their common units.
    const int32_t rows = std::min(tests.rows(), modified.rows());
    // Units of the modified array beyond the common area keep their old words.
    const int32_t columns = std::min(tests.columns(), modified.columns());
    for (int32_t column = 1; column <= columns; ++column) {
        for (int32_t row = 1; row <= rows; ++row) modified.set(row, column, tests.get(row, column));
    }
}

void copyTestBit(int32_t from, int32_t to) {
    if (from < 0 || from > 31 || to < 0 || to > 31) return;
    const uint32_t toMask = 1u << to;
    // Clearing the target bit first lets a 0 be copied as well as a 1: from 1 to 3, word 0b0010
    // becomes 0b1010 and 0b1000 becomes 0.
    for (uint32_t& word : flowMaps().tests.units()) word = (word & ~toMask) | (hasBit(word, from) ? toMask : 0u);
}

// ---- Words --------------------------------------------------------------------

int32_t comparePowerFlowWords(uint32_t a, uint32_t b) {
    // Sharing only bit 0 or bit 31 does not count: 0x3 and 0x5 give 0, while 0x6 and 0x4 share bit
    // 2 and give 1.
    constexpr uint32_t kPowerPointBits = 0x7FFFFFFEu;  // bits 1..30
    if (a == 0 && b == 0) return -1;
    if (a == 0 || b == 0) return 0;
    return (a & b & kPowerPointBits) != 0 ? 1 : 0;
}

// ---- Geometry -----------------------------------------------------------------

// ---- Cells ----------------------------------------------------------------------

std::array<uint32_t, 6> cellTestWords(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
    const state::FlowMapState& maps = flowMaps();
    // The dereference relies on the part being a position in kPartPositions, as every code used
    // below is.
    const auto testAt = [&](int32_t part) { return maps.tests.get(*mapUnitOfPart(part, rung, side, column)); };
    // A line stub that is a crossing carries no power: the line end beside it does.
    const auto lineWord = [&](int32_t stub, int32_t end) {
        const bool crossing = maps.flowMap.get(*mapUnitOfPart(stub, rung, side, column)) == state::kCrossing;
        return testAt(crossing ? end : stub);
    };
    std::array<uint32_t, 6> words{};
    for (int32_t stub = 0; stub < 4; ++stub) {
        // Even bits say which stubs exist: 0x44 has bits 2 and 6, so words 1 and 3 are read, from
        // parts 15 and 17.
        if (cell.lineShortBits & (1u << (2 * stub))) words[static_cast<size_t>(stub)] = testAt(kMapCornerStub0 + stub);
    }
    if (cell.leftTopLine & 0x01) words[4] = lineWord(kMapLeftTopStub, kMapLeftTopEnd);
    if (cell.rightBottomLine & 0x01) words[5] = lineWord(kMapRightBottomStub, kMapRightBottomEnd);
    return words;
}

} // namespace tr10::sim
