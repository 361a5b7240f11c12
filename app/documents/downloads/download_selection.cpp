// Selecting the index entries below a remote folder as list items.

#include "app/documents/downloads/download_selection.h"

#include <QStringList>
#include <optional>

namespace documents {
namespace entry_selection {

// Makes list lines from index entries in one pass. SelectDownloadEntries drops the entries outside
// the prefix, and itemOf turns what remains of an entry's folder after the prefix into a file or a
// subfolder item. The item is added unless FindDownloadListItem meets it among the earlier ones or
// isExcluded finds its name. Entry numbers are index positions counted from 1, which leaves 0 free
// to mark subfolders.
bool isExcluded(const QString& name, const QStringList& exclusions) {
    for (const QString& exclusion : exclusions) {
        if (name.compare(exclusion.trimmed(), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Only the last dot counts: "a.b.zip" gives "a.b".
QString withoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// The item of an entry below the prefix, or none when the mode skips it.
std::optional<DownloadListItem> itemOf(const DownloadIndexEntry& entry, int32_t number, const QString& rest,
                                       int32_t mode, int32_t baseNames) {
    // Nothing left after the prefix means the file lies directly in the folder. With prefix "A",
    // the folder "A\B\C" leaves "\B\C" and becomes subfolder "B".
    if (rest.trimmed().isEmpty()) {
        if (mode == kSelectSubfolders) return std::nullopt;
        const QString name = entry.FileName.trimmed();
        return DownloadListItem{baseNames == -1 ? withoutExtension(name) : name, name, number};
    }
    if (mode == kSelectDirectFiles) return std::nullopt;
    QString below = rest.startsWith(u'\\') ? rest.mid(1) : rest;
    const QString subfolder = below.section(u'\\', 0, 0).trimmed();
    return DownloadListItem{subfolder, subfolder, 0};
}

} // namespace entry_selection

void SelectDownloadEntries(const std::vector<DownloadIndexEntry>& entries, const QString& prefix,
                           std::vector<DownloadListItem>& items, int32_t mode, bool keepDuplicates,
                           int32_t baseNames, const QString& exclusions) {
    const QString start = prefix.trimmed();
    const QStringList excluded = exclusions.split(u',', Qt::SkipEmptyParts);
    items.clear();
    for (size_t index = 0; index < entries.size(); ++index) {
        const QString folder = entries[index].RemoteFolder.trimmed();
        if (!folder.startsWith(start, Qt::CaseSensitive)) continue;
        const auto item = entry_selection::itemOf(entries[index], static_cast<int32_t>(index + 1), folder.mid(start.size()), mode,
                                 baseNames);
        if (!item) continue;
        // A file's number is its own, so only subfolders, which share number 0, can repeat: ten
        // files below "B" give one line "B".
        if (!keepDuplicates && FindDownloadListItem(items, *item) != 0) continue;
        if (entry_selection::isExcluded(item->Name, excluded)) continue;
        items.push_back(*item);
    }
}

int32_t FindDownloadListItem(const std::vector<DownloadListItem>& items, const DownloadListItem& item) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].EntryNumber == item.EntryNumber &&
            items[index].Name.trimmed().compare(item.Name.trimmed(), Qt::CaseInsensitive) == 0) {
            return static_cast<int32_t>(index + 1);
        }
    }
    return 0;
}

} // namespace documents
