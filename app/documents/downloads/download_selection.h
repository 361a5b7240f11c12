// Picking the index entries below one remote folder: the files directly in
// it, its subfolders, or both, as lines of a list.
#pragma once

#include "app/documents/downloads/download_index.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace documents {

// One line of a selection: a file (entry number from 1) or a subfolder
// (entry number 0, its name twice).
struct DownloadListItem {
    QString DisplayName;
    QString Name;
    int32_t EntryNumber = 0;
};

enum DownloadSelectMode : int32_t {
    kSelectEverything = 0,
    kSelectDirectFiles = 1,
    kSelectSubfolders = 2,
};

// Fills the items with the entries whose trimmed remote folder begins with
// the prefix (with regard to case): the files directly in it (mode 0 or 1)
// and the first subfolder level below it (mode 0 or 2). Without keepDuplicates
// an item already listed is skipped; items named (trimmed, without regard to
// case) in the comma-separated exclusions are skipped. With baseNames -1 a
// file's display name has no extension.
void SelectDownloadEntries(const std::vector<DownloadIndexEntry>& entries, const QString& prefix,
                           std::vector<DownloadListItem>& items, int32_t mode, bool keepDuplicates,
                           int32_t baseNames, const QString& exclusions);

// The position (from 1) of an item with the same name (trimmed, without
// regard to case) and entry number; 0 when absent.
int32_t FindDownloadListItem(const std::vector<DownloadListItem>& items, const DownloadListItem& item);

} // namespace documents
