/*
 * Checks how colour schemes are built, read from the scheme file, listed in a combo box and
 * normalised for the display. The functions under test work on the shared program state, so the
 * fixture points that state at a file in a temporary folder and clears the schemes before each
 * test. A test then writes records to the file, calls a function and compares either whole records
 * or single colour entries. Filler colours show which entries a function has touched.
 */
#include "app/base/color_schemes.h"

#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "platform/handles/handle_registry.h"
#include "tests/app/base/scheme_fixture.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <cstring>
#include <filesystem>

namespace {

using namespace shell;
using testing_support::schemeBytes;
using testing_support::schemeRecord;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

// Gives each test an empty folder and cleared schemes. The scheme file does not exist until a test
// writes it, which the tests for a missing file rely on.
class ColorSchemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        Program().ApplicationFolders.SchemeFile = QString::fromStdString(path);
        // The program state outlives a test, so schemes left by an earlier one would otherwise
        // still be here.
        Program().ColorSchemes = {};
    }
    void write(const std::vector<SchemeInfo>& schemes) const { writeBytes(path, schemeBytes(schemes)); }
    // Builds the built-in scheme in the screen slot itself and returns a copy, so a call replaces
    // whatever that slot held.
    static SchemeInfo builtIn() {
        Program().ColorSchemes[kScreenScheme] = {};
        DefaultColorScheme();
        return Program().ColorSchemes[kScreenScheme];
    }

    // Must stay declared before path, whose initialiser asks this folder for the file name.
    TemporaryFolder folder;
    std::string path = folder.file("Trellisande Schemes.dat");
};

// Compares the records byte for byte, so a difference in any field counts, names and unused bytes
// included.
bool sameRecord(const SchemeInfo& a, const SchemeInfo& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(ColorSchemesTest, TheBuiltInSchemeSetsItsEntriesAndLeavesTheOthers) {
    // A filler colour in each entry makes those that DefaultColorScheme leaves alone recognisable
    // afterwards.
    for (int32_t& colour : Program().ColorSchemes[kScreenScheme].colors) colour = 0x010203;
    DefaultColorScheme();
    const SchemeInfo& scheme = Program().ColorSchemes[kScreenScheme];
    EXPECT_EQ(SchemeName(scheme).trimmed(), "Trellisande Traditional");
    EXPECT_EQ(SchemeReal(scheme, 12), 1.0f);
    // The sixteen palette colours fill entries 13 to 28, in order.
    for (int32_t n = 0; n < 16; ++n) EXPECT_EQ(scheme.colors[13 + n], QBColor(n)) << n;
    const std::pair<int32_t, int32_t> entries[] = {
        {29, QBColor(7)},  {30, QBColor(10)}, {35, 0}, {31, QBColor(11)}, {36, 0},
        {32, QBColor(12)}, {37, QBColor(15)}, {33, QBColor(14)}, {38, 0}, {40, QBColor(12)},
        {41, QBColor(6)},  {42, QBColor(6)},  {43, QBColor(8)}, {44, QBColor(8)}, {45, 0},
        {46, QBColor(15)}, {47, QBColor(11)}, {48, QBColor(8)}, {49, QBColor(15)}, {50, 0},
        {51, QBColor(8)},  {52, 0},
    };
    for (const auto& [entry, colour] : entries) EXPECT_EQ(scheme.colors[entry], colour) << entry;
    for (const int32_t untouched : {34, 39, 53, 54, 62}) EXPECT_EQ(scheme.colors[untouched], 0x010203) << untouched;
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&scheme) + 252, "\x2C\xE6\x40\x46", 4), 0);
}

TEST_F(ColorSchemesTest, ThePrintSchemeIsThePaletteOnWhiteWithBlackWires) {
    // Each slot starts with a colour that the print scheme does not expect anywhere, so an entry
    // left unset fails the loop below. The name "Screen" shows at the end that the screen slot was
    // not the one written.
    for (SchemeInfo& scheme : Program().ColorSchemes) scheme = schemeRecord("Screen", true, 0x445566);
    SetPrintSchemeInfo();
    const SchemeInfo& print = Program().ColorSchemes[kPrintScheme];
    for (int32_t entry = 0; entry < 64; ++entry) {
        int32_t expected = 0;
        // Entry 13 expects QBColor(0) and entry 28 QBColor(15); entry 29 is white and all others
        // are 0.
        if (entry >= 13 && entry <= 28) expected = QBColor(entry - 13);
        if (entry == 29) expected = 0xFFFFFF;
        EXPECT_EQ(print.colors[entry], expected) << entry;
    }
    EXPECT_EQ(SchemeName(Program().ColorSchemes[kScreenScheme]).trimmed(), "Screen");
}

