// Libraries for tests, built as the program builds them.

#include "tests/support/library_builder.h"

#include "app/base/file_kind_headers.h"
#include "app/base/symbol_library_edit.h"

#include <QString>
#include <cstdlib>

namespace testing_support {

using namespace shell;

// The library and the copy-data bytes both get their blocks here, so a symbol has the same objects
// in either form. Records count from 1 and index 0 stays an unset filler: a symbol with objects =
// 2 gives a table of 3, whose records 1 and 2 hold 1 and 2 in values[0].
shell::SymbolDataBlock blockOf(const SymbolSpec& symbol) {
    SymbolDataBlock block;
    block.objects.resize(static_cast<size_t>(symbol.objects) + 1);
    for (size_t k = 1; k < block.objects.size(); ++k) {
        DrawingObjectShort& object = block.objects[k];
        object.group = 1;
        object.kind = 2;
        object.values[0] = static_cast<int16_t>(k);
    }
    return block;
}

void writeLibrary(const std::string& path, const std::vector<SymbolSpec>& symbols, const std::string& libraryName) {
    platform::kernel::ScopedFile file;
    if (file.open(path, platform::kernel::FileMode::ReadWrite) != 0) std::abort();
    // The empty library has to be on file before the first append. A failing step aborts the whole
    // test process, so no test goes on with a half-built library.
    if (WriteEmptyLibrary(file.handle(), QString::fromStdString(libraryName)) != 0) std::abort();
    for (const SymbolSpec& symbol : symbols) {
        const int32_t error = AppendLibrarySymbol(file.handle(), QString::fromStdString(symbol.name), symbol.classType,
                                                  symbol.symbolClass, blockOf(symbol));
        if (error != 0) std::abort();
    }
}

std::string copyDataBytes(const std::vector<SymbolSpec>& symbols) {
    const FileKindHeader header = FileKindHeaderOf(kSymbolCopyDataFile);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    const auto count = static_cast<int16_t>(symbols.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const SymbolSpec& symbol : symbols) {
        const std::string block = EncodeSymbolDataBlock(blockOf(symbol)).value();
        LibraryIndexEntry entry{};
        SetLibraryEntryName(entry, QString::fromStdString(symbol.name));
        entry.classType = symbol.classType;
        entry.symbolClass = symbol.symbolClass;
        // Each entry gets this same offset, wherever its block lies in these bytes. A reader finds
        // the next entry by dataLength: after a block of 100 bytes it starts 100 bytes past the
        // end of the current entry.
        entry.dataOffset = static_cast<int32_t>(kFirstDataBlockPosition + 1);
        entry.dataLength = static_cast<int32_t>(block.size());
        bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        bytes += block;
    }
    return bytes;
}

} // namespace testing_support
