// The shared data folder and the user's own, searched user's first.

#include "app/base/data_folders.h"

#include "app/base/application_folders.h"
#include "app/base/program_state.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace shell {
namespace {

// The part of the path below the shared data folder; nothing when it lies
// elsewhere, or when there is no separate user's folder.
std::optional<QString> belowSharedFolder(const QString& path) {
    const ApplicationFolderPaths& folders = Program().ApplicationFolders;
    const QString shared = QDir::cleanPath(folders.ApplicationDataFolder);
    const QString user = QDir::cleanPath(folders.UserDataFolder);
    // An unset folder stays empty after cleaning, and equal folders mean there is just one layer.
    if (shared.isEmpty() || user.isEmpty() || shared == user) return std::nullopt;
    const QString cleaned = QDir::cleanPath(path);
    // An empty text stands for the shared folder itself and differs from nullopt, which means
    // outside it.
    if (cleaned == shared) return QString();
    // The slash keeps a sibling out: with "/opt/data" shared, "/opt/data2/a.txt" is not below it.
    if (!cleaned.startsWith(shared + u'/')) return std::nullopt;
    // Skips the folder and its slash: for "/opt/data", 9 characters, "/opt/data/a/b.txt" is cut
    // from 10 and gives "a/b.txt".
    return cleaned.mid(shared.size() + 1);
}

} // namespace

QString UserDataPath(const QString& sharedPath) {
    const std::optional<QString> relative = belowSharedFolder(sharedPath);
    if (!relative) return sharedPath;
    const QString& user = Program().ApplicationFolders.UserDataFolder;
    return relative->isEmpty() ? user : QDir(user).filePath(*relative);
}

QString ReadableDataPath(const QString& sharedPath) {
    const QString user = UserDataPath(sharedPath);
    // An unchanged path has no user's counterpart, so the disk is not asked about it.
    return user != sharedPath && QFileInfo::exists(user) ? user : sharedPath;
}

QStringList DataFolderLayers(const QString& sharedFolder) {
    const QString user = UserDataPath(sharedFolder);
    if (user == sharedFolder || !QFileInfo(user).isDir()) return {sharedFolder};
    return {user, sharedFolder};
}

QStringList DataFolderFiles(const QString& sharedFolder, const QStringList& filters) {
    QStringList files;
    QSet<QString> names;
    // The user's layer comes first, so its names are taken before the shared ones are seen.
    // Sorting is within a layer: the user's files precede the shared ones in the result.
    for (const QString& folder : DataFolderLayers(sharedFolder)) {
        const QDir layer(folder);
        for (const QString& name : layer.entryList(filters, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name)) {
            // Names are compared in lower case, so "Parts.DAT" of the user hides a shared
            // "parts.dat". An unreadable user's file is not listed and hides nothing.
            if (names.contains(name.toLower())) continue;
            names.insert(name.toLower());
            files.append(layer.filePath(name));
        }
    }
    return files;
}

} // namespace shell
