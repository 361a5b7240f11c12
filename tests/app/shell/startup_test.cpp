#include "app/shell/startup.h"

#include "app/documents/document_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/shell/application_folders.h"
#include "app/shell/ini_values.h"
#include "app/shell/instance_temp_folder.h"
#include "app/shell/hooks.h"
#include "app/shell/pane_buffers.h"
#include "app/shell/pending_calls.h"
#include "platform/gdi/surfaces.h"
#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/support/library_builder.h"
#include "tests/support/run_tree.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTimer>
#include <fstream>
#include <functional>

namespace {

using namespace shell;
using namespace platform::user;
using testing_support::RunTree;

const QString kLearningCenterQuestion = "Would you like to visit the VEK Software Learning Center web site?";

// The program's start-up in this process, on a run tree's folders, with the
// clock moved by every pass of the event loop; it ends by throwing.
class InProcessStartUp {
public:
    explicit InProcessStartUp(const RunTree& tree) {
        testing_support::ensureWidgetApplication();
        const QProcessEnvironment environment = tree.environment();
        for (const char* name : {"XDG_DATA_DIRS", "XDG_DOCUMENTS_DIR", "HOME"}) {
            m_savedEnvironment.emplace_back(name, qgetenv(name));
            qputenv(name, environment.value(name).toLocal8Bit());
        }
        platform::kernel::useManualClock(0, {8, 0, 0, 0});
        EndProgram = [] { throw StartupEnded(); };
        ProcessEvents = [] {
            platform::kernel::advanceManualClock(10);
            QCoreApplication::processEvents();
        };
        reset();
    }
    ~InProcessStartUp() {
        reset();
        EndProgram = {};
        ProcessEvents = {};
        platform::kernel::useSystemClock();
        for (const auto& [name, value] : m_savedEnvironment) qputenv(name, value);
    }
    InProcessStartUp(const InProcessStartUp&) = delete;
    InProcessStartUp& operator=(const InProcessStartUp&) = delete;

    // What one start leaves behind is gone before the next.
    static void reset() {
        delete MainWindow;
        MainWindow = nullptr;
        SymbolLibraryWindow = nullptr;
        ReleaseInstanceTempFolder();
        ClearHooks();
        ClearPendingCalls();
        ScreenReady = MainWindowReady = SettingsLoaded = StartingUp = AutoSaveCopyAvailable = false;
        RecoveryFile.clear();
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_savedEnvironment;
};

class StartProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenWebAddress = [this](const QString& address) {
            m_opened.append(address);
            return 0;
        };
    }
    void TearDown() override { OpenWebAddress = {}; }
    static void reset() { InProcessStartUp::reset(); }

    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const MessageBoxRequest& request : m_messages.requests()) shown.push_back(request.text);
        return shown;
    }

    RunTree m_tree;
    InProcessStartUp m_startUp{m_tree};
    MessageBoxRecorder m_messages;
    QStringList m_opened;
};

