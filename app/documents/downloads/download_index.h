// The download index: its entries and the reader of the index file that the
// server publishes beside its files.
#pragma once

#include "app/documents/downloads/download_result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace documents {

// The server's remote folder of the index and all files.
inline constexpr char kDownloadRemoteFolder[] = "T10W";
// The index "Index.dat" is at most this many bytes.
inline constexpr int64_t kDownloadIndexMaxBytes = 4 * 1024 * 1024;

// The index's date stamps: local time in this form, "2026-03-01 14:05:00".
// The server writes them so and every reader here takes them so.
inline constexpr char kDownloadStampFormat[] = "yyyy-MM-dd HH:mm:ss";

// One file of the index. Entries are numbered from 1 in file order: entry n
// is element n - 1 of the list.
struct DownloadIndexEntry {
    QString FileName;     // with its extension
    int32_t FileSize = 0; // bytes, never negative
    QString DateStamp;    // kDownloadStampFormat
    QString RemoteFolder; // backslashes: "Symbol Libraries\Version 10.0\Motors"
    QString Version;      // dotted numbers; empty for a file without one
};

// The stamp as a local time; invalid when it is not in kDownloadStampFormat.
QDateTime ReadDownloadStamp(const QString& stamp);

// Fills the entries from a downloaded copy of the index: each entry six
// fields (remote folder, file name, size, date stamp, a number passed over,
// version), separated by commas or line ends (LF or CR LF); texts in double
// quotes (a quoted text ends at the next quote and may hold commas), numbers
// bare. A file over kDownloadIndexMaxBytes, a NUL, an open quote, an entry
// cut short, a size that is not a whole number from 0 up or a stamp that does
// not read give the error and no entries.
DownloadResult ReadDownloadIndex(const QString& path, std::vector<DownloadIndexEntry>& entries);
// The same for the index's bytes as they came.
DownloadResult ReadDownloadIndexBytes(const QByteArray& bytes, std::vector<DownloadIndexEntry>& entries);

} // namespace documents
