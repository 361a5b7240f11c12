/*
 * Tests the document text control as its caller sees it, by calling its commands or sending it key
 * presses and then comparing dialog requests, signals, error texts, tables and pages with what is
 * expected. The first group works on the control that the fixture supplies; a recording port
 * stands in for the dialogs, and a helper turns tables into strings so that whole tables can be
 * compared at once. The last test runs in the program's main window instead, because it needs the
 * real document view there. There, headers share the control with the body, so the test checks
 * that a command given in one part does not reach the other.
 */
#include "app/documents/text_control/document_errors.h"
#include "app/documents/documents_window_port.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/frmMain.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/program_window.h"

#include <QSignalSpy>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

namespace {

using namespace documents;
using TextControlTest = testing_support::TextControlTest;

// Notes which dialog was asked for, and for which control.
class RecordingPort : public DocumentsWindowPort {
public:
    // The names stay in the order of the calls, with repeats kept, so one comparison shows a
    // missing, doubled or misdirected request.
    std::vector<std::string> shown;
    // This holds the control of the latest call only and does not own it; a test compares the
    // address and does not read through it.
    const DocumentTextControl* control = nullptr;
    void note(const char* name, DocumentTextControl& on) {
        shown.emplace_back(name);
        control = &on;
    }
    void ShowFindDialog(DocumentTextControl& c) override { note("find", c); }
    void ShowReplaceDialog(DocumentTextControl& c) override { note("replace", c); }
    void ShowCharacterDialog(DocumentTextControl& c) override { note("character", c); }
    void ShowParagraphDialog(DocumentTextControl& c) override { note("paragraph", c); }
    void ShowTabsDialog(DocumentTextControl& c) override { note("tabs", c); }
    void ShowStylesDialog(DocumentTextControl& c) override { note("styles", c); }
    void ShowBulletsDialog(DocumentTextControl& c) override { note("bullets", c); }
    void ShowTextFrameDialog(DocumentTextControl& c) override { note("frame", c); }
    void ShowImageDialog(DocumentTextControl& c) override { note("image", c); }
    void ShowPageSetupDialog(DocumentTextControl& c) override { note("page setup", c); }
    void ShowTableDialog(DocumentTextControl& c) override { note("table", c); }
    // A default-made choice is returned here and by the header and footer dialog, since these two
    // must answer their caller. The strings passed in are not recorded.
    HyperlinkChoice ShowHyperlinkDialog(DocumentTextControl& c, const QString&, const QString&) override {
        note("hyperlink", c);
        return {};
    }
    HeaderFooterChoice ShowHeaderFooterDialog(DocumentTextControl& c, int32_t, int32_t, int32_t, int32_t) override {
        note("header and footer", c);
        return {};
    }
};

TEST_F(TextControlTest, DialogsOpenThroughTheRegisteredPortOnly) {
    control->ShowFindDialog();  // no port: nothing happens
    auto port = std::make_shared<RecordingPort>();
    // The control was built before this line and is not told about the port. It looks in the
    // program-wide windows record when a dialog is asked for, so a port registered late still
    // takes effect.
    shell::Program().windows.DocumentsWindows = port;
    control->ShowFindDialog();
    control->ShowReplaceDialog();
    control->ShowCharactersDialog();
    control->ShowParagraphDialog();
    control->ShowTabsDialog();
    control->ShowStylesDialog();
    control->ShowBulletAttributesDialog();
    control->ShowTextFramesDialog();
    control->ShowImageDialog();
    control->ShowPageSetupDialog();
    control->ShowTablePropertiesDialog();
    // "find" is expected once although it was asked for twice: the request made before the
    // registration is dropped, not held back until a port appears.
    EXPECT_EQ(port->shown, (std::vector<std::string>{"find", "replace", "character", "paragraph", "tabs", "styles",
                                                     "bullets", "frame", "image", "page setup", "table"}));
    EXPECT_EQ(port->control, control.get());
}

TEST_F(TextControlTest, ErrorsComeWithTheDescriptionOfTheirNumber) {
    // The spy has to be connected before the error is raised, because it records only signals sent
    // after its construction.
    QSignalSpy raised(control.get(), &DocumentTextControl::errorRaised);
    control->RaiseError(kDocumentDamagedFile);
    // This check stops the test on failure, since the next lines index the first recorded signal
    // and would read past the end of an empty list.
    ASSERT_EQ(raised.count(), 1);
    EXPECT_EQ(raised[0][0].toInt(), kDocumentDamagedFile);
    EXPECT_EQ(raised[0][1].toString(), DocumentErrorText(kDocumentDamagedFile));

    struct Case {
        int32_t number;
        const char* text;
    };
    // The rows cover one number of the documents' own, two general ones, and a number without a
    // text, where the fallback quotes the number itself: 12345 gives "Unknown error 12345".
    const Case cases[] = {{kDocumentNoSuchPage, "The page does not exist."},
                          {53, "File not found"},
                          {5, "Illegal function call"},
                          {12345, "Unknown error 12345"}};
    for (const Case& row : cases) EXPECT_EQ(DocumentErrorText(row.number), row.text) << row.number;
    // The fallback text begins with "Unknown", so testing for that prefix finds a constant that
    // was given no description, without repeating the descriptions here.
    for (int32_t number : {kDocumentDamagedFile, kDocumentNoSuchPart, kDocumentNoSuchSection, kDocumentBadPage,
                           kDocumentNoSuchPage, kDocumentBadTextFrame}) {
        EXPECT_FALSE(DocumentErrorText(number).startsWith("Unknown")) << number;
    }
}

// The cell texts of each table of the document, row by row.
std::vector<std::vector<QString>> tableTexts(const QTextDocument& document) {
    // Each cell ends with a bar, the last one too, so empty cells stay visible: a row with "K2"
    // and an empty second cell becomes "K2||".
    std::vector<std::vector<QString>> tables;
    // Only the direct children of the root frame are walked, so a table inside a cell of another
    // table is not listed separately.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        // In Qt a table is a kind of frame; other frames, such as text boxes, fail this cast and
        // are skipped.
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        std::vector<QString> rows;
        for (int row = 0; row < table->rows(); ++row) {
            QString text;
            for (int column = 0; column < table->columns(); ++column) {
                QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
                // Keeping the anchor at the cell's first position while moving to its last selects
                // exactly the content of that cell.
                cell.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                text += cell.selectedText() + "|";
            }
            rows.push_back(text);
        }
        tables.push_back(rows);
    }
    return tables;
}

