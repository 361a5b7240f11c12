/*
 * Exercises the shell file helpers on real files in a temporary folder, checking both the returned
 * number and text and what is left on disk. Success is 0 with an empty description, file errors
 * are positive numbers such as 53 or 76, and refusals and prompt outcomes are negative. The
 * prompting copy has its own fixture, where a message box recorder supplies the answers and keeps
 * the questions. The home folder and the clock are shared by the whole process, so tests that
 * change them put them back.
 */
#include "app/base/file_helpers.h"

#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace shell;
using namespace platform::user;
using testing_support::readBytes;
using testing_support::TemporaryFolder;
using testing_support::writeBytes;

QString q(const std::string& path) { return QString::fromStdString(path); }

// A mismatch is reported at the lines in here, not at the caller, so a caller that loops over
// cases needs SCOPED_TRACE to show which one failed.
void expectResult(const FileErrorResult& result, int32_t number, const QString& description) {
    EXPECT_EQ(result.number, number);
    EXPECT_EQ(result.description, description);
}

const QString kRootRefusal = "You can not delete all files at the root directory level.";

// googletest builds a new fixture object for each test, and with it a new TemporaryFolder, so
// tests can reuse names such as "a".
class FileHelpers : public ::testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(FileHelpers, ExistenceAndFolderCreation) {
    writeBytes(folder.file("a"), "x");
    EXPECT_TRUE(IsExistingFile(q(folder.file("a"))));
    EXPECT_FALSE(IsExistingFile(q(folder.path())));
    EXPECT_TRUE(DirectoryExists(q(folder.path())));
    expectResult(CreateFolderIfMissing(q(folder.file("made"))), 0, "");
    EXPECT_TRUE(DirectoryExists(q(folder.file("made"))));
    expectResult(CreateFolderIfMissing(q(folder.file("made"))), 0, "");
    // The parent x is missing, and this helper makes one level only, unlike CreateOwnerOnlyFolder
    // below.
    expectResult(CreateFolderIfMissing(q(folder.file("x/y"))), 76, "Path not found");
}

// The user's own folders (the running copies' folders, their autosave
// copies) are made with every missing level, none open to others.
TEST_F(FileHelpers, OwnerOnlyFoldersAreMadeWithTheirParentsAndClosedToOthers) {
    namespace fs = std::filesystem;
    // True if group or others hold any permission bit; the owner's bits are ignored, so mode 0700
    // gives false and 0750 gives true.
    const auto othersMay = [](const std::string& path) {
        return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
    };
    expectResult(CreateOwnerOnlyFolder(q(folder.file("state/maker/Temp"))), 0, "");
    for (const char* level : {"state", "state/maker", "state/maker/Temp"}) {
        EXPECT_TRUE(DirectoryExists(q(folder.file(level))));
        EXPECT_FALSE(othersMay(folder.file(level))) << level;
    }
    fs::create_directory(folder.file("open"));
    // Setting the permissions afterwards gets past the umask, which would have narrowed them at
    // creation, so the folder really starts open.
    fs::permissions(folder.file("open"), fs::perms::all);
    expectResult(CreateOwnerOnlyFolder(q(folder.file("open"))), 0, "");
    EXPECT_FALSE(othersMay(folder.file("open"))) << "a folder there already is closed too";
    writeBytes(folder.file("a file"), "x");
    // A plain file is refused both as the last level and as a parent. Only failure is required,
    // not a particular number.
    EXPECT_NE(CreateOwnerOnlyFolder(q(folder.file("a file"))).number, 0);
    EXPECT_NE(CreateOwnerOnlyFolder(q(folder.file("a file/below"))).number, 0);
}

TEST_F(FileHelpers, DeleteFilesDeletesTheMatchingFilesOnly) {
    // The two tmp names differ in case to show that matching ignores it. The folder dir.tmp fits
    // the pattern as well but must survive.
    for (const char* name : {"a.tmp", "B.TMP", "keep.lad"}) writeBytes(folder.file(name), "x");
    std::filesystem::create_directory(folder.file("dir.tmp"));
    expectResult(DeleteFiles(q(folder.file("*.TMP"))), 0, "");
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"dir.tmp", "keep.lad"}));
    expectResult(DeleteFiles(q(folder.file("*.none"))), 0, "");  // matching nothing is success
    expectResult(DeleteFiles(q(folder.file("keep.lad"))), 0, "");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"dir.tmp"});
    // A missing folder is an error, whereas a pattern that matches nothing in an existing folder
    // is not.
    expectResult(DeleteFiles(q(folder.file("missing/*.*"))), 76, "Path not found");
}

