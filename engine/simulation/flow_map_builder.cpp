// Building the flow map cell by cell: corner stubs, connecting lines and the
// path through each symbol; then the crossings whose wires do not connect.

#include "engine/simulation/flow_map_builder.h"

#include "engine/geometry/grid_points.h"
#include "engine/model/crossovers.h"
#include "engine/model/grid_services.h"
#include "engine/model/used_cells.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/multi_wire_paths.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/rung_usage.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace tr10::sim {
namespace {

using state::recordAt;

// The units a cell sets, as positions in its own frame: bit 5x + y - 1 of a
// mask for position (x 0..8, y 1..5).
using PositionMask = uint64_t;

constexpr PositionMask maskOf(CellPosition position) { return PositionMask{1} << (5 * position.x + position.y - 1); }
constexpr CellPosition positionOfBit(int32_t bit) { return CellPosition{bit / 5, bit % 5 + 1}; }
constexpr int32_t kPositionBits = 45;
// The bit of position (x, 3) on the cell's line, and the mask of them all.
constexpr int32_t lineBit(int32_t x) { return 5 * x + 2; }
constexpr PositionMask kLineMask = [] {
    PositionMask mask = 0;
    for (int32_t x = 0; x <= 8; ++x) mask |= PositionMask{1} << lineBit(x);
    return mask;
}();

// A corner stub of the stub byte: its test-spot unit, the unit that extends
// it to the end of the cell unless it is shortened, and for the left/top
// stubs the unit beyond, on the perpendicular line at the grid line.
struct CornerStub {
    uint8_t stubBit;
    CellPosition spot;
    CellPosition extension;
    bool reachesGridLine;
    CellPosition gridLine;
};

constexpr CornerStub kCornerStubs[] = {
    {0, {2, 1}, {1, 1}, true, {0, 1}},
    {2, {2, 5}, {1, 5}, true, {0, 5}},
    {4, {6, 1}, {7, 1}, false, {}},
    {6, {6, 5}, {7, 5}, false, {}},
};

// The units of every stub byte.
constexpr std::array<PositionMask, 256> kStubMasks = [] {
    std::array<PositionMask, 256> masks{};
    for (uint32_t stubs = 0; stubs < masks.size(); ++stubs) {
        for (const CornerStub& stub : kCornerStubs) {
            if (!(stubs & (1u << stub.stubBit))) continue;
            masks[stubs] |= maskOf(stub.spot);
            if (stubs & (1u << (stub.stubBit + 1))) continue;  // shortened
            masks[stubs] |= maskOf(stub.extension);
            if (stub.reachesGridLine) masks[stubs] |= maskOf(stub.gridLine);
        }
    }
    return masks;
}();

// The units of a connecting line: its stub, and unless it is shortened its
// end and the grid point beyond. Indexed by present bit | shortened bit << 1.
constexpr std::array<PositionMask, 4> lineMasks(CellPosition stub, CellPosition end, CellPosition gridPoint) {
    std::array<PositionMask, 4> masks{};
    masks[1] = maskOf(stub) | maskOf(end) | maskOf(gridPoint);
    masks[3] = maskOf(stub);
    return masks;
}

constexpr CellPosition positionOfPart(int32_t part) { return detail::kPartPositions[static_cast<size_t>(part)]; }

constexpr std::array<PositionMask, 4> kLeftTopLineMasks =
    lineMasks(positionOfPart(kMapLeftTopStub), positionOfPart(kMapLeftTopEnd), {0, 3});
constexpr std::array<PositionMask, 4> kRightBottomLineMasks =
    lineMasks(positionOfPart(kMapRightBottomStub), positionOfPart(kMapRightBottomEnd), detail::kGridPointRight);

size_t lineMaskIndex(uint8_t line) {
    return (hasBit(line, kLinePresentBit) ? 1u : 0u) | (hasBit(line, kLineShortenedBit) ? 2u : 0u);
}

// Initial map values: 0 open (terminals only), 1 closed (terminals and the
// centre between them), 2 and above the multi-wire kinds.
constexpr uint8_t kClosedSymbol = 1;
constexpr uint8_t kFirstMultiWireKind = 2;

constexpr CellPosition kSymbolLeftTerminal{3, 3};
constexpr CellPosition kSymbolRightTerminal{5, 3};
constexpr PositionMask kOpenSymbolMask = maskOf(kSymbolLeftTerminal) | maskOf(kSymbolRightTerminal);
constexpr PositionMask kClosedSymbolMask = kOpenSymbolMask | maskOf(positionOfPart(kMapCentre));

bool isMultiWire(const LadIndexCellShort& cell) {
    return cell.symbolPointer != kCellEmpty && cell.mapValue >= kFirstMultiWireKind;
}

// The units a cell sets, apart from the paths of a multi-wire symbol.
PositionMask unitsOfCell(const LadIndexCellShort& cell) {
    PositionMask mask = kStubMasks[cell.lineShortBits] | kLeftTopLineMasks[lineMaskIndex(cell.leftTopLine)] |
                        kRightBottomLineMasks[lineMaskIndex(cell.rightBottomLine)];
    if (cell.symbolPointer != kCellEmpty && cell.mapValue < kFirstMultiWireKind) {
        mask |= cell.mapValue == kClosedSymbol ? kClosedSymbolMask : kOpenSymbolMask;
    }
    return mask;
}

// Sets the units of cells in the flow map. The unit of each position bit is
// found once per side as a step from the cell's corner unit, so a cell whose
// positions all lie inside the map is written through the array directly.
class CellPlacer {
public:
    explicit CellPlacer(state::MapGrid<uint8_t>& map) : m_map(map), m_units(map.data()), m_stride(map.stride()) {
        for (int32_t side : {0, 1}) {
            SideSteps& steps = m_sides[static_cast<size_t>(side)];
            for (int32_t bit = 0; bit < kPositionBits; ++bit) {
                const state::MapUnit unit = mapUnitOfPosition(positionOfBit(bit), 1, side, 1, 0);
                steps.units[static_cast<size_t>(bit)] = unit;
                steps.steps[static_cast<size_t>(bit)] =
                    static_cast<size_t>(unit.row) * map.stride() + static_cast<size_t>(unit.column);
                steps.first = {std::min(steps.first.row, unit.row), std::min(steps.first.column, unit.column)};
                steps.last = {std::max(steps.last.row, unit.row), std::max(steps.last.column, unit.column)};
            }
            steps.inside = {1 - steps.first.row, map.rows() - steps.last.row, 1 - steps.first.column,
                            map.columns() - steps.last.column};
            steps.lineFirst = steps.steps[static_cast<size_t>(lineBit(0))];
            steps.lineStep = steps.steps[static_cast<size_t>(lineBit(1))] - steps.lineFirst;
        }
    }

