// The messages the library operations share: every one names the current
// library (the symbol-library slot's extra text), also when another file is
// read, and is shown with the warning icon.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// The current library's name.
QString CurrentLibraryName();

// "The file '<path>' is either not a valid library file or the file is corrupted."
QString InvalidLibraryMessage(const QString& path);

// "The library [<name>] is currently in use by another user or is locked. Unable to access it at this time."
QString LibraryInUseMessage();

// Shows the text through AppMsgBox with the buttons (and default button) and
// the warning icon; the answer.
int32_t ShowLibraryWarning(const QString& text, uint32_t buttons = 0);

} // namespace shell
