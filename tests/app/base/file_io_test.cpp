/*
 * Pins down how cFileIO splits paths, tests existence, lists folders by pattern, and creates,
 * copies, moves and deletes. The path tests create no files; the others work in a temporary folder
 * and then check what is on disk. Success is reported in different ways: CreateFolder and CopyFile
 * return 0 or an error number and take a string for the error text, CopyFolder and DeleteFolder
 * return a bool, and GetFolderContents returns a count or -1.
 */
#include "app/base/file_io.h"

#include "tests/support/temporary_folder.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace file_io_test {
namespace {

using namespace shell;
using testing_support::TemporaryFolder;
using testing_support::readBytes;
using testing_support::writeBytes;

QString q(const std::string& path) { return QString::fromStdString(path); }

class FileSystem : public ::testing::Test {
protected:
    cFileIO files;
    TemporaryFolder folder;
};

TEST(cFileIOPaths, NameTheirPartsTheLinuxWay) {
    const cFileIO files;
    struct Case {
        const char* path;
        const char* fileName;
        const char* baseName;
        const char* extension;
        const char* parent;
    };
    // Only the last dot splits a name, so a.b.c gives a.b and c, and .twt has an empty base name.
    // A trailing slash empties the name parts, yet the parent of /dir/file/ is still /dir. Blanks
    // round each part are dropped, which turns the parent "/ d " into /d.
    const Case cases[] = {
        {"/file", "file", "file", "", "/"},
        {"/dir/file", "file", "file", "", "/dir"},
        {"/dir/file/", "", "", "", "/dir"},
        {"file", "file", "file", "", ""},
        {"/x/a.b.c", "a.b.c", "a.b", "c", "/x"},
        {"/x/.twt", ".twt", "", "twt", "/x"},
        {"/ d / e.lad ", "e.lad", "e", "lad", "/d"},
        {"/", "", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.GetFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(files.GetBaseName(c.path), c.baseName) << c.path;
        EXPECT_EQ(files.GetExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(files.GetParentFolderName(c.path), c.parent) << c.path;
        // There are no drive letters here, so the drive name is empty even for an absolute path.
        EXPECT_EQ(files.GetDriveName(c.path), "") << c.path;
    }
}

TEST(cFileIOPaths, RootIsTheOneDrive) {
    const cFileIO files;
    EXPECT_TRUE(files.IsValidDrive("/"));
    for (const char* path : {"", "C:\\", "/home", "//"}) EXPECT_FALSE(files.IsValidDrive(path)) << path;
    EXPECT_EQ(files.QualifyPath(""), "");
    EXPECT_EQ(files.QualifyPath("/data"), "/data/");
    EXPECT_EQ(files.QualifyPath("/data/"), "/data/");
    EXPECT_EQ(files.UnqualifyPath("/data//"), "/data/") << "one slash only";
    // The root keeps its slash, since taking it off would leave an empty path.
    EXPECT_EQ(files.UnqualifyPath("/"), "/");
    EXPECT_EQ(files.FixPath("/"), "/");
    EXPECT_EQ(files.FixPath("/data/"), "/data");
}

TEST_F(FileSystem, ExistenceTellsFilesFromFolders) {
    writeBytes(folder.file("a.lad"), "x");
    EXPECT_TRUE(files.FileExists(q(folder.file("a.lad"))));
    EXPECT_FALSE(files.FileExists(q(folder.path())));
    EXPECT_FALSE(files.FileExists(q(folder.file("none"))));
    EXPECT_TRUE(files.FolderExists(q(folder.path())));
    EXPECT_TRUE(files.FolderExists(q(folder.path() + "/")));
    EXPECT_FALSE(files.FolderExists(q(folder.file("a.lad"))));
    // Blank text counts as no folder, not as the current one.
    EXPECT_FALSE(files.FolderExists("   "));
    EXPECT_FALSE(files.FolderExists(""));
}

TEST_F(FileSystem, GetFolderContentsMatchesPatternsWithoutCase) {
    for (const char* name : {"a.tmp", "B.TMP", "c.lad", "noext"}) writeBytes(folder.file(name), "12345");
    std::filesystem::create_directory(folder.file("Sub.tmp"));
    // The entry already present shows that matches are appended, while the returned 2 counts only
    // the added ones.
    QStringList entries = {"kept"};

    // Sub.tmp fits the pattern too but is left out: a last argument of 0 lists files, and 1 lists
    // folders.
    EXPECT_EQ(files.GetFolderContents(q(folder.path()), "*.TMP", 0, entries, 0), 2);
    EXPECT_EQ(entries, (QStringList{"kept", "a.tmp", "B.TMP"}));

    entries.clear();
    files.GetFolderContents(q(folder.path()), "*.*", 0, entries, 0);
    EXPECT_EQ(entries, (QStringList{"a.tmp", "B.TMP", "c.lad", "noext"})) << "every name, with a dot or not";

    entries.clear();
    // Patterns separated by commas are applied in turn, so c.lad comes before the tmp files
    // although it sorts after them by name. The blank after the comma is ignored.
    files.GetFolderContents(q(folder.path()), "*.lad, ?.tmp", 0, entries, 0);
    EXPECT_EQ(entries, (QStringList{"c.lad", "a.tmp", "B.TMP"}));

    entries.clear();
    files.GetFolderContents(q(folder.path()), "*", 0, entries, 1);
    EXPECT_EQ(entries, QStringList{"Sub.tmp"});

    entries.clear();
    // A missing folder gives -1, so the result must be checked before it is used as a count.
    EXPECT_EQ(files.GetFolderContents(q(folder.file("missing")), "*.*", 0, entries, 0), -1);
}

TEST_F(FileSystem, GetFolderContentsDescribesEachEntryWhenAsked) {
    // 2048 bytes are 2 * 1024 and must print as 2.00 kB, so a kB here is 1024 bytes.
    writeBytes(folder.file("a.lad"), std::string(2048, 'x'));
    QStringList entries;
    files.GetFolderContents(q(folder.path()), "a.lad", 1, entries, 0);
    ASSERT_EQ(entries.size(), 1);
    const QStringList fields = entries.front().split(',');
    // Asserted because the indexing below needs all four fields.
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0], "a.lad");
    EXPECT_EQ(fields[1], "2.00 kB");
    EXPECT_EQ(fields[3].size(), 19) << fields[3].toStdString();
}

TEST_F(FileSystem, APatternWithoutWildcardsNamesOneEntryExactly) {
    // Two names that differ only in case can lie side by side on a Linux file system, so a plain
    // name must pick exactly one of them, while a wildcard takes both.
    writeBytes(folder.file("Plan.lad"), "x");
    writeBytes(folder.file("plan.lad"), "y");
    EXPECT_EQ(folderEntriesMatching(q(folder.path()), "plan.lad", false), QStringList{"plan.lad"});
    QStringList both = folderEntriesMatching(q(folder.path()), "P*.LAD", false);
    // Sorted because the check is about which names match, not about their order.
    both.sort();
    EXPECT_EQ(both, (QStringList{"Plan.lad", "plan.lad"}));
}

TEST_F(FileSystem, CreateFolderMakesOneLevel) {
    QString error;
    EXPECT_EQ(files.CreateFolder(q(folder.file("new")), error), 0);
    EXPECT_TRUE(files.FolderExists(q(folder.file("new"))));
    EXPECT_EQ(files.CreateFolder(q(folder.file("new")), error), 0) << "an existing folder is fine";
    // The parent "a" is missing, and only the last level is made.
    EXPECT_EQ(files.CreateFolder(q(folder.file("a/b")), error), 76);
    EXPECT_EQ(error, "Path not found");
    writeBytes(folder.file("file"), "x");
    // A plain file of that name is an error, unlike an existing folder.
    EXPECT_EQ(files.CreateFolder(q(folder.file("file")), error), 58);
}

TEST_F(FileSystem, CopyFileReplacesTheTargetWhole) {
    writeBytes(folder.file("source"), "new contents");
    // The old contents are the longer ones, so a copy that wrote over them without truncating
    // would leave a tail behind.
    writeBytes(folder.file("target"), "old and longer contents");
    QString error;
    EXPECT_EQ(files.CopyFile(q(folder.file("source")), q(folder.file("target")), error), 0);
    EXPECT_EQ(readBytes(folder.file("target")), "new contents");
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"source", "target"})) << "no temporary file is left";

    // A failed copy must leave the earlier target as it was.
    EXPECT_EQ(files.CopyFile(q(folder.file("none")), q(folder.file("target")), error), 53);
    EXPECT_EQ(error, "File not found");
    EXPECT_EQ(readBytes(folder.file("target")), "new contents");
    EXPECT_EQ(files.CopyFile(q(folder.file("source")), q(folder.file("no/target")), error), 76);
}