    // Writes only through the array's units, so blocks of cells that share no
    // unit may be placed side by side.
    void placeOrdinary(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) const {
        setUnits(cell, rung, side, column);
    }

    void place(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        setUnits(cell, rung, side, column);
        if (isMultiWire(cell)) {
            const MultiWireCell multiWire =
                multiWireCellOf(cell.mapValue, cell.rotation, cell.faultCode, cell.frame, cell.symbolPointer);
            placeMultiWireStatic(multiWire, rung, side, column);
        }
    }

private:
    // Units relative to the unit (8 (rung - 1), 8 (column - 1)) of a cell.
    struct SideSteps {
        std::array<state::MapUnit, kPositionBits> units;
        std::array<size_t, kPositionBits> steps;
        state::MapUnit first{INT32_MAX, INT32_MAX};  // the smallest row and column among them
        state::MapUnit last;                         // the largest
        // A cell's line is a straight run of units: along a row (a step of 1)
        // in a horizontal cell, down a column in a vertical one.
        size_t lineFirst = 0;
        size_t lineStep = 0;
        // The corner units (8 (rung - 1), 8 (column - 1)) of the cells whose
        // units all lie inside the map.
        struct {
            int32_t top;
            int32_t bottom;
            int32_t left;
            int32_t right;
        } inside;
    };

