// Tables through the main window's Table menu: the "Table Attributes" window
// inserting a table at the caret, splitting a table, and the attributes
// dialog of the table at the caret.

#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/documents/document_files.h"
#include "app/documents/tables/cell_shading.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/word/zip_package.h"
#include "app/forms/documents/frmDocumentTable.h"
#include "app/forms/documents/frmMainDocumentTableDialog.h"
#include "app/forms/documents/ruler_measure.h"
#include "tests/app/forms/documents/document_window_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_script.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>
#include <QString>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace document_tables_window_test {
namespace {

// The ids that choose sends to the main window, as picking the menu entry would.
constexpr int32_t kTableWindowCommand = 1211;
constexpr int32_t kSplitBelowCommand = 1227;
constexpr int32_t kTableAttributesCommand = 1236;
constexpr int32_t kBackgroundColourCommand = 1198;
constexpr int32_t kSelectCellCommand = 1233;
constexpr int32_t kPaleBlue = 0x00F0E0C8;
constexpr int32_t kPaleGreen = 0x00C8F0C8;
// 4 / 2.54 * 1440 is 2267.7, rounded to whole twips.
constexpr int32_t kFourCentimetres = 2268;  // twips

// The defaulted comparison lets the tests compare whole vectors of sizes at once.
struct TableSize {
    int rows;
    int columns;
    friend bool operator==(const TableSize&, const TableSize&) = default;
};

// Looks at the direct children of the root frame, so a table inside another table's cell is not
// counted. Frames that are not tables fail the cast and are skipped.
std::vector<TableSize> tableSizes(const QTextDocument& document) {
    std::vector<TableSize> sizes;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (const auto* table = qobject_cast<QTextTable*>(frame)) sizes.push_back({table->rows(), table->columns()});
    }
    return sizes;
}

// Gives null when no table stands directly in the text; as in tableSizes, nested tables are not
// searched. The document owns the result.
QTextTable* firstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    }
    return nullptr;
}

// The first captured number of each match of the pattern.
std::vector<int32_t> numbersOf(const QByteArray& bytes, const char* pattern) {
    // Latin-1 turns each byte into one character, so the bytes of a file can be searched whatever
    // they hold. The pattern must have a capturing group: from <w:gridCol w:w="2268" the first
    // group gives 2268.
    std::vector<int32_t> numbers;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(QString::fromLatin1(bytes))) {
        numbers.push_back(match.captured(1).toInt());
    }
    return numbers;
}

class DocumentTablesWindowTest : public testing_support::DocumentWindowTest {
protected:
    // A table of the rows, two columns, at the caret, with the caret in its first row.
    QTextTable& insertTable(int rows) const {
        // textCursor() is a copy, so inserting through it does not place the control's caret; the
        // next line does. The reference returned stays good as long as the table is in the
        // document.
        QTextTable* table = document().textCursor().insertTable(rows, 2);
        document().setTextCursor(table->cellAt(0, 0).firstCursorPosition());
        return *table;
    }
    // Selects the cells of the column, as a drag down it does.
    void selectColumn(const QTextTable& table, int column) const {
        // The two ends lie in different cells, as the tables here have two rows, and Qt then
        // selects whole cells rather than a run of text. Keeping both ends in one column limits
        // the selection to it.
        QTextCursor cursor = table.cellAt(0, column).firstCursorPosition();
        cursor.setPosition(table.cellAt(table.rows() - 1, column).lastCursorPosition().position(),
                           QTextCursor::KeepAnchor);
        document().setTextCursor(cursor);
    }
    static documents::CellPadding paddingOf(const QTextTable& table, int row, int column) {
        return documents::PaddingOfCell(table.cellAt(row, column), table.format());
    }
};

