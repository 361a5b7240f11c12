// Wire cells, fills, single lines and crossover marks.

#include "app/editing/wires.h"

#include "app/base/cell_sides.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_placing.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <algorithm>

namespace editing {

using shell::Program;

namespace wiring {

constexpr int32_t kWireCell = -1;
constexpr int32_t kLeftTopDashedBit = 1 << 4;
constexpr int32_t kRightBottomDashedBit = 1 << 5;
constexpr int32_t kLeftTopStyle = 4;
constexpr int32_t kRightBottomStyle = 5;
constexpr int32_t kFillLineUndo = 10;
constexpr int32_t kLeftTopEnd = 0;
constexpr int32_t kRightBottomEnd = 1;

// A fill's way through the grid: along the rung (rung cells, stepping over
// columns) or along the column (column cells, stepping over rungs), towards
// higher (+1) or lower (-1) numbers.
struct FillWay {
    bool alongRung;
    int32_t step;
};

struct GridCell {
    int32_t rung;
    int32_t side;
    int32_t column;
};

// The cell `index` along the fill's line through (rung, column).
GridCell cellAt(FillWay way, int32_t rung, int32_t column, int32_t index) {
    return way.alongRung ? GridCell{rung, shell::kRungSide, index} : GridCell{index, shell::kColumnSide, column};
}

int32_t lastIndex(FillWay way) { return GETUBLADINDEX(way.alongRung ? 3 : 1); }

// Whether a wire runs straight through the junction of the rung at the
// column (the column cells above and below it both drawn there).
bool wireCrossesRung(int32_t rung, int32_t column) {
    if (GETLADINDEXRBLINE(rung, shell::kColumnSide, column) != 1) return false;
    return rung == GETUBLADINDEX(1) || GETLADINDEXLTLINE(rung + 1, shell::kColumnSide, column) == 1;
}

// Whether a wire runs straight through the junction of the column at the
// rung (the rung cells left and right of it both drawn there).
bool wireCrossesColumn(int32_t rung, int32_t column) {
    if (GETLADINDEXLTLINE(rung, shell::kRungSide, column) != 1) return false;
    return column == 1 || GETLADINDEXRBLINE(rung, shell::kRungSide, column - 1) == 1;
}

// Whether the fill meets a wire at the junction it crosses from cell `from` to cell `to`.
bool crossingBetween(FillWay way, int32_t rung, int32_t column, int32_t from, int32_t to) {
    return way.alongRung ? wireCrossesRung(rung, std::max(from, to)) : wireCrossesColumn(std::min(from, to), column);
}

bool occupied(const GridCell& cell) { return GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column) != 0; }

// Draws the line of the end of an occupied cell, keeping the code's saved half.
void drawLineAtEnd(const GridCell& cell, int32_t end) {
    const bool leftTop = end == kLeftTopEnd;
    auto code = static_cast<uint8_t>(leftTop ? GETLADINDEXLTLINE(cell.rung, cell.side, cell.column)
                                             : GETLADINDEXRBLINE(cell.rung, cell.side, cell.column));
    SETCONNECTINGLINE(&code, 1, 0, 0, 0, 0);
    if (leftTop) SETLADINDEXLTLINE(cell.rung, cell.side, cell.column, code);
    else SETLADINDEXRBLINE(cell.rung, cell.side, cell.column, code);
    SETSYMBOLLINESHORTBITS(cell.rung, cell.side, cell.column);
}

void makeWire(const GridCell& cell) { SetCellLines(cell.rung, cell.side, cell.column, 1, -1, 0); }

// The start cell; true when the fill goes on from it.
bool fillStart(FillWay way, int32_t end, const GridCell& start) {
    if (!occupied(start)) {
        makeWire(start);
        return true;
    }
    drawLineAtEnd(start, end);
    return end == (way.step > 0 ? kRightBottomEnd : kLeftTopEnd);
}

void fillLine(FillWay way, int32_t end, int32_t rung, int32_t column) {
    EditStep step(kFillLineUndo);
    const int32_t from = way.alongRung ? column : rung;
    if (fillStart(way, end, cellAt(way, rung, column, from))) {
        for (int32_t i = from + way.step; i >= 1 && i <= lastIndex(way); i += way.step) {
            const GridCell cell = cellAt(way, rung, column, i);
            if (crossingBetween(way, rung, column, i - way.step, i) || occupied(cell)) break;
            makeWire(cell);
        }
    }
    step.CellsChanged({{0, 0}});
    shell::RedrawDiagram();
}

void toggleLine(int32_t rung, int32_t side, int32_t column, bool leftTop) {
    const int32_t code = leftTop ? GETLADINDEXLTLINE(rung, side, column) : GETLADINDEXRBLINE(rung, side, column);
    const int32_t toggled = (code & 1) != 0 ? 0 : 1;
    if (leftTop) SETLADINDEXLTLINE(rung, side, column, toggled);
    else SETLADINDEXRBLINE(rung, side, column, toggled);
    SETSYMBOLLINESHORTBITS(rung, side, column);
    EditStep step;
    step.CellsChanged({});
    shell::RedrawDiagram();
}

}  // namespace wiring