TEST_F(StartProgramTest, RunsTheStepsInOrderAndDrawsTheNewDiagram) {
    m_messages.answerNext(IDNO);
    StartProgram();
    const std::vector<std::string> expected = {
        "EmptySymbolLibraryLists", "ShowSplash", "SizeTemplateSoundChannels", "SizeHighlightAreaTable",
        "SizeSymbolEditorTables", "PlaceCurrentSymbolPicture", "BuildMenu", "LoadSkinFile",
        // the main view: the diagram
        "UpdateViewMenusAndKeys", "UpdateDocumentCommandButtons", "ShowDocumentColours", "UpdateCommandStates(-1, 0)",
        "LoadToolTipWindow", "LoadDrawingOptionsWindow", "SetToolWindowOwners", "SizeWireStyleDropDown",
        "PlaceFormatTextBox", "LoadProjectTemplate", "SetMainCaptions", "UpdateDiagramTitle",
        "GiveLogWindowsToEngine", "PlaceDrawingOptionsWindow", "RebuildRecentFilesMenu", "ShowPowerColour",
        "CreateCommandBarHandleLists", "CommitTextEdits", "UpdateSplitCommands", "GiveFormatTextBoxesToEngine",
        "ClearDiagramModified", "ShowPowerSwitch", "ShowPowerColour", "SetInitialDrawingToolSettings",
        "ResetSoundEffectChannels", "LoadProjectTemplate", "NewDiagram", "ShowStatusText(0)", "LoadDiagramTextStyles",
        "RebuildSnapGridBitmaps", "ShowSpacing", "SetUpMagnifierPointer", "SetLayerButtonTags", "HideSplash",
        "ApplyHue", "HideSymbolMenuIcon", "CommitTextEdits", "UpdateSplitCommands", "RebuildSnapGridBitmaps",
        "UnloadSplash", "LoadSymbolLibraryList", "frmSymbolLibrary.SetLibraryZoomPercentComboBox",
        "frmSymbolLibrary.CheckForUpdate", "ShowPanelButtonsAndVolumeWindows",
        "frmSymbolLibrary.ZoomLibraryProcedure", "frmSymbolLibrary.SetFormCaption",
        // the resize of the shown window, handled once the window is ready
        "CommitTextEdits", "RebuildSnapGridBitmaps", "ShowStatusText(0)",
        "UpdateCommandStates(-1, 0)", "EnablePowerSwitchPicture", "FollowDefaultPrinter", "StartAutosaveInterval",
        "SetUpZoomWindow", "StartMagnifierPointer", "InitializeDrawingOptionsWindow",
        "EnableRungColumnInsertOption", "ShowActiveHelpTopic", "SetUpActionLinkBorder", "ShowSymbolLibrary",
    };
    std::vector<std::string> calls = PendingCalls();
    std::erase_if(calls, [](const std::string& name) { return name == "LoadSplash" || name == "UnloadSplash"; });
    std::vector<std::string> expectedCalls = expected;
    std::erase(expectedCalls, "UnloadSplash");
    EXPECT_EQ(calls, expectedCalls);

    EXPECT_EQ(texts().size(), 1u) << "only the learning-centre question";
    EXPECT_TRUE(ScreenReady && MainWindowReady && SettingsLoaded);
    EXPECT_FALSE(StartingUp);
    EXPECT_TRUE(MainWindow->isEnabled());
    EXPECT_TRUE(MainWindow->Timer2[0]->isActive());
    EXPECT_FALSE(MainWindow->Timer2[1]->isActive());
    EXPECT_EQ(GETGLBPOWERSWITCH(), 0);
    EXPECT_EQ(EngineVersion, 1043);
    EXPECT_EQ(MainWindow->Documents->txMainDocument[0]->ViewMode, 2) << "the document view modes' defaults";
    EXPECT_EQ(MainWindow->Documents->txMainDocument[3]->ViewMode, 3);
    EXPECT_EQ(MainWindow->picwindow[0]->grab().toImage().convertToFormat(QImage::Format_RGB32),
              platform::gdi::selectedBitmap(PaneBuffers[0].memoryDc)->image)
        << "pane 0 shows its drawn buffer";
    EXPECT_EQ(QFileInfo(ApplicationFolders.TempFolder).path(), m_tree.dataFolder() + "/Temp")
        << "the instance's own folder inside the shared one";
    EXPECT_TRUE(QFileInfo::exists(ApplicationFolders.SymbolLibrariesFolder + "/Default Library.SLB"))
        << "the library the settings name by default is where start-up looks for libraries";
}

TEST_F(StartProgramTest, LearningCenterAnswersDecideWhetherItAsksAgain) {
    const struct {
        int32_t answer;
        const char* result;
        bool opened;
    } cases[] = {{IDCANCEL, "", false}, {IDNO, "1", false}, {IDYES, "1", true}};
    for (const auto& c : cases) {
        QFile::remove(m_tree.documentsFolder() + "/Program Files/General.ini");
        m_opened.clear();
        m_messages.answerNext(c.answer);
        StartProgram();
        EXPECT_EQ(ReadFixedINIText(ApplicationFolders.GeneralIniFile, "Learning Center Information", "Result"),
                  c.result)
            << c.answer;
        EXPECT_EQ(m_opened, c.opened ? QStringList{kLearningCenterAddress} : QStringList{}) << c.answer;
        reset();
    }
    const MessageBoxRequest& question = m_messages.requests().back();
    EXPECT_EQ(question.caption, "Trellisande Learning Center WEB Site");
    EXPECT_EQ(question.style, MB_YESNOCANCEL | MB_ICONASTERISK);
}

TEST_F(StartProgramTest, BothLayersOffGivesTheInformationAndStartUpGoesOn) {
    SetHook("UpdateCommandStates(-1, 0)", [] {
        SETGLBDISPLAYGRIDLAYER(0);
        SETGLBDISPLAYDRAWINGLAYER(0);
    });
    m_messages.answerNext(IDNO);
    StartProgram();
    ASSERT_GE(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "Both the symbol grid layer and the drawing layer are currently turned off.");
    EXPECT_EQ(m_messages.requests()[0].style, MB_ICONASTERISK);
    EXPECT_TRUE(MainWindow->Timer2[0]->isActive());
}

TEST_F(StartProgramTest, AnUnexpectedErrorEndsStartUpWithTwoMessages) {
    for (const char* hook : {"BuildMenu", "ShowStatusText(0)", "SetUpActionLinkBorder"}) {
        SetHook(hook, [] { throw std::runtime_error("boom"); });
        const size_t before = m_messages.requests().size();
        EXPECT_THROW(StartProgram(), StartupEnded) << hook;
        const std::vector<std::string> shown = texts();
        ASSERT_EQ(shown.size(), before + 2) << hook;
        EXPECT_EQ(shown[before], "An unexpected error has occured. Error: boom.");
        EXPECT_EQ(shown[before + 1], "Unable to continue loading The Trellisande.");
        EXPECT_EQ(m_messages.requests()[before + 1].style, MB_ICONHAND);
        reset();
    }
}