TEST_F(ColorSchemesTest, LoadsTheNamedRecordElseTheBuiltInScheme) {
    const SchemeInfo traditional = schemeRecord("Trellisande Traditional", true, 0x0A0B0C);
    write({schemeRecord("Dark"), traditional});
    // The name is matched without regard to letter case or outer blanks, and the second record is
    // found, not just the first.
    LoadScreenScheme("  trellisande TRADITIONAL ");
    EXPECT_TRUE(sameRecord(Program().ColorSchemes[kScreenScheme], traditional));

    Program().ColorSchemes[kScreenScheme] = {};
    LoadScreenScheme("No Such Scheme");
    EXPECT_TRUE(sameRecord(Program().ColorSchemes[kScreenScheme], builtIn()));

    for (const std::string& bytes : {std::string(), std::string(300, '\0')}) {
        writeBytes(path, bytes);
        Program().ColorSchemes[kScreenScheme] = {};
        LoadScreenScheme("Trellisande Traditional");
        EXPECT_TRUE(sameRecord(Program().ColorSchemes[kScreenScheme], builtIn()));
    }
}

TEST_F(ColorSchemesTest, AFailedReadLeavesTheSchemeAsItWas) {
    write({schemeRecord("One")});
    SchemeInfo scheme = schemeRecord("Mine", true, 7);
    const SchemeInfo before = scheme;
    // Records are numbered from 1, so in a file of one record 0 and -1 lie before it and 2 lies
    // past the end.
    for (const int32_t record : {-1, 0, 2}) {
        EXPECT_EQ(ReadColorScheme(record, scheme), -1) << record;
        EXPECT_TRUE(sameRecord(scheme, before));
    }
    EXPECT_EQ(ReadColorScheme(1, scheme), 0);
    EXPECT_EQ(SchemeName(scheme).trimmed(), "One");
}

TEST_F(ColorSchemesTest, AMissingFileGivesNoNamesAndIsNotCreated) {
    QStringList names;
    EXPECT_EQ(ReadSchemeNames(names), -1);
    EXPECT_EQ(FindColorScheme("Trellisande Traditional"), -1);
    LoadScreenScheme("Trellisande Traditional");
    EXPECT_TRUE(sameRecord(Program().ColorSchemes[kScreenScheme], builtIn()));
    // Looking for the file must not leave an empty one behind.
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(ColorSchemesTest, TheComboListsTheSchemesAndSelectsTheNamedOne) {
    // Of these four records, the one with a blank name and the one made with false are left out,
    // which gives the count of 2 below.
    write({schemeRecord(" "), schemeRecord("Unchecked", false), schemeRecord("Dark"), schemeRecord("Light")});
    QComboBox list;
    list.addItem("stale");
    EXPECT_EQ(FillSchemeCombo(&list, " light "), 2);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), "Dark");
    EXPECT_EQ(list.currentText(), "Light");
    // A scheme that is not listed leaves the combo without a selection, yet the count is still
    // returned.
    EXPECT_EQ(FillSchemeCombo(&list, "Unchecked"), 2);
    EXPECT_EQ(list.currentIndex(), -1);

    // An empty file answers 0 and a missing one -1; in both cases the old items are cleared.
    writeBytes(path, "");
    EXPECT_EQ(FillSchemeCombo(&list, "Dark"), 0);
    EXPECT_EQ(list.count(), 0);
    std::filesystem::remove(path);
    list.addItem("stale");
    EXPECT_EQ(FillSchemeCombo(&list, "Dark"), -1);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ColorSchemesTest, NormalizingShowsTheBackgroundAndPaletteAsTheDisplayDoes) {
    EXPECT_EQ(NearestDisplayColor(0x123456), 0x123456);
    EXPECT_EQ(NearestDisplayColor(0x3F800000), 0x800000);  // the top byte is no colour
    EXPECT_EQ(ReadBackDisplayColor(0x123456, 1, 0), -1);
    // The count is compared again at the end: handles taken while normalising must be released.
    const size_t handles = platform::handles().size();
    SchemeInfo scheme{};
    // The top byte 0x01 is the marker here: entries 13 to 29 lose it and become 0xABCDEF, while
    // the others keep it.
    for (int32_t& colour : scheme.colors) colour = 0x01ABCDEF;
    NormalizeSchemeColors(scheme);
    for (int32_t entry = 0; entry < 64; ++entry) {
        EXPECT_EQ(scheme.colors[entry], entry >= 13 && entry <= 29 ? 0xABCDEF : 0x01ABCDEF) << entry;
    }
    EXPECT_EQ(platform::handles().size(), handles);
}

} // namespace
