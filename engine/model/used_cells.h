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
    const int32_t top = std::max<int32_t>(area->first[0], 1);
    const int32_t bottom = std::min<int32_t>(area->last[0], static_cast<int32_t>(rungUsage.size()) - 1);
    const int32_t last = std::min<int32_t>(area->last[1], lastColumn);
    for (int32_t column = std::max<int32_t>({area->first[1], 0, firstColumn}); column <= last; ++column) {
        for (int32_t side : {0, 1}) {
            for (int32_t rung = top; rung <= bottom; ++rung) {
                const state::RungUsage& usage = rungUsage[static_cast<size_t>(rung)];
                if (column < usage.first[side] || column > usage.last[side]) continue;
                if (LadIndexCellShort* cell = ladder.cell(rung, side, column)) visit(*cell, rung, side, column);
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

} // namespace tr10::model
