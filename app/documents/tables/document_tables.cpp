// Tables of the text control: inserting one at the caret, the grid lines of
// all tables, and the attributes of the table at the caret.

#include "app/documents/text_control/document_text_control.h"

#include "app/base/twips.h"
#include "app/documents/tables/cell_shading.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_selection.h"
#include "app/documents/tables/table_widths.h"
#include "app/documents/text_control/document_parts.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QTextTableCell>
#include <algorithm>
#include <vector>

namespace documents {
namespace document_tables {

constexpr qreal kPixelsPerPoint = 96.0 / 72.0;
constexpr qreal kGridLinePixels = 1;
// A new table spans the text's width; its columns share what their texts leave.
constexpr qreal kFullWidthPercent = 100;

qreal tablePixels(int32_t twips) { return twips / static_cast<qreal>(shell::TwipsPerPixel); }
int32_t tableTwips(qreal pixels) { return qRound(pixels * shell::TwipsPerPixel); }

QTextLength columnLength(int32_t twips) {
    return twips > 0 ? QTextLength(QTextLength::FixedLength, tablePixels(twips)) : QTextLength();
}

// The columns whose width the attributes change take it as a width of their
// own (0: what their text needs); the others keep theirs, so that a share of
// the table's width stays a share.
void changeColumnWidths(QTextTableFormat& format, const std::vector<int32_t>& wanted,
                        const std::vector<int32_t>& present) {
    QList<QTextLength> widths = format.columnWidthConstraints();
    if (widths.size() < qsizetype(present.size())) widths.resize(qsizetype(present.size()));
    bool changed = false;
    for (size_t column = 0; column < std::min(wanted.size(), present.size()); ++column) {
        if (wanted[column] == present[column]) continue;
        widths[qsizetype(column)] = columnLength(wanted[column]);
        changed = true;
    }
    if (changed) format.setColumnWidthConstraints(widths);
}

CellPadding nonNegative(CellPadding padding) {
    for (int32_t* side : {&padding.top, &padding.left, &padding.bottom, &padding.right}) *side = std::max(*side, 0);
    return padding;
}

// The chosen cells, or the whole table where none are.
void padCells(QTextTable& table, const std::vector<QTextTableCell>& chosen, const CellPadding& padding) {
    if (chosen.empty()) return ChangeTablePadding(table, padding);
    for (QTextTableCell cell : chosen) SetPaddingOfCell(cell, padding, table.format());
}

} // namespace document_tables

namespace tables = document_tables;

void DocumentTextControl::InsertTable(int32_t rows, int32_t columns) {
    QTextCursor cursor = textCursor();
    if (rows < 1 || columns < 1 || isReadOnly() || cursor.currentTable() != nullptr) return;
    QTextTableFormat format;
    SetCellLines(format, m_gridLines, tables::kGridLinePixels);
    format.setCellPadding(tables::tablePixels(shell::TwipsPerPixel * 2));
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, tables::kFullWidthPercent));
    cursor.insertTable(rows, columns, format);
    setTextCursor(cursor);
}

void DocumentTextControl::SetTableGridLines(bool shown) {
    m_gridLines = shown;
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        QTextTableFormat format = table->format();
        SetCellLines(format, shown, format.border() > 0 ? format.border() : tables::kGridLinePixels);
        table->setFormat(format);
    }
}

std::optional<TableAttributes> DocumentTextControl::TableAttributesAtCaret() const {
    const QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return std::nullopt;
    const QTextTableFormat format = table->format();
    TableAttributes attributes;
    attributes.gridLines = ShowsCellLines(format);
    const qreal width = format.border() > 0 ? format.border() : tables::kGridLinePixels;
    attributes.borderWidth = width / tables::kPixelsPerPoint;
    const std::vector<QTextTableCell> selected = ChosenCells(*this);
    attributes.selectedCells = !selected.empty();
    attributes.cellPadding = selected.empty() ? TablePadding(format) : PaddingOfCell(selected.front(), format);
    attributes.shading = CommonShading(selected.empty() ? CellsOfTable(textCursor()) : selected);
    attributes.cellSpacing = tables::tableTwips(format.cellSpacing());
    const std::vector<int32_t> drawn =
        TableColumnTwips(format, table->columns(), TextTwipsOf(SectionPageOf(CurrentSection())));
    const QList<QTextLength> widths = format.columnWidthConstraints();
    for (int column = 0; column < table->columns(); ++column) {
        const bool own = column < widths.size() && widths[column].type() != QTextLength::VariableLength;
        attributes.columnWidths.push_back(own ? drawn[static_cast<size_t>(column)] : 0);
    }
    return attributes;
}

// One undo step gives the table and its cells the attributes that differ
// from their present ones, leaving the rest as they are: the padding and the
// shading go to the chosen cells (those a selection spans, or the one Select
// Cell chose), else to the whole table.
void DocumentTextControl::SetTableAttributesAtCaret(const TableAttributes& attributes) {
    QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    const std::optional<TableAttributes> present = TableAttributesAtCaret();
    if (table == nullptr || !present) return;
    const std::vector<QTextTableCell> selected = attributes.selectedCells ? ChosenCells(*this) : CellsOfTable(cursor);
    cursor.beginEditBlock();
    QTextTableFormat format = table->format();
    if (attributes.gridLines != present->gridLines || attributes.borderWidth != present->borderWidth) {
        SetCellLines(format, attributes.gridLines && attributes.borderWidth > 0,
                     std::max(attributes.borderWidth, 0.0) * tables::kPixelsPerPoint);
    }
    if (attributes.cellSpacing != present->cellSpacing) {
        format.setCellSpacing(tables::tablePixels(std::max(attributes.cellSpacing, 0)));
    }
    tables::changeColumnWidths(format, attributes.columnWidths, present->columnWidths);
    table->setFormat(format);
    if (attributes.cellPadding != present->cellPadding) {
        tables::padCells(*table, attributes.selectedCells ? selected : std::vector<QTextTableCell>{},
                         tables::nonNegative(attributes.cellPadding));
    }
    if (attributes.shading) ShadeCells(selected, *attributes.shading);
    cursor.endEditBlock();
}

} // namespace documents
