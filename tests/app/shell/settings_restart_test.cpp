// Every key the settings files hold after an exit, given a value other than
// its default through the program, is written at the exit and back in effect
// after the next start; so is every key a dialog writes when it is used.

#include "app/base/color_schemes.h"
#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/export_converter_setting.h"
#include "app/base/form_helpers.h"
#include "app/base/ini_values.h"
#include "app/base/print_options.h"
#include "app/base/program_state.h"
#include "app/base/registered_window.h"
#include "app/base/scheme_file.h"
#include "app/base/settings.h"
#include "app/base/tool_windows.h"
#include "app/base/twips.h"
#include "app/base/web_addresses.h"
#include "app/documents/document_browsing.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_images.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/links/hyperlinks.h"
#include "app/forms/documents/frmDocumentImage.h"
#include "app/forms/documents/frmHyperLink.h"
#include "app/forms/output/stored_placement.h"
#include "app/forms/projects/frmGetValues.h"
#include "app/forms/projects/frmSetup.h"
#include "app/forms/shell/frmLoad.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/simulation_log_pane.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/forms/simulation/panel_button_editor.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/output/export_settings.h"
#include "app/output/label_page_styles.h"
#include "app/output/wire_number_generator.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_wizard.h"
#include "app/shell/document_actions.h"
#include "app/shell/program_file_browser.h"
#include "app/shell/startup.h"
#include "app/symbols/library_settings.h"
#include "platform/user/message_box.h"
#include "tests/app/shell/in_process_startup.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/run_tree.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

using namespace shell;
using platform::user::IDNO;
using platform::user::IDOK;
using platform::user::MessageBoxRecorder;
using testing_support::InProcessStartUp;
using testing_support::RunTree;

// The enumerators double as array indexes: the two-element arrays of key maps and of covered names
// are indexed by the value cast to an integer, so Main must stay 0 and General 1, in the order in
// which the tests read the two files after the exit.
enum class File { Main, General };

// One key: what the exit wrote, and the value in effect after the next start
// (compared with what was written unless the row says otherwise).
struct Row {
    File file;
    const char* section;
    QString key;
    // The exact text expected in the file, blanks included: a number that the wire number or print
    // options write with a leading blank stands here as " 1" or " .5".
    QString written;
    // Called while the rows are checked, after the second start. A row without a function is
    // checked for its written text alone.
    std::function<QString()> inEffect;
    // Needed where the program's reading differs in form or value from the file's text, as " .5"
    // read back as 0.5. Empty means "the same as written", so a row cannot use it to expect an
    // empty text in effect.
    QString effect = {};
    // Why a key keeps its default, or why its value is not in effect after the start.
    const char* note = nullptr;
};

// Shared by the three view mode rows. Like every note it appears in the failure trace and takes no
// part in the comparison.
constexpr char kDiagramViews[] = "start-up sets it, then the first diagram's documents bring their own";

// Takes a double so that integers, floats and flags share one form. Qt's default of six
// significant digits gives 11000 as "11000" and 0.5 as "0.5", but a whole number of seven digits
// would come out with an exponent, so expected values must stay below that.
QString number(double value) { return QString::number(value); }
// The files keep window places in twips while the widgets report pixels; the volume window's rows
// take 15 twips to a pixel, so a width of 300 pixels is compared as "4500".
QString twips(int pixels) { return number(PixelsToTwips(pixels)); }
// The spelling of the keys kept as words. Other switches are kept as numbers, "0" with "1" or
// "-1", and their rows use number() instead.
QString text(bool value) { return value ? "True" : "False"; }
// Returns a reference into the program's own table, so an assignment through it changes what the
// exit will write.
ToolWindowPlace& placement(int32_t window) { return Program().tables.ToolWindowPlacement[window]; }
// This and the helpers below dereference what the program holds at the moment of the call. They
// need a started program, and a reference taken from them should not be kept across an exit and a
// new start.
frmMain& mainWindow() { return *Program().windows.MainWindow; }
QWidget& libraryWindow() { return *Program().windows.SymbolLibraryWindow; }
// Needs the volume window to be loaded. The rows rely on the second start opening it again,
// because the first run left it shown.
QWidget& volumeWindow() { return *LoadedForm("frmSoundEffectsVolume"); }
// The kinds used here are 0 for the main document, 2 for the workbook and 3 for the notes, as the
// view mode rows pair them.
documents::DocumentTextControl& document(int32_t kind) { return *mainWindow().Documents->txMainDocument[kind]; }
RecentFile& recentSlot(int32_t kind) { return Program().tables.RecentFileSlot[kind]; }

// The label page the custom settings keep, key by key.
constexpr int32_t LabelDocument::*kLabelFields[] = {
    &LabelDocument::pageWidth,    &LabelDocument::pageHeight,  &LabelDocument::orientation,
    &LabelDocument::leftMargin,   &LabelDocument::rightMargin, &LabelDocument::topMargin,
    &LabelDocument::bottomMargin, &LabelDocument::labelWidth,  &LabelDocument::labelHeight,
    &LabelDocument::columnSpace,  &LabelDocument::rowSpace,    &LabelDocument::topTape,
    &LabelDocument::bottomTape,   &LabelDocument::leftTape,    &LabelDocument::rightTape};
// Runs parallel to kLabelFields: entry n names the key of field n. The position also fixes the
// test value, 2000 plus n, so "Left Margin" at index 3 is stored as 2003. A field added to one
// array needs its key at the same place in the other.
constexpr const char* kLabelKeys[] = {"Page Width",   "Page Height",     "Page Orientation",   "Left Margin",
                                      "Right Margin", "Top Margin",      "Bottom Margin",      "Label Width",
                                      "Label Height", "Column Space",    "Row Space",          "Top Tape Height",
                                      "Bottom Tape Height", "Left Tape Width", "Right Tape Width"};
// Each key is given the plans folder followed by its own name, so two keys exchanged by the
// program would show up as a wrong value.
constexpr const char* kPathKeys[] = {"Insert Image Path", "Insert Image Type", "Insert Text Path",
                                     "Insert Text Type", "Export Microsoft Word Path"};
// The output windows that keep their place in a section of their own.
constexpr const char* kPlacedWindows[] = {"Export Settings", "Document Print Preview", "Apply Wire Labels"};
// Each of these is stored as its own name followed by " value", which makes the values distinct
// and shows which key a wrong one came from.
constexpr const char* kWizardKeys[] = {"Last Template Name", "Document Path", "Document Type", "Workbook Path",
                                       "Workbook Type",      "Notes Path",    "Notes Type"};

// The recent folders of the kinds other than diagrams, by their keys' names.
constexpr const char* kRecentKinds[] = {"Template", "Export RTF", "Export PDF", "Export Diagram", "PLCIO",
                                        "Terminal Strip", "Variable Speed", "Soft Starter", "Image", "Document"};
// Runs parallel to kRecentKinds, slot n belonging to name n. The name plus " Path" is the key in
// the file, so the template slot is kept under "Template Path". The diagram slot is left out
// because saving the diagram sets it, and it has a row of its own.
constexpr int32_t kRecentSlots[] = {kTemplateFiles, kExportRtfFiles,     kExportPdfFiles,     kExportDiagramFiles,
                                    kPlcIoFiles,    kTerminalStripFiles, kVariableSpeedFiles, kSoftStarterFiles,
                                    kImageFiles,    kDocumentFiles};

