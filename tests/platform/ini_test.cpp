/*
 * Exercises reading, writing, listing and deleting INI entries through real files in a temporary
 * folder. Write and delete tests compare the whole file byte for byte, since untouched lines,
 * comments and line endings must survive an edit. Most tables run one case per row: prepare the
 * file, make one call, then check both its result and what is left on disk. Failing calls are held
 * to the same standard, so a refused write must leave the earlier content as it was.
 */
#include "platform/ini/ini.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace ini = platform::ini;

// A fresh folder per test, removed after, with one INI file in it.
class IniTest : public ::testing::Test {
protected:
    void writeText(const std::string& text) const { testing_support::writeBytes(m_file, text); }
    std::string readText() const { return testing_support::readBytes(m_file); }
    std::set<std::string> entries() const { return m_folder.entries(); }

    testing_support::TemporaryFolder m_folder;
    // Only a path at first: the file does not exist until a test writes it. It has to follow
    // m_folder, whose file() builds the path.
    std::string m_file = m_folder.file("Trellisande.ini");
};

// "Gr\xF6\xDF" is the Windows-1252 spelling of a section name with non-ASCII letters;
// \xC4 and \xE4 are the upper and lower case of one such letter.
const char kSettings[] =
    "; Settings of the program\r\n"
    "Orphan=before any section\r\n"
    "[Paths]\r\n"
    "Last Folder = /home/user/Diagrams  \r\n"
    "Quoted=\"  padded value  \"\r\n"
    "Single='single'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "Twice=first\r\n"
    "Twice=second\r\n"
    "; Hidden=in a comment\r\n"
    "   Indented   =   3\r\n"
    "\r\n"
    "[ Print Options ]\r\n"
    "Paper Width=8.5\r\n"
    "[Gr\xF6\xDF]\r\n"
    "\xC4=upper\r\n";

TEST_F(IniTest, ReadsValuesWithWindowsRules) {
    writeText(kSettings);
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    };
    // Asking for "GR" finds "Gr" because ASCII letters are folded, but the bytes after them must
    // match exactly, so \xE4 does not find \xC4. A key that is present with nothing to its right
    // reads as an empty string; the default appears only when the key or its section is not found.
    const Case cases[] = {
        {"key with spaces, value trimmed", "Paths", "Last Folder", "/home/user/Diagrams"},
        {"names without regard to case", "PATHS", "last folder", "/home/user/Diagrams"},
        {"one pair of double quotes stripped", "Paths", "Quoted", "  padded value  "},
        {"single quotes stripped", "Paths", "Single", "single"},
        {"unmatched quote kept", "Paths", "Half", "\"open"},
        {"empty value is not the default", "Paths", "Empty", ""},
        {"line without equals sign", "Paths", "NoEquals", ""},
        {"first of two keys wins", "Paths", "Twice", "first"},
        {"indented key", "Paths", "Indented", "3"},
        {"blanks inside the brackets", "print options", "PAPER WIDTH", "8.5"},
        {"non-ASCII bytes with ASCII letters folded", "GR\xF6\xDF", "\xC4", "upper"},
        {"non-ASCII letters have no case", "Gr\xF6\xDF", "\xE4", "(default)"},
        {"commented-out key", "Paths", "Hidden", "(default)"},
        {"key above every section", "Paths", "Orphan", "(default)"},
        {"key of another section", "Paths", "Paper Width", "(default)"},
        {"missing section", "Colors", "Paper Width", "(default)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini::readString(m_file, c.section, c.key, "(default)"), c.value);
    }
}

TEST_F(IniTest, MissingOrUnreadableFileReadsAsDefaults) {
    // Three ways to have nothing to read: a file not yet written, a file in a folder that does not
    // exist, and a path that is itself a folder.
    for (const std::string& file : {m_file, m_folder.path() + "/missing/General.ini", m_folder.path()}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ini::readString(file, "Paths", "Last", "dflt"), "dflt");
        EXPECT_TRUE(ini::sectionNames(file).empty());
        EXPECT_TRUE(ini::keyNames(file, "Paths").empty());
    }
}

