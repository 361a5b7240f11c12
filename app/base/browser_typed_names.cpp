// Reading a typed name into a folder or a file, and finding a file whose
// name differs from the typed one only in case.

#include "app/base/browser_typed_names.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

QString withHomeFolder(const QString& typed) {
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))) return QDir::homePath() + typed.mid(1);
    return typed;
}

} // namespace

TypedBrowserName ResolveTypedBrowserName(const QString& typed, const QString& shownFolder) {
    const QString text = withHomeFolder(typed.trimmed());
    const QString path = QDir::cleanPath(QDir(shownFolder).absoluteFilePath(text));
    const QFileInfo target(path);
    if (text.endsWith(QLatin1Char('/')) || target.isDir()) return {TypedBrowserName::kFolder, path, {}};
    return {TypedBrowserName::kFile, target.path(), target.fileName()};
}

QString ExistingFileName(const QString& folder, const QString& name) {
    const QDir files(folder);
    if (name.isEmpty() || files.exists(name)) return name;
    for (const QString& candidate : files.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
    }
    return name;
}

} // namespace shell
