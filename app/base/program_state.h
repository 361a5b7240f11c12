// The program's one state: every value that lives for the whole run and is
// shared between its parts, gathered here so that tests reset it in one call.
#pragma once

#include "app/base/application_folders.h"
#include "app/base/assignment_tabs.h"
#include "app/base/cell_records.h"
#include "app/base/context_menu_window.h"
#include "app/base/design_input.h"
#include "app/base/fonts.h"
#include "app/base/global_tables.h"
#include "app/base/in_place_text.h"
#include "app/base/instance_temp_folder.h"
#include "app/base/opened_popups.h"
#include "app/base/pending_calls.h"
#include "app/base/power_run_memory.h"
#include "app/base/program_seams.h"
#include "app/base/registered_window.h"
#include "app/base/print_options.h"
#include "app/base/project_template.h"
#include "app/base/settings.h"
#include "app/base/shown_library.h"
#include "app/base/shown_symbols.h"
#include "app/base/skins.h"
#include "app/base/symbol_editor_clipboard.h"
#include "app/base/symbol_handover.h"
#include "app/base/tool_windows.h"
#include "app/base/view_state.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CommandBar;
class frmMain;
class frmPopupMenu;
class frmSplashScreen;
class frmSymbolLibrary;
class PictureBox;
class QLabel;

namespace documents {
class DocumentPaneWindow;
class DocumentPreviewOpening;
class ActiveHelpServices;
class LinkServices;
class DocumentsWindowPort;
struct DocumentControls;
}

namespace editing {
class EditingWindowPort;
}

namespace projects {
class DiagramFileWindow;
class ProjectsWindowPort;
}
namespace simulation {
class PowerSwitchWindow;
class SimulationPasses;
class SimulationWindowPort;
}
namespace editing {
class ProjectServices;
class SymbolSettingWindows;
}
namespace symbols {
class ExportPictureSelection;
class LibraryCellFilling;
class SymbolsWindowPort;
struct SymbolEditorState;
}
namespace output {
class OutputWindowPort;
class PrintSelectionClearing;
class UndoableEdits;
}

