#include "app/shell/command_dispatch.h"

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/command_table.h"
#include "app/base/menus.h"
#include "app/base/pane_buffers.h"
#include "app/base/pending_calls.h"
#include "app/base/printer_settings.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/web_addresses.h"
#include "app/documents/document_controls.h"
#include "app/documents/bars/document_ruler.h"
#include "app/documents/bars/ruler_scale.h"
#include "app/editing/input_poll.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/main_buttons.h"
#include "app/forms/shell/main_menus.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/shell/message_presenter.h"
#include "platform/user/input_state.h"
#include "platform/user/message_box.h"
#include "tests/engine/model/block_fixture.h"
#include "tests/support/help_topics.h"
#include "tests/support/modal_script.h"
#include "tests/support/noting_documents_port.h"
#include "tests/support/noting_output_port.h"
#include "tests/support/program_window.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"
#include "tr10.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using namespace shell;
using Calls = std::vector<std::string>;

// The program's main window over a new diagram, its bar built and connected
// to the dispatch, shown and active so that its shortcuts work.
class CommandDispatchTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // The base set-up can stop on a failed ASSERT without ending this function, and the window
        // must exist for what follows.
        if (HasFatalFailure()) return;
        // Stands in for the desktop: addresses are collected, not opened. The result is read from
        // the member at each call, so a test can change the answer after set-up.
        Program().seams.OpenWebAddress = [this](const QString& address) {
            m_opened.append(address);
            return m_openResult;
        };
        m_window->BuildMenu();
        // Connected after the menu is built, because the dispatch hangs on the command bar's
        // actions.
        ConnectMainCommands(*m_window);
        activate();
        shell::Program().windows.OutputWindows = std::make_shared<testing_support::NotingOutputPort>();
        // Drops whatever the set-up itself noted, so that a test starts with an empty list.
        ClearPendingCalls();
    }

    CommandBar& bar() { return *m_window->commandbarMainMenu; }

    // Chooses the item from its menu and gives what the stand-ins were asked.
    Calls choose(int32_t id) {
        // Cleared first, so the result holds only the calls of this command. A disabled action
        // ignores the trigger and so gives an empty list.
        ClearPendingCalls();
        bar().find(id)->trigger();
        return PendingCalls();
    }
    // The key goes to the main window and not to the bar, so the shortcut is found the way a
    // user's key press finds it.
    Calls pressCtrl(Qt::Key key) {
        ClearPendingCalls();
        QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
        return PendingCalls();
    }
    // Shows a document view, as its tab would.
    documents::DocumentTextControl& showDocument(int32_t view) {
        // Views of documents count from 1 and their controls from 0, so view 4 is control 3. View
        // 0 is the diagram and must not be passed here.
        m_window->ShowMainView(view);
        return *m_window->Documents->txMainDocument[view - 1];
    }

    // Lives as long as the fixture, so it records the questions and messages of the whole test;
    // counts in the tests add up over several commands.
    platform::user::MessageBoxRecorder m_messages;
    QStringList m_opened;
    int32_t m_openResult = 0;  // what the desktop answers: 0 opened, -1 could not
};

TEST_F(CommandDispatchTest, AColourSwatchPicksTheColourOfTheShownDocumentsSelection) {
    documents::DocumentTextControl& notes = showDocument(4);
    notes.setPlainText("coil");
    notes.selectAll();
    // The colour comes back at once without a dialog, so the click runs through to the document in
    // one go.
    Program().seams.PickColour = [](int32_t, QWidget*) -> std::optional<int32_t> { return 0x00C80000; };
    const auto swatch = [this](size_t n) { return m_window->picMainDocumentButtonBarColor[n]; };
    QTest::mouseClick(swatch(0), Qt::LeftButton);
    EXPECT_EQ(notes.TextColour(), 0x00C80000);
    EXPECT_EQ(swatch(0)->palette().color(QPalette::Window), QtColour(0x00C80000));
    // The click must hand the focus back, so that typing goes on in the document.
    EXPECT_TRUE(notes.hasFocus());
    // Swatch 0 sets the text colour and swatch 1 the colour behind it.
    QTest::mouseClick(swatch(1), Qt::RightButton);
    EXPECT_EQ(notes.TextBackColour(), 0x00C80000) << "any button";
}

TEST_F(CommandDispatchTest, EveryCommandOfTheMenusHasARowAndNoMenuHasOne) {
    for (const MainMenuEntry& entry : MainMenuEntries()) {
        // Entries of other kinds must have no row; the comparison fails in both cases, for a
        // command without one and for another kind of entry with one.
        const bool command = entry.kind == CommandBar::Kind::Command;
        EXPECT_EQ(FindCommand(entry.id) != nullptr, command) << entry.id;
    }
    // Ids without a row are passed straight to the dispatch, which has to ignore them and not
    // fail.
    for (const int32_t id : {0, 105, 1088, 139}) {
        Execute({id, "x", ""});
        EXPECT_TRUE(PendingCalls().empty()) << id;
    }
}

