/*
 * Checks what the file functions answer in error numbers, positions and lengths, and which bytes
 * they leave on disk. Most tests take a path in the fixture's folder, open it through ScopedFile
 * or openFile, pass the resulting handle to the free functions, and read the file back by name.
 * The ReplacingFile tests follow a save from open through writes to commit, and list the folder,
 * where a leftover temporary file would show. The tests without the fixture need no folder: they
 * pass handles that were not opened, or check the tables of error numbers and texts.
 */
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::kernel;

// A fresh folder per test, removed after.
class FilesTest : public ::testing::Test {
protected:
    // Creates nothing, so the tests also use it to name files and folders that must be missing.
    std::string path(const std::string& name) const { return m_folder.file(name); }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        testing_support::writeBytes(path(name), bytes);
    }
    // Reads by name and not through the handle under test. Tests call it while that handle is
    // still open, so a match also shows that the write has already reached the file.
    std::string readBytes(const std::string& name) const { return testing_support::readBytes(path(name)); }
    std::set<std::string> entries() const { return m_folder.entries(); }

    // A member, so it outlives the local ScopedFile and ReplacingFile objects of a test body:
    // their destructors have run before the folder goes.
    testing_support::TemporaryFolder m_folder;
};

TEST_F(FilesTest, OpenFailuresGiveTheirErrorNumbers) {
    writeBytes("plain.txt", "x");
    struct Case {
        const char* name;
        std::string path;
        FileMode mode;
        int32_t error;
    };
    // The last part of a path and the folders before it fail differently: missing.dat is a file
    // not found, missing/a.dat a path not found. ReadWrite and Replace create a missing file but
    // not its folder. POSIX lets a folder be opened for reading, so that row needs a refusal by
    // the file layer itself.
    const Case cases[] = {
        {"missing file", path("missing.dat"), FileMode::Read, kFileNotFound},
        {"missing folder, reading", path("missing/a.dat"), FileMode::Read, kPathNotFound},
        {"missing folder, read-write", path("missing/a.dat"), FileMode::ReadWrite, kPathNotFound},
        {"missing folder, replacing", path("missing/a.dat"), FileMode::Replace, kPathNotFound},
        {"a file on the way", path("plain.txt/a.dat"), FileMode::Read, kPathNotFound},
        {"a folder", m_folder.path(), FileMode::Read, kPathFileAccessError},
        {"empty name", "", FileMode::Read, kBadFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a number other than 0, so that the last check proves a failed open sets the
        // handle to 0 and does not just leave it as it was.
        FileHandle handle = 99;
        EXPECT_EQ(openFile(c.path, c.mode, handle), c.error);
        EXPECT_EQ(handle, 0);
    }
}

TEST_F(FilesTest, ReadPastEndConsumesNothing) {
    writeBytes("data.bin", "abcdef");
    ScopedFile file;
    ASSERT_EQ(file.open(path("data.bin"), FileMode::Read), kNoError);
    char buffer[4] = {};
    ASSERT_EQ(readFile(file.handle(), buffer, 4), kNoError);
    EXPECT_EQ(std::string(buffer, 4), "abcd");

    // A read is all or nothing. After 4 of the 6 bytes, 2 are left; asking for 3 fails and the
    // position stays at 4, so a following request for 2 still gets "ef".
    EXPECT_EQ(readFile(file.handle(), buffer, 3), kInputPastEnd);
    EXPECT_EQ(filePosition(file.handle()), 4);

    ASSERT_EQ(readFile(file.handle(), buffer, 2), kNoError);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(readFile(file.handle(), buffer, 1), kInputPastEnd);
}

TEST_F(FilesTest, PositionFollowsWritesReadsAndSeeks) {
    ScopedFile file;
    ASSERT_EQ(file.open(path("data.bin"), FileMode::ReadWrite), kNoError);
    EXPECT_EQ(filePosition(file.handle()), 0);
    ASSERT_EQ(writeFile(file.handle(), "hello world", 11), kNoError);
    EXPECT_EQ(filePosition(file.handle()), 11);
    // The length counts the bytes just written, with no flush or close before it.
    EXPECT_EQ(fileLength(file.handle()), 11);

    ASSERT_EQ(seekFile(file.handle(), 6), kNoError);
    char buffer[5] = {};
    ASSERT_EQ(readFile(file.handle(), buffer, 5), kNoError);
    EXPECT_EQ(std::string(buffer, 5), "world");

    // Reading and writing share one position. The read of "world" left it at 11, so without this
    // seek the "J" would land after the text instead of over the "h".
    ASSERT_EQ(seekFile(file.handle(), 0), kNoError);
    ASSERT_EQ(writeFile(file.handle(), "J", 1), kNoError);
    EXPECT_EQ(filePosition(file.handle()), 1);
    // A seek before the start is refused with an error number and not moved to 0.
    EXPECT_EQ(seekFile(file.handle(), -1), kIllegalFunctionCall);
    EXPECT_EQ(readBytes("data.bin"), "Jello world");
}

TEST_F(FilesTest, WritePastEndFillsTheGapWithZeros) {
    ScopedFile file;
    ASSERT_EQ(file.open(path("data.bin"), FileMode::Replace), kNoError);
    ASSERT_EQ(writeFile(file.handle(), "ab", 2), kNoError);
    // Seeking past the end is allowed and does not lengthen the file: the length stays 2 until
    // something is written. The one byte written at 5 then makes it 5 + 1 = 6, and bytes 2 to 4
    // read as zeros.
    ASSERT_EQ(seekFile(file.handle(), 5), kNoError);
    EXPECT_EQ(fileLength(file.handle()), 2);
    ASSERT_EQ(writeFile(file.handle(), "c", 1), kNoError);
    EXPECT_EQ(fileLength(file.handle()), 6);
    EXPECT_EQ(filePosition(file.handle()), 6);
    // The length 6 has to be given, because a string made from the literal alone would end at the
    // first zero byte, after "ab".
    EXPECT_EQ(readBytes("data.bin"), std::string("ab\0\0\0c", 6));
}

TEST_F(FilesTest, HandlesOnOneFileKeepTheirOwnPositions) {
    writeBytes("data.bin", "0123456789");
    ScopedFile first;
    ScopedFile second;
    ASSERT_EQ(first.open(path("data.bin"), FileMode::Read), kNoError);
    ASSERT_EQ(second.open(path("data.bin"), FileMode::Read), kNoError);
    EXPECT_NE(first.handle(), second.handle());
    char buffer[3] = {};
    ASSERT_EQ(readFile(first.handle(), buffer, 3), kNoError);
    // The position belongs to the handle and not to the file: the first handle stands at 3, yet
    // the second still reads '0' and not '3'.
    EXPECT_EQ(filePosition(second.handle()), 0);
    ASSERT_EQ(readFile(second.handle(), buffer, 1), kNoError);
    EXPECT_EQ(buffer[0], '0');
}

TEST_F(FilesTest, ModesCreateKeepOrTruncate) {
    struct Case {
        const char* name;
        FileMode mode;
        bool exists;
        int64_t length;
    };
    // A length of 3 means that "abc" survived the open, 0 that the file was emptied or is new.
    // Reading a missing file has no row here, since it is an error and is checked with the other
    // open failures.
    const Case cases[] = {
        {"read keeps", FileMode::Read, true, 3},
        {"read-write keeps", FileMode::ReadWrite, true, 3},
        {"read-write creates", FileMode::ReadWrite, false, 0},
        {"replace truncates", FileMode::Replace, true, 0},
        {"replace creates", FileMode::Replace, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row leaves data.bin behind, so each row starts by removing it; fs::remove
        // accepts a name that does not exist. The ScopedFile is local to the loop body, so the
        // previous handle is closed by then.
        fs::remove(path("data.bin"));
        if (c.exists) writeBytes("data.bin", "abc");
        ScopedFile file;
        ASSERT_EQ(file.open(path("data.bin"), c.mode), kNoError);
        EXPECT_EQ(fileLength(file.handle()), c.length);
    }
}

TEST_F(FilesTest, WritingThroughAReadHandleIsBadFileMode) {
    writeBytes("data.bin", "abc");
    ScopedFile file;
    ASSERT_EQ(file.open(path("data.bin"), FileMode::Read), kNoError);
    // The open succeeds and the mode is judged at the write. The refused write must leave the
    // bytes alone too.
    EXPECT_EQ(writeFile(file.handle(), "x", 1), kBadFileMode);
    EXPECT_EQ(readBytes("data.bin"), "abc");
}

TEST_F(FilesTest, OpenForReadingFindsTheNameInAnotherCase) {
    writeBytes("Settings.INI", "x");
    ScopedFile file;
    // On a file system that tells case apart, a plain open of this name would miss Settings.INI,
    // so opening has to look for the name in other cases. Reading the 'x' proves that the existing
    // file was found.
    ASSERT_EQ(file.open(path("settings.ini"), FileMode::Read), kNoError);
    char byte = 0;
    ASSERT_EQ(readFile(file.handle(), &byte, 1), kNoError);
    EXPECT_EQ(byte, 'x');
}

TEST_F(FilesTest, TruncatingCutsTheOpenFileAndKeepsThePosition) {
    writeBytes("data.bin", "0123456789");
    ScopedFile file;
    ASSERT_EQ(file.open(path("data.bin"), FileMode::ReadWrite), kNoError);
    ASSERT_EQ(seekFile(file.handle(), 8), kNoError);
    // The position stays at 8 although the file now ends at 4, so a handle may stand past the end
    // after a cut just as after a seek.
    ASSERT_EQ(truncateFile(file.handle(), 4), kNoError);
    EXPECT_EQ(fileLength(file.handle()), 4);
    EXPECT_EQ(filePosition(file.handle()), 8);
    EXPECT_EQ(readBytes("data.bin"), "0123");
    EXPECT_EQ(truncateFile(file.handle(), -1), kIllegalFunctionCall);
    EXPECT_EQ(truncateFile(123456, 0), kBadFileNameOrNumber);

    ScopedFile reader;
    // The first handle is still open for reading and writing; with the default lock that does not
    // stop a reader.
    ASSERT_EQ(reader.open(path("data.bin"), FileMode::Read), kNoError);
    EXPECT_EQ(truncateFile(reader.handle(), 0), kBadFileMode);
    EXPECT_EQ(readBytes("data.bin"), "0123");
}

TEST_F(FilesTest, LocksDecideWhichSecondOpenIsRefused) {
    writeBytes("data.bin", "abc");
    struct Case {
        const char* name;
        FileLock held;
        FileLock wanted;
        int32_t error;
    };
    // A lock counts only against opens that ask for one too: None goes with Exclusive in either
    // order, and of the locked pairs only two Shared ones go together.
    const Case cases[] = {
        {"reader beside a reader", FileLock::Shared, FileLock::Shared, kNoError},
        {"writer beside a reader", FileLock::Shared, FileLock::Exclusive, kPermissionDenied},
        {"reader beside a writer", FileLock::Exclusive, FileLock::Shared, kPermissionDenied},
        {"writer beside a writer", FileLock::Exclusive, FileLock::Exclusive, kPermissionDenied},
        {"unlocked open beside a writer", FileLock::Exclusive, FileLock::None, kNoError},
        {"writer beside an unlocked open", FileLock::None, FileLock::Exclusive, kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFile first;
        // Both opens use ReadWrite, so that the lock alone decides the outcome. They also happen
        // in one process, so the refusal must work between two handles of the same process; POSIX
        // record locks, which belong to the process, would not give that by themselves.
        ASSERT_EQ(first.open(path("data.bin"), FileMode::ReadWrite, c.held), kNoError);
        ScopedFile second;
        EXPECT_EQ(second.open(path("data.bin"), FileMode::ReadWrite, c.wanted), c.error);
        // A refused open must leave the handle at 0 and a granted one must not; comparing the two
        // conditions covers both kinds of row.
        EXPECT_EQ(second.handle() != 0, c.error == kNoError);
    }
}

TEST_F(FilesTest, ClosingReleasesTheLock) {
    writeBytes("data.bin", "abc");
    ScopedFile first;
    ASSERT_EQ(first.open(path("data.bin"), FileMode::ReadWrite, FileLock::Exclusive), kNoError);
    ScopedFile second;
    ASSERT_EQ(second.open(path("data.bin"), FileMode::Read, FileLock::Shared), kPermissionDenied);
    // Closes by hand to get the result of closeFile while first is still in scope. The same second
    // object is then opened again, so a refused open must leave a ScopedFile usable.
    ASSERT_EQ(closeFile(first.release()), kNoError);
    EXPECT_EQ(second.open(path("data.bin"), FileMode::Read, FileLock::Shared), kNoError);
}

TEST(Files, HandlesThatAreNotOpenAreRefused) {
    char buffer[1] = {};
    // 0 is what a failed open gives back, -1 is negative, and 123456 is a number that no open here
    // has returned.
    for (const FileHandle handle : {0, -1, 123456}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(closeFile(handle), kBadFileNameOrNumber);
        EXPECT_EQ(readFile(handle, buffer, 1), kBadFileNameOrNumber);
        EXPECT_EQ(writeFile(handle, buffer, 1), kBadFileNameOrNumber);
        EXPECT_EQ(seekFile(handle, 0), kBadFileNameOrNumber);
        EXPECT_EQ(flushFile(handle), kBadFileNameOrNumber);
        // Position and length are returned directly, with no separate error number. -1 marks the
        // failure, because 0 is a valid answer for both.
        EXPECT_EQ(filePosition(handle), -1);
        EXPECT_EQ(fileLength(handle), -1);
    }
}

TEST_F(FilesTest, ClosedHandleIsNoLongerOpen) {
    FileHandle handle = 0;
    // Uses openFile without a ScopedFile, so that closeFile is called exactly twice by the test
    // itself and the second call meets a handle that was valid a moment ago.
    ASSERT_EQ(openFile(path("data.bin"), FileMode::ReadWrite, handle), kNoError);
    EXPECT_EQ(closeFile(handle), kNoError);
    EXPECT_EQ(closeFile(handle), kBadFileNameOrNumber);
    EXPECT_EQ(filePosition(handle), -1);
}

TEST_F(FilesTest, ReplacingFileWithoutCommitLeavesTheTargetUntouched) {
    writeBytes("data.bin", "old");
    {
        // The inner scope ends without a commit, so the destructor has run before the checks. The
        // written bytes must have gone to another file than data.bin, and that file must be gone
        // again.
        ReplacingFile file(path("data.bin"));
        ASSERT_EQ(file.open(), kNoError);
        ASSERT_EQ(writeFile(file.handle(), "new", 3), kNoError);
    }
    EXPECT_EQ(readBytes("data.bin"), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"data.bin"});
}

TEST_F(FilesTest, ReplacingFileCommitReplacesOrCreatesTheTarget) {
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "existing target" : "new target");
        fs::remove(path("data.bin"));
        if (exists) writeBytes("data.bin", "old contents");
        ReplacingFile file(path("data.bin"));
        ASSERT_EQ(file.open(), kNoError);
        ASSERT_EQ(writeFile(file.handle(), "new", 3), kNoError);
        ASSERT_EQ(file.commit(), kNoError);
        // The object is still alive here, so commit itself, and not the destructor, has to put the
        // new contents in place and leave no temporary file behind.
        EXPECT_EQ(readBytes("data.bin"), "new");
        EXPECT_EQ(entries(), std::set<std::string>{"data.bin"});
    }
}

