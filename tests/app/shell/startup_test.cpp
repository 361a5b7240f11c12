/*
 * Starts the program as a whole, in two ways. One group calls StartProgram inside the test process
 * on a private folder tree, with message boxes recorded and answered from a queue, and then looks
 * at the windows, the engine and the settings. The other group runs the built program as a
 * separate process and judges it by its exit code, its message log and the pictures and files it
 * leaves. Answers and scripts for modal windows must be queued before the call that raises them,
 * since that call does not return until they are dealt with.
 */
#include "app/base/web_addresses.h"
#include "app/shell/startup.h"

#include "app/base/application_folders.h"
#include "app/base/ini_values.h"
#include "app/base/pane_buffers.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/skin_file.h"
#include "app/base/symbol_library_index.h"
#include "app/documents/document_controls.h"
#include "app/editing/diagram_clip.h"
#include "app/editing/input_poll.h"
#include "app/editing/symbol_placing.h"
#include "app/forms/documents/frmHyperLink.h"
#include "app/forms/output/frmExport.h"
#include "app/forms/output/frmWireLabelPageOptions.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmMsgBox.h"
#include "app/forms/shell/frmSplashScreen.h"
#include "app/forms/projects/frmGetValues.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/simulation_log_pane.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/message_presenter.h"
#include "app/shell/options_commands.h"
#include "platform/gdi/surfaces.h"
#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/library_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/run_tree.h"
#include "tests/app/shell/in_process_startup.h"
#include "tests/app/shell/program_runs.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/scripted_input.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <csignal>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace shell;
using namespace platform::user;
using testing_support::InProcessStartUp;
using testing_support::kLearningCenterQuestion;
using testing_support::LastRunEnded;
using testing_support::RunTree;
using testing_support::nextStartLoadsTheCopyLeft;
using testing_support::runProgram;
using testing_support::startAutosavingRun;
using testing_support::ProgramRun;

// The recorder catches the message boxes, so a count of texts() also proves that no unexpected
// question came up. Tests that start the program more than once call reset() between the starts.
class StartProgramTest : public ::testing::Test {
protected:
    void reset() { m_startUp.reset(); }

    // In the order shown, and covering every start made by the test so far, not just the latest.
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const MessageBoxRequest& request : m_messages.requests()) shown.push_back(request.text);
        return shown;
    }
    static bool wasCalled(const std::string& call) {
        const std::vector<std::string>& calls = PendingCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // The start-up object takes the tree by reference, so the tree is declared first and outlives
    // it.
    RunTree m_tree;
    InProcessStartUp m_startUp{m_tree};
    MessageBoxRecorder m_messages;
};

// The broad check of a normal first start: flags, windows, timers, engine state, folders and skin
// as they stand once StartProgram has returned. A single answer is queued, for the learning-centre
// question.
TEST_F(StartProgramTest, ShowsTheNewDiagramInTheEnabledWindowAndStartsThePoll) {
    m_messages.answerNext(IDNO);
    StartProgram();
    EXPECT_EQ(texts().size(), 1u) << "only the learning-centre question";
    const RunFlags& flags = Program().flags;
    EXPECT_TRUE(flags.ScreenReady && flags.MainWindowReady && flags.SettingsLoaded);
    EXPECT_FALSE(flags.StartingUp);
    frmMain& window = *Program().windows.MainWindow;
    EXPECT_TRUE(window.isVisible() && window.isEnabled());
    EXPECT_TRUE(window.Timer2[0]->isActive());
    EXPECT_FALSE(window.Timer2[1]->isActive());
    EXPECT_EQ(window.picwindow[2]->size(), QSize(15, 15)) << "the scratch picture";
    EXPECT_EQ(window.font().family(), Program().fonts.DiagramDefaultFont);
    EXPECT_EQ(window.ZoomPercentComboBox[0]->currentText(), "100%");
    EXPECT_EQ(static_cast<const QLabel*>(window.pnlstatus[1])->text(), "Ladder Diagram Design");
    EXPECT_TRUE(window.MenuBar->actions().front()->isVisible()) << "the diagram's menu set";
    EXPECT_EQ(Program().views.MainView, 0);
    EXPECT_EQ(Program().views.SplitMode, Program().Settings.splitMode) << "the saved split mode";
    EXPECT_FALSE(Program().windows.SymbolLibraryWindow->isVisible()) << "the library shows only when saved shown";
    for (const char* tool : {"frmToolTip", "frmSymbolLibrary"}) {
        // Direct children only, so a tool window owned by some other window would not be found and
        // the test would fail.
        const QWidget* toolWindow = window.findChild<QWidget*>(tool, Qt::FindDirectChildrenOnly);
        ASSERT_NE(toolWindow, nullptr) << tool << " is owned by the main window";
        EXPECT_TRUE(toolWindow->isWindow() && !toolWindow->isVisible()) << tool;
    }
    EXPECT_NE(Program().windows.ToolTipWindowHandle, 0);
    EXPECT_EQ(GETGLBPOWERSWITCH(), 0);
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    EXPECT_EQ(size.rungs, 50) << "the built-in project template's";
    EXPECT_EQ(size.columns, 15);
    EXPECT_EQ(Program().startUp.EngineVersion, 1043);
    EXPECT_EQ(window.Documents->txMainDocument[0]->ViewMode(), 2) << "the document view modes' defaults";
    EXPECT_EQ(window.Documents->txMainDocument[3]->ViewMode(), 3);
    // Both sides are brought to the same pixel format, since images of different formats do not
    // compare equal. The pane must show exactly what was drawn into its memory buffer.
    EXPECT_EQ(window.picwindow[0]->grab().toImage().convertToFormat(QImage::Format_RGB32),
              platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image)
        << "pane 0 shows its drawn buffer";
    const ApplicationFolderPaths& folders = Program().ApplicationFolders;
    // The temporary folder's parent must be the folder that holds all instances, so each running
    // copy works in a subfolder of its own.
    EXPECT_EQ(QFileInfo(folders.TempFolder).path(), m_tree.instancesFolder())
        << "the instance's own folder inside the shared one";
    EXPECT_TRUE(QFileInfo::exists(folders.SymbolLibrariesFolder + "/Default Library.SLB"))
        << "the library the settings name by default is where start-up looks for libraries";
    EXPECT_TRUE(Program().skin.SkinLoaded) << "the shipped skin in the skins folder";
    EXPECT_EQ(Program().skin.SheetHue, 144) << "the saved hue level 170";
    EXPECT_EQ(QDir(folders.TempFolder).entryList(QDir::Files | QDir::NoDotAndDotDot).count("_temp.bmp"), 0);
    EXPECT_EQ(window.windowTitle(), "The Trellisande, Version 10.4.4");
    const ucAnimatedBorder* border = window.Documents->ucAnimatedBorderSimulationActionLink[0];
    EXPECT_EQ(border->AnimationSpeed(), 70);
    EXPECT_FALSE(border->AnimationEnabled());
    EXPECT_FALSE(border->isVisible());
}

