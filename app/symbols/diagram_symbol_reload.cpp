// Replacing a diagram symbol by a fresh read of its library entry, through
// the engine's symbol table alone.

#include "app/symbols/diagram_symbol_reload.h"

#include "app/base/symbol_library_extract.h"
#include "tr10.h"

namespace symbols {

int32_t ReloadDiagramSymbolFromLibrary(int32_t symbol, const QString& libraryPath, int32_t entryNumber) {
    int32_t added = 0;
    if (shell::ExtractLibrarySymbol(libraryPath, entryNumber, added) != 0) {
        // The read appended a blank record and no drawings: drop the record.
        if (added > 0 && GETUBLADSYMBOL() == added) SIZELADSYMBOLARRAY(added - 1, 1);
        return -1;
    }
    const int32_t oldDrawings = GETLADSYMBOLDRAWPTR(symbol);
    LadSymbol fresh{};
    GETLADSYMBOLSTRUCTURE(added, &fresh);
    SETLADSYMBOLSTRUCTURE(symbol, &fresh);
    // The appended record leaves with the old drawings in its hands.
    SETLADSYMBOLDRAWPTR(added, oldDrawings);
    DELETEDATAINLADARRAYS(added);
    return 0;
}

} // namespace symbols
