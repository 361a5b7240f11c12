// Comparing an index entry with its local file and setting file times.

#include "app/documents/downloads/download_compare.h"

#include "app/base/local_path.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace documents {
namespace entry_comparing {

// Decides how a local file stands against its index entry: existence first, then version, then
// date and size. CompareDownloadEntry turns to compareByDate when no version decides, and since
// GetFileVersionText returns an empty text, that is the route taken for existing files.
// IsOfferedComparison then picks the outcomes worth offering. SetFileTimes works separately,
// stamping a file with a date in the same index format.
DownloadComparison compareByDate(const DownloadIndexEntry& entry, const QFileInfo& local) {
    QDateTime written = local.lastModified();
    // Drops the milliseconds, because secsTo rounds toward zero: 12:00:00.900 against a stamp of
    // 12:00:01 would count as equal, but cut to 12:00:00 it is one second older.
    written.setTime(QTime(written.time().hour(), written.time().minute(), written.time().second()));
    const QDateTime stamp = ReadDownloadStamp(entry.DateStamp);
    // An unreadable stamp counts as a newer local file, which is not an offered outcome.
    if (!stamp.isValid()) return kLocalFileNewer;
    const qint64 seconds = written.secsTo(stamp);
    if (seconds > 0) return kIndexDateNewer;
    if (seconds < 0) return kLocalFileNewer;
    return local.size() == entry.FileSize ? kLocalFileCurrent : kSameDateOtherSize;
}

QStringList versionParts(const QString& version) { return version.trimmed().split(u'.', Qt::SkipEmptyParts); }

} // namespace entry_comparing

bool IsOfferedComparison(int32_t comparison) {
    return comparison == kNoLocalFile || comparison == kIndexDateNewer;
}

DownloadComparison CompareDownloadEntry(const DownloadIndexEntry& entry, const QString& localPath) {
    const QFileInfo local(localPath);
    if (!local.exists() || !local.isFile()) return kNoLocalFile;
    const QString localVersion = GetFileVersionText(localPath, 0);
    if (!localVersion.isEmpty()) {
        switch (CompareVersionText(localVersion, entry.Version)) {
        case 1: return kIndexVersionNewer;
        case -1: return kLocalVersionNewer;
        case 0: return kLocalFileCurrent;
        default: break;
        }
    }
    return entry_comparing::compareByDate(entry, local);
}

int32_t CompareVersionText(const QString& localVersion, const QString& otherVersion) {
    const QStringList local = entry_comparing::versionParts(localVersion);
    const QStringList other = entry_comparing::versionParts(otherVersion);
    // The values -2 and -3 lie outside the ordering results -1, 0 and 1, so CompareDownloadEntry
    // falls through to the date when a version has no parts.
    if (local.isEmpty()) return -2;
    if (other.isEmpty()) return -3;
    if (localVersion.trimmed() == otherVersion.trimmed()) return 0;
    for (qsizetype part = 0; part < std::min(local.size(), other.size()); ++part) {
        // Parts compare as numbers, not text: local 1.9 against 1.10 finds 9 below 10 and returns
        // 1, the other version being newer.
        const qlonglong mine = local[part].trimmed().toLongLong();
        const qlonglong theirs = other[part].trimmed().toLongLong();
        if (mine < theirs) return 1;
        if (mine > theirs) return -1;
    }
    return 0;
}

QString GetFileVersionText(const QString&, int32_t) { return {}; }

DownloadResult SetFileTimes(const QString& path, const QString& creationTime, const QString& writeTime) {
    const QDateTime created = ReadDownloadStamp(creationTime);
    const QDateTime written = ReadDownloadStamp(writeTime);
    if (!created.isValid() || !written.isValid()) {
        return {kDownloadBadIndex, QStringLiteral("\"%1\" is not a date and time.").arg(created.isValid() ? writeTime : creationTime)};
    }
    timespec times[2];
    // utimensat takes the access time first and the modification time second; both get the write
    // time.
    times[0] = {static_cast<time_t>(written.toSecsSinceEpoch()), 0};
    times[1] = times[0];
    if (::utimensat(AT_FDCWD, shell::localPath(path).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        return {kDownloadFileError, QString::fromLocal8Bit(std::strerror(errno))};
    }
    return {};
}

} // namespace documents
