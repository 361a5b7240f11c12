// Selecting the index entries below a remote folder as list items.

#include "app/documents/download_selection.h"

namespace documents {

void SelectDownloadEntries(const std::vector<DownloadIndexEntry>& entries, const QString& prefix,
                           std::vector<DownloadListItem>& items, int32_t mode, bool keepDuplicates,
                           int32_t baseNames, const QString& exclusions) {
    (void)entries, (void)prefix, (void)mode, (void)keepDuplicates, (void)baseNames, (void)exclusions;
    items.clear();
}

int32_t FindDownloadListItem(const std::vector<DownloadListItem>& items, const DownloadListItem& item) {
    (void)items, (void)item;
    return 0;
}

} // namespace documents