TEST_F(DocumentTablesWindowTest, TheTableWindowInsertsTheChosenTableAtTheCaret) {
    using Window = frmMainDocumentTableDialog;
    // answer is what the user does in the window. An empty inserted stands for a window left
    // without confirming, after which the text must be untouched.
    const struct {
        const char* name;
        std::function<void(Window&)> answer;
        std::optional<TableSize> inserted;
    } rows[] = {
        {"confirmed unchanged", [](Window& window) { window.btnOK->click(); }, TableSize{2, 2}},
        {"cancelled", [](Window& window) { window.btnCancel->click(); }, std::nullopt},
        {"closed", [](Window& window) { window.close(); }, std::nullopt},
        {"the lists' last numbers",
         [](Window& window) {
             window.cboRows->setCurrentIndex(window.cboRows->count() - 1);
             window.cboColumns->setCurrentIndex(window.cboColumns->count() - 1);
             window.btnOK->click();
         },
         TableSize{100, 12}},
    };
    for (const auto& row : rows) {
        document().setPlainText("Before after");
        // Position 7 is just before "after", so the table has to split the paragraph there.
        placeCaret(7);
        testing_support::WhileShown<Window>([this] { choose(kTableWindowCommand); },
                                            [&row](Window& window) {
                                                EXPECT_EQ(window.windowTitle(), "Table Attributes");
                                                EXPECT_EQ(window.cboRows->currentText(), "2");
                                                EXPECT_EQ(window.cboColumns->currentText(), "2");
                                                row.answer(window);
                                            });
        // Turns the optional size into a list of one table or none, so one comparison covers both
        // outcomes.
        const std::vector<TableSize> expected =
            row.inserted ? std::vector<TableSize>{*row.inserted} : std::vector<TableSize>{};
        EXPECT_EQ(tableSizes(*document().document()), expected) << row.name;
        if (!row.inserted) {
            EXPECT_EQ(document().toPlainText(), "Before after") << row.name;
            continue;
        }
        const QTextTable* table = firstTable(*document().document());
        // One position before the table's first is the end of the paragraph in front of it.
        // Selecting back to that paragraph's start must give "Before ", with the space that stood
        // before the caret.
        QTextCursor before(document().document());
        before.setPosition(table->firstPosition() - 1);
        before.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        EXPECT_EQ(before.selectedText(), "Before ") << row.name << ": the text before the caret stays before it";
        EXPECT_TRUE(document().toPlainText().endsWith("after")) << row.name;
    }
}

// The entry at index n is the number n + 1, so the last entries, 99 and 11, are 100 and 12.
TEST_F(DocumentTablesWindowTest, TheListsOfferOneToAHundredRowsAndOneToTwelveColumns) {
    // Built directly and not through the menu, so it has no text control to work on.
    frmMainDocumentTableDialog window(m_window.get());
    ASSERT_EQ(window.cboRows->count(), 100);
    ASSERT_EQ(window.cboColumns->count(), 12);
    EXPECT_EQ(window.cboRows->itemText(0), "1");
    EXPECT_EQ(window.cboRows->itemText(99), "100");
    EXPECT_EQ(window.cboColumns->itemText(11), "12");
    EXPECT_FALSE(window.cboRows->isEditable()) << "only the listed numbers are taken";
    window.btnOK->click();  // no control given: nothing to insert into
    EXPECT_TRUE(tableSizes(*document().document()).empty());
}

// insertTable leaves the caret in the first of three rows, so a split below it parts one row from
// two.
TEST_F(DocumentTablesWindowTest, SplittingBelowTheFirstRowGivesTablesOfOneAndTwoRows) {
    insertTable(3);
    choose(kSplitBelowCommand);
    EXPECT_EQ(tableSizes(*document().document()), (std::vector<TableSize>{{1, 2}, {2, 2}}));
}