    // A unit beyond the map's edge (row 0 above rung 1, the grid point right
    // of the rightmost used column) is left out.
    void setUnits(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) const {
        PositionMask mask = unitsOfCell(cell);
        if (mask == 0) return;
        const SideSteps& steps = m_sides[side == kHorizontalSide ? 1 : 0];
        const int32_t top = 8 * (rung - 1);
        const int32_t left = 8 * (column - 1);
        if (top >= steps.inside.top && top <= steps.inside.bottom && left >= steps.inside.left &&
            left <= steps.inside.right) {
            uint8_t* corner = m_units + static_cast<size_t>(top) * m_stride + static_cast<size_t>(left);
            // Most cells set most units of their line, a wire or a closed
            // symbol with both lines all of them: those are written in a fixed
            // loop without branches, a unit the mask leaves out keeping its value.
            if ((mask & kLineMask) == kLineMask) {
                setLine(corner + steps.lineFirst, steps.lineStep);
            } else {
                for (int32_t x = 0; x <= 8; ++x) {
                    uint8_t& unit = corner[steps.steps[static_cast<size_t>(lineBit(x))]];
                    unit = ((mask >> lineBit(x)) & 1) != 0 ? state::kConductor : unit;
                }
            }
            for (mask &= ~kLineMask; mask != 0; mask &= mask - 1) {
                corner[steps.steps[static_cast<size_t>(std::countr_zero(mask))]] = state::kConductor;
            }
            return;
        }
        for (; mask != 0; mask &= mask - 1) {
            const state::MapUnit unit = steps.units[static_cast<size_t>(std::countr_zero(mask))];
            if (m_map.contains(top + unit.row, left + unit.column)) {
                m_units[m_map.offset(top + unit.row, left + unit.column)] = state::kConductor;
            }
        }
    }

    // The units of a whole line, those along a row as one block.
    static void setLine(uint8_t* first, size_t step) {
        constexpr size_t kLineUnits = 9;
        if (step == 1) {
            std::memset(first, state::kConductor, kLineUnits);
            return;
        }
        for (size_t x = 0; x < kLineUnits; ++x) first[x * step] = state::kConductor;
    }

