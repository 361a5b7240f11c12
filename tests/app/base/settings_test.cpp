/*
 * Loads and saves the program's settings through real INI files in a temporary folder and checks
 * both ends: the values held in memory after a load and the text on disk after a save. A load
 * spreads the values over the settings record, the window and recent-file tables, the screen
 * colour scheme and the engine, so the tests look in all of these. Program() and the engine are
 * global and outlive a test, which is why the fixture starts both afresh. Within a test, resetting
 * the program and loading again stands for a restart, and direct writes to the INI file stand for
 * a second running copy.
 */
#include "app/base/settings.h"

#include "app/base/application_folders.h"
#include "app/base/color_schemes.h"
#include "app/base/global_tables.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "tests/app/base/scheme_fixture.h"
#include "tests/support/held_keys.h"
#include "tests/support/qstring_printer.h"
#include "platform/ini/ini.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace shell;
using testing_support::readBytes;
using testing_support::schemeBytes;
using testing_support::schemeRecord;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

// 12000 by 9000 twips, narrower than the main window's default width of 14460; the expected
// positions and limits below are worked out from these two numbers.
constexpr ScreenTwips kSmallScreen{800 * 15, 600 * 15};
// 28800 by 16200 twips, wide enough for the default main window to keep its size and be centred.
constexpr ScreenTwips kLargeScreen{1920 * 15, 1080 * 15};

QString q(const std::string& text) { return QString::fromStdString(text); }

// Settings files, scheme file and documents folder in a fresh folder; the
// engine, the settings record and the tables start as at program start.
class SettingsTest : public ::testing::Test {
protected:
    // The INI files exist but are empty, so a load finds no keys and takes the defaults; tests
    // that need the files to be absent remove them first. The scheme file holds a single record,
    // and a test that names another scheme has to write the file again.
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        resetProgram();
        writeBytes(mainIni, "");
        writeBytes(generalIni, "");
        writeBytes(folder.file("Trellisande Schemes.dat"), schemeBytes({traditional}));
    }
    // The program as at start, working in this test's folders.
    void resetProgram() {
        // The reset comes first because the folder paths belong to the state it clears. It leaves
        // the files on disk alone, which lets a test save, reset and load again as a restarted
        // program would.
        Program().reset();
        ApplicationFolderPaths& folders = Program().ApplicationFolders;
        folders.ProgramFolder = q(folder.path());
        folders.MainIniFile = q(mainIni);
        folders.GeneralIniFile = q(generalIni);
        folders.SchemeFile = q(folder.file("Trellisande Schemes.dat"));
        folders.DocumentsDataFolder = "/docs/Trellisande";
        folders.SymbolLibrariesFolder = "/docs/Trellisande/Symbol Libraries";
    }
    // DefaultColorScheme writes into the screen slot, so the slot is borrowed: its record is kept
    // aside, cleared, filled with the built-in scheme, copied out and then put back. The caller's
    // loaded scheme is the same afterwards.
    static SchemeInfo builtInScheme() {
        const SchemeInfo screen = Program().ColorSchemes[kScreenScheme];
        Program().ColorSchemes[kScreenScheme] = {};
        DefaultColorScheme();
        const SchemeInfo builtIn = Program().ColorSchemes[kScreenScheme];
        Program().ColorSchemes[kScreenScheme] = screen;
        return builtIn;
    }

    // Has to stay ahead of the two INI paths, whose initialisers use it.
    TemporaryFolder folder;
    std::string mainIni = folder.file("Trellisande.ini");
    std::string generalIni = folder.file("General.ini");
    // Its fill differs from the 0x123456 that schemeRecord uses by default, so this record differs
    // from the Dark ones in its colours as well as its name.
    SchemeInfo traditional = schemeRecord("Trellisande Traditional", true, 0x203040);
};