// The keys as a settings file holds them: "section/key" to value.
std::map<QString, QString> keysOf(const QString& path) {
    // Stays empty when the file cannot be opened. The rows then report their keys as not written,
    // so a missing file needs no check of its own.
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return keys;
    QString section;
    // The split relies on CR LF line ends; with bare line feeds the whole file would be one line
    // and no key would be found. The empty piece after the last line end matches neither branch.
    // Decoding as UTF-8 matters for the folder and diagram names with letters outside ASCII.
    for (const QString& line : QString::fromUtf8(file.readAll()).split("\r\n")) {
        if (line.startsWith('[')) {
            // Drops the two brackets: "[Files]" has seven characters, and five of them from index
            // 1 give "Files".
            section = line.mid(1, line.size() - 2);
        } else if (line.contains('=')) {
            // Cuts at the first equals sign, so a value that contains one stays whole, and its
            // leading blanks are kept for the exact comparison. A key found twice in a section
            // keeps its last value.
            keys[section + '/' + line.section('=', 0, 0)] = line.section('=', 1);
        }
    }
    return keys;
}

// Runs the program twice in this process on one run tree: values are changed through dialogs,
// functions and kept settings, the exit writes them, and a second start reads them back. The steps
// hand over through the members: places seen before the exit become expected file texts, and what
// the browser shows after the start becomes a value in effect. The row tables must therefore be
// built after both.
class SettingsRestartTest : public ::testing::Test {
protected:
    QString iniFile(File file) const {
        return m_tree.documentsFolder() + (file == File::Main ? "/Program Files/Trellisande.ini"
                                                               : "/Program Files/General.ini");
    }
    // The exit as File > Exit runs it once nothing is left to ask.
    static void exitProgram() {
        // The unload would go on to end the process, which here is the test's own, so that last
        // step is replaced by one that does nothing.
        Program().seams.EndProcess = [] {};
        bool cancel = false;
        mainWindow().Unload(cancel);
    }
    // The program's start with its own file browser, as its main function installs it.
    void start() {
        // The order matters: the reset comes first because a test starts the program several times
        // in one process, and the file browser must be installed before start-up can need it.
        m_startUp.reset();
        InstallProgramFileBrowser();
        StartProgram();
    }
    // Triggers a main menu item as a click would. For a command that opens a modal dialog the call
    // comes back after the dialog has closed, so the script that works the dialog must be set up
    // beforehand.
    static void command(int32_t id) {
        QAction* item = mainWindow().commandbarMainMenu->find(id);
        // A failed assertion leaves this helper alone and not its caller; a caller's caller
        // notices it through ASSERT_NO_FATAL_FAILURE. A disabled item counts as a failure too,
        // since triggering it would do nothing.
        ASSERT_TRUE(item != nullptr && item->isEnabled()) << id;
        item->trigger();
    }

    // Options > Environment Options, the log's toolbar, the file browser and the tool windows, as a user works them.
    void changeThroughTheWindows() {
        // The step is queued before the command runs, because the dialog's own loop holds the
        // calling code until the dialog is closed.
        testing_support::ModalScript options;
        options.then<frmSetup>([&](frmSetup& setup) {
            setup.optPowerSwtLabel[1]->setChecked(true);
            setup.optPowerIndLight[1]->setChecked(true);
            setup.txtFileNameExtension->setText("LDR");
            // The second start depends on this choice: with the last diagram loaded again, the
            // diagram saved below is reopened and its path, marks and views can be compared.
            setup.ssLoadDiagram[1]->setChecked(true);
            setup.chkAutoSaveEnabled->setChecked(false);
            setup.txtZoomDelay->setText("500");
            setup.optZoomSize[2]->setChecked(true);
            setup.chkZoomEnable->setChecked(false);
            // This scroll bar carries the hue level, which the table expects as 20.
            setup.HScroll1->setValue(20);
            // The scheme is looked up by name, not by a fixed index. If it were missing, the
            // lookup would give -1, nothing would be selected and the "Color Scheme" row would
            // fail.
            setup.ctComboSchemes->setCurrentIndex(setup.ctComboSchemes->findText("Trellisande Dark"));
            // The folder typed here is the one the table expects under "Export Converter", and it
            // contains a letter outside ASCII.
            setup.Text3->setText(m_plans);
            setup.Command2[0]->click();
        });
        command(157);
        // Tells a dialog that was worked to its end from one that never opened. Without it the
        // failure would appear much later, as a set of wrong values in the table.
        ASSERT_TRUE(options.done());

        // The log's toolbar: paused, not cleared, at most 120 lines.
        SimulationLogPane& log = mainWindow().simulationLog();
        log.item(7)->trigger();
        log.item(8)->trigger();
        testing_support::ModalScript lines;
        lines.then<frmGetValues>([](frmGetValues& entry) {
            entry.Text1->setText("120");
            entry.Command1[0]->click();
        });
        // Opens the small entry window for the line limit, which the script above fills with 120
        // and confirms.
        log.item(5)->trigger();
        ASSERT_TRUE(lines.done());

        // File > Open Project's browser made larger, its files shown as a list, its divider lower; cancelled.
        testing_support::ModalScript browserBefore;
        browserBefore.then<frmLoad>([this](frmLoad& browser) {
            browser.resize(600, 500);
            browser.ribFileDisplayType[3]->click();
            // Placed relative to the smallest position allowed, so the divider really moves
            // whatever that minimum is on the machine.
            browser.MoveDivider(browser.DividerMinimum() + 40);
            // Read back after the move, so that the row expects the position the browser settled
            // on and not the one asked for.
            m_browserDivider = browser.DividerTop();
            // Cancels the browser. Its size, view style and divider are expected in the file all
            // the same, so they must not depend on a file being chosen.
            browser.Command1[1]->click();
        });
        command(98);
        ASSERT_TRUE(browserBefore.done());

        // The tool windows shown and moved.
        ShowSymbolLibrary(true);
        libraryWindow().move(40, 60);
        libraryWindow().resize(500, 300);
        // The options window is moved and made taller, but its width is left as it is. The
        // expected place is therefore measured afterwards and not taken from these arguments.
        QWidget& drawingOptions = *WidgetOf(Program().windows.DrawingOptionsWindow);
        drawingOptions.show();
        drawingOptions.move(60, 70);
        drawingOptions.resize(drawingOptions.width(), 400);
        // These two windows are shown so that their open state is written. Their places are not
        // set here but directly in the placement table, just before the exit.
        ShowVolumeControls(true);
        ShowPanelButtons(true);
        // Where the window system put the frames, and the windows' own sizes.
        m_libraryPlace = {libraryWindow().frameGeometry().topLeft(), libraryWindow().size()};
        m_optionsPlace = {drawingOptions.frameGeometry().topLeft(), drawingOptions.size()};
    }

