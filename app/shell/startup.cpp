// The start-up sequence, step by step in its fixed order.

#include "app/editing/drawing_tools.h"
#include "app/shell/startup.h"

#include "app/base/app_message_box.h"
#include "app/base/application_folders.h"
#include "app/base/color_schemes.h"
#include "app/base/command_line.h"
#include "app/base/command_states.h"
#include "app/base/data_folders.h"
#include "app/base/diagram_spacing.h"
#include "app/base/events.h"
#include "app/base/file_helpers.h"
#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/global_tables.h"
#include "app/base/ini_values.h"
#include "app/base/instance_temp_folder.h"
#include "app/base/key_state.h"
#include "app/base/local_path.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/base/shipped_documents.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/base/status_texts.h"
#include "app/base/symbol_menu_icon.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_index.h"
#include "app/base/tool_windows.h"
#include "app/base/twips.h"
#include "app/base/ucAnimatedBorder.h"
#include "app/base/web_addresses.h"
#include "app/base/window_place_claims.h"
#include "app/documents/help/active_help.h"
#include "app/documents/document_controls.h"
#include "app/editing/block_selection.h"
#include "app/editing/drawing_options.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/wire_toolbar.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/forms/shell/frmToolTip.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/simulation_log_pane.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/output/printer_selection.h"
#include "app/projects/autosave.h"
#include "app/projects/diagram_files.h"
#include "app/projects/grid_windows.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_templates.h"
#include "app/shell/address_opening.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/context_dispatch.h"
#include "app/shell/startup_checks.h"
#include "app/shell/startup_first_diagram.h"
#include "app/shell/splash_window.h"
#include "app/shell/subsystem_links.h"
#include "app/shell/tool_window_startup.h"
#include "app/shell/window_ports.h"
#include "app/simulation/power_switch.h"
#include "app/simulation/sound_effects.h"
#include "app/symbols/library_loading.h"
#include "app/symbols/symbol_editor_state.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/files.h"
#include "platform/text/cp1252.h"
#include "platform/user/input_state.h"
#include "tr10.h"
#include "tr10se.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace shell {
namespace {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_ICONHAND;
using platform::user::MB_OK;
using platform::user::MB_YESNO;
using platform::user::MB_YESNOCANCEL;
using platform::user::IDNO;
using platform::user::IDYES;

// checkVersions holds the two data files to these versions; a file that doesn't match ends the
// start with a message naming it.
constexpr float kGlobalDataVersion = 1.3f;
constexpr float kEngineDataVersion = 1.2f;
// Both splash times are counted from the same moment, the splashStart that StartProgram takes just
// after showing the splash, not from the end of the step before.
constexpr float kSplashSeconds = 0.45f;
constexpr float kFinalSplashSeconds = 0.01f;
constexpr int32_t kWireStyles = 21;
// A library index with fewer entries counts as missing or corrupted: a count of 2 ends the start,
// 3 passes.
constexpr int32_t kSmallestSystemLibrary = 3;
// The value of mainFormState that opens the window maximised; any other value leaves it at its
// plain geometry.
constexpr int32_t kMaximised = 2;
constexpr int32_t kLibraryWindowSide = 1500;  // twips, until its full place is given
constexpr int32_t kActionLinkBorderSpeed = 70;  // ms

// These give references into the shared program state, so an assignment through them is seen by
// the whole program.
ApplicationFolderPaths& folders() { return Program().ApplicationFolders; }
ProgramSettings& programSettings() { return Program().Settings; }
// Valid only once loadMainWindow has stored the window, as the pointer is followed without a test.
// libraryWindow has the same rule and needs loadFontsAndSettings to have made its window.
frmMain& mainWindow() { return *Program().windows.MainWindow; }
frmSymbolLibrary& libraryWindow() { return *Program().windows.SymbolLibraryWindow; }

// Ends the start for good. An installed EndProgram hook takes the place of the process's exit;
// when the hook returns, StartupEnded unwinds the steps instead, and catching lets it through to
// RunProgram's caller. Code after a call of this never runs.
[[noreturn]] void endProgram() {
    if (Program().seams.EndProgram) {
        Program().seams.EndProgram();
    } else {
        // _Exit runs no destructors or exit handlers and need not write out buffered streams, so
        // they are flushed first.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    // Reached only when the hook returns; without it the function would break its noreturn
    // promise.
    throw StartupEnded();
}

// Shows the message, waits for its answer and never comes back, so callers need no return after it
// and the first fault found is the only one reported.
[[noreturn]] void endWith(const QString& message, uint32_t icon = MB_ICONEXCLAMATION) {
    AppMsgBox(message, MB_OK | icon);
    endProgram();
}

QString needsUpdate(const QString& file) {
    return "The file " + file + " needs to be updated and will not work with this version of The Trellisande. "
                                "Unable to continue loading the program.";
}

// Runs before createTempFolder, so a start refused here has made no temporary folder that would
// have to be removed.
void checkScreen() {
    const ScreenSize screen = CurrentScreenSize();
    if (ScreenIsLargeEnough(screen)) return;
    endWith(QStringLiteral("This program needs to run in a screen resolution of 800 x 590 or greater. Your current "
                           "resolution setting is %1x%2. Please change your screen resolution to 800x600 or greater "
                           "and then restart the program.")
                .arg(screen.width)
                .arg(screen.height));
}

// Reads the current folder twice on purpose: first as the folder the user started from, then,
// after SetWorkingFolder, as the program's own. The application folders are computed only after
// both are known.
void findFolders() {
    ProcessPendingEvents();
    // Must come before SetWorkingFolder, after which the user's folder can no longer be read.
    // loadFirstDiagram hands it on together with the command line's arguments.
    Program().startUp.StartFolder = CurrentFolder();
    SetWorkingFolder();
    ProcessPendingEvents();
    folders().ProgramFolder = CurrentFolder();
    ComputeApplicationFolders();
    const QString& data = folders().ApplicationDataFolder;
    // An empty path and a path to a folder that isn't there are treated alike: both end the start.
    if (data.isEmpty() || !DirectoryExists(data)) {
        endWith(QString("The current user's application data program folder: ") + CrLf2 + data + CrLf2 +
                " does not exist. The program cannot run without this folder.");
    }
}

// Tells the engine the program and temporary folders as they stand now. It is called once after
// findFolders and again from createTempFolder; any later change of TempFolder needs another call,
// or the engine keeps working with the old path.
void giveLibrariesTheirFolders() {
    SETDLLPATHS(localPath(folders().ProgramFolder).c_str(), localPath(folders().TempFolder).c_str());
    SETDLLTEMPPATH(localPath(folders().TempFolder).c_str());
}

// Takes the first installed candidate, else Arial, even when Arial is missing too. With only Arial
// installed, both candidates fail, Arial is chosen and the first message stays away. The
// /nofontcheck switch silences the messages, but the choice is still made. StartProgram ignores
// errors from here; a splash left loaded by one is simply used again by ShowSplash.
void chooseInterfaceFont() {
    const bool noFontCheck = !CommandLineSwitch("/nofontcheck").isEmpty();
    LoadSplash();
    QString& interfaceFont = Program().fonts.InterfaceFont;
    // Cleared so that an empty name after the loop means that no candidate was found.
    interfaceFont.clear();
    const QStringList candidates = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")};
    for (const QString& candidate : candidates) {
        const bool found = IsFontFaceInstalled(candidate);
        // The loop variable refers to the list's own element, so comparing addresses picks out the
        // first round: events are processed once, after the first probe.
        if (&candidate == &candidates.front()) ProcessPendingEvents();
        if (found) {
            interfaceFont = candidate;
            break;
        }
    }
    if (interfaceFont.isEmpty()) {
        interfaceFont = QStringLiteral("Arial");
        if (!noFontCheck && !IsFontFaceInstalled(interfaceFont)) {
            AppMsgBox("The program would like to use at least one of the font styles 'MS Sans Serif', 'Microsoft "
                      "Sans Serif' or 'Arial', but didn't find any of them on your system. An alternate font will "
                      "be used instead, but this may effect how the program appears.",
                      MB_OK | MB_ICONEXCLAMATION);
        }
    }
    UseInterfaceFontByDefault(interfaceFont);
    // Unloaded before the early return below, so that the splash is gone with the switch as well
    // as without it.
    UnloadSplash();
    if (noFontCheck) return;
    if (!IsFontFaceInstalled(QStringLiteral("Small Fonts"))) {
        AppMsgBox("The font 'Small Fonts' cannot be found.This font is used by many of the controls in The "
                  "Trellisande. A substitute font will be used, but this may cause the controls to appear differently.",
                  MB_OK | MB_ICONEXCLAMATION);
    }
    UnloadSplash();
}

// The user's folder of running copies, then this instance's private folder
// inside it.
void createTempFolder() {
    const QString& shared = folders().InstancesFolder;
    FileErrorResult result = CreateOwnerOnlyFolder(shared);
    // An empty error stands for success so far. Failure of either step leaves own empty, which is
    // the one sign tested below, and the error text is that of the step that failed.
    QString error = result.number != 0 ? result.description : QString();
    QString own;
    if (error.isEmpty()) own = CreateInstanceTempFolder(shared, error);
    if (own.isEmpty()) {
        endWith("An error has occured while trying to create the temporary folder " + shared.toUpper() +
                ". The Trellisande needs this folder in order to work properly. Unable to continue loading the "
                "program. Error: " +
                error + ".");
    }
    // Stored only once the private folder exists; the engine, which was given the earlier value,
    // is then told again.
    folders().TempFolder = own;
    giveLibrariesTheirFolders();
}

// A new user's documents folder gets the shipped libraries, templates and
// settings; a newer install's files come in beside the user's own.
void putInShippedDocuments() {
    // Failures of the copying and of the folder making are gathered in one list and shown in one
    // message. None of them ends the start.
    QStringList failures = PutInShippedDocuments(folders().ShippedDocumentsFolder, folders().DocumentsDataFolder);
    // The folders the settings and the file windows write into.
    for (const QString& folder : {folders().UserProgramFilesFolder, folders().SymbolLibrariesFolder,
                                  folders().ProjectWizardFolder, folders().WireLabelTemplatesFolder}) {
        // mkpath also makes missing parent folders and succeeds when the folder is already there,
        // so a later start adds no failure here.
        if (!QDir().mkpath(folder)) failures.append(folder + " (the folder cannot be made)");
    }
    if (failures.isEmpty()) return;
    AppMsgBox("The program's documents could not all be put into the documents folder " +
                  folders().DocumentsDataFolder + "." + CrLf2 + failures.join(QLatin1String(CrLf)) + CrLf2 +
                  "The program goes on without them.",
              MB_OK | MB_ICONEXCLAMATION);
}

// The checks run in order and endWith doesn't return, so only the first mismatch is named. Of the
// engine check's results just 2 and 3 end the start; with 3 and an outdated TLXGLB.DAT, for
// example, the user hears of TR10Convert.dll alone.
void checkVersions() {
    const int32_t versions = CheckEngineVersions();
    if (versions == 2) endWith(needsUpdate("TR10.dll"));
    if (versions == 3) endWith(needsUpdate("TR10Convert.dll"));
    if (DataFileVersionMatches("TLXGLB.DAT", kGlobalDataVersion) == 0) endWith(needsUpdate("TLXGLB.DAT"));
    if (DataFileVersionMatches("TLXXYDLL.DAT", kEngineDataVersion) == 0) endWith(needsUpdate("TLXXYDLL.DAT"));
}

void sizeGlobalTables() {
    projects::SizeTemplateSoundChannels();
    editing::SizeHighlightAreaTable();
    symbols::SizeSymbolEditorTables();
    SIZEFONTTABLEARRAY(0);
}

void loadEngineDataFile() {
    // Taken anew from the current folder, so the data file is looked for in the folder that is
    // current now, after the splash's wait has processed events.
    folders().ProgramFolder = CurrentFolder();
    ProcessPendingEvents();
    const int32_t result =
        LOADDLLDATAFILE(localPath(CombinePath(folders().ProgramFolder, "TLXXYDLL.DAT")).c_str());
    // Only 1 means loaded; any other result, 0 included, ends the start and is shown as the error
    // code.
    if (result != 1) {
        endWith(QString("An error has occured while trying to load the TLXXYDLL.DAT data file. Unable to continue "
                        "loading the program.") +
                CrLf2 + "Error Code: " + QString::number(result));
    }
}

// Makes the main window and stores it first, since the steps below reach it through mainWindow().
// It stays disabled and hidden through the loading that follows: showMainWindow shows it and
// finishStartUp enables it.
void loadMainWindow() {
    Program().windows.MainWindow = new frmMain();
    // The window deletes itself when it closes, so nothing else may delete it.
    mainWindow().setAttribute(Qt::WA_DeleteOnClose);
    ReplaceFormFont(&mainWindow(), "MS Sans Serif", Program().fonts.InterfaceFont);
    // Gives the engine the same colours under the same indexes as the program's own table.
    for (int32_t n = 0; n < static_cast<int32_t>(QBColorTable.size()); ++n) SETDLLQBCOLORS(n, QBColor(n));
    // Start-up processes events many times; a disabled window keeps the user's clicks and keys
    // from running commands on half-loaded state.
    mainWindow().setEnabled(false);
    mainWindow().BuildMenu();
    ConnectMainCommands(mainWindow());
    ConnectContextCommands(*new frmPopupMenu(&mainWindow()));
    LoadSkinFile(ReadableDataPath(CombinePath(folders().SkinsFolder, "Trellisande Default.skn")));
    mainWindow().ShowMainView(Program().views.MainView);
}

// Accepts the library only when its index reads without error and has enough entries. A file that
// can't be opened leaves error at 0 and count at 0, so it is the count test (0 is below 3) that
// refuses it.
void checkSystemLibrary() {
    const QString path = SystemLibraryPath();
    namespace kernel = platform::kernel;
    int32_t count = 0;
    int32_t error = 0;
    {
        // The inner block ends the file object's life before the message below waits for an
        // answer.
        kernel::ScopedFile file;
        const std::string onDisk = kernel::pathAsOnDisk(localPath(path));
        if (file.open(onDisk, kernel::FileMode::Read, kernel::FileLock::Exclusive) == 0) {
            std::vector<LibraryIndexEntry> entries;
            ReadLibraryIndex(file.handle(), entries, count, error);
        }
    }
    if (error == 0 && count >= kSmallestSystemLibrary) return;
    AppMsgBox(QString("An error has occurred while loading the system library.") + CrLf2 +
                  "The system library file '" + path + "' may be missing or it is corrupted." + CrLf2 +
                  "The program is unable to continue without this data file. You may need to re-install the program "
                  "to correct this error.",
              MB_OK | MB_ICONHAND);
    // endProgram may leave by an exception instead of ending the process, and the splash would
    // then stay loaded.
    UnloadSplash();
    endProgram();
}

// The main window owns its tool windows, so they stay above it and close with
// it; those loaded with it as their parent keep it.
void ownToolWindows(const std::vector<QWidget*>& windows) {
    for (QWidget* window : windows) {
        // Null entries are skipped, so the result of a form lookup can be passed in untested.
        if (window != nullptr && window->parentWidget() != &mainWindow()) {
            // Qt's setParent without flags would turn the window into a plain child drawn inside
            // the main window; handing back its own flags keeps it a window of its own. The call
            // also hides it, so showing is left to later steps.
            window->setParent(&mainWindow(), window->windowFlags());
        }
    }
}

// Makes the windows the settings need, reads the settings and passes them on. The dividers
// parameter carries the divider's place as the settings gave it to showMainWindow, past the layout
// steps in between.
void loadFontsAndSettings(std::pair<int32_t, int32_t>& dividers) {
    Program().windows.SymbolLibraryWindow = new frmSymbolLibrary(&mainWindow());
    libraryWindow().hide();
    auto* toolTip = new frmToolTip(&mainWindow());
    editing::LoadDrawingOptionsWindow();
    // The font list is built before the default diagram font is chosen, and the engine then gets
    // that font's name in code page 1252.
    BuildFontList();
    Program().fonts.DiagramDefaultFont = GetDefaultDiagramFont();
    ADDFONTNAMETOFONTTABLE(platform::text::toCp1252(Program().fonts.DiagramDefaultFont).c_str());
    if (CommandLineSwitch("/nofontcheck") == "0" && Program().fonts.DiagramDefaultFont == "SYSTEM") {
        AppMsgBox("No TrueType fonts were found. Without a TrueType font text in a printed diagram will be different "
                  "from the same text that is displayed on the screen. Installing a TrueType font is recommended "
                  "before doing any printing.",
                  MB_OK | MB_ICONEXCLAMATION);
    }
    ownToolWindows({toolTip, &libraryWindow(), LoadedForm("frmDrawingToolOptions")});
    mainWindow().wireToolbar().SizeWireStyleDropDown();
    PlaceFormatTextBox();
    LoadAllSettings();
    // This line and the ones below hand on values LoadAllSettings has just read; moved above it,
    // they would pass on settings not yet loaded.
    documents::SetDocumentsRulerUnit(programSettings().rulerUnit);
    mainWindow().ribWireColors->setValue(programSettings().wireColorsButtonDown);
    mainWindow().simulationLog().ShowLogSettings();
    projects::LoadProjectTemplate(QString());
    dividers = {programSettings().dividerLeft, programSettings().dividerTop};
    SETDLLSCHEMEINFO(kScreenScheme, &Program().ColorSchemes[kScreenScheme]);
    SetPrintSchemeInfo();
}

// A copy started while others run opens its window lower and further right
// by a title bar's height for each step, at the first step no running copy
// has taken (up to a few), so that it does not hide theirs; that place is
// not the user's, so the exit keeps it only once the user moves the window.
void cascadeBesideOtherCopies() {
    constexpr int32_t kStepPixels = 30;
    constexpr int32_t kMostSteps = 8;
    // The settings keep places in twips, while the claim and the step are in pixels, hence the
    // conversions in both directions.
    const QPoint settingsPlace(TwipsToPixels(programSettings().mainFormLeft),
                               TwipsToPixels(programSettings().mainFormTop));
    const int32_t steps = ClaimWindowCascadeStep(settingsPlace, kStepPixels, kMostSteps);
    if (steps == 0) return;
    // With 2 steps, for example, left and top each grow by the twips of 60 pixels; width and
    // height stay as they were.
    programSettings().mainFormLeft += PixelsToTwips(kStepPixels * steps);
    programSettings().mainFormTop += PixelsToTwips(kStepPixels * steps);
    KeepAsRead("Main Form", "Left");
    KeepAsRead("Main Form", "Top");
}

void placeMainWindow() {
    // Comes first because it may change the left and top that setGeometry uses below.
    cascadeBesideOtherCopies();
    // Lowered just for the geometry and the window state, so that code these calls set off sees a
    // running program; it is raised again until showMainWindow.
    Program().flags.StartingUp = false;
    mainWindow().setGeometry(TwipsToPixels(programSettings().mainFormLeft), TwipsToPixels(programSettings().mainFormTop),
                            TwipsToPixels(programSettings().mainFormWidth), TwipsToPixels(programSettings().mainFormHeight));
    // Set after the geometry, so that the saved place remains the one the window returns to when
    // the user ends the maximised state.
    if (programSettings().mainFormState == kMaximised) mainWindow().setWindowState(Qt::WindowMaximized);
    Program().flags.StartingUp = true;
    mainWindow().SetMainCaptions();
    projects::UpdateDiagramTitle(QString());
    mainWindow().picwindow[0]->setBackColor(QBColor(15));
    mainWindow().picwindow[1]->setBackColor(QBColor(15));
    mainWindow().SetStaticControlPositions();
    mainWindow().SetToolBarPosition();
}

// The menu windows the context help looks for under the mouse: the main menu
// bar to begin with; the menus add theirs as they open.
void createCommandBarHandleLists() {
    // Cleared before the menu bar is added, so a second run would not list it twice.
    Program().menus.MainMenuPopups.clear();
    Program().menus.MainMenuPopups.keep(mainWindow().MenuBar);
    Program().menus.ContextMenuPopups.clear();
}

void setUpSubsystems() {
    SETLOGHWNDS(Program().windows.SimulationLogList, Program().windows.SimulationLogStatus);
    // Comes before the three lines below, which apply the view modes kept in the settings.
    ReadDocumentViewModes();
    mainWindow().Documents->txMainDocument[0]->SetViewMode(programSettings().mainDocumentViewMode);
    mainWindow().Documents->txMainDocument[2]->SetViewMode(programSettings().workbookViewMode);
    mainWindow().Documents->txMainDocument[3]->SetViewMode(programSettings().notesViewMode);
    SoundEffectsInfo sounds{};
    // The first argument 0 reads the engine's sound settings and 1 writes them back.
    ACCESSSOUNDEFFECTSINFO(0, &sounds);
    // Sound is switched off in the engine only when it was on, its library folder exists and
    // starting it failed. With the folder missing, InitSoundEffects isn't called and the setting
    // is left as it is.
    if (sounds.enabled != 0 && DirectoryExists(folders().SoundLibraryFolder) &&
        !simulation::InitSoundEffects()) {
        sounds.enabled = 0;
        ACCESSSOUNDEFFECTSINFO(1, &sounds);
    }
    editing::PlaceDrawingOptionsWindow();
    // Stays -1 while the first diagram loads; loadFirstDiagram replaces it afterwards if the
    // command line names a colour.
    Program().startUp.BitmapBackgroundColor = -1;
    // The working copies of the view settings are set before PlaceWindowDivider and SetSplitMode,
    // which are given the split mode from here.
    Program().views.SplitMode = programSettings().splitMode;
    Program().views.SecondPaneView = programSettings().secondPaneView;
    mainWindow().PlaceWindowDivider(Program().views.SplitMode);
    projects::RebuildRecentFilesMenu();
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    simulation::ShowPowerColour(tr10::kPowerOff);
    SETXOVERSELECTIONS();
    createCommandBarHandleLists();
    mainWindow().SetSplitMode(Program().views.SplitMode);
    GiveFormatTextBoxesToEngine();
    projects::ClearDiagramModified();
    // The engine's switch was set to off above; what the window shows ends as disabled, since the
    // later calls win, until drawFirstTime enables the switch's picture.
    simulation::ShowPowerSwitchState(tr10::kPowerDisabled);
    simulation::ShowPowerColour(tr10::kPowerDisabled);
    editing::SetInitialDrawingToolSettings();
}

// Looks among the other instances' folders for an autosaved copy left behind, takes it into this
// instance's folder and asks whether to load it. It must run before loadFirstDiagram, which reads
// the RecoveryFile set here.
void offerCrashRecovery() {
    const QString& shared = folders().InstancesFolder;
    RemoveCutSavesLeftovers(shared, folders().TempFolder);
    const QString orphan = FindOrphanedAutosaveCopy(shared, folders().TempFolder);
    if (orphan.isEmpty()) return;
    // Asked while the copy is still at its old path; from the adoption on, the program works with
    // autosave.tmp in its own folder.
    const bool keptAtEnd = WasKeptAtEnd(orphan);
    // A copy that can't be taken over is passed by without a word: no flag is set and no question
    // is asked.
    if (!AdoptAutosaveCopy(orphan, folders().TempFolder, "autosave.tmp")) return;
    // Set whatever the user answers. After No the copy is still marked as available, but
    // RecoveryFile isn't set.
    Program().flags.AutoSaveCopyAvailable = true;
    const QString howItEnded =
        keptAtEnd ? QString("The Trellisande program was ended by the system the last time that it was used, before "
                            "the changes to the diagram that was loaded were saved.") +
                        CrLf2 + "It kept a copy of that diagram with its changes."
                  : QString("Due to an unknown error or problem the Trellisande program was not properly shut down "
                            "the last time that it was used.") +
                        CrLf2 +
                        "Before shutting down though, it had automatically saved a copy of the diagram that was "
                        "currently loaded.";
    const int32_t answer =
        AppMsgBox(howItEnded + CrLf2 + "Would you like to load this file now?", MB_YESNO | MB_ICONASTERISK);
    if (answer == IDYES) Program().startUp.RecoveryFile = CombinePath(folders().TempFolder, "autosave.tmp");
}

void loadFirstDiagram() {
    simulation::ResetSoundEffectChannels();
    LabelDocument blank{};
    // The name is a fixed-width field padded with spaces, without a terminating zero; the other
    // fields stay zero.
    std::memset(blank.name, ' ', sizeof blank.name);
    ACCESSLABELDOCUMENT(1, &blank);
    ReadLastDiagramName();
    // mid(1) drops the program's own name from the arguments. The start folder goes along because
    // the current folder is no longer the one the user's relative file names were written for.
    LoadFirstDiagram(FirstDiagramRequest{Program().startUp.RecoveryFile, QCoreApplication::arguments().mid(1),
                                         Program().startUp.StartFolder});
    mainWindow().wireToolbar().ShowWireStyles();
    const QString colour = CommandLineSwitch("/ChangeBitmapBackgroundColor");
    if (!colour.isEmpty()) Program().startUp.BitmapBackgroundColor = static_cast<int32_t>(IniNumber(colour));
}

// Gives both panes their bitmaps, zoom and display structure, then sizes them and sets their
// colours while the main window is still hidden. The first diagram must have loaded before this.
void setUpPanes(float splashStart) {
    SetStatusText(0);
    CreateBitmapObject(0);
    CreateBitmapObject(1);
    // StartProgram set the same zoom before any diagram was loaded; setting it again makes both
    // panes begin at 1.0 whatever the loading did.
    SETSCREENZOOMVALUE(0, 1.0f);
    SETSCREENZOOMVALUE(1, 1.0f);
    mainWindow().ShowZoomValue(0, 1);
    mainWindow().ShowZoomValue(1, 1);
    projects::LoadDiagramTextStyles();
    SETDISPLAYSTRUCTURE(0, 1);
    SETDISPLAYSTRUCTURE(1, 1);
    mainWindow().UpdateAllScrollBars();
    ResizeDiagramWindows(false, false, true);
    ShowDiagramSpacingX();
    ShowDiagramSpacingY();
    ShowSpacingTextLayout();
    SetUpMagnifierPointer();
    LOADACTIVEHELPINDEXFILE(
        localPath(ReadableDataPath(CombinePath(folders().ActiveHelpFolder, "Active Help Index.dat"))).c_str());
    // The time spent loading since the splash appeared counts towards this wait, and a splash the
    // user has dismissed gives it a reason to stop early.
    WaitProcessingEventsSince(splashStart, kFinalSplashSeconds, [] { return Program().flags.SplashDismissed; });
    mainWindow().ribReferenceBoxes->setValue(GETGLBDISPLAYOUTLINES() != 0);
    mainWindow().SetToolBarLayerButtonsTagText();
    mainWindow().SetToolBarReferenceBoxesTagText();
    // Entry 29 of the screen scheme replaces the QBColor(15) that placeMainWindow gave panes 0 and
    // 1. picwindow[2] is not touched here.
    const int32_t background = Program().ColorSchemes[kScreenScheme].colors[29];
    mainWindow().picSymbol[0]->setBackColor(background);
    for (const int32_t n : {0, 1, 3, 4}) mainWindow().picwindow[n]->setBackColor(background);
}

// Swaps the splash for the main window and lays the window out again now that it has its real
// size, ending with the engine being told where the panes are scrolled to.
void showMainWindow(const std::pair<int32_t, int32_t>& dividers) {
    HideSplash();
    // Lowered for good before show(), so that code run by the showing and resizing no longer takes
    // the program to be starting.
    Program().flags.StartingUp = false;
    ApplyHue(programSettings().hueLevel);
    mainWindow().show();
    HideSymbolMenuIcon();
    mainWindow().SetDynamicControlPositions();
    // Puts back the divider's place read by loadFontsAndSettings, as the layout steps since then
    // may have changed it; PlaceWindowDivider below needs the saved one.
    programSettings().dividerLeft = dividers.first;
    programSettings().dividerTop = dividers.second;
    mainWindow().ShowSecondPane(-1);
    mainWindow().PlaceWindowDivider(Program().views.SplitMode);
    mainWindow().SetSplitMode(Program().views.SplitMode);
    ResizeDiagramWindows(false, false, true);
    UnloadSplash();
    // Done after the last resize, so the engine gets the scroll bars' final values.
    for (int32_t pane = 0; pane <= 1; ++pane) {
        SETDLLVSCROLLGLOBALS(mainWindow().VScrollWindow[pane]->value(), pane);
        SETDLLHSCROLLGLOBALS(mainWindow().HScrollWindow[pane]->value(), pane);
    }
    mainWindow().picwindow[kScratchPicture]->resize(kScratchSide, kScratchSide);
    // Only the family is changed on a copy of the font, so size and weight stay. Child widgets
    // without a family of their own take it over.
    QFont font = mainWindow().font();
    font.setFamily(Program().fonts.DiagramDefaultFont);
    mainWindow().setFont(font);
}

void setUpToolWindows() {
    const ToolWindowPlace& library = Program().tables.ToolWindowPlacement[kSymbolLibraryWindow];
    // Just over an inch square at the saved corner; selectSavedLibrary gives the saved width and
    // height once the library is loaded.
    PlaceSymbolLibraryWindow(library.left, library.top, kLibraryWindowSide, kLibraryWindowSide);
    // Fills the list in which selectSavedLibrary later looks up the saved name.
    symbols::ListLibraryDescriptions(libraryWindow().lstLibraries, true);
    libraryWindow().SetLibraryZoomPercentComboBox(1);
    libraryWindow().CheckForUpdate();
    SETLOGENABLED(0);
    const std::array<ToolWindowPlace, 6>& places = Program().tables.ToolWindowPlacement;
    ShowPanelButtons(places[kPanelButtonsWindow].visible != 0);
    ShowVolumeControls(places[kVolumeWindow].visible != 0);
}

void selectSavedLibrary() {
    const QString saved = Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra.trimmed();
    if (!saved.isEmpty()) {
        libraryWindow().lstLibraries->setCurrentIndex(
            libraryWindow().lstLibraries->findText(saved, Qt::MatchFixedString));
        libraryWindow().LoadLibraryProcedure(saved, 0, false);
        libraryWindow().ZoomLibraryProcedure(programSettings().symbolLibraryZoom, -1, 1);
    }
    const ToolWindowPlace& library = Program().tables.ToolWindowPlacement[kSymbolLibraryWindow];
    // Outside the test above, so the window gets its full size even when no library was saved.
    PlaceSymbolLibraryWindow(library.left, library.top, library.width, library.height);
    libraryWindow().SetFormCaption();
    mainWindow().RegisterMessageHooks(&libraryWindow());
}

// Opens the program's ready flags in steps and draws the diagram for the first time. The first two
// flags are up before events are processed, so that handlers run there see them.
void drawFirstTime() {
    Program().flags.MainWindowReady = true;
    Program().flags.SettingsLoaded = true;
    ProcessPendingEvents();
    ERASEFLOWMAPARRAY();
    ERASEFLOWMAPTESTARRAY();
    SetStatusText(0);
    UpdateCommandStates(-1, 0);
    // Raised only after the flow maps are erased and the command states are set, directly before
    // the first drawing.
    Program().flags.ScreenReady = true;
    RedrawDiagram();
    // One visible layer is enough to keep the message away; it explains a diagram that would
    // otherwise look empty.
    if (GETGLBDISPLAYDRAWINGLAYER() == 0 && GETGLBDISPLAYGRIDLAYER() == 0) {
        AppMsgBox("Both the symbol grid layer and the drawing layer are currently turned off.",
                  MB_OK | MB_ICONASTERISK);
    }
    simulation::EnablePowerSwitchPicture();
    output::FollowDefaultPrinter();
    // The interval starts from the present time of day in seconds, so a start at 01:00:00 passes
    // 3600, and the loading time doesn't count towards the first autosave.
    projects::StartAutosaveInterval(platform::kernel::localTimeOfDay().secondsSinceMidnight());
}

void writePrinterCopies() {
    for (const char* section :
         {"Diagram Printer", "Document Printer", "Workbook Printer", "Notes Printer", "Labels Printer"}) {
        // Written at every completed start, so a number of copies left in the file by an earlier
        // run doesn't stay there.
        WriteINIValue(folders().MainIniFile, section, "Copies", "1");
    }
}

// The first action-link border is the template the shown links' borders
// follow; it never shows itself.
void setUpActionLinkBorder() {
    ucAnimatedBorder* border = mainWindow().Documents->ucAnimatedBorderSimulationActionLink[0];
    border->SetAnimationSpeed(kActionLinkBorderSpeed);
    border->SetAnimationEnabled(false);
    border->hide();
}

void finishStartUp() {
    ProcessPendingEvents();
    SetupVistrelControl();
    StartMagnifierPointer();
    editing::InitializeDrawingOptionsWindow();
    writePrinterCopies();
    projects::EnableRungColumnInsertOption();
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kStartHelp, 0, 0, 0, 0));
    // Ends the disabling begun in loadMainWindow. It must precede setFocus, because a disabled
    // widget can't take the focus.
    mainWindow().setEnabled(true);
    mainWindow().picwindow[0]->setFocus();
    ProcessPendingEvents();
    WaitMouseRelease();
    setUpActionLinkBorder();
    mainWindow().Timer2[0]->start();
    ShowSymbolLibrary(programSettings().symbolLibraryVisible);
    ProcessPendingEvents();
}

