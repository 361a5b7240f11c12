// The wire-number generator's widget-free work: the base check, the base
// after a format is chosen or its field left, the sample, and the settings
// section read with its limits and written as the program spells it.

#include "app/output/wire_number_generator.h"

#include "app/base/program_state.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace wire_number_generator_test {

using namespace output;

// The first three tests pass values to the generator's functions and compare what comes back, and
// each failing row names itself through the text streamed after its check. The tests on the
// fixture go through the settings file instead: the read and write functions take no path, so
// SetUp points the program's main ini file at one in a temporary folder. One test leaves that file
// out, one writes it by hand and one lets the program write it, then checks both the raw text and
// what reading it gives.
TEST(WireNumberGenerator, TheBaseMustBeDigitsOrLettersByFormat) {
    const struct {
        int32_t format;
        const char* base;
        bool valid;
    } cases[] = {
        {kSequentialNumber, "12", true},       {kSequentialNumber, "12a", false},
        {kRungAndNumber, " 7 ", true},         {kRungAndNumber, "-1", false},
        {kSequentialNumber, "   ", false},     {kRungAndLowercase, "", false},
        {kRungAndLowercase, "12a", false},     {kRungAndLowercase, "abZ", true},
        {kRungAndUppercase, "A B", false},     {kRungAndUppercase, "\u00c9", false},
        {4, "?!", true},
    };
    // Blanks around the base do not count, so " 7 " passes and "   " fails as an empty base does,
    // but a blank inside, as in "A B", fails. Case does not matter, so "abZ" is valid for the
    // lowercase format. The accented capital fails although it is a letter, and format 4 takes any
    // text, even "?!".
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidBaseText(c.format, QString::fromUtf8(c.base)), c.valid) << c.format << " '" << c.base << "'";
    }
}

TEST(WireNumberGenerator, ChoosingAFormatPutsTheBaseInItsCaseOrStartsItOver) {
    const struct {
        int32_t format;
        const char* base;
        const char* chosen;
    } cases[] = {
        {kRungAndUppercase, "b", "B"}, {kRungAndLowercase, "12", "a"}, {kSequentialNumber, "a", "1"},
        {kRungAndUppercase, "12", "A"}, {kRungAndLowercase, "AbC", "abc"}, {kRungAndNumber, "05", "05"},
    };
    // A base that fits the new format is kept and only changes case, as "AbC" becomes "abc". One
    // that does not fit gives way to the format's first value: "1", "a" or "A". "05" keeps its
    // zero because the base is handled as text, not as a number.
    for (const auto& c : cases) {
        EXPECT_EQ(BaseForChosenFormat(c.format, c.base), c.chosen) << c.format << " '" << c.base << "'";
    }
    EXPECT_EQ(BaseOnLeaving(kRungAndUppercase, " ab "), "AB");
    EXPECT_EQ(BaseOnLeaving(kRungAndLowercase, " AB "), "ab");
    // Leaving the field trims but does not check: "Ab" stays although a sequential number needs
    // digits.
    EXPECT_EQ(BaseOnLeaving(kSequentialNumber, " Ab "), "Ab");
}

TEST(WireNumberGenerator, TheSampleFramesTheRungAndBaseWithPrefixAndSuffix) {
    const struct {
        int32_t format;
        const char* prefix;
        const char* base;
        const char* suffix;
        int32_t separator;
        const char* number;
    } cases[] = {
        {kRungAndNumber, "W", "1", "", 2, "W-11"},
        {kSequentialNumber, " P ", " 1 ", " S ", 0, "P1S"},
        {kRungAndLowercase, "", "a", "X", 3, "1a.X"},
        {kRungAndUppercase, "K", "A", "", 1, "K 1A"},
        {kSequentialNumber, "", "9", "", 9, "9"},
    };
    // The separator stands only beside a prefix or suffix that has text: "1a.X" has no period in
    // front, and "W-11" is the prefix, a dash, rung 1 and base 1. The sequential format leaves the
    // rung out, hence "P1S". Separator 9 has nothing to separate in the last row, so "9" comes out
    // alone.
    for (const auto& c : cases) {
        WireNumberOptions options;
        options.format = c.format;
        options.prefix = c.prefix;
        options.base = c.base;
        options.suffix = c.suffix;
        options.separator = c.separator;
        EXPECT_EQ(SampleText(options), QString("- Sample -\n") + c.number);
    }
}

class WireNumberSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the path is set, so that the path is put into the fresh
        // state.
        shell::Program().reset();
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("main.ini"));
    }
    void TearDown() override { shell::Program().reset(); }

    void writeIni(const char* text) const {
        QFile file(shell::Program().ApplicationFolders.MainIniFile);
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString iniText() const {
        QFile file(shell::Program().ApplicationFolders.MainIniFile);
        // The file is read as bytes, so each "\r" survives for the checks on line ends. A file
        // that cannot be opened gives an empty text, which fails those checks.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(WireNumberSettingsTest, AMissingSectionGivesTheDefaults) {
    // Nothing has been written at this point, so the file itself is missing too.
    const WireNumberOptions options = ReadWireNumberOptions();
    EXPECT_EQ(options.format, kSequentialNumber);
    EXPECT_EQ(options.separator, 2) << "Dash";
    EXPECT_EQ(options.base, "1");
    EXPECT_EQ(options.prefix, "");
    EXPECT_EQ(options.suffix, "");
    EXPECT_FALSE(options.separateWires);
    EXPECT_FALSE(options.extraLabels);
}

TEST_F(WireNumberSettingsTest, NumbersAreHeldToTheirLimitsAndTextsTrimmed) {
    writeIni("[Wire Number Generator]\r\nSeparate Wire Connections Enabled=5\r\nOne Wire Extra Labels Enabled=-3\r\n"
             "Number Format=-2\r\nSeparator Type=7\r\nPrefix=  W \r\nBase= 12 \r\nSuffix= x\r\n");
    // A number out of range moves to the nearest limit, not to the default: separator 7 becomes 3,
    // although a missing key gives 2.
    const WireNumberOptions options = ReadWireNumberOptions();
    EXPECT_TRUE(options.separateWires) << "5 is held to 1";
    EXPECT_FALSE(options.extraLabels) << "-3 is held to 0";
    EXPECT_EQ(options.format, kSequentialNumber);
    EXPECT_EQ(options.separator, 3) << "Period";
    EXPECT_EQ(options.prefix, "W");
    EXPECT_EQ(options.base, "12");
    EXPECT_EQ(options.suffix, "x");
}

TEST_F(WireNumberSettingsTest, AllSevenKeysAreWrittenNumbersWithABlankBefore) {
    WireNumberOptions options;
    options.format = kRungAndUppercase;
    options.separator = 0;
    options.prefix = " P ";
    options.base = "AB ";
    options.suffix = "";
    options.separateWires = true;
    options.extraLabels = true;
    WriteWireNumberOptions(options);
    const QString text = iniText();
    // The "\r" after the texts proves that they were trimmed and that nothing follows them. An
    // empty suffix still gets its key.
    for (const char* line : {"Separate Wire Connections Enabled= 1", "One Wire Extra Labels Enabled= 1",
                             "Number Format= 3", "Separator Type= 0", "Prefix=P\r", "Base=AB\r", "Suffix=\r"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << " in " << text.toStdString();
    }
    // Reading back shows that the blank before each number does not disturb the reader.
    const WireNumberOptions read = ReadWireNumberOptions();
    EXPECT_EQ(read.format, kRungAndUppercase);
    EXPECT_EQ(read.separator, 0);
    EXPECT_EQ(read.base, "AB");
    EXPECT_TRUE(read.separateWires);
    EXPECT_TRUE(read.extraLabels);
}

} // namespace wire_number_generator_test
