// FileErrorResult helpers over the file-system class and the platform's files.

#include "app/base/file_helpers.h"

#include "app/base/app_message_box.h"
#include "app/base/file_io.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/errors.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {
namespace {

namespace kernel = platform::kernel;
using namespace platform::user;

// Tick counts tried one after another before a name is given up.
constexpr uint32_t kMaxNameAttempts = 10000;

// The message comes straight from the platform's table, so a number without a text keeps an empty
// message; ErrorDescription is the one that falls back to "Error n".
FileErrorResult failure(int32_t number) {
    return {number, QString::fromLatin1(kernel::runtimeErrorText(number))};
}

FileErrorResult fromErrno(int errnoValue) { return failure(kernel::errorFromErrno(errnoValue)); }

// lstat looks at the entry itself and does not follow links, so a symbolic link whose target is
// gone still counts as taking the name.
bool entryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Creates the file only when no entry of that name exists; errno tells why not.
bool createExclusively(const std::string& path) {
    // O_EXCL makes the test and the creation one step, so two processes trying the same name
    // cannot both succeed. The file stays behind, empty, to hold the name.
    const int descriptor = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}

// `done` is returned only when the copy succeeds, which lets CopyFileWithPrompt report how it
// succeeded; a failed copy replaces it with its own error and text.
FileErrorResult copyReporting(const QString& source, const QString& target, FileErrorResult done) {
    QString errorText;
    const int32_t error = cFileIO().CopyFile(source, target, errorText);
    return error == kernel::kNoError ? done : FileErrorResult{error, errorText};
}

} // namespace

bool IsExistingFile(const QString& path) { return cFileIO().FileExists(path); }

bool DirectoryExists(const QString& path) { return cFileIO().FolderExists(path); }

FileErrorResult CreateFolderIfMissing(const QString& path) {
    QString errorText;
    const int32_t error = cFileIO().CreateFolder(path, errorText);
    return {error, errorText};
}

