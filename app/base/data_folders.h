// The data folder in two layers: the shared one the install put in place,
// which the program only reads, and the user's own, which takes every write a
// data folder gets (downloads, backups, logs) and is searched first.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The place of a path of the shared data folder in the user's own one: the
// path itself when it lies outside the shared folder.
QString UserDataPath(const QString& sharedPath);

// The user's copy of a path of the shared data folder when it exists, else
// the shared path.
QString ReadableDataPath(const QString& sharedPath);

// The folders to search for a folder of the shared data folder: the user's
// one first when it exists, then the shared one.
QStringList DataFolderLayers(const QString& sharedFolder);

// The files of a data folder's layers that match the filters, by name: a
// name in the user's folder hides the same name in the shared one.
QStringList DataFolderFiles(const QString& sharedFolder, const QStringList& filters);

} // namespace shell
