// The library browser's File and Edit commands: new and renamed libraries
// through the create-library dialog, deleting a library or emptying the
// trash, the library folder, and cutting, copying, pasting, deleting and
// marking symbols, all through the library store and the browser interface.
#pragma once

#include <QString>
#include <cstdint>

namespace symbols {

// File commands: 0 new symbol, 1 new library, 2 rename the library, 3 delete
// the library or empty the trash, 4 the library folder.
void SymbolLibraryDiagramMenuFileSelect(int32_t index);
// Edit commands: 0 edit the current symbol, 1 cut, 2 copy, 3 paste, 4 delete,
// 5 select all, 6 unselect.
void SymbolLibraryMenuEditSelect(int32_t index);

// Makes sure the library folder holds the trash library, building it empty
// when it is missing or empty; a file that cannot be opened is reported with
// Retry and Cancel. True when the trash is there.
bool EnsureTrashLibrary();

// Whether a library description names the trash library (trimmed, in capitals).
bool IsTrashLibraryName(const QString& description);

} // namespace symbols