// Asks until the user has said Yes or No, which is remembered as Result 1. Cancel stores nothing,
// so the question comes again at the next start.
void offerLearningCenter() {
    const QString& general = folders().GeneralIniFile;
    const QString section = QStringLiteral("Learning Center Information");
    int32_t valueType = kIniNumberType;
    const IniValue stored = ReadINIValue(general, section, "Result", int32_t{0}, valueType, int32_t{0}, int32_t{1});
    if (IniNumber(stored) != 0) return;
    const int32_t answer =
        AppMsgBox(QString("Would you like to visit the VEK Software Learning Center web site? The site will give you "
                          "access to many training videos and other information designed to help you learn the "
                          "Trellisande program quickly and easily.") +
                      CrLf2 + "If you wish to wait until later you can always go to the Learning Center by going to "
                              "the HELP menu and then clicking 'Trellisande Learning Center WEB Site'.",
                  MB_YESNOCANCEL | MB_ICONASTERISK, "Trellisande Learning Center WEB Site");
    if (answer != IDYES && answer != IDNO) return;
    // Stored before the page is opened, so the question doesn't return even if opening the page
    // fails.
    WriteINIValue(general, section, "Result", "1");
    if (answer == IDYES) OpenWebPage(kLearningCenterAddress);
}

// Its last call never returns, so a guarded group whose steps fail doesn't let StartProgram go on
// to the next one.
[[noreturn]] void failStartUp(const QString& description) {
    AppMsgBox("An unexpected error has occured. Error: " + description + ".", MB_OK | MB_ICONEXCLAMATION);
    AppMsgBox("Unable to continue loading The Trellisande.", MB_OK | MB_ICONHAND);
    UnloadSplash();
    endProgram();
}

