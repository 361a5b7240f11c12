// The library operations' shared messages.

#include "app/base/symbol_library_messages.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"

namespace shell {

// Builds the library operations' texts and shows them with one icon; the name is read from the
// slot at each call, so a message carries the library current at that moment.
QString CurrentLibraryName() { return Program().tables.RecentFileSlot[kSymbolLibraryFiles].extra; }

QString InvalidLibraryMessage(const QString& path) {
    return "The file '" + path + "' is either not a valid library file or the file is corrupted.";
}

QString LibraryInUseMessage() {
    return "The library [" + CurrentLibraryName() +
           "] is currently in use by another user or is locked. Unable to access it at this time.";
}

int32_t ShowLibraryWarning(const QString& text, uint32_t buttons) {
    // The icon's bits join the caller's here, so callers pass button bits alone.
    return AppMsgBox(text, buttons | platform::user::MB_ICONEXCLAMATION);
}

} // namespace shell