    // The diagram saved under a name, with its crossover marks and its documents' views.
    void saveTheDiagram() {
        // The crossover marks the diagram is saved with.
        SETXOVERCONNECTION(1);
        SETXOVERNOCONNECTION(1);
        // The documents' views, from their menus; the diagram keeps them too.
        document_actions::viewMode(0, 3);
        // These calls and the one above use three different modes, so that one document's mode
        // kept under another's key would be noticed.
        document_actions::viewMode(2, 0);
        document_actions::viewMode(3, 2);
        // The diagram saved under a name: the one in hand at the exit, after three older ones.
        ASSERT_FALSE(projects::SaveCurrentDiagram(m_plans, QStringLiteral(u"Pumpe Ø.lad")));
        std::copy_n(QStringList{"/older/b.lad", "/older/c.lad", "/older/d.lad"}.begin(), 3,
                    Program().Settings.recentDiagrams.begin() + 1);
    }

    // What the windows and the engine keep for the exit to write.
    void changeWhatTheProgramKeeps() {
        // These values are assigned directly, not through the windows. This runs as the last
        // change before the exit, so that nothing done earlier in the test can overwrite them.
        ProgramSettings& settings = Program().Settings;
        settings.measurementScale = 1;
        settings.splitMode = 2;
        settings.secondPaneView = 2;
        settings.dividerLeft = 5000;
        settings.dividerTop = 4000;
        // The row for this setting expects "0" in the file but the toolbar button on after the
        // next start, so the written value and the value in effect are checked apart.
        ACCESSGLBWIRECOLORSENABLED(1, 0);
        settings.symbolLibraryZoom = 0.5f;
        settings.symbolLibraryDisplayFilter = 3;
        settings.symbolLibraryMultipleFilters = 1;
        SETSNAPGRIDENABLED(-1);
        // Index 0 is the grid's width and 1 its height. The two numbers differ so that an exchange
        // of the keys cannot pass.
        SETSNAPGRIDVALUE(0, 9);
        SETSNAPGRIDVALUE(1, 7);
        SETSNAPGRIDCOLOR(255);
        SETRUNGNUMBERFONTSIZE(12);
        SETRUNGNUMBERJUSTIFICATION(1);
        SETGLBDISPLAYDRAWINGLAYER(0);
        RESETGLBDISPLAYOUTLINES();
        SoundEffectsInfo soundsOff{0, 0};
        // A first argument of 1 stores the structure and 0 reads it, as the "Sound Effects" row
        // does after the start. Both members are zero, so the sounds are switched off.
        ACCESSSOUNDEFFECTSINFO(1, &soundsOff);
        settings.autoSaveDelay = 9;
        // In twips: 450 by 600 is a corner at 30 by 40 pixels, and the size below is 300 by 200
        // pixels. The rows compare these with the real window's frame corner and inner size after
        // the start.
        placement(kVolumeWindow).left = 450;
        placement(kVolumeWindow).top = 600;
        placement(kVolumeWindow).width = 300 * 15;
        placement(kVolumeWindow).height = 200 * 15;
        placement(kPanelButtonsWindow).left = 1500;
        placement(kPanelButtonsWindow).top = 1200;
        // Gives every kind a folder of its own, such as "Template" under the plans folder, so that
        // a slot saved under another kind's key is caught.
        for (size_t n = 0; n < std::size(kRecentSlots); ++n) {
            recentSlot(kRecentSlots[n]).folder = m_plans + '/' + kRecentKinds[n];
        }
        // Set last: the window's own moves keep them up to date.
        settings.mainFormState = 0;
        settings.mainFormLeft = 600;
        settings.mainFormTop = 450;
        settings.mainFormWidth = 9000;
        settings.mainFormHeight = 7000;
    }

    // What the other windows write into the main file as they are confirmed or closed.
    void changeWhatTheOtherWindowsWrite() {
        output::WriteWireNumberOptions({1, 3, "W", "10", "x", true, true});
        // The values follow the order of the structure's members: scale, zoom, page usage,
        // clipping, legend, border and border type, then the preview's state, width, height, left
        // and top, and last the white colour warning. A member added in the middle would shift all
        // those after it.
        Program().printOptions = {0.5f, 0.75f, kCombinedPages, 1, kLegendEachPage, kBorderEachPage, 3,
                                  0, 11000, 8000, 300, 450, 1};
        // The options are written group by group, and one call covers its own group alone. Leaving
        // one out would leave its keys out of the file.
        for (const PrintOptionKeys keys : {PrintOptionKeys::Choices, PrintOptionKeys::View, PrintOptionKeys::Placement,
                                           PrintOptionKeys::WhiteColourWarning}) {
            WritePrintOptions(keys);
        }
        output::WriteExportSettings({"JPG", "Version 12", 640, 40}, {true, true, true});
        // Starts from the settings as loaded, so that a member of the structure outside the list
        // keeps a proper value when the whole is saved.
        LabelDocument labels = output::LoadCustomSettings();
        int32_t labelValue = 2000;
        for (int32_t LabelDocument::*field : kLabelFields) labels.*field = labelValue++;
        // Overwrites the 2002 that the loop gave to the orientation at index 2. The count had
        // already moved on, so the fields after it still hold 2000 plus their index.
        labels.orientation = 1;
        output::SaveCustomSettings(labels);
        symbols::WriteShowClassColorsSetting(true);
        WriteSoundLibraryName("Bells");
        for (const char* key : kPathKeys) documents::WritePathsText(key, m_plans + '/' + key);
        for (const char* key : kWizardKeys) projects::WriteWizardSetting(key, QString(key) + " value");

        // The output windows' places as they keep them when they close, each shown normal and moved.
        for (size_t n = 0; n < std::size(kPlacedWindows); ++n) {
            QWidget window;
            window.show();
            // Each window gets its own left edge: 30, 40 and 50 pixels for the three sections.
            window.move(30 + 10 * static_cast<int>(n), 40);
            window.resize(400, 300);
            StoredFormPlacement placed(kPlacedWindows[n]);
            // The place is taken from the live window first and written afterwards. The window is
            // shown and not maximised, which is why the rows expect state 0.
            placed.remember(window);
            placed.write();
        }
    }

    // File > Open Project's browser as it opens after the start.
    void openTheBrowserAgain() {
        // Must run before the table is built: the browser's rows copy the four measurements at
        // that time and would otherwise hold zeros.
        testing_support::ModalScript browserAfter;
        browserAfter.then<frmLoad>([this](frmLoad& browser) {
            m_browserShown = {browser.width(), browser.height(), browser.ViewStyle(), browser.DividerTop()};
            browser.Command1[1]->click();
        });
        command(98);
        ASSERT_TRUE(browserAfter.done());
    }

