// The private temporary folder of this running instance, created with mkdtemp
// so that one instance never touches another's files.
#pragma once

#include <string>

namespace platform::kernel {

// The folder's path, created on first use under $TMPDIR (or /tmp). Empty when
// it cannot be created.
const std::string& privateTempFolder();

// Deletes the folder with everything in it; the next call of
// privateTempFolder() creates a new one.
void removePrivateTempFolder();

} // namespace platform::kernel
