// Parsing a copy-data or template file into its staging copy, by version,
// then checking every reference and block position before the paste.

#include "app/editing/copy_data_reader.h"

#include "app/base/byte_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace editing::copy_data {
namespace reader {

using shell::ByteCursor;
using shell::DamagedFile;

// Turns the bytes of a copy-data or template file into checked contents. ReadCopyData tests the
// fixed part first, then reads the blocks strictly in file order, with the version deciding which
// record forms and tables are present. References are checked only when everything has been read,
// because tables point into others that come later in the file. A failed check throws DamagedFile,
// which ReadCopyData turns into a fault with emptied contents.
constexpr float kCheckValue = 12345.543f;
constexpr int16_t kDiagramCopyData = 5;
constexpr int16_t kTemplate = 7;
constexpr int32_t kPointsPerSet = 3;
// Positions in the engine's 16-bit cell fields.
constexpr int32_t kLargestBlock = 32766;

// The checks below all go through here, so a failed one abandons the whole read and not just the
// record at fault.
void require(bool holds) {
    if (!holds) throw DamagedFile("reference outside its table");
}

template <class Table>
bool inTable(int32_t index, const Table& table) {
    // Record 0 is the empty record and is not a valid target: a table of 5 records accepts 1 to 4.
    return index >= 1 && static_cast<size_t>(index) < table.size();
}

BlockShape shapeOf(const HighlightArea& a) {
    return {a.firstRung, a.firstColumn, a.firstSide, a.columnOffset, a.width, a.height,
            a.side0CellsPerRow, a.side1CellsPerRow, a.rows};
}

// The older record holds the same nine values in arrays. Bringing both to one BlockShape lets the
// later checks ignore the version.
BlockShape shapeOf(const shell::OldHighlightArea& a) {
    return {a.leading[1], a.leading[2], a.sides[0], a.sides[1], a.extent[0], a.extent[1],
            a.extent[2], a.extent[3], a.extent[4]};
}

void checkShape(const BlockShape& s) {
    // The limit of 32766 leaves room for one more within 16 bits, as tables have an extra row and
    // column 0.
    require(s.columns >= 1 && s.rungs >= 1 && s.columns <= kLargestBlock && s.rungs <= kLargestBlock);
    require(s.firstRung >= 1 && s.firstColumn >= 1 && s.firstRung <= kLargestBlock && s.firstColumn <= kLargestBlock);
    require((s.firstSide == 0 || s.firstSide == 1) && (s.columnOffset == 0 || s.columnOffset == 1));
    // A rung has at most one row on each side, hence no more than two rows per rung.
    require(s.side0CellsPerRow >= 0 && s.side1CellsPerRow >= 0 && s.rows >= 1 && s.rows <= 2 * s.rungs);
    // The column offset moves side 0 cells only: with 5 columns and an offset of 1, at most 4 of
    // them fit in a row.
    require(s.side0CellsPerRow + s.columnOffset <= s.columns && s.side1CellsPerRow <= s.columns);
    require(s.side0CellsPerRow + s.side1CellsPerRow > 0);
    // The row count alone is not enough. With 3 rungs, 6 rows and cells on both sides, starting on
    // side 0 ends on rung 3, but starting on side 1 puts the last row on rung 4, which is refused.
    ForEachBlockCell(s, [&](int32_t rung, int32_t, int32_t) { require(rung <= s.rungs); });
}

template <class Ranges, class Records>
void checkRanges(const Ranges& ranges, const Records& records) {
    for (const RangePair& range : ranges) {
        // A range is empty when it starts at or below 0 or ends before it starts. For others,
        // testing the end is enough, since the start is not above it.
        const bool empty = range.first <= 0 || range.last < range.first;
        require(empty || static_cast<size_t>(range.last) < records.size());
    }
}

// Expects 1-based positions; callers with 0-based ones add 1 first.
bool inBlock(const BlockShape& s, int32_t rung, int32_t side, int32_t column) {
    return rung >= 1 && rung <= s.rungs && (side == 0 || side == 1) && column >= 1 && column <= s.columns;
}

// The fields of a cell in any form that point into the file's tables.
struct CellPointers {
    int32_t symbol;
    int32_t texts[3];  // description, terminal ids
    // May be negative; checkCell looks at the size without the sign.
    int32_t assignment;
    int32_t secondAssignment;
};

CellPointers pointersOf(const LadIndexCellShort& c) {
    return {c.symbolPointer, {c.descriptionText, c.leftTopTerminalIdText, c.rightBottomTerminalIdText},
            c.assignmentPointer, c.secondAssignmentPointer};
}
CellPointers pointersOf(const shell::CellVersion13& c) {
    // The older forms have no second assignment, and 0 passes the check as none.
    return {c.symbol, {c.description, c.terminalIds[0], c.terminalIds[1]}, c.assignment, 0};
}
CellPointers pointersOf(const shell::CellVersion10& c) {
    return {c.symbol, {c.description, c.terminalIds[0], c.terminalIds[1]}, c.assignment, 0};
}

void checkCell(const CellBlock& b, const CellPointers& p) {
    // The size is cast to a signed type so that a negative symbol value compares as negative and
    // passes; only positive values are held to the table.
    require(p.symbol < static_cast<int32_t>(b.symbols.size()));
    for (const int32_t text : p.texts) require(text <= 0 || inTable(text, b.cellTexts));
    const int32_t assignment = std::abs(p.assignment);
    // The cell does not show here which of the two tables is meant, so a number that fits either
    // one is accepted.
    require(assignment == 0 || inTable(assignment, b.assignmentRanges) || inTable(assignment, b.commonPointRanges));
    require(p.secondAssignment <= 0 || inTable(p.secondAssignment, b.switchRanges));
}

template <class Cells>
void checkCells(const CellBlock& b, const Cells& cells) {
    for (const auto& cell : cells) checkCell(b, pointersOf(cell));
}

void checkCellBlock(const CellBlock& b) {
    // The version fills just one of the three cell tables; the other two are empty and their loops
    // do nothing.
    checkCells(b, b.cells);
    checkCells(b, b.cells13);
    checkCells(b, b.cells10);
    for (size_t n = 1; n < b.symbols.size(); ++n) {
        require(b.symbols[n].drawPointer >= 0 && static_cast<size_t>(b.symbols[n].drawPointer) < b.drawRanges.size());
    }
    checkRanges(b.drawRanges, b.draws);
    checkRanges(b.assignmentRanges, b.assignments);
    checkRanges(b.commonPointRanges, b.commonPoints);
    checkRanges(b.switchRanges, b.switchMembers);
    const BlockShape& s = b.shape;
    for (size_t n = 1; n < b.assignments.size(); ++n) require(inBlock(s, b.assignments[n].rung, b.assignments[n].side, b.assignments[n].column));
    for (size_t n = 1; n < b.commonPoints.size(); ++n) require(inBlock(s, b.commonPoints[n].rung, b.commonPoints[n].side, b.commonPoints[n].column));
    for (size_t n = 1; n < b.switchMembers.size(); ++n) require(inBlock(s, b.switchMembers[n].rung, b.switchMembers[n].side, b.switchMembers[n].column));
    // Without record 0 the points have to form whole sets of three: 7 records make two sets, 8 are
    // refused.
    require((b.powerPoints.size() - 1) % kPointsPerSet == 0);
    for (size_t n = 1; n < b.powerPoints.size(); ++n) {
        const PowerPointShort& p = b.powerPoints[n];
        // Power points are stored 0-based, hence the added 1. The position of a point that is not
        // placed is not checked.
        require(p.placed == 0 || inBlock(s, p.rung + 1, p.side, p.column + 1));
    }
    for (size_t n = 1; n < b.transformers.size(); ++n) {
        const TransformerRecord& t = b.transformers[n];
        const int32_t rungStep = t.run == 0 ? 1 : 0;
        // Checks the first and the third cell, which hold the middle one between them. With run 1,
        // first rung 0 and first column 0, these are columns 1 and 3 of rung 1 on side 0, so a
        // block two columns wide is refused.
        require(t.run <= 1 && inBlock(s, t.firstRung + 1, 1 - t.run, t.firstColumn + 1) &&
                inBlock(s, t.firstRung + 1 + 2 * rungStep, 1 - t.run, t.firstColumn + 1 + 2 * (1 - rungStep)));
    }
}

// Text boxes name their texts, and by name their fonts where the file says so.
void checkObjects(const ObjectBlock& o, const std::vector<std::string>& fonts, bool fontsByName) {
    for (size_t n = 1; n < o.objects.size(); ++n) {
        const DrawingObjectShort& object = o.objects[n];
        // Other kinds of object are skipped, as only text boxes refer to these tables.
        if (object.kind != tr10::kObjectTextBox) continue;
        require(object.values[tr10::kValueText] <= 0 || inTable(object.values[tr10::kValueText], o.texts));
        // Unlike the text, the font has no "none" value here: when fonts go by entry, 0 is
        // refused.
        require(!fontsByName || inTable(object.values[tr10::kValueFont], fonts));
    }
}

void checkMultiCell(const MultiCellBlock& m, const CellBlock& cells, bool hasCells) {
    for (const MultiCellSymbol& symbol : m.symbols) {
        // A multi-cell symbol cannot come without a cell block, and its first cell is looked up on
        // side 1.
        require(hasCells && inBlock(cells.shape, symbol.firstRung, 1, symbol.firstColumn));
        require(symbol.width >= 0 && symbol.height >= 0 && symbol.width <= kLargestBlock && symbol.height <= kLargestBlock);
        for (const MultiCellObjectRange& range : symbol.objectRanges) {
            const bool empty = range.first <= 0 || range.last < range.first;
            require(empty || static_cast<size_t>(range.last) < m.objects.size());
        }
    }
    for (size_t n = 1; n < m.objects.size(); ++n) {
        if (m.objects[n].kind != tr10::kObjectTextBox) continue;
        const int32_t text = m.objects[n].values[tr10::kValueText];
        require(text <= 0 || inTable(text, m.texts));
    }
}

template <class Cell>
std::vector<Cell> readCells(ByteCursor& in, const CellBlock& b) {
    return in.readMany<Cell>(static_cast<int64_t>(b.cellCount()));
}

void readCellBlock(ByteCursor& in, float version, CellBlock& b) {
    if (version >= kCurrentFormsFrom) {
        b.highlight = in.read<HighlightArea>();
        b.shape = shapeOf(b.highlight);
    } else {
        b.oldArea = true;
        b.oldHighlight = in.read<shell::OldHighlightArea>();
        b.shape = shapeOf(b.oldHighlight);
    }
    // The shape has to be checked before its columns and rungs decide how many cells and crossover
    // bytes are read.
    checkShape(b.shape);
    if (version >= kCurrentFormsFrom) {
        b.cells = readCells<LadIndexCellShort>(in, b);
    } else if (version > kOldestVersion) {
        b.cells13 = readCells<shell::CellVersion13>(in, b);
    } else {
        b.cells10 = readCells<shell::CellVersion10>(in, b);
    }
    b.symbols = in.readCounted<LadSymbolShort>();
    b.drawRanges = in.readCounted<RangePair>();
    b.draws = in.readCounted<SymbolDrawShort>();
    b.cellTexts = in.readTexts(in.readUpperBound());
    // Row and column 0 are stored too: 4 columns and 3 rungs give 5 x 4 = 20 bytes. The product is
    // formed in 64 bits.
    b.crossovers = in.readMany<uint8_t>(int64_t{b.shape.columns + 1} * (b.shape.rungs + 1));
    b.assignments = in.readCounted<LadAssignmentShort>();
    b.assignmentRanges = in.readCounted<RangePair>();
    b.commonPoints = in.readCounted<CommonPointShort>();
    b.commonPointRanges = in.readCounted<RangePair>();
    // Older files leave both switch tables empty, which agrees with their cells having no second
    // assignment.
    if (version >= kCurrentFormsFrom) {
        b.switchMembers = in.readCounted<LadSwitchGroup>();
        b.switchRanges = in.readCounted<RangePair>();
    }
    b.powerPoints = in.readCounted<PowerPointShort>();
    b.powerPointLines = in.readColumns<kPowerPointColumns>(b.powerPoints.size());
    // Older files get a default table of the same length, so the styles can be indexed by power
    // point whatever the version.
    b.powerPointStyles = version >= kWireStylesFrom ? in.readColumns<kPowerPointColumns>(b.powerPoints.size())
                                                    : decltype(b.powerPointStyles)(b.powerPoints.size());
    if (version > kOldestVersion) {
        b.transformers = in.readCounted<TransformerRecord>();
    } else {
        // Record 0 is converted along with the rest, which keeps the numbering and the lengths of
        // the two tables read next.
        for (const shell::TransformerVersion10& old : in.readCounted<shell::TransformerVersion10>()) {
            b.transformers.push_back(FirstCellRecord(shell::ConvertLegacyTransformer(old)));
        }
    }
    b.secondaryColours = in.readColumns<kSecondaryColours>(b.transformers.size());
    b.transformerStyles = version >= kWireStylesFrom ? in.readColumns<kTransformerWireStyles>(b.transformers.size())
                                                     : decltype(b.transformerStyles)(b.transformers.size());
}

void readObjectBlock(ByteCursor& in, float version, ObjectBlock& o) {
    const int16_t objects = in.readUpperBound();
    const int16_t texts = in.readUpperBound();
    // Read only to move past it; leaving this out would shift everything that follows by two
    // bytes.
    if (version > kObjectReserveAbove) in.read<int16_t>();
    o.objects = in.readMany<DrawingObjectShort>(int64_t{objects} + 1);
    // The stored number is the last index, so one more record is read; widening it first keeps the
    // addition clear of the 16-bit limit.
    o.references = version >= kCurrentFormsFrom ? in.readMany<GridReference>(int64_t{objects} + 1)
                                                : std::vector<GridReference>(o.objects.size());
    o.texts = in.readTexts(texts);
}

void readMultiCellBlock(ByteCursor& in, MultiCellBlock& m) {
    const auto count = in.read<int32_t>();
    m.symbols = in.readMany<MultiCellSymbol>(count);
    // With no symbols the file ends at the count, so the two bounds must not be read.
    if (count == 0) return;
    const int16_t objects = in.readUpperBound();
    const int16_t texts = in.readUpperBound();
    // A bound of 0 means that not even record 0 is stored, and the tables stay empty.
    if (objects > 0) {
        m.objects = in.readMany<DrawingObjectShort>(int64_t{objects} + 1);
        m.infos = in.readMany<MultiCellSymbolObjectInfo>(int64_t{objects} + 1);
    }
    if (texts > 0) m.texts = in.readTexts(texts);
}

}  // namespace reader