    const state::MapGrid<uint8_t>& m_map;
    uint8_t* m_units;
    size_t m_stride;
    std::array<SideSteps, 2> m_sides{};
};

// The summary record of the rung-usage table; null before the table exists.
const state::RungUsage* usedArea() { return recordAt(state::rungUsage(), 0); }

// A block of columns whose cells one thread places.
struct ColumnBlock {
    int32_t first;
    int32_t last;
};

// A used area of this many cells or more is placed by several threads.
constexpr int64_t kCellsWorthThreads = int64_t{1} << 16;
constexpr int32_t kMostThreads = 4;
constexpr int32_t kFewestColumnsPerBlock = 8;

// The used columns in one block, or on a large area in one per thread.
std::vector<ColumnBlock> columnBlocks(const state::RungUsage& area) {
    const int32_t first = std::max<int32_t>(area.first[1], 0);
    const int32_t columns = area.last[1] - first + 1;
    const int64_t cells = int64_t{std::max(area.last[0] - area.first[0] + 1, 0)} * std::max(columns, 0);
    int32_t count = 1;
    if (cells >= kCellsWorthThreads) {
        const int32_t cores = static_cast<int32_t>(std::thread::hardware_concurrency());
        count = std::clamp(std::min(cores, columns / kFewestColumnsPerBlock), 1, kMostThreads);
    }
    std::vector<ColumnBlock> blocks;
    for (int32_t k = 0; k < count; ++k) {
        blocks.push_back({first + columns * k / count, first + columns * (k + 1) / count - 1});
    }
    return blocks;
}

// Runs work(0) .. work(count - 1), each but the first on a thread of its own
// where one can be started, and returns when all are done.
template <class Work>
void runSideBySide(size_t count, const Work& work) {
    std::vector<std::thread> threads;
    threads.reserve(count);
    size_t started = 1;
    try {
        for (; started < count; ++started) threads.emplace_back(work, started);
    } catch (const std::system_error&) {
    }
    for (size_t rest = started; rest < count; ++rest) work(rest);
    work(0);
    for (std::thread& thread : threads) thread.join();
}

// Ordinary cells only set units, so they are placed in the order that reads
// the ladder index fastest, on a large area in blocks of columns side by side.
// Two blocks share no unit but the right grid points of the horizontal cells
// in a block's last column, which the next block's vertical cells reach: those
// cells are placed once the blocks are done. Multi-wire cells also open units,
// so where there are any, the fixed order decides which write lands last:
// every cell is then placed again in that order, which rewrites each unit the
// first walk set.
void placeUsedCells(int32_t key) {
    const state::RungUsage* area = usedArea();
    if (!area) return;
    const auto keyed = [key](const LadIndexCellShort& cell) { return key == 0 || cell.symbolPointer == key; };
    const auto ordinary = [&](const LadIndexCellShort& cell) { return keyed(cell) && !isMultiWire(cell); };
    CellPlacer placer(flowMaps().flowMap);
    const std::vector<ColumnBlock> blocks = columnBlocks(*area);
    std::vector<uint8_t> multiWireIn(blocks.size(), 0);
    runSideBySide(blocks.size(), [&](size_t b) {
        const ColumnBlock block = blocks[b];
        const bool leavesLastColumn = b + 1 < blocks.size();
        model::forEachUsedCellInStorageOrder(
            [&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
                if (keyed(cell) && isMultiWire(cell)) multiWireIn[b] = 1;
                if (!ordinary(cell) || (leavesLastColumn && side == kHorizontalSide && column == block.last)) return;
                placer.placeOrdinary(cell, rung, side, column);
            },
            block.first, block.last);
    });
    for (size_t b = 0; b + 1 < blocks.size(); ++b) {
        model::forEachUsedCellInStorageOrder(
            [&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
                if (side == kHorizontalSide && ordinary(cell)) placer.placeOrdinary(cell, rung, side, column);
            },
            blocks[b].last, blocks[b].last);
    }
    if (std::find(multiWireIn.begin(), multiWireIn.end(), 1) == multiWireIn.end()) return;
    model::forEachUsedCell([&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        if (keyed(cell)) placer.place(cell, rung, side, column);
    });
}

// The rungs and columns of the used cells that placeUsedCells visits (its
// per-rung spans aside) and whether one thread places them.
struct PlacedRange {
    int32_t top;
    int32_t bottom;
    int32_t left;
    int32_t right;
    bool oneBlock;
};
PlacedRange placedRange(const state::RungUsage& area) {
    const int32_t lastRung = static_cast<int32_t>(state::rungUsage().size()) - 1;
    return {std::max<int32_t>(area.first[0], 1), std::min<int32_t>(area.last[0], lastRung),
            std::max<int32_t>(area.first[1], 0), area.last[1], columnBlocks(area).size() == 1};
}

// Whether the listed wire cells, those forEachUsedWireCell visits, hold every
// wire cell placeUsedCells(kCellWire) would place: its rungs lie within the
// listed cells' and its columns start at 1 or later, both visits keeping to
// the same per-rung spans. Only for an area one thread places.
bool listHoldsPlacedWireCells(const PlacedRange& placed) {
    const int32_t lastRung = static_cast<int32_t>(state::rungUsage().size()) - 1;
    const int32_t listedTop = std::max(model::topUsedRung(), 1);
    const int32_t listedBottom = std::min(model::bottomUsedRung(), lastRung);
    return placed.oneBlock && placed.left >= 1 && listedTop <= placed.top && placed.bottom <= listedBottom;
}

// Marks the grid points right of horizontal cells whose crossing mark shows
// wires that do not connect where four lines meet. Stops one column before
// the rightmost used one, so a crossing never lies on the map's edge.
void markCrossings() {
    const state::RungUsage* area = usedArea();
    if (!area) return;
    const state::LadXoverTable& marks = state::ladXover();
    const std::array<bool, 256> separating = model::choicesSeparatingWires();
    const int32_t firstColumn = std::max<int32_t>(area->first[1], 1);
    const int32_t lastColumn = std::min<int32_t>(area->last[1] - 1, marks.columns);
    state::MapGrid<uint8_t>& map = flowMaps().flowMap;
    for (int32_t rung = std::max<int32_t>(area->first[0], 1); rung <= std::min<int32_t>(area->last[0], marks.rungs); ++rung) {
        // The mark is read first: it is the cheaper test.
        const uint8_t* rowOfMarks = model::ladXoverEntry(rung, 1);
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            if (!separating[rowOfMarks[column - 1]]) continue;
            if (geometry::linesAtRightBottomPoint(rung, kHorizontalSide, column) != geometry::kCrossingLines) continue;
            map.set(*mapUnitOfPart(kMapGridPointRight, rung, kHorizontalSide, column), state::kCrossing);
        }
    }
}

