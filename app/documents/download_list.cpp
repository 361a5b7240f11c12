// Building the tree of offered files from the index and the local files.

#include "app/documents/download_list.h"

#include "app/base/program_state.h"

namespace documents {

// Supplies the program's folders and version to the list building. The shorter BuildDownloadList
// fills these in and forwards to the longer one, which returns an empty list and leaves
// upgradePath as it was.
const QString& DownloadRoots::Folder(DownloadRoot root) const {
    // Any root other than DocumentsData resolves to the application data folder, so a new
    // DownloadRoot value would land there until it gets a case.
    return root == DownloadRoot::DocumentsData ? DocumentsData : ApplicationData;
}

DownloadRoots ProgramDownloadRoots() {
    const auto& folders = shell::Program().ApplicationFolders;
    return {folders.ApplicationDataFolder, folders.DocumentsDataFolder};
}

ProgramVersionNumbers ProgramDownloadVersion() { return {}; }

const DownloadCategory* FindDownloadCategory(const QString& name) {
    (void)name;
    return nullptr;
}

DownloadList BuildDownloadList(const std::vector<DownloadIndexEntry>& entries, const DownloadRoots& roots,
                               const ProgramVersionNumbers& version, QString& upgradePath) {
    (void)entries, (void)roots, (void)version, (void)upgradePath;
    return {};
}

DownloadList BuildDownloadList(const std::vector<DownloadIndexEntry>& entries, QString& upgradePath) {
    return BuildDownloadList(entries, ProgramDownloadRoots(), ProgramDownloadVersion(), upgradePath);
}

} // namespace documents
