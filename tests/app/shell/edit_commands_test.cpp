/*
 * Drives the edit, options and help commands of a real main window through menu actions, toolbar
 * buttons and direct calls, then checks the results in diagram cells, files, the clipboard,
 * message boxes and modal windows. The fixture hands every test a shown, active window with an
 * empty pending-call list. Commands and tests share state through Program(), such as the
 * highlighted block, the kind of copied data, the undo kind and the temporary folder. A test
 * therefore sets that state first, clears the pending calls just before the action it measures,
 * and only then runs the command.
 */
#include "app/shell/edit_commands.h"

#include "app/base/command_bar.h"
#include "app/base/desktop.h"
#include "app/base/file_kind_headers.h"
#include "app/base/form_helpers.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_windows.h"
#include "app/editing/copy_commands.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/options_commands.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/help_topics.h"
#include "tests/support/idle_download_wizard.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

#include <array>

namespace {

using namespace shell;
using namespace platform::user;
using Calls = std::vector<std::string>;

// The program's main window over a new diagram, its menus connected, shown and active.
class EditCommandsTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal assertion in the base class only leaves the base SetUp, so without this check
        // the lines below would run on a window that may not exist.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        ConnectMainCommands(*m_window);
        // The installed browser works on this member itself: tests assign a new script to
        // m_browser later and read its runs after the command.
        testing_support::installScriptedFileBrowser(m_browser);
        // Only a default path. Tests whose commands write copy data or undo snapshots replace it
        // with a real temporary folder.
        Program().ApplicationFolders.TempFolder = "/tmp/instance";
        FillFileKindHeaders(Program().tables.FileKindHeaders);
        activate();
        // Comes last, so calls left over from building the menu and activating the window do not
        // count in a test.
        ClearPendingCalls();
    }

    // Shows document 0, selects its whole text and gives it the focus, so a following Cut takes
    // everything. Call it again after the view or the focus has changed; the returned control
    // belongs to the window.
    documents::DocumentTextControl& focusDocument(const QString& text) {
        m_window->ShowMainView(1);
        documents::DocumentTextControl& document = *m_window->Documents->txMainDocument[0];
        document.setPlainText(text);
        document.selectAll();
        document.setFocus();
        // Lets Qt deliver the focus change before a test asks which window has the focus.
        QApplication::processEvents();
        return document;
    }
    // A wire at rung 2, column 2 as the highlighted block.
    static void highlightWire() {
        SIZELADINDEXARRAY(4, 4);
        // The arguments are rung 2, side 1, column 2, and -1 is the value that stands for the
        // wire. The cut test reads the same cell back and expects 0 once it is deleted.
        SETLADINDEXSYMBOLPTR(2, 1, 2, -1);
        HighlightArea& area = Program().CurrentHighlightArea;
        // Starting from an empty area keeps fields of an earlier highlight from mixing with the
        // one-cell block set below.
        area = HighlightArea{};
        area.set = 1;
        area.firstRung = area.firstColumn = 2;
        area.firstSide = 1;
        area.width = area.height = area.side1CellsPerRow = area.rows = 1;
    }
    bool called(const std::string& call) const { return std::ranges::count(PendingCalls(), call) > 0; }

    testing_support::BrowserScript m_browser;
    // Lives as long as the fixture, so its count adds up over a whole test. A recorder created
    // inside a test body collects the requests made while it lives, which allows counting per loop
    // pass.
    MessageBoxRecorder m_messages;
};

TEST_F(EditCommandsTest, AFocusedDocumentIsFoundByItsWindowOnlyWhileEditable) {
    documents::DocumentTextControl& document = focusDocument("x");
    EXPECT_EQ(documents::DocumentIndexFromHwnd(FocusedWindowHandle(), -1), 0);
    document.SetEditMode(documents::kReadOnlyMode);
    // The second argument decides about read-only documents: with -1 the lookup passes over them,
    // with 0 it still finds document 0.
    EXPECT_EQ(documents::DocumentIndexFromHwnd(document.hWnd(), -1), -1);
    EXPECT_EQ(documents::DocumentIndexFromHwnd(document.hWnd(), 0), 0);
    // A window that is no document gives -1 even with the wider search.
    EXPECT_EQ(documents::DocumentIndexFromHwnd(m_window->picwindow[0]->hWnd(), 0), -1);
}

