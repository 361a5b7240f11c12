// Checking server name parts and making download folders below a root.

#include "app/documents/downloads/download_paths.h"

#include "app/base/local_path.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace documents {
namespace folder_making {

DownloadResult systemError(const QString& path) {
    return {kDownloadFileError, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
}

// Makes one folder level, or takes the one there; a link or a file there is refused.
DownloadResult folderLevel(const QString& path) {
    const std::string local = shell::localPath(path);
    struct stat status {};
    if (::lstat(local.c_str(), &status) != 0) {
        if (errno != ENOENT) return systemError(path);
        if (::mkdir(local.c_str(), 0755) == 0) return {};
        if (errno != EEXIST || ::lstat(local.c_str(), &status) != 0) return systemError(path);
    }
    if (S_ISLNK(status.st_mode)) {
        return {kDownloadLinkRefused, QStringLiteral("%1 is a symbolic link, which downloads never follow.").arg(path)};
    }
    if (!S_ISDIR(status.st_mode)) return {kDownloadFileError, QStringLiteral("%1 is not a folder.").arg(path)};
    return {};
}

DownloadResult unsafePart(const QString& part) {
    return {kDownloadUnsafeName, QStringLiteral("\"%1\" cannot be a local folder name.").arg(part)};
}

} // namespace folder_making

bool IsSafeDownloadPathPart(const QString& part) {
    const QString trimmed = part.trimmed();
    if (trimmed.isEmpty() || trimmed == u"." || trimmed == u"..") return false;
    for (const QChar character : part) {
        if (character == u'/' || character == u'\\' || character == u':') return false;
        if (character.category() == QChar::Other_Control) return false;
    }
    return true;
}

DownloadResult PrepareDownloadFolder(const QString& root, const QString& group, const QString& subfolder,
                                     QString& folder) {
    folder.clear();
    if (!IsSafeDownloadPathPart(group)) return folder_making::unsafePart(group);
    if (!subfolder.isEmpty() && !IsSafeDownloadPathPart(subfolder)) return folder_making::unsafePart(subfolder);
    struct stat status {};
    if (::stat(shell::localPath(root).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return folder_making::systemError(root);
    QString path = root + u'/' + group.trimmed();
    if (auto result = folder_making::folderLevel(path); !result.succeeded()) return result;
    if (!subfolder.isEmpty()) {
        path += u'/' + subfolder.trimmed();
        if (auto result = folder_making::folderLevel(path); !result.succeeded()) return result;
    }
    folder = path;
    return {};
}

} // namespace documents