FileErrorResult CreateOwnerOnlyFolder(const QString& path) {
    const std::string target = localPath(path);
    // Creates the path one level at a time: "/a/b" gives "/a", then "/a/b" when no further slash
    // is found. The search starts at 1 so that the leading slash is not taken as a level.
    for (size_t end = target.find('/', 1); ; end = target.find('/', end + 1)) {
        const std::string level = target.substr(0, end);
        // A level that already exists is accepted and, if it is a parent, keeps its permissions.
        if (!level.empty() && ::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return fromErrno(errno);
        if (end == std::string::npos) break;
    }
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return fromErrno(errno);
    // mkdir reports EEXIST for a plain file too, so the last level has to be checked for being a
    // folder.
    if (!S_ISDIR(info.st_mode)) return failure(kernel::kPathFileAccessError);
    // Tightens a folder that was there before: 0755 & 077 leaves 055, so it is set to 0700, while
    // 0700 leaves 0 and is not touched.
    if ((info.st_mode & 077) != 0 && ::chmod(target.c_str(), 0700) != 0) return fromErrno(errno);
    return {};
}

FileErrorResult DeleteFiles(const QString& pathPattern) {
    const QString folder = FolderPartOfPath(pathPattern);
    if (folder.trimmed().isEmpty() || isProtectedFolder(folder)) {
        return {-1, QStringLiteral("You can not delete all files at the root directory level.")};
    }
    if (!DirectoryExists(folder)) return failure(kernel::kPathNotFound);
    FileErrorResult result;
    for (const QString& name : folderEntriesMatching(folder, FileNameOfPath(pathPattern), false)) {
        // One failure does not stop the rest; the first error is the one reported. A pattern that
        // matches nothing counts as success.
        if (::unlink(localPath(CombinePath(folder, name)).c_str()) != 0 && result.number == 0) result = fromErrno(errno);
    }
    return result;
}

FileErrorResult DeleteFolderResult(const QString& path) {
    const int32_t error = removeFolderTree(path);
    // A folder that is already gone is what the caller wanted, so it counts as success.
    return error == kernel::kNoError || error == kernel::kPathNotFound ? FileErrorResult{} : failure(error);
}

FileErrorResult RenameFile(const QString& oldName, const QString& newName) {
    const std::string target = localPath(newName);
    // rename would silently replace an existing file, so a taken name is refused first.
    if (entryExists(target)) return failure(kernel::kFileAlreadyExists);
    return ::rename(localPath(oldName).c_str(), target.c_str()) == 0 ? FileErrorResult{} : fromErrno(errno);
}

// Returns an empty string when no name can be given. Without `create` the name is only known to be
// free at the moment of the test; with it the empty file already exists.
QString MakeUniqueTempFileName(const QString& folder, const QString& extension, bool create) {
    const QString trimmed = extension.trimmed();
    const QString suffix = trimmed.isEmpty() ? QStringLiteral("tmp") : trimmed;
    if (!DirectoryExists(folder) || suffix.contains('/')) return {};
    // Counting on from the tick count, not waiting for it to move, keeps the
    // names unique under a stopped clock too.
    uint32_t number = kernel::tickCount();
    // From a tick count of 5000 and a blank extension it tries "5000.tmp", then "5001.tmp", and so
    // on.
    for (uint32_t attempt = 0; attempt < kMaxNameAttempts; ++attempt, ++number) {
        const QString path = CombinePath(folder, QString::number(number) + '.' + suffix);
        const std::string bytes = localPath(path);
        if (create ? createExclusively(bytes) : !entryExists(bytes)) return path;
        // Any error but a taken name, such as a folder without write permission, would meet the
        // next number as well.
        if (create && errno != EEXIST) return {};
    }
    return {};
}

// The result number tells the outcome: 0 copied, -1 target kept, -2 cancelled, -3 overwritten, -4
// source missing, otherwise the copy's own error. The caller keeps `rememberedAnswer` from file to
// file, so that a "to all" answer settles the later ones without a question.
FileErrorResult CopyFileWithPrompt(const QString& source, const QString& target, bool ask, uint32_t buttonSet,
                                   int32_t& rememberedAnswer) {
    const QString from = source.trimmed();
    const QString to = target.trimmed();
    if (!IsExistingFile(from)) return {-4, "The file '" + from + "' could not be found"};
    if (!ask || !QFileInfo::exists(to)) return copyReporting(from, to, {});
    if (rememberedAnswer == IDYESTOALL) return copyReporting(from, to, {-3, "The file was overwritten."});
    if (rememberedAnswer == IDNOTOALL) return {-1, "The file was not overwritten."};

    const QString question =
        "The file '" + to + "' already exists. Do you wish to overwrite the existing file?";
    switch (AppMsgBox(question, buttonSet | MB_ICONQUESTION)) {
    case IDYES: return copyReporting(from, to, {-3, "The file was overwritten."});
    case IDYESTOALL:
        rememberedAnswer = IDYESTOALL;
        return copyReporting(from, to, {-3, "The files will be overwritten."});
    case IDNOTOALL: rememberedAnswer = IDNOTOALL; return {-1, "The files will not be overwritten."};
    case IDCANCEL: return {-2, "The operation has been canceled."};
    // A plain No ends here, as does any other answer; nothing is remembered, so the next file asks
    // again.
    default: return {-1, "The file was not overwritten."};
    }
}

// Compares sizes only, not contents; a missing file or a folder on either side gives false.
bool SameFileLength(const QString& path1, const QString& path2) {
    const QFileInfo first(path1);
    const QFileInfo second(path2);
    return first.isFile() && second.isFile() && first.size() == second.size();
}

QString GetDriveRoot(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("/");
    return IsDriveText(path) ? AddTrailingBackslash(path) : RemoveTrailingBackslash(path);
}

bool IsDriveText(const QString& path) { return cFileIO().IsValidDrive(path); }

QString AddTrailingBackslash(const QString& path) { return cFileIO().QualifyPath(path); }

QString RemoveTrailingBackslash(const QString& path) { return cFileIO().UnqualifyPath(path); }

} // namespace shell
