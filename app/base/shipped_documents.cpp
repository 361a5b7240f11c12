// Putting the shipped documents into the user's documents folder.

#include "app/base/shipped_documents.h"

#include "app/base/file_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <optional>
#include <utility>

namespace shell {
namespace {

// The file's SHA-256 in lower-case hex; "" when it cannot be read.
QString fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

// The list of what was put in: hash by path; nothing when there is no list.
std::optional<QHash<QString, QString>> readList(const QString& listPath) {
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QHash<QString, QString> hashes;
    QTextStream lines(&file);
    lines.setEncoding(QStringConverter::Utf8);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0) hashes.insert(line.mid(tab + 1), line.left(tab));
    }
    return hashes;
}

bool writeList(const QString& listPath, const QList<std::pair<QString, QString>>& records) {
    QSaveFile file(listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream lines(&file);
    lines.setEncoding(QStringConverter::Utf8);
    for (const auto& [path, hash] : records) lines << hash << '\t' << path << '\n';
    lines.flush();
    return file.commit();
}

// Copies the file over the target through a file beside it (the file
// helpers' copy), so that the target is either the old file or the whole
// new one; "" or the reason.
QString copyWhole(const QString& from, const QString& to) {
    if (!QDir().mkpath(QFileInfo(to).path())) return QStringLiteral("the folder cannot be made");
    QString errorText;
    return cFileIO().CopyFile(from, to, errorText) == 0 ? QString() : errorText;
}

QStringList shippedFiles(const QString& shippedFolder) {
    QStringList files;
    const QDir root(shippedFolder);
    QDirIterator entries(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString relative = root.relativeFilePath(entries.next());
        if (relative != QLatin1String(kShippedFilesListName)) files.append(relative);
    }
    files.sort();
    return files;
}

} // namespace

QStringList PutInShippedDocuments(const QString& shippedFolder, const QString& documentsFolder) {
    if (!QFileInfo(shippedFolder).isDir()) return {};
    const QString listPath = QDir(documentsFolder).filePath(kShippedFilesListName);
    const std::optional<QHash<QString, QString>> putIn = readList(listPath);
    QList<std::pair<QString, QString>> records;
    QStringList failures;
    bool changed = !putIn.has_value();
    for (const QString& file : shippedFiles(shippedFolder)) {
        const QString from = QDir(shippedFolder).filePath(file);
        const QString to = QDir(documentsFolder).filePath(file);
        const QString newHash = fileHash(from);
        if (newHash.isEmpty()) continue;
        const QString presentHash = QFileInfo::exists(to) ? fileHash(to) : QString();
        const QString putInHash = putIn ? putIn->value(file) : QString();
        QString keptHash = newHash;
        // Changed or removed since it was put in, or there before the list:
        // the user's.
        const bool usersOwn = !putInHash.isEmpty() ? presentHash != putInHash : !presentHash.isEmpty();
        if (presentHash == newHash) {
            // As shipped already.
        } else if (usersOwn) {
            keptHash = putInHash;
        } else if (const QString error = copyWhole(from, to); !error.isEmpty()) {
            failures.append(QDir::toNativeSeparators(to) + " (" + error + ")");
            keptHash = putInHash;
        }
        if (!keptHash.isEmpty()) records.append({file, keptHash});
        if (keptHash != putInHash) changed = true;
    }
    if (changed && !writeList(listPath, records)) {
        failures.append(QDir::toNativeSeparators(listPath) + QStringLiteral(" (it cannot be written)"));
    }
    return failures;
}

} // namespace shell
