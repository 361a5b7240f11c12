// Checking server name parts and making download folders below a root.

#include "app/documents/download_paths.h"

namespace documents {

bool IsSafeDownloadPathPart(const QString& part) {
    (void)part;
    return false;
}

DownloadResult PrepareDownloadFolder(const QString& root, const QString& group, const QString& subfolder,
                                     QString& folder) {
    (void)root, (void)group, (void)subfolder;
    folder.clear();
    return {kDownloadNotBuilt, QStringLiteral("Making download folders is not built yet.")};
}

} // namespace documents