TEST_F(EditCommandsTest, AFocusedChildOfADocumentCountsAsTheDocument) {
    documents::DocumentTextControl& document = focusDocument("x");
    // The document is the Qt parent and deletes the child, so the test must not.
    auto* child = new QPlainTextEdit(&document);
    child->show();
    child->setFocus();
    QApplication::processEvents();
    // If the focus had stayed on the document, the lookups below would succeed without ever going
    // from a child up to its document.
    ASSERT_TRUE(child->hasFocus());
    EXPECT_EQ(documents::DocumentIndexFromHwnd(FocusedWindowHandle(), -1), 0);
    document.SetEditMode(documents::kReadOnlyMode);
    EXPECT_EQ(documents::DocumentIndexFromHwnd(FocusedWindowHandle(), -1), -1);
    EXPECT_EQ(documents::DocumentIndexFromHwnd(FocusedWindowHandle(), 0), 0);
    m_window->picwindow[0]->setFocus();
    QApplication::processEvents();
    // The document is still read-only here, but the argument 0 would accept that, so the -1 comes
    // from the window id alone.
    EXPECT_EQ(documents::DocumentIndexFromHwnd(0, 0), -1) << "no window id names no document";
}

TEST_F(EditCommandsTest, TheMenusCutWorksOnTheDiagramAndTheToolbarsOnTheFocusedDocument) {
    documents::DocumentTextControl& document = focusDocument("Relay K1");
    // Marks a block as highlighted so that Cut has something to work on; what holds it back is the
    // shown document, not an empty selection.
    Program().CurrentHighlightArea.set = 1;
    ClearPendingCalls();
    m_window->commandbarMainMenu->find(129)->trigger();
    EXPECT_EQ(PendingCalls(), Calls{}) << "a shown document keeps the diagram from copying and deleting";
    EXPECT_EQ(Program().session.CopyDataKind, 0);
    EXPECT_EQ(document.toPlainText(), "Relay K1") << "the document's text stays";
    EXPECT_TRUE(m_window->picwindow[0]->hasFocus());

    m_window->ShowMainView(0);
    Program().CurrentHighlightArea.set = 0;
    ClearPendingCalls();
    // Code 2 is Cut. With true it acts as from the menu, on the diagram; with false, as from the
    // toolbar, on the focused document. Here nothing is highlighted, so it does nothing.
    EditMenuCommand(2, true);
    EXPECT_TRUE(PendingCalls().empty()) << "nothing copied, nothing deleted";

    // The menu's Cut moved the focus to the diagram and the view was switched back, so the
    // document has to be shown, selected and focused again.
    focusDocument("Relay K1");
    ClearPendingCalls();
    EditMenuCommand(2, false);
    EXPECT_TRUE(PendingCalls().empty());
    EXPECT_EQ(document.toPlainText(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "Relay K1");
}

TEST_F(EditCommandsTest, CopyOnTheToolbarWritesTheBlockAndCutInTheMenuAlsoDeletesItAsOneEdit) {
    testing_support::TemporaryFolder temporary;
    Program().ApplicationFolders.TempFolder = QString::fromStdString(temporary.path());
    const std::string copyData = temporary.file(editing::kCopyDataFileName);
    highlightWire();
    QToolButton* copyButton = m_window->ribToolBar[14];
    // A disabled QToolButton ignores mouse clicks, so the button is enabled by hand before the
    // click.
    copyButton->setEnabled(true);
    QTest::mouseClick(copyButton, Qt::LeftButton);
    EXPECT_EQ(Program().session.CopyDataKind, 2);
    EXPECT_TRUE(m_window->ribToolBar[11]->isEnabled()) << "Paste";
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 2), -1) << "Copy leaves the block";
    std::ifstream copied(copyData, std::ios::binary);
    // The empty braces build the end-of-stream iterator, so the whole file is read, zero bytes
    // included.
    const std::string bytes(std::istreambuf_iterator<char>(copied), {});
    // Stops the test on a short file, since index 73 is read below without a bounds check.
    ASSERT_GT(bytes.size(), 133u);
    EXPECT_EQ(bytes.substr(0, 50), "The Trellisande Diagram Copy Data, by VEK Software");
    EXPECT_EQ(bytes[73], 5) << "kind 5";

    // Removes the file written by Copy, so that finding it again proves Cut wrote its own.
    std::filesystem::remove(copyData);
    ClearPendingCalls();
    m_window->commandbarMainMenu->find(129)->trigger();
    EXPECT_TRUE(std::filesystem::exists(copyData));
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 2), 0) << "Cut deletes the block";
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 1) << "as one Delete edit";
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0);
}