// Visits every cell of rungs 1..B and columns 1..C of the used area, both
// sides, in the order the ladder index stores them (and the reset values too).
template <class Visit>
void forEachUsedAreaCell(Visit visit) {
    const state::RungUsage* area = usedArea();
    if (area) model::forEachCellOfRangeInStorageOrder(area->last[0], area->last[1], visit);
}

} // namespace

void buildFlowMap(int32_t key) {
    placeUsedCells(key);
    markCrossings();
    synchronizeTests();
}

bool buildWireFlowMap(std::span<const WireCellKey> keys) {
    const state::RungUsage* area = usedArea();
    if (!area) return false;
    const PlacedRange placed = placedRange(*area);
    if (!listHoldsPlacedWireCells(placed)) return false;
    // Wire cells whose map values are set conduct without multi-wire paths,
    // so any order places them as the used area's order would.
    CellPlacer placer(flowMaps().flowMap);
    state::LadderIndex& index = state::ladderIndex();
    for (WireCellKey key : keys) {
        const model::GridCell at = wireCellOf(key);
        if (at.rung < placed.top || at.rung > placed.bottom || at.column < placed.left || at.column > placed.right) {
            continue;
        }
        placer.placeOrdinary(*index.cell(at.rung, at.side, at.column), at.rung, at.side, at.column);
    }
    markCrossings();
    synchronizeTests();
    return true;
}

state::ResetValues* startSavingResetValues() {
    dropResetValues();
    const state::RungUsage* area = usedArea();
    if (!area || area->last[0] < 1 || area->last[1] < 1) return nullptr;
    state::ResetValues& values = flowMaps().resetValues;
    values.rungs = area->last[0];
    values.columns = area->last[1];
    values.entries.assign((static_cast<size_t>(values.rungs) + 1) * 2 * (static_cast<size_t>(values.columns) + 1), {});
    return &values;
}

// Cleared in place: the next power-on's copy, mostly of the same size, then
// needs no fresh memory.
void dropResetValues() {
    state::ResetValues& values = flowMaps().resetValues;
    values.rungs = 0;
    values.columns = 0;
    values.entries.assign(1, {});
}

void saveResetValues() {
    state::ResetValues* values = startSavingResetValues();
    if (!values) return;
    forEachUsedAreaCell([&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        saveResetValue(*values, cell, rung, side, column);
    });
}

void restoreResetValues() {
    const state::ResetValues& values = flowMaps().resetValues;
    forEachUsedAreaCell([&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        restoreResetValue(values, cell, rung, side, column);
    });
    dropResetValues();
}

void setMotorStatusBits(LadIndexCellShort& cell, int32_t code) {
    int32_t status = cell.runTimeStatus;
    SETMOTORSTATUSBITS(&status, code);
    cell.runTimeStatus = status;
}

void setMotorStatusBits(int32_t rung, int32_t side, int32_t column, int32_t code) {
    if (LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column)) setMotorStatusBits(*cell, code);
}

} // namespace tr10::sim
