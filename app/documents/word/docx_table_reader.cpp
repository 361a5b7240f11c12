// Reading WordprocessingML's tables: their widths, place between the
// margins, lines, padding, row heights, merged cells and the place of their
// cells' text, and their style's conditional formats as their look selects
// them, into a table made whole at the size a first pass found.

#include "app/documents/word/docx_body_reader.h"

#include "app/base/twips.h"
#include "app/documents/tables/blocks_beside_tables.h"
#include "app/documents/tables/table_row_heights.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/word/docx_alignments.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace documents::docx::docx_body_reader {

// Builds a Qt table from a w:tbl element by descending through rows and cells, whose content goes
// in at m_cursor. The size comes from m_tableSizes, looked up by the reader's character offset, so
// the table stands whole before a cell is read. The top of m_openTables holds the current table's
// style, look, band sizes and cell place, which the cell methods share. Table properties have to
// be read before the rows, because cells start from their padding and style. Widths, padding,
// lines and row heights are gathered on the way and applied after the last row.
void BodyReader::readTable(int depth) {
    if (tooDeep(depth)) return;
    const auto size = m_tableSizes.find(m_xml.characterOffset());
    // Qt makes no table without rows or columns, and the pointer from insertTable is used
    // unchecked below, so such an element is skipped whole.
    if (size == m_tableSizes.end() || size->second.rows == 0 || size->second.columns == 0) {
        m_xml.skipCurrentElement();
        return;
    }
    if (size->second.columns > kMostColumns) return refuseAsTooLarge();
    // m_cells is added to and not reset here, so the limit holds for the tables together and not
    // for each alone. Widening the row count first keeps the product from overflowing int.
    m_cells += int64_t(size->second.rows) * size->second.columns;
    if (m_cells > kMostCells) return refuseAsTooLarge();
    showEmptyParagraphAfterTable();
    // This has to come before insertTable, which moves the cursor into the first cell, and before
    // m_previousParagraph is reset, since the test looks at both.
    if (endsInWholeParagraph()) KeepEmptyParagraphBeforeTable(m_cursor);
    QTextTable* table = m_cursor.insertTable(size->second.rows, size->second.columns, WordProcessorTableFormat(false, -1));
    m_previousParagraph.reset();
    m_openTables.push_back({nullptr, {}, {}, {size->second.rows, size->second.columns, 0, 0, 0}});
    VerticalMerges merges;
    TableWidths widths;
    TablePaddings paddings;
    int row = 0;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "tblPr")) {
            paddings.lines = readTableProperties(*table, widths, paddings.table);
        } else if (IsWordElement(m_xml, "tblGrid")) {
            widths.columns = readGridColumns();
        } else {
            readRowElement(*table, row, merges, paddings, depth);
        }
    }
    // Removed only after the last row, as each cell's dressing reads the top entry. From here on
    // an enclosing table's entry is on top again for the rest of its cell.
    m_openTables.pop_back();
    setWidths(*table, widths);
    PadCells(*table, paddings.cells);
    LineCells(*table, paddings.lines, paddings.cellLines);
    // Runs name their fonts through the style chain.
    const QFont body = table->document()->defaultFont();
    for (const auto& [tableRow, twips] : paddings.rowHeights) SetLeastRowHeight(*table, tableRow, twips, body);
    // The last position inside the table is in its last cell, so one block further is the block
    // after the table, where the body goes on.
    m_cursor = table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_freshBlock = m_cursor.block().text().isEmpty();
    m_tableEnded = true;
    m_emptyAfterTable = false;
    m_previousParagraph.reset();
}

// True only while the cursor is still in the previous paragraph and that paragraph is a single
// block; one that was split over several blocks does not count.
bool BodyReader::endsInWholeParagraph() const {
    return !m_freshBlock && m_previousParagraph && m_previousParagraph->first == m_previousParagraph->last &&
           m_cursor.block() == m_previousParagraph->last;
}

