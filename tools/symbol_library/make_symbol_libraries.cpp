// Build tool: writes a shipped symbol library or symbol copy-data file from
// its readable source with the program's own library store.
// Usage: make_symbol_libraries <catalogue.json> <source.json> <output>

#include "app/base/file_kind_headers.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "platform/kernel/files.h"
#include "tools/symbol_library/symbol_source.h"

#include <QString>
#include <cstdio>

namespace {

using namespace platform::kernel;
using symbol_source::SourceSymbol;
using symbol_source::SymbolSource;

// Writes a checked symbol source either as a symbol library or as a copy-data file, as the
// source's kind asks. main reads the catalogue first because the source is checked against it,
// then opens the output, runs one of the two writers and commits only if they returned 0.
// writeLibrary starts an empty library and lets the store append the symbols in source order,
// while writeCopyData lays out header, count, entries and blocks itself. Both stop at the first
// failure and pass a nonzero code up to main.
int32_t writeLibrary(FileHandle handle, const SymbolSource& source) {
    if (shell::WriteEmptyLibrary(handle, QString::fromStdString(source.libraryName)) != 0) return -1;
    for (const SourceSymbol& symbol : source.symbols) {
        const int32_t error = shell::AppendLibrarySymbol(handle, QString::fromStdString(symbol.name), symbol.classType,
                                                         symbol.symbolClass, symbol.block);
        if (error != 0) return error;
    }
    return 0;
}

// The kind-4 header, the count, then each symbol's entry followed by its
// block; entries keep no library offset, as no library holds them yet.
int32_t writeCopyData(FileHandle handle, const SymbolSource& source) {
    // The count takes two bytes right after the header, the width and place at which readCopyData
    // in shipped_symbols.cpp reads it back.
    const auto count = static_cast<int16_t>(source.symbols.size());
    if (shell::WriteFileKindHeader(handle, shell::FileKindHeaderOf(shell::kSymbolCopyDataFile)) != 0 ||
        writeFile(handle, &count, sizeof count) != 0) {
        return -1;
    }
    for (const SourceSymbol& symbol : source.symbols) {
        const std::optional<std::string> block = shell::EncodeSymbolDataBlock(symbol.block);
        // A block that cannot be encoded gives 1, while failed writes give -1, so the number main
        // prints tells the two apart.
        if (!block) return 1;
        shell::LibraryIndexEntry entry{};
        shell::SetLibraryEntryName(entry, QString::fromStdString(symbol.name));
        entry.classType = symbol.classType;
        entry.symbolClass = symbol.symbolClass;
        // The length is that of the encoded bytes, not the number of objects: a reader takes
        // exactly this many bytes after the entry and expects the next entry there.
        entry.dataLength = static_cast<int32_t>(block->size());
        if (shell::WriteLibraryIndexEntry(handle, entry) != 0) return -1;
        if (writeFile(handle, block->data(), entry.dataLength) != 0) return -1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_symbol_libraries <catalogue.json> <source.json> <output>\n");
        return 2;
    }
    std::string error;
    const auto catalogue = catalogue::readCatalogue(argv[1], error);
    // Without a catalogue the source is not read at all, so error still holds the catalogue's
    // message when it is printed below.
    const auto source = catalogue ? symbol_source::readSymbolSource(argv[2], *catalogue, error) : std::nullopt;
    if (!source) {
        std::fprintf(stderr, "make_symbol_libraries: %s\n", error.c_str());
        return 1;
    }
    ReplacingFile file(argv[3]);
    int32_t failure = file.open();
    if (failure == 0) {
        failure = source->kind == symbol_source::OutputKind::Library ? writeLibrary(file.handle(), *source)
                                                                     : writeCopyData(file.handle(), *source);
    }
    // Commit runs only when opening and writing both returned 0; its own failure is reported in
    // the same way as theirs.
    if (failure == 0) failure = file.commit();
    if (failure != 0) {
        std::fprintf(stderr, "make_symbol_libraries: cannot write %s (error %d)\n", argv[3], failure);
        return 1;
    }
    return 0;
}
