// The readable source of a shipped symbol library or copy-data file (see
// data/system_library.json and data/default_library.json): symbols with their
// class, options and pictures as lists of drawing objects per frame, read into
// the library store's records and checked against the symbol-class catalogue.
// A source that names the Default Library's source as "symbolsOf" lists
// symbols of it by name: each is taken as it is there, naming the export
// picture the Default Library's symbol has (data/default_symbols.json).
#pragma once

#include "app/base/symbol_library_format.h"
#include "tools/catalogue/catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace symbol_source {

struct SourceSymbol {
    std::string name;
    int16_t classType = 0;
    int16_t symbolClass = 0;
    shell::SymbolDataBlock block;  // objects sorted by frame
};

enum class OutputKind { Library, CopyData };

struct SymbolSource {
    OutputKind kind = OutputKind::Library;
    std::string libraryName;
    std::vector<SourceSymbol> symbols;
};

// Reads the source; on failure returns nothing and says why in error (the
// symbol and the rule it breaks).
std::optional<SymbolSource> readSymbolSource(const std::string& path, const catalogue::Catalogue& catalogue,
                                             std::string& error);

} // namespace symbol_source