// Compares every byte, so the name, the colours and the version and check entries all have to
// match.
bool sameRecord(const SchemeInfo& a, const SchemeInfo& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Returns a reference into the live table, so it shows the state after the latest load; settings()
// does the same for the settings record and can also be assigned through.
const ToolWindowPlace& placement(int32_t window) { return Program().tables.ToolWindowPlacement[window]; }
ProgramSettings& settings() { return Program().Settings; }

TEST_F(SettingsTest, AnEmptyMainFileGivesTheDefaultsOnASmallScreen) {
    LoadAllSettings(kSmallScreen);
    EXPECT_EQ(settings().mainFormState, 2);
    EXPECT_EQ(settings().mainFormLeft, 0);
    EXPECT_EQ(settings().mainFormTop, 0);
    EXPECT_EQ(settings().mainFormWidth, 12000);  // 14460 is above the screen's width
    EXPECT_EQ(settings().mainFormHeight, 9000);
    EXPECT_TRUE(sameRecord(Program().ColorSchemes[kScreenScheme], traditional));
    // Guards the line above: if the stored record equalled the built-in scheme, a load that never
    // read the scheme file would pass too.
    EXPECT_FALSE(sameRecord(Program().ColorSchemes[kScreenScheme], builtInScheme()));

    // The left divider stands 6600 twips in from the right edge of the window, at 5400; the top
    // one is at half the height, 9000 / 2.
    EXPECT_EQ(settings().dividerLeft, 12000 - 6600);
    EXPECT_EQ(settings().dividerTop, 4500);
    EXPECT_EQ(settings().rulerUnit, 2);
    EXPECT_TRUE(settings().zoomWindowEnabled);
    EXPECT_FALSE(settings().loadLastDiagram);
    EXPECT_FALSE(settings().symbolLibraryVisible);
    EXPECT_EQ(settings().diagramFileExtension, "LAD");
    EXPECT_EQ(settings().symbolLibraryZoom, 1.0f);
    EXPECT_EQ(placement(kSymbolLibraryWindow).left, 1748);  // (12000 - 8505) / 2, a half to even
    EXPECT_EQ(placement(kSymbolLibraryWindow).top, 2730);
    EXPECT_EQ(placement(kVolumeWindow).width, 550 * 15);
    EXPECT_EQ(placement(kVolumeWindow).height, 9000 - 150);
    EXPECT_EQ(placement(kPanelButtonsWindow).left, 3795);
    EXPECT_EQ(Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra, "Default Library");
    EXPECT_EQ(Program().tables.RecentFileSlot[kSymbolLibraryFiles].folder, "/docs/Trellisande/Symbol Libraries");
    EXPECT_EQ(Program().tables.RecentFileSlot[kDiagramFiles].folder, "/docs/Trellisande/Sample Ladder Diagrams");
    EXPECT_EQ(Program().tables.RecentFileSlot[kImageFiles].folder, "/docs/Trellisande");
    EXPECT_EQ(Program().tables.RecentFileSlot[kExportDiagramFiles].folder, "/docs/Trellisande/Exported Files");

    // The engine's flags do not share one form of true: wire colours are on as -1, while the
    // layers and outlines below are on as 1.
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(0, 0), -1);
    EXPECT_EQ(GETSNAPGRIDENABLED(), 0);
    EXPECT_EQ(GETSNAPGRIDVALUE(0, 1.0f), 5);
    EXPECT_EQ(GETSNAPGRIDCOLOR(), 8421504);
    EXPECT_EQ(GETRUNGNUMBERFONTSIZE(), 9);
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 1);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 1);
    EXPECT_EQ(GETGLBDISPLAYOUTLINES(), 1);
}

// Each position is half of what the window leaves free: (28800 - 14460) / 2 = 7170 and (16200 -
// 9000) / 2 = 3600.
TEST_F(SettingsTest, TheMainWindowIsCentredOnALargeScreen) {
    LoadSettings(kLargeScreen);
    EXPECT_EQ(settings().mainFormLeft, 7170);
    EXPECT_EQ(settings().mainFormTop, 3600);
    EXPECT_EQ(settings().mainFormWidth, 14460);
    EXPECT_EQ(settings().mainFormHeight, 9000);
}