TEST_F(FileHelpers, DeleteFilesRefusesRootHomeAndNoFolder) {
    std::filesystem::create_directory(folder.file("home"));
    writeBytes(folder.file("home/keep"), "k");
    const QByteArray home = qgetenv("HOME");
    // HOME points at a scratch folder, so the home cases never touch the real one.
    qputenv("HOME", QByteArray::fromStdString(folder.file("home")));
    // The second pattern reaches the root only once its ".." is resolved, the next two name no
    // folder at all, and the last shows that even a single named file directly in the home folder
    // is refused.
    for (const QString& pattern : {QString("/*.*"), QString("/etc/../*.tmp"), QString("*.*"), QString("  "),
                                   q(folder.file("home/*.*")), q(folder.file("home/keep"))}) {
        expectResult(DeleteFiles(pattern), -1, kRootRefusal);
    }
    qputenv("HOME", home);
    EXPECT_EQ(readBytes(folder.file("home/keep")), "k");
}

TEST_F(FileHelpers, DeleteFolderResultCountsAMissingFolderAsDone) {
    std::filesystem::create_directories(folder.file("tree/inner"));
    expectResult(DeleteFolderResult(q(folder.file("tree"))), 0, "");
    EXPECT_FALSE(DirectoryExists(q(folder.file("tree"))));
    expectResult(DeleteFolderResult(q(folder.file("tree"))), 0, "");
    // The root gives a permission error here, not the refusal text that DeleteFiles uses.
    expectResult(DeleteFolderResult("/"), 70, "Permission denied");
}

TEST_F(FileHelpers, RenameFileMovesButNeverReplaces) {
    writeBytes(folder.file("old"), "o");
    writeBytes(folder.file("taken"), "t");
    std::filesystem::create_directory(folder.file("sub"));
    expectResult(RenameFile(q(folder.file("old")), q(folder.file("sub/new"))), 0, "");
    EXPECT_EQ(readBytes(folder.file("sub/new")), "o");
    // A plain POSIX rename would silently replace the target, so its old content is checked as
    // well as the error.
    expectResult(RenameFile(q(folder.file("sub/new")), q(folder.file("taken"))), 58, "File already exists");
    EXPECT_EQ(readBytes(folder.file("taken")), "t");
    expectResult(RenameFile(q(folder.file("none")), q(folder.file("other"))), 53, "File not found");
}

TEST_F(FileHelpers, UniqueTempNamesCountOnFromAStoppedClock) {
    // With the clock stopped at 1000 each call starts from the same number. 1000.tmp is free,
    // 1000.lad is free because its extension differs, and the third call finds 1000.tmp taken and
    // counts on to 1001.
    platform::kernel::useManualClock(1000, {});
    // An empty extension becomes tmp. Passing true creates the file, empty, which is what makes
    // the name taken for the third call.
    const QString first = MakeUniqueTempFileName(q(folder.path()), "", true);
    // The slash after the folder and the blanks round the extension make no difference to the
    // name.
    const QString second = MakeUniqueTempFileName(q(folder.path() + "/"), " lad ", true);
    // With false only a name is returned, so 1001.tmp is not among the entries afterwards.
    const QString third = MakeUniqueTempFileName(q(folder.path()), "tmp", false);
    platform::kernel::useSystemClock();
    EXPECT_EQ(first, q(folder.file("1000.tmp")));
    EXPECT_EQ(second, q(folder.file("1000.lad")));
    EXPECT_EQ(third, q(folder.file("1001.tmp"))) << "1000.tmp is taken";
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"1000.tmp", "1000.lad"})) << "only the created names exist";
    EXPECT_EQ(readBytes(folder.file("1000.tmp")), "");
}

TEST_F(FileHelpers, UniqueTempNamesNeedAnExistingFolderAndASafeExtension) {
    EXPECT_EQ(MakeUniqueTempFileName(q(folder.file("missing")), "tmp", true), "");
    // This extension would lead out of the folder, so no name is given and nothing is created.
    EXPECT_EQ(MakeUniqueTempFileName(q(folder.path()), "../x", true), "");
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(FileHelpers, SameFileLengthComparesTwoExistingFiles) {
    writeBytes(folder.file("a"), "123");
    writeBytes(folder.file("b"), "abc");
    writeBytes(folder.file("c"), "abcd");
    EXPECT_TRUE(SameFileLength(q(folder.file("a")), q(folder.file("b"))));
    EXPECT_FALSE(SameFileLength(q(folder.file("a")), q(folder.file("c"))));
    EXPECT_FALSE(SameFileLength(q(folder.file("a")), q(folder.file("none"))));
}

TEST(DriveRoot, RootIsTheOneDriveAndOtherPathsLoseOneSlash) {
    EXPECT_EQ(GetDriveRoot(""), "/");
    EXPECT_EQ(GetDriveRoot("/"), "/");
    EXPECT_EQ(GetDriveRoot("/data/"), "/data");
    EXPECT_EQ(GetDriveRoot("/data"), "/data");
    EXPECT_TRUE(IsDriveText("/"));
    // Despite their names, this pair adds and removes a forward slash.
    EXPECT_EQ(AddTrailingBackslash("/data"), "/data/");
    EXPECT_EQ(RemoveTrailingBackslash("/data/"), "/data");
}

// The source holds "new" and the target "old", so reading the target tells whether a copy took
// place.
class CopyWithPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        writeBytes(folder.file("source"), "new");
        writeBytes(folder.file("target"), "old");
    }

    FileErrorResult copy(bool ask = true) {
        // The blanks round the source path show that it is trimmed before use.
        return CopyFileWithPrompt(q(" " + folder.file("source") + " "), q(folder.file("target")), ask,
                                  MB_YESNOTOALLCANCEL, remembered);
    }
    std::string target() { return readBytes(folder.file("target")); }

    TemporaryFolder folder;
    // Takes the place of a real message box: answers are queued ahead, and each question asked is
    // kept for checking.
    MessageBoxRecorder messages;
    // Carries an answer for all files from one copy to the next; 0 means none has been given.
    int32_t remembered = 0;
};

