// What a multi-cell symbol data file describes, and adding it to the diagram
// as one new symbol: its record, the -4 cells of its block, its body and
// picture-item objects with their placements, texts and fonts, and the
// special values of its cells. Adding either succeeds whole or changes
// nothing.
#pragma once

#include "engine/state/vocabulary.h"
#include "tr10/records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tr10::model {

// The name field of the symbol record.
constexpr size_t kMultiCellSymbolNameLength = 48;
// How many values the data file carries after the name without meaning.
constexpr size_t kIgnoredDefinitionValues = 10;

// One drawing object of the symbol.
struct MultiCellObjectDefinition {
    int32_t kind = 0;         // DrawingObjectKind, stored as the kind byte
    int32_t displayBits = 0;  // bit 0 edit look, 1 run look, 2 printed; stored as a byte
    MultiCellSymbolObjectInfo placement{};  // x1, y1, x2, y2; the flow flag of any kind but a text box
    // A text box (kind 10).
    std::string text;  // appended to the text-box texts unless blank
    int32_t frame = 0;
    std::string fontName;  // found in or added to the font table, trimmed
    int32_t fontSize = 0;
    int32_t lineHeight = 0;
    int32_t style = 0;
    // Any other kind: values 10 to 15 of the object's long form, each 16-bit.
    std::array<int32_t, 6> values{};
    int32_t foreColour = 0;
    int32_t fillColour = 0;
    int32_t flags = 0;  // option bits, 16-bit
    int32_t group = 0;
    int32_t status = 0;
};

struct MultiCellItemDefinition {
    int32_t item = 0;  // 1..25
    std::vector<MultiCellObjectDefinition> objects;
};

// A cell of the block: rung = first rung + r - 1 (one more for s = 0), column
// = first column + c - 1, so rows of vertical cells count from 1 for the
// first row inside the block.
struct MultiCellCellAddress {
    int32_t r = 0;
    int32_t s = 0;
    int32_t c = 0;
};

struct MultiCellCellValues {
    MultiCellCellAddress at;
    std::array<int32_t, 4> values{};
};

struct MultiCellSymbolDefinition {
    int32_t width = 1;   // columns spanned
    int32_t height = 1;  // rungs spanned below the first rung
    int32_t dataFileValue = 0;
    int32_t kind = 0;  // 1 PLC module, 2 terminal strip, 3 drive, 4 soft starter
    std::string name;  // up to 48 bytes, padded with blanks
    std::array<int32_t, kIgnoredDefinitionValues> ignored{};
    std::vector<MultiCellObjectDefinition> body;
    std::vector<MultiCellItemDefinition> items;
    // The cells' values, each a run of its own: plain, first-side,
    // second-side and both-sides items; flow reference (rung offset, side,
    // column offset, end selector); x and y offset of the picture item (first
    // value); conducting (first value non-zero); left/top and right/bottom
    // connecting line (first two values non-zero).
    std::vector<MultiCellCellValues> pictureItems;
    std::vector<MultiCellCellValues> flowReferences;
    std::vector<MultiCellCellValues> xOffsets;
    std::vector<MultiCellCellValues> yOffsets;
    std::vector<MultiCellCellValues> conducting;
    std::vector<MultiCellCellValues> lines;
};

// Why the definition cannot become a symbol, or null when it can: a size
// below 1, a kind or display value that is no byte, a text or font name
// longer than the tables hold, a text box without a font name, an item
// outside 1..25 or given twice, a cell address outside the block, a picture
// item of a cell outside 0..25, or more objects than set 1 can take.
const char* definitionProblem(const MultiCellSymbolDefinition& definition);

// The cell an address names in a block at (rung, column).
struct CellPosition {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};
CellPosition cellOfAddress(const MultiCellCellAddress& at, int32_t firstRung, int32_t firstColumn);

// Adds the symbol with its first rung and column at the place, which must
// have room (isAreaEmptyForMultiCellSymbol); then recomputes the points of
// every symbol's objects, the new symbol's outline and every picture item.
// Returns the new symbol's number, or 0 with nothing changed when the
// definition has a problem, the place has no room, or a table is full.
int32_t addMultiCellSymbol(const MultiCellSymbolDefinition& definition, int32_t rung, int32_t column);

} // namespace tr10::model