// Follows one symbol through the program: from the library's list to the current selection, into
// the main window's picture and finally into a cell of the diagram.
TEST_F(StartProgramTest, TheLibraryWindowShowsTheDefaultLibraryAndItsCurrentSymbol) {
    m_messages.answerNext(IDNO);
    StartProgram();
    frmSymbolLibrary& library = *Program().windows.SymbolLibraryWindow;
    EXPECT_TRUE(library.windowTitle().startsWith("Symbol Library - Default Library,  "))
        << library.windowTitle().toStdString();
    EXPECT_TRUE(library.windowTitle().endsWith("% Full"));
    EXPECT_GT(library.LibrarySymbolCount, 3);
    // The display list is read from index 1 for the first symbol; the click below on the second
    // cell is accordingly compared with index 2.
    EXPECT_EQ(library.LibrarySelection[0], library.LibraryDisplayList[1]) << "the first symbol is current";
    shell::Execute(CommandItem{148, "Display Symbol &Library", {}});
    EXPECT_TRUE(library.isVisible());
    // Copied, so that drawing done by the click cannot change the picture kept for the comparison.
    const QImage before = Program().windows.MainWindow->picSymbol[0]->Surface().copy();
    const int32_t cell = library.PRV_GridCellBoxSize;
    testing_support::ensureInputStateFilter();
    testing_support::ScriptedInput input;
    // The point is the middle of the second cell in the top row. With a box of 19 pixels it is
    // (28, 9), and the selection frame is then expected at (20, 1).
    input.play({{1, {}, library.Picture1, QPoint(cell + cell / 2, cell / 2), 2}});
    EXPECT_EQ(library.LibrarySelection[0], library.LibraryDisplayList[2]) << "a click makes another symbol current";
    EXPECT_NE(Program().windows.MainWindow->picSymbol[0]->Surface(), before) << "the main window shows it";
    EXPECT_TRUE(library.picSelectionFrame->isVisible());
    EXPECT_EQ(library.picSelectionFrame->pos(), QPoint(cell + 1, 1));
    // Placing takes the current symbol from its library.
    editing::PlaceSymbol(2, 1, 2, 0, 1);
    // Reads back the same rung, position and column that PlaceSymbol was given; a pointer above 0
    // means that the cell now holds a symbol.
    LadIndexCell placed{};
    GETLADINDEX(2, 1, 2, &placed);
    ASSERT_GT(placed.symbolPointer, 0);
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(placed.symbolPointer, &symbol);
    // The engine's text fields have a fixed width, so the size is passed along and the padding
    // blanks are trimmed.
    const auto field = [](const char* text, size_t size) { return QString::fromLatin1(text, size).trimmed(); };
    EXPECT_EQ(field(symbol.name, sizeof symbol.name),
              shell::LibraryEntryName(library.LibraryIndexEntries[static_cast<size_t>(library.LibrarySelection[0])]));
    EXPECT_EQ(field(symbol.libraryName, sizeof symbol.libraryName), "Default Library");
}

// The middle of the symbol box of an empty rung cell of pane 0 that no other window covers.
std::optional<std::pair<std::array<int32_t, 2>, QPoint>> uncoveredEmptyCell(QWidget* pane) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    // GETSYMBOLLC and GETSYMBOLUR give a corner of the symbol box; half the symbol size added to
    // both coordinates leads to its middle.
    const int32_t half = GETSYMBOLSIZE(0) / 2;
    for (int32_t rung = 2; rung <= 8; ++rung) {
        for (int32_t column = 1; column <= 8; ++column) {
            const QPoint point(GETSYMBOLLC(&display, &sizes, column, 1) + half,
                               GETSYMBOLUR(&display, &sizes, rung, 1) + half);
            // A cell that holds a symbol, or whose middle is scrolled or cut out of the pane,
            // cannot serve for the click.
            if (GETLADINDEXSYMBOLPTR(rung, 1, column) != 0 || !pane->rect().contains(point)) continue;
            // Asks which widget lies on top at that place of the screen. The library window may
            // cover part of the pane, and a click there would not reach the diagram.
            if (QApplication::widgetAt(pane->mapToGlobal(point)) == pane) return std::pair{std::array{rung, column}, point};
        }
    }
    // All 56 cells tried, 7 rungs by 8 columns, were taken, outside or covered. The caller asserts
    // on the result before using it.
    return std::nullopt;
}

TEST_F(StartProgramTest, AClickOnAnEmptyCellPlacesTheSymbolTheLibraryShownAtStartUpSelects) {
    // Written before the start, because the start is what reads it and shows the library window.
    WriteINIValue(m_tree.documentsFolder() + "/Program Files/Trellisande.ini", "Windows", "Symbol Library", "True");
    m_messages.answerNext(IDNO);
    StartProgram();
    frmMain& window = *Program().windows.MainWindow;
    frmSymbolLibrary& library = *Program().windows.SymbolLibraryWindow;
    ASSERT_TRUE(library.isVisible());
    const int32_t current = library.LibrarySelection[0];
    // Must be a real entry, since it is used as an index into the library's entries just below.
    ASSERT_GT(current, 0);
    const QString shown = library.lblSymbolName->text();
    EXPECT_EQ(shown, shell::LibraryEntryName(library.LibraryIndexEntries[static_cast<size_t>(current)]));
    EXPECT_TRUE(library.picSelectionFrame->isVisible()) << "the frame marks the current symbol's cell";
    // The click activates the main window and focuses the pane, as the window system does.
    window.Timer2[0]->stop();
    window.windowHandle()->requestActivate();
    // Activation is only requested above and arrives with later events, so the test waits until
    // the window really is active.
    ASSERT_TRUE(testing_support::waitUntil([&window] { return QApplication::activeWindow() == &window; }));
    window.picwindow[0]->setFocus();
    // Looked for after the activation, because raising the main window can change which cells are
    // covered.
    const auto cell = uncoveredEmptyCell(window.picwindow[0]);
    ASSERT_TRUE(cell);
    const auto [rung, column] = cell->first;
    testing_support::ensureInputStateFilter();
    {
        testing_support::ScriptedInput input;
        input.play({{1, {}, window.picwindow[0], cell->second, 2}});
        // With the timer stopped, each call is one pass of the poll made by hand. Ten passes are
        // the limit, so a script that is never used up makes the test fail rather than hang.
        for (int tick = 0; tick < 10 && !input.done(); ++tick) editing::TrackDiagramMouse();
        // One further pass, for the input state left when the script has run out.
        editing::TrackDiagramMouse();
    }
    // The cell was chosen for having pointer 0, so a value above 0 can only come from the click.
    const int32_t placed = GETLADINDEXSYMBOLPTR(rung, 1, column);
    ASSERT_GT(placed, 0);
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(placed, &symbol);
    EXPECT_EQ(QString::fromLatin1(symbol.name, sizeof symbol.name).trimmed(), shown);
}

using Buttons = std::vector<QAbstractButton*>;