// The table names each command once, and the shell registers what each of
// them runs: a command without a handler, or a handler for a command the
// table lacks, would be a menu item, button or key that does nothing.
TEST_F(CommandDispatchTest, EveryCommandOfTheTableHasOneHandlerAndEveryHandlerACommand) {
    std::set<std::pair<int32_t, int32_t>> named;
    for (const commands::Command& command : commands::Commands()) {
        // A command with id 0 is known only by its context id; for others the context id is left
        // at 0, so the pair tells the two kinds apart.
        const int32_t contextId = command.id == 0 ? command.context[0].id : 0;
        // The insert reports false for a pair that is already there, which is how a command named
        // twice is found.
        EXPECT_TRUE(named.emplace(command.id, contextId).second) << command.id << "/" << contextId << " named twice";
        const CommandRow* row = command.id != 0 ? FindCommand(command.id) : FindContextCommand(contextId);
        EXPECT_NE(row, nullptr) << command.id << "/" << contextId << " runs nothing";
    }
    // Each command of the table found a row above, so a handler without a command shows up as a
    // larger number of rows.
    EXPECT_EQ(CommandRows().size(), named.size()) << "the handlers and the table's commands differ";
}

// What fires each id: every command item of the menus (the generated
// wire-style items of 138 among them), the Ctrl shortcuts of every view, the
// main toolbar's buttons and the current-symbol picture.
TEST_F(CommandDispatchTest, EveryIdThatIsFiredHasARowAndEveryRowIsFired) {
    // Keeps the first source found for an id; later ones are dropped, which is enough for the
    // failure text.
    std::map<int32_t, std::string> fired;
    // Opening the Edit menu fills "Change The Wire Color" with the diagram's named wire styles.
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 1);
    DiagramWireStyle control{};
    // One named style is put in so that the menu has something to generate an item from.
    std::copy_n("Control", 7, control.name);
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 1, &control);
    // Acts as opening menu 2 would, without showing it; the generated items do not exist before
    // this.
    emit bar().popup(2);
    // The bar's own items ("Power On" stands on it), then each menu's.
    std::vector<QList<QAction*>> lists = {m_window->MenuBar->actions()};
    // Walks the menus with a list of open ends in place of recursion: an item with a menu adds
    // that menu's actions, and other items count as commands unless they are separators.
    while (!lists.empty()) {
        const QList<QAction*> items = lists.back();
        lists.pop_back();
        for (QAction* item : items) {
            if (item->menu() != nullptr) {
                lists.push_back(item->menu()->actions());
            } else if (!item->isSeparator()) {
                fired.emplace(item->data().toInt(), "the menu item " + item->text().toStdString());
            }
        }
    }
    // Stops if the popup made no item, since the search would then say nothing about the generated
    // ones.
    ASSERT_EQ(fired.count(140), 1u) << "the generated wire-style items";
    for (int32_t view = 0; view <= kNotesView; ++view) {
        ShowMenuSetForView(view);
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const int32_t id = bar().boundId(letter);
            // An id of 0 means that the letter is not bound in this view.
            if (id != 0) fired.emplace(id, "Ctrl+" + std::string(1, letter) + " in view " + std::to_string(view));
        }
    }
    // The loop leaves the last view's menu set in place, and the steps below belong to the diagram
    // view.
    ShowMenuSetForView(0);
    for (const MainToolbarButton& button : MainToolbarButtons()) {
        if (button.command != 0) fired.emplace(button.command, button.tip);
    }
    std::vector<int32_t> clicked;
    // Replaces the run of the command, so the click on the picture gives its id without doing
    // anything.
    Program().seams.RunMainCommand = [&clicked](auto, const CommandItem& item) { clicked.push_back(item.id); };
    QTest::mouseClick(m_window->picSymbol[0], Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(clicked.size(), 1u) << "the current symbol fires a command";
    fired.emplace(clicked[0], "the current symbol");

    // The first loop finds sources that would do nothing, the second finds rows that nothing
    // reaches.
    for (const auto& [id, source] : fired) EXPECT_NE(FindCommand(id), nullptr) << id << " fired by " << source;
    for (const CommandRow& row : MainCommandRows()) EXPECT_EQ(fired.count(row.id), 1u) << "nothing fires " << row.id;
}

// The split buttons ask for their split whatever the current one is, where
// the menu items of their ids choose by it; "Edit Legend" opens the options
// on the Legend page, where its menu item opens them on the Fonts page.
TEST_F(CommandDispatchTest, TheSplitAndLegendButtonsAskForMoreThanTheirMenuItems) {
    // Button 7 leads to mode 0, 8 to mode 2 and 9 to mode 1 from the starting modes listed,
    // including the mode that is already set, where a toggle would leave it.
    const struct {
        int32_t button;
        int32_t before;
        int32_t after;
    } cases[] = {{7, 0, 0}, {7, 1, 0}, {7, 2, 0}, {8, 0, 2}, {8, 2, 2}, {9, 0, 1}, {9, 1, 1}, {9, 2, 1}};
    for (const auto& c : cases) {
        m_window->SetSplitMode(c.before);
        QToolButton* button = m_window->ribToolBar[c.button];
        // A disabled button would swallow the click, and whether it is enabled can depend on the
        // mode set before.
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(Program().views.SplitMode, c.after) << "button " << c.button << " from " << c.before;
    }
    m_window->SetSplitMode(0);
    // The steps are queued before anything opens, because the options window is modal and the
    // click does not return until a step closes it. The first belongs to the button, the second to
    // command 156.
    testing_support::ModalScript script;
    script.then<frmDiagramOptions>([](frmDiagramOptions& window) {
        EXPECT_TRUE(window.Picture3[2]->isVisible()) << "the Legend page";
        window.Command2[1]->click();
    });
    script.then<frmDiagramOptions>([](frmDiagramOptions& window) {
        EXPECT_TRUE(window.Picture3[1]->isVisible()) << "the Fonts page";
        window.Command2[1]->click();
    });
    m_window->ribToolBar[0]->setEnabled(true);
    QTest::mouseClick(m_window->ribToolBar[0], Qt::LeftButton);
    choose(156);
    // Both steps must have run; a window that never opened would otherwise skip its checks without
    // notice.
    EXPECT_EQ(script.shown(), 2);
}