// A middle cell at rung 2, column 5 gives first rung 1, column 5 and run 0 on side 1, but rung 2,
// column 4 and run 1 on side 0.
TransformerRecord FirstCellRecord(const XfmrShort& transformer) {
    // The cell before the middle one: a rung up on side 1, a column left on side 0.
    const int32_t rungStep = transformer.side == 1 ? 1 : 0;
    TransformerRecord record{};
    record.firstRung = static_cast<int16_t>(transformer.rung - rungStep);
    record.run = static_cast<uint8_t>(1 - rungStep);
    record.firstColumn = static_cast<int16_t>(transformer.column - (1 - rungStep));
    record.type = transformer.type;
    record.primaryWinding = transformer.labelled;
    record.rotation = transformer.rotated;
    record.enabled = transformer.enabled;
    record.firstSecondary = transformer.firstSecondary;
    // Copies the seven two-character labels as one run of 14 bytes.
    std::copy(&transformer.terminalLabels[0][0], &transformer.terminalLabels[0][0] + sizeof(record.terminalLabels),
              &record.terminalLabels[0][0]);
    return record;
}

// Calls visit with rung, side and column, 1-based within the block, row by row and from left to
// right.
void ForEachBlockCell(const BlockShape& shape, const std::function<void(int32_t, int32_t, int32_t)>& visit) {
    int32_t side = shape.firstSide;
    int32_t rungOffset = 0;
    for (int32_t row = 0; row < shape.rows; ++row) {
        const int32_t columnOffset = side == 1 ? 0 : shape.columnOffset;
        const int32_t cells = side == 1 ? shape.side1CellsPerRow : shape.side0CellsPerRow;
        for (int32_t k = 0; k < cells; ++k) visit(rungOffset + 1, side, k + columnOffset + 1);
        // The rung advances after a side 1 row, or after every row when side 1 has no cells. A
        // side 0 row followed by a side 1 row therefore shares its rung.
        if (side == 1 || shape.side1CellsPerRow == 0) ++rungOffset;
        // The side changes only when both sides have cells; otherwise all rows stay on the first
        // side.
        if (shape.side0CellsPerRow > 0 && shape.side1CellsPerRow > 0) side = 1 - side;
    }
}

