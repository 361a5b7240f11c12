// The in-place text boxes through the real widgets: a box is opened as its
// opener does (enabled, filled, shown, focused) and committed by a focus loss
// or by CommitTextEdits.

#include "tests/support/main_window_fixture.h"
#include "tests/support/wait_until.h"

#include "app/base/diagram_state.h"
#include "app/base/pending_calls.h"
#include "app/base/single_byte_box.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/in_place_text_boxes.h"
#include "app/forms/shell/picture_box.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/qt_fonts.h"
#include "platform/gdi/text_wrap.h"
#include "platform/user/input_state.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <string>
#include <vector>

namespace {

using shell::PendingCalls;
using shell::Program;

// Two ways to open a box: openCellText for a text that belongs to a diagram cell, and openBox
// alone for one that belongs to a drawing object. openBox leaves SymbolTextEdit as it finds it,
// and TearDown empties that record so that no test inherits another's edit.
class InPlaceTextBoxesTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_window->show();
        m_window->activateWindow();
        // Focus moves between widgets only in an active window, and a focus loss is what commits a
        // box, so a window that does not become active in time fails the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        // The keys held, the cursor, the pane under the mouse and the edit records live outside
        // the window and would reach the next test if they stayed set.
        platform::user::resetInputState();
        Program().flags.ScreenReady = false;
        Program().hover.PaneUnderMouse = -1;
        Program().textEdits = {};
        MainWindowTest::TearDown();
    }

    QPlainTextEdit* box(int32_t n) const { return m_window->Text1[n]; }

    // As the openers do: the cell text's record for a cell text, then enable, fill, show, focus.
    void openCellText(int32_t n, const QString& text) {
        // The box number goes in as the fourth value, and 2, 1, 3 name the rung, side and column
        // that the tests read back with descriptionOf(2, 1, 3).
        Program().textEdits.SymbolTextEdit = {1, 0, 0, static_cast<int16_t>(n), 2, 1, 3, shell::kDescriptionText, {}, {}};
        openBox(n, text);
    }
    void openBox(int32_t n, const QString& text) {
        box(n)->setGeometry(10, 10, 120, 40);
        // Enabling comes before the focus, because Qt gives no keyboard focus to a disabled
        // widget.
        box(n)->setEnabled(true);
        box(n)->setPlainText(text);
        box(n)->show();
        box(n)->setFocus();
    }

    static std::string descriptionOf(int32_t rung, int32_t side, int32_t column) {
        const int32_t index = GETLADINDEXDESCRIPTIONPTR(rung, side, column);
        // An index of zero or less means the cell has no description, which reads here as an empty
        // string. Otherwise the length is asked first, since the text is then copied into a raw
        // buffer that must already be large enough.
        if (index <= 0) return "";
        std::string buffer(static_cast<size_t>(GETDESCRIPTIONTEXTLENGTH(index)), ' ');
        GETDESCRIPTIONTEXT(index, buffer.data());
        return buffer;
    }
    // A drawing-layer text box of set 0 holding a text, with the edit status its opener gives.
    static int32_t editedTextBox(int32_t set, const char* text) {
        SIZEDRAWINGOBJECTARRAY(set, 1);
        DrawingObject record{};
        record.kind = 10;
        // The index returned for the stored text goes into values[7], where drawingText finds it.
        // Status 16, set below, marks the object as being edited, and the commit is expected to
        // put it back to 0.
        record.values[7] = EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(set, text, 0);
        SETDRAWINGOBJECTSTRUCTURE(set, 1, &record);
        SETDRAWINGOBJECTSTATUS(set, 1, 16);
        return 1;
    }
    static std::string drawingText(int32_t set, int32_t object) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(set, object, &record);
        if (record.values[7] == 0) return "<none>";
        std::string buffer(static_cast<size_t>(GETDRAWINGTEXTLENGTH(set, record.values[7])), ' ');
        GETDRAWINGTEXT(set, record.values[7], buffer.data());
        return buffer;
    }
};

