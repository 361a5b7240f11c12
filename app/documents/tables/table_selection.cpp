// The table selections of a text control.

#include "app/documents/tables/table_selection.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

namespace documents {
namespace table_selection {

// Selects from the start of the first cell to the end of the last.
void selectCells(QTextEdit& control, const QTextTableCell& first, const QTextTableCell& last) {
    QTextCursor cursor = control.textCursor();
    cursor.setPosition(first.firstCursorPosition().position());
    cursor.setPosition(last.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    control.setTextCursor(cursor);
}

// The table at the caret and the caret's cell; no table without a control or outside one.
struct CaretCell {
    QTextTable* table = nullptr;
    QTextTableCell cell;
};

CaretCell caretCell(QTextEdit* control) {
    if (control == nullptr) return {};
    const QTextCursor cursor = control->textCursor();
    QTextTable* table = cursor.currentTable();
    if (table == nullptr) return {};
    return {table, table->cellAt(cursor)};
}

} // namespace table_selection

using namespace table_selection;

void SelectTable(QTextEdit* textControl) {
    const CaretCell at = caretCell(textControl);
    if (at.table == nullptr) return;
    selectCells(*textControl, at.table->cellAt(0, 0), at.table->cellAt(at.table->rows() - 1, at.table->columns() - 1));
}

void SelectTableRow(QTextEdit* textControl) {
    const CaretCell at = caretCell(textControl);
    if (at.table == nullptr) return;
    const int row = at.cell.row();
    selectCells(*textControl, at.table->cellAt(row, 0), at.table->cellAt(row, at.table->columns() - 1));
}

void SelectTableCell(QTextEdit* textControl) {
    const CaretCell at = caretCell(textControl);
    if (at.table == nullptr) return;
    selectCells(*textControl, at.cell, at.cell);
}

} // namespace documents