WordBorders BodyReader::readTableProperties(QTextTable& table, TableWidths& widths, CellPadding& padding) {
    bool styled = false;
    std::optional<WordBorders> own;
    QTextTableFormat format = table.format();
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "tblStyle")) {
            styled = true;
            // A name that is not found leaves the style null while styled stays true, and the
            // choice of lines below tells that case from a table that names no style.
            m_openTables.back().style = m_references.styles.find(WordAttribute(m_xml, "val"));
        }
        // These plain ifs only read attributes and leave the reader on the start tag. The chain
        // that begins with tblBorders then moves past each element exactly once.
        if (IsWordElement(m_xml, "tblLook")) m_openTables.back().look = ReadTableLook(m_xml);
        if (IsWordElement(m_xml, "tblW")) widths.table = tableWidthOf(WordAttribute(m_xml, "type"), WordAttribute(m_xml, "w"));
        if (IsWordElement(m_xml, "jc")) format.setAlignment(TableAlignmentOf(WordAttribute(m_xml, "val")));
        if (IsWordElement(m_xml, "tblBorders")) {
            // Kept aside until the loop ends, so that the table's own lines go over the style's
            // whatever the order of the elements.
            own = ReadWordBorders(m_xml);
        } else if (IsWordElement(m_xml, "tblCellMar")) {
            readCellMargins(padding);
        } else if (!ReadTableBandSize(m_xml, m_openTables.back().ownBands)) {
            m_xml.skipCurrentElement();
        }
    }
    SetTablePadding(format, padding);
    table.setFormat(format);
    const DocxStyle* style = m_openTables.back().style;
    // Three cases: a style that was found gives its borders, a style named but not found gives
    // grid lines, and no style gives none.
    WordBorders lines = style != nullptr ? style->tableBorders : styled ? GridBorders() : WordBorders();
    if (own) lines.takeOver(*own);
    return lines;
}

void BodyReader::readCellMargins(CellPadding& padding) {
    while (m_xml.readNextStartElement()) {
        const QString type = WordAttribute(m_xml, "type");
        bool number = false;
        const double value = WordAttribute(m_xml, "w").toDouble(&number);
        int32_t* side = cellSide(padding);
        // Only twips count, stated as dxa or with no type. Any other unit or an unreadable number
        // leaves the side as the caller filled it, and a negative width becomes 0.
        if (side != nullptr && number && (type.isEmpty() || type == "dxa")) {
            *side = int32_t(std::lround(std::clamp(value, 0.0, kMostPadding)));
        }
        m_xml.skipCurrentElement();
    }
}

// Points into the padding the caller passed, or is null for an element that names no side. Start
// and end are taken as left and right whatever the direction of the text.
int32_t* BodyReader::cellSide(CellPadding& padding) const {
    if (IsWordElement(m_xml, "top")) return &padding.top;
    if (IsWordElement(m_xml, "left") || IsWordElement(m_xml, "start")) return &padding.left;
    if (IsWordElement(m_xml, "bottom")) return &padding.bottom;
    if (IsWordElement(m_xml, "right") || IsWordElement(m_xml, "end")) return &padding.right;
    return nullptr;
}

QTextLength BodyReader::tableWidthOf(const QString& type, QString value) {
    bool number = false;
    if (type == "pct") {
        const bool withSign = value.endsWith(u'%');
        if (withSign) value.chop(1);
        // Without a sign the number is in fiftieths of a percent: 2500 gives 50, the same as
        // "50%". More than 100 percent is cut to 100.
        const double percent = value.toDouble(&number) / (withSign ? 1 : 50);
        if (number && percent > 0) return QTextLength(QTextLength::PercentageLength, std::min(percent, 100.0));
    } else if (type == "dxa") {
        const double twips = value.toDouble(&number);
        if (number && twips > 0) return QTextLength(QTextLength::FixedLength, std::min(twips, kMostTwips) / shell::TwipsPerPixel);
    }
    // Automatic, zero, negative and unreadable widths end here as a variable length, which
    // setWidths takes to mean that the table states no width.
    return {};
}

std::vector<double> BodyReader::readGridColumns() {
    std::vector<double> columns;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "gridCol") && columns.size() < std::size_t(kMostColumns)) {
            // An unreadable width becomes 0 but keeps its place, because setWidths uses the grid
            // only when its count matches the table's columns.
            columns.push_back(std::clamp(WordAttribute(m_xml, "w").toDouble(), 0.0, kMostTwips));
        }
        m_xml.skipCurrentElement();
    }
    return columns;
}

