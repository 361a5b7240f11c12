// The wire-label sheet's settings: its page, its font and the wire-number
// label counts; and the labels of a highlighted block's wire cells.
#pragma once

#include "engine/model/ladder_index.h"
#include "engine/state/label_sheet.h"
#include "engine/state/text_object_tables.h"
#include "tr10/records.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tr10::model {

// Direction 0 copies the sheet's page to the caller, any other direction
// stores the caller's; the name of the copy just written reads NULs as
// blanks. Nothing for a null record.
void accessLabelDocument(state::LabelSheet& sheet, int32_t direction, LabelDocument* record);

// Direction 0 copies the sheet's font to the caller, any other direction
// stores the caller's. Nothing for a null record.
void accessLabelFont(state::LabelSheet& sheet, int32_t direction, LabelDocumentFontInfo* record);

// Operation 0 copies record n to the caller; 1 stores the caller's record as
// record n, appending it when n is one past the upper bound; either turns the
// NULs of the name just written into blanks and returns 0. Operation -1
// empties the table (0..0) and returns 0, -2 returns the upper bound, -3
// removes record n and returns the new upper bound; any other operation
// returns 0. A null record, or n outside the table (beyond one past its end
// when storing), changes nothing.
int32_t accessLabelCounts(state::LabelCounts& table, int32_t operation, int32_t n, WireNumberLabelCount* record);

// The sum of the counts of records 1..n, held to the 32-bit range.
int32_t totalLabelsUsed(const state::LabelCounts& table);

// The first index 1..n whose name, without leading and trailing blanks,
// equals the given name without them (case counts); 0 when none does.
int32_t labelCountIndexForName(const state::LabelCounts& table, std::string_view name);

// The index of the k-th record whose custom flag is 1, 0 when there are
// fewer than k.
int32_t labelCountIndexByCustomIndex(const state::LabelCounts& table, int32_t k);

// Deletes the description and terminal ids of every wire cell of the block.
void clearBlockWireLabels(state::LadderIndex& index, state::StringTables& texts, const HighlightArea& area);

// Sets (lock true) or clears the label-lock bit of every wire cell of the block.
void setBlockWireLabelsLock(state::LadderIndex& index, const HighlightArea& area, bool lock);

// The number of wire cells of the block whose label-lock bit is set (locked
// true) or clear.
int32_t countBlockWireLabelsLock(const state::LadderIndex& index, const HighlightArea& area, bool locked);

} // namespace tr10::model
