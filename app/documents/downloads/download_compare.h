// Comparing an index entry with the local file: versions, date stamps and
// sizes, and setting a downloaded file's times to its stamp.
#pragma once

#include "app/documents/downloads/download_index.h"
#include "app/documents/downloads/download_result.h"

#include <QString>
#include <cstdint>

namespace documents {

// What CompareDownloadEntry finds; a file is offered for kNoLocalFile and
// kIndexDateNewer only.
enum DownloadComparison : int32_t {
    kLocalFileCurrent = 0,
    kNoLocalFile = -1,
    kSameDateOtherSize = -2,
    kLocalVersionNewer = -3,
    kIndexVersionNewer = -4,
    kIndexDateNewer = -5,
    kLocalFileNewer = -6,
};

// True for the comparisons that offer a file.
bool IsOfferedComparison(int32_t comparison);

DownloadComparison CompareDownloadEntry(const DownloadIndexEntry& entry, const QString& localPath);

// 0 equal, 1 the other is newer, -1 the local one is newer, -2 when the local
// text has no parts, -3 when the other has none. Parts are compared as
// numbers up to the shorter list, so "10.4" equals "10.4.4".
int32_t CompareVersionText(const QString& localVersion, const QString& otherVersion);

// Files here carry no version resource: always "".
QString GetFileVersionText(const QString& path, int32_t productVersion);

// Sets the file's last-access and last-write times to writeTime (a stamp in
// kDownloadStampFormat, local time). Linux keeps no settable creation time,
// so creationTime is only checked to read. A link is not followed.
DownloadResult SetFileTimes(const QString& path, const QString& creationTime, const QString& writeTime);

} // namespace documents
