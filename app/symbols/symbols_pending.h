// Pending: the services of the symbol editor and libraries that the shell
// and the library browser call. Until they are built each routine notes its
// call (shell::NotePendingCall) and does nothing else.
#pragma once

#include <QString>
#include <cstdint>

namespace symbols {

// The library browser's File commands (0 new symbol, 1 new library, 2 rename,
// 3 delete the library or empty the trash, 4 the library folder) and Edit
// commands (0 edit the current symbol, 1 cut, 2 copy, 3 paste, 4 delete,
// 5 select all, 6 unselect). Index 0 of each is built: it opens the symbol
// editor (symbol_editor_entry.cpp); the others note their call.
void SymbolLibraryDiagramMenuFileSelect(int32_t index);
void SymbolLibraryMenuEditSelect(int32_t index);

// Writes the editor's symbol into the library file under the name: 0, or the
// error number or -1 after the failure's message. Pending: nothing is
// written and the answer is -1 (a test may set another).
int32_t SaveSymbolToLibrary(const QString& libraryPath, const QString& symbolName);

// The save-as dialog's answer: whether it could be set up (0, else -1 after
// its message, and it was not shown), whether the user cancelled, the name.
struct SymbolSaveAsAnswer {
    int32_t setup = 0;
    bool saveCanceled = true;
    QString symbolName;
};
// Shows the save-as dialog for the editor's symbol. Pending: it counts as cancelled.
SymbolSaveAsAnswer ShowSymbolSaveAs();

} // namespace symbols
