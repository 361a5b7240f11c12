// The symbol table: one stored record per symbol the diagram uses, with
// whole-record, single-field and property-block access.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tr10::model {

// Records 0..n; record 0 holds no symbol. Empty until first sized.
using SymbolTable = std::vector<LadSymbolShort>;

enum class SymbolField { ClassType, SymbolClass, DrawPointer, MapValue };

// keep false: discards the table and creates 0..n with every record zero;
// keep true: keeps the records that stay in range. Refused for n outside
// 0..32767, leaving the table as it was.
bool sizeSymbolTable(SymbolTable& table, int32_t upperBound, bool keep);

// A field widened to 32 bits; 0 for a record outside the table.
int32_t symbolField(const SymbolTable& table, int32_t symbol, SymbolField field);
// Stores the low 8 or 16 bits of the value; nothing outside the table.
void setSymbolField(SymbolTable& table, int32_t symbol, SymbolField field, int32_t value);

// The symbol a cell holds; null for a cell without one (pointer 0 or less)
// and for a pointer past the table.
const LadSymbolShort* symbolInCell(const SymbolTable& table, const LadIndexCellShort& cell);

// Whether a symbol that passes the test is in the table (from record 1, the
// records cells can hold): when none is, no cell holds one.
template <class Test>
bool holdsSymbol(const SymbolTable& table, Test test) {
    return table.size() > 1 && std::any_of(table.begin() + 1, table.end(), test);
}
// The same for a symbol of the class type.
bool holdsClassType(const SymbolTable& table, int32_t classType);

// The whole record in its long form; false outside the table.
bool readSymbol(const SymbolTable& table, int32_t symbol, LadSymbol& record);
bool writeSymbol(SymbolTable& table, int32_t symbol, const LadSymbol& record);

// The 106-byte property block, copied whole; false outside the table.
bool readSymbolProperties(const SymbolTable& table, int32_t symbol, SymbolProperties& properties);
bool writeSymbolProperties(SymbolTable& table, int32_t symbol, const SymbolProperties& properties);

} // namespace tr10::model
