/*
 * Checks the symbol editor window from loading to closing against a temporary library and texts
 * file. Each test hands a symbol over through the shared program record before it builds the
 * window, because the constructor does the loading and reads the record there. Message boxes take
 * their answers from a queue, which has to be filled before the action that asks, and their texts
 * are read back afterwards. The results show in the controls and in State(), whose working list is
 * what the user edits and whose reference list is what it is compared with. Objects count from 1
 * in these lists, so an empty symbol has size 1.
 */
#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/forms/symbols/frmClassProperties.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/base/drawn_icons.h"
#include "app/base/pending_calls.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_editor_texts.h"
#include "platform/user/input_state.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

using platform::user::IDCANCEL;
using platform::user::IDNO;
using platform::user::IDRETRY;
using platform::user::IDYES;
using shell::Program;

const char kChangedQuestion[] = "The current symbol has changed. Would you like to save the changes?";
const char kClearQuestion[] = "Do you wish to have all frames cleared?";
// This is the message of a save that fails. A load that meets a held library words it differently,
// so counting this text does not pick up messages from opening the window.
const char kInUse[] =
    "The library [Test Library] is currently in use by another user or is locked. Unable to access it at this time.";

// The editor opened as the library window opens it: SYMEDIT.DAT with a
// caption "c<class>-<frame>" and a tip "t<class>-<point>" for every entry,
// the shipped classes, a current library "lib.slb" holding "Relay Two" (three
// objects, class 38 of type 19, three frames) and "Alpha", messages recorded.
class SymbolEditorWindowTest : public ::testing::Test {
protected:
    // The folders, the texts file and the recent-file slot must all be in place before a test
    // builds its window, since the load looks them up in the program record.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        // The unloading waits for every mouse button to be up.
        platform::user::resetInputState();
        testing_support::LoadShippedClasses();
        symbols::SizeSymbolEditorTables();
        Program().ApplicationFolders.ProgramFilesFolder = m_place.path("");
        writeTexts(symbols::kSymbolEditorCheckValue);
        // The type stands before the class here (19, 38), the reverse of handNewSymbol(38, 19).
        testing_support::writeLibrary(libraryPath(), {{"Alpha", 1}, {"Relay Two", 3, 19, 38}});
        // A reference, so that the folder and name land in the shared table; a copy would leave
        // the editor without a current library.
        shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        slot.folder = m_place.path("");
        slot.name = "lib.slb";
        shell::ClearPendingCalls();
    }
    // The program record outlives the fixture, so answers left in it could reach a later test.
    void TearDown() override { Program().pendingCalls.answers.clear(); }

    // Gives each entry a text that names its own indices, so a wrong row or column shows in the
    // comparison: frame 2 of class 38 reads "c38-2". Both indices count from 1 up to and including
    // the limit. A second call replaces the file written by SetUp, which is how a test gets a file
    // with good texts and a bad check value.
    void writeTexts(float checkValue) const {
        symbols::SymbolEditorTextsFile contents;
        for (int32_t symbolClass = 1; symbolClass <= symbols::FrameTableEntries; ++symbolClass) {
            for (int32_t frame = 1; frame <= symbols::kSymbolFrameRows; ++frame) {
                contents.texts.setFrameCaption(symbolClass, frame, QString("c%1-%2").arg(symbolClass).arg(frame));
            }
            for (int32_t point = 1; point <= symbols::kConnectionPointRows; ++point) {
                contents.texts.setPointTip(symbolClass, point, QString("t%1-%2").arg(symbolClass).arg(point));
            }
        }
        contents.checkValue = checkValue;
        // A failed ASSERT leaves only this helper; the calling test runs on, with the failure
        // recorded.
        ASSERT_EQ(symbols::WriteSymbolEditorTextsFile(textsPath(), contents), 0);
    }
    QString textsPath() const { return m_place.path("SYMEDIT.DAT"); }
    std::string libraryPath() const { return m_place.file("lib.slb"); }

    // Class and type are given by the caller because a new symbol has no library entry to read
    // them from.
    static void handNewSymbol(int32_t symbolClass, int32_t classType) {
        shell::SymbolHandover& handover = Program().symbols;
        handover.NewSymbolFlag = 1;
        handover.CurrentSymbolName.clear();
        handover.CurrentSymbolClass = symbolClass;
        handover.CurrentSymbolClassType = classType;
    }
    // Hands over the name alone and leaves class and type as they stand, since the load takes them
    // from the library. The name is padded with blanks to 25 characters, so "Relay Two" gets 16 of
    // them; a longer name would not be cut.
    static void handLibrarySymbol(const QString& name) {
        Program().symbols.NewSymbolFlag = 0;
        Program().symbols.CurrentSymbolName = name.leftJustified(25);
    }
    // The window loaded, shown and active, as a user meets it.
    std::unique_ptr<frmSymbolEditor> openEditor() {
        auto editor = std::make_unique<frmSymbolEditor>();
        editor->show();
        editor->activateWindow();
        return editor;
    }
    // Counts over the whole test, not since the last call, so a test with several rows has to
    // compare counts from before and after. The comparison is of the full text: a reworded
    // question counts as not asked.
    size_t asked(const char* question) const {
        size_t count = 0;
        for (const std::string& text : m_place.messages()) count += text == question ? 1 : 0;
        return count;
    }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolEditorWindowTest, ControlsLieInsideTheFixedWindow) {
    handNewSymbol(6, 5);
    frmSymbolEditor editor;
    // The size is given in twips, 15 to a pixel, which makes 647 x 512 pixels.
    EXPECT_EQ(editor.size(), QSize(9705 / 15, 7680 / 15));
    const QRect client = editor.rect();
    // Only direct children are measured, because the geometry of a deeper one is relative to its
    // own parent and not to the window. Children that are windows themselves, such as menus, are
    // skipped as they are placed on the screen.
    for (QWidget* control : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
    }
}

