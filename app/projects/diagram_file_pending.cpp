// The pending version-1 reader: it notes its call.

#include "app/projects/diagram_file_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

int32_t ReadVersionOneDiagram(const QString& path, QString& errorText) {
    shell::NotePendingCall("ReadVersionOneDiagram", path);
    errorText = "Diagram files of version 1.01 cannot be read yet";
    return 1;
}

} // namespace projects
