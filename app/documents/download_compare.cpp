// Comparing an index entry with its local file and setting file times.

#include "app/documents/download_compare.h"

namespace documents {

// Counts an entry as offered when there is no local file or the index date is newer. The
// comparisons themselves answer with constants whatever they are given: CompareDownloadEntry says
// the local file is current, which is not an offered result, and SetFileTimes reports
// kDownloadNotBuilt.
bool IsOfferedComparison(int32_t comparison) {
    return comparison == kNoLocalFile || comparison == kIndexDateNewer;
}

DownloadComparison CompareDownloadEntry(const DownloadIndexEntry& entry, const QString& localPath) {
    (void)entry, (void)localPath;
    return kLocalFileCurrent;
}

int32_t CompareVersionText(const QString& localVersion, const QString& otherVersion) {
    (void)localVersion, (void)otherVersion;
    return 0;
}

QString GetFileVersionText(const QString&, int32_t) { return {}; }

DownloadResult SetFileTimes(const QString& path, const QString& creationTime, const QString& writeTime) {
    (void)path, (void)creationTime, (void)writeTime;
    return {kDownloadNotBuilt, QStringLiteral("Setting file times is not built yet.")};
}

} // namespace documents
