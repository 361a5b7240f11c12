// Building the flow map cell by cell: corner stubs, connecting lines and the
// path through each symbol; then the crossings whose wires do not connect.

#include "engine/simulation/flow_map_builder.h"

#include "engine/geometry/grid_points.h"
#include "engine/model/crossovers.h"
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

namespace tr10::sim {
namespace {

using state::recordAt;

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

constexpr CellPosition kSymbolLeftTerminal{3, 3};
constexpr CellPosition kSymbolRightTerminal{5, 3};

// Initial map values: 0 open (terminals only), 1 closed (terminals and the
// centre between them), 2 and above the multi-wire kinds.
constexpr uint8_t kClosedSymbol = 1;
constexpr uint8_t kFirstMultiWireKind = 2;

// Sets the units of one cell in the flow map.
class CellPlacer {
public:
    CellPlacer(state::MapGrid<uint8_t>& map, int32_t rung, int32_t side, int32_t column)
        : m_map(map), m_rung(rung), m_side(side), m_column(column) {}

    void place(const LadIndexCellShort& cell) {
        placeCornerStubs(cell.lineShortBits);
        placeLeftTopLine(cell.leftTopLine);
        placeRightBottomLine(cell.rightBottomLine);
        if (cell.symbolPointer != kCellEmpty) placeSymbol(cell);
    }

private:
    state::MapUnit at(CellPosition position) const { return mapUnitOfPosition(position, m_rung, m_side, m_column, 0); }
    state::MapUnit part(int32_t code) const { return *mapUnitOfPart(code, m_rung, m_side, m_column); }
    // A unit beyond the map's edge (row 0 above rung 1, the grid point right
    // of the rightmost used column) is left out.
    void set(state::MapUnit unit) { m_map.set(unit, state::kConductor); }
    bool horizontal() const { return m_side == kHorizontalSide; }

    void placeCornerStubs(uint8_t stubs) {
        for (const CornerStub& stub : kCornerStubs) {
            if (!(stubs & (1u << stub.stubBit))) continue;
            set(at(stub.spot));
            if (stubs & (1u << (stub.stubBit + 1))) continue;  // shortened
            set(at(stub.extension));
            if (stub.reachesGridLine) set(at(stub.gridLine));
        }
    }

    void placeLeftTopLine(uint8_t line) {
        if (!hasBit(line, kLinePresentBit)) return;
        set(part(kMapLeftTopStub));
        if (hasBit(line, kLineShortenedBit)) return;
        const state::MapUnit end = part(kMapLeftTopEnd);
        set(end);
        set(horizontal() ? state::MapUnit{end.row, end.column - 1} : state::MapUnit{end.row - 1, end.column});
    }

    void placeRightBottomLine(uint8_t line) {
        if (!hasBit(line, kLinePresentBit)) return;
        set(part(kMapRightBottomStub));
        if (hasBit(line, kLineShortenedBit)) return;
        const state::MapUnit end = part(kMapRightBottomEnd);
        set(end);
        set(horizontal() ? state::MapUnit{end.row, end.column + 1} : state::MapUnit{end.row + 1, end.column});
    }

    void placeSymbol(const LadIndexCellShort& cell) {
        if (cell.mapValue >= kFirstMultiWireKind) {
            const MultiWireCell multiWire =
                multiWireCellOf(cell.mapValue, cell.rotation, cell.faultCode, cell.frame, cell.symbolPointer);
            placeMultiWireStatic(multiWire, m_rung, m_side, m_column);
            return;
        }
        set(at(kSymbolLeftTerminal));
        set(at(kSymbolRightTerminal));
        if (cell.mapValue == kClosedSymbol) set(part(kMapCentre));
    }