TEST_F(StartProgramTest, AnErrorWhileTheFontsAreProbedIsIgnored) {
    SetHook("LoadSplash", [] { throw std::runtime_error("no splash"); });
    m_messages.answerNext(IDNO);
    StartProgram();
    EXPECT_TRUE(ScreenReady);
    EXPECT_EQ(texts().size(), 1u) << "only the learning-centre question";
}

TEST_F(StartProgramTest, OffersTheCopyOfAGoneInstanceAndOpensItWhenAccepted) {
    const QString left = m_tree.dataFolder() + "/Temp/instance-left";
    QDir().mkpath(left);
    std::ofstream((left + "/autosave.tmp").toStdString()) << "diagram";
    m_messages.answerNext(IDYES);
    m_messages.answerNext(IDNO);
    StartProgram();
    ASSERT_GE(texts().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(texts()[0]).startsWith("Due to an unknown error or problem"));
    EXPECT_TRUE(AutoSaveCopyAvailable);
    EXPECT_EQ(RecoveryFile, ApplicationFolders.TempFolder + "/autosave.tmp");
    EXPECT_TRUE(QFile::exists(RecoveryFile));
    const std::vector<std::string>& calls = PendingCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OpenDiagram"), calls.end());
    EXPECT_FALSE(QDir(left).exists());
}

// The real program, started as a new user would start it on the run tree.
struct ProgramRun {
    int exitCode = -1;
    QStringList log;
};

ProgramRun runProgram(const RunTree& tree, const QProcessEnvironment& environment, const QString& answers = {}) {
    QProcessEnvironment run = environment;
    const QString log = tree.path("messages.log");
    QFile::remove(log);
    run.insert("TRELLISANDE_MESSAGE_LOG", log);
    run.insert("TRELLISANDE_MESSAGE_ANSWERS", answers);
    run.insert("TRELLISANDE_QUIT_AFTER_START", tree.path("pane.png"));
    QProcess program;
    program.setProcessEnvironment(run);
    program.setWorkingDirectory(tree.path("home"));
    program.start(tree.program(), {});
    program.waitForFinished(60000);
    ProgramRun result{program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, {}};
    QFile file(log);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.log = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return result;
}

TEST(TheProgram, StartsOnAFreshTreeAndDrawsTheNewDiagram) {
    testing_support::ensureWidgetApplication();
    RunTree tree;
    const ProgramRun first = runProgram(tree, tree.environment(), "7");
    EXPECT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.log.size(), 2) << first.log.join('\n').toStdString();
    EXPECT_TRUE(first.log[0].contains(kLearningCenterQuestion));
    EXPECT_EQ(first.log[1], "answer 7");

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
    MainWindow->picwindow[0]->setGeometry(0, 0, picture.width(), picture.height());
    RecreateBitmapObject(0);
    RedrawDiagram();
    EXPECT_EQ(platform::gdi::selectedBitmap(PaneBuffers[0].memoryDc)->image,
              picture.convertToFormat(QImage::Format_RGB32));
}

TEST(TheProgram, EndsOnEveryFailedCheckWithItsMessageAndWritesNoSettings) {
    testing_support::ensureWidgetApplication();
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const struct {
        const char* name;
        std::function<void(const RunTree&, QProcessEnvironment&)> breakIt;
        QString message;
    } cases[] = {
        {"a screen one pixel too narrow",
         [&](const RunTree& tree, QProcessEnvironment& environment) {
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
             writeFile(tree.path("bin/UserInstall.dat"), "[Install]\nName=Someone\n");
             environment.insert("HOME", "");
         },
         "The current user's application data program folder: \\r\\n\\r\\n\\r\\n\\r\\n does not exist."},
        {"a file where the temporary folder belongs",
         [&](const RunTree& tree, QProcessEnvironment&) { writeFile(tree.dataFolder() + "/Temp", "x"); },
         "An error has occured while trying to create the temporary folder "},
        {"a global data file one step above its version",
         [&](const RunTree& tree, QProcessEnvironment&) {
             QFile file(tree.path("bin/TLXGLB.DAT"));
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
        RunTree tree;
        QProcessEnvironment environment = tree.environment();
        c.breakIt(tree, environment);
        const ProgramRun run = runProgram(tree, environment);
        EXPECT_NE(run.exitCode, 0) << c.name;
        ASSERT_EQ(run.log.size(), 2) << c.name << ": " << run.log.join('\n').toStdString();
        EXPECT_TRUE(run.log[0].contains(c.message)) << c.name << ": " << run.log[0].toStdString();
        EXPECT_FALSE(QFile::exists(tree.documentsFolder() + "/Program Files/Trellisande.ini")) << c.name;
        EXPECT_FALSE(QFile::exists(tree.path("pane.png"))) << c.name;
    }
}

} // namespace
