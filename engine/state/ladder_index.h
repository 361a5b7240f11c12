// The grid's tables: the ladder index, every cell in its stored form
// addressed (rung, side, column), and the crossover table.
#pragma once

#include "engine/state/large_table_allocator.h"
#include "tr10/stored_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tr10::state {

// Cells (0..rungs, 0..1, 0..columns); rung 0 and column 0 exist and stay
// empty. The rung varies fastest, then the side, then the column. The table
// does not exist until it is first created.
class LadderIndex {
public:
    // Discards every cell and creates the table anew, every cell empty, also
    // when the size is unchanged. Refused, leaving the table as it was, when
    // a count is outside 0..32767 or the table would be unreasonably large.
    bool create(int32_t rungs, int32_t columns);

    // The upper bound of dimension 1 (rungs), 2 (sides) or 3 (columns); -1
    // before the table exists, 0 for any other dimension.
    int32_t upperBound(int32_t dimension) const;

    // The cell, or null outside the table. Inline: the walks over the grid
    // call it for every cell they visit.
    const LadIndexCellShort* cell(int32_t rung, int32_t side, int32_t column) const {
        if (rung < 0 || rung > m_rungs || side < 0 || side >= kSides || column < 0 || column > m_columns) {
            return nullptr;
        }
        const size_t rungs = static_cast<size_t>(m_rungs) + 1;
        return &m_cells[static_cast<size_t>(rung) + static_cast<size_t>(side) * rungs +
                        static_cast<size_t>(column) * kSides * rungs];
    }
    LadIndexCellShort* cell(int32_t rung, int32_t side, int32_t column) {
        return const_cast<LadIndexCellShort*>(static_cast<const LadderIndex&>(*this).cell(rung, side, column));
    }

    // Whether the cells one rung and one column either way of (rung, column),
    // on both sides, all lie in the table: those a step from a cell there
    // reaches without the bounds tests of cell().
    bool surrounds(int32_t rung, int32_t column) const {
        return rung >= 1 && rung < m_rungs && column >= 1 && column < m_columns;
    }
    // The cell the offsets lead to from a cell at a position the table surrounds.
    const LadIndexCellShort* step(const LadIndexCellShort* from, int32_t rungs, int32_t sides, int32_t columns) const {
        const ptrdiff_t side = static_cast<ptrdiff_t>(m_rungs) + 1;
        return from + rungs + (sides + kSides * columns) * side;
    }

private:
    static constexpr int32_t kSides = 2;

    int32_t m_rungs = -1;
    int32_t m_columns = -1;
    std::vector<LadIndexCellShort, LargeTableAllocator<LadIndexCellShort>> m_cells;
};

// Entry (r, c), r 1..rungs and c 1..columns, belongs to the grid point at the
// right end of the horizontal cell (r, 1, c). Its value is a position in the
// crossover settings' mark list, not a mark style.
struct LadXoverTable {
    int32_t rungs = 0;
    int32_t columns = 0;
    std::vector<uint8_t> entries;  // row by row
};

LadderIndex& ladderIndex();
LadXoverTable& ladXover();

// The cell of the ladder index, or null outside it.
inline LadIndexCellShort* cellAt(int32_t rung, int32_t side, int32_t column) {
    return ladderIndex().cell(rung, side, column);
}

// The symbol pointer of a cell; 0 outside the index.
inline int32_t symbolPointerAt(const LadderIndex& index, int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = index.cell(rung, side, column);
    return cell ? cell->symbolPointer : 0;
}
inline int32_t symbolPointerAt(int32_t rung, int32_t side, int32_t column) {
    return symbolPointerAt(ladderIndex(), rung, side, column);
}

} // namespace tr10::state
