// Exports: the symbol table.

#include "tr10/symbol_table.h"

#include "engine/model/symbol_table.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace symbol_table_exports {

using namespace tr10::model;
using namespace tr10::state;

// Lets callers outside the engine size, read and change the one symbol table that symbols()
// returns. Whole records and property sets travel through pointers supplied by the caller, and a
// null pointer makes the call do nothing. The single-field getters and setters all go through
// symbolField and setSymbolField, with a SymbolField value picking the field. The symbol index is
// passed on as given.
TR10_API void SIZELADSYMBOLARRAY(int32_t n, int32_t keep) { sizeSymbolTable(symbols(), n, keep != 0); }

TR10_API int32_t GETUBLADSYMBOL(void) { return upperBoundOf(symbols()); }

TR10_API void GETLADSYMBOLSTRUCTURE(int32_t symbol, LadSymbol* record) {
    // Nothing is returned, so a caller cannot learn from this call whether the record was filled.
    if (record) readSymbol(symbols(), symbol, *record);
}
TR10_API void SETLADSYMBOLSTRUCTURE(int32_t symbol, const LadSymbol* record) {
    if (record) writeSymbol(symbols(), symbol, *record);
}

TR10_API int32_t GETLADSYMBOLCLASSTYPE(int32_t symbol) {
    // Getter and setter of a pair must name the same SymbolField; a mismatch would still compile,
    // and a value just set would not be the one read back.
    return symbolField(symbols(), symbol, SymbolField::ClassType);
}
TR10_API void SETLADSYMBOLCLASSTYPE(int32_t symbol, int32_t value) {
    setSymbolField(symbols(), symbol, SymbolField::ClassType, value);
}

TR10_API int32_t GETLADSYMBOLCLASS(int32_t symbol) { return symbolField(symbols(), symbol, SymbolField::SymbolClass); }
TR10_API void SETLADSYMBOLCLASS(int32_t symbol, int32_t value) {
    setSymbolField(symbols(), symbol, SymbolField::SymbolClass, value);
}

TR10_API int32_t GETLADSYMBOLDRAWPTR(int32_t symbol) {
    return symbolField(symbols(), symbol, SymbolField::DrawPointer);
}
TR10_API void SETLADSYMBOLDRAWPTR(int32_t symbol, int32_t value) {
    setSymbolField(symbols(), symbol, SymbolField::DrawPointer, value);
}

TR10_API int32_t GETLADSYMBOLMAPVALUE(int32_t symbol) { return symbolField(symbols(), symbol, SymbolField::MapValue); }
TR10_API void SETLADSYMBOLMAPVALUE(int32_t symbol, int32_t value) {
    setSymbolField(symbols(), symbol, SymbolField::MapValue, value);
}

TR10_API void GETLADSYMBOLPROPERTY(int32_t symbol, SymbolProperties* properties) {
    if (properties) readSymbolProperties(symbols(), symbol, *properties);
}
TR10_API void SETLADSYMBOLPROPERTY(int32_t symbol, const SymbolProperties* properties) {
    if (properties) writeSymbolProperties(symbols(), symbol, *properties);
}

} // namespace symbol_table_exports
