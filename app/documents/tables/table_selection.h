// Selecting in the table at the caret of a text control: the whole table,
// the caret's row or the caret's cell. Outside a table nothing changes.
#pragma once

class QTextEdit;

namespace documents {

// From the first cell's start to the end of the last cell of the last row.
void SelectTable(QTextEdit* textControl);
// From the start of the row's first cell to the end of its last cell.
void SelectTableRow(QTextEdit* textControl);
// Exactly the caret's cell.
void SelectTableCell(QTextEdit* textControl);

} // namespace documents
