// A small grid for the tests of highlighted-block operations: cells are
// stored through the exports, and a block is described the way the engine
// fills a HighlightArea.
#pragma once

#include "tr10.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace block_fixture {

using WireStyleBytes = std::array<uint8_t, 6>;

struct CellSpec {
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t symbolPointer;
    WireStyleBytes styles;
};

// Stores a whole cell built from zero, so line codes, highlight and assignment pointers already in
// that place are wiped, not merged.
inline void putCell(const CellSpec& spec) {
    LadIndexCell cell{};
    cell.symbolPointer = spec.symbolPointer;
    std::memcpy(cell.wireStyles, spec.styles.data(), spec.styles.size());
    SETLADINDEX(spec.rung, spec.side, spec.column, &cell);
}

inline LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
    // Starting from zero means that whatever the getter leaves unwritten reads as an empty cell.
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    return cell;
}

inline WireStyleBytes stylesAt(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCell cell = cellAt(rung, side, column);
    WireStyleBytes styles{};
    std::memcpy(styles.data(), cell.wireStyles, styles.size());
    return styles;
}

// Tests fill this by position. The column comes before the side here, while CellSpec has the side
// before the column, so swapped values would still compile.
struct BlockShape {
    int32_t firstRung;
    int32_t firstColumn;
    int32_t firstSide;
    int32_t columnOffset;
    int32_t side0CellsPerRow;
    int32_t side1CellsPerRow;
    int32_t rows;
};

// The move offsets stay zero; a caller that wants a move sets them afterwards, as moveOf() does in
// the move tests.
inline HighlightArea block(const BlockShape& shape) {
    HighlightArea area{};
    area.set = 1;
    area.firstRung = shape.firstRung;
    area.firstColumn = shape.firstColumn;
    area.firstSide = shape.firstSide;
    area.columnOffset = shape.columnOffset;
    area.side0CellsPerRow = shape.side0CellsPerRow;
    area.side1CellsPerRow = shape.side1CellsPerRow;
    area.rows = shape.rows;
    return area;
}

} // namespace block_fixture