TEST_F(DocumentTablesWindowTest, TheAttributesDialogChangesTheTableAtTheCaret) {
    QTextTable& table = insertTable(2);
    // Reading through the optional needs the caret in a table, which insertTable sees to. The
    // lines must be on at first for switching them off to show.
    ASSERT_TRUE(document().TableAttributesAtCaret()->gridLines);
    testing_support::WhileShown<documents::frmDocumentTable>(
        [this] { choose(kTableAttributesCommand); },
        [](documents::frmDocumentTable& dialog) {
            EXPECT_TRUE(dialog.chkGridLines->isChecked());
            EXPECT_EQ(dialog.cboColumn->count(), 2);
            dialog.chkGridLines->setChecked(false);
            for (size_t side = 0; side < dialog.txtPadding.size(); ++side) {
                // The sides get 60, 120, 180 and 240 twips. With four different numbers a swapped
                // pair of sides would be noticed.
                dialog.txtPadding[side]->setTwips(int32_t(60 * (side + 1)));
            }
            // One width field serves whichever column is chosen. The second column is filled in
            // first, so the dialog has to remember its 1440 while the choice moves to the first.
            dialog.cboColumn->setCurrentIndex(1);
            dialog.txtColumnWidth->setTwips(1440);
            dialog.cboColumn->setCurrentIndex(0);
            dialog.txtColumnWidth->setTwips(720);
            dialog.cmdOk->click();
        });
    const std::optional<documents::TableAttributes> changed = document().TableAttributesAtCaret();
    ASSERT_TRUE(changed);
    EXPECT_FALSE(changed->gridLines);
    // The reference taken before the dialog is still used: the attributes are set on this table,
    // not on a new one in its place.
    EXPECT_EQ(table.format().borderStyle(), QTextFrameFormat::BorderStyle_None);
    EXPECT_EQ(changed->cellPadding, (documents::CellPadding{60, 120, 180, 240}));
    EXPECT_EQ(changed->columnWidths, (std::vector<int32_t>{720, 1440}));

    // A cancel changes nothing; outside a table the dialog says where the caret must be.
    testing_support::WhileShown<documents::frmDocumentTable>(
        [this] { choose(kTableAttributesCommand); },
        [](documents::frmDocumentTable& dialog) {
            dialog.chkGridLines->setChecked(true);
            dialog.cmdCancel->click();
        });
    // Compares the whole set of attributes, so Cancel may not let the other values change either.
    EXPECT_EQ(document().TableAttributesAtCaret(), changed);
    // Position 0 is in front of the table. The command then gives its message and opens no dialog,
    // so nothing has to be closed here.
    placeCaret(0);
    choose(kTableAttributesCommand);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "Place the caret in a table to set its attributes.");
}

