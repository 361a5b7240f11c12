/*
 * Drives the File menu, document and report commands against a real main window and checks what
 * they leave behind: files, ini sections, message boxes, the diagram's size and the label sheet. A
 * shared fixture points the program's folders at a temporary one and puts recorders in place of
 * the file browser and the message boxes. A test sets the program's state, queues the answers or
 * the window script, runs the command and then compares. The order matters because a command that
 * opens a modal window does not return until that window closes, so whatever answers it has to be
 * queued first.
 */
#include "app/shell/file_commands.h"

#include "app/base/command_bar.h"
#include "app/base/paths.h"
#include "app/base/pending_calls.h"
#include "app/base/printer_settings.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/forms/documents/frmDocumentPageSetup.h"
#include "app/forms/output/frmWireLabelPageOptions.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/shell/frmLoad.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/diagram_files.h"
#include "app/projects/project_template_file.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/program_file_browser.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"
#include "tests/support/modal_script.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/program_window.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QDir>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

namespace {

using namespace shell;
using namespace platform::user;
using Calls = std::vector<std::string>;

class FileCommandsTest : public testing_support::ProgramWindowTest {
protected:
    // The base class makes the window first, and a fatal failure there returns only from the
    // base's SetUp, so it has to be checked before m_window is used. The modified flag and the
    // pending calls are cleared last, so that nothing done by the set-up itself shows up in a
    // test's checks.
    void SetUp() override {
        ProgramWindowTest::SetUp();
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        auto& folders = Program().ApplicationFolders;
        folders.MainIniFile = QString::fromStdString(m_root.file("Trellisande.ini"));
        folders.TempFolder = QString::fromStdString(m_root.path());
        folders.ProjectWizardFolder = "/w/Project Wizard Templates";
        folders.DocumentsDataFolder = "/docs";
        // The diagram is a.lad in /d, a folder the tests take as absent: a save that is not
        // redirected fails, and an Open starts browsing from there.
        Program().tables.RecentFileSlot[kDiagramFiles] = {"a.lad", "/d", ""};
        testing_support::installScriptedFileBrowser(m_browser);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        ClearPendingCalls();
    }

