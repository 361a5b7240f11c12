// The diagram copy-data file, shared by the clipboard (kind 5) and diagram
// templates (kind 7): its fixed part, record forms and what each version adds.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace editing::copy_data {

// The version written; files from 1.0 on are read.
inline constexpr float kCurrentVersion = 1.5f;
inline constexpr float kOldestVersion = 1.0f;
// From 1.01 font names follow the object block; clipboard text boxes name
// their font by its entry in them (templates only from 1.1).
inline constexpr float kFontNamesFrom = 1.01f;
inline constexpr float kTemplateFontEntriesFrom = 1.1f;
// Above 1.1 the object block has a reserved Int16 after its two bounds.
inline constexpr float kObjectReserveAbove = 1.1f;
// From 1.3 the multi-cell block ends the file.
inline constexpr float kMultiCellBlockFrom = 1.3f;
// From 1.4: the 57-byte cell, the 152-byte highlight record, switch groups
// and grid references. Before: 42-byte cells (33 in 1.0, with 9-byte
// transformers) and the 82-byte highlight record.
inline constexpr float kCurrentFormsFrom = 1.4f;
// From 1.5 the wire-style tables of power points and transformers.
inline constexpr float kWireStylesFrom = 1.5f;

// The file's cells, in order (each present as noted):
//  1. fixed part (always)
//  2. cell block (cells flag non-zero):
//     HighlightArea (152); (C + 1) x 2 x (R + 1) cells of 57 bytes, column
//     fastest, then side, then rung, row and column 0 zero records;
//     ub + LadSymbolShort[]; ub + draw ranges (Int16 first, last);
//     ub + SymbolDrawShort[]; ub + cell texts; (C + 1) x (R + 1) crossover
//     bytes, column fastest; ub + LadAssignmentShort[]; ub + assignment
//     ranges; ub + CommonPointShort[]; ub + common-point ranges;
//     ub + LadSwitchGroup[]; ub + switch-group ranges; ub P + PowerPointShort[]
//     (three per set); Int16 (0..P, 1..2) line codes; Int16 (0..P, 1..2) wire
//     styles; ub X + TransformerRecord[]; Int16 (0..X, 1..3) secondary colour
//     indexes; Int16 (0..X, 1..6) wire styles of the first, middle, last cell.
//  3. object block (object count non-zero): Int16 object ub, Int16 text ub,
//     Int16 0; DrawingObjectShort[] at 100 %; GridReference[] parallel to
//     them; the drawing texts, each copied text box's at its source index.
//  4. font names: Int16 ub + text table.
//  5. multi-cell block: Long M; M MultiCellSymbol (no element 0); when M > 0
//     Int16 object ub and Int16 text ub; objects (DrawingObjectShort) and as
//     many MultiCellSymbolObjectInfo when that ub > 0; texts when theirs is.
// "ub" is an Int16 upper bound n; the table follows as records 0..n, record 0
// all zeros (an empty text). A text is an Int16 length and its bytes.
// Two-dimensional Int16 tables are stored column by column. Cells,
// assignments, common points, switch groups and multi-cell symbols hold
// 1-based block positions; power points and transformers 0-based.

inline constexpr int kNameLength = 50;
inline constexpr int kReservedWords = 25;

#pragma pack(push, 1)
struct FixedPart {
    FileKindHeader header;
    char name[kNameLength];  // blanks, ignored
    int16_t reserved1[kReservedWords];
    int16_t cellsFlag;
    int16_t objectCount;
    int16_t horizontalLineLength;  // of the 100 % symbol size
    int16_t verticalLineLength;
    int16_t reserved2[kReservedWords];
};
static_assert(sizeof(FixedPart) == 291, "the fixed part is 291 bytes");

// A transformer as the file keeps it: the cell before its middle cell, and
// whether its cells run along side 0 (run 1) or down side 1 (run 0).
struct TransformerRecord {
    int16_t firstRung;  // 0-based in the block
    uint8_t run;
    int16_t firstColumn;  // 0-based in the block
    uint8_t type;
    uint8_t primaryWinding;  // 0 single, 1 parallel, 2 series
    uint8_t rotation;
    uint8_t enabled;
    uint8_t firstSecondary;  // power-point entry
    char terminalLabels[7][2];
};
static_assert(sizeof(TransformerRecord) == 24, "the transformer record is 24 bytes");
#pragma pack(pop)

static_assert(sizeof(HighlightArea) == 152 && sizeof(LadIndexCellShort) == 57 && sizeof(GridReference) == 80 &&
                  sizeof(MultiCellSymbol) == 376 && sizeof(MultiCellSymbolObjectInfo) == 52 &&
                  sizeof(LadSwitchGroup) == 16 && sizeof(RangePair) == 4,
              "the records keep their stored sizes");

// The columns of the power-point and transformer side tables.
inline constexpr int kPowerPointColumns = 2;
inline constexpr int kSecondaryColours = 3;
inline constexpr int kTransformerWireStyles = 6;
inline constexpr int kMultiCellRanges = 26;

}  // namespace editing::copy_data
