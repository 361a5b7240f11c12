// What a folder tree holds, entry by entry, to show that nothing in it was
// written, made or removed: the rights a test takes away do not hold for
// root, so the tree itself is compared.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace testing_support {

// Every entry below the root with its size and write time, sorted.
inline QStringList treeState(const QString& root) {
    QStringList state;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        state << QStringLiteral("%1 %2 %3")
                     .arg(QDir(root).relativeFilePath(entry.filePath()))
                     .arg(entry.isDir() ? 0 : entry.size())
                     .arg(entry.lastModified().toMSecsSinceEpoch());
    }
    state.sort();
    return state;
}

} // namespace testing_support
