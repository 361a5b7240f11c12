// The symbols of a symbol library or copy-data file read back through the
// library store, and their pictures as the engine's draw commands, for the
// tools and tests that look at the shipped files.
#pragma once

#include "app/base/symbol_library_format.h"

#include <optional>
#include <string>
#include <vector>

namespace shipped_symbols {

struct ShippedSymbol {
    std::string name;
    int16_t classType = 0;
    int16_t symbolClass = 0;
    shell::SymbolDataBlock block;
};

// The symbols in library (or item) order; nothing, with the reason in error,
// when the file is not a readable library or copy-data file.
std::optional<std::vector<ShippedSymbol>> readShippedSymbols(const std::string& path, std::string& error);

// The highest frame the symbol's objects use, at least 1.
int32_t frameCount(const shell::SymbolDataBlock& block);

// The long draw commands of frames 1 to frames (sub-list 0), one list per frame.
std::vector<std::vector<SymbolDraw>> framePictures(const shell::SymbolDataBlock& block, int32_t frames);

} // namespace shipped_symbols