// Each row is the whole main file with a single key, so the other values are at their defaults and
// the result depends on that key alone, together with the 12000 by 9000 screen.
TEST_F(SettingsTest, StoredValuesAreReadWithTheirLimits) {
    using Getter = std::function<double()>;
    // Values of type int, bool and float all pass through double so that one table can hold them.
    // A float limit must then be written as a float: 0.2f widened to double is not equal to 0.2.
    struct Case {
        const char* name;
        std::string stored;  // an INI text for the main file
        Getter value;
        double expected;
    };
    // Most rows store a number outside its range and expect the nearest limit. A -1..0 flag stored
    // as 1 becomes 0 and one stored as -7 becomes -1; a divider top of 100 becomes 1155 + 1650 =
    // 2805 and one of 9000 becomes 7200. Letters give the smallest width, 3000, not the default
    // that a missing key gives. The library window is centred by its stored width: (12000 - 6000)
    // / 2 = 3000.
    const Case cases[] = {
        {"a minimised window opens maximised", "[Main Form]\nState=1\n",
         [] { return settings().mainFormState; }, 2},
        {"a left off the screen", "[Main Form]\nLeft=-500\n", [] { return settings().mainFormLeft; }, 0},
        {"a left beyond the screen", "[Main Form]\nLeft=99999\n", [] { return settings().mainFormLeft; },
         12000 - 600},
        {"letters in a number", "[Main Form]\nWidth=abc\n", [] { return settings().mainFormWidth; }, 3000},
        {"a library zoom too small", "[Symbol Library]\nZoom Level=0.05\n",
         [] { return settings().symbolLibraryZoom; }, 0.2f},
        {"a -1..0 flag stored as 1 is off", "[Wire Colors]\nEnabled=1\n",
         [] { return ACCESSGLBWIRECOLORSENABLED(0, 0); }, 0},
        {"...and its button is down for the scheme colours", "[Wire Colors]\nEnabled=1\n",
         [] { return settings().wireColorsButtonDown; }, 1},
        {"a -1..0 flag stored as -7 is on", "[Wire Colors]\nEnabled=-7\n",
         [] { return ACCESSGLBWIRECOLORSENABLED(0, 0); }, -1},
        {"only True is true", "[Drawing Layer Zoom Window]\nEnabled=true\n",
         [] { return settings().zoomWindowEnabled; }, 0},
        {"the library window shown", "[Windows]\nSymbol Library=True\n",
         [] { return settings().symbolLibraryVisible; }, 1},
        {"millimetres number the rulers", "[Settings]\nMeasurement Scale=1\n",
         [] { return settings().rulerUnit; }, 0},
        {"the library centred by the width read", "[Windows]\nSymbol Library Width=6000\n",
         [] { return placement(kSymbolLibraryWindow).left; }, 3000},
        {"a volume window too narrow", "[Windows]\nVolume Width=100\n", [] { return placement(kVolumeWindow).width; },
         213 * 15},
        {"the divider top as saved", "[Screen]\nDivider Top=5000\n", [] { return settings().dividerTop; },
         5000},
        {"the divider top below the band", "[Screen]\nDivider Top=100\n", [] { return settings().dividerTop; },
         1155 + 110 * 15},
        {"the divider top above the bottom", "[Screen]\nDivider Top=9000\n",
         [] { return settings().dividerTop; }, 9000 - 120 * 15},
        {"a key nobody writes is not read", "[Screen1]\nDivider Top=5000\n",
         [] { return settings().dividerTop; }, 4500},
        {"reference boxes hidden", "[Reference Boxes]\nVisible=0\n", [] { return GETGLBDISPLAYOUTLINES(); }, 0},
        {"the last wire style", "[Wire Style0]\nLast Style=40\n", [] { return settings().lastWireStyle; }, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine keeps its own copy of some values, such as the wire colour flag, so it is
        // started again for every row along with the program's state.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        resetProgram();
        writeBytes(mainIni, c.stored);
        LoadAllSettings(kSmallScreen);
        // The getter runs only now, after the load, and so reads this row's result.
        EXPECT_EQ(c.value(), c.expected);
    }
}

TEST_F(SettingsTest, ANumberTooBigForItsValueTakesTheDefaultAndTheLoadGoesOn) {
    // Neither value is a default, so the checks can tell a default that was stored from a field
    // that was left alone.
    settings().mainFormState = 0;
    settings().symbolLibraryDisplayFilter = 77;
    // -1e10 and 1e12 are both beyond 32 bits. They give the defaults 2 and 1, unlike a number that
    // fits but is out of range, which is moved to its limit. The keys after them show that the
    // load does not stop there.
    writeBytes(mainIni, "[Main Form]\nState=-1e10\n[Symbol Library]\nDisplay Filter=1e12\nMultiple Filters=1\n"
                        "[Rung Numbers]\nFont Size=12\n");
    LoadAllSettings(kSmallScreen);
    EXPECT_EQ(settings().mainFormState, 2);
    EXPECT_EQ(settings().symbolLibraryDisplayFilter, 1);
    EXPECT_EQ(settings().symbolLibraryMultipleFilters, 1);
    EXPECT_EQ(GETRUNGNUMBERFONTSIZE(), 12);
}

// Checks through the engine's own getters that a load hands the values on, already limited: a grid
// width of 60 arrives as 50 and a font size of 30 as 29. Index 0 of the snap grid value is the
// width and index 1 the height.
TEST_F(SettingsTest, TheEngineHoldsTheSettingsRead) {
    writeBytes(mainIni,
               "[Drawing Layer Snap Grid]\nSnap To Grid=-1\nGrid Width=60\nGrid Height=7\nGrid Color Index=255\n"
               "[Rung Numbers]\nFont Size=30\nJustification=1\n"
               "[Symbol Grid Layer]\nVisible=0\n[Drawing Layer]\nVisible=-1\n[Reference Boxes]\nVisible=-1\n"
               "[Wire Colors]\nEnabled=0\n[Wire Connection]\nDot=1\nNo Jumper=1\n");
    LoadSettings(kSmallScreen);
    EXPECT_EQ(GETSNAPGRIDENABLED(), -1);
    EXPECT_EQ(GETSNAPGRIDVALUE(0, 1.0f), 50);
    EXPECT_EQ(GETSNAPGRIDVALUE(1, 1.0f), 7);
    EXPECT_EQ(GETSNAPGRIDCOLOR(), 255);
    EXPECT_EQ(GETRUNGNUMBERFONTSIZE(), 29);
    EXPECT_EQ(GETRUNGNUMBERJUSTIFICATION(), 1);
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), 0);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), -1);
    // Stored as -1 like the drawing layer's flag, but the outlines flag comes back as 1 where the
    // layer keeps its -1.
    EXPECT_EQ(GETGLBDISPLAYOUTLINES(), 1);
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(0, 0), 0);
    EXPECT_EQ(GETXOVERCONNECTION(), 1);
    EXPECT_EQ(GETXOVERNOCONNECTION(), 1);
}

