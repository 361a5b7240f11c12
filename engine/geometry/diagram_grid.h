// What the geometry reads of the diagram's grid: its size, the kind of a
// cell, and where the used cells lie.
#pragma once

#include "engine/state/ladder_index.h"
#include "tr10/stored_records.h"

#include <cstdint>

namespace tr10::geometry {

struct GridSize {
    int32_t rungs = 0;
    int32_t columns = 0;
};

// The stored diagram size.
GridSize diagramGridSize();

// The symbol pointer of a cell; 0 (empty) for a cell outside the grid.
int32_t cellSymbolPointer(int32_t rung, int32_t side, int32_t column);
// The same, read from the ladder index given, for a caller that reads many.
inline int32_t cellSymbolPointer(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = index.cell(rung, side, column);
    return cell ? cell->symbolPointer : 0;
}

// A cell is used when it holds a symbol or a connecting line at either end.
bool isUsedCell(const LadIndexCellShort& cell);
// False for a cell outside the grid.
bool isUsedAt(int32_t rung, int32_t side, int32_t column);

// One rung (its cells along columns 1..C) or one column (its cells along
// rungs 1..R) of the grid; step k is the k-th cell along it.
enum class LineKind { Rung, Column };

struct GridLine {
    LineKind kind;
    int32_t index;

    int32_t length() const;
    int32_t rungAt(int32_t step) const { return kind == LineKind::Rung ? index : step; }
    int32_t columnAt(int32_t step) const { return kind == LineKind::Rung ? step : index; }
};

bool isUsedOn(GridLine line, int32_t side, int32_t step);

// The first (or, from the end, the last) step of the line whose cell on that
// side is used; 0 when none is.
int32_t usedStepOn(GridLine line, int32_t side, bool fromEnd);

// A used cell found by a scan: position is the rung or column the scan looks
// for, across the other coordinate of the cell; all 0 when no cell is used.
struct UsedCell {
    int32_t position = 0;
    int32_t side = 0;
    int32_t across = 0;
};

// Each scan has its own order, and the first hit wins. Inner loops always
// count up from 1.
// Columns 1..C, side 0 then 1, rungs 1..R; across is the rung.
UsedCell firstUsedColumn();
// Columns C..1, side 1 then 0, rungs 1..R; across is the rung.
UsedCell lastUsedColumn();
// Rungs 1..R, side 0 then 1, columns 1..C; across is the column.
UsedCell firstUsedRung();
// Rungs R..1, side 1 then 0, columns 1..C; across is the column.
UsedCell lastUsedRung();

} // namespace tr10::geometry