TEST_F(SymbolEditorWindowTest, ANewSymbolShowsItsClassFramesAndNoName) {
    struct Case {
        int32_t symbolClass;
        int32_t classType;
        const char* frames;
        bool frameButtons;
    };
    // One class with a single frame and one with several: stepping makes no sense for the first,
    // so its buttons must be disabled and the title must use the singular.
    for (const Case& c : {Case{6, 5, "1 Frame", false}, Case{38, 19, "3 Frames", true}}) {
        SCOPED_TRACE(c.frames);
        handNewSymbol(c.symbolClass, c.classType);
        // Fills the record with something other than blanks, so that the later check for 40 blanks
        // proves the load cleared it.
        std::memset(Program().symbols.CurrentSymbolProperties.propertyText1, 'x', 40);
        frmSymbolEditor editor;
        EXPECT_EQ(editor.PRV_FormLoaded, 1);
        EXPECT_EQ(editor.fraFrame->title(), c.frames);
        EXPECT_EQ(editor.cmdPictureScroll[0]->isEnabled(), c.frameButtons);
        EXPECT_EQ(editor.cmdPictureScroll[1]->isEnabled(), c.frameButtons);
        EXPECT_EQ(editor.lblSymbolName->text(), "<Untitled>");
        EXPECT_EQ(editor.lblLibraryName->text(), "Test Library");
        EXPECT_EQ(editor.lblCurrentFrame->text(), QString("c%1-1").arg(c.symbolClass));
        EXPECT_EQ(editor.lblClassName->text(), symbols::SymbolClassLabel(c.classType, c.symbolClass));
        // The comparison above would also hold if both sides were empty, so the label is checked
        // for having any text.
        EXPECT_FALSE(editor.lblClassName->text().isEmpty());
        EXPECT_EQ(std::string(Program().symbols.CurrentSymbolProperties.propertyText1, 40), std::string(40, ' '))
            << "the property record is cleared";
        EXPECT_TRUE(editor.SSRibbon1[0]->isChecked()) << "the pointer tool is chosen";
        EXPECT_FALSE(editor.SSPanel8[0]->isEnabled());
        EXPECT_FALSE(editor.SSPanel8[1]->isEnabled());
        EXPECT_TRUE(editor.Timer2->isActive());
        EXPECT_EQ(editor.State().working.size(), 1u);
    }
    EXPECT_TRUE(m_place.messages().empty());
}

