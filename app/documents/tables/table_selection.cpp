// The table selections of a text control, and the cell Select Cell chose.

#include "app/documents/tables/table_selection.h"

#include "app/documents/tables/cell_shading.h"

#include <QObject>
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

// The cell a control's Select Cell chose, forgotten once the caret or the
// selection leaves it. Its place follows the edits of the text.
class CellChoice : public QObject {
public:
    static constexpr const char* kName = "chosenTableCell";

    explicit CellChoice(QTextEdit& control) : QObject(&control), m_control(control) {
        setObjectName(QLatin1String(kName));
        connect(&control, &QTextEdit::cursorPositionChanged, this, [this] {
            if (!holdsSelection()) m_cell = QTextCursor();
        });
    }

    void choose(const QTextTableCell& cell) { m_cell = cell.firstCursorPosition(); }

    // The chosen cell while the selection lies in it; invalid for none.
    QTextTableCell cell() const { return holdsSelection() ? cellAt(m_cell) : QTextTableCell(); }

private:
    static QTextTableCell cellAt(const QTextCursor& cursor) {
        const QTextTable* table = cursor.isNull() ? nullptr : cursor.currentTable();
        return table == nullptr ? QTextTableCell() : table->cellAt(cursor);
    }

    bool holdsSelection() const {
        const QTextTableCell chosen = cellAt(m_cell);
        if (!chosen.isValid()) return false;
        const QTextCursor caret = m_control.textCursor();
        const int first = chosen.firstCursorPosition().position();
        const int last = chosen.lastCursorPosition().position();
        return caret.currentTable() == m_cell.currentTable() && caret.selectionStart() >= first &&
               caret.selectionEnd() <= last;
    }

    QTextEdit& m_control;
    QTextCursor m_cell;
};

// The control's choice, made by SelectTableCell alone under its name; null before that.
CellChoice* cellChoiceOf(const QTextEdit& control) {
    return static_cast<CellChoice*>(
        control.findChild<QObject*>(QLatin1String(CellChoice::kName), Qt::FindDirectChildrenOnly));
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
    CellChoice* choice = cellChoiceOf(*textControl);
    (choice != nullptr ? *choice : *new CellChoice(*textControl)).choose(at.cell);
}

std::vector<QTextTableCell> ChosenCells(const QTextEdit& textControl) {
    std::vector<QTextTableCell> cells = SelectedCells(textControl.textCursor());
    if (!cells.empty()) return cells;
    const CellChoice* choice = cellChoiceOf(textControl);
    const QTextTableCell chosen = choice == nullptr ? QTextTableCell() : choice->cell();
    if (chosen.isValid()) cells.push_back(chosen);
    return cells;
}

} // namespace documents