TEST_F(InPlaceTextBoxesTest, ACellTextGoesUntrimmedToTheCellOrIsDeletedWhenBlank) {
    SIZELADINDEXARRAY(4, 4);
    SETLADINDEXDESCRIPTIONPTR(2, 1, 3, EDITELEMENTINDESCRIPTIONTEXTARRAY(0, "old"));
    struct Case {
        const char* typed;
        int32_t descriptionIndex;
        std::string stored;
    };
    // The second case works on what the first one left: " a " has replaced "old" under index 1,
    // then three blanks delete the description and the cell's index falls to 0.
    const Case cases[] = {{" a ", 1, " a "}, {"   ", 0, ""}};
    for (const Case& c : cases) {
        openCellText(0, c.typed);
        EXPECT_EQ(Program().textEdits.FocusedTextBox, 0);
        EXPECT_TRUE(editing::TextEditHasFocus());
        shell::ClearPendingCalls();
        // Nothing calls the commit here. Moving the focus to the picture pane makes the box lose
        // it, and that loss alone must store the text and close the box.
        m_window->picwindow[0]->setFocus();
        EXPECT_EQ(GETLADINDEXDESCRIPTIONPTR(2, 1, 3), c.descriptionIndex) << c.typed;
        EXPECT_EQ(descriptionOf(2, 1, 3), c.stored) << c.typed;
        EXPECT_FALSE(box(0)->isVisible());
        EXPECT_FALSE(box(0)->isEnabled());
        EXPECT_EQ(Program().textEdits.SymbolTextEdit.editing, 0);
        EXPECT_FALSE(editing::TextEditHasFocus());
    }
}

// Typed as the window system gives it: one key event per character.
void typeText(QWidget* box, const QString& text) {
    for (const QChar character : text) {
        // The key code stays 0 and the character travels only in the event's text, so letters that
        // have no key on the keyboard in use can be sent too.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(box, &press);
    }
}

// A description in letters the diagram's file cannot hold: typed or pasted,
// each is refused at once with a word, so nothing reaches the cell as "?";
// Latin-1 letters go to the cell as Windows-1252.
TEST_F(InPlaceTextBoxesTest, ADescriptionTakesOnlyWhatTheDiagramsFileCanHold) {
    SIZELADINDEXARRAY(4, 4);
    openCellText(0, "");
    typeText(box(0), QString::fromUtf8("\u041f\u0443\u0441\u043a"));
    EXPECT_EQ(box(0)->toPlainText(), "");
    EXPECT_TRUE(QToolTip::isVisible());
    // Each typed letter is refused by itself, so the tip left standing names the last of the four,
    // U+043A.
    EXPECT_EQ(QToolTip::text(), shell::SingleByteRefusal(U'\u043a'));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u041f\u0443\u0441\u043a \u542f\u52a8"));
    QTest::keyClick(box(0), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box(0)->toPlainText(), "");
    // A paste is judged as a whole: the tip names its first letter that does not fit, U+041F, and
    // even the blank between the two words, which could be stored, stays out of the box.
    EXPECT_EQ(QToolTip::text(), shell::SingleByteRefusal(U'\u041f'));
    typeText(box(0), QString::fromUtf8("Motorsch\u00fctz"));
    m_window->picwindow[0]->setFocus();
    EXPECT_EQ(descriptionOf(2, 1, 3), "Motorsch\xFCtz");
    // The tip and the clipboard belong to the whole process, so they are emptied before another
    // test can meet them.
    QToolTip::hideText();
    QGuiApplication::clipboard()->clear();
}