// The tool-window items show their hidden windows.
TEST_F(CommandDispatchTest, TheToolWindowItemsShowTheirWindows) {
    auto& places = Program().tables.ToolWindowPlacement;
    for (const auto& [id, window] :
         {std::pair{148, kSymbolLibraryWindow}, std::pair{149, kPanelButtonsWindow}, std::pair{150, kVolumeWindow}}) {
        // Hidden first, so that the -1 below, the value for shown, must come from the command.
        places[window].visible = 0;
        choose(id);
        EXPECT_EQ(places[window].visible, -1) << id;
    }
}

TEST_F(CommandDispatchTest, EachRowRunsItsHandlerWithItsArguments) {
    showDocument(1);
    Program().tables.RecentFileSlot[kDiagramFiles] = {"a.lad", "/d", ""};
    Program().seams.DefaultPrinterName = [] { return QString("Office"); };
    // Notes which window owns the dialog and returns false without showing one.
    Program().seams.PrinterSetupDialog = [](PrinterSettings&, QWidget* owner) {
        NotePendingCall("PrinterSetupDialog", owner);
        return false;
    };
    // A report notes its first step and stops there.
    Program().seams.ReportStepError = []() -> std::optional<std::pair<int32_t, QString>> {
        NotePendingCall("ReportStep");
        return std::pair{5, QString("Stopped")};
    };
    // Gives no colour, so the commands end after asking; the noted argument is the preset they
    // offered.
    Program().seams.PickColour = [](int32_t preset, QWidget*) -> std::optional<int32_t> {
        NotePendingCall("PickColour", preset);
        return std::nullopt;
    };
    // Document dialogs are noted with their names and arguments instead of being opened, which is
    // what the "DocumentsWindows." rows expect.
    Program().windows.DocumentsWindows = std::make_shared<testing_support::NotingDocumentsPort>();
    const struct {
        int32_t id;
        std::string call;
    } rows[] = {
        {96, ""}, {97, ""}, {98, ""},
        {102, "ShowExportWindow"},
        {104, ""}, {106, "frmDiagramPrintPreview.Setup(0, 0, 0, 0, 0)"}, {107, "ShowDocumentPrintPreview(0)"},
        {110, "ShowDocumentPrintPreview(3)"}, {117, "PrinterSetupDialog(frmMain)"},
        {121, "PrinterSetupDialog(frmMain)"},
        {133, ""}, {210, "ReportStep"},
        {211, "ReportStep"},
        {1081, ""}, {1082, ""}, {1083, ""},
        {1086, ""},
        {1087, ""}, {1105, "DocumentsWindows.ShowPageSetupDialog"},
        {1089, "frmDiagramPrintPreview.Setup(0, 0, 0, 0, 0)"}, {1090, "ShowDocumentPrintPreview(0)"}, {1093, "ShowDocumentPrintPreview(3)"},
        {1100, "PrinterSetupDialog(frmMain)"}, {1104, "PrinterSetupDialog(frmMain)"},
        {1125, ""}, {1126, ""},
        {1127, ""}, {1128, ""},
        {1129, ""}, {1132, "DocumentsWindows.ShowFindDialog"},
        {1133, "DocumentsWindows.ShowReplaceDialog"}, {1134, ""},
        {1135, ""}, {1143, ""}, {1160, "ShowApplyWireNumberLabels"},
        {1162, "DocumentsWindows.ShowPageSetupDialog"}, {1163, ""},
        {1170, ""}, {1171, ""},
        {1172, ""}, {1173, "DocumentsWindows.ShowHyperlinkDialog(\"\", \"\")"},
        {1180, "DocumentsWindows.ShowCharacterDialog"},
        {1184, "DocumentsWindows.ShowBulletsDialog"}, {1194, "DocumentsWindows.ShowImageDialog"},
        {1196, ""}, {1197, "PickColour(0)"},
        {1198, "PickColour(0)"},
        {1226, ""}, {1231, ""},
        {1233, ""}, {1236, "DocumentsWindows.ShowTableDialog"},
    };
    // The new-project and open commands ask first and note nothing here: the
    // question is answered No and there is no browser to choose a diagram in,
    // nor one for the document export (1086) or text file (1170).
    for (const auto& row : rows) {
        // The whole list is compared, so a command that makes the expected call and a second one
        // fails too.
        EXPECT_EQ(choose(row.id), row.call.empty() ? Calls{} : Calls{row.call}) << row.id;
    }
    // A new action link opens the action editor for its actions.
    QString editorTitle;
    // The editor is modal, so the command is run by one function while the other works on the open
    // window and closes it; the title is copied out before the click.
    testing_support::WhileShown<frmPanelButtonAssignment>([this] { choose(1176); },
                                                          [&editorTitle](frmPanelButtonAssignment& editor) {
                                                              editorTitle = editor.windowTitle();
                                                              editor.Command1[1]->click();
                                                          });
    EXPECT_EQ(editorTitle, "New Workbook Simulation Action Link");
    // Goes back to the diagram, since the drawing tools act on it.
    m_window->ShowMainView(0);
    // The Draw menu's tools 191 to 198 press their buttons.
    for (const auto& [id, kind] : {std::pair{191, tr10::kObjectLine}, std::pair{198, tr10::kObjectTextBox}}) {
        choose(id);
        EXPECT_EQ(Program().designInput.DrawingToolKind, kind) << id;
        // The buttons are numbered from the id less 190, so 191 is button 1 and 198 is button 8.
        EXPECT_TRUE(m_window->ribDrawingTool[static_cast<size_t>(id - 190)]->Value()) << id;
    }
}

