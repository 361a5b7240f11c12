// The symbol table and its accessors.

#include "engine/model/symbol_table.h"

#include "engine/model/record_forms.h"
#include "engine/model/stored_field.h"
#include "engine/state/table_access.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace tr10::model {

using state::recordAt;
using state::sizeTable;

namespace {

// Indexed by SymbolField.
const std::array<StoredField, 4> kSymbolFields = {
    TR10_STORED_FIELD(LadSymbolShort, classType),
    TR10_STORED_FIELD(LadSymbolShort, symbolClass),
    TR10_STORED_FIELD(LadSymbolShort, drawPointer),
    TR10_STORED_FIELD(LadSymbolShort, mapValue),
};
// This checks the count alone: MapValue is 3 and the array has four entries. A change of order
// still compiles, so the entries and the enumerators must be moved together.
static_assert(kSymbolFields.size() == static_cast<size_t>(SymbolField::MapValue) + 1, "one layout per field");

// The property block runs from the first property text up to the map value.
constexpr size_t kPropertyBlockOffset = offsetof(LadSymbolShort, propertyText1);
// Both property functions copy sizeof(SymbolProperties) bytes from propertyText1 on. If the struct
// outgrew the gap before mapValue, a write would run into the map value.
static_assert(offsetof(LadSymbolShort, mapValue) - kPropertyBlockOffset == sizeof(SymbolProperties),
              "the property block lies whole in the stored record");

} // namespace

bool sizeSymbolTable(SymbolTable& table, int32_t upperBound, bool keep) {
    return sizeTable(table, upperBound, keep);
}

// A result of 0 can be a stored zero or a missing record; a caller that must tell them apart has
// to check the index itself.
int32_t symbolField(const SymbolTable& table, int32_t symbol, SymbolField field) {
    const LadSymbolShort* record = recordAt(table, symbol);
    return record ? readStoredField(record, kSymbolFields[static_cast<size_t>(field)]) : 0;
}

void setSymbolField(SymbolTable& table, int32_t symbol, SymbolField field, int32_t value) {
    if (LadSymbolShort* record = recordAt(table, symbol)) {
        writeStoredField(record, kSymbolFields[static_cast<size_t>(field)], value);
    }
}

// On failure the caller's record keeps its previous contents, so the result must be tested before
// the record is used.
bool readSymbol(const SymbolTable& table, int32_t symbol, LadSymbol& record) {
    const LadSymbolShort* stored = recordAt(table, symbol);
    if (!stored) return false;
    shortToLong(*stored, record);
    return true;
}

bool writeSymbol(SymbolTable& table, int32_t symbol, const LadSymbol& record) {
    LadSymbolShort* stored = recordAt(table, symbol);
    if (!stored) return false;
    longToShort(record, *stored);
    return true;
}

const LadSymbolShort* symbolInCell(const SymbolTable& table, const LadIndexCellShort& cell) {
    // Record 0 is part of a sized table but holds no symbol, so pointer 0 is turned away before
    // the lookup.
    return cell.symbolPointer > 0 ? recordAt(table, cell.symbolPointer) : nullptr;
}

// The scan covers records, not cells, so true does not prove that a cell holds such a symbol.
bool holdsClassType(const SymbolTable& table, int32_t classType) {
    return holdsSymbol(table, [classType](const LadSymbolShort& symbol) { return symbol.classType == classType; });
}

bool readSymbolProperties(const SymbolTable& table, int32_t symbol, SymbolProperties& properties) {
    const LadSymbolShort* stored = recordAt(table, symbol);
    if (!stored) return false;
    std::memcpy(&properties, reinterpret_cast<const unsigned char*>(stored) + kPropertyBlockOffset,
                sizeof properties);
    return true;
}

bool writeSymbolProperties(SymbolTable& table, int32_t symbol, const SymbolProperties& properties) {
    LadSymbolShort* stored = recordAt(table, symbol);
    if (!stored) return false;
    // The address is built from the record's start because the copy covers the whole block, not
    // one member. The map value and the fields ahead of the block stay unchanged.
    std::memcpy(reinterpret_cast<unsigned char*>(stored) + kPropertyBlockOffset, &properties,
                sizeof properties);
    return true;
}

} // namespace tr10::model