// Runs the steps and hands an error to the handler; the end of start-up goes on up.
void catching(const std::function<void()>& steps, const std::function<void(const std::exception&)>& handler) {
    try {
        steps();
    } catch (const StartupEnded&) {
        throw;
    } catch (const std::exception& error) {
        // Runs inside the catch clause, so the handler may throw in turn; failStartUp relies on
        // that when its end of the program is a StartupEnded.
        handler(error);
    }
}

void ignoreError(const std::exception&) {}

// An unexpected error ends start-up through its handler.
void guarded(const std::function<void()>& steps) {
    catching(steps, [](const std::exception& error) { failStartUp(QString::fromLocal8Bit(error.what())); });
}

// Errors while the saved library is selected, up to the first drawing, are
// ignored when a library was saved.
void tolerant(const std::function<void()>& steps) {
    // Makes the same test as selectSavedLibrary. With no saved name the steps run bare, and an
    // error goes up to the guarded group around them, which ends the start.
    if (Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra.trimmed().isEmpty()) {
        steps();
    } else {
        catching(steps, ignoreError);
    }
}

} // namespace

// Runs the steps in an order they depend on: folders before files, the engine's data before the
// main window, the windows before the settings that fill them, recovery before the first diagram.
// Errors in the two guarded groups end the program; those in the steps before them go up to
// RunProgram.
void StartProgram() {
    RegisterWindowPorts();
    RegisterSubsystemLinks();
    checkScreen();
    FillOsVersion();
    findFolders();
    giveLibrariesTheirFolders();
    // A failed font choice isn't fatal, whereas StartupEnded would still pass through.
    catching(chooseInterfaceFont, ignoreError);  // the font probes ignore their errors
    float splashStart = 0;
    std::pair<int32_t, int32_t> dividers;
    // splashStart and dividers are captured by reference because one step sets them and a later
    // one uses them.
    guarded([&] {
        Program().flags.StartingUp = true;
        SETSCREENZOOMVALUE(0, 1.0f);
        SETSCREENZOOMVALUE(1, 1.0f);
        createTempFolder();
        checkVersions();
        SetIniFilePaths();
        putInShippedDocuments();
        ShowSplash();
        splashStart = TIMERDLL(nullptr);
        WaitProcessingEventsSince(splashStart, kSplashSeconds);
        sizeGlobalTables();
        loadEngineDataFile();
        loadMainWindow();
        ACCESSDIAGRAMWIRESTYLEARRAY(1, kWireStyles);
        // A false result ends the program without a message from here.
        if (!InitializeGlobals(folders().ProgramFolder)) endProgram();
        checkSystemLibrary();
        loadFontsAndSettings(dividers);
        placeMainWindow();
        setUpSubsystems();
        offerCrashRecovery();
        loadFirstDiagram();
        setUpPanes(splashStart);
        showMainWindow(dividers);
        setUpToolWindows();
        // Both steps share one try: an error in either, with a library saved, ends the pair, and
        // StartProgram goes on to finishStartUp.
        tolerant([] {
            selectSavedLibrary();
            drawFirstTime();
        });
    });
    // A group of its own, begun only when the first has finished without an error.
    guarded([] {
        finishStartUp();
        offerLearningCenter();
    });
}

void RunProgram() {
    Program().flags.StartUpRunning = true;
    // Reports errors from the steps outside the guarded groups, such as the search for the
    // folders, and then returns to the caller.
    catching(StartProgram, [](const std::exception& error) {
        AppMsgBox(QString::fromLocal8Bit(error.what()), MB_OK | MB_ICONEXCLAMATION);
    });
    ProcessPendingEvents();
    Program().flags.StartUpRunning = false;
}

// Ends the process in the middle of start-up, without closing the main window or saving settings.
// The temporary folder goes too, unless it holds an autosave copy, which is left for the next
// start's offerCrashRecovery to find.
void EndStartUpOnSignal() {
    if (!QFileInfo::exists(CombinePath(folders().TempFolder, projects::kAutosaveCopyName))) {
        RemoveInstanceTempFolder();
    }
    // Needed for the same reason as in endProgram: _Exit need not write out buffered output.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace shell