TEST_F(CopyWithPrompt, EachAnswerGivesItsResult) {
    struct Case {
        int32_t answer;
        int32_t number;
        const char* description;
        bool copied;
        int32_t remembered;
    };
    // Only the two answers for all files end up in remembered, and IDOK counts as a no. A copy
    // made after a yes gives -3, which sets it apart from the 0 of a copy that raised no question.
    const Case cases[] = {
        {IDNO, -1, "The file was not overwritten.", false, 0},
        {IDCANCEL, -2, "The operation has been canceled.", false, 0},
        {IDYES, -3, "The file was overwritten.", true, 0},
        {IDYESTOALL, -3, "The files will be overwritten.", true, IDYESTOALL},
        {IDNOTOALL, -1, "The files will not be overwritten.", false, IDNOTOALL},
        {IDOK, -1, "The file was not overwritten.", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both are reset for each case: a yes leaves "new" in the target, and a remembered answer
        // would silence the next question.
        writeBytes(folder.file("target"), "old");
        remembered = 0;
        messages.answerNext(c.answer);
        expectResult(copy(), c.number, c.description);
        EXPECT_EQ(target(), c.copied ? "new" : "old");
        EXPECT_EQ(remembered, c.remembered);
    }
    // Each case must have asked exactly once. This is an ASSERT because front() below needs a
    // request to exist.
    ASSERT_EQ(messages.requests().size(), std::size(cases));
    const MessageBoxRequest& question = messages.requests().front();
    EXPECT_EQ(question.text, "The file '" + folder.file("target") +
                                 "' already exists. Do you wish to overwrite the existing file?");
    EXPECT_EQ(question.style, MB_YESNOTOALLCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(question.caption, "The Trellisande");
}

TEST_F(CopyWithPrompt, ARememberedAnswerIsGivenWithoutAsking) {
    messages.answerNext(IDYESTOALL);
    copy();
    writeBytes(folder.file("target"), "old");
    // A remembered yes reports the text for a single file, not the plural one given when the
    // answer was chosen.
    expectResult(copy(), -3, "The file was overwritten.");
    EXPECT_EQ(target(), "new");
    EXPECT_EQ(messages.requests().size(), 1u) << "the second file is copied unasked";

    remembered = IDNOTOALL;
    writeBytes(folder.file("target"), "old");
    expectResult(copy(), -1, "The file was not overwritten.");
    EXPECT_EQ(target(), "old");
    EXPECT_EQ(messages.requests().size(), 1u);
}

TEST_F(CopyWithPrompt, CopiesUnaskedWhereThereIsNothingToOverwriteOrNoQuestion) {
    // With ask false an existing target is replaced and the result is a plain 0, not -3.
    expectResult(copy(false), 0, "");
    EXPECT_EQ(target(), "new");
    std::filesystem::remove(folder.file("target"));
    expectResult(copy(), 0, "");
    EXPECT_EQ(target(), "new");
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(CopyWithPrompt, AMissingSourceOrAFailedCopyIsReported) {
    const std::string missing = folder.file("none");
    // The missing source is noticed before any question is put, although the target exists and
    // asking is on.
    expectResult(CopyFileWithPrompt(q(missing), q(folder.file("target")), true, MB_YESNO, remembered), -4,
                 q("The file '" + missing + "' could not be found"));
    // Here the source exists but the target's folder does not, so the copy itself fails and the
    // file error is handed back.
    expectResult(CopyFileWithPrompt(q(folder.file("source")), q(folder.file("no/target")), false, MB_YESNO,
                                    remembered),
                 76, "Path not found");
    EXPECT_EQ(target(), "old");
    EXPECT_TRUE(messages.requests().empty());
}

} // namespace
