// The user's folders: the environment first, then the desktop's own names.

#include "platform/kernel/user_folders.h"

#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

namespace platform::kernel {

// An empty variable counts as unset. The desktop's name is turned into file-system bytes, which
// pdfFolder() decodes again.
std::string documentsFolder() {
    const char* chosen = std::getenv("XDG_DOCUMENTS_DIR");
    if (chosen != nullptr && *chosen != '\0') return chosen;
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toStdString();
}

std::string stateFolder() {
    const char* chosen = std::getenv("XDG_STATE_HOME");
    if (chosen != nullptr && *chosen != '\0') return chosen;
    const char* home = std::getenv("HOME");
    // HOME=/home/user gives /home/user/.local/state; an empty HOME gives "", since joining it
    // would name a folder at the root.
    return home != nullptr && *home != '\0' ? std::string(home) + "/.local/state" : std::string();
}

} // namespace platform::kernel
