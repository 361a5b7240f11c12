// The shading of table cells and the cells a selection spans.

#include "app/documents/tables/cell_shading.h"

#include "app/base/skins.h"
#include "app/documents/text_control/document_text_control.h"

#include <QBrush>
#include <QColor>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <algorithm>

namespace documents {
namespace cell_shading {

// Reads and sets the background of table cells, with colours as integers that hold red in the
// lowest byte: red 255, green 128, blue 0 gives 33023. SelectedCells and CellsOfTable gather cells
// through cellsIn, and CommonShading and ShadeCells work on such lists.
int32_t colourRefOf(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

// A merged cell that starts outside the given range is left out, even where it reaches into it.
std::vector<QTextTableCell> cellsIn(const QTextTable& table, int firstRow, int rows, int firstColumn, int columns) {
    std::vector<QTextTableCell> cells;
    for (int row = firstRow; row < firstRow + rows; ++row) {
        for (int column = firstColumn; column < firstColumn + columns; ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // A merged cell is met once, at its first row and column.
            if (cell.isValid() && cell.row() == row && cell.column() == column) cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace cell_shading

std::vector<QTextTableCell> SelectedCells(const QTextCursor& cursor) {
    const QTextTable* table = cursor.currentTable();
    // A selection of text inside a single cell is not a complex one and gives no cells.
    if (table == nullptr || !cursor.hasComplexSelection()) return {};
    int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    cursor.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
    if (rows < 1 || columns < 1) return {};
    return cell_shading::cellsIn(*table, firstRow, rows, firstColumn, columns);
}

std::vector<QTextTableCell> CellsOfTable(const QTextCursor& cursor) {
    const QTextTable* table = cursor.currentTable();
    if (table == nullptr) return {};
    return cell_shading::cellsIn(*table, 0, table->rows(), 0, table->columns());
}

// Gives kNoColour both for a missing background and for one set to an empty brush.
int32_t CellShading(const QTextTableCell& cell) {
    const QTextCharFormat format = cell.format();
    const QBrush brush = format.background();
    if (!format.hasProperty(QTextFormat::BackgroundBrush) || brush.style() == Qt::NoBrush) return kNoColour;
    return cell_shading::colourRefOf(brush.color());
}

// No value means no cells or differing ones; cells that all lack shading give kNoColour, which is
// a value.
std::optional<int32_t> CommonShading(const std::vector<QTextTableCell>& cells) {
    if (cells.empty()) return std::nullopt;
    const int32_t first = CellShading(cells.front());
    const bool same = std::all_of(cells.begin(), cells.end(),
                                  [first](const QTextTableCell& cell) { return CellShading(cell) == first; });
    return same ? std::optional<int32_t>(first) : std::nullopt;
}

void ShadeCells(const std::vector<QTextTableCell>& cells, int32_t colour) {
    // The copy still refers to the same cell of the document, so setFormat changes the table
    // itself.
    for (QTextTableCell cell : cells) {
        // Starting from the cell's present format keeps its other properties, such as its own
        // lines.
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        if (colour == kNoColour) {
            format.clearBackground();
        } else {
            format.setBackground(shell::QtColour(colour));
        }
        cell.setFormat(format);
    }
}

} // namespace documents