TEST_F(TextControlTest, SplittingATableMovesTheRowsFromOrAfterTheCaretsIntoATableOfTheirOwn) {
    struct Case {
        const char* name;
        bool above;
        // Rows count from 0 here but from 1 in the case names, so "above row 2" puts the caret in
        // row 1.
        int caretRow;
        std::vector<std::vector<QString>> tables;
    };
    const std::vector<QString> all{"a1|b1|", "a2|b2|", "a3|b3|"};
    // With the caret in row 1, splitting above leaves a1 and moves a2 and a3, while splitting
    // below leaves a1 and a2 and moves a3. At the outer edges one side would be empty, so the
    // table stays whole and no empty table appears.
    const Case cases[] = {{"above row 2", true, 1, {{"a1|b1|"}, {"a2|b2|", "a3|b3|"}}},
                          {"below row 2", false, 1, {{"a1|b1|", "a2|b2|"}, {"a3|b3|"}}},
                          {"above the first row", true, 0, {all}},
                          {"below the last row", false, 2, {all}}};
    for (const Case& row : cases) {
        // Without the reset, the tables of the case before would still be in the document and be
        // counted with this one's.
        control->ResetDocument();
        QTextTable* table = control->textCursor().insertTable(3, 2);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c) {
                // The letter comes from the column and the digit from the row, so row 1, column 0
                // gets "a2".
                table->cellAt(r, c).firstCursorPosition().insertText(QString("%1%2").arg(QChar('a' + c)).arg(r + 1));
            }
        }
        control->setTextCursor(table->cellAt(row.caretRow, 1).firstCursorPosition());
        control->SplitTable(row.above);
        EXPECT_EQ(tableTexts(*control->document()), row.tables) << row.name;
    }
    // The last case left its table unsplit, so the front frame is still the full table of three
    // rows that the undo check needs.
    QTextTable* table = qobject_cast<QTextTable*>(control->document()->rootFrame()->childFrames().front());
    control->setTextCursor(table->cellAt(1, 0).firstCursorPosition());
    control->SplitTable(true);
    // A split changes two tables, yet a single undo has to bring back all three rows in one table;
    // if it were recorded as several steps, this would show a half-restored state.
    control->undo();
    EXPECT_EQ(tableTexts(*control->document()), (std::vector<std::vector<QString>>{all})) << "one undo step";
}

