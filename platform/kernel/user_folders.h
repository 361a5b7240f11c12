// The user's folders as the desktop names them, as the system's bytes.
#pragma once

#include <string>

namespace platform::kernel {

// $XDG_DOCUMENTS_DIR when the environment sets it; else the documents folder
// the desktop names in its user-dirs.dirs (a localised "Документы" or "文档"
// too); else ~/Documents.
std::string documentsFolder();

// $XDG_STATE_HOME when the environment sets it, else ~/.local/state ("" when
// there is no home folder): what a user's programs keep that must outlive a
// crash.
std::string stateFolder();

} // namespace platform::kernel