// The Edit, Options, Insert and Help items reach their commands, which ask
// the subsystems that own the work; no file is chosen in the browser.
TEST_F(CommandDispatchTest, EditOptionsInsertAndHelpItemsRunTheirCommands) {
    showDocument(1);
    // Modal windows run their own event loop, in which this timer still fires, so each one that a
    // command opens is closed after about 10 ms. Without it the test would hang at the first
    // dialog.
    QTimer modalCloser;
    QObject::connect(&modalCloser, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    modalCloser.start(10);
    // The clipboard is empty: the paste drops the selection and reads nothing.
    const Calls paste = {};
    // The third value is left out for commands without a help topic and is then 0, which the loop
    // turns into an expected empty name.
    const struct {
        int32_t id;
        Calls calls;
        int32_t topic = 0;  // the help topic the command shows, 0 for none
    } rows[] = {
        {127, {}},
        {128, {}},
        {129, {}},  // nothing highlighted: nothing to cut
        {130, {}},
        {131, paste},
        {132, {}},
        {134, {}},
        {135, {}},
        {136, {}},
        {137, {}},
        {155, {}},
        {156, {}, 5801},
        {157, {}, 5700},
        {158, {}, 5501},
        {159, {}},
        {160, {}},
        {161, {}},
        {181, {}},
        {220, {}},
        {221, {}},
        {227, {}},
        {1240, {}},
        {1247, {}},
    };
    testing_support::ShownHelpTopics topics({5501, 5700, 5801});
    for (const auto& row : rows) {
        // Cleared for each row, so a topic from the command before cannot pass for this one's.
        topics.clear();
        EXPECT_EQ(choose(row.id), row.calls) << row.id;
        EXPECT_EQ(topics.last(), row.topic != 0 ? testing_support::HelpTopicName(row.topic) : "") << row.id;
    }
    // The row 161 in the table above has already run once, so the next run must switch it back.
    EXPECT_NE(GETSNAPGRIDENABLED(), 0) << "161 switched snapping on";
    EXPECT_TRUE(bar().find(161)->isChecked());
    choose(161);
    EXPECT_EQ(GETSNAPGRIDENABLED(), 0) << "and again off";
    EXPECT_FALSE(bar().find(161)->isChecked());
    m_window->ShowMainView(0);
    // The same id ran above with a document shown; here it must act on the diagram, which the undo
    // point below proves.
    EXPECT_TRUE(choose(132).empty())
        << "Delete works while the diagram is shown";
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 1) << "the delete's undo point";
    // The highest power point index before the command, so the test does not depend on what the
    // new diagram holds.
    const int32_t sets = GETUBPOWERPOINT();
    choose(166);
    EXPECT_GT(GETUBPOWERPOINT(), sets) << "a power point set";
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "the new set ends undo";
    // Set by hand to a value other than 0, because the power point command has just ended undo and
    // a reset could not be seen.
    Program().tables.UndoCaptions.currentKind = 2;
    choose(177);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "a transformer ends undo";
}

TEST_F(CommandDispatchTest, BothExitItemsCloseTheMainWindow) {
    for (const int32_t id : {126, 1110}) {
        // The first exit hid the window, so it is shown and active again before the second
        // command.
        activate();
        const std::string left = m_programTempFolder.file("Undo_Dat.Tmp");
        // The stream closes at once, so the file exists and is not held open when the exit deletes
        // it.
        std::ofstream(left) << "snapshot";
        EXPECT_EQ(choose(id), Calls{}) << id;
        EXPECT_FALSE(std::filesystem::exists(left)) << id << ": the temporary files are deleted";
        EXPECT_FALSE(m_window->isVisible()) << id;
    }
}

// A question a main-window command asks opens over the main window, though
// another window (the library window, used a moment before) is the active one.
TEST_F(CommandDispatchTest, AMainCommandsQuestionOpensOverTheMainWindow) {
    // Puts the program's own message boxes in place of the recorder, since the position can only
    // be measured on a real window.
    installProgramMessageBoxPresenter();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The two windows lie towards opposite corners of the screen, so a box centred over the wrong
    // one is clearly off.
    m_window->setGeometry(QRect(room.topLeft() + QPoint(20, 20), QSize(640, 480)));
    QWidget library(nullptr, Qt::FramelessWindowHint);
    library.setGeometry(QRect(room.bottomRight() - QPoint(340, 260), QSize(320, 240)));
    library.show();
    library.activateWindow();
    // Activation arrives through the window system some time after the call; the question must be
    // asked while the library window is the active one.
    ASSERT_TRUE(testing_support::waitUntil([&library] { return QApplication::activeWindow() == &library; }));
    QRect shown;
    testing_support::ModalScript script;
    // The frame is read while the box is open, and the click then lets the command return.
    script.then<QDialog>([&shown](QDialog& box) {
        shown = box.frameGeometry();
        box.findChild<QPushButton*>("Command1(1)")->click();
    });
    script.runGuarded([this] { bar().find(commands::kNewProjectDefault)->trigger(); });
    const QPoint off = shown.center() - m_window->frameGeometry().center();
    // Two pixels allow for the rounding when sizes are halved for centring.
    EXPECT_LE(std::abs(off.x()), 2) << shown.x() << "," << shown.y();
    EXPECT_LE(std::abs(off.y()), 2) << shown.x() << "," << shown.y();
    EXPECT_EQ(Program().windows.CommandWindow, nullptr) << "only while the command runs";
}