TEST_F(SettingsTest, RecentFoldersAndDiagramsAreReadToTheirLength) {
    // 301 characters with the slash, of which the load keeps the first 254.
    const std::string longFolder = "/" + std::string(300, 'f');
    writeBytes(generalIni, "[Recent File Use]\nTemplate Path=/my/templates\nExport RTF Path=" + longFolder +
                               "\nImage Path=\n[MRUs]\nLine 1=/a.lad\nLine 3=/c.lad\n");
    LoadRecentPaths();
    EXPECT_EQ(Program().tables.RecentFileSlot[kTemplateFiles].folder, "/my/templates");
    EXPECT_EQ(Program().tables.RecentFileSlot[kExportRtfFiles].folder, q(longFolder.substr(0, 254)));
    // A key that is present but empty falls back to the default folder, just as the missing soft
    // starter key does on the next line.
    EXPECT_EQ(Program().tables.RecentFileSlot[kImageFiles].folder, "/docs/Trellisande");
    EXPECT_EQ(Program().tables.RecentFileSlot[kSoftStarterFiles].folder, "/docs/Trellisande/Soft Starter Modules");
    EXPECT_EQ(settings().recentDiagrams, (std::array<QString, 4>{"/a.lad", "", "/c.lad", ""}));
}

// Sets a value different from its default in every place the settings go.
void changeEverything() {
    settings().mainFormState = 0;
    settings().mainFormLeft = 15;
    settings().hueLevel = 20;
    settings().splitMode = 2;
    settings().dividerTop = 3000;
    settings().zoomWindowEnabled = false;
    settings().powerLabelType = -1;
    settings().loadLastDiagram = true;
    // A letter outside ASCII shows that paths survive the file as UTF-8.
    Program().session.CurrentDiagramPath = QString::fromUtf8("/home/ю/Plans/Pump.lad");
    settings().symbolLibraryVisible = true;
    settings().symbolLibraryZoom = 0.7f;
    settings().logMaxLines = 99;
    settings().autoSaveEnabled = 0;
    SoundEffectsInfo soundsOff{0, 1};
    // A first argument of 1 stores the record; ACCESSGLBWIRECOLORSENABLED below works the same
    // way, with 0 for reading.
    ACCESSSOUNDEFFECTSINFO(1, &soundsOff);
    settings().notesViewMode = 1;
    settings().recentDiagrams = {"/a.lad", "/b.lad", "", ""};
    Program().tables.ToolWindowPlacement[kVolumeWindow].visible = -1;
    Program().tables.ToolWindowPlacement[kPanelButtonsWindow].top = 45;
    Program().tables.RecentFileSlot[kExportDiagramFiles].folder = "/exports";
    Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra = "Motors";
    SETSNAPGRIDVALUE(1, 9);
    SETRUNGNUMBERJUSTIFICATION(1);
    RESETGLBDISPLAYOUTLINES();
    SETXOVERNOCONNECTION(1);
    ACCESSGLBWIRECOLORSENABLED(1, 0);
    // The blanks around the name must not keep the scheme from being found again after the
    // restart.
    SetSchemeName(Program().ColorSchemes[kScreenScheme], "  Dark ");
}