// Cell n from (3, 3 + 21n) to (22, 22 + 21n), framed in black; drawn by
// the load and kept when the window is shown.
TEST_F(SymbolEditorWindowTest, TheColourStripShowsTheSixteenStandardColoursOneARow) {
    handNewSymbol(6, 5);
    frmSymbolEditor editor;
    editor.show();
    const PictureBox& strip = *editor.picPaletteFrame;
    // Probes each cell at its middle, its left, right and bottom edges, and the row above it. For
    // cell 1 the top is 24: row 34 is the fill, row 43 the lower frame, and row 23 the gap after
    // cell 0, whose frame ends at 22.
    for (int32_t n = 0; n < 16; ++n) {
        const int32_t top = 3 + 21 * n;
        EXPECT_EQ(strip.Point(12, top + 10), shell::QBColor(n)) << n;
        EXPECT_EQ(strip.Point(3, top + 10), 0) << n;
        EXPECT_EQ(strip.Point(22, top + 10), 0) << n;
        EXPECT_EQ(strip.Point(12, top + 19), 0) << n;
        // Cell 0 has no cell above it, so there is no gap to probe. In the others a black pixel
        // here would mean that two frames touch.
        if (n > 0) {
            EXPECT_NE(strip.Point(12, top - 1), 0) << "the gap above cell " << n;
        }
    }
}

TEST_F(SymbolEditorWindowTest, TheFrameButtonsStepWithinTheClassFrames) {
    handNewSymbol(38, 19);
    frmSymbolEditor editor;
    // Button 1 steps forward and button 0 back. The repeated last step in each direction checks
    // the ends: a third press forward stays at frame 3, and a third press back stays at frame 1
    // instead of wrapping round.
    const struct {
        int32_t button;
        int32_t frame;
    } steps[] = {{1, 2}, {1, 3}, {1, 3}, {0, 2}, {0, 1}, {0, 1}};
    for (const auto& step : steps) {
        editor.cmdPictureScroll[static_cast<size_t>(step.button)]->click();
        EXPECT_EQ(editor.State().currentFrame, step.frame);
        EXPECT_EQ(editor.lblCurrentFrame->text(), QString("c38-%1").arg(step.frame));
    }
}

TEST_F(SymbolEditorWindowTest, ALibrarySymbolIsReadWithItsNameClassAndObjects) {
    // Lower case on purpose: the lookup ignores case, and the label must show the name as the
    // library spells it, not as it was handed over.
    handLibrarySymbol("relay two");
    // A stale class that the load has to replace with the library's 38.
    Program().symbols.CurrentSymbolClass = 6;
    frmSymbolEditor editor;
    EXPECT_EQ(editor.lblSymbolName->text(), "Relay Two");
    EXPECT_EQ(Program().symbols.CurrentSymbolClass, 38);
    EXPECT_EQ(Program().symbols.CurrentSymbolClassType, 19);
    EXPECT_EQ(editor.lblClassName->text(), symbols::SymbolClassLabel(19, 38));
    EXPECT_EQ(editor.fraFrame->title(), "3 Frames");
    const symbols::SymbolEditorState& state = editor.State();
    ASSERT_EQ(state.working.size(), 4u);
    // Each object carries its own position as its first value, so this checks the order of the
    // list as well as its length.
    for (int16_t k = 1; k <= 3; ++k) EXPECT_EQ(state.working[static_cast<size_t>(k)].values[0], k);
    // Straight after a load the two lists must agree; otherwise closing an untouched symbol would
    // ask whether to save it.
    EXPECT_FALSE(symbols::DrawObjectsDiffer(state.working, state.reference));
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(SymbolEditorWindowTest, ALibraryHeldElsewhereLeavesAnEmptySymbolUnderTheName) {
    handLibrarySymbol("Relay Two");
    // A shared lock held elsewhere is already enough to make the load report the library as in
    // use.
    library_tests::OtherOpen other(libraryPath(), platform::kernel::FileLock::Shared);
    m_place.answerNext(IDCANCEL);
    frmSymbolEditor editor;
    EXPECT_EQ(m_place.messages(),
              std::vector<std::string>{"The library [Test Library] is in use by another user or is locked."});
    // The handed-over name is padded to 25 characters and was not replaced from the library, so
    // trailing blanks are allowed here.
    EXPECT_EQ(editor.lblSymbolName->text().trimmed(), "Relay Two");
    EXPECT_EQ(editor.State().working.size(), 1u);
    EXPECT_EQ(editor.PRV_FormLoaded, 1);
    // Giving up on the library still leaves a usable window; only giving up on the texts file
    // marks the load as failed.
    EXPECT_FALSE(editor.State().loadFailed);
}

TEST_F(SymbolEditorWindowTest, ATextsFileHeldElsewhereIsReadAfterRetry) {
    handNewSymbol(6, 5);
    library_tests::OtherOpen other(textsPath().toStdString(), platform::kernel::FileLock::Exclusive);
    std::vector<std::string> asked;
    // Releases the file before it answers Retry, so the second attempt succeeds. With the file
    // still held, each Retry would bring the same question again.
    platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest& request) {
        asked.push_back(request.text);
        other.close();
        return platform::user::MessageBoxAnswer{IDRETRY, std::nullopt};
    });
    frmSymbolEditor editor;
    // The presenter holds references to locals of this test, so it must not stay installed after
    // they are gone.
    platform::user::setMessageBoxPresenter({});
    EXPECT_EQ(asked, std::vector<std::string>{"The file 'SYMEDIT.DAT' is in use by another user or is locked."});
    EXPECT_FALSE(editor.State().loadFailed);
    EXPECT_EQ(editor.lblCurrentFrame->text(), "c6-1");
}