bool FontsByName(int16_t kind, float version) {
    // Version 1.05 shows the difference: fonts go by entry in a clipboard file but not yet in a
    // template.
    return version >= (kind == reader::kTemplate ? kTemplateFontEntriesFrom : kFontNamesFrom);
}

ReadFault CheckCopyDataHeader(const FixedPart& fixed, int16_t kind) {
    const float version = fixed.header.version;
    if (fixed.header.kind != kind) return ReadFault::WrongKind;
    // The finite test is needed because a NaN version would pass both range comparisons and be
    // accepted.
    if (!std::isfinite(version) || version < kOldestVersion || fixed.header.checkValue != reader::kCheckValue) {
        return ReadFault::Damaged;
    }
    // Comes after the check value, so a file is called newer only when the rest of its header
    // holds.
    if (version > kCurrentVersion) return ReadFault::NewerVersion;
    return ReadFault::None;
}

CopyDataRead ReadCopyData(std::string_view bytes, int16_t kind) {
    using namespace reader;
    CopyDataRead result;
    CopyDataContents& c = result.contents;
    try {
        ByteCursor in(bytes);
        c.fixed = in.read<FixedPart>();
        // Callers may ask for kind 5 or 7; any other gives WrongKind, even if the file's header
        // carries that same kind.
        result.fault = kind == kDiagramCopyData || kind == kTemplate ? CheckCopyDataHeader(c.fixed, kind)
                                                                     : ReadFault::WrongKind;
        if (result.fault != ReadFault::None) return result;
        c.version = c.fixed.header.version;
        // Needed because the tests below treat any non-zero count as an object block.
        require(c.fixed.objectCount >= 0);
        c.hasCells = c.fixed.cellsFlag != 0;
        if (!c.hasCells && c.fixed.objectCount == 0) return result;  // nothing to paste; the rest is not read
        if (c.hasCells) readCellBlock(in, c.version, c.cells);
        if (c.fixed.objectCount != 0) readObjectBlock(in, c.version, c.objects);
        if (c.version >= kFontNamesFrom) c.fontNames = in.readTexts(in.readUpperBound());
        if (c.version >= kMultiCellBlockFrom) readMultiCellBlock(in, c.multiCell);
        if (c.hasCells) checkCellBlock(c.cells);
        // Runs whether or not there was an object block; an empty table passes.
        checkObjects(c.objects, c.fontNames, FontsByName(kind, c.version));
        checkMultiCell(c.multiCell, c.cells, c.hasCells);
    } catch (const DamagedFile&) {
        result.fault = ReadFault::Damaged;
        // Drops what was read before the fault, so a caller cannot paste part of a damaged file.
        result.contents = {};
    }
    return result;
}

}  // namespace editing::copy_data