    // The keys the exit writes, and the learning centre's answer that start-up writes.
    std::vector<Row> exitRows() const {
        // A folder as the opened diagram's path gives it ends in a separator.
        const auto slotFolder = [](int32_t kind) {
            // The folder is read when the row is checked, and cleaning the path drops a trailing
            // separator: "/plans/" and "/plans" compare as equal.
            return [kind] { return QDir::cleanPath(recentSlot(kind).folder); };
        };
        const auto placed = [](int32_t window, int32_t ToolWindowPlace::*field) {
            return [window, field] { return number(placement(window).*field); };
        };
        // Accepts a lambda or the plain name of a parameterless engine function and delays the
        // call until the row is checked.
        const auto value = [](auto get) { return [get] { return number(get()); }; };
        // Expected texts taken from members are fixed while the table is built, whereas the
        // functions read the program later. Some rows give a separate effect because only the form
        // differs: the volume window is written as "-1", but the test for an open window yields
        // true, which number() turns into "1". Others expect another value, because opening the
        // first diagram sets it anew.
        std::vector<Row> rows = {
            {File::Main, "Main Form", "State", "0", value([] { return Program().Settings.mainFormState; })},
            {File::Main, "Main Form", "Left", "600", value([] { return Program().Settings.mainFormLeft; })},
            {File::Main, "Main Form", "Top", "450", value([] { return Program().Settings.mainFormTop; })},
            {File::Main, "Main Form", "Width", "9000", value([] { return Program().Settings.mainFormWidth; })},
            {File::Main, "Main Form", "Height", "7000", value([] { return Program().Settings.mainFormHeight; })},
            {File::Main, "Settings", "Measurement Scale", "1",
             value([] { return Program().windows.MainDocuments->txMainDocument[0]->RulerUnit(); }), "0"},
            {File::Main, "Settings", "Hue Level", "20", value([] { return Program().Settings.hueLevel; })},
            {File::Main, "Screen", "Split Type", "2", value([] { return Program().views.SplitMode; })},
            {File::Main, "Screen", "Second Window Type", "2", value([] { return Program().Settings.secondPaneView; })},
            {File::Main, "Screen", "Divider Left", "5000", value([] { return Program().Settings.dividerLeft; })},
            {File::Main, "Screen", "Divider Top", "4000", value([] { return Program().Settings.dividerTop; })},
            {File::Main, "Drawing Layer Zoom Window", "Enabled", "False",
             [] { return text(Program().Settings.zoomWindowEnabled); }},
            {File::Main, "Drawing Layer Zoom Window", "Delay", "500",
             value([] { return Program().Settings.zoomWindowDelay; })},
            {File::Main, "Drawing Layer Zoom Window", "Display Size", "2",
             value([] { return Program().Settings.zoomWindowDisplaySize; })},
            {File::Main, "Wire Colors", "Enabled", "0", [] { return text(mainWindow().ribWireColors->Value()); },
             "True"},
            {File::Main, "Power Switch", "Indicator Type", "-1",
             value([] { return Program().Settings.powerIndicatorType; })},
            {File::Main, "Power Switch", "Label Type", "-1", value([] { return Program().Settings.powerLabelType; })},
            {File::Main, "Tool Bar", "Display", "1", value([] { return Program().Settings.toolBarDisplay; }), {},
             "nothing a user does changes it"},
            {File::Main, "Wire Connection", "Dot", "1", value(GETXOVERCONNECTION)},
            {File::Main, "Wire Connection", "No Jumper", "1", value(GETXOVERNOCONNECTION)},
            {File::Main, "Files", "Last Diagram Name", m_diagram, [] { return Program().session.CurrentDiagramPath; }},
            {File::Main, "Files", "Load Last Diagram", "True", [] { return text(Program().Settings.loadLastDiagram); }},
            {File::Main, "Files", "FileName Extension", "LDR", [] { return Program().Settings.diagramFileExtension; }},
            {File::Main, "Simulation Log", "Enabled", "0",
             value([] { return Program().Settings.simulationLogEnabled; })},
            {File::Main, "Simulation Log", "Clear", "0", value([] { return Program().Settings.simulationLogClear; })},
            {File::Main, "Windows", "Symbol Library", "True", [] { return text(libraryWindow().isVisible()); }},
            {File::Main, "Windows", "Symbol Library Left", twips(m_libraryPlace.left()),
             [] { return twips(libraryWindow().frameGeometry().left()); }},
            {File::Main, "Windows", "Symbol Library Top", twips(m_libraryPlace.top()),
             [] { return twips(libraryWindow().frameGeometry().top()); }},
            {File::Main, "Windows", "Symbol Library Width", twips(m_libraryPlace.width()),
             [] { return twips(libraryWindow().width()); }},
            {File::Main, "Windows", "Symbol Library Height", twips(m_libraryPlace.height()),
             [] { return twips(libraryWindow().height()); }},
            {File::Main, "Windows", "Drawing Options Left", twips(m_optionsPlace.left()),
             [] { return twips(WidgetOf(Program().windows.DrawingOptionsWindow)->frameGeometry().left()); }},
            {File::Main, "Windows", "Drawing Options Top", twips(m_optionsPlace.top()),
             [] { return twips(WidgetOf(Program().windows.DrawingOptionsWindow)->frameGeometry().top()); }},
            {File::Main, "Windows", "Drawing Options Width", twips(m_optionsPlace.width()),
             [] { return twips(WidgetOf(Program().windows.DrawingOptionsWindow)->width()); }},
            {File::Main, "Windows", "Drawing Options Height", twips(m_optionsPlace.height()),
             [] { return twips(WidgetOf(Program().windows.DrawingOptionsWindow)->height()); }},
            {File::Main, "Windows", "Volume", "-1",
             [] { return number(Program().toolWindows.VolumeWindowMarker != 0); }, "1"},
            {File::Main, "Windows", "Volume Left", "450", [] { return twips(volumeWindow().frameGeometry().left()); }},
            {File::Main, "Windows", "Volume Top", "600", [] { return twips(volumeWindow().frameGeometry().top()); }},
            {File::Main, "Windows", "Volume Width", "4500", [] { return twips(volumeWindow().width()); }},
            {File::Main, "Windows", "Volume Height", "3000", [] { return twips(volumeWindow().height()); }},
            {File::Main, "Log", "Max Lines", "120", value(GETLOGMAXLINES)},
            {File::Main, "Windows", "Panel Buttons", "-1",
             [] { return number(Program().toolWindows.PanelButtonsWindowHandle != 0); }, "1"},
            {File::Main, "Windows", "Panel Buttons Left", "1500", placed(kPanelButtonsWindow, &ToolWindowPlace::left)},
            {File::Main, "Windows", "Panel Buttons Top", "1200", placed(kPanelButtonsWindow, &ToolWindowPlace::top)},
            {File::Main, "Symbol Library", "Zoom Level", "0.5",
             [] { return number(Program().windows.SymbolLibraryWindow->LibraryZoom); }},
            {File::Main, "Symbol Library", "Library Name", "Default Library",
             [] { return recentSlot(kSymbolLibraryFiles).extra; }, {}, "the only library the run tree holds"},
            {File::Main, "Symbol Library", "Library Path", m_tree.documentsFolder() + "/Symbol Libraries",
             [] { return recentSlot(kSymbolLibraryFiles).folder; }, {}, "the only library the run tree holds"},
            {File::Main, "Symbol Library", "Display Filter", "3",
             value([] { return Program().Settings.symbolLibraryDisplayFilter; })},
            {File::Main, "Symbol Library", "Multiple Filters", "1",
             value([] { return Program().Settings.symbolLibraryMultipleFilters; })},
            {File::Main, "Drawing Layer Snap Grid", "Snap To Grid", "-1", value(GETSNAPGRIDENABLED)},
            {File::Main, "Drawing Layer Snap Grid", "Grid Width", "9", value([] { return GETSNAPGRIDVALUE(0, 1.0f); })},
            {File::Main, "Drawing Layer Snap Grid", "Grid Height", "7",
             value([] { return GETSNAPGRIDVALUE(1, 1.0f); })},
            {File::Main, "Drawing Layer Snap Grid", "Grid Color Index", "255", value(GETSNAPGRIDCOLOR)},
            {File::Main, "Rung Numbers", "Font Size", "12", value(GETRUNGNUMBERFONTSIZE)},
            {File::Main, "Rung Numbers", "Justification", "1", value(GETRUNGNUMBERJUSTIFICATION)},
            {File::Main, "Drawing Layer", "Visible", "0", value(GETGLBDISPLAYDRAWINGLAYER), "1",
             "the first diagram's open shows every layer"},
            {File::Main, "Symbol Grid Layer", "Visible", "1", value(GETGLBDISPLAYGRIDLAYER), {},
             "the first diagram's open shows every layer"},
            {File::Main, "Reference Boxes", "Visible", "0", value(GETGLBDISPLAYOUTLINES), "1",
             "the first diagram's open shows every layer"},
            {File::Main, "Color Scheme", "Name", "Trellisande Dark",
             [] { return SchemeName(Program().ColorSchemes[kScreenScheme]).trimmed(); }},
            {File::Main, "Sound Effects", "Enabled", "0", [] {
                 // Cleared first, then filled by the engine, which is asked with 0 so that the
                 // call reads and does not store.
                 SoundEffectsInfo info{};
                 ACCESSSOUNDEFFECTSINFO(0, &info);
                 return number(info.enabled);
             }},
            {File::Main, "Document View Mode", "Main Document", "3", value([] { return document(0).ViewMode(); }), {},
             kDiagramViews},
            {File::Main, "Document View Mode", "Workbook", "0", value([] { return document(2).ViewMode(); }), {},
             kDiagramViews},
            {File::Main, "Document View Mode", "Notes", "2", value([] { return document(3).ViewMode(); }), {},
             kDiagramViews},
            {File::Main, "Export Converter", "Path", m_plans, [] { return ExportConverterFolder(); }},
            {File::General, "Recent File Use", "Ladder Diagram Path", m_diagramFolder, slotFolder(kDiagramFiles),
             {}, "the folder of the diagram saved"},
            {File::General, "MRUs", "Line 1", m_diagram, [] { return Program().Settings.recentDiagrams[0]; }},
            {File::General, "MRUs", "Line 2", "/older/b.lad", [] { return Program().Settings.recentDiagrams[1]; }},
            {File::General, "MRUs", "Line 3", "/older/c.lad", [] { return Program().Settings.recentDiagrams[2]; }},
            {File::General, "MRUs", "Line 4", "/older/d.lad", [] { return Program().Settings.recentDiagrams[3]; }},
            {File::General, "Auto Save", "Enabled", "0", value([] { return Program().Settings.autoSaveEnabled; })},
            {File::General, "Auto Save", "Delay", "9", value([] { return Program().Settings.autoSaveDelay; })},
            {File::General, "Learning Center Information", "Result", "1", {}, {},
             "written by start-up's question, answered No: it is not asked again"},
        };
        // Adds the recent folders of the other kinds from the two parallel arrays, with the same
        // folder names that were assigned before the exit.
        for (size_t n = 0; n < std::size(kRecentSlots); ++n) {
            rows.push_back({File::General, "Recent File Use", QString(kRecentKinds[n]) + " Path",
                            m_plans + '/' + kRecentKinds[n],
                            slotFolder(kRecentSlots[n])});
        }
        return rows;
    }

