// Selecting in the table at the caret of a text control: the whole table,
// the caret's row or the caret's cell, and the cells a table's properties
// go to. Outside a table nothing changes.
#pragma once

#include <QTextTableCell>
#include <vector>

class QTextEdit;

namespace documents {

// From the first cell's start to the end of the last cell of the last row.
void SelectTable(QTextEdit* textControl);
// From the start of the row's first cell to the end of its last cell.
void SelectTableRow(QTextEdit* textControl);
// Exactly the caret's cell, which stays chosen while the caret stays in it.
void SelectTableCell(QTextEdit* textControl);

// The cells that take padding and shading of their own: those a selection
// spans across cells, else the cell SelectTableCell chose while the caret
// has stayed in it; none for the whole table.
std::vector<QTextTableCell> ChosenCells(const QTextEdit& textControl);

} // namespace documents
