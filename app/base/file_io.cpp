// The file-system class over QDir, std::filesystem and the platform's files.

#include "app/base/file_io.h"

#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace shell {
namespace {

namespace fs = std::filesystem;
namespace kernel = platform::kernel;

// Lists, creates, copies, moves and deletes files and folders and takes paths apart. A listing
// sends each comma-separated pattern to folderEntriesMatching, which filters a sorted directory
// listing through matchesPattern; entryInfo turns the names into rows when details are wanted.
// DeleteFolder goes through removeFolderTree, which asks isProtectedFolder before it removes
// anything, while a move in CopyFolder removes its source directly. The class holds no fields, so
// its calls depend on each other only through what is on disk.
constexpr int64_t kCopyChunk = 64 * 1024;
constexpr qsizetype kMaxSizeTextLength = 30;

QString describeError(int32_t number) { return QString::fromLatin1(kernel::runtimeErrorText(number)); }

bool sameCharacter(QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); }

// "*" runs of any characters, "?" one character; letter case ignored.
bool matchesWildcards(const QString& name, const QString& pattern) {
    qsizetype n = 0;
    qsizetype p = 0;
    // starAt is the last "*" passed, -1 while there is none to fall back on; resumeAt is the place
    // in the name where the text after that star is being tried.
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || sameCharacter(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt >= 0) {
            // On a mismatch the last star takes one more character and the rest of the pattern
            // starts again. For "abcb" and "*b" the star takes "a", the pattern runs out at "c",
            // so the star takes "ab" and then "abc", and the last "b" matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so only stars may be left over: "a*" matches "a", but "a?" does not.
    return p == pattern.size();
}

bool matchesPattern(const QString& name, const QString& pattern) {
    // Without this case the dot would have to be present, and a name such as "README" would be
    // left out.
    if (pattern == QLatin1String("*.*")) return true;
    // This comparison minds letter case, unlike the wildcard one. An empty pattern, as between the
    // commas of "a,,b", matches no entry.
    if (!pattern.contains('*') && !pattern.contains('?')) return name == pattern;
    return matchesWildcards(name, pattern);
}

QString dateText(const QDateTime& time) {
    // A time that is not known, such as a creation time the file system does not keep, gives empty
    // text, so the row still has its place for it.
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

// Name, size and the two times; the C locale keeps commas out of the size.
QString entryInfo(const QFileInfo& entry) {
    const QString size = QLocale::c().formattedDataSize(entry.size(), 2, QLocale::DataSizeTraditionalFormat);
    return QStringList{entry.fileName(), size.left(kMaxSizeTextLength), dateText(entry.birthTime()),
                       dateText(entry.lastModified())}
        .join(',');
}

// Every error returns before commit, which is the last step and the one that finishes the
// replacement of the target.
int32_t copyFileContents(const std::string& source, const std::string& target) {
    kernel::ScopedFile in;
    if (const int32_t error = in.open(source, kernel::FileMode::Read)) return error;
    kernel::ReplacingFile out(target);
    if (const int32_t error = out.open()) return error;
    std::vector<char> buffer(kCopyChunk);
    // The length is read once. 150000 bytes go in pieces of 65536, 65536 and 18928; an empty
    // source skips the loop and is still committed.
    for (int64_t left = kernel::fileLength(in.handle()); left > 0;) {
        const int64_t count = std::min(left, kCopyChunk);
        if (const int32_t error = kernel::readFile(in.handle(), buffer.data(), count)) return error;
        if (const int32_t error = kernel::writeFile(out.handle(), buffer.data(), count)) return error;
        left -= count;
    }
    return out.commit();
}

int32_t errorOf(const std::error_code& error) {
    return error ? kernel::errorFromErrno(error.value()) : kernel::kNoError;
}

} // namespace

QStringList folderEntriesMatching(const QString& folder, const QString& pattern, bool folders) {
    // Hidden brings in names that start with a dot, and System brings in entries such as sockets
    // and pipes when files are listed.
    const QDir::Filters kinds = folders ? QDir::Dirs : QDir::Files | QDir::System;
    const QStringList names = QDir(folder).entryList(kinds | QDir::Hidden | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
    QStringList matching;
    for (const QString& name : names) {
        if (matchesPattern(name, pattern)) matching.append(name);
    }
    return matching;
}

bool isProtectedFolder(const QString& folder) {
    // Canonical paths have links and ".." resolved, so a link to the home folder counts as the
    // home folder.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical == QLatin1String("/") || canonical == QFileInfo(QDir::homePath()).canonicalFilePath();
}

int32_t removeFolderTree(const QString& path) {
    // Tested first, so a missing folder or the path of a file is reported as not found and not as
    // protected.
    if (!QFileInfo(path).isDir()) return kernel::kPathNotFound;
    if (isProtectedFolder(path)) return kernel::kPermissionDenied;
    std::error_code error;
    // The overload with an error code reports failure without throwing; a failure can leave part
    // of the tree already deleted.
    fs::remove_all(localPath(path), error);
    return errorOf(error);
}

int32_t cFileIO::GetFolderContents(const QString& folderPath, const QString& fileTypes, int32_t infoType,
                                   QStringList& entries, int32_t filesOrFolders) const {
    const QDir folder(folderPath);
    for (const QString& pattern : fileTypes.split(',')) {
        // An entry that matches two patterns is appended twice: "*.txt,a*" lists "a.txt" two
        // times. Any filesOrFolders other than 1 lists files.
        for (const QString& name : folderEntriesMatching(folderPath, pattern.trimmed(), filesOrFolders == 1)) {
            entries.append(infoType == 0 ? name : entryInfo(QFileInfo(folder, name)));
        }
    }
    // Entries that were in the list before the call count too; a list that is still empty gives
    // -1.
    return static_cast<int32_t>(entries.size()) - 1;
}

int32_t cFileIO::CreateFolder(const QString& folderPath, QString& errorText) const {
    if (FolderExists(folderPath)) return kernel::kNoError;
    // The process's umask takes rights away from 0777. A file that already has this name makes
    // mkdir fail, since FolderExists is true for folders only.
    if (::mkdir(localPath(folderPath).c_str(), 0777) == 0) return kernel::kNoError;
    // A missing parent is a missing path, not a missing file.
    const int32_t error = errno == ENOENT ? kernel::kPathNotFound : kernel::errorFromErrno(errno);
    errorText = describeError(error);
    return error;
}

bool cFileIO::IsValidDrive(const QString& path) const { return path == QLatin1String("/"); }

bool cFileIO::DeleteFolder(const QString& path) const { return removeFolderTree(path) == kernel::kNoError; }

bool cFileIO::CopyFolder(const QString& sourcePath, const QString& destPath, bool moveFolder) const {
    const std::string source = localPath(sourcePath.trimmed());
    const std::string dest = localPath(destPath.trimmed());
    std::error_code error;
    if (!fs::is_directory(source, error)) return false;
    // Renaming is tried only when the destination is free; an existing one is merged into by the
    // copy below.
    if (moveFolder && !fs::exists(dest, error)) {
        fs::rename(source, dest, error);
        if (!error) return true;  // else another file system: copy, then remove
    }
    error.clear();
    fs::copy(source, dest, fs::copy_options::recursive | fs::copy_options::overwrite_existing |
                               fs::copy_options::copy_symlinks, error);
    // The source goes only after a copy without error. When this removal fails the result is false
    // although the copy is complete.
    if (!error && moveFolder) fs::remove_all(source, error);
    return !error;
}

int32_t cFileIO::CopyFile(const QString& sourcePath, const QString& destPath, QString& errorText) const {
    const int32_t error = copyFileContents(localPath(sourcePath), localPath(destPath));
    if (error != kernel::kNoError) errorText = describeError(error);
    return error;
}

bool cFileIO::FileExists(const QString& path) const { return kernel::fileExists(localPath(path)); }

bool cFileIO::FolderExists(const QString& path) const { return !path.trimmed().isEmpty() && QFileInfo(path).isDir(); }

QString cFileIO::GetBaseName(const QString& path) const {
    const QString name = GetFileName(path);
    const qsizetype dot = name.lastIndexOf('.');
    // Only the last dot splits: "a.tar.gz" gives "a.tar" here and "gz" in GetExtension, while
    // ".profile" gives "" and "profile".
    return dot < 0 ? name : name.left(dot);
}

QString cFileIO::GetExtension(const QString& path) const {
    const QString name = GetFileName(path);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString cFileIO::GetFileName(const QString& path) const { return FileNameOfPath(path); }

QString cFileIO::QualifyPath(const QString& path) const {
    return path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

QString cFileIO::UnqualifyPath(const QString& path) const {
    // One slash is taken off, so "/a//" becomes "/a/".
    return path.endsWith('/') && path != QLatin1String("/") ? path.chopped(1) : path;
}

QString cFileIO::FixPath(const QString& path) const {
    return IsValidDrive(path) ? QualifyPath(path) : UnqualifyPath(path);
}

QString cFileIO::GetDriveName(const QString&) const { return {}; }

QString cFileIO::GetParentFolderName(const QString& path) const {
    // "/dir/file/" splits into "", "dir", "file" and ""; the blank end is dropped, then "file",
    // and the rest joins to "/dir".
    QStringList parts = path.split('/');
    while (!parts.isEmpty() && parts.back().trimmed().isEmpty()) parts.removeLast();
    // "/" ends here with no parts left and gives "", as does a single name.
    if (parts.size() < 2) return {};
    parts.removeLast();
    for (QString& part : parts) part = part.trimmed();
    const QString parent = parts.join('/');
    // For "/file" only the empty part before the slash remains, which stands for the root.
    return parent.isEmpty() ? QStringLiteral("/") : parent;
}

} // namespace shell
