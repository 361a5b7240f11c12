/*
 * Reads and writes small INI files in a temporary folder and compares the values that come back.
 * An empty file name means the main INI file, whose path is kept in Program() and set anew for
 * each test. Reading goes through fixed steps that the table of cases follows: find the key or
 * take the default, settle the type, convert, then apply the limits. The remaining tests cover
 * length limits, the conversions by themselves, and writing.
 */
#include "app/base/ini_values.h"

#include "app/base/program_state.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <optional>

// Its own namespace: the file is compiled in one unit with others.
namespace ini_values_test {

namespace {

using namespace shell;
using testing_support::readBytes;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

QString q(const std::string& text) { return QString::fromStdString(text); }

// The main INI file in a fresh folder; each case writes its value under [S] K.
class IniValues : public ::testing::Test {
protected:
    void SetUp() override { Program().ApplicationFolders.MainIniFile = q(folder.file("Trellisande.ini")); }
    // Without a value the section is written without its key. An empty string still writes "K=",
    // which lets the cases tell an absent key from an empty one.
    void store(const std::optional<std::string>& value) const {
        writeBytes(folder.file("Trellisande.ini"), value ? "[S]\r\nK=" + *value + "\r\n" : "[S]\r\n");
    }

    TemporaryFolder folder;
};

TEST_F(IniValues, ReadsByTypeWithDefaultsAndLimits) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nothing: the key is absent
        int32_t type;
        IniValue defaultValue;
        IniValue minimum;
        IniValue maximum;
        IniValue expected;
        int32_t expectedType;
    };
    const IniValue none = IniNotSet;
    // Type 1 is a number, 2 a text, and 0 leaves the choice to the stored value. Limits apply
    // last: "abc" reads 0, the minimum lifts it to 3000, and the default 14460 plays no part
    // because the key exists. For a text the maximum is a length. Numbers read from the file are
    // expected as double, while a default or limit is expected as it was passed.
    const Case cases[] = {
        {"a number followed by letters reads as its number", "12abc", 1, 0, none, none, 12.0, 1},
        {"...but stays text when the type is decided", "12abc", 0, 0, none, none, QString("12abc"), 2},
        {"a decided number", " -2.5e1 ", 0, 0, none, none, -25.0, 1},
        {"letters read 0", "abc", 1, 7, none, none, 0.0, 1},
        {"letters read 0, then the minimum", "abc", 1, 14460, 3000, 12000, 3000, 1},
        {"a -1..0 flag stored as 1 reads 0", "1", 1, -1, -1, 0, 0, 1},
        {"a -1..0 flag stored as -7 reads -1", "-7", 1, -1, -1, 0, -1, 1},
        {"a number within its limits", "0.5", 1, 1, 0.2, 1, 0.5, 1},
        {"below the minimum", "0.05", 1, 1, 0.2, 1, 0.2, 1},
        {"absent: the default as passed", std::nullopt, 1, int32_t{5}, none, none, int32_t{5}, 1},
        {"empty counts as absent", "", 2, QString("dflt"), none, none, QString("dflt"), 2},
        {"a decided default text", std::nullopt, 0, QString("abc"), none, none, QString("abc"), 2},
        {"limits also hold a default", std::nullopt, 1, -1230.0, 0, 11400, 0, 1},
        {"a text cut to its maximum length", "abcde", 2, QString(), none, 3, QString("abc"), 2},
        {"a short text is not cut", "ab", 2, QString(), none, 3, QString("ab"), 2},
        {"a text ignores a minimum", "ab", 2, QString(), 5, none, QString("ab"), 2},
        {"quotes around a value are not part of it", "\" x \"", 2, QString(), none, none, QString(" x "), 2},
        {"any text, also a path with non-Latin letters", "/home/ю/Схемы", 2, QString(), none, none,
         QString::fromUtf8("/home/ю/Схемы"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored);
        // The type is passed by reference and comes back as the one decided on, so each case works
        // on a copy.
        int32_t type = c.type;
        EXPECT_EQ(ReadINIValue("", "S", "K", c.defaultValue, type, c.minimum, c.maximum), c.expected);
        EXPECT_EQ(type, c.expectedType);
    }
}

TEST_F(IniValues, ReadsTheNamedFileAndCutsLongValues) {
    writeBytes(folder.file("Other.ini"), "[Section]\nkey=" + std::string(1500, 'x') + "\n");
    int32_t type = kIniTextType;
    // The blanks around the file name are dropped, and section and key are found in spite of their
    // different letter case.
    const IniValue value = ReadINIValue(q("  " + folder.file("Other.ini") + " "), "SECTION", "Key", QString(), type);
    EXPECT_EQ(IniText(value).size(), 1199);
    // This call has a shorter limit of its own: of the 1500 letters it returns 254, where the one
    // above gives 1199.
    EXPECT_EQ(ReadFixedINIText(q(folder.file("Other.ini")), "Section", "Key").size(), 254);
    EXPECT_EQ(ReadFixedINIText(q(folder.file("Other.ini")), "Section", "Absent"), "");
    EXPECT_EQ(ReadFixedINIText(q(folder.file("Missing.ini")), "Section", "Key"), "");
}

TEST_F(IniValues, NumbersAndTextsOfValues) {
    // IniNumber takes the number at the start and ignores the rest, whereas IsNumericText below
    // wants the whole text to be a number.
    EXPECT_EQ(IniNumber(QString("  42 apples")), 42.0);
    EXPECT_EQ(IniNumber(QString("none")), 0.0);
    EXPECT_EQ(IniNumber(int32_t{-3}), -3.0);
    EXPECT_EQ(IniText(0.2), "0.2");
    EXPECT_EQ(IniText(3000.0), "3000");
    EXPECT_EQ(IniText(int32_t{-1}), "-1");
    for (const char* numeric : {"1", " -1.5 ", ".5", "1e3", "+7"}) EXPECT_TRUE(IsNumericText(numeric)) << numeric;
    // "inf" and "0x10" are numbers to the C library's strtod but must not count as numeric here.
    for (const char* other : {"", "1 2", "12abc", "abc", ".", "1e", "inf", "0x10"}) {
        EXPECT_FALSE(IsNumericText(other)) << other;
    }
}

TEST_F(IniValues, WritesOneKeyAndNothingIntoAMissingFolder) {
    writeBytes(folder.file("Trellisande.ini"), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    // The key is found without regard to case and keeps its spelling in the file, as do the line
    // ends and the other section.
    EXPECT_TRUE(WriteINIValue(Program().ApplicationFolders.MainIniFile, "a", "X", QString::fromUtf8("ü 3")));
    EXPECT_EQ(readBytes(folder.file("Trellisande.ini")), "[A]\r\nx=ü 3\r\n[B]\r\ny=2\r\n");
    EXPECT_FALSE(WriteINIValue(q(folder.file("missing/General.ini")), "A", "x", "1"));
    // The failed write must not create the folder either.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"Trellisande.ini"});
}

} // namespace

} // namespace ini_values_test
