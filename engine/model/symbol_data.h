// The symbol table as a whole: finding a symbol by its library and symbol
// names, and removing a symbol together with its drawing data.
#pragma once

#include "engine/model/symbol_table.h"

#include <cstdint>
#include <string_view>

namespace tr10::model {

// The first symbol 1..n whose library name and symbol name equal the given
// ones, each compared without its trailing blanks and regardless of case
// (leading blanks count); 0 when none does.
int32_t findLoadedSymbol(const SymbolTable& symbols, std::string_view libraryName, std::string_view symbolName);

// Removes symbol n with its 2F draw ranges (F the frame count of its class)
// and their commands; the later ranges, commands and symbols move down, the
// later ranges and draw pointers are lowered to match, and every cell's
// symbol pointer above n is lowered by one. Returns false, changing nothing,
// for n outside 1..upper bound, or when the symbol's ranges or commands do
// not lie within their tables.
bool deleteSymbolData(int32_t symbol);

} // namespace tr10::model
