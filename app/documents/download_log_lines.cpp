// The downloads' text files and the download log's lines.

#include "app/documents/download_log_lines.h"

namespace documents {

// Formats an index entry as a log line; the file functions report kDownloadNotBuilt and leave the
// lines untouched, and the lookups return fixed answers.
DownloadResult AppendTextLine(const QString& path, const QString& text) {
    (void)path, (void)text;
    return {kDownloadNotBuilt, QStringLiteral("Appending a line is not built yet.")};
}

DownloadResult ReadTextLines(const QString& path, QStringList& lines) {
    (void)path, (void)lines;
    return {kDownloadNotBuilt, QStringLiteral("Reading lines is not built yet.")};
}

QString DownloadLogLine(const DownloadIndexEntry& entry) {
    // Character U+0001 divides the fields: a.txt of 120 bytes gives "a.txt", "120" and the date
    // stamp with that character between them.
    const QChar separator(1);
    return entry.FileName + separator + QString::number(entry.FileSize) + separator + entry.DateStamp;
}

int32_t CompareDownloadLogStamp(const DownloadIndexEntry& entry, const QString& line) {
    (void)entry, (void)line;
    return -1;
}

QString FindDownloadLogEntry(const QStringList& lines, const QString& fileName) {
    (void)lines, (void)fileName;
    return {};
}

} // namespace documents