TEST_F(CommandDispatchTest, TheLoginTellsOfSuccessOnlyAndKeepsTheAnswer) {
    EXPECT_EQ(choose(101), Calls{}) << "a diagram without a password logs in at once";
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "You have successfully logged into this project.");
    EXPECT_EQ(m_messages.requests()[0].caption, "The Trellisande");
    EXPECT_EQ(m_messages.requests()[0].style, platform::user::MB_ICONASTERISK);
    // The password window is closed with its close box.
    ACCESSPASSWORD(1, 1, "secret");
    QTimer closer;
    // The password window waits in its own event loop, so it is closed from a timer, which the
    // user's close box would do as well.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(10);
    choose(101);
    // Taken away again, so that the diagram has no password when the fixture is torn down.
    ACCESSPASSWORD(1, 1, "");
    // Still the one message of the first login: giving up the password window says nothing.
    EXPECT_EQ(m_messages.requests().size(), 1u);
    // The answer of the login that worked is kept; the one that was given up does not take it
    // back.
    EXPECT_EQ(Program().session.DiagramLoginState, -1);
}

TEST_F(CommandDispatchTest, ARecentDiagramOpensOnlyWhenTheChangesAreDealtWith) {
    Program().Settings.recentDiagrams = {"/d/a.lad", "/d/b.lad", "", ""};
    // With the diagram marked as changed, each attempt to open another one asks first.
    ACCESSDIAGRAMMODIFIEDFLAG(1);
    // Cancel ends the command after the question, hence a single message in all.
    m_messages.answerNext(platform::user::IDCANCEL);
    EXPECT_EQ(choose(123), Calls{});
    EXPECT_EQ(m_messages.requests().size(), 1u);
    // Neither file is there: the open's own message names the one chosen.
    m_messages.answerNext(platform::user::IDNO);
    choose(123);
    m_messages.answerNext(platform::user::IDNO);
    choose(1106);
    // One question for the cancelled try, then a question and a not-found message for each of the
    // other two, 1 + 2 + 2. The not-found texts are therefore at index 2 and 4, and the second
    // question shows that the failed open left the change mark in place.
    ASSERT_EQ(m_messages.requests().size(), 5u);
    EXPECT_EQ(m_messages.requests()[2].text, "The file '/d/b.lad' could not be found.");
    EXPECT_EQ(m_messages.requests()[4].text, "The file '/d/a.lad' could not be found.");
}

TEST_F(CommandDispatchTest, TheSaveCommandsAskForANameOrUseTheDiagramsOwn) {
    testing_support::BrowserScript browser;
    testing_support::installScriptedFileBrowser(browser);
    // The slot names a file in a folder that is not there, so saving under that name fails with a
    // message that can be counted.
    Program().tables.RecentFileSlot[kDiagramFiles] = {"a.lad", "/d", ""};
    // These two are the Save As items of both menus and must open the browser although the diagram
    // has a name.
    for (const int32_t saveAs : {99, 1084}) {
        browser.runs.clear();
        choose(saveAs);
        ASSERT_EQ(browser.runs.size(), 1u) << saveAs;
        EXPECT_EQ(browser.runs[0].setupType, 1) << saveAs;
    }
    EXPECT_TRUE(m_messages.requests().empty()) << "a cancelled browser saves nothing";
    // The plain save items use the name in the slot, so the browser must stay closed and each save
    // gives one message.
    for (const int32_t save : {100, 1085}) {
        browser.runs.clear();
        choose(save);
        EXPECT_TRUE(browser.runs.empty()) << save;
    }
    ASSERT_EQ(m_messages.requests().size(), 2u) << "the folder of the diagram's own name is not there";
    EXPECT_EQ(m_messages.requests()[1].caption, "Save Diagram");
    // The seam was set up with a script that is local to this test, so it is taken out before the
    // script goes.
    Program().seams.LoadFileBrowser = nullptr;
}

TEST_F(CommandDispatchTest, TheSplitItemsFollowTheSplitMode) {
    // Item 146 goes from no split to mode 1 and from either split back to 0. Item 147 gives mode 2
    // from 0 and 1, and mode 1 when mode 2 is already set.
    const struct {
        int32_t mode;
        int32_t vertically;
        int32_t horizontally;
    } cases[] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    for (const auto& c : cases) {
        m_window->SetSplitMode(c.mode);
        choose(146);
        EXPECT_EQ(Program().views.SplitMode, c.vertically) << c.mode;
        // The first command changed the mode, so the starting value is set again before the
        // second.
        m_window->SetSplitMode(c.mode);
        choose(147);
        EXPECT_EQ(Program().views.SplitMode, c.horizontally) << c.mode;
    }
}

TEST_F(CommandDispatchTest, TheLayerItemsToggleTheirButtons) {
    const struct {
        int32_t id;
        RibbonButton* button;
    } rows[] = {{151, m_window->ribGridLayerVisible},
                {152, m_window->ribReferenceBoxes},
                {153, m_window->ribDrawingLayerVisible}};
    for (const auto& row : rows) {
        // Compared with the state before, not with a fixed one, because the test is about the
        // change and not about the defaults.
        const bool before = row.button->Value();
        choose(row.id);
        EXPECT_NE(row.button->Value(), before) << row.id;
    }
}

