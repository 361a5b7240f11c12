/*
 * Runs tables of sample texts through the functions that join, split, shorten and check paths and
 * file names. Only the forward slash separates folders; a backslash is an ordinary character when
 * splitting and a forbidden one in a file name. IsValidFileName and MakeShortName also trim the
 * text they are given in place, so their tests pass a copy and check it along with the result.
 */
#include "app/base/paths.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace shell;

// Blanks around both parts go before the slash is decided. An empty folder adds no slash, so
// "x.lad" stays relative, while an empty name still leaves "/data/" with its closing slash.
TEST(CombinePath, JoinsWithExactlyOneSlash) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/data/", "x.lad", "/data/x.lad"},
        {"/data", "x.lad", "/data/x.lad"},
        {"/data/", "/x.lad", "/data/x.lad"},
        {"/data", "/x.lad", "/data/x.lad"},
        {"  /data  ", "  x.lad  ", "/data/x.lad"},
        {"/", "x.lad", "/x.lad"},
        {"", "x.lad", "x.lad"},
        {"  ", "/x.lad", "/x.lad"},
        {"/data", "", "/data/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombinePath(c.folder, c.name), c.path) << '"' << c.folder << "\" + \"" << c.name << '"';
    }
}

// The folder keeps its closing slash, and a path that ends in one has an empty name. The name is
// trimmed by itself, so the blank after the slash in "/d/ my file.txt " is dropped too.
TEST(PathParts, SplitAtTheLastSlashWithNoDrive) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"/d/s/f.txt", "/d/s/", "f.txt"},
        {"/f.txt", "/", "f.txt"},
        {"f.txt", "", "f.txt"},
        {"/d/s/", "/d/s/", ""},
        {"/d/ my file.txt ", "/d/", "my file.txt"},
        {"C:\\Data\\f.txt", "", "C:\\Data\\f.txt"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Starts with a leftover text to show that the drive is cleared on each call.
        QString drive = "stale";
        QString folder;
        QString name;
        SplitPath(c.path, drive, folder, name);
        EXPECT_EQ(drive, "") << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

// The limit includes the three dots. At 14, "/a.lad" takes 6 and the dots 3, which leaves 5 for
// "/home". At 12 the name with its slash no longer fits, so the folder is dropped and the name is
// cut to 9 characters plus dots. Below 3 only as many dots remain as fit.
TEST(CompactPath, KeepsTheFileNameAndCountsCharacters) {
    struct Case {
        const char* path;
        int limit;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/u/plans/a.lad", 40, "/home/u/plans/a.lad"},
        {"/home/u/plans/a.lad", 19, "/home/u/plans/a.lad"},
        {"/home/u/plans/a.lad", 14, "/home.../a.lad"},
        {"/home/u/plans/long-name.lad", 12, "long-name..."},
        {"long-name.lad", 8, "long-..."},
        {"/home/u/plans/a.lad", 3, "..."},
        {"/home/u/plans/a.lad", 2, ".."},
        {"/home/u/plans/a.lad", 0, ""},
    };
    for (const Case& c : cases) {
        const QString shown = CompactPath(c.path, c.limit);
        EXPECT_LE(shown.size(), std::max(c.limit, 0)) << c.path << " in " << c.limit;
        EXPECT_EQ(shown, c.shown) << c.path << " in " << c.limit;
    }
}

TEST(TextBeforeNull, EndsAtTheFirstNul) {
    EXPECT_EQ(TextBeforeNull(QString("abc") + QChar(0) + "def"), "abc");
    EXPECT_EQ(TextBeforeNull("abc"), "abc");
    // The whole text has 9 characters and fits the limit of 20, so it is the cut at the null and
    // not the shortening that removes "junk".
    EXPECT_EQ(CompactPath(QString("/a/b") + QChar(0) + "junk", 20), "/a/b");
}

// The result is 1 for a valid name, 0 for an empty or too long one, and otherwise the negated code
// of the first forbidden character: "a:b|c" gives -58 for the colon. A null inside the name gives
// 0 too, its code being 0. Trimming comes first, so tabs at the ends pass while one in the middle
// gives -9. The longest valid name has 255 characters.
TEST(IsValidFileName, NamesTheFirstForbiddenCharacter) {
    struct Case {
        QString name;
        int32_t result;
        QString trimmed;
    };
    const Case cases[] = {
        {"a?b", -63, "a?b"},
        {" ab ", 1, "ab"},
        {QString(255, 'x'), 1, QString(255, 'x')},
        {QString(256, 'x'), 0, QString(256, 'x')},
        {"   ", 0, ""},
        {"a/b", -47, "a/b"},
        {"a\\b", -92, "a\\b"},
        {"a:b|c", -58, "a:b|c"},
        {QString("a") + QChar(0x8D) + "b", -141, QString("a") + QChar(0x8D) + "b"},
        {QString("caf") + QChar(0xE9), 1, QString("caf") + QChar(0xE9)},
        {QString("pi ") + QChar(0x03C0), 1, QString("pi ") + QChar(0x03C0)},
        {QString("a") + QChar(0) + "b", 0, QString("a") + QChar(0) + "b"},
        {QString("a\tb"), -9, QString("a\tb")},
        {QString("\tab\n"), 1, QString("ab")},
    };
    for (const Case& c : cases) {
        QString name = c.name;
        EXPECT_EQ(IsValidFileName(name), c.result) << c.name.toStdString();
        EXPECT_EQ(name, c.trimmed) << c.name.toStdString();
    }
}

// U+0085 has no place in Windows-1252 and is reported as a question mark, code 63. Letters outside
// that code page are allowed all the same, so a missing code alone does not forbid a character.
TEST(IsAllowedFileNameChar, ReadsTheWindows1252Code) {
    EXPECT_EQ(IsAllowedFileNameChar(QChar(0x20AC)), 1) << "the euro sign is code 128, allowed";
    EXPECT_EQ(IsAllowedFileNameChar(QChar('*')), -42);
    EXPECT_EQ(IsAllowedFileNameChar(QChar(0x9D)), -157);
    EXPECT_EQ(IsAllowedFileNameChar(QChar('A')), 1);
    EXPECT_EQ(IsAllowedFileNameChar(QChar(0x0416)), 1) << "a Cyrillic letter";
    EXPECT_EQ(IsAllowedFileNameChar(QChar(0x53D8)), 1) << "a Chinese letter";
    EXPECT_EQ(IsAllowedFileNameChar(QChar(0x0085)), -63) << "a control character without a code";
}

// The text is trimmed and capitalised, blanks become underscores, and the result is cut to eight:
// "Motor start 2" becomes MOTOR_START_2 and then MOTOR_ST. In "a-b.c@d" the dash and the dot are
// dropped but the @ stays.
TEST(MakeShortName, KeepsEightCapitalsDigitsAndUnderscores) {
    struct Case {
        const char* description;
        const char* shortName;
    };
    const Case cases[] = {
        {"Motor start 2", "MOTOR_ST"},
        {"  cr1  ", "CR1"},
        {"a-b.c@d", "ABC@D"},
        {"", ""},
        {"x y", "X_Y"},
    };
    for (const Case& c : cases) {
        QString description = c.description;
        EXPECT_EQ(MakeShortName(description), c.shortName) << c.description;
        EXPECT_EQ(description, QString(c.description).trimmed());
    }
}

// The position is counted from the end, which suits an extension of three letters: in "Sheet3.twt"
// it is the 3. A character that is no digit, or a name of only four characters, gives "0".
TEST(DigitBeforeExtension, ReadsTheFifthCharacterFromTheEnd) {
    EXPECT_EQ(DigitBeforeExtension("Sheet3.twt"), "3");
    EXPECT_EQ(DigitBeforeExtension("SheetA.twt"), "0");
    EXPECT_EQ(DigitBeforeExtension(".twt"), "0");
}

} // namespace