// Shows the window the opener opens and clicks its buttons in turn, the last
// one closing it.
template <class Window>
std::function<void()> clickingIn(const std::function<void()>& opener,
                                 const std::function<Buttons(Window&)>& buttons) {
    // Both functions are captured by value, because the returned step runs long after the
    // arguments of clickingIn are gone.
    return [opener, buttons] {
        testing_support::WhileShown<Window>(opener, [&buttons](Window& window) {
            // The list of buttons is asked for once the window exists, as the buttons are its
            // members. Their order counts: a button that closes the window must come last.
            for (QAbstractButton* button : buttons(window)) QTest::mouseClick(button, Qt::LeftButton);
        });
    };
}

// Every file browser of the program, opened as a user opens it after a fresh
// start, starts in the documents folder or in its own folder there: one that
// remembers no folder yet (the clip's, the logs', the documents' inserts and
// exports, the links', the wizard's documents, the converter's) in the
// documents folder itself, never in the program's or the data folder.
TEST_F(StartProgramTest, EveryFileBrowserStartsInTheDocumentsFolderOrItsOwnFolderThere) {
    m_messages.answerNext(IDNO);
    StartProgram();
    frmMain& window = *Program().windows.MainWindow;
    window.Timer2[0]->stop();
    // The scripted browser stands in front of the real one: it notes the folder it was asked to
    // start in and gives the answer set beforehand.
    testing_support::BrowserScript browsers;
    testing_support::installScriptedFileBrowser(browsers);
    const auto command = [&window](int32_t id) {
        QAction* item = window.commandbarMainMenu->find(id);
        // An assertion inside a lambda leaves just the lambda. The test goes on, and the count of
        // browser runs below then fails too.
        ASSERT_TRUE(item != nullptr && item->isEnabled()) << id;
        item->trigger();
    };
    const QString legend = m_tree.documentsFolder() + "/Legends/Plant Legend.LEG";
    // One row per way of reaching a browser. A row that opens several lists a folder for each, in
    // the order they open; an empty name means the documents folder itself.
    const struct {
        const char* name;
        std::function<void()> open;
        // Below the documents folder, one per browser the steps open.
        QStringList folders;
    } uses[] = {
        {"Open Project", [&] { command(98); }, {"Sample Ladder Diagrams"}},
        {"Save Project As", [&] { command(99); }, {"Sample Ladder Diagrams"}},
        {"Grab A Diagram Clip",
         [&] {
             command(103);
             testing_support::ensureInputStateFilter();
             testing_support::ScriptedInput input;
             // The script presses at (40, 30), drags to (250, 170) and lets go there. It is set up
             // before GrabDiagramClip, which has to see the drag while it runs.
             input.play({{1, {}, window.picwindow[0], {40, 30}, 2},
                         {1, {}, window.picwindow[0], {250, 170}, 4},
                         {0, {}, window.picwindow[0], {250, 170}, 2}});
             editing::GrabDiagramClip(0);
         },
         {""}},
        {"Insert and Save Diagram Template", [&] { command(136), command(137); }, {"Templates", "Templates"}},
        {"the four modules", [&] { command(181), command(182), command(183), command(184); },
         {"PLC IO Modules", "Terminal Strips", "Soft Starter Modules", "Variable Speed Drive Modules"}},
        {"the simulation log's Open and Save",
         [&] { window.simulationLog().item(1)->trigger(), window.simulationLog().item(2)->trigger(); }, {"", ""}},
        {"the library's path", [] { Program().windows.SymbolLibraryWindow->commandbarMainMenu->find(14)->trigger(); },
         {"Symbol Libraries"}},
        {"Export's Save",
         clickingIn<frmExport>([&] { command(102); },
                               [](frmExport& exporting) { return Buttons{exporting.Command1[0], exporting.Command1[1]}; }),
         {"Exported Files"}},
        {"the converter of the Environment Options",
         clickingIn<frmSetup>([&] { command(157); },
                              [](frmSetup& options) { return Buttons{options.Command1[4], options.Command2[1]}; }),
         {""}},
        {"the legend's Add, Save As and Change Picture",
         [&] {
             testing_support::WhileShown<frmDiagramOptions>([] { ShowDiagramOptions(2); }, [&](frmDiagramOptions& options) {
                 // Add gets a file name here, so that a legend is there for the steps that follow.
                 // The answer goes back to cancel right after it, and the browsers opened later
                 // change nothing.
                 browsers.answer(legend);
                 options.Command2[2]->click();
                 browsers.answerCancel();
                 options.Command2[6]->click();
                 QTest::mouseClick(options.Picture1[1], Qt::LeftButton, {}, {20, 20});
                 options.Command2[5]->click();
                 options.Command2[1]->click();
             });
         },
         {"Legends", "Legends", ""}},
        {"the New Project Wizard's browsers",
         [&] {
             // Queued ahead for a message box met on this path, because nobody is there to answer
             // it while the wizard is run.
             m_messages.answerNext(IDYES);
             testing_support::ModalScript script;
             script.then<frmNewProject>([](frmNewProject& wizard) {
                 // Six buttons, in the same order as the six folders expected for this row.
                 for (QPushButton* browse : {wizard.cmdDiagramBrowse[0], wizard.cmdLegendBrowse[0],
                                             wizard.cmdDocumentBrowse[0], wizard.cmdWorkbookBrowse[0],
                                             wizard.cmdNotesBrowse[0], wizard.Command1[3]}) {
                     browse->click();
                 }
                 wizard.close();
             });
             // The script has to be complete before the command runs, since the wizard keeps the
             // command from returning until it is closed.
             script.runGuarded([&] { command(97); });
         },
         {"Templates", "Legends", "", "", "", "Project Wizard Templates"}},
        {"the wire-label page's Save As",
         clickingIn<frmWireLabelPageOptions>(
             [&] {
                 // The view is switched first because command() insists that the menu item is
                 // enabled.
                 window.ShowMainView(2);
                 command(1162);
             },
             [](frmWireLabelPageOptions& page) { return Buttons{page.Command1[2], page.Command1[1]}; }),
         {"Wire Label Templates"}},
        {"the document's Insert Text File, Export and Insert Image",
         [&] {
             window.ShowMainView(1);
             command(1170), command(1086), command(1171);
         },
         {"", "", ""}},
        {"the hyperlink's Browse",
         clickingIn<frmHyperLink>([&] { command(1173); },
                                  [](frmHyperLink& link) { return Buttons{link.Command1[2], link.Command1[1]}; }),
         {""}},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.name);
        // Leaves the browsers of this row alone in the list, so that they can be matched with its
        // folders by position.
        browsers.runs.clear();
        // Set anew for each row, since a row may have changed the answer. Cancelling also keeps a
        // row from opening or writing files that would influence the next.
        browsers.answerCancel();
        use.open();
        // Must stop the test on a difference, as the loop below indexes the runs by the row's
        // folders.
        ASSERT_EQ(browsers.runs.size(), static_cast<size_t>(use.folders.size()));
        for (qsizetype run = 0; run < use.folders.size(); ++run) {
            // Both paths are normalised first: for an empty folder name the expected path ends in
            // a slash, which the browser's path need not do.
            EXPECT_EQ(QDir::cleanPath(browsers.runs[static_cast<size_t>(run)].startFolder).toStdString(),
                      QDir::cleanPath(m_tree.documentsFolder() + '/' + use.folders[run]).toStdString())
                << "browser " << run;
        }
    }
}

