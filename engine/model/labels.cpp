// The wire-label sheet's settings, the label counts, and the labels of a
// highlighted block's wire cells.

#include "engine/model/labels.h"

#include "engine/model/cell_maintenance.h"
#include "engine/model/highlighted_block.h"
#include "engine/model/record_removal.h"
#include "engine/model/text_tables.h"
#include "engine/model/wire_labels.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>
#include <limits>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;
using state::sizeTable;

namespace {

// Keeps the settings and label counts of a wire-label sheet and works on the labels of the wire
// cells in a highlighted block. The access functions share one pattern: a selector picks reading
// or storing, a whole record is copied, and NULs in the name of the copy just written become
// blanks. Count records are numbered from 1, so the lookups can return 0 for no match. The block
// functions pass a lambda to forEachBlockCell and pick out the wire cells themselves.
template <size_t N>
void blankNuls(char (&text)[N]) {
    std::replace(text, text + N, '\0', ' ');
}

bool isWireCell(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column) {
    return cellField(index, rung, side, column, CellField::SymbolPointer) == kCellWire;
}

// Stores the record as record n, growing the table by one when n is one
// past its end.
void storeLabelCount(state::LabelCounts& table, int32_t n, const WireNumberLabelCount& record) {
    // The table grows by one record at most: with an upper bound of 4, n = 5 makes room for it,
    // while n = 6 skips the sizing and ends at the null check below. When growing fails, nothing
    // is stored.
    if (n == upperBoundOf(table) + 1 && !sizeTable(table, n, true)) return;
    WireNumberLabelCount* stored = recordAt(table, n);
    if (stored == nullptr) return;
    *stored = record;
    blankNuls(stored->name);
}

} // namespace

void accessLabelDocument(state::LabelSheet& sheet, int32_t direction, LabelDocument* record) {
    if (record == nullptr) return;
    if (direction == 0) {
        *record = sheet.document;
        blankNuls(record->name);
    } else {
        sheet.document = *record;
        blankNuls(sheet.document.name);
    }
}

void accessLabelFont(state::LabelSheet& sheet, int32_t direction, LabelDocumentFontInfo* record) {
    if (record == nullptr) return;
    if (direction == 0) {
        *record = sheet.font;
    } else {
        sheet.font = *record;
    }
}

int32_t accessLabelCounts(state::LabelCounts& table, int32_t operation, int32_t n, WireNumberLabelCount* record) {
    switch (operation) {
    case 0:
        if (const WireNumberLabelCount* stored = recordAt(table, n); stored != nullptr && record != nullptr) {
            *record = *stored;
            blankNuls(record->name);
        }
        return 0;
    case 1:
        if (record != nullptr) storeLabelCount(table, n, *record);
        return 0;
    case -1: sizeTable(table, 0, false); return 0;
    case -2: return upperBoundOf(table);
    case -3: removeRecords(table, n); return upperBoundOf(table);
    default: return 0;
    }
}

int32_t totalLabelsUsed(const state::LabelCounts& table) {
    // The sum runs in 64 bits and is clamped once at the end, so partial sums do not wrap: counts
    // adding up to 3000000000 return 2147483647. Element 0 is no record and is skipped.
    int64_t total = 0;
    for (size_t n = 1; n < table.size(); ++n) total += table[n].count;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t labelCountIndexForName(const state::LabelCounts& table, std::string_view name) {
    const std::string_view wanted = trimBlanks(name);
    for (int32_t n = 1; n <= upperBoundOf(table); ++n) {
        const WireNumberLabelCount& record = table[static_cast<size_t>(n)];
        // The stored name is passed with its full field size because it is padded with blanks
        // rather than ended by a NUL. A blank name finds the first record whose name is blank.
        if (trimBlanks({record.name, sizeof record.name}) == wanted) return n;
    }
    return 0;
}

int32_t labelCountIndexByCustomIndex(const state::LabelCounts& table, int32_t k) {
    int32_t found = 0;
    for (int32_t n = 1; n <= upperBoundOf(table); ++n) {
        // The counter moves only on records whose flag is 1, since && stops at the others. With
        // flags 1, 0, 1, k = 2 returns 3. A k below 1 never matches and gives 0.
        if (table[static_cast<size_t>(n)].customFlag == 1 && ++found == k) return n;
    }
    return 0;
}

void clearBlockWireLabels(state::LadderIndex& index, state::StringTables& texts, const HighlightArea& area) {
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        if (isWireCell(index, rung, side, column)) deleteAllCellText(index, texts, rung, side, column);
    });
}

void setBlockWireLabelsLock(state::LadderIndex& index, const HighlightArea& area, bool lock) {
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        if (!isWireCell(index, rung, side, column)) return;
        // The walk visits only cells that lie in the grid, so the pointer is used without a null
        // check.
        LadIndexCellShort* cell = index.cell(rung, side, column);
        const uint8_t flags = cell->flags;
        // Only the lock bit changes and the cell's other flags stay as they are. The cast narrows
        // the int result of the bit operation back to the stored byte.
        cell->flags = static_cast<uint8_t>(lock ? flags | kWireLabelLockedBit : flags & ~kWireLabelLockedBit);
    });
}

int32_t countBlockWireLabelsLock(const state::LadderIndex& index, const HighlightArea& area, bool locked) {
    int32_t count = 0;
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        if (!isWireCell(index, rung, side, column)) return;
        const bool cellLocked = (index.cell(rung, side, column)->flags & kWireLabelLockedBit) != 0;
        // Comparing with the wanted state serves both questions: of 5 wire cells with 2 locked,
        // true returns 2 and false returns 3. Cells that are not wires count in neither.
        if (cellLocked == locked) ++count;
    });
    return count;
}

} // namespace tr10::model