    // The keys the other windows keep in the main file, and the copies start-up writes for each printer.
    std::vector<Row> otherWindowRows() const {
        // Takes a pointer to any member of the options. Formatting through "%1" lets one helper
        // serve both the texts and the numbers, which number() could not do. The options are read
        // again from the settings at each call.
        const auto wireNumbers = [](auto field) {
            return [field] { return QString("%1").arg(output::ReadWireNumberOptions().*field); };
        };
        const auto printOption = [](PrintOptionKeys keys, auto field) {
            return [keys, field] {
                // Reads the named group into the program's own print options and then picks the
                // member from there. Each check therefore replaces what those options held for
                // that group.
                ReadPrintOptions(keys, CurrentScreenTwips());
                return number(Program().printOptions.*field);
            };
        };
        const auto exportSetting = [](auto field) {
            return [field] { return QString("%1").arg(output::ReadExportSettings().*field); };
        };
        using WN = output::WireNumberOptions;
        using PO = PrintOptions;
        using ES = output::ExportSettings;
        // The write was split into choices and view, while the read takes scale, zoom and the page
        // choices as one group. A key that the two sides name differently would fail here.
        const PrintOptionKeys setup = PrintOptionKeys::Setup;
        const PrintOptionKeys previewPlace = PrintOptionKeys::Placement;
        // The browser's rows capture a copy of the measurements, so later changes to the member do
        // not reach them. The wire number and print rows with a leading blank in the file give the
        // plain number as their effect.
        std::vector<Row> rows = {
            {File::Main, "Wire Number Generator", "Number Format", " 1", wireNumbers(&WN::format), "1"},
            {File::Main, "Wire Number Generator", "Separator Type", " 3", wireNumbers(&WN::separator), "3"},
            {File::Main, "Wire Number Generator", "Prefix", "W", wireNumbers(&WN::prefix)},
            {File::Main, "Wire Number Generator", "Base", "10", wireNumbers(&WN::base)},
            {File::Main, "Wire Number Generator", "Suffix", "x", wireNumbers(&WN::suffix)},
            {File::Main, "Wire Number Generator", "Separate Wire Connections Enabled", " 1",
             wireNumbers(&WN::separateWires), "1"},
            {File::Main, "Wire Number Generator", "One Wire Extra Labels Enabled", " 1", wireNumbers(&WN::extraLabels),
             "1"},
            {File::Main, "Print Options", "Scale", " .5", printOption(setup, &PO::Scale), "0.5"},
            {File::Main, "Print Options", "Zoom", " .75", printOption(setup, &PO::Zoom), "0.75"},
            {File::Main, "Print Options", "Page Usage", " 1", printOption(setup, &PO::PageUsage), "1"},
            {File::Main, "Print Options", "Clip Drawing", " 1", printOption(setup, &PO::ClipDrawing), "1"},
            {File::Main, "Print Options", "Legend", " 2", printOption(setup, &PO::Legend), "2"},
            {File::Main, "Print Options", "Border", " 2", printOption(setup, &PO::Border), "2"},
            {File::Main, "Print Options", "Border Type", " 3", printOption(setup, &PO::BorderType), "3"},
            {File::Main, "Print Options", "Form State", "0", printOption(previewPlace, &PO::FormState), {},
             "the preview's state: 0 normal, 2 maximised (the default)"},
            {File::Main, "Print Options", "Form Width", "11000", printOption(previewPlace, &PO::FormWidth)},
            {File::Main, "Print Options", "Form Height", "8000", printOption(previewPlace, &PO::FormHeight)},
            {File::Main, "Print Options", "Form Left", "300", printOption(previewPlace, &PO::FormLeft)},
            {File::Main, "Print Options", "Form Top", "450", printOption(previewPlace, &PO::FormTop)},
            {File::Main, "Messages", "Transformer White Color", "1",
             printOption(PrintOptionKeys::WhiteColourWarning, &PO::TransformerWhiteColor)},
            {File::Main, "Export Settings", "Format", "JPG", exportSetting(&ES::format)},
            {File::Main, "Export Settings", "Version", "Version 12", exportSetting(&ES::version)},
            {File::Main, "Export Settings", "Height", "640", exportSetting(&ES::height)},
            {File::Main, "Export Settings", "Quality", "40", exportSetting(&ES::quality)},
            {File::Main, "Windows", "Symbol Library Show Class Colors", "True",
             [] { return text(symbols::ShowClassColorsSetting()); }},
            {File::Main, "Sound Effects Browser", "Library Name", "Bells", [] { return ReadSoundLibraryName(); }},
            {File::Main, "Browser", "FormWidth", twips(600), [shown = m_browserShown] { return twips(shown[0]); }},
            {File::Main, "Browser", "FormHeight", twips(500), [shown = m_browserShown] { return twips(shown[1]); }},
            {File::Main, "Browser", "ViewStyle", "3", [shown = m_browserShown] { return number(shown[2]); }},
            {File::Main, "Browser", "DividerTop", number(m_browserDivider),
             [shown = m_browserShown] { return number(shown[3]); }},
        };
        // Loaded once for all the label rows. Each row then keeps its own number, so these values
        // are those of the moment the table is built.
        const LabelDocument labelsRead = output::LoadCustomSettings();
        for (size_t n = 0; n < std::size(kLabelFields); ++n) {
            const int32_t value = labelsRead.*kLabelFields[n];
            // The orientation is the exception, stored as 1. Any other field expects 2000 plus its
            // index, so "Label Width" at index 7 must be "2007".
            const QString stored = kLabelFields[n] == &LabelDocument::orientation ? "1" : number(2000 + int(n));
            rows.push_back({File::Main, "Label Document Custom Settings", kLabelKeys[n], stored,
                            [value] { return number(value); }});
        }
        for (const char* key : kPathKeys) {
            rows.push_back(
                {File::Main, "Paths", key, m_plans + '/' + key, [key] { return documents::ReadPathsText(key, {}); }});
        }
        for (const char* key : kWizardKeys) {
            rows.push_back({File::Main, "New Project Wizard", key, QString(key) + " value",
                            [key] { return projects::ReadWizardSetting(key, {}); }});
        }
        for (size_t n = 0; n < std::size(kPlacedWindows); ++n) {
            // Shared, because five rows keep functions that read this widget long after the loop
            // has moved on. It lives as long as the last of them.
            auto window = std::make_shared<QWidget>();
            // Applies the stored place to a fresh widget, so the rows below measure what an output
            // window would get when it opens, not the numbers in the file.
            StoredFormPlacement(kPlacedWindows[n]).readAndApply(*window);
            const char* section = kPlacedWindows[n];
            rows.push_back(
                {File::Main, section, "Form State", "0", [window] { return number(window->isMaximized() ? 2 : 0); }});
            rows.push_back({File::Main, section, "Form Left", twips(30 + 10 * static_cast<int>(n)),
                            [window] { return twips(window->x()); }});
            rows.push_back({File::Main, section, "Form Top", twips(40), [window] { return twips(window->y()); }});
            rows.push_back(
                {File::Main, section, "Form Width", twips(400), [window] { return twips(window->width()); }});
            rows.push_back(
                {File::Main, section, "Form Height", twips(300), [window] { return twips(window->height()); }});
        }
        for (const char* printer : {"Diagram Printer", "Document Printer", "Labels Printer", "Workbook Printer",
                                    "Notes Printer"}) {
            // Has no function for the value in effect: the number is written afresh at every
            // start, so the text in the file is all there is to check.
            rows.push_back({File::Main, printer, "Copies", "1", {}, {}, "start-up writes 1 at every start"});
        }
        return rows;
    }

