// libFuzzer target: every input is read as the download server's index. The
// reader must refuse it whole with an error or give entries whose sizes and
// stamps read, which written back in the server's form read again the same;
// it must never crash, loop or read outside the bytes, which the sanitizers
// built into the fuzzer catch. Its seeds are small indexes in fuzz/seeds.

#include "app/documents/downloads/download_index.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using documents::DownloadIndexEntry;

QByteArray quoted(const QString& text) { return '"' + text.toUtf8() + '"'; }

// The entries as the server writes them: texts quoted, numbers bare.
QByteArray indexText(const std::vector<DownloadIndexEntry>& entries) {
    QByteArray text;
    for (const DownloadIndexEntry& entry : entries) {
        text += quoted(entry.RemoteFolder) + ',' + quoted(entry.FileName) + ',' + QByteArray::number(entry.FileSize) +
                ',' + quoted(entry.DateStamp) + ",0," + quoted(entry.Version) + "\r\n";
    }
    return text;
}

// A text with a quote in it cannot be written back quoted.
bool writable(const DownloadIndexEntry& entry) {
    for (const QString* text : {&entry.RemoteFolder, &entry.FileName, &entry.DateStamp, &entry.Version}) {
        if (text->contains(u'"')) return false;
    }
    return true;
}

bool sameEntries(const std::vector<DownloadIndexEntry>& one, const std::vector<DownloadIndexEntry>& other) {
    if (one.size() != other.size()) return false;
    for (size_t index = 0; index < one.size(); ++index) {
        const DownloadIndexEntry& a = one[index];
        const DownloadIndexEntry& b = other[index];
        if (a.RemoteFolder != b.RemoteFolder || a.FileName != b.FileName || a.FileSize != b.FileSize ||
            a.DateStamp != b.DateStamp || a.Version != b.Version) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<DownloadIndexEntry> entries;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const documents::DownloadResult read = documents::ReadDownloadIndexBytes(bytes, entries);
    if (!read.succeeded()) {
        if (read.text.isEmpty() || !entries.empty()) std::abort();
        return 0;
    }
    for (const DownloadIndexEntry& entry : entries) {
        if (entry.FileSize < 0 || !documents::ReadDownloadStamp(entry.DateStamp).isValid()) std::abort();
        if (!writable(entry)) return 0;
    }
    std::vector<DownloadIndexEntry> again;
    if (!documents::ReadDownloadIndexBytes(indexText(entries), again).succeeded() || !sameEntries(entries, again)) {
        std::abort();
    }
    return 0;
}