TEST_F(SymbolEditorWindowTest, ALoadCancelledOnTheTextsFileClosesTheWindowWhenActivated) {
    handLibrarySymbol("Relay Two");
    library_tests::OtherOpen other(textsPath().toStdString(), platform::kernel::FileLock::Exclusive);
    m_place.answerNext(IDCANCEL);
    const std::unique_ptr<frmSymbolEditor> editor = openEditor();
    EXPECT_TRUE(editor->State().loadFailed);
    // The window closes itself through the event loop some time after it was activated, so the
    // test waits for it instead of checking at once.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !editor->isVisible(); }));
    // The cleared flag and the stopped timer show that the window was really unloaded and not just
    // hidden.
    EXPECT_EQ(editor->PRV_FormLoaded, 0);
    EXPECT_FALSE(editor->Timer2->isActive());
    EXPECT_EQ(m_place.messages().size(), 1u) << "neither the library nor a question";
}

TEST_F(SymbolEditorWindowTest, AWrongCheckValueBlanksTheCaptionsAndKeepsTheTips) {
    // Replaces the good file from SetUp before the window reads it.
    writeTexts(12345.0f);
    handNewSymbol(38, 19);
    frmSymbolEditor editor;
    EXPECT_EQ(m_place.messages(), std::vector<std::string>{"Error reading file 'SYMEDIT.DAT'."});
    EXPECT_FALSE(editor.State().loadFailed);
    EXPECT_EQ(editor.lblCurrentFrame->text(), "");
    // Steps to a second frame to show that the other captions are blank too, not only the one
    // shown first. The title still says three frames, so the frame count does not depend on the
    // captions.
    editor.cmdPictureScroll[1]->click();
    EXPECT_EQ(editor.lblCurrentFrame->text(), "");
    EXPECT_EQ(editor.Texts.pointTip(38, 6), "t38-6");
    EXPECT_EQ(editor.fraFrame->title(), "3 Frames");
}