    // Each row written and in effect; the names of the keys the rows cover, by file.
    static std::array<std::set<QString>, 2> expectWrittenAndInEffect(const std::vector<Row>& rows,
                                                                     const std::map<QString, QString> (&written)[2]) {
        std::array<std::set<QString>, 2> covered;
        for (const Row& row : rows) {
            const QString name = QString(row.section) + '/' + row.key;
            // Puts the key's name, and the note if there is one, on every failure within this turn
            // of the loop.
            SCOPED_TRACE(name.toStdString() + (row.note != nullptr ? std::string(": ") + row.note : std::string()));
            const std::map<QString, QString>& file = written[static_cast<int>(row.file)];
            // Recorded before the lookup, so the result names every key of the table, whether or
            // not the file had it.
            covered[static_cast<size_t>(row.file)].insert(name);
            const auto found = file.find(name);
            if (found == file.end()) {
                ADD_FAILURE() << "not written";
                // A missing key must end this turn, since there is no entry to compare. The
                // failure is not fatal, so the remaining rows are still checked and one run shows
                // all that is wrong.
                continue;
            }
            EXPECT_EQ(found->second, row.written);
            // Calling an empty function would throw, so rows that check the file alone stop here.
            if (row.inEffect) {
                EXPECT_EQ(row.inEffect(), row.effect.isEmpty() ? row.written : row.effect);
            }
        }
        return covered;
    }
    // Each row written and in effect; every key the files hold is in the table.
    static void expectRows(const std::vector<Row>& rows, const std::map<QString, QString> (&written)[2]) {
        const std::array<std::set<QString>, 2> covered = expectWrittenAndInEffect(rows, written);
        for (size_t f = 0; f < 2; ++f) {
            for (const auto& [name, stored] : written[f]) {
                // The reverse check: a key that the program writes but the table lacks fails as
                // well. Whoever adds a setting has to add its row, with a value other than the
                // default or a note saying why not.
                EXPECT_TRUE(covered[f].count(name) == 1) << name.toStdString() << " is not in the table";
            }
        }
    }

    // Declared first because the members below are built from it in this order: the start-up from
    // the tree, the plans folder from the tree and the diagram's path from the plans folder.
    // Moving it down would use it before it exists.
    RunTree m_tree;
    InProcessStartUp m_startUp{m_tree};
    MessageBoxRecorder m_messages;
    QString m_plans = m_tree.path(QStringLiteral(u"Pläne"));
    QString m_diagram = m_plans + QStringLiteral(u"/Pumpe Ø.lad");
    // Filled in by the test once the diagram is saved, with the folder as the program itself keeps
    // it.
    QString m_diagramFolder;
    // The library's and the options window's frame corner and own size, in pixels.
    QRect m_libraryPlace;
    QRect m_optionsPlace;
    // Written to the file as it stands, unlike the browser's width and height, which are converted
    // to twips.
    int32_t m_browserDivider = 0;
    // The browser's width, height, view style and divider after the start.
    std::array<int32_t, 4> m_browserShown{};
};