TEST_F(StartProgramTest, TheLibraryComesBackAtItsSavedZoom) {
    // The value has a leading blank and no zero before the point, so the reading must accept a
    // number in that form.
    WriteINIValue(m_tree.documentsFolder() + "/Program Files/Trellisande.ini", "Symbol Library", "Zoom Level", " .5");
    m_messages.answerNext(IDNO);
    StartProgram();
    // One half is exact in binary, so comparing the floating-point values for equality is sound
    // here.
    EXPECT_EQ(Program().windows.SymbolLibraryWindow->LibraryZoom, 0.5f);
    EXPECT_EQ(Program().windows.SymbolLibraryWindow->PRV_GridCellBoxSize, 19);
}

// Compares the toolbars with what the start put into the engine and the settings: the text 50 x
// 15, for example, is the rung and column count of the built-in project.
TEST_F(StartProgramTest, TheToolbarsShowTheNewDiagramsSizeSpacingAndLayers) {
    m_messages.answerNext(IDNO);
    StartProgram();
    frmMain& window = *Program().windows.MainWindow;
    EXPECT_EQ(static_cast<const QLabel*>(window.pnlToolBar[5])->text(), "50 x 15");
    EXPECT_EQ(window.lblDiagramSpacingX->text(), "22%");
    EXPECT_EQ(window.lblDiagramSpacingY->text(), "22%");
    EXPECT_EQ(window.comboDiagramSpacingTextLayout->currentText(), "Maximum Text Area") << "the built-in project's";
    EXPECT_EQ(window.ribGridLayerLock->toolTip(), "Grid Layer Lock (Currently UNLOCKED)");
    EXPECT_EQ(window.ribReferenceBoxes->toolTip(), "Reference Boxes Are ON");
    // Called with 0 the engine function just reports whether wire colours are enabled, and the
    // button is pressed for the opposite answer.
    EXPECT_EQ(window.ribWireColors->Value(), ACCESSGLBWIRECOLORSENABLED(0, 0) == 0) << "pressed for scheme colours";
    EXPECT_GT(window.comboWireStyles->count(), 0);
    // Styles are numbered from 1 in the settings and from 0 in the list, hence the difference of
    // one.
    EXPECT_EQ(window.comboWireStyles->currentIndex(), Program().Settings.lastWireStyle - 1) << "the kept style";
    EXPECT_EQ(window.comboWireStyles->maxVisibleItems(), 500 / window.comboWireStyles->fontMetrics().height())
        << "a drop-down 500 pixels high";
}

// Goes through two starts on the same folder tree. The first changes the toolbar and the maximum
// and is closed by Unload; the second must find the choices in the files.
TEST_F(StartProgramTest, TheLogsToolbarChoicesAndItsMaximumSurviveARestart) {
    m_messages.answerNext(IDNO);
    StartProgram();
    frmMain* window = Program().windows.MainWindow;
    EXPECT_EQ(window->pnlSimulationLogStatus->text(), "Power Is Off - Log is Paused") << "the engine has the panel";
    EXPECT_EQ(GETLOGMAXLINES(), 5000) << "the default maximum";
    EXPECT_TRUE(window->simulationLog().item(6)->isChecked() && window->simulationLog().item(8)->isChecked());
    window->simulationLog().item(7)->trigger();
    window->simulationLog().item(8)->trigger();
    testing_support::ModalScript script;
    // The entry window is modal and opens inside the trigger below, so what to do in it is laid
    // down first.
    script.then<frmGetValues>([](frmGetValues& entry) {
        entry.Text1->setText("120");
        entry.Command1[0]->click();
    });
    window->simulationLog().item(5)->trigger();
    ASSERT_TRUE(script.done());
    // The shut-down writes the settings it keeps; the toolbar wrote its two already.
    Program().seams.EndProcess = [] {};
    bool cancel = false;
    // Unload is called directly in place of a user closing the window. The flag is passed by
    // reference, so it needs a variable.
    window->Unload(cancel);
    // Throws away the state of the first run, so the values checked below can only come from what
    // was written. The window pointer taken above must not be used after this.
    reset();
    m_messages.answerNext(IDNO);
    StartProgram();
    const SimulationLogPane& pane = Program().windows.MainWindow->simulationLog();
    // Items 6 and 7 exclude each other: triggering 7 in the first run took the check from 6, and
    // the restored pane shows the same pair.
    EXPECT_TRUE(pane.item(7)->isChecked() && !pane.item(6)->isChecked()) << "\"Stop \" pressed";
    EXPECT_FALSE(pane.item(8)->isChecked());
    EXPECT_EQ(Program().Settings.simulationLogEnabled, 0);
    EXPECT_EQ(Program().Settings.simulationLogClear, 0);
    EXPECT_EQ(GETLOGMAXLINES(), 120);
    EXPECT_EQ(Program().Settings.logMaxLines, 120);
}

// Looks into the start while it is under way. The events hook is the one place the test is called
// from in the middle of StartProgram, so the observations are made there.
TEST_F(StartProgramTest, ShowsTheSplashWhileLoadingAndUnloadsItBeforeTheWindowIsUsed) {
    bool splashShown = false;
    bool shownWithTheWindow = false;
    // The hook in place is kept and called at the end of the new one, so the start still gets the
    // work it expects from it.
    const std::function<void()> moveClock = Program().seams.ProcessEvents;
    Program().seams.ProcessEvents = [&, moveClock] {
        // Either window may not exist yet, or no longer, when events run, so both pointers are
        // checked on each pass.
        const frmSplashScreen* splash = Program().windows.SplashWindow;
        const frmMain* window = Program().windows.MainWindow;
        const bool splashVisible = splash != nullptr && splash->isVisible();
        // Once true the flag stays true, since the splash is already gone when the test looks at
        // it.
        splashShown = splashShown || splashVisible;
        shownWithTheWindow = shownWithTheWindow || (splashVisible && window != nullptr && window->isVisible());
        moveClock();
    };
    m_messages.answerNext(IDNO);
    StartProgram();
    EXPECT_TRUE(splashShown);
    EXPECT_FALSE(shownWithTheWindow) << "hidden before the main window shows";
    EXPECT_EQ(Program().windows.SplashWindow, nullptr) << "unloaded";
}

