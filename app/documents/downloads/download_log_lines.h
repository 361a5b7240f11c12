// Text files of the downloads: appending a line, reading all lines, and the
// download log's lines (name, character 1, size, character 1, date stamp).
#pragma once

#include "app/documents/downloads/download_index.h"
#include "app/documents/downloads/download_result.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace documents {

// Appends the text and a line end, creating the file when missing.
DownloadResult AppendTextLine(const QString& path, const QString& text);
// Appends every line of the file to lines.
DownloadResult ReadTextLines(const QString& path, QStringList& lines);

// The download log's line of an entry.
QString DownloadLogLine(const DownloadIndexEntry& entry);
// -1 for a line of fewer than three parts or a blank name, -2 when the size
// differs from the entry's, -3 when the entry's stamp is later than the
// line's, -4 when earlier, else 0.
int32_t CompareDownloadLogStamp(const DownloadIndexEntry& entry, const QString& line);
// The line for the file name (trimmed, without regard to case) with the
// latest stamp, rebuilt; "" when none. Lines of other than three parts are
// skipped.
QString FindDownloadLogEntry(const QStringList& lines, const QString& fileName);

} // namespace documents
