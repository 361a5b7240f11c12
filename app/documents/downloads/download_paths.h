// Where downloaded files may go: checking the name parts that come from the
// server and making the local folders below a root without following links.
#pragma once

#include "app/documents/downloads/download_result.h"

#include <QString>

namespace documents {

// True when a remote folder or file name part may stand in a local path: not
// empty, not "." or "..", and without "/", "\", ":" or a control character.
bool IsSafeDownloadPathPart(const QString& part);

// Makes root/group and, when subfolder is not empty, root/group/subfolder,
// and gives the last in folder. The root must exist; the group and subfolder
// must be safe parts; a folder below the root that is a symbolic link (or not
// a folder) is refused, never followed.
DownloadResult PrepareDownloadFolder(const QString& root, const QString& group, const QString& subfolder,
                                     QString& folder);

} // namespace documents
