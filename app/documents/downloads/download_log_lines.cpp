// The downloads' text files and the download log's lines.

#include "app/documents/downloads/download_log_lines.h"

#include <QFile>

namespace documents {
namespace log_lines {

constexpr char16_t kLogSeparator = 1;

DownloadResult fileError(const QFile& file) {
    const int32_t number = file.error() == QFileDevice::OpenError && !file.exists() ? 53 : 75;
    return {number, QStringLiteral("%1: %2").arg(file.fileName(), file.errorString())};
}

} // namespace log_lines

DownloadResult AppendTextLine(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return log_lines::fileError(file);
    if (file.write((text + u'\n').toUtf8()) < 0) return log_lines::fileError(file);
    return {};
}

DownloadResult ReadTextLines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return log_lines::fileError(file);
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n')) text.chop(1);
    if (!text.isEmpty() || file.size() > 0) lines.append(text.split(u'\n'));
    return {};
}

QString DownloadLogLine(const DownloadIndexEntry& entry) {
    const QChar separator(log_lines::kLogSeparator);
    return entry.FileName + separator + QString::number(entry.FileSize) + separator + entry.DateStamp;
}

int32_t CompareDownloadLogStamp(const DownloadIndexEntry& entry, const QString& line) {
    const QStringList parts = line.split(QChar(log_lines::kLogSeparator));
    if (parts.size() < 3 || parts[0].trimmed().isEmpty()) return -1;
    if (parts[1].trimmed().toLongLong() != entry.FileSize) return -2;
    const QDateTime indexStamp = ReadDownloadStamp(entry.DateStamp);
    const QDateTime lineStamp = ReadDownloadStamp(parts[2]);
    if (indexStamp > lineStamp) return -3;
    if (indexStamp < lineStamp) return -4;
    return 0;
}

QString FindDownloadLogEntry(const QStringList& lines, const QString& fileName) {
    const QString wanted = fileName.trimmed();
    QStringList latest;
    for (const QString& line : lines) {
        QStringList parts = line.split(QChar(log_lines::kLogSeparator));
        if (parts.size() != 3 || parts[0].trimmed().compare(wanted, Qt::CaseInsensitive) != 0) continue;
        for (QString& part : parts) part = part.trimmed();
        if (latest.isEmpty() || ReadDownloadStamp(parts[2]) > ReadDownloadStamp(latest[2])) latest = parts;
    }
    return latest.join(QChar(log_lines::kLogSeparator));
}

} // namespace documents