// Splits on CR LF, the line ending the saver writes. Text that ends with one gives an empty last
// element, so callers that look at keys have to skip empty lines.
QStringList linesOf(const std::string& path) {
    return QString::fromStdString(readBytes(path)).split("\r\n");
}

TEST_F(SettingsTest, SavedSettingsLoadAndSaveAgainUnchanged) {
    // Dark has to be in the scheme file, as only its name is kept in the settings and the second
    // load looks the record up by that name.
    writeBytes(folder.file("Trellisande Schemes.dat"), schemeBytes({traditional, schemeRecord("Dark")}));
    LoadAllSettings(kSmallScreen);
    changeEverything();
    SaveSettings();
    const std::string savedMain = readBytes(mainIni);
    const std::string savedGeneral = readBytes(generalIni);

    // From here on the program is as after a restart: nothing but the saved files carries the
    // changed values over.
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    resetProgram();
    LoadAllSettings(kSmallScreen);
    // The last diagram's name and the view modes are read by calls of their own, not by
    // LoadAllSettings.
    ReadLastDiagramName();
    ReadDocumentViewModes();
    EXPECT_EQ(settings().lastDiagramName, QString::fromUtf8("/home/ю/Plans/Pump.lad"));
    // The reset emptied the current path, and the second save must write the same diagram name as
    // the first.
    Program().session.CurrentDiagramPath = settings().lastDiagramName;  // as start-up opens it
    EXPECT_EQ(SchemeName(Program().ColorSchemes[kScreenScheme]).trimmed(), "Dark");
    SaveSettings();
    EXPECT_EQ(readBytes(mainIni), savedMain);
    EXPECT_EQ(readBytes(generalIni), savedGeneral);

    const QStringList before = linesOf(mainIni);
    settings().hueLevel = 300;
    SaveSettings();
    const QStringList after = linesOf(mainIni);
    // Stops the test if the counts differ, because the loop below uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) changed << before[i] + " -> " + after[i];
    }
    EXPECT_EQ(changed, QStringList{"Hue Level=20 -> Hue Level=300"});
    EXPECT_EQ(readBytes(generalIni), savedGeneral);
}

