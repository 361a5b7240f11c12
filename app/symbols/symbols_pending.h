// Pending: the services of the symbol editor and libraries that the shell
// calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

namespace symbols {

// Empties the two symbol lists of the symbol library window.
void EmptySymbolLibraryLists();
// Empties the symbol editor's drawing-object table and sets its limits.
void SizeSymbolEditorTables();

} // namespace symbols
