/*
 * Tests the dialog that asks under which name a symbol is saved. The fixture makes "lib.slb" the
 * current library, and most tests fill it with numbered names and call saveAs, which shows the
 * dialog modally while a callback types, clicks or presses keys. Replies to message boxes are
 * queued beforehand with answerNext, because the box opens inside the click that causes it. The
 * result is a SymbolSaveAsAnswer with the setup code, the cancel flag and the name. The last tests
 * cover the lock on the library file and moving through a list longer than its box.
 */
#include "app/forms/symbols/frmSymbolSaveAs.h"

#include "app/base/symbol_library_extract.h"
#include "app/forms/symbols/save_as_list.h"
#include "app/shell/window_ports.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/library_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_input.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::user::IDNO;
using platform::user::IDYES;
using testing_support::WhileShown;

// Compared with the messages as a whole string, so the wording has to match the dialog's exactly.
const char kOverwrite[] = "This symbol already exists. Do you wish to overwrite?";

// A current library "lib.slb" named "Test Library" in a library workplace,
// the program's windows registered.
class SymbolSaveAsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs the application object before the first widget is made, so this comes first.
        testing_support::ensureWidgetApplication();
        // The press below the list runs while the filter sees the button down.
        testing_support::ensureInputStateFilter();
        // Keys and buttons are tracked in state shared by the whole process; the reset keeps a
        // press from an earlier test out of this one.
        platform::user::resetInputState();
        shell::RegisterWindowPorts();
        shell::RecentFile& slot = shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        // File name, folder and description, in that order. The description is what the error
        // message for an unreadable library shows.
        slot = {"lib.slb", m_place.path(""), "Test Library"};
    }
    // The scrolling test puts the process on a manual clock; without this the tests after it would
    // run with time standing still.
    void TearDown() override { platform::kernel::useSystemClock(); }

    void writeNames(int32_t count) {
        std::vector<testing_support::SymbolSpec> symbols;
        // The numbers are padded to two digits, so 40 symbols run from "Symbol 00" to "Symbol 39"
        // and sort by text in the same order as by number.
        for (int32_t n = 0; n < count; ++n) symbols.push_back({QString("Symbol %1").arg(n, 2, 10, QChar('0')).toStdString()});
        testing_support::writeLibrary(m_place.file("lib.slb"), symbols);
    }
    // Shows the dialog as the editor does, drives it, and gives its answer.
    symbols::SymbolSaveAsAnswer saveAs(const std::function<void(frmSymbolSaveAs&)>& action) {
        symbols::SymbolSaveAsAnswer answer;
        // ShowSymbolSaveAs returns when the dialog closes, so the answer is filled after the
        // action is done. The action must close the dialog, or the call does not come back.
        WhileShown<frmSymbolSaveAs>([&answer] { answer = symbols::ShowSymbolSaveAs(); }, action);
        return answer;
    }
    // A click as the user makes it: the press holds until the button is read up.
    static void click(frmSymbolSaveAs& dialog, int32_t row) {
        testing_support::ScriptedInput input;
        // Rows count from 0, so row 1 is "Symbol 01". The point lies two pixels into the row,
        // clear of its upper edge.
        input.play({{1, {}, dialog.Picture1, QPoint(10, dialog.GetLineUR(row) + 2), 1}});
    }
    static void typeName(frmSymbolSaveAs& dialog, const QString& name) {
        dialog.txtSymbolName->setFocus();
        // Without the selection the keys would add to the name already in the box.
        dialog.txtSymbolName->selectAll();
        QTest::keyClicks(dialog.txtSymbolName, name);
    }
    // Counts the messages with exactly this text since the test began. The number is a running
    // total, which is why later checks in a test expect 2 and not 1.
    size_t asked(const std::string& text) const {
        const std::vector<std::string> texts = m_place.messages();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolSaveAsTest, AFewNamesShowWithoutScrollBarAndAClickPutsTheNameInTheBox) {
    writeNames(3);
    // The blanks around the name are there to be trimmed: the box shows "Drawn".
    shell::Program().symbols.CurrentSymbolName = "  Drawn  ";
    const symbols::SymbolSaveAsAnswer answer = saveAs([](frmSymbolSaveAs& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Symbol As...");
        EXPECT_EQ(dialog.txtSymbolName->text(), "Drawn");
        EXPECT_EQ(dialog.txtSymbolName->maxLength(), 25);
        EXPECT_FALSE(dialog.VScroll1->isVisible());
        click(dialog, 1);
        EXPECT_EQ(dialog.txtSymbolName->text(), "Symbol 01");
        click(dialog, 2);
        EXPECT_EQ(dialog.txtSymbolName->text(), "Symbol 02");
        typeName(dialog, "Brand New");
        // Return in the name box does the work of the OK button and closes the dialog.
        QTest::keyClick(dialog.txtSymbolName, Qt::Key_Return);
    });
    EXPECT_EQ(answer.setup, 0);
    EXPECT_FALSE(answer.saveCanceled);
    EXPECT_EQ(answer.symbolName, "Brand New");
    EXPECT_TRUE(m_place.messages().empty()) << "a new name asks nothing";
}