TEST_F(StartProgramTest, LearningCenterAnswersDecideWhetherItAsksAgain) {
    // Cancel leaves the result empty, so the question would come again; No and Yes both store 1.
    // Yes alone opens the address.
    const struct {
        int32_t answer;
        const char* result;
        bool opened;
    } cases[] = {{IDCANCEL, "", false}, {IDNO, "1", false}, {IDYES, "1", true}};
    for (const auto& c : cases) {
        // The answer of the row before is kept in this file, and with it there the question would
        // not be asked again.
        QFile::remove(m_tree.documentsFolder() + "/Program Files/General.ini");
        m_startUp.opened.clear();
        m_messages.answerNext(c.answer);
        StartProgram();
        EXPECT_EQ(
            ReadFixedINIText(Program().ApplicationFolders.GeneralIniFile, "Learning Center Information", "Result"),
            c.result)
            << c.answer;
        EXPECT_EQ(m_startUp.opened, c.opened ? QStringList{kLearningCenterAddress} : QStringList{}) << c.answer;
        // Each row makes a full start in the same process, so the state of this one has to go
        // first.
        reset();
    }
    // The recorder keeps the messages of all rows; the last one is the question of the final
    // start.
    const MessageBoxRequest& question = m_messages.requests().back();
    EXPECT_EQ(question.caption, "Trellisande Learning Center WEB Site");
    EXPECT_EQ(question.style, MB_YESNOCANCEL | MB_ICONASTERISK);
}

TEST_F(StartProgramTest, BothLayersOffGivesTheInformationAndStartUpGoesOn) {
    // The layers go off at the events let run once the settings are in, just before the check.
    const std::function<void()> moveClock = Program().seams.ProcessEvents;
    Program().seams.ProcessEvents = [moveClock] {
        // Changing the layers any earlier would be undone by the settings, which are still to be
        // loaded then.
        if (Program().flags.SettingsLoaded) {
            SETGLBDISPLAYGRIDLAYER(0);
            SETGLBDISPLAYDRAWINGLAYER(0);
        }
        moveClock();
    };
    m_messages.answerNext(IDNO);
    StartProgram();
    ASSERT_GE(m_messages.requests().size(), 1u);
    // The first message recorded is this one, so the check comes before the learning-centre
    // question.
    EXPECT_EQ(m_messages.requests()[0].text,
              "Both the symbol grid layer and the drawing layer are currently turned off.");
    EXPECT_EQ(m_messages.requests()[0].style, MB_ICONASTERISK);
    EXPECT_TRUE(Program().windows.MainWindow->Timer2[0]->isActive());
}

TEST_F(StartProgramTest, AnUnexpectedErrorEndsStartUpWithTwoMessages) {
    // The first pass of events while the splash shows fails.
    bool thrown = false;
    const std::function<void()> moveClock = Program().seams.ProcessEvents;
    Program().seams.ProcessEvents = [&thrown, moveClock] {
        const frmSplashScreen* splash = Program().windows.SplashWindow;
        // Fails once, on a visible splash. Later passes go through, so the start can still show
        // its messages and clear up.
        if (!thrown && splash != nullptr && splash->isVisible()) {
            thrown = true;
            throw std::runtime_error("boom");
        }
        moveClock();
    };
    // The two error messages are counted from here, so anything recorded earlier does not shift
    // the positions checked below.
    const size_t before = m_messages.requests().size();
    // The error thrown in the hook must not come out itself; the start turns it into the messages
    // and its own way of ending.
    EXPECT_THROW(StartProgram(), StartupEnded);
    const std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), before + 2);
    EXPECT_EQ(shown[before], "An unexpected error has occured. Error: boom.");
    EXPECT_EQ(shown[before + 1], "Unable to continue loading The Trellisande.");
    EXPECT_EQ(m_messages.requests()[before + 1].style, MB_ICONHAND);
    EXPECT_EQ(Program().windows.SplashWindow, nullptr) << "the splash is unloaded";
}

// A check that fails before the skin is loaded shows its message in the
// program's own message window, worn as every other message wears it: the
// shipped skin's window and panel colours, its buttons and the program's icon
// theme. The text is the message's own, lines as it breaks them; the blank
// that starts the last line is its own too. No skin is left loaded after it.
TEST_F(StartProgramTest, AFailedCheckBeforeTheSkinShowsTheProgramsMessageWindowInTheShippedSkinsLook) {
    // Read straight from the shipped file, so the colours expected below follow the skin if it is
    // changed.
    const std::optional<SkinFile> shipped =
        ReadSkinFile((m_tree.dataFolder() + "/Skins/Trellisande Default.skn").toStdString()).skin;
    ASSERT_TRUE(shipped);
    // The skin's colours lie in one row of an image, with the entry number as the column.
    // Comparing names gives readable text in a failure.
    const auto shippedColour = [&shipped](int entry) { return QColor(shipped->colorRef.pixel(entry, 0)).name(); };
    // With no data folder to be found there, the check for it fails while the skin is not yet
    // loaded.
    qputenv("XDG_DATA_DIRS", m_tree.path("nowhere").toLocal8Bit());
    // Replaces the recorder's presenter for this test, since a real message window is needed to
    // look at its colours.
    installProgramMessageBoxPresenter();
    testing_support::ModalScript script;
    QString text;
    QImage shown;
    QImage icon;
    QPushButton* ok = nullptr;
    QRect panel;
    // Everything is copied out before the click, because Ok closes the window and its widgets
    // cannot be relied on afterwards. The results are compared later, outside the modal loop.
    script.then<frmMsgBox>([&](frmMsgBox& box) {
        text = box.findChild<QTextEdit*>("Text1")->toPlainText();
        shown = box.grab().toImage();
        icon = box.findChild<QLabel*>("Image1")->pixmap().toImage();
        panel = box.findChild<QWidget*>("Picture1")->geometry();
        ok = box.findChild<QPushButton*>("Command1(0)");
        EXPECT_EQ(ok->property("skin").toString(), "Control") << "the Ok button wears the skin";
        ok->click();
    });
    script.runGuarded([] { EXPECT_THROW(StartProgram(), StartupEnded); });
    // Exactly one window: the failed check must not bring up a second message about the skin or
    // the end of the program.
    ASSERT_EQ(script.shown(), 1);
    EXPECT_EQ(text, "The current user's application data program folder: \n\n" + m_tree.path("nowhere") +
                        "/VEK Software/Trellisande\n\n does not exist. The program cannot run without this folder. ");
    // Two pixels in from the panel's corner, to miss its edge and hit the plain background.
    EXPECT_EQ(QColor(shown.pixel(panel.left() + 2, panel.top() + 2)).name(), shippedColour(2)) << "the message's panel";
    EXPECT_EQ(QColor(shown.pixel(2, shown.height() - 2)).name(), shippedColour(0)) << "the window";
    ASSERT_FALSE(icon.isNull());
    // The theme is asked for the same size as the icon shown, so that the images can be compared
    // pixel by pixel.
    EXPECT_TRUE(icon == QIcon::fromTheme("dialog-warning").pixmap(icon.size()).toImage()) << "the theme's warning";
    EXPECT_FALSE(Program().skin.SkinLoaded);
    EXPECT_FALSE(Program().skin.Skin.has_value());
}

