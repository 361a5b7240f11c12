// The settings table: every key LoadSettings, LoadRecentPaths and start-up
// read, in the order they are read, and the different order SaveSettings
// writes them in.

#include "app/base/settings.h"

#include "app/base/color_schemes.h"
#include "app/base/global_tables.h"
#include "app/base/ini_values.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/settings_keys.h"
#include "app/base/standard_colors.h"
#include "app/base/tool_windows.h"
#include "tr10.h"

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace shell {
namespace {

using namespace settings;

// Drives the program's settings from one table whose rows tie an ini key to its form, its default,
// any limits and the place where its value lives. Loading walks the rows in order, stores each
// value and notes in Settings.asRead the text to compare with later. Saving walks a separate list
// of names, looks up each row and writes the keys that changed or that their file lacks, grouped
// by file. The values themselves live in the program state or behind accessors, so the folders and
// ini paths there must be set before anything is loaded.
constexpr KeyForm N = KeyForm::Number;
constexpr KeyForm F = KeyForm::Flag;
constexpr KeyForm T = KeyForm::Text;
constexpr KeyForm B = KeyForm::TextBoolean;

// The wire-style table holds styles 1..21.
constexpr int32_t kWireStyleCount = 21;

// The toolbar band's height in twips at design size; a drag of the horizontal
// divider stops 110 pixels below it and 120 pixels above the bottom.
constexpr int32_t kToolBandHeight = 1155;

// Rows hold this choice instead of a path. The table is built before main runs, while filePath
// looks the path up at each use and so finds the one set by then.
enum class SettingsFile { Main, General };

// Who reads a key: LoadSettings, LoadRecentPaths (with the fixed-length
// reader), or start-up itself.
enum class Reader { LoadSettings, RecentPaths, StartUp };

// Names one number in the ToolWindowPlacement table: the window is the index and the member
// pointer picks left, top, width, height or visible. No address is held, so the row does not
// depend on when that table is built.
struct PlacementField {
    int32_t window;
    int32_t ToolWindowPlace::*field;
};
// Names one text in the RecentFileSlot table in the same way. Most rows pick the folder, while the
// symbol library's name is kept in extra.
struct RecentFileField {
    int32_t kind;
    QString RecentFile::*field;
};
struct RecentDiagramLine {
    size_t index;
};

using Target = std::variant<int32_t ProgramSettings::*, float ProgramSettings::*, bool ProgramSettings::*,
                            QString ProgramSettings::*, PlacementField, RecentFileField, RecentDiagramLine,
                            IntAccessor, TextAccessor>;

// Section and key name together identify a row. The file is not part of the lookup, so the same
// pair must not appear twice, even for different files.
struct SettingKey {
    Reader reader;
    SettingsFile file;
    const char* section;
    KeyRule rule;
    Target target;
};

// ---- Defaults and limits worked out when their key is read ----------------

template <int32_t Twips>
double screenWidthLess(const ScreenTwips& screen) {
    // The distance is a template argument so that each use is a plain function of the screen,
    // which a rule can hold just like the centring functions below. On a screen 28800 twips wide,
    // screenWidthLess<600> gives 28200, so a window held to that left edge keeps 600 twips on the
    // screen; with 0 it gives the full width.
    return screen.width - Twips;
}
template <int32_t Twips>
double screenHeightLess(const ScreenTwips& screen) {
    return screen.height - Twips;
}
// Centres the default width of 14460, not the width in the file, because "Left" is read before
// "Width". A screen 28800 twips wide gives (28800 - 14460) / 2 = 7170. The number must stay equal
// to the default in the "Width" row.
double centredMainFormLeft(const ScreenTwips& screen) { return (screen.width - 14460) / 2.0; }
// The 9000 here is likewise the default of the "Height" row, and the two must change together.
double centredMainFormTop(const ScreenTwips& screen) { return (screen.height - 9000) / 2.0; }
double halfScreenHeight(const ScreenTwips& screen) { return screen.height / 2.0; }
// The library window is centred with the size read just before.
double centredLibraryLeft(const ScreenTwips& screen) {
    // Takes the width already stored in the placement table, so the "Symbol Library Width" row
    // must stay above the "Symbol Library Left" row. A width of 8505 on a screen of 28800 gives
    // 10147.5.
    return (screen.width - Program().tables.ToolWindowPlacement[kSymbolLibraryWindow].width) / 2.0;
}
// Depends in the same way on "Symbol Library Height" being read before "Symbol Library Top".
double centredLibraryTop(const ScreenTwips& screen) {
    return (screen.height - Program().tables.ToolWindowPlacement[kSymbolLibraryWindow].height) / 2.0;
}
// A function and not a text, because the folder is not known when the table is built; it is looked
// up when the key is read.
QString symbolLibrariesFolder() { return Program().ApplicationFolders.SymbolLibrariesFolder; }

// ---- Values whose storing does more than keep them --------------------------

void setMainFormState(int32_t state) { Program().Settings.mainFormState = state == 1 ? 2 : state; }  // never minimised
int32_t mainFormState() { return Program().Settings.mainFormState; }

// The ruler's unit follows from the scale and has no key of its own: scale 1 gives unit 0, and
// scale 0 gives unit 2. Storing the scale alone would leave the ruler with its old unit.
void setMeasurementScale(int32_t scale) {
    Program().Settings.measurementScale = scale;
    Program().Settings.rulerUnit = scale == 1 ? 0 : 2;
}
int32_t currentMeasurementScale() { return Program().Settings.measurementScale; }

// The button's state is the reverse of the flag: -1 leaves the button up and 0 presses it. Only
// the engine's flag is read back for saving, so both must be set here together.
void showWireColors(int32_t flag) {
    // The button pressed stands for the scheme colours.
    Program().Settings.wireColorsButtonDown = flag == 0;
    ACCESSGLBWIRECOLORSENABLED(1, flag);
}
int32_t wireColorsShown() { return ACCESSGLBWIRECOLORSENABLED(0, 0); }

// Index 0 stands for the grid's width and index 1 for its height, in the setters and getters
// alike.
void setSnapGridWidth(int32_t step) { SETSNAPGRIDVALUE(0, step); }
int32_t snapGridWidth() { return GETSNAPGRIDVALUE(0, 1.0f); }
void setSnapGridHeight(int32_t step) { SETSNAPGRIDVALUE(1, step); }
int32_t snapGridHeight() { return GETSNAPGRIDVALUE(1, 1.0f); }

// Turns one flag into one of two engine calls so that the row can use a single setter. Any value
// but 0 shows the outlines, so 1 and -1 do the same.
void showOutlines(int32_t flag) { flag != 0 ? SETGLBDISPLAYOUTLINES() : RESETGLBDISPLAYOUTLINES(); }

// The engine's maximum may grow past the program's copy when a longer log
// is loaded; the copy is what is kept.
void setLogMaxLines(int32_t lines) {
    Program().Settings.logMaxLines = lines;
    SETLOGMAXLINES(lines);
}
int32_t logMaxLines() { return Program().Settings.logMaxLines; }

// The engine plays sounds by the flag; the library is not started yet, so
// the started flag goes with it as 0.
void setSoundEffectsFlag(int32_t flag) {
    SoundEffectsInfo info{flag, 0};
    ACCESSSOUNDEFFECTSINFO(1, &info);
}
// Reads the whole record but hands back only the enabled flag, since the started flag is not a
// setting.
int32_t soundEffectsFlag() {
    SoundEffectsInfo info{};
    ACCESSSOUNDEFFECTSINFO(0, &info);
    return info.enabled;
}

// The name field is padded with blanks to 48 characters. Without the trimming, the padding would
// go into the ini text and into the comparison that decides whether the name has changed.
QString screenSchemeName() { return SchemeName(Program().ColorSchemes[kScreenScheme]).trimmed(); }

// The spelling must match the "True" that setSymbolLibraryShown compares with, capital included,
// or a saved True would be read back as hidden.
QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Read for start-up to show the window by; written from the window as it is,
// or as read while no library window is loaded.
void setSymbolLibraryShown(const QString& text) { Program().Settings.symbolLibraryVisible = text == "True"; }
// Falls back to the value read at start-up in two cases: no library tool is registered, or the
// tool has no window. A window that exists but is hidden gives "False".
QString symbolLibraryShown() {
    SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    const QWidget* window = library != nullptr ? library->LibraryWindow() : nullptr;
    return booleanText(window != nullptr ? window->isVisible() : Program().Settings.symbolLibraryVisible);
}

// Read for start-up to choose the first diagram by; written as the path of the
// diagram in hand, "" when it has no file (new, recovered, or its file failed to open).
void setLastDiagramName(const QString& path) { Program().Settings.lastDiagramName = path; }
// Reads another place than the setter fills. The path from the file stays in
// Settings.lastDiagramName for start-up, while the value compared and saved is the session's
// current path. Ending with the same diagram as last time therefore leaves the key unchanged.
QString currentDiagramPath() { return Program().session.CurrentDiagramPath; }

// ---- The table ----------------------------------------------------------------

constexpr Reader kLoad = Reader::LoadSettings;
constexpr Reader kRecent = Reader::RecentPaths;
constexpr Reader kStartUp = Reader::StartUp;
constexpr SettingsFile kMain = SettingsFile::Main;
constexpr SettingsFile kGeneral = SettingsFile::General;

constexpr PlacementField placement(int32_t window, int32_t ToolWindowPlace::*field) {
    return {window, field};
}
// Covers the usual case of a recent-file row, the folder; the library name's row spells out its
// field because it uses extra.
constexpr RecentFileField recentFolder(int32_t kind) { return {kind, &RecentFile::folder}; }

using P = ProgramSettings;
using W = ToolWindowPlace;

// Each row gives the reader, the file, the section, the rule (key name, form, default and, where
// there are any, the lowest and highest value) and the place of the value. Defaults and limits can
// be constants or functions worked out as the key is read, so a row whose default depends on
// another value must stand below that value's row. The StartUp rows are left out of the two
// loading passes and are fetched by name. A new row is only read until its name is also added to
// the write order below.
const SettingKey kSettingKeys[] = {
    {kLoad, kMain, "Main Form", {"State", N, 2}, IntAccessor{setMainFormState, mainFormState}},
    {kLoad, kMain, "Main Form", {"Left", N, centredMainFormLeft, 0, screenWidthLess<600>}, &P::mainFormLeft},
    {kLoad, kMain, "Main Form", {"Top", N, centredMainFormTop, 0, screenHeightLess<600>}, &P::mainFormTop},
    {kLoad, kMain, "Main Form", {"Width", N, 14460, 3000, screenWidthLess<0>}, &P::mainFormWidth},
    {kLoad, kMain, "Main Form", {"Height", N, 9000, 3000, screenHeightLess<0>}, &P::mainFormHeight},
    {kLoad, kMain, "Settings", {"Measurement Scale", N, 0, 0, 1}, IntAccessor{setMeasurementScale, currentMeasurementScale}},
    {kLoad, kMain, "Settings", {"Hue Level", N, 170, 0, 355}, &P::hueLevel},
    {kLoad, kMain, "Screen", {"Split Type", N, 1, 0, 2}, &P::splitMode},
    {kLoad, kMain, "Screen", {"Second Window Type", N, 1, 0, 4}, &P::secondPaneView},
    {kLoad, kMain, "Screen", {"Divider Left", N, screenWidthLess<6600>, 180, screenWidthLess<180>}, &P::dividerLeft},
    // Held to where a drag of the divider can put it.
    {kLoad, kMain, "Screen",
     {"Divider Top", N, halfScreenHeight, kToolBandHeight + PixelsToTwips(110), screenHeightLess<PixelsToTwips(120)>},
     &P::dividerTop},
    {kLoad, kMain, "Drawing Layer Zoom Window", {"Enabled", B, "True"}, &P::zoomWindowEnabled},
    {kLoad, kMain, "Drawing Layer Zoom Window", {"Delay", N, 1000, 1, 9999}, &P::zoomWindowDelay},
    {kLoad, kMain, "Drawing Layer Zoom Window", {"Display Size", N, 1, 0, 2}, &P::zoomWindowDisplaySize},
    {kLoad, kMain, "Wire Style0", {"Last Style", N, 1, 1, kWireStyleCount}, &P::lastWireStyle},
    {kLoad, kMain, "Wire Colors", {"Enabled", F, -1, -1, 0}, IntAccessor{showWireColors, wireColorsShown}},
    {kLoad, kMain, "Power Switch", {"Indicator Type", F, 0, -1, 0}, &P::powerIndicatorType},
    {kLoad, kMain, "Power Switch", {"Label Type", F, 0, -1, 0}, &P::powerLabelType},
    {kLoad, kMain, "Tool Bar", {"Display", N, 1, 0, 1}, &P::toolBarDisplay},
    {kLoad, kMain, "Wire Connection", {"Dot", N, 0, 0, 1}, IntAccessor{SETXOVERCONNECTION, GETXOVERCONNECTION}},
    {kLoad, kMain, "Wire Connection", {"No Jumper", N, 0, 0, 1},
     IntAccessor{SETXOVERNOCONNECTION, GETXOVERNOCONNECTION}},
    {kLoad, kMain, "Files", {"Load Last Diagram", B, "False"}, &P::loadLastDiagram},
    {kLoad, kMain, "Files", {"FileName Extension", T, "LAD"}, &P::diagramFileExtension},
    {kLoad, kMain, "Simulation Log", {"Enabled", F, -1, -1, 0}, &P::simulationLogEnabled},
    {kLoad, kMain, "Simulation Log", {"Clear", F, -1, -1, 0}, &P::simulationLogClear},
    {kLoad, kMain, "Windows", {"Panel Buttons", F, 0, -1, 0}, placement(kPanelButtonsWindow, &W::visible)},
    {kLoad, kMain, "Windows", {"Panel Buttons Left", N, 3795, 0, screenWidthLess<1200>},
     placement(kPanelButtonsWindow, &W::left)},
    {kLoad, kMain, "Windows", {"Panel Buttons Top", N, 855, 0, screenHeightLess<1200>},
     placement(kPanelButtonsWindow, &W::top)},
    // Kept as a text by the library window; only "True" shows it.
    {kLoad, kMain, "Windows", {"Symbol Library", B, "0"}, TextAccessor{setSymbolLibraryShown, symbolLibraryShown}},
    {kLoad, kMain, "Windows", {"Symbol Library Width", N, 8505, 0, screenWidthLess<0>},
     placement(kSymbolLibraryWindow, &W::width)},
    {kLoad, kMain, "Windows", {"Symbol Library Height", N, 3540, 0, screenHeightLess<0>},
     placement(kSymbolLibraryWindow, &W::height)},
    {kLoad, kMain, "Windows", {"Symbol Library Left", N, centredLibraryLeft, 0, screenWidthLess<1200>},
     placement(kSymbolLibraryWindow, &W::left)},
    {kLoad, kMain, "Windows", {"Symbol Library Top", N, centredLibraryTop, 0, screenHeightLess<1200>},
     placement(kSymbolLibraryWindow, &W::top)},
    {kLoad, kMain, "Windows", {"Drawing Options Left", N, 8865, 0, screenWidthLess<1200>},
     placement(kDrawingOptionsWindow, &W::left)},
    {kLoad, kMain, "Windows", {"Drawing Options Top", N, 765, 0, screenHeightLess<1200>},
     placement(kDrawingOptionsWindow, &W::top)},
    {kLoad, kMain, "Windows", {"Drawing Options Width", N, 2370, 0, screenWidthLess<0>},
     placement(kDrawingOptionsWindow, &W::width)},
    {kLoad, kMain, "Windows", {"Drawing Options Height", N, 7545, 0, screenHeightLess<0>},
     placement(kDrawingOptionsWindow, &W::height)},
    {kLoad, kMain, "Windows", {"Volume", F, 0, -1, 0}, placement(kVolumeWindow, &W::visible)},
    {kLoad, kMain, "Windows", {"Volume Left", N, 3150, 0, screenWidthLess<1200>}, placement(kVolumeWindow, &W::left)},
    {kLoad, kMain, "Windows", {"Volume Top", N, 1200, 0, screenHeightLess<1200>}, placement(kVolumeWindow, &W::top)},
    // The screen's size as the default makes the maximum the default.
    {kLoad, kMain, "Windows", {"Volume Width", N, screenWidthLess<0>, PixelsToTwips(213), PixelsToTwips(550)},
     placement(kVolumeWindow, &W::width)},
    {kLoad, kMain, "Windows", {"Volume Height", N, screenHeightLess<0>, PixelsToTwips(84), screenHeightLess<150>},
     placement(kVolumeWindow, &W::height)},
    {kLoad, kMain, "Log", {"Max Lines", N, 5000, 1, 99999}, IntAccessor{setLogMaxLines, logMaxLines}},
    {kLoad, kMain, "Symbol Library", {"Zoom Level", N, 1, 0.2, 1}, &P::symbolLibraryZoom},
    {kLoad, kMain, "Symbol Library", {"Library Name", T, "Default Library"},
     RecentFileField{kSymbolLibraryFiles, &RecentFile::extra}},
    {kLoad, kMain, "Symbol Library", {"Library Path", T, symbolLibrariesFolder}, recentFolder(kSymbolLibraryFiles)},
    {kLoad, kMain, "Symbol Library", {"Display Filter", N, 1}, &P::symbolLibraryDisplayFilter},
    {kLoad, kMain, "Symbol Library", {"Multiple Filters", N, 0}, &P::symbolLibraryMultipleFilters},
    {kLoad, kMain, "Drawing Layer Snap Grid", {"Snap To Grid", F, 0, -1, 1},
     IntAccessor{SETSNAPGRIDENABLED, GETSNAPGRIDENABLED}},
    {kLoad, kMain, "Drawing Layer Snap Grid", {"Grid Width", N, 5, 2, 50},
     IntAccessor{setSnapGridWidth, snapGridWidth}},
    {kLoad, kMain, "Drawing Layer Snap Grid", {"Grid Height", N, 5, 2, 50},
     IntAccessor{setSnapGridHeight, snapGridHeight}},
    // An RGB value, whatever the key's name says.
    {kLoad, kMain, "Drawing Layer Snap Grid", {"Grid Color Index", N, QBColor(8), 0, 16777215},
     IntAccessor{SETSNAPGRIDCOLOR, GETSNAPGRIDCOLOR}},
    {kLoad, kMain, "Rung Numbers", {"Font Size", N, 9, 1, 29},
     IntAccessor{SETRUNGNUMBERFONTSIZE, GETRUNGNUMBERFONTSIZE}},
    {kLoad, kMain, "Rung Numbers", {"Justification", N, 0, 0, 1},
     IntAccessor{SETRUNGNUMBERJUSTIFICATION, GETRUNGNUMBERJUSTIFICATION}},
    {kLoad, kGeneral, "Auto Save", {"Enabled", F, 1, -1, 1}, &P::autoSaveEnabled},
    {kLoad, kGeneral, "Auto Save", {"Delay", N, 5, 1, 99}, &P::autoSaveDelay},
    {kLoad, kMain, "Symbol Grid Layer", {"Visible", F, 1, -1, 1},
     IntAccessor{SETGLBDISPLAYGRIDLAYER, GETGLBDISPLAYGRIDLAYER}},
    {kLoad, kMain, "Drawing Layer", {"Visible", F, 1, -1, 1},
     IntAccessor{SETGLBDISPLAYDRAWINGLAYER, GETGLBDISPLAYDRAWINGLAYER}},
    {kLoad, kMain, "Reference Boxes", {"Visible", F, 1, -1, 1}, IntAccessor{showOutlines, GETGLBDISPLAYOUTLINES}},
    {kLoad, kMain, "Color Scheme", {"Name", T, "Trellisande Traditional"},
     TextAccessor{LoadScreenScheme, screenSchemeName}},
    {kLoad, kMain, "Sound Effects", {"Enabled", F, -1, -1, 0}, IntAccessor{setSoundEffectsFlag, soundEffectsFlag}},

    {kStartUp, kMain, "Files", {"Last Diagram Name", T, ""}, TextAccessor{setLastDiagramName, currentDiagramPath}},
    {kStartUp, kMain, "Document View Mode", {"Main Document", N, 2, 0, 3}, &P::mainDocumentViewMode},
    {kStartUp, kMain, "Document View Mode", {"Workbook", N, 3, 0, 3}, &P::workbookViewMode},
    {kStartUp, kMain, "Document View Mode", {"Notes", N, 3, 0, 3}, &P::notesViewMode},

    {kRecent, kGeneral, "Recent File Use", {"Ladder Diagram Path", T, DocumentsSubfolder{"Sample Ladder Diagrams"}},
     recentFolder(kDiagramFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Template Path", T, DocumentsSubfolder{"Templates"}},
     recentFolder(kTemplateFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Export RTF Path", T, DocumentsSubfolder{"Exported Files"}},
     recentFolder(kExportRtfFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Export PDF Path", T, DocumentsSubfolder{"Exported Files"}},
     recentFolder(kExportPdfFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Export Diagram Path", T, DocumentsSubfolder{"Exported Files"}},
     recentFolder(kExportDiagramFiles)},
    {kRecent, kGeneral, "Recent File Use", {"PLCIO Path", T, DocumentsSubfolder{"PLC IO Modules"}},
     recentFolder(kPlcIoFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Terminal Strip Path", T, DocumentsSubfolder{"Terminal Strips"}},
     recentFolder(kTerminalStripFiles)},
    {kRecent, kGeneral, "Recent File Use",
     {"Variable Speed Path", T, DocumentsSubfolder{"Variable Speed Drive Modules"}},
     recentFolder(kVariableSpeedFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Soft Starter Path", T, DocumentsSubfolder{"Soft Starter Modules"}},
     recentFolder(kSoftStarterFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Image Path", T, DocumentsSubfolder{""}}, recentFolder(kImageFiles)},
    {kRecent, kGeneral, "Recent File Use", {"Document Path", T, DocumentsSubfolder{"Announcements"}},
     recentFolder(kDocumentFiles)},
    {kRecent, kGeneral, "MRUs", {"Line 1", T, ""}, RecentDiagramLine{0}},
    {kRecent, kGeneral, "MRUs", {"Line 2", T, ""}, RecentDiagramLine{1}},
    {kRecent, kGeneral, "MRUs", {"Line 3", T, ""}, RecentDiagramLine{2}},
    {kRecent, kGeneral, "MRUs", {"Line 4", T, ""}, RecentDiagramLine{3}},
};

// Names a row of the table by its texts alone; the file, rule and place come from the row that
// settingKey finds. The spelling must be the same as in the table, capitals included, because a
// name without a row ends the program.
struct KeyName {
    const char* section;
    const char* key;
};

// What SaveSettings writes, in its order; "Last Style" is only read, and
// "Simulation Log" is written by the log's toolbar as it changes.
const KeyName kWriteOrder[] = {
    {"Main Form", "State"},
    {"Main Form", "Left"},
    {"Main Form", "Top"},
    {"Main Form", "Width"},
    {"Main Form", "Height"},
    {"Settings", "Measurement Scale"},
    {"Settings", "Hue Level"},
    {"Screen", "Split Type"},
    {"Screen", "Second Window Type"},
    {"Screen", "Divider Left"},
    {"Screen", "Divider Top"},
    {"Drawing Layer Zoom Window", "Enabled"},
    {"Drawing Layer Zoom Window", "Delay"},
    {"Drawing Layer Zoom Window", "Display Size"},
    {"Wire Colors", "Enabled"},
    {"Power Switch", "Indicator Type"},
    {"Power Switch", "Label Type"},
    {"Tool Bar", "Display"},
    {"Wire Connection", "Dot"},
    {"Wire Connection", "No Jumper"},
    {"Files", "Last Diagram Name"},
    {"Files", "Load Last Diagram"},
    {"Files", "FileName Extension"},
    {"Windows", "Symbol Library"},
    {"Windows", "Symbol Library Left"},
    {"Windows", "Symbol Library Top"},
    {"Windows", "Symbol Library Width"},
    {"Windows", "Symbol Library Height"},
    {"Windows", "Drawing Options Left"},
    {"Windows", "Drawing Options Top"},
    {"Windows", "Drawing Options Width"},
    {"Windows", "Drawing Options Height"},
    {"Windows", "Volume"},
    {"Windows", "Volume Left"},
    {"Windows", "Volume Top"},
    {"Windows", "Volume Width"},
    {"Windows", "Volume Height"},
    {"Log", "Max Lines"},
    {"Windows", "Panel Buttons"},
    {"Windows", "Panel Buttons Left"},
    {"Windows", "Panel Buttons Top"},
    {"Symbol Library", "Zoom Level"},
    {"Symbol Library", "Library Name"},
    {"Symbol Library", "Library Path"},
    {"Symbol Library", "Display Filter"},
    {"Symbol Library", "Multiple Filters"},
    {"Drawing Layer Snap Grid", "Snap To Grid"},
    {"Drawing Layer Snap Grid", "Grid Width"},
    {"Drawing Layer Snap Grid", "Grid Height"},
    {"Drawing Layer Snap Grid", "Grid Color Index"},
    {"Rung Numbers", "Font Size"},
    {"Rung Numbers", "Justification"},
    {"Drawing Layer", "Visible"},
    {"Symbol Grid Layer", "Visible"},
    {"Reference Boxes", "Visible"},
    {"Color Scheme", "Name"},
    {"Sound Effects", "Enabled"},
    {"Document View Mode", "Main Document"},
    {"Document View Mode", "Workbook"},
    {"Document View Mode", "Notes"},
    {"Recent File Use", "Ladder Diagram Path"},
    {"Recent File Use", "Template Path"},
    {"Recent File Use", "PLCIO Path"},
    {"Recent File Use", "Terminal Strip Path"},
    {"Recent File Use", "Variable Speed Path"},
    {"Recent File Use", "Soft Starter Path"},
    {"Recent File Use", "Image Path"},
    {"Recent File Use", "Document Path"},
    {"Recent File Use", "Export RTF Path"},
    {"Recent File Use", "Export PDF Path"},
    {"Recent File Use", "Export Diagram Path"},
    {"MRUs", "Line 1"},
    {"MRUs", "Line 2"},
    {"MRUs", "Line 3"},
    {"MRUs", "Line 4"},
    {"Auto Save", "Enabled"},
    {"Auto Save", "Delay"},
};

// ---- Reading and writing the table -------------------------------------------

const QString& filePath(SettingsFile file) {
    return file == SettingsFile::Main ? Program().ApplicationFolders.MainIniFile
                                      : Program().ApplicationFolders.GeneralIniFile;
}

// Turns a row's target into what the ini helpers work on: a pointer to the value itself or a pair
// of accessors. It is worked out afresh at each call and points into the live program state, so
// reading through it stores the setting and saving through it sees the present value.
ValueRef placeOf(const Target& target) {
    // The last, generic lambda takes the plain members of ProgramSettings, whatever their type.
    // The others win over it for their own types because a non-template is preferred when both
    // match equally well. A new kind of target needs its own lambda here, or it falls to the
    // generic one and does not compile.
    return std::visit(Overloaded{
                          [](const PlacementField& place) -> ValueRef {
                              // For "Volume Left" this is the address of
                              // ToolWindowPlacement[kVolumeWindow].left.
                              return &(Program().tables.ToolWindowPlacement[place.window].*place.field);
                          },
                          [](const RecentFileField& place) -> ValueRef {
                              return &(Program().tables.RecentFileSlot[place.kind].*place.field);
                          },
                          [](const RecentDiagramLine& line) -> ValueRef {
                              return &Program().Settings.recentDiagrams[line.index];
                          },
                          [](const IntAccessor& accessor) -> ValueRef { return accessor; },
                          [](const TextAccessor& accessor) -> ValueRef { return accessor; },
                          [](auto member) -> ValueRef { return &(Program().Settings.*member); },
                      },
                      target);
}

// Compares the texts, not the pointers, since equal literals in different places need not share an
// address. The search is linear and returns the first match.
const SettingKey& settingKey(const KeyName& name) {
    const auto found = std::find_if(std::begin(kSettingKeys), std::end(kSettingKeys), [&](const SettingKey& key) {
        return QLatin1String(key.section) == QLatin1String(name.section) &&
               QLatin1String(key.rule.key) == QLatin1String(name.key);
    });
    // A missing name is a slip in the tables or in a caller, not something a user's file can
    // cause, so the program stops here before the end iterator is dereferenced.
    if (found == std::end(kSettingKeys)) qFatal("The settings key %s/%s is not in the table", name.section, name.key);
    return *found;
}

// Builds the key of asRead, for example "Files/Last Diagram Name". The file is not part of it,
// which works because no section and key pair occurs in both files.
QString readName(const char* section, const char* key) {
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(key);
}

// A key that was never read has no entry and counts as changed, so SaveSettings writes it.
bool changedSinceRead(const SettingKey& key) {
    const std::map<QString, QString>& asRead = Program().Settings.asRead;
    const auto read = asRead.find(readName(key.section, key.rule.key));
    // Compares texts, so a value that was altered while being stored also counts as changed. A
    // main form state of "1" in the file is stored as 2, and the next SaveSettings writes the 2.
    return read == asRead.end() || read->second != storedText(placeOf(key.target));
}

// Whether the keys' files hold them, each section's key names read once.
class KeysHeld {
public:
    // The first question about a section inserts an empty entry and fills it from the file; later
    // ones find it there. The many "Windows" rows thus cost one read of the key names. The answer
    // is not refreshed, so an object should serve a single pass and not be kept across writes.
    bool holds(const SettingKey& key) {
        const auto [names, added] = m_names.try_emplace({filePath(key.file), QString::fromUtf8(key.section)});
        if (added) names->second = INIKeyNames(names->first.first, names->first.second);
        // A key whose name stands in the file with other capitals still counts as held.
        return names->second.contains(QString::fromUtf8(key.rule.key), Qt::CaseInsensitive);
    }

private:
    // The path belongs to the map's key so that sections of the same name in the two files stay
    // apart.
    std::map<std::pair<QString, QString>, QStringList> m_names;
};

// Keeps what the exit compares the key's value with: the file's text, or for
// a key the file lacks, the value this copy took in its place.
void rememberAsRead(const SettingKey& key, KeysHeld& held) {
    // For a key in the file this is the raw text, not the stored value; otherwise a value altered
    // while being stored would look unchanged, and the file would keep the old text.
    Program().Settings.asRead[readName(key.section, key.rule.key)] =
        held.holds(key) ? ReadFixedINIText(filePath(key.file), QString::fromUtf8(key.section),
                                           QString::fromUtf8(key.rule.key))
                        : storedText(placeOf(key.target));
}

// The fixed-length reader is given no screen, so RecentPaths rows cannot use defaults or limits
// that depend on it.
void readSettingKey(const SettingKey& key, const ScreenTwips& screen, KeysHeld& held) {
    if (key.reader == Reader::RecentPaths) {
        readFixedKey(filePath(key.file), key.section, key.rule, placeOf(key.target));
    } else {
        readKey(filePath(key.file), key.section, key.rule, placeOf(key.target), screen);
    }
    // Must follow the read, because for a key the file lacks it notes the value that was just
    // stored.
    rememberAsRead(key, held);
}

// For a single key: the section's key names are read from the file anew at each call.
void readSettingKey(const SettingKey& key, const ScreenTwips& screen) {
    KeysHeld held;
    readSettingKey(key, screen, held);
}

// One KeysHeld serves the whole pass, so each section is listed once. Rows of other readers are
// skipped, and the rest keep the table's order, on which the centred defaults depend.
void readKeysOf(Reader reader, const ScreenTwips& screen) {
    KeysHeld held;
    for (const SettingKey& key : kSettingKeys) {
        if (key.reader == reader) readSettingKey(key, screen, held);
    }
}

} // namespace

// Leaves out the last diagram's name and the document view modes, which have calls of their own
// below.
void LoadAllSettings(const ScreenTwips& screen) {
    LoadSettings(screen);
    LoadRecentPaths();
}

// The screen's size must be the real one, since it sets the default places and the upper limits of
// the windows.
void LoadSettings(const ScreenTwips& screen) { readKeysOf(Reader::LoadSettings, screen); }

// An empty screen is enough here, because the reader used for these rows does not receive it.
void LoadRecentPaths() { readKeysOf(Reader::RecentPaths, ScreenTwips{}); }

// The row has a plain text default and no limits, so the screen's size plays no part.
void ReadLastDiagramName() { readSettingKey(settingKey({"Files", "Last Diagram Name"}), ScreenTwips{}); }

// The three rows have only constant defaults and limits, so an empty screen does here too. Each
// name must be spelled as in the table, or settingKey ends the program.
void ReadDocumentViewModes() {
    for (const char* key : {"Main Document", "Workbook", "Notes"}) {
        readSettingKey(settingKey({"Document View Mode", key}), ScreenTwips{});
    }
}

// The keys changed since they were read, or missing from their file, go
// out in one rewrite of each file, in the write order.
void SaveSettings() {
    // Grouped by path, so that each file is rewritten once however many of its keys go out.
    std::map<QString, std::vector<IniWrite>> writes;
    // Made afresh, so it shows which keys the files hold now and not which they held at loading.
    KeysHeld held;
    for (const KeyName& name : kWriteOrder) {
        const SettingKey& key = settingKey(name);
        // A key is skipped only if its value is unchanged and its file holds it. If "Hue Level" is
        // missing, its default of 170 was noted as read and still equals the present value, yet
        // the key is written because the file lacks it.
        if (!changedSinceRead(key) && held.holds(key)) continue;
        const QString section = QString::fromUtf8(key.section);
        // Appending keeps the write order within each file.
        writes[filePath(key.file)].push_back(keyWrite(section, key.rule.key, placeOf(key.target)));
    }
    // A file with nothing to write has no entry and is not touched.
    for (const auto& [file, fileWrites] : writes) WriteINIValues(file, fileWrites);
}

// Writes one key at once, changed or not. The key needs a row in the table but no place in the
// write order, which is how keys that SaveSettings leaves out can still be saved.
void SaveSetting(const char* section, const char* key) {
    const SettingKey& setting = settingKey({section, key});
    writeKey(filePath(setting.file), setting.section, setting.rule.key, placeOf(setting.target));
    // Notes the value just written, so that SaveSettings does not take it for a change and write
    // it again.
    Program().Settings.asRead[readName(section, key)] = storedText(placeOf(setting.target));
}

// Takes the present value as the one read, without writing anything. SaveSettings then leaves the
// key alone unless the value changes again or the file lacks the key.
void KeepAsRead(const char* section, const char* key) {
    Program().Settings.asRead[readName(section, key)] = storedText(placeOf(settingKey({section, key}).target));
}

// Stands outside the table: the name is read from the file at each call and has no entry in
// asRead.
QString ReadSoundLibraryName() {
    return ReadFixedINIText(Program().ApplicationFolders.MainIniFile, QStringLiteral("Sound Effects Browser"),
                            QStringLiteral("Library Name"));
}

// Written straight away, because SaveSettings does not know this key. Blanks around the name are
// dropped.
void WriteSoundLibraryName(const QString& name) {
    WriteINIValue(Program().ApplicationFolders.MainIniFile, QStringLiteral("Sound Effects Browser"),
                  QStringLiteral("Library Name"), name.trimmed());
}

bool IsAllUsersInstall() {
    int32_t valueType = kIniTextType;
    const QString installFile =
        CombinePath(Program().ApplicationFolders.ProgramFolder, QStringLiteral("UserInstall.dat"));
    // "All Users" is handed over as the default, so an install file without the name counts as an
    // installation for all users.
    const IniValue name = ReadINIValue(installFile, QStringLiteral("Install"), QStringLiteral("Name"),
                                       QStringLiteral("All Users"), valueType);
    // Compared in capitals, so "all users" in the file matches as well.
    return IniText(name).toUpper() == QStringLiteral("ALL USERS");
}

} // namespace shell