TEST_F(InPlaceTextBoxesTest, ATextBoxBeingEditedTakesTheTextAndLosesItsEditStatus) {
    struct Case {
        int32_t set;
        const char* typed;
        std::string stored;
    };
    // Blanks around a text are kept, but a text of blanks alone or of nothing removes the stored
    // one. A line end grows from LF to CR LF on the way to the store, so the 9 characters of
    // "two\nlines" become 10.
    const Case cases[] = {{0, " a ", " a "}, {0, "  ", "<none>"}, {1, "two\nlines", "two\r\nlines"}, {1, "", "<none>"}};
    for (const Case& c : cases) {
        // Both sets are emptied for each case, so the object made next is the single one that can
        // carry the edit status when the commit looks for it.
        SIZEDRAWINGOBJECTARRAY(0, 0);
        SIZEDRAWINGOBJECTARRAY(1, 0);
        const int32_t object = editedTextBox(c.set, "before");
        openBox(1, c.typed);
        shell::ClearPendingCalls();
        editing::CommitTextEdits();
        EXPECT_EQ(GETDRAWINGOBJECTSTATUS(c.set, object), 0) << c.typed;
        EXPECT_EQ(drawingText(c.set, object), c.stored) << c.typed;
        EXPECT_TRUE(PendingCalls().empty()) << "not a cell text: " << c.typed;
    }
}

TEST_F(InPlaceTextBoxesTest, AKeyMarksTheDiagramModifiedEvenWhenTheTextEndsUnchanged) {
    openCellText(0, "K1");
    // The flag is reset after the box has been filled, so that finding it set below is due to the
    // two key presses and not to opening the box.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    QTest::keyClick(box(0), Qt::Key_X);
    QTest::keyClick(box(0), Qt::Key_Backspace);
    EXPECT_EQ(box(0)->toPlainText(), "K1");
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

TEST_F(InPlaceTextBoxesTest, CommittingWithNothingOpenChangesAndRedrawsNothing) {
    Program().flags.ScreenReady = true;
    // A marker colour shows whether the pane was drawn: a redraw would paint over it. ScreenReady
    // is on for both commits, so the first leaves the marker because no box was open, and the
    // second proves that a redraw does remove it.
    const QRgb marker = qRgb(1, 2, 3);
    m_window->picwindow[0]->Surface().fill(marker);
    editing::CommitTextEdits();
    EXPECT_EQ(m_window->picwindow[0]->Surface().pixel(5, 5), marker) << "no redraw";
    EXPECT_TRUE(PendingCalls().empty());
    openCellText(0, "K1");
    editing::CommitTextEdits();
    EXPECT_NE(m_window->picwindow[0]->Surface().pixel(5, 5), marker) << "a commit redraws";
}

TEST_F(InPlaceTextBoxesTest, APopupDoesNotEndTheEdit) {
    openCellText(0, "K1");
    // A context menu takes the focus with this reason. If that ended the edit, the box would be
    // disabled before the menu could act on its text. Both events are sent straight to the box and
    // differ only in their reason.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box(0), &popup);
    EXPECT_TRUE(box(0)->isEnabled());
    EXPECT_TRUE(PendingCalls().empty());
    QFocusEvent real(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box(0), &real);
    EXPECT_FALSE(box(0)->isEnabled());
}

TEST_F(InPlaceTextBoxesTest, APressOnAMultiCellSymbolOutsideItsTextBoxesWaitsForTheRelease) {
    SIZELADINDEXARRAY(6, 6);
    MultiCellSymbol symbol{};
    symbol.firstRung = 2;
    symbol.firstColumn = 2;
    symbol.width = 2;
    symbol.height = 1;
    SIZEMULTICELLSYMBOLARRAY(1, 1);
    SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    PaneRect outline{};
    GETMULTICELLSYMBOLOUTLINERECT(0, 1, &outline);
    // The middle of the outline is a press on the symbol, and the other case lies 40 pixels to the
    // right of the outline at the same height.
    const QPoint inside((outline.left + outline.right) / 2, (outline.top + outline.bottom) / 2);
    struct Case {
        QPoint point;
        bool waits;
    };
    for (const Case& c : {Case{inside, true}, Case{QPoint(outline.right + 40, inside.y()), false}}) {
        openCellText(0, "K1");
        const QPoint screen = m_window->picwindow[0]->mapToGlobal(c.point);
        // No mouse event is sent. The commit learns of the press from the cursor position, in
        // screen coordinates, the pane under the mouse and the held button, so all three must be
        // set before it runs.
        platform::user::setCursorPosition({screen.x(), screen.y()});
        Program().hover.PaneUnderMouse = 0;
        platform::user::setKeyDown(platform::user::VK_LBUTTON, true);
        // A commit that waits lets the button go on its first turn of events;
        // one that does not leaves it held, whenever it comes back.
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [] { platform::user::setKeyDown(platform::user::VK_LBUTTON, false); });
        if (c.waits) release.start(0);
        editing::CommitTextEdits();
        EXPECT_EQ(GETMOUSEBUTTON() == 0, c.waits) << c.point.x();
        // The text reaches the cell in both cases: waiting for the release delays the commit's
        // return and does not cancel the edit.
        EXPECT_EQ(descriptionOf(2, 1, 3), "K1");
        platform::user::setKeyDown(platform::user::VK_LBUTTON, false);
    }
}