TEST_F(EditCommandsTest, AnOpenInPlaceBoxCopiesAndPastesItsOwnText) {
    QPlainTextEdit& box = *m_window->Text1[0];
    box.setEnabled(true);
    box.show();
    box.setPlainText("M2");
    box.selectAll();
    // Names box 0 as the one being edited. The test never gives the box the Qt focus, so this
    // index is what it relies on to lead the commands there.
    Program().textEdits.FocusedTextBox = 0;
    EditMenuCommand(3, false);
    EXPECT_EQ(QApplication::clipboard()->text(), "M2");
    // Drops the selection. With "M2" still selected the paste would replace it and leave "M2"
    // instead of "M2M2".
    box.moveCursor(QTextCursor::End);
    EditMenuCommand(4, false);
    EXPECT_EQ(box.toPlainText(), "M2M2");
    PasteCommand();
    EXPECT_TRUE(PendingCalls().empty()) << "no paste into the diagram while a box has the focus";
    for (const int32_t code : {7, 8, 10, 11, 16}) EditMenuCommand(code, false);
    EXPECT_TRUE(PendingCalls().empty());
}

TEST_F(EditCommandsTest, APasteMarksTheDiagramModifiedOnlyWhenSomethingWasPasted) {
    testing_support::TemporaryFolder temporary;
    Program().ApplicationFolders.TempFolder = QString::fromStdString(temporary.path());
    highlightWire();
    m_window->ribToolBar[14]->setEnabled(true);
    QTest::mouseClick(m_window->ribToolBar[14], Qt::LeftButton);
    ASSERT_EQ(Program().session.CopyDataKind, 2);
    // Both buttons start disabled, so the first pass, which has nothing to paste, already shows
    // that PasteCommand enables them.
    m_window->ribToolBar[10]->setEnabled(false);
    m_window->ribToolBar[14]->setEnabled(false);
    QComboBox& wireStyles = *m_window->comboWireStyles;
    // 0 means nothing was copied; 2 is the kind the Copy above stored, whose file the second pass
    // pastes.
    for (const int32_t clipboard : {0, 2}) {
        // The argument 0 clears the flag and 2, used below, reads it. Clearing in each pass keeps
        // one result from reaching the next.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        Program().session.CopyDataKind = clipboard;
        ClearPendingCalls();
        // Three made-up entries with the last one current: "a" must disappear when the list is
        // refilled, while index 2 must survive.
        wireStyles.clear();
        wireStyles.addItems({"a", "b", "c"});
        wireStyles.setCurrentIndex(2);
        PasteCommand();
        EXPECT_TRUE(PendingCalls().empty());
        EXPECT_NE(wireStyles.itemText(0), "a") << "the wire-style list is filled again";
        EXPECT_EQ(wireStyles.currentIndex(), 2) << "at its position";
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2) != 0, clipboard != 0);
        EXPECT_EQ(Program().CurrentHighlightArea.set, clipboard != 0 ? 1 : 0) << "the pasted wire is highlighted";
        EXPECT_TRUE(m_window->ribToolBar[10]->isEnabled() && m_window->ribToolBar[14]->isEnabled());
    }
}