// An existing name in another case asks to overwrite: No returns to the box
// with the name selected, Yes takes it.
TEST_F(SymbolSaveAsTest, AnExistingNameAsksBeforeItIsOverwritten) {
    writeNames(3);
    m_place.answerNext(IDNO);
    const symbols::SymbolSaveAsAnswer answer = saveAs([this](frmSymbolSaveAs& dialog) {
        // The typed name differs from "Symbol 01" by its small letter and a trailing blank, and
        // still counts as the same. The blank stays in the box after "No", but the final answer
        // comes without it and in the typed case.
        typeName(dialog, "symbol 01 ");
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(asked(kOverwrite), 1u);
        // MB_DEFBUTTON2 makes "No" the default button, so a hasty Return does not overwrite the
        // symbol.
        EXPECT_EQ(m_place.requests().back().style,
                  platform::user::MB_YESNO | platform::user::MB_ICONEXCLAMATION | platform::user::MB_DEFBUTTON2);
        EXPECT_EQ(m_place.requests().back().caption, "The Trellisande");
        EXPECT_EQ(dialog.txtSymbolName->selectedText(), "symbol 01 ");
        EXPECT_TRUE(dialog.txtSymbolName->hasFocus());
        m_place.answerNext(IDYES);
        dialog.cmdOk->click();
    });
    EXPECT_EQ(asked(kOverwrite), 2u);
    EXPECT_FALSE(answer.saveCanceled);
    EXPECT_EQ(answer.symbolName, "symbol 01");
}

// The in-use question names the symbol overwritten, not the one the editor
// was opened on: that is the diagram's symbol that changes.
TEST_F(SymbolSaveAsTest, OverwritingASymbolTheDiagramUsesAsksAgain) {
    library_tests::startEngine();
    writeNames(3);
    int32_t index = 0;
    // Library entries count from 1, so entry 2 is "Symbol 01". Extracting it puts that symbol in
    // use, while the editor's current name is set to the different "Symbol 00".
    ASSERT_EQ(shell::ExtractLibrarySymbol(m_place.path("lib.slb"), 2, index), 0);
    shell::Program().symbols.CurrentSymbolName = "Symbol 00";
    const std::string inUse = "This symbol is currently being used in the diagram. If you continue, the diagram will "
                              "reflect the latest changes made to this symbol. Do you wish to continue?";
    const symbols::SymbolSaveAsAnswer answer = saveAs([&inUse, this](frmSymbolSaveAs& dialog) {
        typeName(dialog, "Symbol 01");
        // The replies are taken in order: Yes to overwriting, then No to the question about the
        // diagram, which leaves the dialog open.
        m_place.answerNext(IDYES);
        m_place.answerNext(IDNO);
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(asked(inUse), 1u);
        EXPECT_EQ(dialog.txtSymbolName->selectedText(), "Symbol 01");
        typeName(dialog, "Symbol 00");
        // One reply is enough here, since "Symbol 00" exists in the library but is not used in the
        // diagram.
        m_place.answerNext(IDYES);
        dialog.cmdOk->click();
    });
    EXPECT_EQ(asked(kOverwrite), 2u);
    EXPECT_EQ(asked(inUse), 1u) << "the editor's own symbol is not in the diagram";
    EXPECT_EQ(answer.symbolName, "Symbol 00");
}