void BodyReader::setWidths(QTextTable& table, const TableWidths& widths) {
    QTextTableFormat format = table.format();
    format.setWidth(widths.table);
    double grid = 0;
    for (const double column : widths.columns) grid += column;
    // A grid of another length cannot be matched to the columns, and a sum of 0 would divide by
    // zero below; in both cases Qt is left to share out the width.
    if (widths.columns.size() == std::size_t(table.columns()) && grid > 0) {
        QList<QTextLength> columns;
        for (const double column : widths.columns) {
            // With no table width the columns keep their own sizes in pixels. Otherwise they
            // become shares of the grid and scale with the table: 2000, 3000 and 5000 twips give
            // 20, 30 and 50 percent.
            columns.append(widths.table.type() == QTextLength::VariableLength
                               ? QTextLength(QTextLength::FixedLength, column / shell::TwipsPerPixel)
                               : QTextLength(QTextLength::PercentageLength, 100 * column / grid));
        }
        format.setColumnWidthConstraints(columns);
    }
    table.setFormat(format);
}

// The row number is passed by reference through wrappers, so rows inside a content control carry
// on the table's count. Rows past the table's size are skipped, and the growing depth bounds the
// recursion.
void BodyReader::readRowElement(QTextTable& table, int& row, VerticalMerges& merges, TablePaddings& paddings, int depth) {
    if (IsWordElement(m_xml, "tr") && row < table.rows()) {
        readRow(table, row++, merges, paddings, depth);
    } else if (IsContentWrapper(m_xml) && !tooDeep(depth + 1)) {
        while (m_xml.readNextStartElement()) readRowElement(table, row, merges, paddings, depth + 1);
    } else {
        m_xml.skipCurrentElement();
    }
}

void BodyReader::readRow(QTextTable& table, int row, VerticalMerges& merges, TablePaddings& paddings, int depth) {
    int column = 0;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "trPr")) {
            readRowProperties(row, paddings.rowHeights);
        } else {
            readCellElement(table, row, column, merges, paddings, depth);
        }
    }
}

void BodyReader::readRowProperties(int row, std::map<int, int32_t>& heights) {
    while (m_xml.readNextStartElement()) {
        bool number = false;
        const double twips = WordAttribute(m_xml, "val").toDouble(&number);
        // A height is kept only when it is a finite number above 0 whose rule is not auto. Every
        // other rule is treated alike, as a least height.
        if (IsWordElement(m_xml, "trHeight") && number && std::isfinite(twips) && twips > 0 &&
            WordAttribute(m_xml, "hRule") != "auto") {
            heights[row] = int32_t(std::lround(std::min(twips, kMostTwips)));
        }
        m_xml.skipCurrentElement();
    }
}

void BodyReader::readCellElement(QTextTable& table, int row, int& column, VerticalMerges& merges, TablePaddings& paddings,
                     int depth) {
    if (IsWordElement(m_xml, "tc")) {
        // The span comes back even for a cell that found no place, so the cells after it keep
        // their right columns.
        column += readCell(table, row, column, merges, paddings, depth);
    } else if (IsContentWrapper(m_xml) && !tooDeep(depth + 1)) {
        while (m_xml.readNextStartElement()) readCellElement(table, row, column, merges, paddings, depth + 1);
    } else {
        m_xml.skipCurrentElement();
    }
}

BodyReader::CellProperties BodyReader::readCellProperties(const CellPadding& tablePadding) {
    CellProperties properties;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "gridSpan")) {
            // A missing or unreadable span reads as 0 and is raised to 1, so each cell moves the
            // column on.
            properties.span = qBound(1, WordAttribute(m_xml, "val").toInt(), kMostColumns);
        }
        if (IsWordElement(m_xml, "shd")) properties.shading = ShadingColour(m_xml);
        if (IsWordElement(m_xml, "vAlign")) properties.alignment = ReadCellAlignment(m_xml);
        if (IsWordElement(m_xml, "vMerge")) {
            properties.merged = true;
            properties.restarted = WordAttribute(m_xml, "val") == "restart";
        }
        if (IsWordElement(m_xml, "tcMar")) {
            // The cell starts from a copy of the table's padding, so sides it leaves out keep the
            // table's: with 108 at the table's left and only a top margin here, the left stays
            // 108.
            properties.padding = tablePadding;
            readCellMargins(*properties.padding);
        } else if (IsWordElement(m_xml, "tcBorders")) {
            properties.lines = ReadWordBorders(m_xml);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    return properties;
}