// With cells selected, the dialog pads and shades those cells alone, and the
// Background Color command shades them rather than colouring their text.
TEST_F(DocumentTablesWindowTest, SelectedCellsTakeTheirOwnPaddingAndShading) {
    // Answers the request for a colour at once, so the shading button and the colour command run
    // without a colour window.
    shell::Program().seams.PickColour = [](int32_t, QWidget*) -> std::optional<int32_t> { return kPaleBlue; };
    QTextTable& table = insertTable(2);
    // cell / 2 is the row and cell % 2 the column, so 0 to 3 run through (0,0), (0,1), (1,0) and
    // (1,1). The letters are there for the later check that their own format has no background.
    for (int cell = 0; cell < 4; ++cell) table.cellAt(cell / 2, cell % 2).firstCursorPosition().insertText("ab");
    // Taken before any change, as the value that cells outside the selection must keep.
    const documents::CellPadding tablePadding = paddingOf(table, 0, 0);
    selectColumn(table, 1);
    testing_support::WhileShown<documents::frmDocumentTable>(
        [this] { choose(kTableAttributesCommand); },
        [](documents::frmDocumentTable& dialog) {
            EXPECT_EQ(dialog.cmdShading->text(), "None");
            for (documents::RulerMeasureBox* side : dialog.txtPadding) side->setTwips(200);
            dialog.cmdShading->click();
            dialog.cmdOk->click();
        });
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(paddingOf(table, row, 1), (documents::CellPadding{200, 200, 200, 200})) << "row " << row;
        EXPECT_EQ(documents::CellShading(table.cellAt(row, 1)), kPaleBlue) << "row " << row;
        EXPECT_EQ(paddingOf(table, row, 0), tablePadding) << "row " << row << ", not selected";
        EXPECT_EQ(documents::CellShading(table.cellAt(row, 0)), documents::kNoColour) << "row " << row;
    }

    // A different colour for the second column of the test shows which command shaded which cells:
    // the first column turns green while the other must stay blue.
    shell::Program().seams.PickColour = [](int32_t, QWidget*) -> std::optional<int32_t> { return kPaleGreen; };
    selectColumn(table, 0);
    choose(kBackgroundColourCommand);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(documents::CellShading(table.cellAt(row, 0)), kPaleGreen) << "row " << row;
        EXPECT_EQ(documents::CellShading(table.cellAt(row, 1)), kPaleBlue) << "row " << row;
    }
    QTextCursor letter = table.cellAt(0, 0).firstCursorPosition();
    // The format read is that of the character before the cursor, so it has to step past the first
    // letter.
    letter.movePosition(QTextCursor::NextCharacter);
    EXPECT_FALSE(letter.charFormat().hasProperty(QTextFormat::BackgroundBrush)) << "the text keeps its own background";

    // The caret alone: the dialog shades every cell, "Mixed" until then.
    document().setTextCursor(table.cellAt(0, 0).firstCursorPosition());
    testing_support::WhileShown<documents::frmDocumentTable>(
        [this] { choose(kTableAttributesCommand); },
        [](documents::frmDocumentTable& dialog) {
            // With the caret alone the dialog speaks for the whole table, whose columns are green
            // and blue at this point.
            EXPECT_EQ(dialog.cmdShading->text(), "Mixed");
            dialog.cmdNoShading->click();
            dialog.cmdOk->click();
        });
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(documents::CellShading(table.cellAt(cell / 2, cell % 2)), documents::kNoColour) << "cell " << cell;
    }
}