// Each row opens a symbol, changes it, asks the window to close and answers
// the question; a row with a name saves it under that name into the library,
// which fails while another process holds it.
TEST_F(SymbolEditorWindowTest, ClosingAsksAboutChangesAndStaysUnlessTheyAreSavedOrDropped) {
    using Change = std::function<void(frmSymbolEditor&)>;
    const Change none = [](frmSymbolEditor&) {};
    // The first object is at index 1. This change and the next need a library symbol, because the
    // working list of a new one ends at index 0.
    const Change selectObject = [](frmSymbolEditor& e) { e.State().working[1].status = 1; };
    const Change flagObject = [](frmSymbolEditor& e) { e.State().working[2].lookFlags = 4; };
    // The property texts lie in the program record and not in the list of objects, so this row
    // proves that closing compares them as well.
    const Change propertyText = [](frmSymbolEditor&) { Program().symbols.CurrentSymbolProperties.propertyText2[3] = 'Q'; };
    const Change drawOnNew = [](frmSymbolEditor& e) {
        DrawingObjectShort line{};
        line.group = 1;
        line.kind = 2;
        symbols::AppendWorkingObject(e.State(), line);
    };
    struct Case {
        const char* name;
        bool librarySymbol;
        Change change;
        int32_t answer;  // 0: no question expected
        bool libraryHeld;  // by another process: the save fails after its message
        bool staysOpen;
    };
    const Case cases[] = {
        {"untouched new symbol", false, none, 0, false, false},
        {"untouched library symbol", true, none, 0, false, false},
        {"new symbol drawn on, Yes, save-as cancelled", false, drawOnNew, IDYES, false, true},
        // The save clears the selection first, so the failing row changes a flag.
        {"changed flag, Yes, save fails", true, flagObject, IDYES, true, true},
        {"selected object, Yes, saved", true, selectObject, IDYES, false, false},
        {"changed flag, Cancel", true, flagObject, IDCANCEL, false, true},
        {"property text, No", true, propertyText, IDNO, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.librarySymbol) {
            handLibrarySymbol("Relay Two");
        } else {
            handNewSymbol(38, 19);
        }
        const std::unique_ptr<frmSymbolEditor> editor = openEditor();
        c.change(*editor);
        shell::ClearPendingCalls();
        Program().pendingCalls.answers.clear();
        std::optional<library_tests::OtherOpen> other;
        // The lock is taken only after the window has opened, because the load needs the library
        // too and would otherwise be the one to fail.
        if (c.libraryHeld) other.emplace(libraryPath(), platform::kernel::FileLock::Exclusive);
        // Answers are used in the order they are queued: the first goes to the question about
        // changes, the second to the message of the failed save.
        if (c.answer != 0) m_place.answerNext(c.answer);
        if (c.libraryHeld) m_place.answerNext(IDCANCEL);
        // The recorded messages pile up over the rows, so each row looks at the difference.
        const size_t questionsBefore = asked(kChangedQuestion);
        const size_t inUseBefore = asked(kInUse);
        editor->close();
        EXPECT_EQ(asked(kChangedQuestion) - questionsBefore, c.answer != 0 ? 1u : 0u);
        EXPECT_EQ(asked(kInUse) - inUseBefore, c.libraryHeld ? 1u : 0u);
        if (other) other->close();
        // The last request is the question itself only if no other box followed it; in the row
        // with the held library the save's message comes after it.
        if (c.answer != 0 && !c.libraryHeld) {
            EXPECT_EQ(m_place.requests().back().style, platform::user::MB_YESNOCANCEL | platform::user::MB_ICONEXCLAMATION);
        }
        EXPECT_EQ(editor->isVisible(), c.staysOpen);
        EXPECT_EQ(editor->PRV_FormLoaded, c.staysOpen ? 1 : 0);
        // The flag must be down again after either outcome, or it would still stand at the next
        // attempt to close.
        EXPECT_FALSE(editor->State().saveCancelled);
        if (!c.staysOpen) continue;
        // A window that stayed open must still be able to close: answering No drops the changes,
        // so the row also leaves no window behind for the next one.
        m_place.answerNext(IDNO);
        editor->close();
        EXPECT_FALSE(editor->isVisible());
    }
}