TEST_F(CommandDispatchTest, PowerAndSoundEffectsActOnlyWhileTheyMay) {
    // The command of the menu has to respect the switch picture: while that is disabled, the power
    // must stay as it is.
    m_window->PowerSwitchImage->setEnabled(false);
    EXPECT_TRUE(choose(3).empty());
    m_window->PowerSwitchImage->setEnabled(true);
    // A description being typed is stored before the power goes on.
    Program().textEdits.SymbolTextEdit = {1, 0, 0, 0, 2, 1, 3, shell::kDescriptionText, {}, {}};
    m_window->Text1[0]->setEnabled(true);
    // The edit set up above belongs to rung 2, side 1, column 3; this box holds the text that has
    // not been stored yet.
    m_window->Text1[0]->setPlainText("K1");
    choose(3);
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
    // An index above 0 means that the cell now has a description, so the typed text was stored on
    // the way to switching on.
    EXPECT_GT(GETLADINDEXDESCRIPTIONPTR(2, 1, 3), 0) << "stored before";
    // The switch takes the next press once the events of the power-on are handled.
    QCoreApplication::sendPostedEvents();
    choose(3);
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff);
    CommandBar::setEnabled(bar().find(160), false);
    // Calls the dispatch directly, because a disabled action would ignore a trigger and the
    // dispatch's own check would never be reached.
    Execute({160, "Sound Effects Enabled", ""});
    SoundEffectsInfo sounds{};
    ACCESSSOUNDEFFECTSINFO(0, &sounds);
    EXPECT_EQ(sounds.enabled, 0) << "the disabled item switches nothing on";
}

TEST_F(CommandDispatchTest, SupportMailAndWebPagesOpenTheirAddresses) {
    choose(222);
    choose(1246);
    choose(224);
    // The blank in the subject is encoded as %20, as a mailto address requires.
    EXPECT_EQ(m_opened, (QStringList{"mailto:" + QString(kDefaultSupportAddress) + "?body=&subject=Support%20Inquiry",
                                     kLearningCenterAddress, kHomePageAddress}));
    EXPECT_EQ(PendingCalls().size(), 0u) << "the web pages go straight to the desktop";
    EXPECT_TRUE(m_messages.requests().empty()) << "what opened needs no word";
}

TEST_F(CommandDispatchTest, AnAddressTheSystemCannotOpenIsGivenToTheUser) {
    m_openResult = -1;
    // A row with an empty text is checked only for the address, caption and style; the full
    // wording is compared once for mail and once for the web.
    const struct {
        int32_t id;
        std::string address;
        std::string text;
    } rows[] = {
        {222, kDefaultSupportAddress,
         "No e-mail program could be started to write to VEK Software Technical Support.\r\n\r\n"
         "Please send your e-mail to support@example.com with the subject \"Support Inquiry\"."},
        {1242, kDefaultSupportAddress, ""},  // the documents' Help menu: the same message
        {225, kVersionHistoryAddress,
         "No web browser could be started to show the page.\r\n\r\n"
         "Please open https://www.example.com/vek-software/trellisande/version-history in your web browser."},
        {1244, kHomePageAddress, ""},
    };
    for (const auto& row : rows) {
        // The recorder keeps the messages of earlier rows, so each row is judged by the growth.
        const size_t before = m_messages.requests().size();
        choose(row.id);
        ASSERT_EQ(m_messages.requests().size(), before + 1) << row.id;
        const platform::user::MessageBoxRequest& told = m_messages.requests().back();
        EXPECT_NE(told.text.find(row.address), std::string::npos) << row.id << ": " << told.text;
        if (!row.text.empty()) {
            EXPECT_EQ(told.text, row.text) << row.id;
        }
        EXPECT_EQ(told.caption, "The Trellisande") << row.id;
        EXPECT_EQ(told.style, platform::user::MB_ICONASTERISK) << row.id;
    }
}

TEST_F(CommandDispatchTest, TheClipModeMovesTheToolbarOutOfThePanesWayAndEscapeGivesItBack) {
    // The band below the command bars and the panes below it, as start-up leaves them.
    m_window->SetToolBarPosition();
    shell::ResizeDiagramWindows(false, false, true);
    const QWidget* band = m_window->pnlToolBar[11];
    const QWidget* panes = m_window->picwindow[3];
    const QRect bandPlace = band->geometry();
    ASSERT_TRUE(band->isVisible());
    // A rectangle's bottom is the last row inside it, so the next free row, where the panes begin,
    // is one further.
    ASSERT_EQ(panes->y(), bandPlace.bottom() + 1);

    // The handle is only compared with the later one; a new layout of the panes makes new bitmaps.
    const int32_t gridBefore = GETSNAPGRIDBITMAPHDC(0);
    choose(103);
    EXPECT_NE(GETSNAPGRIDBITMAPHDC(0), gridBefore) << "the panes' new layout rebuilt the snap grid's bitmaps";
    EXPECT_TRUE(Program().session.DiagramClipMode);
    EXPECT_EQ(Program().session.DiagramClipSaveKind, 1);
    for (const int32_t pane : {0, 1}) {
        EXPECT_EQ(m_window->picwindow[pane]->cursor().shape(), Qt::BitmapCursor) << pane;
    }
    EXPECT_FALSE(band->isVisible()) << "the toolbar is out of the way";
    // With the band hidden the panes start where it began, not just below it.
    EXPECT_EQ(panes->y(), bandPlace.top()) << "the panes took the toolbar's room";

    // Escape in a pane's poll ends the clip mode.
    platform::user::setKeyDown(platform::user::VK_ESCAPE, true);
    editing::TrackDiagramMouse();
    platform::user::setKeyDown(platform::user::VK_ESCAPE, false);
    EXPECT_FALSE(Program().session.DiagramClipMode);
    EXPECT_TRUE(band->isVisible()) << "the toolbar is back";
    EXPECT_EQ(band->geometry(), bandPlace);
    // The same condition as before the clip mode, so leaving it restores the layout completely.
    EXPECT_EQ(panes->y(), bandPlace.bottom() + 1);
}

