// libFuzzer target: every input is written to a file and loaded as a
// multi-cell symbol data file of each kind, into a small grid with the 100 %
// geometry. Whatever the bytes, the loader must answer with a result and
// never crash or reach outside its tables; the address and undefined-
// behaviour sanitizers built into the fuzzer catch the second. Its seeds are
// the build's generated data files of the four kinds.

#include "tr10.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A fresh grid of 12 rungs and 8 columns, as the program sets one up.
void setUpGrid() {
    LIBMAIN(0, 1, 0);
    const DiagramSize size{12, 8};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(size.rungs, size.columns);
    const SymbolSizeStructure sizes{31, 30, 25, 15};
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);
    const FontOptions style{};
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    SETDLLWIREIDZOOM100STRUCTURE(&style);
    SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    SETDISPLAYSTRUCTURE(2, 0);
    SETSCREENZOOMVALUE(0, 1.0f);
}

// The engine started once, with a fresh folder of its own for the input.
struct FuzzedEngine {
    std::string folder;

    FuzzedEngine() {
        std::string pattern = (std::filesystem::temp_directory_path() / "symbol-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        setUpGrid();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzedEngine engine;
    const std::string path = engine.folder + "/input.PIO";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    for (int32_t kind = 1; kind <= 4; ++kind) {
        int32_t symbol = 0, rung = 0, column = 0;
        // A symbol that loads is taken away again, so the grid never fills.
        if (LOADMULTICELLSYMBOLDATAFILE(path.c_str(), kind, 1, 1, &symbol, &rung, &column) == 0) setUpGrid();
    }
    return 0;
}