// Table > Select > Cell chooses one cell, empty or not: the dialog pads and
// shades it alone, and both exports bring that back. The caret moved out of
// the cell leaves the whole table to the dialog again.
TEST_F(DocumentTablesWindowTest, OneCellChosenBySelectCellTakesItsOwnPaddingAndShading) {
    shell::Program().seams.PickColour = [](int32_t, QWidget*) -> std::optional<int32_t> { return kPaleBlue; };
    QTextTable& table = insertTable(2);
    table.cellAt(1, 0).firstCursorPosition().insertText("ab");
    const documents::CellPadding tablePadding = paddingOf(table, 0, 0);
    // Four different numbers again, so that a side swapped in the dialog or in an export would be
    // caught.
    const documents::CellPadding own{200, 100, 50, 150};
    const auto padAndShade = [this, &own](const QString& title) {
        testing_support::WhileShown<documents::frmDocumentTable>(
            [this] { choose(kTableAttributesCommand); },
            [&](documents::frmDocumentTable& dialog) {
                EXPECT_EQ(dialog.windowTitle(), title);
                // The dialog's padding fields run top, left, bottom, right.
                const std::array<int32_t, 4> sides{own.top, own.left, own.bottom, own.right};
                for (size_t side = 0; side < sides.size(); ++side) dialog.txtPadding[side]->setTwips(sides[side]);
                dialog.cmdShading->click();
                dialog.cmdOk->click();
            });
    };
    // (1, 0) holds text and (0, 1) is empty, so both kinds of cell are chosen once. The second
    // round must not undo what the first gave its cell.
    for (const auto& [row, column] : {std::pair{1, 0}, std::pair{0, 1}}) {
        document().setTextCursor(table.cellAt(row, column).firstCursorPosition());
        choose(kSelectCellCommand);
        padAndShade("Table: The Selected Cells");
    }
    // Takes the table as an argument, since the same check is used on the table in the window and
    // on those read back from the files.
    const auto expectOwnCells = [&](const QTextTable& shown) {
        for (int cell = 0; cell < 4; ++cell) {
            // Cell 1 is (0, 1) and cell 2 is (1, 0), the two chosen above.
            const bool chosen = cell == 1 || cell == 2;
            SCOPED_TRACE("cell " + std::to_string(cell));
            EXPECT_EQ(paddingOf(shown, cell / 2, cell % 2), chosen ? own : tablePadding);
            EXPECT_EQ(documents::CellShading(shown.cellAt(cell / 2, cell % 2)),
                      chosen ? kPaleBlue : documents::kNoColour);
        }
    };
    expectOwnCells(table);

    testing_support::TemporaryFolder folder;
    for (const auto& [name, format] : {std::pair{"cells.docx", documents::kWordXmlFormat},
                                       std::pair{"cells.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromStdString(folder.file(name));
        ASSERT_EQ(document().Save(file, 0, format).number, 0);
        // Reads into a fresh control, so what is checked can come from the file alone.
        documents::DocumentTextControl read;
        ASSERT_EQ(read.Load(file, 0, format).number, 0);
        const QTextTable* back = firstTable(*read.document());
        ASSERT_NE(back, nullptr);
        expectOwnCells(*back);
    }

    // Sets a plain caret in a cell that was not chosen before. The title is "Table" again and the
    // shading reaches the four cells.
    document().setTextCursor(table.cellAt(1, 1).firstCursorPosition());
    padAndShade("Table");
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(documents::CellShading(table.cellAt(cell / 2, cell % 2)), kPaleBlue) << "cell " << cell;
    }
}

// Columns of 4 cm, as widths of their own or as shares of a table of its own
// width (as a Word file with a table width gives them): the attributes window
// shows them, changing the padding alone leaves them as they are, and both
// exports write the widths the pane draws.
TEST_F(DocumentTablesWindowTest, ChangingThePaddingAloneLeavesTheColumnsAsTheyAre) {
    // 2268 twips at 15 to the pixel are 151.2 pixels.
    const double columnPixels = kFourCentimetres / double(shell::TwipsPerPixel);
    // Both shapes describe the same three columns: fixed at 151.2 pixels, or a third each of a
    // table 453.6 pixels wide. The default QTextLength leaves the first table without a width of
    // its own.
    const struct {
        const char* name;
        QTextLength table;
        QTextLength column;
    } shapes[] = {
        {"widths of their own", QTextLength(), QTextLength(QTextLength::FixedLength, columnPixels)},
        {"shares of the table's width", QTextLength(QTextLength::FixedLength, 3 * columnPixels),
         QTextLength(QTextLength::PercentageLength, 100.0 / 3)},
    };
    const std::vector<int32_t> columns(3, kFourCentimetres);
    testing_support::TemporaryFolder folder;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        document().setPlainText("Before after");
        placeCaret(7);
        document().InsertTable(1, 3);
        // InsertTable leaves the caret inside the new table; without that currentTable() would be
        // null.
        QTextTable& table = *document().textCursor().currentTable();
        QTextTableFormat format = table.format();
        format.setWidth(shape.table);
        format.setColumnWidthConstraints({shape.column, shape.column, shape.column});
        // format is a copy, and the new widths take effect when it is set on the table.
        table.setFormat(format);
        // Texts of their own lengths: columns sized by their texts would differ.
        const std::array<QString, 3> texts{"M", "Motor starter of the second line", "Pump"};
        for (int column = 0; column < 3; ++column) table.cellAt(0, column).firstCursorPosition().insertText(texts[column]);
        document().setTextCursor(table.cellAt(0, 0).firstCursorPosition());
        // Taken after the widths are in place, for comparing with what the dialog leaves behind.
        const QTextTableFormat before = table.format();
        // Where the pane draws each column's text.
        const QAbstractTextDocumentLayout& layout = *document().document()->documentLayout();
        // Measures the layout anew on every call, once before and once after the dialog. Each left
        // edge includes the cell's padding, which cancels out in the distance between neighbouring
        // columns when their padding is alike.
        const auto textLefts = [&] {
            std::vector<qreal> lefts;
            for (int column = 0; column < 3; ++column) {
                lefts.push_back(layout.blockBoundingRect(table.cellAt(0, column).firstCursorPosition().block()).left());
            }
            return lefts;
        };
        // Whole pixels, a share of the table's width less the lines between cells.
        const std::vector<qreal> drawn = textLefts();
        for (size_t column = 1; column < drawn.size(); ++column) {
            EXPECT_NEAR(drawn[column] - drawn[column - 1], columnPixels, 1.5) << "column " << column;
        }
        testing_support::WhileShown<documents::frmDocumentTable>(
            [this] { choose(kTableAttributesCommand); },
            [](documents::frmDocumentTable& dialog) {
                for (int column = 0; column < dialog.cboColumn->count(); ++column) {
                    // Going through the columns must show 4 cm for each in both shapes, and merely
                    // looking at a width must not count as changing it.
                    dialog.cboColumn->setCurrentIndex(column);
                    EXPECT_EQ(dialog.txtColumnWidth->twips(), kFourCentimetres) << "column " << column;
                }
                for (documents::RulerMeasureBox* side : dialog.txtPadding) side->setTwips(90);
                dialog.cmdOk->click();
            });
        EXPECT_EQ(paddingOf(table, 0, 1), (documents::CellPadding{90, 90, 90, 90}));
        // Compares the kind of length as well as its number: shares turned into fixed widths would
        // look the same in the pane but fail here.
        EXPECT_EQ(table.format().columnWidthConstraints(), before.columnWidthConstraints());
        EXPECT_EQ(table.format().width(), before.width());
        EXPECT_EQ(table.format().border(), before.border());
        // The padding alike on every side moves each column's text alike.
        const std::vector<qreal> padded = textLefts();
        EXPECT_NEAR(padded[1] - padded[0], drawn[1] - drawn[0], 0.5);
        EXPECT_NEAR(padded[2] - padded[1], drawn[2] - drawn[1], 0.5);

        const QString docx = QString::fromStdString(folder.file("columns.docx"));
        ASSERT_EQ(document().Save(docx, 0, documents::kWordXmlFormat).number, 0);
        // The docx file is a zip package, so the document part is unpacked before its text is
        // searched.
        documents::ZipPackageReader package(testing_support::fileBytes(docx));
        const QByteArray body = package.read(QStringLiteral("word/document.xml")).bytes;
        // The table's grid and the cells of its single row each state the widths, which gives
        // three numbers from either pattern.
        EXPECT_EQ(numbersOf(body, "<w:gridCol w:w=\"(\\d+)\""), columns);
        EXPECT_EQ(numbersOf(body, "<w:tcW w:w=\"(\\d+)\""), columns);

        const QString rtfFile = QString::fromStdString(folder.file("columns.rtf"));
        ASSERT_EQ(document().Save(rtfFile, 0, documents::kRichTextFormat).number, 0);
        const QByteArray rtf = testing_support::fileBytes(rtfFile);
        const std::vector<int32_t> rowStart = numbersOf(rtf, "\\\\trleft(-?\\d+)");
        // One row in the table means one row start. It may be negative, as the pattern allows.
        ASSERT_EQ(rowStart.size(), 1u);
        std::vector<int32_t> edges = numbersOf(rtf, "\\\\cellx(\\d+)");
        // \cellx gives the right edge of a cell, not its width, measured from the same origin as
        // the row's start. Less that start, the edges must be 2268, 4536 and 6804.
        for (int32_t& edge : edges) edge -= rowStart[0];
        EXPECT_EQ(edges, (std::vector<int32_t>{kFourCentimetres, 2 * kFourCentimetres, 3 * kFourCentimetres}));
    }
}

} // namespace
} // namespace document_tables_window_test
