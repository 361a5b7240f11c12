// Small symbol libraries and copy-data files for tests, written through the
// library store's own routines.
#pragma once

#include "app/base/symbol_library_format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct SymbolSpec {
    std::string name;
    int32_t objects = 1;
    int16_t classType = 10;
    int16_t symbolClass = 24;
};

// A data block with the number of objects, all in frame 1; object k holds k
// in its first point so tests can tell the objects apart.
shell::SymbolDataBlock blockOf(const SymbolSpec& symbol);

// Writes an empty library at the path and appends the symbols in order.
void writeLibrary(const std::string& path, const std::vector<SymbolSpec>& symbols,
                  const std::string& libraryName = "Test Library");

// The bytes of a copy-data file of the symbols: header, count, then each
// entry (data offset 184) followed by its block.
std::string copyDataBytes(const std::vector<SymbolSpec>& symbols);

} // namespace testing_support