// The order of the calls carries the test: windows first, then the saved diagram, then the
// settings assigned directly, then the exit. The files are read before the program starts again,
// and the table is built last, when every measurement it copies has been taken.
TEST_F(SettingsRestartTest, EveryKeyWrittenAtTheExitComesBackInEffect) {
    // Answers the learning centre's question at the first start. The No is written to the general
    // file, so no answer is queued for the second start.
    m_messages.answerNext(IDNO);
    start();
    // Created before the steps that use it: the diagram is saved into this folder, and the options
    // dialog is given its path.
    ASSERT_TRUE(QDir().mkpath(m_plans));
    ASSERT_NO_FATAL_FAILURE(changeThroughTheWindows());
    ASSERT_NO_FATAL_FAILURE(saveTheDiagram());
    changeWhatTheOtherWindowsWrite();
    // Taken before the exit, because the second start opens the diagram and sets the slot again;
    // the expected text must come from the first run.
    m_diagramFolder = recentSlot(kDiagramFiles).folder;
    changeWhatTheProgramKeeps();

    exitProgram();
    // Read between the exit and the next start, since start-up writes keys of its own and would
    // blur what the exit wrote.
    const std::map<QString, QString> written[] = {keysOf(iniFile(File::Main)), keysOf(iniFile(File::General))};
    // The recorder counts over the whole test, so the number before the start is kept and compared
    // with the number after it.
    const size_t asked = m_messages.requests().size();
    start();
    EXPECT_EQ(m_messages.requests().size(), asked) << "the last diagram opens and nothing is asked";
    ASSERT_NO_FATAL_FAILURE(openTheBrowserAgain());

    std::vector<Row> rows = exitRows();
    const std::vector<Row> others = otherWindowRows();
    rows.insert(rows.end(), others.begin(), others.end());
    expectRows(rows, written);
}

