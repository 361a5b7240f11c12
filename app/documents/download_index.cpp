// Reading the download index: six fields an entry in the sequential-file
// write format, every field checked before it becomes an entry.

#include "app/documents/download_index.h"

namespace documents {

QDateTime ReadDownloadStamp(const QString& stamp) {
    return QDateTime::fromString(stamp.trimmed(), QString::fromLatin1(kDownloadStampFormat));
}

DownloadResult ReadDownloadIndex(const QString& path, std::vector<DownloadIndexEntry>& entries) {
    (void)path;
    entries.clear();
    return {kDownloadNotBuilt, QStringLiteral("Reading the download index is not built yet.")};
}

} // namespace documents