TEST_F(IniTest, WritingOneKeyChangesOnlyWhatItMust) {
    const std::string windows =
        "; Trellisande settings\r\n"
        "\r\n"
        "[Windows]\r\n"
        "Main Left = 120\r\n"
        "MAIN TOP=40\r\n"
        "; placement of the library window\r\n"
        "\r\n"
        "[Paths]\r\n"
        "\xC9t\xE9=caf\xE9\r\n";
    struct Case {
        const char* name;
        std::optional<std::string> before;  // no file when empty
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // A replaced value keeps the key as spelled in the file, so "main top" still yields "MAIN
    // TOP=55". A new key goes right after the section's last key, ahead of trailing comments and
    // blank lines, or right under the header when there are no keys. A new section is set off by a
    // blank line. Added lines use the file's first line ending, so "[A]\nx=1\r\n" gains lines
    // ending in \n while its own \r\n stays; a new or empty file gets \r\n.
    const Case cases[] = {
        {"existing key keeps its spelling and place", windows, "windows", "main top", "55",
         "; Trellisande settings\r\n\r\n[Windows]\r\nMain Left = 120\r\nMAIN TOP=55\r\n"
         "; placement of the library window\r\n\r\n[Paths]\r\n\xC9t\xE9=caf\xE9\r\n"},
        {"new key after the last key of its section", windows, "Windows", "Main Width", "800",
         "; Trellisande settings\r\n\r\n[Windows]\r\nMain Left = 120\r\nMAIN TOP=40\r\nMain Width=800\r\n"
         "; placement of the library window\r\n\r\n[Paths]\r\n\xC9t\xE9=caf\xE9\r\n"},
        {"new section at the end", windows, "Colors", "Back", "255", windows + "\r\n[Colors]\r\nBack=255\r\n"},
        {"new key in a section without keys", "[A]\r\n; note\r\n[B]\r\n", "A", "k", "v",
         "[A]\r\nk=v\r\n; note\r\n[B]\r\n"},
        {"line feeds kept", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"first line ending decides", "[A]\nx=1\r\n", "B", "y", "2", "[A]\nx=1\r\n\n[B]\ny=2\n"},
        {"replaced last line keeps having no ending", "[A]\nx=1", "A", "x", "5", "[A]\nx=5"},
        {"appending after a last line without ending", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"quoted value replaced", "[A]\r\nx=\"old\"\r\n", "A", "x", "new", "[A]\r\nx=new\r\n"},
        {"new file", std::nullopt, "Auto Save", "Delay", "5", "[Auto Save]\r\nDelay=5\r\n"},
        {"empty file", "", "Auto Save", "Delay", "5", "[Auto Save]\r\nDelay=5\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the row that expects no file would find the one from the row before;
        // removing a file that is not there is not an error.
        fs::remove(m_file);
        if (c.before) writeText(*c.before);
        ASSERT_TRUE(ini::writeString(m_file, c.section, c.key, c.value));
        EXPECT_EQ(readText(), c.after);
        EXPECT_EQ(ini::readString(m_file, c.section, c.key, "(default)"), c.value);
        // Nothing else may remain in the folder, such as a temporary file used during the write.
        EXPECT_EQ(entries(), std::set<std::string>{"Trellisande.ini"});
    }
}

TEST_F(IniTest, DeletesOneKeyOrOneSection) {
    const std::string before =
        "[Windows]\r\n"
        "Left=1\r\n"
        "Top=2\r\n"
        "; comment\r\n"
        "\r\n"
        "[Paths]\r\n"
        "Last=/tmp\r\n";
    struct Case {
        const char* name;
        bool wholeSection;
        const char* section;
        const char* key;
        const char* after;
    };
    // Deleting a section takes everything from its header up to the next header, including
    // comments and blank lines, but leaves the blank line that precedes it. A key that is not
    // there counts as success and changes nothing.
    const Case cases[] = {
        {"key", false, "WINDOWS", "left", "[Windows]\r\nTop=2\r\n; comment\r\n\r\n[Paths]\r\nLast=/tmp\r\n"},
        {"missing key", false, "Windows", "Width", "[Windows]\r\nLeft=1\r\nTop=2\r\n; comment\r\n\r\n[Paths]\r\nLast=/tmp\r\n"},
        {"section", true, "windows", "Left", "[Paths]\r\nLast=/tmp\r\n"},
        {"last section", true, "Paths", "Last", "[Windows]\r\nLeft=1\r\nTop=2\r\n; comment\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(before);
        // For a whole section the key is not passed on; it serves only the read-back below.
        const bool done = c.wholeSection ? ini::deleteSection(m_file, c.section) : ini::deleteKey(m_file, c.section, c.key);
        ASSERT_TRUE(done);
        EXPECT_EQ(readText(), c.after);
        EXPECT_EQ(ini::readString(m_file, c.section, c.key, "(default)"), "(default)");
    }
}

TEST_F(IniTest, ListsSectionsAndKeysInFileOrder) {
    // Names that differ only in case are listed once, in their first spelling. Keys come from the
    // first section of that name alone, so "Other" under the second "[paths]" is not listed.
    writeText("[Paths]\nLast=1\nfirst=2\nLAST=3\n[Windows]\nTop=4\n[paths]\nOther=5\n");
    EXPECT_EQ(ini::sectionNames(m_file), (std::vector<std::string>{"Paths", "Windows"}));
    EXPECT_EQ(ini::keyNames(m_file, "PATHS"), (std::vector<std::string>{"Last", "first"}));
    EXPECT_TRUE(ini::keyNames(m_file, "Colors").empty());
}

TEST_F(IniTest, RefusesNamesAndValuesThatWouldBreakTheFile) {
    const std::string before = "[A]\r\nx=1\r\n";
    writeText(before);
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    };
    // Each of these would read back as something else if written: "2\r\ny=3" would add a second
    // key, and ";x" would turn the line into a comment.
    const Case cases[] = {
        {"empty section", " ", "x", "2"},
        {"bracket in section", "A]B", "x", "2"},
        {"empty key", "A", "", "2"},
        {"equals sign in key", "A", "x=y", "2"},
        {"key read as a comment", "A", ";x", "2"},
        {"key read as a section", "A", "[x", "2"},
        {"line break in value", "A", "x", "2\r\ny=3"},
        {"line break in key", "A", "x\ny", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ini::writeString(m_file, c.section, c.key, c.value));
        EXPECT_EQ(readText(), before);
    }
}

// Several keys go out in one rewrite, each as writeString would put it; one
// that cannot be written keeps the file as it was.
TEST_F(IniTest, WritesSeveralKeysAtOnceOrNone) {
    writeText("[A]\r\nx=1\r\n");
    // Entries apply in order: "X" replaces the value of x under its existing spelling, z joins
    // section A although B was added in between, and the second y overwrites 3 with 5.
    ASSERT_TRUE(ini::writeStrings(m_file, {{"A", "X", "2"}, {"B", "y", "3"}, {"A", "z", "4"}, {"B", "y", "5"}}));
    EXPECT_EQ(readText(), "[A]\r\nx=2\r\nz=4\r\n\r\n[B]\r\ny=5\r\n");
    EXPECT_EQ(entries(), std::set<std::string>{"Trellisande.ini"});

    const std::string before = readText();
    // The first entry is valid on its own, yet it must not reach the file once the second is
    // refused.
    EXPECT_FALSE(ini::writeStrings(m_file, {{"A", "x", "6"}, {"A", "k=v", "7"}}));
    EXPECT_EQ(readText(), before);
    EXPECT_FALSE(ini::writeStrings(m_folder.path() + "/missing/General.ini", {{"A", "x", "1"}}));
}

TEST_F(IniTest, WriteFailsWhenTheFileCannotBeWritten) {
    EXPECT_FALSE(ini::writeString(m_folder.path() + "/missing/General.ini", "A", "x", "1"));
    // The path names the folder itself, which cannot be written as a file.
    EXPECT_FALSE(ini::writeString(m_folder.path(), "A", "x", "1"));
    EXPECT_TRUE(entries().empty());
}

TEST_F(IniTest, FileTooLargeToBeSettingsIsLeftAlone) {
    writeText("[A]\nx=1\n");
    // One byte above 16 MiB, that is 16777217. Growing the file keeps "x=1" at its start, so the
    // default read below comes from the size and not from a missing key.
    const std::uintmax_t size = 16 * 1024 * 1024 + 1;
    fs::resize_file(m_file, size);
    EXPECT_EQ(ini::readString(m_file, "A", "x", "dflt"), "dflt");
    EXPECT_FALSE(ini::writeString(m_file, "A", "x", "2"));
    EXPECT_FALSE(ini::deleteKey(m_file, "A", "x"));
    EXPECT_EQ(fs::file_size(m_file), size);
}

TEST_F(IniTest, WritesToTheFileFoundInAnotherCase) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // writeString looks for the file. The two spellings are distinct names only on a
    // case-sensitive file system.
    std::ofstream(m_folder.path() + "/TRELLISANDE.INI", std::ios::binary) << "[A]\nx=1\n";
    ASSERT_TRUE(ini::writeString(m_file, "A", "y", "2"));
    EXPECT_EQ(entries(), std::set<std::string>{"TRELLISANDE.INI"});
    EXPECT_EQ(ini::readString(m_file, "A", "x", ""), "1");
    EXPECT_EQ(ini::readString(m_file, "A", "y", ""), "2");
}

} // namespace
