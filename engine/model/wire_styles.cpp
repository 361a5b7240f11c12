// The wire-style table and the wire styles of a highlighted block.

#include "engine/model/wire_styles.h"

#include "engine/model/highlighted_block.h"
#include "engine/model/record_removal.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::model {

using state::upperBoundOf;
using state::sizeTable;
using state::storeRecord;
using state::copyRecord;

// Only case 3 works out its own size: the present upper bound plus one, passed on with the keep
// flag, so a table 0..4 becomes 0..5 with records 1 to 4 untouched. The bound is read again after
// the switch, so callers see the table's actual size, even when a request changed nothing.
int32_t accessWireStyleTable(WireStyles& table, int32_t operation, int32_t n) {
    switch (operation) {
    case 0: break;
    case 1: sizeTable(table, n, false); break;
    case 2: sizeTable(table, n, true); break;
    case 3: sizeTable(table, upperBoundOf(table) + 1, true); break;
    case -1: removeRecords(table, n); break;
    default: return 0;
    }
    return upperBoundOf(table);
}

void accessWireStyle(WireStyles& table, int32_t operation, int32_t n, DiagramWireStyle* record) {
    if (operation == 0) copyRecord(table, n, record);
    if (operation == 1) storeRecord(table, n, record);
}

// The search starts at 1 because 0 is the answer for "not found". When several records share a
// colour, the lowest index wins.
int32_t findWireStyleByColour(const WireStyles& table, const DiagramWireStyle& record) {
    for (int32_t n = 1; n <= upperBoundOf(table); ++n) {
        if (table[static_cast<size_t>(n)].color == record.color) return n;
    }
    return 0;
}

std::vector<int32_t> blockWireStyles(const state::LadderIndex& index, const HighlightArea& area) {
    std::vector<int32_t> styles;
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        const LadIndexCellShort* cell = index.cell(rung, side, column);
        // This return leaves the lambda only; the walk goes on with the next cell.
        if (cell == nullptr) return;
        for (uint8_t style : cell->wireStyles) {
            // Bytes 3, 0, 3, 5 give the list 3, 5.
            if (style != 0 && std::find(styles.begin(), styles.end(), style) == styles.end()) {
                styles.push_back(style);
            }
        }
    });
    return styles;
}

void changeBlockWireStyles(state::LadderIndex& index, const HighlightArea& area, int32_t style) {
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        LadIndexCellShort* cell = index.cell(rung, side, column);
        if (cell == nullptr || cell->symbolPointer == kCellEmpty || cell->symbolPointer == kCellMultiCellSymbol) {
            return;
        }
        for (uint8_t& byte : cell->wireStyles) {
            // Zero bytes stay zero, so no style appears where there was none. The cast keeps the
            // low 8 bits: style 259 is stored as 3.
            if (byte != 0) byte = static_cast<uint8_t>(style);
        }
    });
}

} // namespace tr10::model
