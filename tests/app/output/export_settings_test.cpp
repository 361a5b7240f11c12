// The export window's rules without widgets: the "Export Settings" keys read
// and written, the version lists and codes, the option row and the proposed name.

#include "app/output/export_settings.h"

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "tests/support/temporary_folder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace export_settings_test {

using output::ExportSettings;

// Each test runs on a freshly reset program state with its ini file in the fixture's own folder,
// so no key stored by one test can be read by the next.
class ExportSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the path is set, so it cannot undo the path.
        shell::Program().reset();
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
    }
    void TearDown() override { shell::Program().reset(); }

    // This writes the ini key directly, not through WriteExportSettings, so a test of reading does
    // not depend on the code that writes.
    static void store(const char* key, const QString& value) {
        shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, output::kExportSettingsSection, key,
                             value);
    }
    // This reads the raw text of the key, without the clamping that ReadExportSettings applies.
    static QString stored(const char* key) {
        return shell::ReadFixedINIText(shell::Program().ApplicationFolders.MainIniFile,
                                       output::kExportSettingsSection, key);
    }

    // The ini path points into this folder. As a member it lives until after TearDown, so the path
    // stays usable for the whole test.
    testing_support::TemporaryFolder m_folder;
};

// A missing number is not treated like an unreadable one: with no key the height is 2000 and the
// quality 75, while text that is no number gives the lower limits 25 and 1.
TEST_F(ExportSettingsTest, NothingStoredGivesTheDefaults) {
    const ExportSettings read = output::ReadExportSettings();
    EXPECT_EQ(read.format, "DWG");
    EXPECT_EQ(read.version, "Version 14");
    EXPECT_EQ(read.height, 2000);
    EXPECT_EQ(read.quality, 75);
}

TEST_F(ExportSettingsTest, NumbersAreClampedToTheirLimitsWhenRead) {
    // Heights are held to 25 to 4000 and qualities to 1 to 100. Text such as "tall" ends at the
    // lower limit, just as a number below the range does.
    const struct {
        const char* name;
        QString height;
        QString quality;
        int32_t expectedHeight;
        int32_t expectedQuality;
    } cases[] = {
        {"above", "9000", "101", 4000, 100},
        {"below", "10", "0", 25, 1},
        {"negative", "-5", "-1", 25, 1},
        {"within", "300", "40", 300, 40},
        {"not a number", "tall", "good", 25, 1},
    };
    // Both keys are rewritten for each row, so no row depends on the one before it.
    for (const auto& row : cases) {
        store("Height", row.height);
        store("Quality", row.quality);
        const ExportSettings read = output::ReadExportSettings();
        EXPECT_EQ(read.height, row.expectedHeight) << row.name;
        EXPECT_EQ(read.quality, row.expectedQuality) << row.name;
    }
}

TEST_F(ExportSettingsTest, OnlyTheShownOptionsAreWrittenAsPlainDecimals) {
    store("Version", "2004");
    store("Height", "300");
    store("Quality", "40");
    // The three flags stand for the version, height and quality options. The format has no flag
    // and is written in both calls.
    output::WriteExportSettings({"JPG", "2000", 1200, 90}, {false, true, true});
    EXPECT_EQ(stored("Format"), "JPG");
    EXPECT_EQ(stored("Version"), "2004") << "the version list was hidden";
    EXPECT_EQ(stored("Height"), "1200");
    EXPECT_EQ(stored("Quality"), "90");
    // The values 25 and 1 differ from the stored 1200 and 90 on purpose: had the hidden options
    // been written, the last two checks would see them.
    output::WriteExportSettings({"DXF", "Version 10", 25, 1}, {true, false, false});
    EXPECT_EQ(stored("Format"), "DXF");
    EXPECT_EQ(stored("Version"), "Version 10");
    EXPECT_EQ(stored("Height"), "1200");
    EXPECT_EQ(stored("Quality"), "90");
}

TEST(ExportFormats, EachEntryHasItsExtensionSetupAndOptions) {
    const struct {
        const char* entry;
        const char* extension;
        int32_t setup;
        output::ExportOptions options;
    } formats[] = {
        {"DWG", "dwg", 38, output::ExportOptions::Version},  {"DXF", "dxf", 46, output::ExportOptions::Version},
        {"BMP", "bmp", 40, output::ExportOptions::Height},   {"EMF", "emf", 42, output::ExportOptions::Height},
        {"GIF", "gif", 41, output::ExportOptions::Height},
        {"JPG", "jpg", 39, output::ExportOptions::HeightAndQuality},
        {"PNG", "png", 43, output::ExportOptions::Height},   {"TGA", "tga", 44, output::ExportOptions::Height},
        {"TIF", "tif", 45, output::ExportOptions::Height},
    };
    for (const auto& format : formats) {
        // The entry is looked up padded and in lower case, " dwg " for "DWG", and the format found
        // must still carry the upper-case entry.
        const output::ExportFormat* found = output::FindExportFormat(QString(" %1 ").arg(format.entry).toLower());
        // An assertion that ends the test is needed here, because the next lines dereference the
        // pointer.
        ASSERT_NE(found, nullptr) << format.entry;
        EXPECT_STREQ(found->entry, format.entry);
        EXPECT_STREQ(found->extension, format.extension);
        EXPECT_EQ(found->browserSetup, format.setup) << format.entry;
        EXPECT_EQ(found->options, format.options) << format.entry;
    }
    // "DW" is the start of a known entry, so these cases also show that the lookup compares whole
    // names and that empty text matches nothing.
    for (const char* unknown : {"XYZ", "", "DW"}) EXPECT_EQ(output::FindExportFormat(unknown), nullptr) << unknown;
}