TEST_F(FilesTest, ReplacingFileKeepsTheReplacedFilesRights) {
    writeBytes("data.bin", "old contents");
    // These rights are 0640. The new contents are written to another file that takes over the
    // name, so the rights must be carried across; otherwise the target would end up with those the
    // new file was created with.
    fs::permissions(path("data.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ReplacingFile file(path("data.bin"));
    ASSERT_EQ(file.open(), kNoError);
    ASSERT_EQ(writeFile(file.handle(), "new", 3), kNoError);
    ASSERT_EQ(file.commit(), kNoError);
    // The mask keeps the nine read, write and execute bits and drops the set-id and sticky bits
    // from the comparison.
    EXPECT_EQ(fs::status(path("data.bin")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save cut short (its process gone without a word) leaves its temporary
// file; the next replacement of that file removes it, and only what no live
// writer holds: a second writer's file, another file's and the user's stay.
TEST_F(FilesTest, ReplacingFileRemovesWhatACutReplacementOfItsTargetLeft) {
    writeBytes("data.bin", "old");
    // The child must leave through _exit whether its open worked or not, or it would go on to run
    // the remaining tests a second time. It makes no assertions, since they would be recorded only
    // in the child's copy of the results; a failed open shows up below as a folder without a
    // temporary file.
    const pid_t cut = ::fork();
    ASSERT_GE(cut, 0);
    if (cut == 0) {
        ReplacingFile file(path("data.bin"));
        if (file.open() == kNoError) writeFile(file.handle(), "half", 4);
        ::_exit(0);  // no destructor runs, as in a killed process
    }
    int status = 0;
    // Waits until the child has ended, because until then its temporary file still has a live
    // writer and must not be removed.
    ASSERT_EQ(::waitpid(cut, &status, 0), cut);
    std::set<std::string> left = entries();
    left.erase("data.bin");
    ASSERT_EQ(left.size(), 1u);
    const std::string stale = *left.begin();
    EXPECT_TRUE(stale.starts_with(".data.bin.trellisande-")) << stale;
    // Names close to that of a temporary file which must all survive: a plain backup, nothing
    // after the last dash, four characters after it, another target's name, and no marker in the
    // name.
    const std::set<std::string> others = {"data.bin.backup", ".data.bin.trellisande-", ".data.bin.trellisande-AB12",
                                          ".other.bin.trellisande-Ab12Cd", "data.bin.Ab12Cd"};
    for (const std::string& name : others) writeBytes(name, "keep");

    // Two writers of one target overlap: the second opens, writes and commits between the first
    // one's write and its commit. The cleanup must take the stale file but pass over the one that
    // live still holds, or live's commit would fail.
    ReplacingFile live(path("data.bin"));
    ASSERT_EQ(live.open(), kNoError);
    ASSERT_EQ(writeFile(live.handle(), "first", 5), kNoError);
    ReplacingFile second(path("data.bin"));
    ASSERT_EQ(second.open(), kNoError);
    ASSERT_EQ(writeFile(second.handle(), "second", 6), kNoError);
    ASSERT_EQ(second.commit(), kNoError) << "a second writer's save";
    EXPECT_EQ(entries().count(stale), 0u) << "the cut save's file";
    ASSERT_EQ(live.commit(), kNoError) << "the first writer's file was left alone";
    // The last commit wins, not the last write: "second" was in place until live committed.
    EXPECT_EQ(readBytes("data.bin"), "first");
    std::set<std::string> expected = others;
    expected.insert("data.bin");
    EXPECT_EQ(entries(), expected);
}

TEST_F(FilesTest, ReplacingFileInAMissingFolderFails) {
    ReplacingFile file(path("missing/data.bin"));
    EXPECT_EQ(file.open(), kPathNotFound);
    // After a failed open there is nothing to commit. The error keeps a caller that ignored the
    // result of open from taking the save for done.
    EXPECT_EQ(file.commit(), kBadFileNameOrNumber);
}

TEST(RuntimeErrors, ErrnoValuesMapToClassicNumbers) {
    // The system reports ENOENT for a missing file and for a missing folder alike, and this
    // mapping gives file not found for both. The path not found that opening missing/a.dat must
    // give therefore needs a further check beyond errno.
    const std::pair<int, int32_t> cases[] = {
        {0, kNoError},           {ENOENT, kFileNotFound},        {ENOTDIR, kPathNotFound},
        {EACCES, kPermissionDenied}, {ENOSPC, kDiskFull},         {EISDIR, kPathFileAccessError},
        {EBADF, kBadFileNameOrNumber}, {EMFILE, kTooManyFiles},   {EIO, kDeviceIoError},
        {EXDEV, kRenameAcrossDisks},
    };
    for (const auto& [errnoValue, number] : cases) {
        SCOPED_TRACE(errnoValue);
        EXPECT_EQ(errorFromErrno(errnoValue), number);
    }
}

TEST(RuntimeErrors, NumbersHaveTheirTexts) {
    // A number without a text gives an empty one, also when it is negative or large, so callers
    // may pass any of these without checking first.
    const std::pair<int32_t, std::string_view> cases[] = {
        {kInputPastEnd, "Input past end"}, {kFileNotFound, "File not found"},
        {kPathNotFound, "Path not found"}, {kNoError, ""},
        {1000, ""},                        {-1, ""},
    };
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(runtimeErrorText(number), text);
    }
}

} // namespace