TEST_F(InPlaceTextBoxesTest, ABoxFontIsDeletedAtTheCommitAndTheBoxGetsTheSystemFontBack) {
    const platform::Handle window = m_window->textEditing().TextBoxWindow(1);
    // Counted before the font is made, so an equal count after the commit means that the font's
    // handle was given back.
    const size_t before = platform::handles().size();
    Program().textEdits.TextBoxFont[1] = SETTEXTBOXFONT(static_cast<int32_t>(window), "Arial", 14.0f, 1, 0, 0);
    ASSERT_NE(Program().textEdits.TextBoxFont[1], 0);
    EXPECT_TRUE(box(1)->font().bold());
    openCellText(1, "K1");
    editing::CommitTextEdits();
    EXPECT_EQ(platform::handles().size(), before);
    EXPECT_EQ(Program().textEdits.TextBoxFont[1], 0);
    const platform::Handle system = platform::gdi::getStockObject(platform::gdi::StockObject::SystemFont);
    // The system font passes through the same conversion as a box font, so the two can be compared
    // as Qt fonts.
    EXPECT_EQ(box(1)->font(), platform::gdi::qtFont(platform::handles().find<platform::gdi::Font>(system)->spec));
}

// Each line of the box as the text's first character and length.
std::vector<platform::gdi::WrappedLine> boxLines(QPlainTextEdit* edit) {
    std::vector<platform::gdi::WrappedLine> lines;
    int32_t offset = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        edit->document()->documentLayout()->blockBoundingRect(block);  // lays the block out now
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines.push_back({offset + layout->lineAt(i).textStart(), layout->lineAt(i).textLength()});
        }
        // Qt counts one character for the end of a block, the engine two. "Motor starter M1
        // overload" has 25 letters and blanks, so its block length is 26 and the next line starts
        // at 27, just after the CR LF.
        offset += block.length() + 1;  // the CR LF the engine keeps for a line end
    }
    return lines;
}

TEST_F(InPlaceTextBoxesTest, ATextBreaksInTheBoxWhereTheLineBreakerBreaksIt) {
    const platform::Handle window = m_window->textEditing().TextBoxWindow(0);
    // This font is not entered in TextBoxFont, so the commits in the loop do not delete it. It
    // serves all three widths and is deleted by the test at the end.
    const platform::Handle font = SETTEXTBOXFONT(static_cast<int32_t>(window), "Arial", 10.0f, 0, 0, 0);
    // The text holds ordinary words, a fixed line end and a word wider than the box, so breaks at
    // blanks, at the line end and inside a word are all compared.
    const std::string text = "Motor starter M1 overload\r\nAVeryLongWordThatCannotFitTheBox end";
    for (const int32_t width : {40, 75, 130}) {
        openCellText(0, QString::fromStdString(text).replace("\r\n", "\n"));
        // Replaces the width of 120 that openBox gave, and the events are then run so that the box
        // has taken its new size before its lines are read.
        box(0)->resize(width, 80);
        QCoreApplication::processEvents();
        const platform::gdi::FontSpec spec = platform::handles().find<platform::gdi::Font>(font)->spec;
        EXPECT_EQ(boxLines(box(0)), platform::gdi::wrapText(text, spec, width)) << width;
        editing::CommitTextEdits();
    }
    platform::gdi::deleteObject(font);
}

} // namespace
