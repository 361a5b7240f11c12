// Which of a table style's conditional parts a cell takes, and the sides
// they give it.

#include "app/documents/word/docx_table_looks.h"

#include "app/documents/word/docx_xml.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>

namespace documents::docx {
namespace docx_table_looks {

// Picks the parts of a table style that dress one cell and works out the sides they give it.
// ReadTableLook and ReadTableBandSize turn XML into settings, and PartsOfCell sets these against
// the cell's place to list the parts from bottom to top. BordersOfParts walks that list in order,
// so a later part's line replaces an earlier one's. The list holds pointers into the caller's
// TableStyleParts, which must outlive it.
struct PartType {
    const char* word;
    TablePart part;
};

constexpr std::array<PartType, 12> kPartTypes{{
    {"band1Vert", TablePart::Band1Vert},
    {"band2Vert", TablePart::Band2Vert},
    {"band1Horz", TablePart::Band1Horz},
    {"band2Horz", TablePart::Band2Horz},
    {"firstCol", TablePart::FirstColumn},
    {"lastCol", TablePart::LastColumn},
    {"firstRow", TablePart::FirstRow},
    {"lastRow", TablePart::LastRow},
    {"nwCell", TablePart::NwCell},
    {"neCell", TablePart::NeCell},
    {"swCell", TablePart::SwCell},
    {"seCell", TablePart::SeCell},
}};

// Word takes no band wider than this; a larger size is cut to it.
constexpr int kMostBandSize = 63;

// w:tblLook's w:val bits.
constexpr uint kFirstRowBit = 0x0020;
constexpr uint kLastRowBit = 0x0040;
constexpr uint kFirstColumnBit = 0x0080;
constexpr uint kLastColumnBit = 0x0100;
constexpr uint kNoRowBandsBit = 0x0200;
constexpr uint kNoColumnBandsBit = 0x0400;

bool runsAlongRows(TablePart part) {
    return part == TablePart::Band1Horz || part == TablePart::Band2Horz || part == TablePart::FirstRow ||
           part == TablePart::LastRow;
}

bool isCorner(TablePart part) {
    return part == TablePart::NwCell || part == TablePart::NeCell || part == TablePart::SwCell ||
           part == TablePart::SeCell;
}

// An attribute given as on or off; none when the element leaves it out.
std::optional<bool> switchOf(const QXmlStreamReader& xml, const char* name) {
    const QString value = WordAttribute(xml, name);
    if (value.isEmpty()) return std::nullopt;
    // A value that is given but is none of these words counts as off, not as left out, so it still
    // overrides the w:val bit.
    return value == "1" || value == "true" || value == "on";
}

// A band's place among the rows (or columns) that are no header or total:
// band 1 first, each band `size` rows (or columns) wide.
std::optional<TablePart> bandOf(int index, int count, bool first, bool last, int size, TablePart band1,
                                TablePart band2) {
    if ((first && index == 0) || (last && index == count - 1)) return std::nullopt;
    // The header is taken off before dividing, so bands start right after it. With a header and
    // size 2, rows 1 and 2 give 0 (band 1), and rows 3 and 4 give 1 (band 2). The size must be at
    // least 1, or this divides by zero.
    return (index - (first ? 1 : 0)) / size % 2 == 0 ? band1 : band2;
}

// The corner's part of a cell in a corner whose row and column the look both takes.
std::optional<TablePart> cornerOf(const TableLook& look, const TableCellPlace& cell) {
    const bool top = look.firstRow && cell.row == 0;
    const bool bottom = look.lastRow && cell.row == cell.rows - 1;
    const bool left = look.firstColumn && cell.column == 0;
    // The cell's last column is compared, so a cell that spans into the table's last column
    // counts: in 4 columns, one at column 2 with a span of 2 ends at 3.
    const bool right = look.lastColumn && cell.lastColumn >= cell.columns - 1;
    // The order settles cells that lie in several corners: in a table of one cell with all four
    // switches on, every test holds and the cell takes NwCell alone.
    if (top && left) return TablePart::NwCell;
    if (top && right) return TablePart::NeCell;
    if (bottom && left) return TablePart::SwCell;
    if (bottom && right) return TablePart::SeCell;
    return std::nullopt;
}

// A part the style does not define adds nothing. The pointer goes to the map's own entry, which
// std::map keeps in place until that entry is erased.
void addPart(CellParts& cellParts, const TableStyleParts& parts, std::optional<TablePart> part) {
    if (!part) return;
    const auto found = parts.find(*part);
    if (found != parts.end()) cellParts.emplace_back(*part, &found->second);
}

} // namespace docx_table_looks

using namespace docx_table_looks;

std::optional<TablePart> TablePartOfType(const QString& type) {
    for (const PartType& known : kPartTypes) {
        if (type == QLatin1String(known.word)) return known.part;
    }
    return std::nullopt;
}

void MergeTableStyleParts(TableStyleParts& parts, const TableStyleParts& over) {
    for (const auto& [kind, part] : over) {
        // Indexing makes an empty part where the base has none, so a part that only the other
        // style defines comes over whole.
        TableStylePart& into = parts[kind];
        into.characters.merge(part.characters);
        into.spacing.merge(part.spacing);
        if (part.alignment) into.alignment = part.alignment;
        if (part.cellAlignment) into.cellAlignment = part.cellAlignment;
        if (part.shading) into.shading = part.shading;
        into.borders.takeOver(part.borders);
    }
}

TableLook ReadTableLook(const QXmlStreamReader& xml) {
    bool number = false;
    // The value is hexadecimal: 04A0 sets 0x0020, 0x0080 and 0x0400, which gives first row, first
    // column and row bands but no column bands.
    const uint bits = WordAttribute(xml, "val").toUInt(&number, 16);
    const auto bit = [bits, number](uint mask) { return number && (bits & mask) != 0; };
    TableLook look;
    look.firstRow = switchOf(xml, "firstRow").value_or(bit(kFirstRowBit));
    look.lastRow = switchOf(xml, "lastRow").value_or(bit(kLastRowBit));
    look.firstColumn = switchOf(xml, "firstColumn").value_or(bit(kFirstColumnBit));
    look.lastColumn = switchOf(xml, "lastColumn").value_or(bit(kLastColumnBit));
    // The file states the absence of bands, so the answer is turned round. With neither the
    // attribute nor a readable w:val, "no bands" is taken as true and the bands stay off.
    look.rowBands = !switchOf(xml, "noHBand").value_or(number ? bit(kNoRowBandsBit) : true);
    look.columnBands = !switchOf(xml, "noVBand").value_or(number ? bit(kNoColumnBandsBit) : true);
    return look;
}

void TableBandSizes::takeOver(const TableBandSizes& other) {
    if (other.rows) rows = other.rows;
    if (other.columns) columns = other.columns;
}

bool ReadTableBandSize(QXmlStreamReader& xml, TableBandSizes& sizes) {
    std::optional<int>* size = IsWordElement(xml, "tblStyleRowBandSize")   ? &sizes.rows
                               : IsWordElement(xml, "tblStyleColBandSize") ? &sizes.columns
                                                                           : nullptr;
    // False leaves the reader where it stood, so the caller still has to consume the element; true
    // means it has been read to its end.
    if (size == nullptr) return false;
    bool number = false;
    const int value = WordAttribute(xml, "val").toInt(&number);
    // The lower bound keeps bandOf from dividing by zero: 0 becomes 1, and 100 becomes 63. A value
    // that is no number leaves the earlier size alone.
    if (number) *size = std::clamp(value, 1, kMostBandSize);
    xml.skipCurrentElement();
    return true;
}

// The steps follow the order of TablePart, and BordersOfParts relies on it. With first row, first
// column and row bands on, cell (0, 0) gets FirstColumn, FirstRow and NwCell, while (1, 0) gets
// Band1Horz and FirstColumn, as far as the style defines them.
CellParts PartsOfCell(const TableStyleParts& parts, const TableLook& look, const TableBandSizes& bands,
                      const TableCellPlace& cell) {
    CellParts cellParts;
    if (look.columnBands) {
        addPart(cellParts, parts, bandOf(cell.column, cell.columns, look.firstColumn, look.lastColumn,
                                         bands.columns.value_or(1), TablePart::Band1Vert, TablePart::Band2Vert));
    }
    if (look.rowBands) {
        addPart(cellParts, parts, bandOf(cell.row, cell.rows, look.firstRow, look.lastRow, bands.rows.value_or(1),
                                         TablePart::Band1Horz, TablePart::Band2Horz));
    }
    if (look.firstColumn && cell.column == 0) addPart(cellParts, parts, TablePart::FirstColumn);
    if (look.lastColumn && cell.lastColumn >= cell.columns - 1) addPart(cellParts, parts, TablePart::LastColumn);
    if (look.firstRow && cell.row == 0) addPart(cellParts, parts, TablePart::FirstRow);
    if (look.lastRow && cell.row == cell.rows - 1) addPart(cellParts, parts, TablePart::LastRow);
    addPart(cellParts, parts, cornerOf(look, cell));
    return cellParts;
}

WordBorders BordersOfParts(const CellParts& parts, const TableCellPlace& cell) {
    WordBorders sides;
    for (const auto& [kind, part] : parts) {
        // A corner's part is its one cell: every side of it lies at the part's edge.
        const bool corner = isCorner(kind);
        const bool rows = runsAlongRows(kind) || corner;
        // A row part has its edge above and below each of its cells, but at the left and right
        // only at the table's sides; a column part is the other way round. In the first row, a
        // cell in a middle column takes Top and Bottom, with InsideV at both sides.
        const bool columns = !runsAlongRows(kind);
        const WordBorders& lines = part->borders;
        const auto take = [&](BorderEdge edge, BorderEdge inside, bool atEdge) {
            const std::optional<CellLine>& line = lines[atEdge ? edge : inside];
            // A line the part does not give leaves what a lower part set. Inside lines are stored
            // under the cell's own side, so the result holds only the four outer sides.
            if (line) sides[edge] = line;
        };
        take(BorderEdge::Top, BorderEdge::InsideH, rows || cell.row == 0);
        take(BorderEdge::Bottom, BorderEdge::InsideH, rows || cell.row == cell.rows - 1);
        take(BorderEdge::Left, BorderEdge::InsideV, columns || cell.column == 0);
        take(BorderEdge::Right, BorderEdge::InsideV, columns || cell.lastColumn >= cell.columns - 1);
    }
    return sides;
}

} // namespace documents::docx