TEST_F(FileSystem, CopyAndMoveFolders) {
    std::filesystem::create_directories(folder.file("src/inner"));
    writeBytes(folder.file("src/inner/a.txt"), "a");
    // The blanks round the target must be trimmed, or the next line would find nothing under copy.
    EXPECT_TRUE(files.CopyFolder(q(folder.file("src")), q(" " + folder.file("copy") + " "), false));
    EXPECT_EQ(readBytes(folder.file("copy/inner/a.txt")), "a");
    // Passing true makes it a move, so the source folder is gone afterwards.
    EXPECT_TRUE(files.CopyFolder(q(folder.file("copy")), q(folder.file("moved")), true));
    EXPECT_FALSE(files.FolderExists(q(folder.file("copy"))));
    EXPECT_EQ(readBytes(folder.file("moved/inner/a.txt")), "a");
    EXPECT_FALSE(files.CopyFolder(q(folder.file("none")), q(folder.file("x")), false));
}

TEST_F(FileSystem, DeleteFolderDeletesATreeButNeverRootOrHome) {
    std::filesystem::create_directories(folder.file("tree/inner"));
    writeBytes(folder.file("tree/inner/a.txt"), "a");
    EXPECT_TRUE(files.DeleteFolder(q(folder.file("tree"))));
    EXPECT_FALSE(files.FolderExists(q(folder.file("tree"))));
    // Deleting a missing folder fails here, whereas DeleteFolderResult counts it as done.
    EXPECT_FALSE(files.DeleteFolder(q(folder.file("tree"))));
    EXPECT_FALSE(files.DeleteFolder("/"));

    std::filesystem::create_directory(folder.file("home"));
    writeBytes(folder.file("home/keep"), "k");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(folder.file("home")));
    // The home folder must be recognised even when written with a trailing slash or through "..",
    // so comparing the raw text would not be enough.
    EXPECT_FALSE(files.DeleteFolder(q(folder.file("home/"))));
    EXPECT_FALSE(files.DeleteFolder(q(folder.file("home/../home"))));
    qputenv("HOME", home);
    EXPECT_EQ(readBytes(folder.file("home/keep")), "k");
}

} // namespace
} // namespace file_io_test
