// Visiting the used cells in their fixed order: the rungs the rung-usage
// table records from top to bottom, side 0 then side 1, each side's used columns.
#pragma once

#include "engine/state/ladder_index.h"
#include "engine/state/rung_usage.h"
#include "engine/state/table_access.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tr10::model {

// Calls visit(cell, rung, side, column) for every used cell; nothing before
// the rung-usage table exists.
template <class Visit>
void forEachUsedCell(Visit visit) {
    const std::vector<state::RungUsage>& rungUsage = state::rungUsage();
    state::LadderIndex& ladder = state::ladderIndex();
    const state::RungUsage* area = state::recordAt(rungUsage, 0);
    if (!area) return;
    for (int32_t rung = std::max<int32_t>(area->first[0], 1); rung <= area->last[0]; ++rung) {
        const state::RungUsage* usage = state::recordAt(rungUsage, rung);
        if (!usage) break;
        for (int32_t side : {0, 1}) {
            for (int32_t column = usage->first[side]; column <= usage->last[side]; ++column) {
                if (LadIndexCellShort* cell = ladder.cell(rung, side, column)) visit(*cell, rung, side, column);
            }
        }
    }
}

// Calls visit(cell, rung, side, column) for every used cell in the order the
// ladder index stores them (column by column, side 0 then 1, rung by rung),
// which reads memory in order; for visits whose result does not depend on
// the order. Only columns firstColumn..lastColumn when given. Nothing before
// the rung-usage table exists.
template <class Visit>
void forEachUsedCellInStorageOrder(Visit visit, int32_t firstColumn = 0, int32_t lastColumn = INT32_MAX) {
    const std::vector<state::RungUsage>& rungUsage = state::rungUsage();
    state::LadderIndex& ladder = state::ladderIndex();
    const state::RungUsage* area = state::recordAt(rungUsage, 0);
    if (!area) return;
    // Only rungs and columns the ladder index holds, whose cells of a column's
    // side then lie rung after rung.
    const int32_t top = std::max<int32_t>(area->first[0], 1);
    const int32_t bottom =
        std::min<int32_t>({area->last[0], static_cast<int32_t>(rungUsage.size()) - 1, ladder.upperBound(1)});
    const int32_t last = std::min<int32_t>({area->last[1], lastColumn, ladder.upperBound(3)});
    if (top > bottom) return;
    for (int32_t column = std::max<int32_t>({area->first[1], 0, firstColumn}); column <= last; ++column) {
        for (int32_t side : {0, 1}) {
            LadIndexCellShort* rungZero = ladder.cell(0, side, column);
            for (int32_t rung = top; rung <= bottom; ++rung) {
                const state::RungUsage& usage = rungUsage[static_cast<size_t>(rung)];
                if (column < usage.first[side] || column > usage.last[side]) continue;
                visit(rungZero[rung], rung, side, column);
            }
        }
    }
}

// Calls visit(cell, rung, side, column) for every cell of rungs 1..rungs, both
// sides and columns 1..columns that the ladder index holds, in the order it
// stores them, which reads it in order.
template <class Visit>
void forEachCellOfRangeInStorageOrder(int32_t rungs, int32_t columns, Visit visit) {
    state::LadderIndex& ladder = state::ladderIndex();
    const int32_t lastRung = std::min(rungs, ladder.upperBound(1));
    const int32_t lastColumn = std::min(columns, ladder.upperBound(3));
    for (int32_t column = 1; column <= lastColumn; ++column) {
        for (int32_t side : {0, 1}) {
            for (int32_t rung = 1; rung <= lastRung; ++rung) {
                visit(*ladder.cell(rung, side, column), rung, side, column);
            }
        }
    }
}

// Which of three walks visit a cell: forEachCellOfRangeInStorageOrder over
// the range given, the same over the used area's rectangle (rungs and
// columns from 1 to the area's last), and forEachUsedCellInStorageOrder.
struct CellWalks {
    bool range = false;
    bool usedRectangle = false;
    bool used = false;
};

// Calls visit(cell, rung, side, column, walks) once for every cell that any
// of the three walks visits, in the order the ladder index stores them, with
// the walks that visit it: each walk's cells come in that walk's own order,
// so passes that each change only the cell they visit share one walk.
template <class Visit>
void forEachCellOfWalks(int32_t rungs, int32_t columns, Visit visit) {
    const std::vector<state::RungUsage>& rungUsage = state::rungUsage();
    state::LadderIndex& ladder = state::ladderIndex();
    const int32_t ladderRungs = ladder.upperBound(1);
    const int32_t ladderColumns = ladder.upperBound(3);
    const state::RungUsage* area = state::recordAt(rungUsage, 0);
    const int32_t rangeRungs = std::min(rungs, ladderRungs);
    const int32_t rangeColumns = std::min(columns, ladderColumns);
    const int32_t areaRungs = area ? std::min<int32_t>(area->last[0], ladderRungs) : 0;
    const int32_t areaColumns = area ? std::min<int32_t>(area->last[1], ladderColumns) : 0;
    // The used cells' rungs and first column as forEachUsedCellInStorageOrder
    // takes them; their last column is the rectangle's.
    const int32_t usedTop = area ? std::max<int32_t>(area->first[0], 1) : 1;
    const int32_t usedBottom = area ? std::min<int32_t>(area->last[0], static_cast<int32_t>(rungUsage.size()) - 1) : 0;
    const int32_t usedFirst = area ? std::max<int32_t>(area->first[1], 0) : 1;
    const int32_t lastUsedRung = std::min(usedBottom, ladderRungs);
    const int32_t lastRung = std::max({rangeRungs, areaRungs, lastUsedRung});
    const int32_t lastColumn = std::max(rangeColumns, areaColumns);
    for (int32_t column = std::min(usedFirst, 1); column <= lastColumn; ++column) {
        const bool inRange = column >= 1 && column <= rangeColumns;
        const bool inArea = column >= 1 && column <= areaColumns;
        const bool inUsedColumns = column >= usedFirst && column <= areaColumns;
        for (int32_t side : {0, 1}) {
            for (int32_t rung = 1; rung <= lastRung; ++rung) {
                CellWalks walks{inRange && rung <= rangeRungs, inArea && rung <= areaRungs, false};
                if (inUsedColumns && rung >= usedTop && rung <= lastUsedRung) {
                    const state::RungUsage& usage = rungUsage[static_cast<size_t>(rung)];
                    walks.used = column >= usage.first[side] && column <= usage.last[side];
                }
                if (walks.range || walks.usedRectangle || walks.used) {
                    visit(*ladder.cell(rung, side, column), rung, side, column, walks);
                }
            }
        }
    }
}

} // namespace tr10::model
