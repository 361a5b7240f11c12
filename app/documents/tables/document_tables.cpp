// Tables of the text control: inserting one at the caret, the grid lines of
// all tables, and the attributes of the table at the caret.

#include "app/documents/text_control/document_text_control.h"

#include "app/base/twips.h"
#include "app/documents/tables/cell_shading.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/tables/table_selection.h"
#include "app/documents/tables/table_widths.h"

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

int32_t columnTwips(const QTextLength& length) {
    return length.type() == QTextLength::FixedLength ? tableTwips(length.rawValue()) : 0;
}

CellPadding nonNegative(CellPadding padding) {
    for (int32_t* side : {&padding.top, &padding.left, &padding.bottom, &padding.right}) *side = std::max(*side, 0);
    return padding;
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
    const QList<QTextLength> widths = format.columnWidthConstraints();
    for (int column = 0; column < table->columns(); ++column) {
        attributes.columnWidths.push_back(column < widths.size() ? tables::columnTwips(widths[column]) : 0);
    }
    return attributes;
}

// One undo step gives the table and its cells their attributes back: the
// padding and the shading go to the chosen cells (those a selection spans,
// or the one Select Cell chose), else to the whole table.
void DocumentTextControl::SetTableAttributesAtCaret(const TableAttributes& attributes) {
    QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    if (table == nullptr) return;
    const std::vector<QTextTableCell> selected = attributes.selectedCells ? ChosenCells(*this) : CellsOfTable(cursor);
    cursor.beginEditBlock();
    QTextTableFormat format = table->format();
    SetCellLines(format, attributes.gridLines && attributes.borderWidth > 0,
                         std::max(attributes.borderWidth, 0.0) * tables::kPixelsPerPoint);
    format.setCellSpacing(tables::tablePixels(std::max(attributes.cellSpacing, 0)));
    QList<QTextLength> widths;
    for (int column = 0; column < table->columns(); ++column) {
        const size_t index = static_cast<size_t>(column);
        widths.append(tables::columnLength(index < attributes.columnWidths.size() ? attributes.columnWidths[index] : 0));
    }
    format.setColumnWidthConstraints(widths);
    table->setFormat(format);
    const CellPadding padding = tables::nonNegative(attributes.cellPadding);
    if (attributes.selectedCells) {
        for (QTextTableCell cell : selected) SetPaddingOfCell(cell, padding, table->format());
    } else {
        ChangeTablePadding(*table, padding);
    }
    if (attributes.shading) ShadeCells(selected, *attributes.shading);
    cursor.endEditBlock();
}

} // namespace documents
