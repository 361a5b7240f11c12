// Reading w:tblBorders and w:tcBorders, resolving them into the lines of a
// table's cells, and writing a cell's own lines as w:tcBorders.

#include "app/documents/word/docx_table_borders.h"

#include "app/documents/tables/table_widths.h"
#include "app/documents/word/docx_xml.h"

#include <QTextTable>
#include <QTextTableCell>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace documents::docx {
namespace docx_table_borders {

// Word's widths run from a quarter point to 12 points, in eighths of a
// point; it draws a side that gives none half a point wide.
constexpr double kThinnestEighths = 2;
constexpr double kWidestEighths = 96;
constexpr double kUnsizedEighths = 4;
constexpr double kEighthPointsPerPixel = 6;
// A line thinner than a pixel would not show on the screen.
constexpr qreal kThinnestPixels = 1;

struct BorderKind {
    const char* word;
    QTextFrameFormat::BorderStyle style;
};

// Word's kinds that Qt draws alike; any other kind of line is drawn single.
constexpr std::array<BorderKind, 10> kBorderKinds{{
    {"single", QTextFrameFormat::BorderStyle_Solid},
    {"double", QTextFrameFormat::BorderStyle_Double},
    {"dotted", QTextFrameFormat::BorderStyle_Dotted},
    {"dashed", QTextFrameFormat::BorderStyle_Dashed},
    {"dotDash", QTextFrameFormat::BorderStyle_DotDash},
    {"dotDotDash", QTextFrameFormat::BorderStyle_DotDotDash},
    {"threeDEngrave", QTextFrameFormat::BorderStyle_Groove},
    {"threeDEmboss", QTextFrameFormat::BorderStyle_Ridge},
    {"inset", QTextFrameFormat::BorderStyle_Inset},
    {"outset", QTextFrameFormat::BorderStyle_Outset},
}};

struct EdgeName {
    const char* word;
    BorderEdge edge;
};

// Both the transitional names and the strict ones for the left and right sides.
constexpr std::array<EdgeName, 8> kEdgeNames{{
    {"top", BorderEdge::Top},
    {"left", BorderEdge::Left},
    {"start", BorderEdge::Left},
    {"bottom", BorderEdge::Bottom},
    {"right", BorderEdge::Right},
    {"end", BorderEdge::Right},
    {"insideH", BorderEdge::InsideH},
    {"insideV", BorderEdge::InsideV},
}};

QTextFrameFormat::BorderStyle styleOfKind(const QString& kind) {
    for (const BorderKind& known : kBorderKinds) {
        if (kind == QLatin1String(known.word)) return known.style;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

QString kindOfStyle(QTextFrameFormat::BorderStyle style) {
    for (const BorderKind& known : kBorderKinds) {
        if (known.style == style) return QLatin1String(known.word);
    }
    return QStringLiteral("single");
}

qreal pixelsOfSize(const QString& size) {
    bool number = false;
    const double eighths = size.toDouble(&number);
    const double shown = number && std::isfinite(eighths) ? std::clamp(eighths, kThinnestEighths, kWidestEighths)
                                                          : kUnsizedEighths;
    return std::max(kThinnestPixels, shown / kEighthPointsPerPixel);
}

QColor colourOf(const QString& value) {
    const QColor colour(u'#' + value);
    return value.size() == 6 && colour.isValid() ? colour : QColor();
}

CellLine lineOf(const QXmlStreamReader& xml) {
    const QString kind = WordAttribute(xml, "val");
    if (kind.isEmpty() || kind == "nil" || kind == "none") return {};
    return {pixelsOfSize(WordAttribute(xml, "sz")), styleOfKind(kind), colourOf(WordAttribute(xml, "color"))};
}

const EdgeName* edgeOf(const QXmlStreamReader& xml) {
    const auto found = std::find_if(kEdgeNames.begin(), kEdgeNames.end(),
                                    [&xml](const EdgeName& name) { return IsWordElement(xml, name.word); });
    return found == kEdgeNames.end() ? nullptr : found;
}

bool isPlain(const CellLine& line) {
    return line.style == QTextFrameFormat::BorderStyle_Solid && (!line.colour.isValid() || line.colour == Qt::black);
}

// The one line of every edge, when the table draws that grid alike everywhere
// or nothing anywhere (a hidden line); none for any other lines.
std::optional<CellLine> uniformGrid(const WordBorders& borders) {
    const auto shown = [](const std::optional<CellLine>& line) { return line && line->shown(); };
    if (std::none_of(borders.edges.begin(), borders.edges.end(), shown)) return CellLine{};
    const std::optional<CellLine>& first = borders.edges.front();
    const bool alike = std::all_of(borders.edges.begin(), borders.edges.end(),
                                   [&first](const std::optional<CellLine>& line) { return line == first; });
    if (alike && shown(first) && isPlain(*first)) return first;
    return std::nullopt;
}

struct CellPlace {
    int row;
    int column;
    int lastRow;
    int lastColumn;
};

// A side of a cell that spans rows lies in the row its own borders give it:
// the top in its first row, the bottom in its last, the others in its first.
std::optional<CellLine> ownSide(const std::map<std::pair<int, int>, WordBorders>& cellBorders, const CellPlace& place,
                                BorderEdge edge) {
    const int row = edge == BorderEdge::Bottom ? place.lastRow : place.row;
    const auto own = cellBorders.find({row, place.column});
    return own == cellBorders.end() ? std::nullopt : own->second[edge];
}

// The cell's side as given: its own, else its table's edge at the table's edge and its line between cells within.
CellLine sideOf(const WordBorders& table, const std::map<std::pair<int, int>, WordBorders>& cellBorders,
                const CellPlace& place, BorderEdge edge, bool outer) {
    const std::optional<CellLine> own = ownSide(cellBorders, place, edge);
    if (own) return *own;
    const BorderEdge inner = edge == BorderEdge::Top || edge == BorderEdge::Bottom ? BorderEdge::InsideH
                                                                                   : BorderEdge::InsideV;
    return table[outer ? edge : inner].value_or(CellLine{});
}

void lineCell(QTextTableCell cell, const QTextTable& table, const WordBorders& borders,
              const std::map<std::pair<int, int>, WordBorders>& cellBorders) {
    const CellPlace place{cell.row(), cell.column(), cell.row() + cell.rowSpan() - 1,
                          cell.column() + cell.columnSpan() - 1};
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    SetOwnCellLine(format, CellSide::Top, sideOf(borders, cellBorders, place, BorderEdge::Top, place.row == 0));
    SetOwnCellLine(format, CellSide::Bottom,
                   sideOf(borders, cellBorders, place, BorderEdge::Bottom, place.lastRow >= table.rows() - 1));
    SetOwnCellLine(format, CellSide::Left, sideOf(borders, cellBorders, place, BorderEdge::Left, place.column == 0));
    SetOwnCellLine(format, CellSide::Right,
                   sideOf(borders, cellBorders, place, BorderEdge::Right, place.lastColumn >= table.columns() - 1));
    cell.setFormat(format);
}

void writeSide(QXmlStreamWriter& xml, const char* name, const CellLine& line) {
    if (!line.shown()) return WriteWordValue(xml, name, QStringLiteral("nil"));
    WriteWordValue(xml, name, kindOfStyle(line.style));
    const long eighths = std::lround(std::clamp(line.pixels * kEighthPointsPerPixel, kThinnestEighths, kWidestEighths));
    WriteWordAttribute(xml, "sz", QString::number(eighths));
    WriteWordAttribute(xml, "space", QStringLiteral("0"));
    const QString colour = line.colour.isValid() ? line.colour.name().mid(1).toUpper() : QStringLiteral("auto");
    WriteWordAttribute(xml, "color", colour);
}

} // namespace docx_table_borders

using namespace docx_table_borders;

void WordBorders::takeOver(const WordBorders& other) {
    for (size_t edge = 0; edge < edges.size(); ++edge) {
        if (other.edges[edge]) edges[edge] = other.edges[edge];
    }
}

WordBorders ReadWordBorders(QXmlStreamReader& xml) {
    WordBorders borders;
    while (xml.readNextStartElement()) {
        if (const EdgeName* edge = edgeOf(xml)) borders[edge->edge] = lineOf(xml);
        xml.skipCurrentElement();
    }
    return borders;
}

WordBorders GridBorders() {
    WordBorders grid;
    grid.edges.fill(CellLine{kThinnestPixels, QTextFrameFormat::BorderStyle_Solid, QColor()});
    return grid;
}

void LineCells(QTextTable& table, const WordBorders& borders,
               const std::map<std::pair<int, int>, WordBorders>& cellBorders) {
    QTextTableFormat format = table.format();
    const std::optional<CellLine> grid = cellBorders.empty() ? uniformGrid(borders) : std::nullopt;
    SetCellLines(format, grid && grid->shown(), grid && grid->shown() ? grid->pixels : 0);
    table.setFormat(format);
    if (grid) return;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() == row && cell.column() == column) lineCell(cell, table, borders, cellBorders);
        }
    }
}

void WriteCellBorders(QXmlStreamWriter& xml, const QTextTableCellFormat& format) {
    if (!HasOwnCellLines(format)) return;
    StartWordElement(xml, "tcBorders");
    constexpr std::array<std::pair<const char*, CellSide>, 4> kWordOrder{
        {{"top", CellSide::Top}, {"left", CellSide::Left}, {"bottom", CellSide::Bottom}, {"right", CellSide::Right}}};
    for (const auto& [name, side] : kWordOrder) {
        if (const std::optional<CellLine> line = OwnCellLine(format, side)) writeSide(xml, name, *line);
    }
    xml.writeEndElement();
}

} // namespace documents::docx