// The keys the image dialog, the support mail, the action editor and the
// link window write when they are used, each used once with values other
// than their defaults, then used again after an exit and a start.
class DialogSettingsRestartTest : public SettingsRestartTest {
protected:
    // A name typed into the browser: its last key typed, as the key events cannot give every letter.
    static void typeName(QLineEdit& box, const QString& name) {
        // Setting the text puts the cursor at the end, and the backspace then removes the added
        // letter, leaving the name. The key press matters because Qt reports an edit by the user
        // for it, but not for setText.
        box.setText(name + 'x');
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    // The browser's file type whose name ends so, chosen with the arrow keys from the first.
    static void chooseFileType(QComboBox& types, const char* ending) {
        QTest::keyClick(&types, Qt::Key_Home);
        // The count bounds the search: if no type has the ending, the box stays on its last entry
        // and the loop ends. Keys are used because setting the index from code does not raise the
        // signal that a user's choice raises.
        for (int n = 0; n < types.count() && !types.currentText().endsWith(ending); ++n) {
            QTest::keyClick(&types, Qt::Key_Down);
        }
    }
    // Help > Email Technical Support, with no download server to ask.
    QString mailSupport() {
        // Keeps the address in the test's list in place of opening a mail program, and reports 0
        // to the caller.
        Program().seams.OpenWebAddress = [this](const QString& address) {
            m_opened.push_back(address);
            return 0;
        };
        command(commands::kEmailSupport);
        // Cuts the address at the question mark, so that a subject or body after it does not
        // matter: "mailto:a@b?subject=c" becomes "mailto:a@b". The result is empty when nothing
        // has been opened.
        return m_opened.empty() ? QString() : m_opened.back().section('?', 0, 0);
    }
    // The image dialog: pictures saved compressed at one pixel a screen pixel.
    static void setTheImageModes() {
        testing_support::WhileShown<documents::frmDocumentImage>(
            [] { documents::DocumentImageProperties(kMainDocument); },
            [](documents::frmDocumentImage& dialog) {
                dialog.cboSavingMode->setCurrentIndex(2);
                dialog.cboSizeMode->setCurrentIndex(0);
                dialog.cmdOk->click();
            });
    }
    // Insert Image, the picture typed into the program's browser; its file type, width and height.
    QString insertAPicture() {
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // 7560 dots a metre is about 192 to the inch, twice the usual 96. At its own size the
        // picture of 40 by 30 pixels would thus show as 20 by 15, and a result of 40x30 proves
        // that the stored size mode was used.
        image.setDotsPerMeterX(7560);
        image.setDotsPerMeterY(7560);
        EXPECT_TRUE(image.save(m_plans + "/Ventil.png"));
        testing_support::ModalScript browser;
        browser.then<frmLoad>([this](frmLoad& shown) {
            // The type is chosen before the name is typed, so a change of type cannot disturb the
            // finished name.
            chooseFileType(*shown.comboFileType, "[*.png]");
            typeName(*shown.txtFileName, m_plans + "/Ventil.png");
            shown.Command1[0]->click();
        });
        browser.runGuarded([] { documents::InsertImageIntoDocument(kMainDocument); });
        // Qt puts this character into the plain text where an inline picture stands, which gives
        // the picture's position in the document.
        const qsizetype at = document(kMainDocument).toPlainText().indexOf(QChar::ObjectReplacementCharacter);
        EXPECT_GE(at, 0) << "no picture inserted";
        QTextCursor after(document(kMainDocument).document());
        // One past the picture, because a cursor's character format describes the character before
        // it.
        after.setPosition(static_cast<int>(at + 1));
        const QTextImageFormat picture = after.charFormat().toImageFormat();
        // The picture's name is a data address, and the part before the first semicolon gives its
        // type. The result reads like "data:image/jpeg 40x30", which the rows split at the blank.
        // A PNG file coming back as JPEG shows that the saving mode is in effect.
        return QStringLiteral("%1 %2x%3")
            .arg(picture.name().section(';', 0, 0), number(picture.width()), number(picture.height()));
    }
    // The action editor of panel button 1, moved and sized, then cancelled; or only read.
    QRect editTheFirstPanelButton(const QRect& place) {
        QRect shown;
        testing_support::ModalScript editor;
        editor.then<frmPanelButtonAssignment>([&place, &shown](frmPanelButtonAssignment& window) {
            // Recorded before any move, so the result is the place the editor opened with. On the
            // second run this is what the program restored.
            shown = {window.pos(), window.size()};
            // A default QRect is not valid, so passing {} leaves the window where it is and merely
            // reads its place.
            if (place.isValid()) {
                window.move(place.topLeft());
                window.resize(place.size());
                // Lets the move and resize events arrive before the window closes, as the place is
                // written when it does.
                QCoreApplication::processEvents();
            }
            window.Command1[1]->click();
        });
        // The index counts from zero, so 0 is button 1.
        editor.runGuarded([] { EditPanelButton(0, &mainWindow()); });
        return shown;
    }
    // Insert Hyperlink's browse: the folder and file type the browser opens with, then a
    // diagram chosen, or the browse cancelled; the link window is cancelled.
    std::pair<QString, QString> browseForALink(const QString& chosen) {
        // Three windows follow one another: the link window, the browser opened from it, and the
        // link window again once the browser has closed. The script needs a step for each, in that
        // order.
        std::pair<QString, QString> opened;
        testing_support::ModalScript link;
        link.then<frmHyperLink>([](frmHyperLink& window) {
            // The click is put off until this step has returned. Clicked directly, the browser's
            // own loop would start inside the step, and the script could not go on to the next
            // one.
            QTimer::singleShot(0, window.Command1[2], &QPushButton::click);
        });
        link.then<frmLoad>([&opened, &chosen](frmLoad& browser) {
            // Noted before anything is chosen, so the result shows what the browser was opened
            // with and not what this run selects.
            opened = {browser.SelectedFolder(), browser.PRV_DefaultExt};
            if (chosen.isEmpty()) {
                browser.Command1[1]->click();
                return;
            }
            chooseFileType(*browser.comboFileType, "[*.lad]");
            typeName(*browser.txtFileName, chosen);
            browser.Command1[0]->click();
        });
        // Cancelling inserts no link, yet the folder and file type are expected in the file, so
        // they have to be kept from the browse itself.
        link.then<frmHyperLink>([](frmHyperLink& window) { window.Command1[1]->click(); });
        link.runGuarded([] { documents::InsertDocumentHyperlink(kMainDocument); });
        return opened;
    }

    static constexpr int32_t kMainDocument = 0;
    std::vector<QString> m_opened;
};

// Uses each dialog once with other values, exits, starts again and uses each a second time. The
// second use is the measurement: the mail address, the inserted picture, the editor's place and
// the browser's folder and type all come from the settings written in the first run.
TEST_F(DialogSettingsRestartTest, EveryKeyADialogWritesComesBackInEffect) {
    // The address an earlier answer of the server left, with blanks the lookup trims.
    WriteINIValue(iniFile(File::Main), "Email Address", kSupportAddressKey, "  help@plant.example ");
    m_messages.answerNext(IDNO);
    start();
    ASSERT_TRUE(QDir().mkpath(m_plans));
    mainWindow().ShowMainView(1);
    const QString mailedBefore = mailSupport();
    // Checks the trimmed address already in the first run; the table later expects it without
    // blanks in the file too.
    EXPECT_EQ(mailedBefore, "mailto:help@plant.example");
    setTheImageModes();
    const QRect editorPlace(30, 40, 720, 540);
    editTheFirstPanelButton(editorPlace);
    // An empty file is enough, because the diagram is just picked in the browser and never opened.
    ASSERT_TRUE(QFile(m_plans + "/Anlage.lad").open(QIODevice::WriteOnly));
    browseForALink(m_plans + "/Anlage.lad");

    exitProgram();
    const std::map<QString, QString> written[] = {keysOf(iniFile(File::Main)), keysOf(iniFile(File::General))};
    start();
    mainWindow().ShowMainView(1);
    const QString mailed = mailSupport();
    const QString picture = insertAPicture();
    // The empty rectangle asks for the editor's place without changing it.
    const QRect editorShown = editTheFirstPanelButton({});
    const auto [linkFolder, linkType] = browseForALink({});

    // Turns one measure of the editor's rectangle into a function for a row. The rectangle is
    // copied in, so the rows do not need the closed window.
    const auto editor = [editorShown](int (QRect::*field)() const) {
        return [editorShown, field] { return twips((editorShown.*field)()); };
    };
    const std::vector<Row> rows = {
        {File::Main, "Email Address", kSupportAddressKey, "help@plant.example", [mailed] { return mailed; },
         "mailto:help@plant.example", "the server's last answer, used while no server answers"},
        {File::Main, "Document Image Properties", "Saving Mode", "2",
         [picture] { return picture.section(' ', 0, 0); }, "data:image/jpeg", "the next picture saved compressed"},
        {File::Main, "Document Image Properties", "Size Mode", "0", [picture] { return picture.section(' ', 1); },
         "40x30", "one pixel a screen pixel: the picture's own size is 20x15"},
        {File::Main, "Action Assignment", "Form State", "0", {}, {}, "normal, as the default"},
        {File::Main, "Action Assignment", "Form Left", twips(editorPlace.left()), editor(&QRect::left)},
        {File::Main, "Action Assignment", "Form Top", twips(editorPlace.top()), editor(&QRect::top)},
        {File::Main, "Action Assignment", "Form Width", twips(editorPlace.width()), editor(&QRect::width)},
        {File::Main, "Action Assignment", "Form Height", twips(editorPlace.height()), editor(&QRect::height)},
        {File::General, "Hyperlink Form", "Link Path", m_plans, [folder = linkFolder] { return folder; }},
        {File::General, "Hyperlink Form", "Standard Default File Extension", "lad", [type = linkType] { return type; }},
    };
    // Leaves out the reverse check on purpose of the table's scope: the files also hold the keys
    // written at the exit, and this table lists just those of the dialogs.
    expectWrittenAndInEffect(rows, written);
}

// How many messages shown so far say a text.
size_t shownSaying(const MessageBoxRecorder& messages, const char* text) {
    // Counts over everything the recorder has kept, earlier starts included. An unchanged count
    // after another start therefore means that the message was not shown again.
    const auto& requests = messages.requests();
    return static_cast<size_t>(std::count_if(requests.begin(), requests.end(), [text](const auto& request) {
        return request.text.find(text) != std::string::npos;
    }));
}

// With "Load Last Diagram Worked On" ticked: a last diagram whose file is gone
// is told once, a new diagram takes its place and the exit forgets it; a new
// diagram in hand at the exit leaves no last diagram either.
TEST_F(SettingsRestartTest, ALastDiagramThatCannotOpenOrANewOneInHandIsNotReopened) {
    // Three starts share one settings file, each exit preparing the next: the missing diagram is
    // forgotten, a saved one is remembered and reopened, and a new one in hand clears the key
    // again.
    const QString ini = iniFile(File::Main);
    WriteINIValue(ini, "Files", "Load Last Diagram", "True");
    WriteINIValue(ini, "Files", "Last Diagram Name", m_tree.path("gone/Plant.lad"));
    // The answers are queued in order, OK for the message about the missing diagram and No for the
    // question asked at a first start.
    m_messages.answerNext(IDOK);
    m_messages.answerNext(IDNO);
    start();
    EXPECT_EQ(shownSaying(m_messages, "could not be found"), 1u);
    EXPECT_TRUE(Program().session.CurrentDiagramPath.isEmpty());
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1) << "the layer defaults";
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1);
    exitProgram();
    // The key must be emptied by the exit; if it kept the missing path, the next start would show
    // the message again.
    EXPECT_EQ(ReadFixedINIText(ini, "Files", "Last Diagram Name"), "");

    start();
    EXPECT_EQ(shownSaying(m_messages, "could not be found"), 1u) << "not tried again";
    // Gives the new diagram a file, so this exit has a path to remember. The call's false result
    // is the one that lets the test go on.
    ASSERT_FALSE(projects::SaveCurrentDiagram(m_tree.path("home"), "Plant.lad"));
    exitProgram();
    EXPECT_EQ(ReadFixedINIText(ini, "Files", "Last Diagram Name"), m_tree.path("home") + "/Plant.lad");

    start();
    EXPECT_EQ(Program().session.CurrentDiagramPath, m_tree.path("home") + "/Plant.lad") << "reopened";
    // Replaces the reopened diagram with one that has no file yet, which is the state the last
    // exit has to record as an empty name.
    projects::NewDiagram(true, true);
    exitProgram();
    EXPECT_EQ(ReadFixedINIText(ini, "Files", "Last Diagram Name"), "");
}

} // namespace