TEST_F(CommandDispatchTest, WireStylesAndLabelsChangeOnTheHighlightedCells) {
    using namespace block_fixture;
    SIZELADINDEXARRAY(4, 4);
    // The first cell has style 3 at its last two places and the second at the fifth only, so the
    // test can tell places with a style from those without.
    putCell({1, 1, 1, -1, {0, 0, 0, 0, 3, 3}});
    putCell({1, 1, 2, -1, {0, 0, 0, 0, 3, 0}});
    Program().CurrentHighlightArea = block({1, 1, 1, 0, 0, 2, 1});
    // Adds an item under menu 138 as opening the Edit menu would and triggers it; its last
    // argument "7" is the style that the cells get.
    bar().add(CommandBar::Kind::Command, 138, 140, "Red", false, "7")->trigger();
    EXPECT_EQ(stylesAt(1, 1, 1), (WireStyleBytes{0, 0, 0, 0, 7, 7}));
    // The place that held 0 stays 0: the command changes the styles that are there and adds none.
    EXPECT_EQ(stylesAt(1, 1, 2), (WireStyleBytes{0, 0, 0, 0, 7, 0}));

    // The lock is the lowest bit of the flags, so the other bits do not disturb the comparison.
    const auto locks = [] { return std::vector<int32_t>{cellAt(1, 1, 1).flags & 1, cellAt(1, 1, 2).flags & 1}; };
    // Locks both cells first, as the command chooses its direction by what it finds.
    SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(-1, &Program().CurrentHighlightArea);
    choose(144);
    EXPECT_EQ(locks(), (std::vector<int32_t>{0, 0})) << "all locked: all unlocked";
    // The cell is read, changed in one bit and written back, so the rest of it is kept; now one
    // cell is locked and the other is not.
    LadIndexCell locked = cellAt(1, 1, 1);
    locked.flags |= 1;
    SETLADINDEX(1, 1, 1, &locked);
    choose(144);
    EXPECT_EQ(locks(), (std::vector<int32_t>{1, 1})) << "one unlocked: all locked";
}

TEST_F(CommandDispatchTest, ShortcutsReachTheViewsCommandsOnlyWhileTheyAreOffered) {
    using namespace block_fixture;
    m_window->ShowMainView(0);
    // A shortcut updates its menu first, as opening it would: nothing highlighted, nothing to cut.
    EXPECT_TRUE(pressCtrl(Qt::Key_X).empty());
    SIZELADINDEXARRAY(4, 4);
    // The cut needs a place for its files, so the program's temporary folder is moved to one that
    // belongs to this test.
    testing_support::TemporaryFolder temporary;
    Program().ApplicationFolders.TempFolder = QString::fromStdString(temporary.path());
    // A lambda because the highlight is needed twice: the second check must not pass merely
    // because the cut left nothing highlighted.
    const auto highlightTwoCells = [] {
        Program().CurrentHighlightArea = block({1, 1, 1, 0, 0, 2, 1});
        Program().CurrentHighlightArea.width = 2;
        Program().CurrentHighlightArea.height = 1;
    };
    highlightTwoCells();
    // Set to -1, so the 0 found after the cut shows that the cell was really emptied.
    SETLADINDEXSYMBOLPTR(1, 1, 1, -1);
    pressCtrl(Qt::Key_X);
    // The window has to be active again, or the next shortcuts would not be found.
    activate();  // the cut's progress window took the focus
    EXPECT_EQ(Program().session.CopyDataKind, 2) << "the shortcut cuts the diagram's cells";
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 1, 1), 0);
    highlightTwoCells();
    // The highlight is back, so the only thing that can stop Ctrl+X now is the disabled menu.
    CommandBar::setEnabled(bar().menuOf(2)->menuAction(), false);
    EXPECT_TRUE(pressCtrl(Qt::Key_X).empty()) << "its menu is disabled";
    EXPECT_EQ(pressCtrl(Qt::Key_P), (Calls{"frmDiagramPrintPreview.Setup(0, 0, 0, 0, 0)"})) << "Ctrl+P prints the diagram";
    // Remembered here, so the login messages are counted from this point on.
    const size_t asked = m_messages.requests().size();
    pressCtrl(Qt::Key_L);
    EXPECT_EQ(m_messages.requests().size(), asked + 1) << "the login answers";

    showDocument(3);
    pressCtrl(Qt::Key_L);
    EXPECT_EQ(m_messages.requests().size(), asked + 2) << "the login in every view";
    EXPECT_TRUE(pressCtrl(Qt::Key_G).empty());
    EXPECT_TRUE(pressCtrl(Qt::Key_T).empty());
    // The same key as in the diagram, now with another command behind it; the argument is the view
    // less one.
    EXPECT_EQ(pressCtrl(Qt::Key_P), Calls{"ShowDocumentPrintPreview(2)"}) << "the workbook's print";
}