int BodyReader::readCell(QTextTable& table, int row, int column, VerticalMerges& merges, TablePaddings& paddings, int depth) {
    CellProperties properties;
    bool placed = false;
    while (m_xml.readNextStartElement()) {
        if (IsWordElement(m_xml, "tcPr")) {
            properties = readCellProperties(paddings.table);
            if (properties.padding) paddings.cells[{row, column}] = *properties.padding;
            continue;
        }
        // Placing waits for the first content, because the span is known only once tcPr has been
        // read. Content of a cell that continues a vertical merge is skipped, as that cell is
        // joined to the one above.
        if (!placed) placed = placeInCell(table, row, column, properties.span);
        if (placed && !properties.continues()) {
            readBlockElement(depth);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // A cell without content is placed here, so that it is still dressed and merged. One that
    // reaches past the last column is given up.
    if (!placed && !placeInCell(table, row, column, properties.span)) return properties.span;
    // Dressing comes before merging: once joined, cellAt gives the merged cell, and a continuing
    // cell would put its own format on the one that started the merge.
    dressCell(table.cellAt(row, column), properties, paddings);
    mergeCell(table, row, column, properties, merges);
    return properties.span;
}

CellParts BodyReader::partsOfCell(const TableCellPlace& place) const {
    const OpenTable& open = m_openTables.back();
    if (open.style == nullptr) return {};
    // A copy, so that the table's own band sizes can go over the style's without changing the
    // style for other tables.
    TableBandSizes bands = open.style->tableBands;
    bands.takeOver(open.ownBands);
    return PartsOfCell(open.style->tableParts, open.look, bands, place);
}

void BodyReader::dressCell(QTextTableCell cell, const CellProperties& properties, TablePaddings& paddings) {
    const OpenTable& open = m_openTables.back();
    const TableCellPlace& place = open.cell;
    const CellParts parts = partsOfCell(place);
    std::optional<QColor> shading = properties.shading;
    // Qt's normal place for a cell's text is the top; a file gives it as top, centre or bottom.
    QTextCharFormat::VerticalAlignment alignment = QTextCharFormat::AlignNormal;
    if (open.style != nullptr) alignment = open.style->cellAlignment.value_or(alignment);
    // The parts come from bottom to top, so the last one that gives a value wins. Below them lies
    // the style's own alignment, and above them what the cell states itself.
    for (const auto& [kind, part] : parts) {
        if (!properties.shading && part->shading) shading = part->shading;
        alignment = part->cellAlignment.value_or(alignment);
    }
    alignment = properties.alignment.value_or(alignment);
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    if (shading) format.setBackground(*shading);
    if (alignment != QTextCharFormat::AlignNormal) format.setVerticalAlignment(alignment);
    if (shading || alignment != QTextCharFormat::AlignNormal) cell.setFormat(format);
    WordBorders lines = BordersOfParts(parts, place);
    if (properties.lines) lines.takeOver(*properties.lines);
    // A cell with borders of its own is entered even if no line results; any other cell only when
    // its parts gave it one.
    if (properties.lines || !lines.empty()) paddings.cellLines[{place.row, place.column}] = lines;
}

bool BodyReader::placeInCell(QTextTable& table, int row, int column, int span) {
    // Fails before anything is touched, so the cursor and the paragraph state stay with the cell
    // before.
    if (column + span > table.columns()) return false;
    TableCellPlace& place = m_openTables.back().cell;
    place.row = row;
    place.column = column;
    place.lastColumn = column + span - 1;
    m_cursor = table.cellAt(row, column).firstCursorPosition();
    // The cell starts afresh, so that its first paragraph is not taken to follow on from the last
    // one of another cell.
    m_freshBlock = true;
    m_tableEnded = false;
    m_emptyAfterTable = false;
    m_previousParagraph.reset();
    return true;
}

void BodyReader::mergeCell(QTextTable& table, int row, int column, const CellProperties& properties, VerticalMerges& merges) {
    if (properties.span > 1) table.mergeCells(row, column, 1, properties.span);
    // A cell with no vMerge ends the run in its column, so a later continuing cell cannot reach
    // over it to an older start.
    if (!properties.merged) merges.erase(column);
    if (properties.restarted) merges[column] = row;
    if (!properties.continues()) return;
    const auto start = merges.find(column);
    // The merge grows with each continuing cell: from a start in row 1, row 2 joins 2 rows and row
    // 3 joins 3. With no start in this column the cell stays on its own.
    if (start != merges.end()) table.mergeCells(start->second, column, row - start->second + 1, properties.span);
}

} // namespace documents::docx::docx_body_reader
