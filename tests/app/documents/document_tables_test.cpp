// Tables of the text control: where a new table may go, and the attributes
// of the table at the caret as they are set and read back.

#include "app/documents/tables/table_padding.h"
#include "tests/app/documents/text_control_fixture.h"

#include <QTextCursor>
#include <QTextTable>

namespace document_tables_test {
namespace {

using documents::TableAttributes;
using TextControlTest = testing_support::TextControlTest;

// Counts the tables among the root frame's direct children; qobject_cast gives null for any other
// frame, which adds 0.
int tableCount(const QTextDocument& document) {
    int count = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) count += qobject_cast<QTextTable*>(frame) ? 1 : 0;
    return count;
}

TEST_F(TextControlTest, ANewTableGoesOnlyWhereTheTextMayTakeOne) {
    control->setPlainText("relay");
    // The rows share one document, so the one that succeeds comes last. Every row sets the edit
    // mode, which lifts the read-only mode of the row before; tables is the count expected after
    // the call.
    const struct {
        const char* name;
        int rows;
        int columns;
        bool readOnly;
        int tables;
    } rows[] = {
        {"no rows", 0, 2, false, 0},
        {"no columns", 2, 0, false, 0},
        {"a read-only document", 2, 2, true, 0},
        {"two by three", 2, 3, false, 1},
    };
    for (const auto& row : rows) {
        control->SetEditMode(row.readOnly ? documents::kReadOnlyMode : documents::kEditableMode);
        control->InsertTable(row.rows, row.columns);
        EXPECT_EQ(tableCount(*control->document()), row.tables) << row.name;
    }
    control->InsertTable(2, 2);
    EXPECT_EQ(tableCount(*control->document()), 1) << "the caret is in the new table: no table inside it";
    EXPECT_TRUE(control->TableAtCaret().tableAtCaret);
    // That a single undo reaches zero also shows that the refused call added no undo step of its
    // own.
    control->undo();
    EXPECT_EQ(tableCount(*control->document()), 0) << "one undo step takes the table away";
}

TEST_F(TextControlTest, TableAttributesReadBackAsTheyWereSet) {
    EXPECT_FALSE(control->TableAttributesAtCaret()) << "no table at the caret";
    control->InsertTable(2, 3);
    // Dereferencing is valid here because InsertTable leaves the caret in the new table; without a
    // table the result is empty, as checked above.
    const TableAttributes shown = *control->TableAttributesAtCaret();
    EXPECT_TRUE(shown.gridLines);
    EXPECT_EQ(shown.columnWidths, (std::vector<int32_t>{0, 0, 0})) << "columns share the width";

    // One width for each of the three columns, where 0 marks a column that shares the remaining
    // width.
    const TableAttributes set{false, 1.5, {150, 150, 150, 150}, 30, {1440, 0, 720}};
    control->SetTableAttributesAtCaret(set);
    TableAttributes read = *control->TableAttributesAtCaret();
    EXPECT_FALSE(read.gridLines);
    EXPECT_EQ(read.cellPadding, set.cellPadding);
    EXPECT_EQ(read.cellSpacing, 30);
    EXPECT_EQ(read.columnWidths, set.columnWidths);

    control->SetTableAttributesAtCaret({true, 1.5, {150, 150, 150, 150}, 30, {1440, 0, 720}});
    read = *control->TableAttributesAtCaret();
    EXPECT_TRUE(read.gridLines);
    EXPECT_DOUBLE_EQ(read.borderWidth, 1.5);

    // The grid lines of the menu keep a table's own line width.
    control->SetTableGridLines(false);
    EXPECT_FALSE(control->TableAttributesAtCaret()->gridLines);
    control->SetTableGridLines(true);
    EXPECT_DOUBLE_EQ(control->TableAttributesAtCaret()->borderWidth, 1.5);
}

// The table's padding on each side reaches every cell, those of a row or
// column inserted too: a cell's own side stays when the table's changes, the
// others follow it, and one undo takes each change back.
TEST_F(TextControlTest, TablePaddingIsKeptOnEachSideForTheTableAndACellOfItsOwn) {
    control->InsertTable(2, 2);
    QTextTable* table = control->textCursor().currentTable();
    control->SetTableAttributesAtCaret({true, 0.75, {60, 90, 120, 150}, 0, {0, 0}});
    QTextTableCell own = table->cellAt(1, 1);
    // Just the first side differs from the table's 60. The other three repeat the table's values
    // and so count as following it, which is why the cell reads 300, 45, 60, 75 after the table
    // changes.
    documents::SetPaddingOfCell(own, {300, 90, 120, 150}, table->format());
    control->SetTableAttributesAtCaret({true, 0.75, {30, 45, 60, 75}, 0, {0, 0}});
    EXPECT_EQ(control->TableAttributesAtCaret()->cellPadding, (documents::CellPadding{30, 45, 60, 75}));
    EXPECT_EQ(documents::PaddingOfCell(table->cellAt(0, 1), table->format()), (documents::CellPadding{30, 45, 60, 75}));
    EXPECT_EQ(documents::PaddingOfCell(table->cellAt(1, 1), table->format()), (documents::CellPadding{300, 45, 60, 75}));
    // Row and column are inserted relative to the caret's cell: the row goes below row 1 and the
    // column before column 0.
    control->setTextCursor(table->cellAt(1, 0).firstCursorPosition());
    control->InsertTableRow(false);
    control->InsertTableColumn(true);
    // The cell with its own padding has moved from (1, 1) to (1, 2), so (2, 2) lies directly
    // beneath it. Reading 30 there shows that the new row takes the table's side and not the 300
    // of its neighbour.
    EXPECT_EQ(documents::PaddingOfCell(table->cellAt(2, 2), table->format()), (documents::CellPadding{30, 45, 60, 75}))
        << "a row added takes the table's padding";
    EXPECT_EQ(documents::PaddingOfCell(table->cellAt(0, 0), table->format()), (documents::CellPadding{30, 45, 60, 75}))
        << "a column added takes the table's padding";
    // Three steps take back the column, the row and the second padding, in that order, which
    // leaves the first padding of 60, 90, 120, 150 in force.
    for (int step = 0; step < 3; ++step) control->undo();
    EXPECT_EQ(control->TableAttributesAtCaret()->cellPadding, (documents::CellPadding{60, 90, 120, 150}));
    EXPECT_EQ(documents::PaddingOfCell(table->cellAt(0, 1), table->format()), (documents::CellPadding{60, 90, 120, 150}));
}

} // namespace
} // namespace document_tables_test
