// Selecting the table, the row or the cell at the caret of a text control.

#include "app/documents/tables/table_selection.h"

#include "tests/support/widget_application.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <gtest/gtest.h>

namespace table_selection_test {
namespace {

using documents::SelectTable;
using documents::SelectTableCell;
using documents::SelectTableRow;

// A 3 x 2 table after a line of text, each cell holding its row and column ("r1c0").
class TableSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        QTextCursor cursor = m_control.textCursor();
        cursor.insertText("before");
        m_table = cursor.insertTable(3, 2);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                m_table->cellAt(row, column).firstCursorPosition().insertText(QString("r%1c%2").arg(row).arg(column));
            }
        }
    }
    void caretIn(int row, int column) {
        QTextCursor cursor = m_table->cellAt(row, column).firstCursorPosition();
        cursor.movePosition(QTextCursor::NextCharacter);
        m_control.setTextCursor(cursor);
    }
    // First row, rows, first column, columns of the selected cells.
    std::array<int, 4> selectedCells() const {
        std::array<int, 4> cells{-1, -1, -1, -1};
        m_control.textCursor().selectedTableCells(&cells[0], &cells[1], &cells[2], &cells[3]);
        return cells;
    }

    // The application comes before the control.
    bool m_application = (testing_support::ensureWidgetApplication(), true);
    QTextEdit m_control;
    QTextTable* m_table = nullptr;
};

TEST_F(TableSelectionTest, TheTableAndTheRowAreSelectedAsCells) {
    caretIn(1, 1);
    SelectTableRow(&m_control);
    EXPECT_EQ(selectedCells(), (std::array<int, 4>{1, 1, 0, 2}));
    caretIn(1, 1);
    SelectTable(&m_control);
    EXPECT_EQ(selectedCells(), (std::array<int, 4>{0, 3, 0, 2}));
}

TEST_F(TableSelectionTest, TheCellIsExactlyItsText) {
    caretIn(2, 0);
    SelectTableCell(&m_control);
    EXPECT_EQ(m_control.textCursor().selectedText(), "r2c0");
}

TEST_F(TableSelectionTest, OutsideATableOrWithoutAControlNothingChanges) {
    QTextCursor cursor = m_control.textCursor();
    cursor.setPosition(2);
    m_control.setTextCursor(cursor);
    for (auto select : {SelectTable, SelectTableRow, SelectTableCell}) {
        select(&m_control);
        EXPECT_FALSE(m_control.textCursor().hasSelection());
        EXPECT_EQ(m_control.textCursor().position(), 2);
        select(nullptr);
    }
}

} // namespace
} // namespace table_selection_test
