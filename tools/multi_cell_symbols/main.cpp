// Build tool: writes the multi-cell symbol data files from their readable
// source with the engine's own writer, each into its kind's folder.
// Usage: make_multi_cell_symbols <multi_cell_symbols.json> <data folder>

#include "engine/file/multi_cell_symbol_file.h"
#include "tools/multi_cell_symbols/symbol_source.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_multi_cell_symbols <multi_cell_symbols.json> <data folder>\n");
        return 2;
    }
    std::string error;
    const auto files = multi_cell_symbols::readSymbolSource(argv[1], error);
    if (!files) {
        std::fprintf(stderr, "make_multi_cell_symbols: %s\n", error.c_str());
        return 1;
    }
    for (const multi_cell_symbols::SymbolFile& file : *files) {
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / file.folder;
        std::error_code failed;
        std::filesystem::create_directories(folder, failed);
        const std::string path = (folder / file.name).string();
        if (failed || tr10::file::writeMultiCellSymbolFile(path, file.definition) != 0) {
            std::fprintf(stderr, "make_multi_cell_symbols: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
