// Pending: the services of the symbol editor and libraries that the shell
// and the library browser call. Until they are built each routine notes its
// call (shell::NotePendingCall) and does nothing else.
#pragma once

#include <cstdint>

namespace symbols {

// The library browser's File commands (0 new symbol, 1 new library, 2 rename,
// 3 delete the library or empty the trash, 4 the library folder) and Edit
// commands (0 edit the current symbol, 1 cut, 2 copy, 3 paste, 4 delete,
// 5 select all, 6 unselect). Index 0 of each is built: it opens the symbol
// editor (symbol_editor_entry.cpp); the others note their call.
void SymbolLibraryDiagramMenuFileSelect(int32_t index);
void SymbolLibraryMenuEditSelect(int32_t index);

} // namespace symbols