// The group command numbers a highlighted block with the smallest free group,
// and takes the number away again when that one group is highlighted.
TEST_F(EditCommandsTest, TheGroupCommandGroupsTheSelectionOrUngroupsItsOneGroup) {
    SIZELADINDEXARRAY(4, 4);
    const auto highlightCell = [](int32_t rung, int32_t column, int32_t group) {
        // Reads the cell before changing it, because SETLADINDEX writes the whole structure and
        // the other fields have to stay as they are.
        LadIndexCell cell{};
        GETLADINDEX(rung, 1, column, &cell);
        cell.highlight = 1;
        cell.groupNumber = group;
        SETLADINDEX(rung, 1, column, &cell);
    };
    const auto groupOf = [](int32_t rung, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, 1, column, &cell);
        return cell.groupNumber;
    };
    highlightCell(1, 1, 0);
    highlightCell(1, 2, 0);
    LadIndexCell other{};
    GETLADINDEX(3, 1, 1, &other);
    other.groupNumber = 1;  // taken: the block gets 2
    SETLADINDEX(3, 1, 1, &other);
    EditMenuCommand(17, false);
    EXPECT_EQ(groupOf(1, 1), 2);
    EXPECT_EQ(groupOf(1, 2), 2);
    // The same code now ungroups, because both highlighted cells carry group 2. The cell at rung 3
    // is not highlighted and keeps its group 1.
    EditMenuCommand(17, false);
    EXPECT_EQ(groupOf(1, 1), 0) << "its one group is taken away";
    EXPECT_EQ(groupOf(1, 2), 0);
    EXPECT_EQ(groupOf(3, 1), 1) << "another group stays";
}