namespace shell {

class CommandStateWindow;
class DiagramPaneWindows;
class DocumentCommandStateWindow;
class ProgressWindowLoader;
class SpacingBarWindow;
class SymbolLibraryBrowser;
class SymbolMenuIconWindow;
class SymbolToolTip;
class SymbolToolTipHost;
class WheelWindows;

// Values start-up finds once and the rest of the program reads.
struct StartUpValues {
    // The version the engine library reported; 0 when it could not be asked.
    int32_t EngineVersion = 0;
    // The operating system's version record in its 148-byte form (size, major,
    // minor, build, platform 2 for the NT family, service-pack text).
    std::array<uint8_t, 148> OsVersion{};
    // -1 leaves picture backgrounds alone; else the colour exported symbol
    // pictures paint over light grey.
    int32_t BitmapBackgroundColor = -1;
    // The diagram offered by crash recovery and accepted; "" when none.
    QString RecoveryFile;
    // The folder the user started the program in, before start-up makes the
    // program's folder the current one: relative paths of the command line
    // name files in it.
    QString StartFolder;
};

// Flags that guard start-up and say what the run is doing.
struct RunFlags {
    // Set while start-up places and sizes the main window: the position rule waits.
    bool StartingUp = false;
    // The main window's resize handling does nothing until this is set.
    bool MainWindowReady = false;
    // RedrawDiagram draws nothing until this is set.
    bool ScreenReady = false;
    // Shut-down writes the settings only when this is set.
    bool SettingsLoaded = false;
    // Set when the user clicks the splash window: start-up then stops waiting for it.
    bool SplashDismissed = false;
    // An autosave copy is in the temporary folder.
    bool AutoSaveCopyAvailable = false;
    // Set while the autosave writes its copy.
    bool AutosaveBusy = false;
    // Set while the program's start-up runs, up to its main loop: a signal to end then ends it at once.
    bool StartUpRunning = false;
    // Set once the system has asked the program to end (a signal): from then
    // on no window asks anything, each closes as the end's own answer would
    // have it, keeping no change but those the recovery copy holds.
    bool EndingWithoutAsking = false;
    // Set while the program's main event loop runs: a process ended from
    // inside it ends without the program's unload.
    bool MainLoopRunning = false;
    // The pane paint copies nothing while the new-diagram sequence sets this.
    bool PaintSuspended = false;
};

// The autosave's interval and what it tells of its last copy.
struct AutosaveInfo {
    // The time of day in seconds at which the current interval began.
    float IntervalStart = 0;
    // The diagram's file name at the last autosave ("" without one), and
    // when it was made: the time, " on " and the date in short forms.
    QString Name;
    QString Created;
    // No operation sets these: the copy has no description and is a diagram.
    QString Description;
    bool LegendFile = false;
};

// The windows every part of the program reaches, while they live.
struct ProgramWindows {
    frmMain* MainWindow = nullptr;
    frmSymbolLibrary* SymbolLibraryWindow = nullptr;
    // The library browser as the library operations reach it, registered by the window.
    SymbolLibraryBrowser* LibraryBrowser = nullptr;
    // The library's hover tip and the library as the tip sees it; each
    // registered by the window while it is loaded.
    SymbolToolTip* ToolTipWindow = nullptr;
    SymbolToolTipHost* ToolTipHost = nullptr;
    // The tip window's handle while it is loaded, else 0.
    int32_t ToolTipWindowHandle = 0;
    // The splash window while it is loaded.
    frmSplashScreen* SplashWindow = nullptr;
    // The hidden window whose command bar holds the context menus, and the
    // same window as the menu builder reaches it.
    frmPopupMenu* PopupMenuWindow = nullptr;
    ContextMenuWindow* ContextMenus = nullptr;
    // What the pane buffers need of the main window; registered by the window.
    DiagramPaneWindows* PaneWindows = nullptr;
    // What the skin loader needs of the main window; registered by the window.
    MainWindowSkinning* MainSkinning = nullptr;
    // The main window's command bar and status panel, registered by the window.
    CommandBar* MainMenu = nullptr;
    QLabel* StatusPanel = nullptr;
    // The main window's hidden scratch picture picwindow(2), registered by the window.
    PictureBox* ScratchPicture = nullptr;
    // The list-box window of the main window's simulation log and the label
    // window of its status panel, 0 while unregistered.
    int32_t SimulationLogList = 0;
    int32_t SimulationLogStatus = 0;
    // The main window's in-place text boxes, registered by the window.
    InPlaceTextBoxes* TextBoxes = nullptr;
    // The main window as the design-mode poll reads it, registered by the window.
    DiagramInputWindow* InputWindow = nullptr;
    // The main window as opening and saving diagrams reach it, registered by the window.
    projects::DiagramFileWindow* DiagramFiles = nullptr;
    // The symbol library as the main window shows it, registered by the window.
    SymbolLibraryTool* SymbolLibrary = nullptr;
    // The main window as the power switch reaches it, registered by the window's power-switch job.
    simulation::PowerSwitchWindow* PowerSwitch = nullptr;
    // The window whose command runs now, null between commands: the
    // messages a command asks belong to its window, whichever is active.
    RegisteredWindow* CommandWindow = nullptr;
    // The main window's jobs as the lower layers reach them, each registered
    // by the job while the window lives; null while unregistered.
    CommandStateWindow* MainCommandStates = nullptr;
    DocumentCommandStateWindow* MainDocumentStates = nullptr;
    SpacingBarWindow* MainSpacingBar = nullptr;
    SymbolMenuIconWindow* MainSymbolMenuIcon = nullptr;
    ToolWindows* MainToolWindows = nullptr;
    // The main window's wheel routing, registered by it while it lives.
    WheelWindows* MainWheel = nullptr;
    // The progress window's loader and the subsystems' window ports, made and
    // registered at start-up and kept here; empty while unregistered.
    std::shared_ptr<ProgressWindowLoader> ProgressWindows;
    std::shared_ptr<documents::DocumentsWindowPort> DocumentsWindows;
    // The main window's document controls and bars, registered by them while they live.
    documents::DocumentControls* MainDocuments = nullptr;
    // The main window's document panes and toolbar as the documents reach them, registered by the window.
    documents::DocumentPaneWindow* DocumentPanes = nullptr;
    std::shared_ptr<editing::EditingWindowPort> EditingWindows;
    std::shared_ptr<output::OutputWindowPort> OutputWindows;
    std::shared_ptr<projects::ProjectsWindowPort> ProjectsWindows;
    std::shared_ptr<simulation::SimulationWindowPort> SimulationWindows;
    std::shared_ptr<symbols::SymbolsWindowPort> SymbolsWindows;
    // The tool windows a modal file browser blocks, each registered by the
    // window while it is loaded.
    RegisteredWindow* RungColumnWindow = nullptr;
    RegisteredWindow* DrawingOptionsWindow = nullptr;
    RegisteredWindow* PanelButtonsWindow = nullptr;
    // The contact assignment window while it is loaded; the context help reads it.
    AssignmentTabs* AssignmentWindow = nullptr;
    // The handles of the main window's layer buttons: grid shown, grid
    // locked, drawing layer shown, drawing layer locked; 0 while unregistered.
    std::array<int32_t, 4> LayerButtonHandles{};
};

// What the document panes keep: the error number the last document control reported.
struct DocumentPaneMemory {
    int32_t LastDocumentError = 0;
};

// What the commands keep about the diagram in hand.
struct DiagramSession {
    // 1 full access, -1 restricted (the login is offered), -2 refused.
    int32_t DiagramLoginState = 1;
    // The full path of the diagram's file, "" while it has none, and the
    // format version of the file last loaded (a new diagram has the current one).
    QString CurrentDiagramPath;
    float LoadedDiagramVersion = 1.08f;
    // Set while the "Grab A Diagram Clip" command waits for a press in a pane,
    // and how the clip is then saved: 1 a bitmap file chosen in the file
    // browser, 2 a temporary image file.
    bool DiagramClipMode = false;
    int32_t DiagramClipSaveKind = 0;
    // The Wire Labels document shows the labels of the current list.
    bool WireLabelsBuilt = false;
    // The first page's starting label (column, row) last accepted in the label dialog.
    struct LabelPosition {
        int32_t column = 1;
        int32_t row = 1;
    };
    LabelPosition LastLabelStartPosition;
    // The kind of the last copy; above 0 something can be pasted.
    int32_t CopyDataKind = 0;
    // The line style new connecting wires get: 0 solid, 1 dashed.
    int32_t NewWireLineStyle = 0;
};

// What the context help remembers of the menus: the id of the main menu last
// opened and the windows of the menu bar and the menus opened since start-up;
// of the context menu, the parameter of the item chosen (0 when none was),
// the id it reported last and the living windows of its lists.
struct MenuMemory {
    OpenedPopups MainMenuPopups;
    int32_t ContextCommandParameter = 0;
    OpenedPopups ContextMenuPopups;
};

// What the help pane keeps for the run: the name of the topic it loaded
// last (compared with case), and the command line's "Debug Active Help"
// value, -1 until it is first read (tests set it).
struct ActiveHelpMemory {
    QString LastTopicName;
    int32_t DebugSwitch = -1;
};

// The cell under the mouse, the cell the context menus were opened for, and
// the symbol menu icon's own copies: its cell, what it knows of the cell, and
// the kind of icon with its extra value (the area codes -5 left or top line,
// -6 right or bottom line, -7 description box among the kinds).
struct HoverMemory {
    HoverCell Hover;
    CellInfo MenuCellInfo;
    HoverCell SymbolIconCell;
    CellInfo SymbolIconInfo;
    int32_t SymbolIconKind = 0;
    int32_t SymbolIconExtra = 0;
    // The pane under the mouse as the diagram poll last saw it: 0 or 1, else -1.
    int32_t PaneUnderMouse = -1;
    // Set by an edit of the diagram: the cell part under the mouse is
    // described anew though the mouse stayed on it.
    bool DiagramEdited = false;
};

// The kinds of assignment window: contacts, reactions, switch groups and
// common-point groups, each with tabs of its own.
inline constexpr size_t kAssignmentWindowKinds = 4;

// What the assignment windows keep across openings: for each kind, the tab
// last clicked in it, which an unassigned child of that kind opens on.
struct AssignmentWindowMemory {
    std::array<int32_t, kAssignmentWindowKinds> LastTabClicked{};
};

// What a lower subsystem reaches of a higher one: each an interface the lower
// one declares and the higher one implements and registers at start-up; null
// while unregistered.
struct SubsystemLinks {
    const editing::ProjectServices* Projects = nullptr;
    const symbols::LibraryCellFilling* CellFilling = nullptr;
    const editing::SymbolSettingWindows* SymbolSettings = nullptr;
    const output::PrintSelectionClearing* PrintSelection = nullptr;
    const documents::LinkServices* DocumentLinks = nullptr;
    const documents::ActiveHelpServices* ActiveHelp = nullptr;
    const symbols::ExportPictureSelection* ExportPictures = nullptr;
    const output::UndoableEdits* UndoableEdits = nullptr;
    const documents::DocumentPreviewOpening* DocumentPreview = nullptr;
};

struct ProgramState {
    ApplicationFolderPaths ApplicationFolders;
    ProgramSettings Settings;
    // Scheme 0 (screen) and scheme 1 (print); every entry 0 until they are filled.
    std::array<SchemeInfo, 2> ColorSchemes{};
    GlobalTables tables;
    FontChoices fonts;
    SkinState skin;
    StartUpValues startUp;
    RunFlags flags;
    AutosaveInfo autosave;
    CurrentViews views;
    DiagramSession session;
    MenuMemory menus;
    ActiveHelpMemory activeHelp;
    HoverMemory hover;
    AssignmentWindowMemory assignmentWindows;
    DesignInputState designInput;
    InPlaceTextState textEdits;
    ToolWindowState toolWindows;
    ProgramWindows windows;
    // Pane back buffers, 0 for picwindow(0) and 1 for picwindow(1); a record
    // of zeros where no buffer could be made.
    std::array<BitmapObject, 2> PaneBuffers{};
    // Whether the failure of each pane's buffer has been reported since it last worked.
    std::array<bool, 2> PaneBufferFailureShown{};
    // The block of cells the user has selected, handed to the engine by every redraw.
    HighlightArea CurrentHighlightArea{};
    // The lock that owns this instance's temporary folder.
    InstanceLock instanceLock;
    // The library the library window shows, claimed while it shows it.
    ShownLibraryClaim shownLibrary;
    // A report of a stale library symbol waiting for its command's end.
    StaleReportHold staleReports;
    PendingCallLog pendingCalls;
    // The current project template: every new diagram is built from it.
    ProjectTemplate CurrentProjectTemplate;
    // Its file as the load read it; none after the built-in defaults.
    std::optional<ProjectTemplateAsRead> CurrentProjectTemplateFile;
    // The diagram print options and the print preview's keys.
    PrintOptions printOptions;
    // What a power-on leaves for the power-off, and the passes of the
    // simulation while the power is on (made at the first power-on).
    PowerRunMemory powerRun;
    std::shared_ptr<simulation::SimulationPasses> simulationPasses;
    // Set by every successful copy of library symbols to a copy-data file;
    // the library browser offers Paste by it.
    bool LibraryCopyDataFlag = false;
    SymbolHandover symbols;
    // The symbol editor's working state, made by start-up's table sizing.
    std::shared_ptr<symbols::SymbolEditorState> symbolEditor;
    // Outlives the symbol editor; emptied by start-up's table sizing.
    SymbolClipboard SymbolEditorClipboard;
    ProgramSeams seams;
    SubsystemLinks links;
    DocumentPaneMemory documentPanes;

    // Everything back to its value before start-up; windows are not closed.
    void reset();
};

ProgramState& Program();

} // namespace shell