    bool called(const std::string& call) const { return std::ranges::count(PendingCalls(), call) > 0; }
    // True only when both report items are enabled, so one item left disabled is enough to fail a
    // check for their return.
    bool reportsEnabled() const {
        const CommandBar& bar = *m_window->commandbarMainMenu;
        return bar.find(210)->isEnabled() && bar.find(211)->isEnabled();
    }
    // A file that cannot be opened reads as empty. A test that removes the ini file first can
    // therefore take an empty result as "nothing was written".
    QByteArray iniBytes() const {
        QFile file(Program().ApplicationFolders.MainIniFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testing_support::TemporaryFolder m_root;
    // Records each run of the browser with its arguments. With no answer queued, a run ends as if
    // the user had cancelled it.
    testing_support::BrowserScript m_browser;
    // Takes the message boxes of the whole test. Tests that count boxes per row or per part put a
    // recorder of their own in a narrower scope, so that its count starts at zero.
    MessageBoxRecorder m_messages;
};

// The result tells the caller whether to go on: -1 stops it, 0 goes on without a save, 1 goes on
// after one. A Yes whose save fails gives -1, the same as Cancel, so that changes that could not
// be saved are not dropped.
TEST_F(FileCommandsTest, TheSaveQuestionAnswersByTheUsersChoiceAndTheSave) {
    // The diagram's file lies in the test's folder, or in a folder that is not there.
    const QString folder = QString::fromStdString(m_root.path());
    // An answer of 0 stands for a row in which no question is expected.
    const struct {
        const char* name;
        bool modified;
        int32_t answer;
        bool folderExists;
        int32_t result;
    } rows[] = {
        {"unmodified", false, 0, true, 0}, {"cancel", true, IDCANCEL, true, -1}, {"no", true, IDNO, true, 0},
        {"yes, saved", true, IDYES, true, 1}, {"yes, not saved", true, IDYES, false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MessageBoxRecorder messages;
        // The "yes, saved" row writes this file. Left there, it would make the next row, whose
        // save must fail, find a file at the end.
        QFile::remove(folder + "/a.lad");
        Program().tables.RecentFileSlot[kDiagramFiles] = {"a.lad", row.folderExists ? folder : "/d", ""};
        ACCESSDIAGRAMMODIFIEDFLAG(row.modified ? 1 : 0);
        // Queued only where a question will come.
        if (row.answer != 0) messages.answerNext(row.answer);
        EXPECT_EQ(projects::PromptSaveChanges(), row.result);
        // A failed save adds a box of its own after the question: the last row expects 1 + 1 = 2
        // boxes, the "cancel" row 1 + 0 = 1.
        const bool saveFails = row.answer == IDYES && !row.folderExists;
        ASSERT_EQ(messages.requests().size(), (row.modified ? 1u : 0u) + (saveFails ? 1u : 0u));
        if (row.modified) {
            EXPECT_EQ(messages.requests()[0].text,
                      "The current diagram has changed. Would you like to save the changes?");
            EXPECT_EQ(messages.requests()[0].style, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
            EXPECT_EQ(messages.requests()[0].caption, "The Trellisande");
        }
        if (saveFails) {
            EXPECT_EQ(messages.requests()[1].caption, "Save Diagram");
        }
        EXPECT_EQ(QFile::exists(folder + "/a.lad"), row.answer == IDYES && row.folderExists);
    }
}

TEST_F(FileCommandsTest, ANewProjectStartsOnlyOnYes) {
    // Templates of 12 and 30 rungs: the new diagram's size tells which one was loaded.
    const auto writeTemplate = [](const std::string& path, int32_t rungs) {
        ProjectTemplate record = projects::ProjectTemplateDefaults();
        record.grid.rungs = rungs;
        ASSERT_EQ(projects::WriteProjectTemplateFile(path, record), 0);
    };
    // The folder has to exist before the two templates are written into it, and the program is
    // pointed to it afterwards in place of the fixture's path.
    std::filesystem::create_directory(m_root.file("Project Wizard Templates"));
    writeTemplate(m_root.file("Project Wizard Templates/Plant.tpw"), 12);
    writeTemplate(m_root.file("Project Wizard Templates/Default.tpw"), 30);
    Program().ApplicationFolders.ProjectWizardFolder = QString::fromStdString(m_root.file("Project Wizard Templates"));
    Program().ApplicationFolders.ApplicationDataFolder = testing_support::BuiltDataFolder();
    Program().ApplicationFolders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
    // Asks the diagram engine itself, so the number shows the diagram in use and not what a window
    // displays.
    const auto rungs = [] {
        DiagramSize size{};
        GETDLLDIAGRAMSIZESTRUCTURE(&size);
        return size.rungs;
    };

    // A marker text: still there after No, it shows that the command stopped before it touched the
    // panel.
    Program().windows.StatusPanel->setText("busy");
    // No answer is queued, so the box takes its default button, which MB_DEFBUTTON2 makes the No.
    NewProjectCommand(0);
    EXPECT_EQ(rungs(), 50) << "No is the default";
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "Are you sure you want to start a new project?");
    EXPECT_EQ(m_messages.requests()[0].style, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(Program().windows.StatusPanel->text(), "busy");

    // The wizard, once it runs modally: closed at once, then finished on the "Plant" template.
    const auto inWizard = [](const std::function<void(frmNewProject&)>& action) {
        // The command blocks in the wizard's own event loop, so the action has to come from a
        // timer that fires inside that loop. It looks every 10 ms until the active modal window is
        // the wizard; ticks before that do nothing.
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, action] {
            auto* wizard = qobject_cast<frmNewProject*>(QApplication::activeModalWidget());
            if (wizard == nullptr) return;
            // Stopped before the action, so that no later tick can run it a second time. The timer
            // is still delivering its own signal here, hence deleteLater and not delete.
            poll->stop();
            poll->deleteLater();
            action(*wizard);
        });
        poll->start(10);
    };
    // Set up before the command is called, since NewProjectCommand(-1) returns only after the
    // wizard has closed.
    inWizard([](frmNewProject& wizard) { wizard.close(); });
    m_messages.answerNext(IDYES);
    NewProjectCommand(-1);
    EXPECT_EQ(rungs(), 50) << "the wizard was cancelled";
    // The Yes already changed the panel from "busy", although the cancelled wizard left the
    // diagram at 50 rungs.
    EXPECT_EQ(Program().windows.StatusPanel->text(), "Ladder Diagram Design");

    inWizard([](frmNewProject& wizard) {
        QListWidget& list = *wizard.ctlistTemplates;
        // The row is looked up by the template's name, so the test does not depend on the order of
        // the list.
        wizard.SelectTemplate(list.row(list.findItems("Plant", Qt::MatchExactly).at(0)));
        wizard.Command1[2]->click();
    });
    m_messages.answerNext(IDYES);
    NewProjectCommand(-1);
    EXPECT_EQ(rungs(), 12);

    // With 0 in place of -1 no wizard opens: the Default template is loaded straight away, which
    // its 30 rungs show.
    m_messages.answerNext(IDYES);
    NewProjectCommand(0);
    EXPECT_EQ(rungs(), 30);
    // One question for each of the four commands: the No, the cancelled wizard, Plant and Default.
    EXPECT_EQ(m_messages.requests().size(), 4u) << "only the questions";
}

// Covers the three points at which an open can stop: the save question, the browser and the
// missing file.
TEST_F(FileCommandsTest, OpeningAProjectAsksFirstThenChoosesInTheBrowser) {
    ACCESSDIAGRAMMODIFIEDFLAG(1);
    m_messages.answerNext(IDCANCEL);
    OpenProjectCommand();
    EXPECT_TRUE(m_browser.runs.empty()) << "a cancelled question stops before the browser";

    // An unmodified diagram raises no question, so this call goes straight to the browser, which
    // has no answer and counts as cancelled.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    OpenProjectCommand();
    ASSERT_EQ(m_browser.runs.size(), 1u);
    const testing_support::BrowserRun& run = m_browser.runs[0];
    EXPECT_EQ(run.setupType, 2);
    EXPECT_EQ(run.startFolder, "/d");
    EXPECT_EQ(run.proposedName, "a.lad");
    EXPECT_TRUE(run.disableWindows);
    EXPECT_FALSE(run.canReturnEmpty);
    EXPECT_TRUE(PendingCalls().empty()) << "a cancelled browser opens nothing";

    // Drops the recorded run along with any answers, then queues a path to a file that does not
    // exist. The menu's code 1 takes the same way as OpenProjectCommand.
    m_browser = {};
    m_browser.answer("/e/plant.lad");
    FileMenuCommand(1);
    ASSERT_EQ(m_messages.requests().size(), 2u) << "after the question, the open's own: the file is not there";
    EXPECT_EQ(m_messages.requests()[1].text, "The file '/e/plant.lad' could not be found.");
}

// The program's own browser between the File menu and the diagram file: a
// path typed into its name box is where Save As writes and what Open reads.
TEST_F(FileCommandsTest, SaveAsAndOpenUseThePathTypedIntoTheBrowser) {
    // Replaces the scripted browser of the fixture, so that the real window opens and its name box
    // is used.
    InstallProgramFileBrowser();
    const QString elsewhere = QString::fromStdString(m_root.file("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The recent folder differs from the typed one, so a file that lands in "elsewhere" shows that
    // the typed path wins over the folder the browser starts in.
    Program().tables.RecentFileSlot[kDiagramFiles] = {"a.lad", QString::fromStdString(m_root.path()), ""};
    const auto typeAndPress = [](const QString& typed) {
        // The inner function keeps its own copy of the text, because the script runs it later,
        // once the browser is open.
        return [typed](frmLoad& browser) {
            browser.txtFileName->clear();
            QTest::keyClicks(browser.txtFileName, typed);
            QTest::mouseClick(browser.Command1[0], Qt::LeftButton);
        };
    };
    testing_support::ModalScript script;
    script.then<frmLoad>(typeAndPress(elsewhere + "/test1.lad"));
    FileMenuCommand(4);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(m_messages.requests().empty());
    ASSERT_TRUE(QFile::exists(elsewhere + "/test1.lad"));
    EXPECT_EQ(Program().session.CurrentDiagramPath, elsewhere + "/test1.lad");
    EXPECT_EQ(Program().tables.RecentFileSlot[kDiagramFiles].folder, elsewhere);

    // Cleared so that the last check cannot pass on the path the Save As left behind.
    Program().session.CurrentDiagramPath.clear();
    script.then<frmLoad>(typeAndPress(elsewhere + "/test1"));
    FileMenuCommand(1);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(Program().session.CurrentDiagramPath, elsewhere + "/test1.lad") << "the diagram extension is added";
}

// Save As to a place that cannot be written (the process file system takes
// no new files, whatever the user's rights) leaves the diagram's name where it
// was: the next Save writes the file the title names.
TEST_F(FileCommandsTest, AFailedSaveAsLeavesTheNameSoTheNextSaveWritesWhereTheTitleSays) {
    InstallProgramFileBrowser();
    // This test triggers the menu's own actions and does not call the command functions, so the
    // actions have to be connected first.
    ConnectMainCommands(*m_window);
    const QString folder = QString::fromStdString(m_root.path());
    // The name is kept in several places: the recent slot, the current path, the recent list and
    // the title. All are filled with a.lad beforehand, so that a failed Save As that changed one
    // of them would show.
    Program().tables.RecentFileSlot[kDiagramFiles] = {"a.lad", folder, ""};
    Program().session.CurrentDiagramPath = folder + "/a.lad";
    Program().Settings.recentDiagrams = {folder + "/a.lad", "", "", ""};
    projects::UpdateDiagramTitle("a.lad");
    testing_support::ModalScript script;
    script.then<frmLoad>([](frmLoad& browser) {
        browser.txtFileName->clear();
        QTest::keyClicks(browser.txtFileName, "/proc/b.lad");
        QTest::mouseClick(browser.Command1[0], Qt::LeftButton);
    });
    m_window->commandbarMainMenu->find(99)->trigger();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(m_messages.requests()[0].text).endsWith("The diagram was not saved."));
    EXPECT_EQ(static_cast<QLabel*>(m_window->pnlToolBar[3])->text(), "a.lad");
    EXPECT_EQ(Program().tables.RecentFileSlot[kDiagramFiles].name, "a.lad");
    EXPECT_EQ(Program().tables.RecentFileSlot[kDiagramFiles].folder, folder);
    EXPECT_EQ(Program().Settings.recentDiagrams[0], folder + "/a.lad");

    // A plain Save with no browser scripted. Had the failed Save As moved the name, this would aim
    // at /proc/b.lad, raise a second message and leave a.lad unwritten.
    m_window->commandbarMainMenu->find(100)->trigger();
    EXPECT_EQ(m_messages.requests().size(), 1u) << "the Save writes without a further message";
    EXPECT_TRUE(QFile::exists(folder + "/a.lad"));
    EXPECT_EQ(Program().session.CurrentDiagramPath, folder + "/a.lad");
}

TEST_F(FileCommandsTest, ExitClosesTheMainWindowAndUnknownCodesDoNothing) {
    // The window has to be visible first, or the checks that it stays open and then closes would
    // mean nothing.
    activate();
    for (const int32_t code : {0, 2, 3, 7, 16, -1}) {
        FileMenuCommand(code);
        DocumentFileCommand(code);
        EXPECT_TRUE(PendingCalls().empty()) << code;
        EXPECT_TRUE(m_window->isVisible()) << code;
    }
    FileMenuCommand(15);
    EXPECT_FALSE(m_window->isVisible());
    // The first exit hid the window, so it is shown again before the document menu's own exit
    // code, 11, is tried.
    activate();
    DocumentFileCommand(11);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(FileCommandsTest, APrinterSetupWritesItsOwnSectionOnlyWhenConfirmed) {
    const char* const sections[] = {"Diagram Printer", "Document Printer", "Labels Printer", "Workbook Printer",
                                    "Notes Printer"};
    bool confirm = false;
    // The dialog reads the variable by reference, so changing confirm is enough to switch between
    // OK and Cancel for the runs below.
    Program().seams.PrinterSetupDialog = [&confirm](PrinterSettings&, QWidget*) { return confirm; };
    // Codes 10 to 14 follow the order of the sections: code 12 gives index 12 - 10 = 2, "Labels
    // Printer".
    for (int32_t code = 10; code <= 14; ++code) {
        SCOPED_TRACE(code);
        // Removed for each code, so that sections written by the code before cannot be mistaken
        // for this one's.
        QFile::remove(Program().ApplicationFolders.MainIniFile);
        confirm = false;
        FileMenuCommand(code);
        EXPECT_TRUE(iniBytes().isEmpty()) << "a cancelled dialog writes nothing";
        confirm = true;
        FileMenuCommand(code);
        const QByteArray written = iniBytes();
        EXPECT_TRUE(written.contains(QByteArray("[") + sections[code - 10] + "]")) << written.toStdString();
        for (const char* other : sections) {
            // Comparing addresses is enough here, as both pointers come from the same array.
            if (other == sections[code - 10]) continue;
            EXPECT_FALSE(written.contains(other)) << other;
        }
        // The cancel is tried a second time over a file that now exists: it must neither empty nor
        // rewrite it.
        confirm = false;
        FileMenuCommand(code);
        EXPECT_EQ(iniBytes(), written) << "cancelled again, byte for byte";
    }
}

// First the case without a printer, where a report stops at a message, then the case where it
// starts and fails. In both the two report items must be enabled again afterwards.
TEST_F(FileCommandsTest, TheReportsNeedAPrinterAndComeBackEnabled) {
    // No default printer name and no PDF printer, so the report commands find nothing to print on.
    Program().seams.DefaultPrinterName = [] { return QString(); };
    platform::print::removePdfPrinter(platform::print::kPdfPrinterName);
    platform::print::resetCurrentPrinter();
    for (const int32_t code : {0, 1}) {
        MessageBoxRecorder messages;
        PrintReportCommand(code);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text,
                  "There is no printer to print on. To add one, open the desktop's printer settings or the print "
                  "service's page http://localhost:631 and add a printer; the program's own PDF printer is there "
                  "too unless TRELLISANDE_PRINTERS turns it off.");
        EXPECT_EQ(messages.requests()[0].style, MB_OK | MB_ICONASTERISK);
        EXPECT_TRUE(PendingCalls().empty());
        EXPECT_TRUE(reportsEnabled());
    }

    // Each report stops at its first step, its error shown.
    platform::print::resetPdfPrinters();
    // With the PDF printers back, the reports get past the printer check. One entry is added each
    // time a report asks for its step's error, which tells what the menu looked like in the middle
    // of printing.
    std::vector<bool> enabledWhilePrinting;
    Program().seams.ReportStepError = [this, &enabledWhilePrinting] {
        enabledWhilePrinting.push_back(reportsEnabled());
        // Any error ends the report at this step; its text is what the message box shows after the
        // colon.
        return std::optional<std::pair<int32_t, QString>>({5, QString("Stopped")});
    };
    MessageBoxRecorder errors;
    PrintReportCommand(0);
    PrintReportCommand(1);
    PrintReportCommand(2);
    // Two entries for three commands: codes 0 and 1 each reached a step with the items disabled,
    // while code 2 started no report and showed no box.
    EXPECT_EQ(enabledWhilePrinting, (std::vector<bool>{false, false}));
    EXPECT_TRUE(reportsEnabled());
    ASSERT_EQ(errors.requests().size(), 2u);
    EXPECT_EQ(errors.requests()[1].text, "The following error occured while printing: Stopped");
    platform::print::resetCurrentPrinter();
}

// Sets a field of the open page window to a value in its unit.
void typeLength(frmWireLabelPageOptions& dialog, const char* field, double value) {
    // The field is found by its Qt object name, index included, as in "ctnTapeWidth(1)". A name
    // without a spin box would give a null pointer, which is used at once, so it has to match
    // exactly.
    dialog.findChild<QDoubleSpinBox*>(field)->setValue(value);
}

// Runs the page window twice, cancelled and then confirmed, and compares the engine's label
// document and the built sheet after each.
TEST_F(FileCommandsTest, TheLabelPageSetupTakesTheWindowsValuesAndBuildsTheSheet) {
    m_window->ShowMainView(2);
    LabelDocument before{};
    ACCESSLABELDOCUMENT(0, &before);
    const documents::LabelSheet& sheet = *documents::LabelSheetOf(documents::kWireLabelSheet);
    const int32_t viewBefore = sheet.ViewMode();
    ClearPendingCalls();
    testing_support::WhileShown<frmWireLabelPageOptions>([] { DocumentFileCommand(10); },
                                                         [](frmWireLabelPageOptions& dialog) {
                                                             // A value is changed before the cancel, so that
                                                             // there is something to discard.
                                                             typeLength(dialog, "ctnPageWidth", 9);
                                                             dialog.Command1[1]->click();
                                                         });
    LabelDocument after{};
    ACCESSLABELDOCUMENT(0, &after);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "a cancelled window changes nothing";
    EXPECT_EQ(sheet.ViewMode(), viewBefore) << "nor builds the sheet";

    // Set to true so that the false expected below can only come from the confirmed window.
    Program().session.WireLabelsBuilt = true;
    ClearPendingCalls();
    testing_support::WhileShown<frmWireLabelPageOptions>([] { DocumentFileCommand(10); },
                                                         [](frmWireLabelPageOptions& dialog) {
                                                             typeLength(dialog, "ctnPageWidth", 9);
                                                             typeLength(dialog, "ctnTapeWidth(1)", 0.25);
                                                             dialog.Command1[0]->click();
                                                         });
    LabelDocument stored{};
    ACCESSLABELDOCUMENT(0, &stored);
    // The name is a field of fixed size, so it is read over its full length and trimmed. Trimming
    // would also hide blanks in front, which is why the first character is checked by itself.
    EXPECT_EQ(platform::text::fromCp1252(std::string_view(stored.name, sizeof stored.name)).trimmed(), "Custom");
    EXPECT_EQ(stored.name[0], 'C');
    // Lengths typed in inches are stored in twips, 1440 to the inch: 9 x 1440 = 12960 and 0.25 x
    // 1440 = 360. The unary plus hands the check a copy of the value and not a reference to the
    // struct's field.
    EXPECT_EQ(+stored.pageWidth, 12960);
    EXPECT_EQ(+stored.rightTape, 360);
    EXPECT_EQ(+stored.viewMode, +before.viewMode) << "the engine's view mode is kept";
    EXPECT_FALSE(Program().session.WireLabelsBuilt);
    EXPECT_EQ(Program().windows.MainDocuments->lblDocumentName->text(), "Label Template - Custom");
    // Built on a white page of the new width without margins, one page of empty frames for an empty list.
    EXPECT_EQ(sheet.SectionPageOf(1).width, 12960);
    EXPECT_EQ(sheet.SectionPageOf(1).leftMargin, 0);
    EXPECT_EQ(sheet.BackColour(), 0xFFFFFF);
    // The sheet's view and the stored document's view mode are separate: the sheet turns to page
    // layout while the stored mode keeps its earlier value.
    EXPECT_EQ(sheet.ViewMode(), documents::kPageLayoutView);
    EXPECT_FALSE(sheet.Frames().empty());
}

TEST_F(FileCommandsTest, OtherDocumentsUseTheirTextControlsPageSetup) {
    m_window->ShowMainView(3);
    testing_support::WhileShown<documents::frmDocumentPageSetup>(
        [] { DocumentFileCommand(10); },
        [this](documents::frmDocumentPageSetup& dialog) {
            // The window's parent is the one that holds text control 3, which ties the page setup
            // to that document's control.
            EXPECT_EQ(dialog.parentWidget(), m_window->Documents->txMainDocument[3]->window());
            dialog.cmdCancel->click();
        });
}

// Blanks around the name are trimmed, a bare name goes below the documents folder, and a full path
// stays as it is. A text of blanks alone gives an empty path, not the folder itself.
TEST_F(FileCommandsTest, ABareDocumentNameGoesIntoTheDocumentsFolder) {
    const struct {
        const char* text;
        const char* path;
    } rows[] = {{" notes.rtf ", "/docs/Documents/notes.rtf"}, {"/a/b.rtf", "/a/b.rtf"}, {"  ", ""}};
    for (const auto& row : rows) EXPECT_EQ(ResolveProjectFilePath(row.text), row.path) << row.text;
}

} // namespace