TEST_F(EditCommandsTest, SelectUnselectTellsWhyNothingIsSelected) {
    const struct {
        const char* name;
        bool gridShown, gridLocked, drawingShown, drawingLocked;
        int32_t objects;
        const char* message;
    } rows[] = {
        {"both hidden or locked", false, false, true, true, 0, "Both layers are locked or invisible."},
        {"empty grid, no objects", true, false, false, false, 0, "Nothing to select."},
        {"empty grid, objects", true, false, true, false, 2, ""},
        {"grid locked, no objects", true, true, true, false, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new recorder for each row, so the count below covers that row's SelectAllCommand only.
        MessageBoxRecorder messages;
        SETGLBDISPLAYGRIDLAYER(row.gridShown ? 1 : 0);
        SETGLBDISPLAYGRIDLAYERLOCK(row.gridLocked ? 1 : 0);
        SETGLBDISPLAYDRAWINGLAYER(row.drawingShown ? 1 : 0);
        SETGLBDISPLAYDRAWINGLAYERLOCK(row.drawingLocked ? 1 : 0);
        // Empties the object list first; otherwise the two objects of the third row would still be
        // there for the fourth, which expects none selected.
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        for (int32_t n = 0; n < row.objects; ++n) testing_support::addDrawingObject(3, 100 + 60 * n, 100, 140 + 60 * n, 140);
        SelectAllCommand();
        // Objects are selected only while the drawing layer is both shown and unlocked, so the
        // third row expects 2 and the others 0.
        EXPECT_EQ(GETTOTALDORESIZEFLAGSSET(), row.drawingShown && !row.drawingLocked ? row.objects : 0);
        const size_t shown = *row.message != '\0' ? 1u : 0u;
        ASSERT_EQ(messages.requests().size(), shown);
        if (shown != 0) {
            EXPECT_EQ(messages.requests()[0].text, row.message);
        }
    }
    EXPECT_EQ(GetSelectionKind(), 0);
    // With a selection present the same command takes the other path and removes it instead of
    // selecting everything.
    Program().CurrentHighlightArea.set = 1;
    ClearPendingCalls();
    SelectAllCommand();
    EXPECT_TRUE(PendingCalls().empty()) << "a selection is only removed";
}

TEST_F(EditCommandsTest, APowerPointSetStartsTwoCellsInsideTheScrolledView) {
    m_window->comboWireStyles->addItem("Control", 1);
    // The added entry is the last one, so count() - 1 picks it whatever the list held before.
    m_window->comboWireStyles->setCurrentIndex(m_window->comboWireStyles->count() - 1);
    // Starts from a kind other than 0, so the 0 checked below must come from the command.
    Program().tables.UndoCaptions.currentKind = 2;
    InsertPowerSourceCommand(0);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "the new set ends undo";
    // The cell of the first point of the set.
    const auto firstPoint = [](int32_t set) {
        for (int32_t n = 1; n <= GETUBPOWERPOINT(); ++n) {
            PowerPoint point{};
            GETPOWERPOINTSTRUCTURE(n, &point);
            if (point.setNumber == set && point.position == 1) return std::array<int32_t, 2>{point.rung, point.column};
        }
        // A set that is not found gives {0, 0}, which matches none of the expected cells, so the
        // comparison fails instead of passing by chance.
        return std::array<int32_t, 2>{};
    };
    EXPECT_EQ(firstPoint(1), (std::array<int32_t, 2>{1, 1})) << "the top left starts at rung 1, column 1";
    EXPECT_GT(GETUBPOWERPOINT(), 0) << "the engine placed the set";

    // Scrolled to rung 5, column 4: the start moves two cells inside the view.
    DisplayStartStop range{};
    // Reads the range first so that only its first rung and column change.
    GETDISPLAYSTARTSTOPSTRUCTURE(0, &range);
    range.firstRung = 5;
    range.firstColumn = 4;
    SETDISPLAYSTARTSTOPSTRUCTURE(0, &range);
    ClearPendingCalls();
    InsertPowerSourceCommand(1);
    // Two cells are added in each direction: rung 5 + 2 = 7 and column 4 + 2 = 6. The second
    // insertion forms set 2.
    EXPECT_EQ(firstPoint(2), (std::array<int32_t, 2>{7, 6})) << "rung 7, column 6";
}

TEST_F(EditCommandsTest, TemplatesAreSavedThroughTheBrowserAndNothingSelectedKeepsTheNamedFile) {
    testing_support::TemporaryFolder folder;
    const std::string templatePath = folder.file("plant.tpl");
    std::ofstream(templatePath) << "old";
    m_browser = {false, QString::fromStdString(folder.path()), "plant.tpl", {}};
    QString statusWhileSaving;
    setMessageBoxPresenter([&](const MessageBoxRequest& request) {
        // The status text is read while the message box is up, because that is when the save is
        // still under way.
        statusWhileSaving = Program().windows.StatusPanel->text();
        EXPECT_EQ(request.text, "There is nothing to save in the template.");
        EXPECT_EQ(request.style, static_cast<uint32_t>(MB_OK | MB_ICONASTERISK));
        return MessageBoxAnswer{IDOK, std::nullopt};
    });
    SaveTemplateCommand();
    // Removes the presenter, which writes to a local variable and expects exactly this one
    // message, before further commands run.
    setMessageBoxPresenter({});
    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].setupType, 12);
    EXPECT_EQ(statusWhileSaving, "Saving template...");
    EXPECT_EQ(Program().tables.RecentFileSlot[kTemplateFiles].name, "plant.tpl");
    EXPECT_EQ(Program().tables.RecentFileSlot[kTemplateFiles].folder, QString::fromStdString(folder.path()));
    std::ifstream kept(templatePath);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old") << "nothing written over it";

    // A highlighted wire is saved as a template file.
    highlightWire();
    // The browser script still names plant.tpl, so this time the "old" content is replaced.
    SaveTemplateCommand();
    std::ifstream saved(templatePath, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(saved), {});
    ASSERT_GT(bytes.size(), 133u);
    EXPECT_EQ(bytes.substr(0, 46), "The Trellisande Template File, by VEK Software");
    EXPECT_EQ(bytes[73], 7) << "kind 7";

    // A power-point set only partly highlighted is refused before the browser opens.
    const std::array<int32_t, 9> supply{3, 1, 2, 3, 1, 3, 0, 0, 0};
    int32_t placedRung = 0, placedColumn = 0;
    ASSERT_EQ(SETPOWERPOINTS(1, 0, -1, 0, supply.data(), 0, 1, &placedRung, &placedColumn), 0);
    // Highlights a single cell of the new set; the assertion below confirms that the engine counts
    // the set as partly highlighted before the refusal is tested.
    SETLADINDEXHIGHLIGHT(3, 1, 2, 1);
    ASSERT_NE(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 0);
    // Forgets the two earlier saves, so an empty list means the browser did not open.
    m_browser.runs.clear();
    MessageBoxRecorder refusal;
    SaveTemplateCommand();
    EXPECT_TRUE(m_browser.runs.empty());
    ASSERT_EQ(refusal.requests().size(), 1u);
    // rfind with position 0 tests only the start of the text, so the rest of the message may vary.
    EXPECT_EQ(refusal.requests()[0].text.rfind("One or more power point sets are only partially highlighted.", 0), 0u);

    // Insert Template pastes the saved wire as an undoable edit, which needs a place for its snapshot,
    // and remembers the template in its recent-file slot.
    Program().ApplicationFolders.TempFolder = QString::fromStdString(folder.path());
    // The saves above filled this slot; emptying it shows that the insertion writes the name and
    // folder itself.
    Program().tables.RecentFileSlot[kTemplateFiles] = {};
    EditMenuCommand(14, false);
    EXPECT_EQ(m_browser.runs.back().setupType, 13);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 8) << "the template was inserted as an undoable edit";
    EXPECT_EQ(Program().tables.RecentFileSlot[kTemplateFiles].name, "plant.tpl");
    EXPECT_EQ(Program().tables.RecentFileSlot[kTemplateFiles].folder, QString::fromStdString(folder.path()));
}

