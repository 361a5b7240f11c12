// Reading one symbol of a library into the engine's tables: its symbol
// record, one draw range per frame and sub-list, and its draw commands.
#pragma once

#include "app/base/shown_symbols.h"

#include <QString>
#include <cstdint>

namespace shell {

// Grows the engine's symbol table by one record first and gives its index in
// symbolIndex, which callers use whatever happens. Then reads the symbol (a
// number from 1, or a symbol as the library window showed it, found by name
// under the read's lock) and, only once all of it is read and checked,
// writes the record (draw pointer p + 1), 2 x F draw ranges from p + 1 (F
// the class's frame count; frame f, sub-list s at p + 2 (f - 1) + s + 1, an
// empty one 0 to -1) and the draw commands of each range in their stored
// order. Objects outside the frames 1 to F or the sub-lists 0 and 1 are
// skipped. 0, or -1 after its message: the file missing or not a valid
// library (the invalid-file message), held by a writer (the in-use message,
// whose Retry opens it again), a shown symbol the library no longer holds as
// shown (ReportStaleSymbol's message), or a failed read, a symbol number the
// library does not have or tables with no room (the extracting message).
// After a failure the record at the index stays blank and no draw entries
// are added.
int32_t ExtractLibrarySymbol(const QString& libraryPath, const LibrarySymbolRef& symbol, int32_t& symbolIndex);

} // namespace shell
