// Bringing the open diagram's copy of a library symbol up to date after the
// symbol was saved into its library.
#pragma once

#include <QString>
#include <cstdint>

namespace symbols {

// Reads entry `entryNumber` of the library into the engine's symbol table and
// lets diagram symbol `symbol` take the new record whole, so that its cells,
// which keep the same symbol number, show the new picture; the old drawings
// go. 0, or -1 when the read failed (after its message): the diagram's
// tables are then as they were.
int32_t ReloadDiagramSymbolFromLibrary(int32_t symbol, const QString& libraryPath, int32_t entryNumber);

} // namespace symbols
