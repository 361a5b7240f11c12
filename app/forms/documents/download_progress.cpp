// The progress of a download run: bytes of whole files and of the one in
// transfer, against the size of everything selected.

#include "app/forms/documents/download_progress.h"

namespace documents {

void DownloadRunProgress::Reset(int64_t totalSize) {
    m_total = totalSize;
    m_finishedBytes = 0;
    m_lastFinished.clear();
    m_lastShown = 0;
}

int32_t DownloadRunProgress::Report(const QString& name, int64_t size, int64_t bytes) {
    if (m_total <= 0 || size <= 0 || name.trimmed().isEmpty()) return -1;
    // A whole file counts once among the finished bytes, however often it is reported.
    const bool whole = bytes == size;
    if (whole && name != m_lastFinished) {
        m_finishedBytes += size;
        m_lastFinished = name;
    }
    const auto percent = static_cast<int32_t>((m_finishedBytes + (whole ? 0 : bytes)) * 100 / m_total);
    if (percent <= m_lastShown) return -1;
    m_lastShown = percent;
    return percent;
}

} // namespace documents
