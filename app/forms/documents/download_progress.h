// The progress of a download run by its transfers' reports: a file counts
// once whole, and the shown percentage only grows.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// The bytes done of a run, by the progress reports of its transfers: a file
// counts once whole, the shown percentage only grows.
class DownloadRunProgress {
public:
    void Reset(int64_t totalSize);
    // The percentage to show for a report, or -1 when the meter stays.
    int32_t Report(const QString& name, int64_t size, int64_t bytes);

private:
    int64_t m_total = 0;
    int64_t m_finishedBytes = 0;
    QString m_lastFinished;
    int32_t m_lastShown = 0;
};

} // namespace documents
