// Keeping cells consistent with their neighbours and with the tables they
// point into: the line-short bits where stubs and lines meet, the saved half
// of a connecting-line code, erasing and moving a cell, renumbering an index
// held in the cells, deleting a cell's texts, and removing highlighted
// multi-cell symbols with their drawing objects.
#pragma once

#include "engine/model/grid_services.h"
#include "engine/model/ladder_index.h"
#include "engine/state/text_object_tables.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Calls visit(rung, side, column) for every cell of the ladder index.
template <class Visit>
void forEveryCell(const state::LadderIndex& index, Visit visit) {
    // The bounds found once: a call per cell was a good part of a walk.
    const int32_t rungs = index.upperBound(1);
    const int32_t sides = index.upperBound(2);
    const int32_t columns = index.upperBound(3);
    for (int32_t column = 0; column <= columns; ++column) {
        for (int32_t side = 0; side <= sides; ++side) {
            for (int32_t rung = 0; rung <= rungs; ++rung) visit(rung, side, column);
        }
    }
}

// Every cell whose field is above the threshold gets the field lowered by one.
void lowerCellFieldAbove(state::LadderIndex& index, CellField field, int32_t threshold);

// The same for a text index (description, wire id or terminal id); for a
// wire id or a terminal id cells of kind -4 are skipped, since those fields
// of theirs hold the flow reference of their picture item.
void lowerTextIndexAbove(state::LadderIndex& index, CellField field, int32_t threshold);

// ---- Line-short bits ------------------------------------------------------------

// Sets the shortened bits of the cell's corner stubs, and bit 3 of its
// connecting lines, that the stubs of its partner cells call for: a stub
// whose partner stub is present is shortened; where the cell has no stub but
// the partner has, the cell's line at that end is shortened. Only sets bits.
// Partners outside the grid (rungs 1..R, columns 1..C of the diagram size) or
// outside the table are not looked at; nothing for a cell outside the table.
void setSymbolLineShortBits(int32_t rung, int32_t side, int32_t column);

// For every partner cell of the cell that exists: its shortened bits are
// cleared and set again from its own partners. The cell itself is left alone.
void setAdjoiningSymbolLineShortBits(int32_t rung, int32_t side, int32_t column);

// Clears shortened bits 1, 3, 5, 7 of the corner-stub byte and bit 3 of both
// connecting-line codes (of the low byte of each field in the long form).
void resetSymbolLineShortBits(LadIndexCellShort& cell);
void resetSymbolLineShortBitsLong(LadIndexCell& cell);

// ---- Connecting lines, erasing and moving ------------------------------------------

// Marks the diagram modified and makes the saved half of the code the
// current one (the byte shifted right by four bits).
void resetConnectingLine(uint8_t& line);

// Clears the cell to zero except its two connecting-line codes, which get
// their saved halves back (marking the diagram modified). Nothing for a cell
// outside the table.
void eraseCellStructure(int32_t rung, int32_t side, int32_t column);

// Moves the whole record of one cell to another: the source is erased, the
// target takes the record with its flip bits swapped when the sides differ,
// its own line codes kept as saved halves under the moved ones, and the
// line-short bits of both and of their partners are recomputed. Nothing when
// either cell is outside the table.
void moveSymbol(int32_t fromRung, int32_t fromSide, int32_t fromColumn, int32_t toRung, int32_t toSide,
                int32_t toColumn);

// ---- Cell texts ------------------------------------------------------------------------

// Deletes one text of the cell: part 2 its description, 3 its left/top and
// 4 its right/bottom terminal id; any other part does nothing. A cell without
// that text (index 0, or -1 for no text box), and a terminal id of a cell of
// kind -4, is left alone; otherwise the cell's index becomes 0, the entry
// leaves its table, and every other cell's index into that table above the
// entry is lowered by one (both terminal-id indexes for a terminal id, since
// both ends share one table; there cells of kind -4 are skipped). An index
// beyond the table only clears the cell's index.
void deleteSymbolTextInArray(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                             int32_t column, int32_t part);

// Deletes the cell's description and both terminal ids, in that order.
void deleteAllCellText(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                       int32_t column);

// Deletes the descriptions of the listed cells in one pass: each listed
// cell's index becomes 0, the entries it held leave the table, and every
// other cell's description index follows its entry (0 when its entry left).
// Cells outside the table are skipped.
void deleteCellDescriptions(state::LadderIndex& index, state::StringTables& texts, const std::vector<GridCell>& cells);

// After wire-id entry n was removed: every cell's wire-id indexes above n
// are lowered by one; cells of kind -4 are skipped.
void updateWireIdPtrsAfterDelete(state::LadderIndex& index, int32_t n);

// ---- Multi-cell symbols and their objects ----------------------------------------------

// Removes the objects of set 1 that are marked (index n of the marks for
// object n; a shorter list marks no further objects), each with its text-box
// text and its placement record; the later ones move down. Returns how many
// objects went. Symbol ranges are not changed.
int32_t removeMultiCellObjects(const std::vector<bool>& marked);

// Removes every selected object (status 1 or 2) of set 1 as above.
int32_t deleteHighlightedMultiCellObjects();

// Removes every symbol whose anchor cell (first rung, side 1, first column)
// is highlighted, with exactly the objects of its own ranges 0..25 (whatever
// else is selected); every other symbol's ranges follow their objects, and
// the later symbols move down. The cells are left to the caller.
void deleteHighlightedMultiCellSymbols();

} // namespace tr10::model