// The counterpart of the test with an unexpected error: the same kind of failure, but at a moment
// when the splash exists and is not visible, has to leave the start running.
TEST_F(StartProgramTest, AnErrorWhileTheFontsAreProbedIsIgnored) {
    // The probe's splash is loaded and not shown: the first pass of events then fails.
    bool thrown = false;
    const std::function<void()> moveClock = Program().seams.ProcessEvents;
    Program().seams.ProcessEvents = [&thrown, moveClock] {
        const frmSplashScreen* splash = Program().windows.SplashWindow;
        if (!thrown && splash != nullptr && !splash->isVisible()) {
            thrown = true;
            throw std::runtime_error("no splash");
        }
        moveClock();
    };
    m_messages.answerNext(IDNO);
    StartProgram();
    // Proves that the failure did happen. Without this the test would pass on a start that never
    // reached the probe.
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(Program().flags.ScreenReady);
    EXPECT_EQ(texts().size(), 1u) << "only the learning-centre question";
}

TEST_F(StartProgramTest, OffersTheCopyOfAGoneInstanceAndOpensItWhenAccepted) {
    // A folder of an instance with no running program behind it, as an interrupted run leaves it.
    const QString left = m_tree.instancesFolder() + "/instance-left";
    QDir().mkpath(left);
    std::ofstream((left + "/autosave.tmp").toStdString()) << "diagram";
    // The answers are used in the order queued: Yes for the recovery copy, then No for the
    // learning centre.
    m_messages.answerNext(IDYES);
    m_messages.answerNext(IDNO);
    StartProgram();
    ASSERT_GE(texts().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(texts()[0]).startsWith("Due to an unknown error or problem"));
    EXPECT_TRUE(Program().flags.AutoSaveCopyAvailable);
    const QString& recovery = Program().startUp.RecoveryFile;
    // The accepted copy now lies in this instance's own temporary folder, and the folder it came
    // from is gone, as checked at the end. The next start can therefore not offer it twice.
    EXPECT_EQ(recovery, Program().ApplicationFolders.TempFolder + "/autosave.tmp");
    EXPECT_TRUE(QFile::exists(recovery));
    // The copy here is no diagram: the open tries it and says why it stays with the new diagram.
    EXPECT_TRUE(std::ranges::any_of(texts(), [](const std::string& text) {
        // The offer is left out by its opening words, so that a mention of the file in the offer
        // itself does not count as the report of the failed open.
        return text.find("autosave.tmp") != std::string::npos && text.rfind("Due to", 0) != 0;
    }));
    EXPECT_FALSE(QDir(left).exists());
}

// Two runs on one tree: the second shows what the first left behind.
TEST(TheProgram, ClosedByItsWindowLeavesNoTemporaryFolderAndOffersNoRecovery) {
    testing_support::ensureWidgetApplication();
    RunTree tree;
    const ProgramRun first = runProgram(tree, tree.environment(), "7", true);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(QDir(tree.instancesFolder()).entryList({"instance-*"}, QDir::Dirs).isEmpty());
    // No answers are given this time. The empty log shows that neither the recovery nor the
    // learning-centre question came up.
    const ProgramRun second = runProgram(tree, tree.environment(), {}, true);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.log.isEmpty()) << second.log.join('\n').toStdString();
}

// The program, its data and its documents in a folder whose name holds
// letters of several languages: it starts without a message, writes its
// settings there at the end and reads them at the next start.
TEST(TheProgram, StartsAndKeepsItsSettingsInFoldersNamedInAnyLanguage) {
    testing_support::ensureWidgetApplication();
    RunTree tree(QStringLiteral(u"Überlauf-ä Документы 文档"));
    const ProgramRun first = runProgram(tree, tree.environment(), "7", true);
    EXPECT_EQ(first.exitCode, 0);
    // Two lines, the request and its answer, make a single message.
    ASSERT_EQ(first.log.size(), 2) << first.log.join('\n').toStdString();
    EXPECT_TRUE(first.log[0].contains(kLearningCenterQuestion));
    EXPECT_TRUE(QFile::exists(tree.documentsFolder() + "/Program Files/Trellisande.ini"));
    // The silent second start depends on the first answer having been written and read back under
    // this folder name.
    const ProgramRun second = runProgram(tree, tree.environment(), {}, true);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.log.isEmpty()) << second.log.join('\n').toStdString();
}

// A diagram named on the command line, relative to the folder the program
// was started in or in full, opens: it heads the recent diagrams the program
// keeps when it ends. A way of naming it a test, so that the shards share them.
struct CommandLineCase {
    // Also becomes the end of the test's name, for which GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    // The arguments naming the diagram in the folder.
    QStringList (*arguments)(const QString& folder, const QString& diagram);
    // Started in the home folder, the diagram's folder's parent, rather than in the diagram's folder.
    bool startedInHome;
};

class OpensTheDiagramTheCommandLineNames : public ::testing::TestWithParam<CommandLineCase> {};

// First makes a real diagram file with the program in this process, then starts the program on it
// as a process of its own.
TEST_P(OpensTheDiagramTheCommandLineNames, RelativeToTheFolderItStartedIn) {
    const CommandLineCase& c = GetParam();
    testing_support::ensureWidgetApplication();
    RunTree tree(QStringLiteral(u"Схемы"));
    const QString folder = tree.path(QStringLiteral(u"home/Schaltpläne"));
    const QString name = QStringLiteral(u"Träfo 变压器.lad");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // The block ends the in-process copy before the separate process starts on the same tree,
        // so that the two do not work in it together.
        const InProcessStartUp startUp(tree);
        MessageBoxRecorder messages;
        messages.answerNext(IDNO);
        StartProgram();
        ASSERT_FALSE(projects::SaveCurrentDiagram(folder, name));
    }
    const QString ini = tree.documentsFolder() + "/Program Files/General.ini";
    // Blanks the first recent entry, so that the name found there at the end must come from the
    // run below.
    WriteINIValue(ini, "MRUs", "Line 1", "");
    const ProgramRun run = runProgram(tree, tree.environment(), "7", true, c.arguments(folder, name),
                                      c.startedInHome ? tree.path("home") : folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.log.filter("could not be found").isEmpty()) << run.log.join('\n').toStdString();
    // The entry is the full plain path whichever way the diagram was named: ../Schaltpläne/
    // followed by the name is stored without the step up and down.
    EXPECT_EQ(ReadFixedINIText(ini, "MRUs", "Line 1"), folder + '/' + name);
}

