// A replay of damaged settings and colour-scheme files, made here from intact
// ones rather than stored: scheme files cut at every length and with broken
// names and check values, and INI files with junk, huge or missing numbers
// and broken lines. No file may crash a reader, be changed by reading, or
// give a value outside its limits.

#include "app/base/color_schemes.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/base/standard_colors.h"
#include "tests/app/base/scheme_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>

// Its own namespace: the file is compiled in one unit with others.
namespace settings_corpus_test {

namespace {

using namespace shell;
using testing_support::readBytes;
using testing_support::schemeBytes;
using testing_support::schemeRecord;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

using namespace std::string_literals;

// The screen in twips at 15 to a pixel, 15360 by 11520; the limits checked below follow from it,
// such as a largest left edge of 15360 - 600 = 14760.
constexpr ScreenTwips kScreen{1024 * 15, 768 * 15};

struct Damaged {
    std::string what;
    std::string bytes;
};

class DamagedSettingsFiles : public ::testing::Test {
protected:
    // The engine has to start before anything is loaded into it. Only the paths are set here, no
    // file is created, so each test writes the files it reads.
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(folder.file("Trellisande.ini"));
        Program().ApplicationFolders.GeneralIniFile = QString::fromStdString(folder.file("General.ini"));
        Program().ApplicationFolders.SchemeFile = QString::fromStdString(schemeFile);
    }

    // Declared before schemeFile, whose initialiser calls folder.file(): members are built in the
    // order they are declared.
    TemporaryFolder folder;
    std::string schemeFile = folder.file("Trellisande Schemes.dat");
};

// Damages three records, the middle one failing its check, in one way at a time. The cuts run from
// an empty file to one byte short of the whole, so they fall on the boundaries between records as
// well as inside them.
std::vector<Damaged> damagedSchemeFiles() {
    const std::string intact =
        schemeBytes({schemeRecord("Light"), schemeRecord("Unchecked", false), schemeRecord("Dark", true, 0x0F0F0F)});
    std::vector<Damaged> corpus;
    for (size_t length = 0; length < intact.size(); ++length) {
        corpus.push_back({"cut at " + std::to_string(length), intact.substr(0, length)});
    }
    std::string junkNames = intact;
    // Only the first 48 bytes of the first record change, beginning with a NUL, so Dark in the
    // third record must still be found.
    for (size_t i = 0; i < 48; ++i) junkNames[i] = static_cast<char>(i % 2 ? 0xFF : 0x00);
    corpus.push_back({"a name of NUL and 0xFF bytes", junkNames});
    std::string nanCheck = intact;
    // Offset 512 + 252 lies in the second record. Read as a little-endian float, the four bytes
    // are a NaN, which compares unequal even to itself.
    std::memcpy(nanCheck.data() + 512 + 252, "\xFF\xFF\xFF\x7F", 4);
    corpus.push_back({"a check value that is not a number", nanCheck});
    corpus.push_back({"one byte more than the records", intact + 'x'});
    return corpus;
}

TEST_F(DamagedSettingsFiles, SchemeFilesNeverCrashOrChangeAndOnlyWholeRecordsLoad) {
    for (const Damaged& file : damagedSchemeFiles()) {
        SCOPED_TRACE(file.what);
        writeBytes(schemeFile, file.bytes);
        // Integer division drops a partial record at the end: one byte short of three records
        // gives 2, one byte over gives 3.
        const int64_t wholeRecords = static_cast<int64_t>(file.bytes.size() / kSchemeRecordBytes);
        QStringList names;
        const int32_t count = ReadSchemeNames(names);
        EXPECT_GE(count, 0);
        EXPECT_LE(count, wholeRecords);
        const int32_t dark = FindColorScheme("Dark");
        // Positions count from 1 and include the unchecked record, so Dark is 3; 0 means not
        // found.
        EXPECT_EQ(dark, wholeRecords >= 3 ? 3 : 0);
        // Clears what the previous file loaded, or its Dark colours could pass for this file's.
        Program().ColorSchemes = {};
        LoadScreenScheme("Dark");
        EXPECT_EQ(Program().ColorSchemes[kScreenScheme].colors[40], wholeRecords >= 3 ? 0x0F0F0F : QBColor(12));
        EXPECT_EQ(readBytes(schemeFile), file.bytes);
    }
}

// The entry with a NUL inside needs its s suffix: a plain literal would end at that NUL when
// converted to a string.
std::vector<Damaged> damagedIniFiles() {
    std::string everyByte;
    for (int code = 0; code < 256; ++code) everyByte += static_cast<char>(code);
    return {
        {"every byte value", everyByte},
        {"huge numbers", "[Main Form]\nLeft=1e400\nTop=-1e400\nWidth=1e308\n[Symbol Library]\nDisplay Filter=-1e20\n"
                         "Zoom Level=1e40\n[Log]\nMax Lines=nan\n[Drawing Layer Snap Grid]\nGrid Width=inf\n"},
        {"values without numbers", "[Screen]\nSplit Type=-\nDivider Left=.\n[Windows]\nVolume Width=e5\n"},
        {"broken lines", "[Main Form\nState\n=5\n[]\n==\n[Windows]]\nVolume=\"\n"},
        {"NUL bytes and broken UTF-8", "[Files]\nFileName Extension=\xC3\x28\0x\n[Color Scheme]\nName=\xFF\xFE\n"s},
        {"a very long line", "[Symbol Library]\nLibrary Name=" + std::string(100000, 'n') + "\n"},
        {"sections twice", "[Main Form]\nWidth=5000\n[Main Form]\nWidth=6000\n"},
    };
}

TEST_F(DamagedSettingsFiles, IniFilesNeverCrashOrChangeAndValuesKeepTheirLimits) {
    writeBytes(schemeFile, schemeBytes({schemeRecord("Trellisande Traditional")}));
    for (const Damaged& file : damagedIniFiles()) {
        SCOPED_TRACE(file.what);
        writeBytes(folder.file("Trellisande.ini"), file.bytes);
        writeBytes(folder.file("General.ini"), file.bytes);
        // Starts each file from an empty record, so that no value within its limits is left over
        // from the file before.
        Program().Settings = {};
        LoadAllSettings(kScreen);
        ReadLastDiagramName();
        ReadDocumentViewModes();
        EXPECT_EQ(readBytes(folder.file("Trellisande.ini")), file.bytes);
        EXPECT_GE(Program().Settings.mainFormLeft, 0);
        EXPECT_LE(Program().Settings.mainFormLeft, kScreen.width - 600);
        EXPECT_GE(Program().Settings.mainFormWidth, 3000);
        EXPECT_LE(Program().Settings.mainFormWidth, kScreen.width);
        // The zoom is a float, and a NaN would fail both of these comparisons, so the pair also
        // shows that the result is a number.
        EXPECT_GE(Program().Settings.symbolLibraryZoom, 0.2f);
        EXPECT_LE(Program().Settings.symbolLibraryZoom, 1.0f);
        EXPECT_GE(Program().Settings.logMaxLines, 1);
        EXPECT_LE(Program().Settings.splitMode, 2);
        EXPECT_GE(GETSNAPGRIDVALUE(0, 1.0f), 2);
        EXPECT_LE(Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra.size(), 1199);
    }
}

} // namespace

} // namespace settings_corpus_test