TEST_F(SymbolSaveAsTest, AnEmptyNameIsAskedForAndCancelOrTheCloseBoxCancel) {
    writeNames(2);
    // The three ways out without saving; each must give the same cancelled answer.
    const std::function<void(frmSymbolSaveAs&)> closers[] = {
        [](frmSymbolSaveAs& dialog) { dialog.cmdCancel->click(); },
        [](frmSymbolSaveAs& dialog) { dialog.close(); },
        [](frmSymbolSaveAs& dialog) { QTest::keyClick(dialog.txtSymbolName, Qt::Key_Escape); },
    };
    for (const auto& closer : closers) {
        shell::Program().symbols.CurrentSymbolName = "Named";
        const symbols::SymbolSaveAsAnswer answer = saveAs([&closer, this](frmSymbolSaveAs& dialog) {
            // Blanks alone count as an empty name. OK then reports it and keeps the dialog open,
            // so the closer still has something to close.
            typeName(dialog, "   ");
            dialog.cmdOk->click();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(m_place.messages().back(), "Please enter a symbol name.");
            closer(dialog);
        });
        EXPECT_TRUE(answer.saveCanceled);
        // Neither the editor's "Named" nor the typed blanks may come back after a cancel.
        EXPECT_EQ(answer.symbolName, "");
    }
}

TEST_F(SymbolSaveAsTest, AnUnreadableLibraryIsReportedAndNoDialogShows) {
    // No library was written, so reading it fails. The function is called directly, because with
    // no dialog shown there would be nothing for WhileShown to drive.
    const symbols::SymbolSaveAsAnswer answer = symbols::ShowSymbolSaveAs();
    EXPECT_EQ(answer.setup, -1);
    EXPECT_EQ(m_place.messages(), std::vector<std::string>{"Error reading the library [Test Library]."});
}

// The dialog lets the library go when it unloads, so the save can open it.
TEST_F(SymbolSaveAsTest, TheLibraryIsHeldWhileShownAndFreedAfter) {
    writeNames(1);
    saveAs([this](frmSymbolSaveAs& dialog) {
        platform::kernel::ScopedFile second;
        // Asking for exclusive access fails with a non-zero code as long as the dialog has the
        // library open. The same request after saveAs has returned must give 0.
        EXPECT_NE(second.open(m_place.file("lib.slb"), platform::kernel::FileMode::ReadWrite,
                              platform::kernel::FileLock::Exclusive), 0);
        dialog.cmdCancel->click();
    });
    platform::kernel::ScopedFile after;
    EXPECT_EQ(after.open(m_place.file("lib.slb"), platform::kernel::FileMode::ReadWrite, platform::kernel::FileLock::Exclusive), 0);
}