INSTANTIATE_TEST_SUITE_P(
    TheProgram, OpensTheDiagramTheCommandLineNames,
    ::testing::Values(
        CommandLineCase{"ByItsName", [](const QString&, const QString& diagram) { return QStringList{diagram}; },
                        false},
        CommandLineCase{"InTheCurrentFolder",
                        [](const QString&, const QString& diagram) { return QStringList{"./" + diagram}; }, false},
        CommandLineCase{"ThroughTheParentFolder",
                        [](const QString&, const QString& diagram) {
                            // Leaves the start folder and enters it again, so the argument is
                            // right only when resolved against that folder.
                            return QStringList{QStringLiteral(u"../Schaltpläne/") + diagram};
                        },
                        false},
        CommandLineCase{"InAFolderBelow",
                        [](const QString&, const QString& diagram) {
                            return QStringList{QStringLiteral(u"Schaltpläne/") + diagram};
                        },
                        true},
        CommandLineCase{"AfterLoad",
                        [](const QString&, const QString& diagram) { return QStringList{"/load", diagram}; }, false},
        CommandLineCase{"InFull",
                        [](const QString& folder, const QString& diagram) { return QStringList{folder + '/' + diagram}; },
                        true}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// Compares the picture saved by the separate program with the same diagram drawn in this process,
// pixel by pixel.
TEST(TheProgram, StartsOnAFreshTreeAndDrawsTheNewDiagram) {
    testing_support::ensureWidgetApplication();
    RunTree tree;
    // The first diagram comes from the default project template: here the sample with rung numbers.
    const QString templates = tree.documentsFolder() + "/Project Wizard Templates/";
    // QFile::copy does not overwrite an existing file, so the old template has to be removed
    // first.
    ASSERT_TRUE(QFile::remove(templates + "Default.tpw"));
    ASSERT_TRUE(QFile::copy(templates + "Single Phase With Rung Numbers.tpw", templates + "Default.tpw"));
    const ProgramRun first = runProgram(tree, tree.environment(), "7");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(QDir(tree.instancesFolder()).entryList({"instance-*"}, QDir::Dirs).isEmpty())
        << "it unloads as a closed program does";
    ASSERT_EQ(first.log.size(), 2) << first.log.join('\n').toStdString();
    EXPECT_TRUE(first.log[0].contains(kLearningCenterQuestion));
    EXPECT_EQ(first.log[1], "answer 7");

    // The same tree again, without answers: the stored reply must keep the question away. The
    // settings and the picture read below are those after this run.
    const ProgramRun second = runProgram(tree, tree.environment());
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.log.isEmpty()) << second.log.join('\n').toStdString();
    const QString ini = tree.documentsFolder() + "/Program Files/Trellisande.ini";
    for (const char* section :
         {"Diagram Printer", "Document Printer", "Workbook Printer", "Notes Printer", "Labels Printer"}) {
        EXPECT_EQ(ReadFixedINIText(ini, section, "Copies"), "1") << section;
    }
    const QImage picture(tree.path("pane.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(QFile::exists(tree.path("pane-window.png")));

    // The same diagram drawn here, from the same files, settings and pane size.
    const InProcessStartUp startUp(tree);
    MessageBoxRecorder messages;
    StartProgram();
    // The pane takes the size of the saved picture first, the buffer is then made anew for that
    // size, and the diagram is drawn into it last. In another order the drawing would go into a
    // buffer of the wrong size.
    Program().windows.MainWindow->picwindow[0]->setGeometry(0, 0, picture.width(), picture.height());
    RecreateBitmapObject(0);
    RedrawDiagram();
    EXPECT_EQ(platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image,
              picture.convertToFormat(QImage::Format_RGB32));
    // Values from the sample template, which show that the equal pictures are not two pictures of
    // the built-in project.
    EXPECT_EQ(GETUBLADSYMBOL(), 7) << "the rung-number symbol read";
    PowerPoint supply{};
    GETPOWERPOINTSTRUCTURE(1, &supply);
    EXPECT_EQ(supply.kind, tr10::kSupplySinglePhaseTwoWire);
    // The built-in project has its supply in column 1, as the next test checks; here the rung
    // numbers push it one column on.
    EXPECT_EQ(supply.column, 2) << "beside the rung numbers";
}

TEST(TheProgram, StartsOnTheBuiltInProjectDefaultsWhenTheDefaultTemplateIsDamaged) {
    RunTree tree;
    const std::string defaultTemplate =
        (tree.documentsFolder() + "/Project Wizard Templates/Default.tpw").toStdString();
    // Changes the file's length without touching its name, so the template is found but cannot be
    // read as a whole.
    std::filesystem::resize_file(defaultTemplate, 9000);
    const InProcessStartUp startUp(tree);
    MessageBoxRecorder messages;
    messages.answerNext(IDNO);
    StartProgram();
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    EXPECT_EQ(size.rungs, 50);
    EXPECT_EQ(size.columns, 15);
    PowerPoint supply{};
    GETPOWERPOINTSTRUCTURE(1, &supply);
    EXPECT_EQ(supply.kind, tr10::kSupplyThreePhase);
    EXPECT_EQ(supply.column, 1);
    // The damaged template is passed over without a word; the size and the three-phase supply
    // checked above are the built-in ones.
    EXPECT_EQ(messages.requests().size(), 1u) << "only the learning-centre question";
}

// A run killed after its autosave leaves its copy; another user's start on
// the same install is offered nothing of it, and the user's own next start
// offers it and, accepted, shows the diagram the killed run showed, untitled.
TEST(TheProgram, OpensTheAutosaveCopyOfAKilledRunUntitled) {
    testing_support::ensureWidgetApplication();
    RunTree tree;
    QProcess crashing;
    startAutosavingRun(crashing, tree, {tree.path("crash.png")});
    // A run that had ended by itself would have cleared up, and the kill below would have nothing
    // to interrupt.
    ASSERT_EQ(crashing.state(), QProcess::Running) << "exit code " << crashing.exitCode();
    ::kill(static_cast<pid_t>(crashing.processId()), SIGKILL);
    // Waits until the process is really gone, so that the next starts see a dead instance and not
    // a running one.
    crashing.waitForFinished(testing_support::kProgramRunDeadlineMs);

    // Just the home and documents folders change. The rest of the environment stays that of the
    // tree, so both users meet on the same install.
    QProcessEnvironment otherUser = tree.environment();
    otherUser.insert("HOME", tree.path("other home"));
    otherUser.insert("XDG_DOCUMENTS_DIR", tree.path("other home/Documents"));
    ASSERT_TRUE(QDir().mkpath(tree.path("other home")));
    const ProgramRun other = runProgram(tree, otherUser, "7");
    EXPECT_EQ(other.exitCode, 0);
    ASSERT_EQ(other.log.size(), 2) << other.log.join('\n').toStdString();
    EXPECT_TRUE(other.log[0].contains(kLearningCenterQuestion)) << "and no question of the other user's work";

    // Comes after the other user's run on purpose: the copy must still be there, neither taken nor
    // removed by that run.
    ASSERT_TRUE(nextStartLoadsTheCopyLeft(tree, LastRunEnded::WithoutClosing));
    const QImage killedPane(tree.path("crash.png"));
    ASSERT_FALSE(killedPane.isNull());
    EXPECT_EQ(QImage(tree.path("pane.png")), killedPane);
    // A cross-check on a tree of its own: a plain new diagram must look different, or the equal
    // pictures above would prove nothing.
    RunTree fresh;
    runProgram(fresh, fresh.environment(), "7");
    EXPECT_NE(QImage(fresh.path("pane.png")), killedPane) << "the killed run had drawn a wire";
}

// scripts/run names the run tree's data folder first, the program's data
// folder, and keeps the system's data folders after it (the XDG default when
// none are set), where the desktop's opener finds the installed viewers.
TEST(TheProgram, ScriptsRunKeepsTheSystemsDataFoldersAfterTheRunTrees) {
    // Three cases: a list that is set, a variable that is absent and one that is set but empty.
    // The last two lead to the same default folders.
    const struct {
        std::optional<QString> system;
        QString expected;
    } cases[] = {
        {QString("/opt/share:/usr/share"), "/b/run/data:/opt/share:/usr/share"},
        {std::nullopt, "/b/run/data:/usr/local/share:/usr/share"},
        {QString(), "/b/run/data:/usr/local/share:/usr/share"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The environment the tests run in may carry the variable, and the absent case needs it
        // really gone.
        environment.remove("XDG_DATA_DIRS");
        if (c.system) environment.insert("XDG_DATA_DIRS", *c.system);
        QProcess script;
        script.setProcessEnvironment(environment);
        // The argument after the command text becomes $0, which the command then reads in as a
        // script. With -e and -u a failing step or an unset variable ends the shell with an error,
        // which the exit code shows. The build folder /b is where the expected paths begin.
        script.start("bash", {"-euc", R"(build_dir=/b; . "$0"; printf '%s\n%s' "$XDG_DATA_DIRS" "$XDG_DOCUMENTS_DIR")",
                             TRELLISANDE_SOURCE_FOLDER "/scripts/run-environment"});
        ASSERT_TRUE(script.waitForFinished(testing_support::kOutsideProgramDeadlineMs));
        EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        // The two values are printed with one line feed between them and none at the end, hence
        // the form of the expected text.
        EXPECT_EQ(QString::fromUtf8(script.readAllStandardOutput()), c.expected + "\n/b/run/documents")
            << c.system.value_or("(unset)").toStdString();
    }
}

// Each row damages one thing in an otherwise complete tree, so the message can be traced to that
// one check.
TEST(TheProgram, EndsOnEveryFailedCheckWithItsMessageAndWritesNoSettings) {
    testing_support::ensureWidgetApplication();
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const struct {
        const char* name;
        // Gets the tree to change files and the environment to change variables, both before the
        // program is started.
        std::function<void(const RunTree&, QProcessEnvironment&)> breakIt;
        QString message;
    } cases[] = {
        {"a screen one pixel too narrow",
         [&](const RunTree& tree, QProcessEnvironment& environment) {
             // Width 799 misses the limit by one pixel, while the height of 600 is enough. Qt's
             // offscreen platform takes its screens from this file.
             writeFile(tree.path("screen.json"),
                       R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 799, "height": 600,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
             environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + tree.path("screen.json"));
         },
         "Your current resolution setting is 799x600. Please change your screen resolution to 800x600"},
        {"no application data folder",
         [](const RunTree& tree, QProcessEnvironment& environment) {
             environment.insert("XDG_DATA_DIRS", tree.path("nowhere"));
         },
         " does not exist. The program cannot run without this folder."},
        {"a blank special folder",
         [&](const RunTree& tree, QProcessEnvironment& environment) {
             // A named user in this file makes it a single user's install, whose data folder is
             // looked for under the user's own folders. With HOME blank no path results, so the
             // message has nothing between its line breaks.
             writeFile(tree.path("bin/UserInstall.dat"), "[Install]\nName=Someone\n");
             environment.insert("HOME", "");
         },
         "The current user's application data program folder: \\r\\n\\r\\n\\r\\n\\r\\n does not exist."},
        {"a file where the temporary folder belongs",
         [&](const RunTree& tree, QProcessEnvironment&) {
             // The parent is made as a real folder and a plain file then takes the place of the
             // instances folder, so no folder can be created there.
             QDir().mkpath(QFileInfo(tree.instancesFolder()).path());
             writeFile(tree.instancesFolder(), "x");
         },
         "An error has occured while trying to create the temporary folder "},
        {"a global data file one step above its version",
         [&](const RunTree& tree, QProcessEnvironment&) {
             QFile file(tree.path("bin/TLXGLB.DAT"));
             // Opened for reading and writing so that the file keeps its length; only the four
             // bytes of the version at its start are replaced.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const float version = 1.3000001f;
             file.write(reinterpret_cast<const char*>(&version), sizeof version);
         },
         "The file TLXGLB.DAT needs to be updated"},
        {"no engine data file",
         [](const RunTree& tree, QProcessEnvironment&) { QFile::remove(tree.path("bin/TLXXYDLL.DAT")); },
         "The file TLXXYDLL.DAT needs to be updated"},
        {"a cut engine data file",
         [](const RunTree& tree, QProcessEnvironment&) { QFile(tree.path("bin/TLXXYDLL.DAT")).resize(100); },
         "An error has occured while trying to load the TLXXYDLL.DAT data file. Unable to continue loading the "
         "program.\\r\\n\\r\\nError Code: "},
        {"a system library of two symbols",
         [](const RunTree& tree, QProcessEnvironment&) {
             // A well-formed library that holds too few symbols, in contrast to the next row,
             // where the file cannot be read as a library at all.
             testing_support::writeLibrary((tree.dataFolder() + "/Library/SYS_LIB.SLB").toStdString(),
                                           {{"Power Point"}, {"Transformer"}});
         },
         "An error has occurred while loading the system library."},
        {"an unreadable system library",
         [&](const RunTree& tree, QProcessEnvironment&) {
             writeFile(tree.dataFolder() + "/Library/SYS_LIB.SLB", "damaged");
         },
         "An error has occurred while loading the system library."},
    };
    for (const auto& c : cases) {
        // A new tree for each row, so that damage does not add up and no settings file is left
        // from an earlier run.
        RunTree tree;
        QProcessEnvironment environment = tree.environment();
        c.breakIt(tree, environment);
        const ProgramRun run = runProgram(tree, environment);
        EXPECT_NE(run.exitCode, 0) << c.name;
        // One request and its answer: the program stops at the first failed check and shows no
        // further message.
        ASSERT_EQ(run.log.size(), 2) << c.name << ": " << run.log.join('\n').toStdString();
        // The log writes line breaks as the characters \r\n, which is why the messages in the
        // table spell them with double backslashes.
        EXPECT_TRUE(run.log[0].contains(c.message)) << c.name << ": " << run.log[0].toStdString();
        // Neither settings nor a picture may exist, so the run ended before it reached the diagram
        // and did not save on its way out.
        EXPECT_FALSE(QFile::exists(tree.documentsFolder() + "/Program Files/Trellisande.ini")) << c.name;
        EXPECT_FALSE(QFile::exists(tree.path("pane.png"))) << c.name;
    }
}

} // namespace
