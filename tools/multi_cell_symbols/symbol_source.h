// The authored multi-cell symbols (data/multi_cell_symbols.json) in memory:
// each symbol's data file, the folder and extension of its kind, and its
// definition, read and checked so that a slip in the source stops the build.
#pragma once

#include "engine/model/multi_cell_symbol_definition.h"

#include <optional>
#include <string>
#include <vector>

namespace multi_cell_symbols {

struct SymbolFile {
    std::string folder;  // the kind's folder, e.g. "Terminal Strips"
    std::string name;    // the file name, its extension included
    tr10::model::MultiCellSymbolDefinition definition;
};

// Reads the source; on failure error names the file and the entry at fault.
std::optional<std::vector<SymbolFile>> readSymbolSource(const std::string& path, std::string& error);

} // namespace multi_cell_symbols