TEST_F(EditCommandsTest, OptionsAndHelpReachTheirWindows) {
    QStringList opened;
    // Records the path instead of opening it, so the test starts no outside program.
    Program().seams.ShellOpen = [&opened](const QString& path) {
        opened.append(path);
        return 0;
    };
    bool disabledWhileLoading = false;
    testing_support::ShownHelpTopics topics({5700});
    topics.onShown([&](const std::string& topic) {
        // Sampled while the help topic is shown, since the window is enabled again by the time the
        // command returns.
        if (topic == "topic 5700") disabledWhileLoading = !m_window->isEnabled();
    });
    testing_support::ModalScript script;
    // The steps are queued beforehand because a modal window holds up the calling command until it
    // is closed. They run in order: first the setup window, then the diagram options.
    script.then<frmSetup>([](frmSetup& window) { window.Command2[1]->click(); });
    script.then<frmDiagramOptions>([](frmDiagramOptions& window) {
        EXPECT_TRUE(window.Picture3[2]->isVisible()) << "the Legend page";
        window.Command2[1]->click();
    });
    OptionsMenuCommand(2);
    EXPECT_TRUE(disabledWhileLoading);
    EXPECT_TRUE(m_window->isEnabled());
    ShowDiagramOptions(2);
    EXPECT_EQ(script.shown(), 2);
    // The help file the build ships opens; a missing one is named in a message.
    Program().ApplicationFolders.HelpFile = TRELLISANDE_DATA_FOLDER "/Program Files/Trellisande.chm";
    HelpMenuCommand(0);
    EXPECT_EQ(opened, QStringList{Program().ApplicationFolders.HelpFile});
    Program().ApplicationFolders.HelpFile = "/nowhere/Trellisande.chm";
    HelpMenuCommand(0);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_NE(m_messages.requests()[0].text.find("/nowhere/Trellisande.chm"), std::string::npos);
    // The wizard closed before it reads the server's index offers no upgrade and asks nothing.
    {
        const testing_support::IdleDownloadWizard idle;
        testing_support::WhileShown<frmDownloadWizard>([] { HelpMenuCommand(2); },
                                                       [](frmDownloadWizard& wizard) { wizard.cmdClose->click(); });
    }
    // The count still includes the message about the help file, so 1 means the wizard added none.
    EXPECT_EQ(m_messages.requests().size(), 1u) << "no upgrade, no question";
    EXPECT_EQ(opened.size(), 1) << "nothing more was opened";
}

} // namespace