TEST_F(TextControlTest, TabTypesFromCellToCellAndAddsARowAfterTheLast) {
    QTextTable* table = control->textCursor().insertTable(1, 2);
    control->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    type("K1");
    QTest::keyClick(control.get(), Qt::Key_Tab);
    type("Coil");
    // The caret is in the last cell of the only row, so this Tab has no next cell and adds a row;
    // "K2" then lands in its first column.
    QTest::keyClick(control.get(), Qt::Key_Tab);
    type("K2");
    // Going back from the first cell of row 1 crosses the row boundary to the last cell of row 0.
    QTest::keyClick(control.get(), Qt::Key_Backtab);
    EXPECT_EQ(control->textCursor().selectedText(), "Coil") << "Shift+Tab selects the cell before";
    EXPECT_EQ(tableTexts(*control->document()), (std::vector<std::vector<QString>>{{"K1|Coil|", "K2||"}}));
    EXPECT_FALSE(control->toPlainText().contains('\t')) << "no tab character in a table";
}

TEST_F(TextControlTest, CaretMovesAreSignalled) {
    QSignalSpy moved(control.get(), &DocumentTextControl::caretMoved);
    type("ab");
    // The count is taken as a baseline, since how many signals a typed letter sends is not part of
    // the rule; only a further rise matters.
    const int afterTyping = moved.count();
    EXPECT_GT(afterTyping, 0);
    // With Shift held the anchor stays and the position moves, so this checks that extending a
    // selection counts as a caret move too.
    QTest::keyClick(control.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_GT(moved.count(), afterTyping);
}

} // namespace

namespace {

using InTheMainWindow = testing_support::ProgramWindowTest;

TEST_F(InTheMainWindow, FormFeedsMakePagesAndUndoInTheHeaderLeavesTheBody) {
    m_window->ShowMainView(3);
    activate();
    DocumentTextControl& workbook = *m_window->Documents->txMainDocument[2];
    workbook.setFocus();
    QTest::keyClicks(&workbook, "body");
    // Character 12 is the form feed. Each one ends a page, so three after "body" make pages 1 to
    // 4, and they remain in the body's plain text.
    workbook.insertPlainText(QString(3, QChar(12)));
    EXPECT_EQ(workbook.PageCount(), 4) << "three form feeds give 4 pages";

    workbook.ToggleHeadersAndFooters();
    ASSERT_EQ(workbook.ActivePart(), kHeaderPart);
    QTest::keyClicks(&workbook, "head");
    // The undo must act on the header's own history. Had it reached the body, the form feeds
    // inserted last would be gone and the page count would fall.
    QTest::keyClick(&workbook, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(workbook.parts().part(kHeaderPart)->isEmpty());
    EXPECT_EQ(workbook.parts().mainText().toPlainText(), QString("body") + QString(3, QChar(12)));
    EXPECT_EQ(workbook.PageCount(), 4);
}

} // namespace