TEST_F(SymbolSaveAsTest, KeysMoveTheHighlightAndScrollTheList) {
    writeNames(40);
    saveAs([](frmSymbolSaveAs& dialog) {
        dialog.Picture1->setFocus();
        // Lets the focus change take effect, as it is the focus that highlights the first entry
        // checked below.
        QApplication::processEvents();
        const int32_t page = dialog.VScroll1->pageStep();
        // The page size depends on the height of the list. The steps need more than two rows and a
        // list longer than one page, so the test stops here if that does not hold.
        ASSERT_GT(page, 2);
        ASSERT_LT(page, 40);
        EXPECT_TRUE(dialog.VScroll1->isVisible());
        EXPECT_EQ(dialog.VScroll1->maximum(), 40 - page);
        const auto name = [](int32_t n) { return QString("Symbol %1").arg(n, 2, 10, QChar('0')); };
        EXPECT_EQ(dialog.txtSymbolName->text(), name(0)) << "the list's focus highlights the first entry";
        // The steps build on each other. With a page of 10, PageDown goes from entry 1 to 11 and
        // scrolls to 10; two Ups reach 9 and pull the top along to 9; End gives entry 39 at scroll
        // 30, where Down changes nothing; PageUp gives 29 at scroll 20. The list scrolls on Up
        // only when the highlight would leave the top.
        const struct {
            Qt::Key key;
            int32_t entry;
            int32_t scroll;
        } steps[] = {
            {Qt::Key_Up, 0, 0},
            {Qt::Key_Down, 1, 0},
            {Qt::Key_PageDown, 1 + page, page},
            {Qt::Key_Up, page, page},
            {Qt::Key_Up, page - 1, page - 1},
            {Qt::Key_End, 39, 40 - page},
            {Qt::Key_Down, 39, 40 - page},
            {Qt::Key_PageUp, 39 - page, 40 - 2 * page},
            {Qt::Key_Home, 0, 0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(dialog.Picture1, step.key);
            EXPECT_EQ(dialog.txtSymbolName->text(), name(step.entry)) << step.key;
            EXPECT_EQ(dialog.VScroll1->value(), step.scroll) << step.key;
        }
        dialog.cmdCancel->click();
    });
}

// Held just below the list it scrolls a line each 0.2 s of the clock; held
// further below, a line each turn.
TEST_F(SymbolSaveAsTest, APressBelowTheListScrollsItLineByLine) {
    writeNames(40);
    // From here time moves only when the test advances it, so the 0.2 s wait cannot run out by
    // chance on a slow machine.
    platform::kernel::useManualClock(1000, {});
    saveAs([](frmSymbolSaveAs& dialog) {
        const int32_t height = dialog.Picture1->height();
        const int32_t page = dialog.VScroll1->pageStep();
        {
            testing_support::ScriptedInput input;
            // The first click highlights the top entry; the second press is held on the last pixel
            // row of the box. As the clock does not move, holding it scrolls nothing.
            input.play({{1, {}, dialog.Picture1, QPoint(10, 2), 1}, {1, {}, dialog.Picture1, QPoint(10, height - 1), 6}});
            EXPECT_EQ(dialog.VScroll1->value(), 0) << "the clock stood still";
        }
        {
            // play does not return until the press is over, so the clock has to be advanced from
            // inside it. The timer is set beforehand and fires while the held press lets events
            // run, adding exactly the 200 ms one line needs.
            QTimer::singleShot(0, [] { platform::kernel::advanceManualClock(200); });
            testing_support::ScriptedInput input;
            input.play({{1, {}, dialog.Picture1, QPoint(10, height - 1), 6}});
            EXPECT_EQ(dialog.VScroll1->value(), 1);
            // After one line the list shows entries 1 to page, and the highlight sits on the last
            // of them.
            EXPECT_EQ(dialog.txtSymbolName->text(), QString("Symbol %1").arg(page, 2, 10, QChar('0')));
        }
        {
            testing_support::ScriptedInput input;
            // Ten pixels below the box the clock is not waited for, so the list moves on from 1 to
            // at least 3 with time standing still. A lower bound is checked, as the number of
            // turns is not fixed.
            input.play({{1, {}, dialog.Picture1, QPoint(10, height + 10), 4}});
            EXPECT_GE(dialog.VScroll1->value(), 3);
        }
        dialog.grab().save("/tmp/shots/save-as-scrolled.png");
        dialog.cmdCancel->click();
    });
}

} // namespace