TEST(ExportFormats, VersionListsHoldTheirEntriesInOrder) {
    const QStringList dwg = {"Version 11", "Version 13", "Version 14", "2000", "2004"};
    EXPECT_EQ(output::FillExportVersionList("DWG"), dwg);
    EXPECT_EQ(output::FillExportVersionList("DXF"), QStringList{"Version 10"} + dwg);
    // An unknown format gives an empty list just as a picture format does, so an empty list does
    // not tell the two apart.
    for (const char* picture : {"BMP", "JPG", "TIF", "XYZ"}) {
        EXPECT_TRUE(output::FillExportVersionList(picture).isEmpty()) << picture;
    }
}

TEST(ExportFormats, VersionCodesAreTrimmedAndCaseBlind) {
    // Only blanks at the ends are dropped: " version 14 " gives 6, but "Version14" without its
    // inner blank gives 0. "Version 10" also gives 0 although the DXF list offers it, so 0 does
    // not prove that the text is unknown.
    const std::vector<std::pair<QString, int32_t>> codes = {
        {"Version 11", 4}, {"Version 13", 5}, {" version 14 ", 6}, {"2000", 7}, {"2004", 8},
        {"Version 10", 0}, {"XYZ", 0},       {"", 0},               {"Version14", 0},
    };
    for (const auto& [version, code] : codes) {
        EXPECT_EQ(output::ExportVersionCode(version), code) << version.toStdString();
    }
}

// Widths of the version caption and list, the height caption, box and note,
// and the quality caption, box and note.
constexpr output::ExportOptionWidths kWidths = {50, 90, 100, 60, 80, 45, 40, 70};
// The positions expected below are all counted from this edge; the first control starts 40 to its
// right, at 240.
constexpr int32_t kFormatBoxRight = 200;

// Pairs each shown control's index with its left edge, in index order. Comparing the whole list
// also catches a control that is shown but should be hidden.
std::vector<std::pair<size_t, int32_t>> shownPlaces(const output::ExportOptionRow& row) {
    std::vector<std::pair<size_t, int32_t>> shown;
    for (size_t control = 0; control < row.size(); ++control) {
        if (row[control].shown) shown.emplace_back(control, row[control].left);
    }
    return shown;
}

TEST(ExportOptionRow, EachFormatPlacesItsControlsFromTheFormatBox) {
    using Places = std::vector<std::pair<size_t, int32_t>>;
    // The list starts 8 after the caption: 240 + 50 + 8 = 298.
    const Places version = {{output::kVersionCaption, 240}, {output::kVersionList, 298}};
    // The same gap of 8 separates these three: 240 + 100 + 8 = 348 for the box and 348 + 60 + 8 =
    // 416 for the note.
    const Places height = {{output::kHeightCaption, 240}, {output::kHeightBox, 348}, {output::kHeightNote, 416}};
    Places quality = height;
    // The quality group starts 40 after the height note, 416 + 80 + 40 = 536, and then uses gaps
    // of 8 again: 536 + 45 + 8 = 589 and 589 + 40 + 8 = 637.
    quality.insert(quality.end(),
                   {{output::kQualityCaption, 536}, {output::kQualityBox, 589}, {output::kQualityNote, 637}});
    const std::vector<std::pair<const char*, Places>> cases = {
        {"DWG", version}, {"DXF", version}, {"BMP", height}, {"EMF", height}, {"GIF", height},
        {"PNG", height},  {"TGA", height},  {"TIF", height}, {"JPG", quality},
    };
    for (const auto& [format, places] : cases) {
        const auto row = output::LayoutExportOptionRow(format, kFormatBoxRight, kWidths);
        ASSERT_TRUE(row.has_value()) << format;
        EXPECT_EQ(shownPlaces(*row), places) << format;
    }
    // An unknown format gives no row at all, not a row with everything hidden.
    EXPECT_FALSE(output::LayoutExportOptionRow("XYZ", kFormatBoxRight, kWidths).has_value());
}

TEST(ExportSaveButton, NeedsAFormatAndAShownListsVersion) {
    const struct {
        bool format, listShown, version, enabled;
    } cases[] = {
        {false, false, false, false}, {true, false, false, true}, {true, true, false, false},
        {true, true, true, true},      {false, true, true, false},
    };
    // The button needs a format, and a version only while the version list is shown. The last row
    // shows that a version without a format is not enough.
    for (const auto& row : cases) {
        EXPECT_EQ(output::UpdateExportSaveButton(row.format, row.listShown, row.version), row.enabled)
            << row.format << row.listShown << row.version;
    }
}

TEST(ExportFileName, TheDiagramsBaseNameTakesTheExtension) {
    EXPECT_EQ(output::DefaultExportFileName("/d/Plan.lad", "dxf"), "Plan.dxf");
    // Only the part after the last dot is replaced, so "Plan.v2.lad" keeps its ".v2".
    EXPECT_EQ(output::DefaultExportFileName("Plan.v2.lad", "png"), "Plan.v2.png");
    // Without a diagram path the proposal stays empty and does not become a bare ".dwg".
    EXPECT_EQ(output::DefaultExportFileName("", "dwg"), "");
}

} // namespace export_settings_test