// Another running copy writes the settings file after this copy read it:
// this copy's exit writes only what it changed itself, so the other copy's
// keys survive unless this copy changed the same key, and keys the file
// lacks are written all the same.
TEST_F(SettingsTest, TheExitWritesOnlyWhatThisCopyChangedOverTheFileAsItIsThen) {
    // The first save fills the file with its keys, and the load after the reset reads them back.
    // This copy therefore has a value from the file to compare with at its exit, unlike in the
    // next test, where the keys are missing.
    writeBytes(folder.file("Trellisande Schemes.dat"), schemeBytes({traditional, schemeRecord("Dark")}));
    LoadAllSettings(kSmallScreen);
    SaveSettings();
    resetProgram();
    LoadAllSettings(kSmallScreen);

    const QString main = q(mainIni);
    // These four changes go straight to the file after the load, so the program's state knows
    // nothing of them. Hue Level is the one key that both sides change: 99 here, 120 below.
    ASSERT_TRUE(WriteINIValue(main, "Color Scheme", "Name", "Dark"));
    ASSERT_TRUE(WriteINIValue(main, "Settings", "Hue Level", "99"));
    ASSERT_TRUE(WriteINIValue(main, "Screen", "Split Type", "0"));
    ASSERT_TRUE(platform::ini::deleteKey(mainIni, "Log", "Max Lines"));
    settings().hueLevel = 120;
    SaveSettings();

    testing_support::expectKeysHeld({
        {main, "Color Scheme", "Name", "Dark"},  // changed by the other copy alone
        {main, "Screen", "Split Type", "0"},     // likewise
        {main, "Settings", "Hue Level", "120"},  // changed by both: this copy's value
        {main, "Log", "Max Lines", "5000"},      // missing from the file: written
    });
}

// Both copies started on files that held none of the keys: the other copy
// wrote its keys at its exit, and this copy's exit keeps them, but for the
// key this copy changed itself; a key written at once by a window is not
// written again at the exit unless it changed once more.
TEST_F(SettingsTest, KeysMissingWhenReadCompareWithTheValueThisCopyTook) {
    // SetUp left empty files behind; here there are to be none at all.
    std::filesystem::remove(mainIni);
    std::filesystem::remove(generalIni);
    LoadAllSettings(kSmallScreen);

    const QString main = q(mainIni);
    const QString general = q(generalIni);
    ASSERT_TRUE(WriteINIValue(main, "Power Switch", "Label Type", "-1"));
    ASSERT_TRUE(WriteINIValue(main, "Power Switch", "Indicator Type", "-1"));
    ASSERT_TRUE(WriteINIValue(general, "Auto Save", "Delay", "12"));
    // The same value as the other copy wrote, so the key holds -1 whichever of the two writes
    // last.
    settings().powerIndicatorType = -1;
    settings().hueLevel = 200;
    Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra = "Motoren";
    // Writes this one key at once, and from then on Motoren is the value the exit compares with.
    // Since it does not change again, the exit leaves the Pumpen written next in place.
    SaveSetting("Symbol Library", "Library Name");
    ASSERT_TRUE(WriteINIValue(main, "Symbol Library", "Library Name", "Pumpen"));
    SaveSettings();

    testing_support::expectKeysHeld({
        {main, "Power Switch", "Label Type", "-1"},          // the other copy's
        {main, "Power Switch", "Indicator Type", "-1"},      // both copies': this one's
        {general, "Auto Save", "Delay", "12"},               // the other copy's, in the general file
        {main, "Settings", "Hue Level", "200"},              // this copy's alone
        {main, "Symbol Library", "Library Name", "Pumpen"},  // the other copy's, after this one wrote it at once
        {main, "Log", "Max Lines", "5000"},                  // still missing: written
    });
}