    state::MapGrid<uint8_t>& m_map;
    int32_t m_rung;
    int32_t m_side;
    int32_t m_column;
};

// The summary record of the rung-usage table; null before the table exists.
const state::RungUsage* usedArea() { return recordAt(state::rungUsage(), 0); }

// Ordinary cells only set units, so they are placed in the order that reads
// the ladder index fastest. Multi-wire cells also open units, so where there
// are any, the fixed order decides which write lands last: every cell is then
// placed again in that order, which rewrites each unit the first walk set.
void placeUsedCells(int32_t key) {
    state::MapGrid<uint8_t>& map = flowMaps().flowMap;
    const auto keyed = [key](const LadIndexCellShort& cell) { return key == 0 || cell.symbolPointer == key; };
    bool multiWire = false;
    model::forEachUsedCellInStorageOrder([&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        if (!keyed(cell)) return;
        if (cell.symbolPointer != kCellEmpty && cell.mapValue >= kFirstMultiWireKind) multiWire = true;
        else CellPlacer(map, rung, side, column).place(cell);
    });
    if (!multiWire) return;
    model::forEachUsedCell([&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        if (keyed(cell)) CellPlacer(map, rung, side, column).place(cell);
    });
}

// Whether the crossing mark chosen for the grid point right of horizontal
// cell (rung, 1, column) shows wires that do not connect.
bool markKeepsWiresApart(int32_t rung, int32_t column) {
    const std::optional<int32_t> style = model::crossoverMarkStyle(rung, column);
    return style && model::markSeparatesWires(*style);
}

// Stops one column before the rightmost used one, so a crossing never lies on
// the map's edge.
void markCrossings() {
    const state::RungUsage* area = usedArea();
    if (!area) return;
    state::MapGrid<uint8_t>& map = flowMaps().flowMap;
    for (int32_t rung = std::max<int32_t>(area->first[0], 1); rung <= area->last[0]; ++rung) {
        for (int32_t column = std::max<int32_t>(area->first[1], 1); column < area->last[1]; ++column) {
            // The mark is read first: it is the cheaper test.
            if (!markKeepsWiresApart(rung, column)) continue;
            if (geometry::linesAtRightBottomPoint(rung, kHorizontalSide, column) != geometry::kCrossingLines) continue;
            map.set(*mapUnitOfPart(kMapGridPointRight, rung, kHorizontalSide, column), state::kCrossing);
        }
    }
}

size_t resetValueIndex(const state::ResetValues& values, int32_t rung, int32_t side, int32_t column) {
    return (static_cast<size_t>(column) * 2 + static_cast<size_t>(side)) * (static_cast<size_t>(values.rungs) + 1) +
           static_cast<size_t>(rung);
}

// Visits every cell of rungs 1..B and columns 1..C of the used area, both sides.
template <class Visit>
void forEachUsedAreaCell(Visit visit) {
    const state::RungUsage* area = usedArea();
    if (!area) return;
    for (int32_t rung = 1; rung <= area->last[0]; ++rung) {
        for (int32_t column = 1; column <= area->last[1]; ++column) {
            for (int32_t side : {0, 1}) {
                if (LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column)) {
                    visit(*cell, rung, side, column);
                }
            }
        }
    }
}

} // namespace

void buildFlowMap(int32_t key) {
    placeUsedCells(key);
    markCrossings();
    synchronizeTests();
}

void saveResetValues() {
    state::ResetValues& values = flowMaps().resetValues;
    values = state::ResetValues{};
    const state::RungUsage* area = usedArea();
    if (!area || area->last[0] < 1 || area->last[1] < 1) return;
    values.rungs = area->last[0];
    values.columns = area->last[1];
    values.entries.assign((static_cast<size_t>(values.rungs) + 1) * 2 * (static_cast<size_t>(values.columns) + 1), {});
    forEachUsedAreaCell([&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        values.entries[resetValueIndex(values, rung, side, column)] = {cell.frame, cell.faultCode};
    });
}

void restoreResetValues() {
    state::ResetValues& values = flowMaps().resetValues;
    forEachUsedAreaCell([&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        if (cell.symbolPointer == kCellMultiCellSymbol || rung > values.rungs || column > values.columns) return;
        const std::array<uint8_t, 2>& saved = values.entries[resetValueIndex(values, rung, side, column)];
        cell.frame = saved[0];
        cell.faultCode = saved[1];
    });
    values = state::ResetValues{};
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