void SetCellLines(int32_t rung, int32_t side, int32_t column, int32_t setShortBits, int32_t leftTopStyle,
                  int32_t rightBottomStyle) {
    LadIndexCell cell{};
    cell.symbolPointer = wiring::kWireCell;
    cell.enabled = 1;
    cell.lineCode = 1;
    cell.leftTopTerminalIdText = -1;
    cell.rightBottomTerminalIdText = -1;
    if (Program().session.NewWireLineStyle == 1)
        cell.lineStyleBits = wiring::kLeftTopDashedBit | wiring::kRightBottomDashedBit;
    SETCONNECTINGLINELONG(&cell.leftTopLine, 1, 0, 0, 0, 0);
    SETCONNECTINGLINELONG(&cell.rightBottomLine, 1, 0, 0, 0, 0);
    const bool current = leftTopStyle == -1;
    cell.wireStyles[wiring::kLeftTopStyle] = static_cast<uint8_t>(current ? GetSelectedWireStyle() : leftTopStyle);
    cell.wireStyles[wiring::kRightBottomStyle] =
        static_cast<uint8_t>(current ? GetSelectedWireStyle() : rightBottomStyle);
    SETLADINDEX(rung, side, column, &cell);
    if (setShortBits != 0) SETSYMBOLLINESHORTBITS(rung, side, column);
    // Part of its caller's edit, which decides about undo.
    EditStep::UndoUntouched().Changed();
}

void FillLineLeft(int32_t end, int32_t rung, int32_t, int32_t column) {
    wiring::fillLine({true, -1}, end, rung, column);
}
void FillLineRight(int32_t end, int32_t rung, int32_t, int32_t column) {
    wiring::fillLine({true, 1}, end, rung, column);
}
void FillLineUp(int32_t end, int32_t rung, int32_t, int32_t column) {
    wiring::fillLine({false, -1}, end, rung, column);
}
void FillLineDown(int32_t end, int32_t rung, int32_t, int32_t column) {
    wiring::fillLine({false, 1}, end, rung, column);
}

void ToggleLeftTopLine(int32_t rung, int32_t side, int32_t column) { wiring::toggleLine(rung, side, column, true); }
void ToggleRightBottomLine(int32_t rung, int32_t side, int32_t column) {
    wiring::toggleLine(rung, side, column, false);
}

void CycleCrossoverMark(int32_t rung, int32_t column) {
    EditStep step;
    const int32_t mark = GETLADXOVER(rung, column) + 1;
    SETLADXOVER(rung, column, mark > GETXOVERMAXSELECTIONS() ? 0 : mark);
    step.Changed();
}

}  // namespace editing
