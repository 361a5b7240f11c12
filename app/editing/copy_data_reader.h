// Reading a diagram copy-data or template file of any version from 1.0 on
// into a staging copy: the whole file is parsed and every count, reference
// and block position checked before the paste uses any of it. Older record
// forms are kept as stored; the paste upgrades them.
#pragma once

#include "app/base/record_packers.h"
#include "app/editing/copy_data_format.h"
#include "app/base/version_one_records.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editing::copy_data {

// Why a file is refused.
enum class ReadFault {
    None,
    WrongKind,     // not the kind asked for
    NewerVersion,  // above the current version
    Damaged,       // anything else that does not fit the layout
};

// The shape of the block as either highlight record gives it.
struct BlockShape {
    int32_t firstRung = 0;
    int32_t firstColumn = 0;
    int32_t firstSide = 0;
    int32_t columnOffset = 0;
    int32_t columns = 0;  // C
    int32_t rungs = 0;    // R
    int32_t side0CellsPerRow = 0;
    int32_t side1CellsPerRow = 0;
    int32_t rows = 0;
};

struct CellBlock {
    bool oldArea = false;  // before 1.4: oldHighlight holds the record
    HighlightArea highlight{};
    shell::OldHighlightArea oldHighlight{};
    BlockShape shape;
    // (C + 1) x 2 x (R + 1) cells in the version's form; one vector is filled.
    std::vector<LadIndexCellShort> cells;
    std::vector<shell::CellVersion13> cells13;
    std::vector<shell::CellVersion10> cells10;
    std::vector<LadSymbolShort> symbols;
    std::vector<RangePair> drawRanges;
    std::vector<SymbolDrawShort> draws;
    std::vector<std::string> cellTexts;
    std::vector<uint8_t> crossovers;
    std::vector<LadAssignmentShort> assignments;
    std::vector<RangePair> assignmentRanges;
    std::vector<CommonPointShort> commonPoints;
    std::vector<RangePair> commonPointRanges;
    std::vector<LadSwitchGroup> switchMembers{1};
    std::vector<RangePair> switchRanges{1};
    std::vector<PowerPointShort> powerPoints;
    std::vector<std::array<int16_t, kPowerPointColumns>> powerPointLines;
    std::vector<std::array<int16_t, kPowerPointColumns>> powerPointStyles;  // zeros before 1.5
    std::vector<TransformerRecord> transformers;  // version 1.0's converted
    std::vector<std::array<int16_t, kSecondaryColours>> secondaryColours;
    std::vector<std::array<int16_t, kTransformerWireStyles>> transformerStyles;  // zeros before 1.5

    // The file's cell table slot of a block cell (1-based column and rung).
    size_t slot(int32_t column, int32_t side, int32_t rung) const {
        return static_cast<size_t>(column + (shape.columns + 1) * (side + 2 * rung));
    }
    size_t cellCount() const { return static_cast<size_t>(shape.columns + 1) * 2 * static_cast<size_t>(shape.rungs + 1); }
};

struct ObjectBlock {
    std::vector<DrawingObjectShort> objects;  // 0..n
    std::vector<GridReference> references;    // 0..n; zeros before 1.4
    std::vector<std::string> texts;
};

struct MultiCellBlock {
    std::vector<MultiCellSymbol> symbols;  // no element 0
    std::vector<DrawingObjectShort> objects{1};
    std::vector<MultiCellSymbolObjectInfo> infos{1};
    std::vector<std::string> texts{1};
};

struct CopyDataContents {
    FixedPart fixed{};
    float version = 0;
    bool hasCells = false;
    CellBlock cells;
    ObjectBlock objects;
    std::vector<std::string> fontNames{1};  // empty before 1.01
    MultiCellBlock multiCell;               // empty before 1.3
};

struct CopyDataRead {
    ReadFault fault = ReadFault::None;
    CopyDataContents contents;
};

// Visits the cells of a block in the area-walk order: its rung (1-based in
// the block), side and column (1-based, the file's cell-table column).
void ForEachBlockCell(const BlockShape& shape, const std::function<void(int32_t, int32_t, int32_t)>& visit);

// A stored transformer (its middle cell) as the file's record of its first cell and run.
TransformerRecord FirstCellRecord(const XfmrShort& transformer);

// Whether the file's text boxes name their fonts by entry in its font names.
bool FontsByName(int16_t kind, float version);

// The fixed part and the header checks alone (kind, version, check value).
ReadFault CheckCopyDataHeader(const FixedPart& fixed, int16_t kind);

// Parses the whole file as the kind (5 or 7). Checked: the header's kind,
// version and check value; every count against the bytes left; every
// reference (symbols, draw ranges, texts, relations, fonts, object ranges)
// against its table; every block position against the block; power-point
// sets whole. A file that fails any check is refused whole.
CopyDataRead ReadCopyData(std::string_view bytes, int16_t kind);

}  // namespace editing::copy_data