// The Exit item and a plain done close the same way as the close box;
// Escape neither closes nor asks.
TEST_F(SymbolEditorWindowTest, EveryCloseRequestButEscapeAsksAboutAChangedSymbol) {
    handLibrarySymbol("Relay Two");
    const std::unique_ptr<frmSymbolEditor> editor = openEditor();
    editor->State().working[1].status = 1;
    // Three routes to the same question, each answered with Cancel so that the window is still
    // there for the next. QDialog normally turns Escape into reject(), which is why the key is
    // tried separately below: the call has to ask and the key must not.
    const std::function<void()> requests[] = {
        [&] { editor->mnuFileExit->trigger(); },
        [&] { editor->reject(); },
        [&] { editor->SEDiagramMenuFileSelect(3); },
    };
    for (const auto& request : requests) {
        // One answer for each request; the total of three questions below proves that no route was
        // silent or asked twice.
        m_place.answerNext(IDCANCEL);
        request();
        EXPECT_TRUE(editor->isVisible());
    }
    EXPECT_EQ(asked(kChangedQuestion), 3u);
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(asked(kChangedQuestion), 3u);
    m_place.answerNext(IDNO);
    editor->mnuFileExit->trigger();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(SymbolEditorWindowTest, SaveUsesTheSymbolsNameAndOtherwiseAsksForOne) {
    // Save As has to ask for a name even when the symbol already has one, which is why its named
    // row expects nothing saved.
    const struct {
        const char* name;
        bool librarySymbol;
        std::function<void(frmSymbolEditor&)> save;
        bool saved;
    } cases[] = {
        {"Save item, named", true, [](frmSymbolEditor& e) { e.mnuFileSave->trigger(); }, true},
        {"toolbar Save, named", true, [](frmSymbolEditor& e) { e.ribToolBarButton[0]->click(); }, true},
        // Without the windows' port the save-as dialog counts as cancelled: nothing is saved.
        {"toolbar Save, unnamed", false, [](frmSymbolEditor& e) { e.ribToolBarButton[0]->click(); }, false},
        {"Save As, named", true, [](frmSymbolEditor& e) { e.mnuFileSaveas->trigger(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.librarySymbol) {
            handLibrarySymbol("Relay Two");
        } else {
            handNewSymbol(6, 5);
        }
        frmSymbolEditor editor;
        // Drops the calls recorded while the window loaded, so that the check at the end of the
        // row speaks of the save alone.
        shell::ClearPendingCalls();
        c.save(editor);
        // A named symbol is saved over its library entry, which leaves the
        // backup of the library as it was before.
        const std::string backup = m_place.file(std::string("modified/") + shell::kDeleteBackupFileName);
        // remove() returns true only if the file was there, so this one line both checks for the
        // backup and takes it away before the next row.
        EXPECT_EQ(std::filesystem::remove(backup), c.saved);
        EXPECT_TRUE(shell::PendingCalls().empty());
    }
}

TEST_F(SymbolEditorWindowTest, OpeningAMenuCancelsTheArcStepAndOffersSaveOnlyWithAName) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        if (named) {
            handLibrarySymbol("Relay Two");
        } else {
            handNewSymbol(6, 5);
        }
        const std::unique_ptr<frmSymbolEditor> editor = openEditor();
        // An arc left half drawn, with corners other than zero so that their reset can be seen.
        editor->State().arcStep = 2;
        editor->State().arcBox = {PanePoint{1, 2}, PanePoint{8, 9}};
        QMenuBar& bar = *editor->menuBar;
        // Clicks the title in the menu bar as a user would, so that the menu opens by the normal
        // route and whatever the window does on opening it runs.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(editor->mnuFile->menuAction()).center());
        ASSERT_TRUE(testing_support::waitUntil([&] { return editor->mnuFile->isVisible(); }));
        EXPECT_EQ(editor->mnuFileSave->isEnabled(), named);
        EXPECT_EQ(editor->State().arcStep, 0);
        EXPECT_EQ(editor->State().arcBox[1].x, 0);
        // An open popup holds mouse and keyboard input, so it is hidden before the window closes.
        // Nothing was changed, so no answer is queued.
        editor->mnuFile->hide();
        editor->close();
    }
}

TEST_F(SymbolEditorWindowTest, ClearAllFramesAsksThenEmptiesTheSymbolAndGoesToFrameOne) {
    handLibrarySymbol("Relay Two");
    frmSymbolEditor editor;
    // Leaves frame 1 first, so that the No branch can show the frame kept and the Yes branch can
    // show the return.
    editor.cmdPictureScroll[1]->click();
    m_place.answerNext(IDNO);
    editor.mnuFileClear->trigger();
    ASSERT_EQ(asked(kClearQuestion), 1u);
    // MB_DEFBUTTON2 makes No the default, so pressing Enter by habit does not clear the drawing.
    EXPECT_EQ(m_place.requests().back().style,
              platform::user::MB_YESNO | platform::user::MB_ICONQUESTION | platform::user::MB_DEFBUTTON2);
    EXPECT_EQ(editor.State().working.size(), 4u);
    EXPECT_EQ(editor.State().currentFrame, 2);

    m_place.answerNext(IDYES);
    editor.mnuFileClear->trigger();
    EXPECT_EQ(asked(kClearQuestion), 2u);
    EXPECT_EQ(editor.State().working.size(), 1u);
    EXPECT_EQ(editor.State().currentFrame, 1);
    EXPECT_EQ(editor.lblCurrentFrame->text(), "c38-1");
    EXPECT_EQ(editor.State().reference.size(), 4u) << "the library's symbol stays the reference";

    // The list is down to size 1, so there is nothing to lose. No answer is queued, and the count
    // of questions must stay at two.
    editor.mnuFileClear->trigger();
    EXPECT_EQ(asked(kClearQuestion), 2u) << "an empty symbol is cleared unasked";
}

// The dialog comes after the selection is dropped; a group container is
// taken out of the list.
TEST_F(SymbolEditorWindowTest, PropertiesDropsTheSelectionBeforeTheDialog) {
    handLibrarySymbol("Relay Two");
    frmSymbolEditor editor;
    symbols::SymbolEditorState& state = editor.State();
    // Marks the first and third of the three objects. The container appended below becomes entry 4
    // and takes the size from 4 to 5, so a size of 4 seen by the dialog proves that it was removed
    // before the dialog opened.
    state.working[1].status = 2;
    state.working[3].status = 2;
    DrawingObjectShort container{};
    container.group = -1;
    container.status = 4;
    container.kind = 3;
    symbols::AppendWorkingObject(state, container);
    state.arcStep = 1;
    std::vector<size_t> sizesSeen;
    // Opening the dialog needs the windows' port. It is taken away again after the dialog, because
    // the save test counts on the port being absent.
    symbols::RegisterSymbolsWindows();
    // The first function blocks while the dialog is open; the second runs meanwhile and has to
    // close it, or the first would not return.
    testing_support::WhileShown<frmClassProperties>([&] { editor.Command1->click(); },
                                                    [&](frmClassProperties& dialog) {
                                                        sizesSeen.push_back(state.working.size());
                                                        dialog.Command1[1]->click();
                                                    });
    Program().windows.SymbolsWindows.reset();
    EXPECT_EQ(sizesSeen, std::vector<size_t>{4});
    // A status left on any object would count as a difference, so equal lists also prove that
    // entries 1 and 3 were deselected.
    EXPECT_FALSE(symbols::DrawObjectsDiffer(state.working, state.reference));
    EXPECT_EQ(state.arcStep, 0);
}

// A button's picture as a screen of ratio 1 shows it, and how many of its
// pixels are neither clear nor white.
QImage iconPicture(const QToolButton* button) {
    // The fixed ratio and format make two pictures comparable pixel by pixel, whatever the screen
    // of the machine.
    return button->icon().pixmap(button->iconSize(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}
int32_t inkOf(const QImage& picture) {
    int32_t ink = 0;
    for (int32_t y = 0; y < picture.height(); ++y) {
        for (int32_t x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The mask drops the alpha byte, so white counts as no ink at any opacity: 0x80FFFFFF
            // is skipped and 0xFF000000 is counted.
            if (qAlpha(pixel) > 0 && (pixel & 0xFFFFFF) != 0xFFFFFF) ++ink;
        }
    }
    return ink;
}

// The tools show eleven different pictures, each drawing tool its object; the
// toolbar's theme icons turn the frame and the object with different arrows;
// the connection-point markers show our 12 x 12 picture.
TEST_F(SymbolEditorWindowTest, ButtonsAndMarkersShowTheirPictures) {
    // The theme has to be chosen before the window is built, so that the toolbar icons are looked
    // up in it.
    UseProgramIconTheme();
    handNewSymbol(6, 5);
    frmSymbolEditor editor;
    std::vector<QImage> tools;
    for (const QToolButton* button : editor.SSRibbon1) {
        tools.push_back(iconPicture(button));
        EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
        EXPECT_GT(inkOf(tools.back()), 0) << button->objectName().toStdString();
    }
    // Compares each pair once; eleven tools make 55 pairs.
    for (size_t a = 0; a < tools.size(); ++a) {
        for (size_t b = a + 1; b < tools.size(); ++b) EXPECT_NE(tools[a], tools[b]) << "tools " << a << " and " << b;
    }
    for (const QToolButton* button : editor.ribToolBarButton) {
        // The array may have positions without a button.
        if (button == nullptr) continue;
        EXPECT_GT(inkOf(iconPicture(button)), 0) << button->objectName().toStdString();
    }
    const auto toolBar = [&editor](size_t button) { return iconPicture(editor.ribToolBarButton[button]); };
    // Buttons 5 and 6 turn the frame, 7 and 8 the object, clockwise first in each pair. The checks
    // compare across the pairs and, for the frame, between the two directions.
    EXPECT_NE(toolBar(5), toolBar(7)) << "clockwise: the frame's arrow is not the object's";
    EXPECT_NE(toolBar(6), toolBar(8)) << "counter-clockwise: the frame's arrow is not the object's";
    EXPECT_NE(toolBar(5), toolBar(6));
    // Markers are numbered from 1 to the limit inclusive, so index 0 is left out.
    for (int32_t point = 1; point <= frmSymbolEditor::kConnectionPoints; ++point) {
        const QPixmap marker = editor.Image2[static_cast<size_t>(point)]->pixmap();
        EXPECT_EQ(marker.size(), QSize(12, 12)) << point;
        EXPECT_GT(inkOf(marker.toImage()), 0) << point;
    }
}

} // namespace