TEST_F(CommandDispatchTest, TheViewModesKeepTheHeaderAndFooterButtonsForThePageLayoutOnly) {
    documents::DocumentTextControl& text = showDocument(1);
    // Page layout comes first, so the button is seen enabled and the following rows show that it
    // is disabled again.
    const struct {
        int32_t id;
        int32_t mode;
        bool displayButton;
    } modes[] = {{1141, 2, true}, {1140, 0, false}, {1142, 3, false}};
    for (const auto& row : modes) {
        choose(row.id);
        EXPECT_EQ(text.ViewMode(), row.mode) << row.id;
        EXPECT_EQ(m_window->ribDocumentToolbar[19]->isEnabled(), row.displayButton) << row.id;
    }
}

TEST_F(CommandDispatchTest, TheDocumentRowsActOnTheShownTextControl) {
    documents::DocumentTextControl& text = showDocument(1);
    text.setPlainText("pump motor");
    QTextCursor caret = text.textCursor();
    // Puts the caret inside the word without selecting anything, the case in which Delete must
    // leave the text alone.
    caret.setPosition(4);
    text.setTextCursor(caret);
    choose(1130);
    EXPECT_EQ(text.toPlainText(), "pump motor") << "nothing selected, nothing deleted";
    // Selects the whole text, so the same delete command now has something to remove.
    choose(1131);
    EXPECT_EQ(text.textCursor().selectedText(), "pump motor");
    choose(1130);
    EXPECT_TRUE(text.toPlainText().isEmpty());

    choose(1152);
    EXPECT_EQ(text.Zoom(), 50);
    choose(1144);
    EXPECT_TRUE(text.ControlCharacters());

    const struct {
        int32_t id;
        QTextListFormat::Style style;
    } lists[] = {{1187, QTextListFormat::ListDecimal},    {1188, QTextListFormat::ListLowerAlpha},
                 {1189, QTextListFormat::ListUpperAlpha}, {1190, QTextListFormat::ListLowerRoman},
                 {1191, QTextListFormat::ListUpperRoman}, {1192, QTextListFormat::ListDisc}};
    for (const auto& list : lists) {
        choose(list.id);
        // Stops here when there is no list, because the next line reads its format.
        ASSERT_NE(text.textCursor().currentList(), nullptr) << list.id;
        EXPECT_EQ(text.textCursor().currentList()->format().style(), list.style) << list.id;
    }

    // Two settings change together: scale 1 goes with ruler unit 0, and scale 0 with ruler unit 2.
    choose(1147);
    EXPECT_EQ(Program().Settings.measurementScale, 1);
    EXPECT_EQ(Program().Settings.rulerUnit, 0);
    choose(1146);
    EXPECT_EQ(Program().Settings.measurementScale, 0);
    EXPECT_EQ(Program().Settings.rulerUnit, 2);
}

// The scale shows at once: the tick of its item, the rulers' marks and the
// unit of every document control, which the document windows measure in.
TEST_F(CommandDispatchTest, TheMeasurementScaleChangesTheTickTheRulersAndTheDocumentsAtOnce) {
    showDocument(1);
    documents::DocumentRuler& ruler = *m_window->Documents->TXRuler1[0];
    // Needed before any picture is taken, since two pictures of a ruler without width would be
    // equal and the comparison below would prove nothing.
    ASSERT_TRUE(ruler.isVisible() && ruler.width() > 0) << "the ruler shows across the document";
    // The ruler starts in inches; this picture is the measure for both steps, so going back to
    // inches has to give the same marks again.
    const QImage inches = ruler.grab().toImage();
    const struct {
        int32_t id;
        int32_t unit;
        bool sameMarksAsInches;
    } scales[] = {{1147, documents::kRulerCentimetres, false}, {1146, documents::kRulerInches, true}};
    for (const auto& scale : scales) {
        choose(scale.id);
        EXPECT_TRUE(bar().find(scale.id)->isChecked()) << scale.id;
        // The two items exclude each other, so the tick of the other one must go.
        EXPECT_FALSE(bar().find(scale.id == 1147 ? 1146 : 1147)->isChecked()) << scale.id;
        EXPECT_EQ(ruler.unit(), scale.unit) << scale.id;
        // Goes through the controls of all the documents, not just the shown one, as the setting
        // holds for the program.
        for (const documents::DocumentTextControl* text : m_window->Documents->txMainDocument) {
            EXPECT_EQ(text->RulerUnit(), scale.unit) << scale.id << ", " << text->objectName().toStdString();
        }
        EXPECT_EQ(ruler.grab().toImage() == inches, scale.sameMarksAsInches) << scale.id;
    }
}

TEST_F(CommandDispatchTest, TableRowsChangeTheTableAtTheCaret) {
    documents::DocumentTextControl& text = showDocument(3);
    QTextCursor caret = text.textCursor();
    QTextTable* table = caret.insertTable(2, 2);
    // The commands work on the table around the caret, so the caret has to be set into a cell
    // first.
    text.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    choose(1213);
    choose(1214);
    // The two commands add one column and one row between them, from 2 by 2 to 3 by 3, and the
    // next two take them away again.
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->rows(), 3);
    choose(1222);
    choose(1223);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->rows(), 2);
    // The lines are on to begin with, so a single run of the toggle has to switch them off, both
    // in the control and in the table's own format.
    EXPECT_TRUE(text.TableGridLines());
    choose(1235);
    EXPECT_FALSE(text.TableGridLines());
    EXPECT_EQ(table->format().borderStyle(), QTextFrameFormat::BorderStyle_None) << "no lines drawn";
}

} // namespace