TEST_F(SettingsTest, WritesInItsOwnOrderAndNeverTheReadOnlyKeys) {
    // Without files there is no earlier order of sections to follow, so the order found below is
    // the saver's own.
    std::filesystem::remove(mainIni);
    std::filesystem::remove(generalIni);
    LoadAllSettings(kLargeScreen);
    SaveSettings();
    QStringList sections;
    QStringList windows;
    QString section;
    // Collects the section headings in file order and, inside [Windows], the part of each line
    // before its first equals sign. Blank lines between sections are skipped.
    for (const QString& line : linesOf(mainIni)) {
        if (line.startsWith('[')) {
            section = line;
            sections << line;
        } else if (section == "[Windows]" && !line.isEmpty()) {
            windows << line.section('=', 0, 0);
        }
    }
    // The lists must match exactly, so an extra section fails as much as a missing one. [Wire
    // Style0], which a load does read, is not among them.
    EXPECT_EQ(sections, QStringList({"[Main Form]", "[Settings]", "[Screen]", "[Drawing Layer Zoom Window]",
                                     "[Wire Colors]", "[Power Switch]", "[Tool Bar]", "[Wire Connection]", "[Files]",
                                     "[Windows]", "[Log]", "[Symbol Library]", "[Drawing Layer Snap Grid]",
                                     "[Rung Numbers]", "[Drawing Layer]", "[Symbol Grid Layer]", "[Reference Boxes]",
                                     "[Color Scheme]", "[Sound Effects]", "[Document View Mode]"}));
    // Not every window has the same keys: the drawing options have no visibility key and the panel
    // buttons have no width or height.
    EXPECT_EQ(windows, QStringList({"Symbol Library", "Symbol Library Left", "Symbol Library Top",
                                    "Symbol Library Width", "Symbol Library Height", "Drawing Options Left",
                                    "Drawing Options Top", "Drawing Options Width", "Drawing Options Height",
                                    "Volume", "Volume Left", "Volume Top", "Volume Width", "Volume Height",
                                    "Panel Buttons", "Panel Buttons Left", "Panel Buttons Top"}));
    const std::string main = readBytes(mainIni);
    // Pins the written form of the values: flags of this kind as True or False, a zoom of 1
    // without decimals, and the grid colour as a decimal number, 8421504 for 0x808080.
    for (const char* text : {"[Main Form]\r\nState=2\r\nLeft=7170\r\nTop=3600\r\nWidth=14460\r\nHeight=9000\r\n",
                             "Symbol Library=False\r\n", "Zoom Level=1\r\n", "Enabled=True\r\n",
                             "[Color Scheme]\r\nName=Trellisande Traditional\r\n", "Grid Color Index=8421504\r\n"}) {
        EXPECT_NE(main.find(text), std::string::npos) << text;
    }
    const std::string general = readBytes(generalIni);
    // Position 0 means that the general file opens with this section, with no blank line before
    // it.
    EXPECT_EQ(general.find("[Recent File Use]\r\nLadder Diagram Path="), 0u);
    EXPECT_NE(general.find("[MRUs]\r\nLine 1=\r\nLine 2=\r\nLine 3=\r\nLine 4=\r\n\r\n[Auto Save]\r\nEnabled=1\r\n"
                           "Delay=5\r\n"),
              std::string::npos);
}

TEST_F(SettingsTest, WritesIntoAMissingFolderAreIgnored) {
    LoadAllSettings(kSmallScreen);
    // The paths change only after the load, so it is the writes alone that meet the missing
    // folder.
    Program().ApplicationFolders.MainIniFile = q(folder.file("missing/Trellisande.ini"));
    Program().ApplicationFolders.GeneralIniFile = q(folder.file("missing/General.ini"));
    // Taken before the writes; the same entries afterwards show that neither the missing folder
    // nor a stray file was created.
    const std::set<std::string> entries = folder.entries();
    SaveSettings();
    WriteSoundLibraryName("Bells");
    EXPECT_EQ(folder.entries(), entries);
}

TEST_F(SettingsTest, TheSoundLibraryNameAndTheInstallFile) {
    EXPECT_EQ(ReadSoundLibraryName(), "");
    WriteSoundLibraryName("  Factory Sounds ");
    // The blanks are gone from the file as well, as the next check shows, so they are removed on
    // writing and not just on reading.
    EXPECT_EQ(ReadSoundLibraryName(), "Factory Sounds");
    EXPECT_NE(readBytes(mainIni).find("[Sound Effects Browser]\r\nLibrary Name=Factory Sounds\r\n"), std::string::npos);

    struct Case {
        const char* installFile;  // nullptr: no install file
        bool allUsers;
    };
    // Only a name that is neither empty nor "all users" makes the install a single user's. A
    // missing file counts as all users, and neither the case of the section and key nor blanks
    // around the equals sign matter.
    for (const Case& c : {Case{nullptr, true}, Case{"[Install]\nName=jim\n", false},
                          Case{"[install]\nname = all users\n", true}, Case{"[Install]\nName=\n", true}}) {
        // Clears the previous row's file, which the row without a file depends on; removing a file
        // that is not there is no error.
        std::filesystem::remove(folder.file("UserInstall.dat"));
        if (c.installFile) writeBytes(folder.file("UserInstall.dat"), c.installFile);
        EXPECT_EQ(IsAllUsersInstall(), c.allUsers) << (c.installFile ? c.installFile : "no file");
    }
}

} // namespace
