// Reading a library through its index, or a copy-data file item by item.

#include "tools/symbol_library/shipped_symbols.h"

#include "app/base/file_kind_headers.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_index.h"
#include "platform/kernel/files.h"

#include <algorithm>

namespace shipped_symbols {
namespace {

using namespace platform::kernel;

// Loads a symbol library or copy-data file into a list of decoded symbols. readShippedSymbols
// opens the file, checks its header and picks the reader by kind: readLibrary fetches symbols by
// number through the index, readCopyData reads entries and blocks one after another. Both decode
// the bytes with symbolOf and give up at the first bad symbol, so the caller gets the full list or
// nothing. frameCount and framePictures work on an already decoded block, and the result of the
// first can serve as the frame total for the second.
std::optional<ShippedSymbol> symbolOf(const shell::LibraryIndexEntry& entry, const std::string& data) {
    std::optional<shell::SymbolDataBlock> block = shell::DecodeSymbolDataBlock(data);
    if (!block) return std::nullopt;
    return ShippedSymbol{shell::LibraryEntryName(entry).toStdString(), entry.classType, entry.symbolClass,
                         std::move(*block)};
}

bool readLibrary(FileHandle handle, std::vector<ShippedSymbol>& symbols) {
    std::vector<shell::LibraryIndexEntry> entries;
    int32_t count = 0;
    int32_t error = 0;
    shell::ReadLibraryIndex(handle, entries, count, error);
    if (error != 0 || count < 0) return false;
    // Library symbols are numbered from 1: a count of 3 asks for symbols 1, 2 and 3.
    for (int32_t n = 1; n <= count; ++n) {
        shell::LibraryIndexEntry entry{};
        std::string data;
        shell::ReadLibrarySymbolData(handle, n, entry, data, error);
        // The data is decoded only if the read reported no error; a failed read and a failed
        // decode both end the reading.
        std::optional<ShippedSymbol> symbol = error == 0 ? symbolOf(entry, data) : std::nullopt;
        if (!symbol) return false;
        symbols.push_back(std::move(*symbol));
    }
    return true;
}

// Works by file position: the handle has to stand just past the kind header, where the count
// begins.
bool readCopyData(FileHandle handle, std::vector<ShippedSymbol>& symbols) {
    int16_t count = 0;
    int32_t error = 0;
    if (readFile(handle, &count, sizeof count) != 0) return false;
    shell::GetCopyDataObjectTotal(handle, count, error);  // checks every item against the file
    if (error != 0) return false;
    for (int16_t n = 1; n <= count; ++n) {
        shell::LibraryIndexEntry entry{};
        if (shell::ReadLibraryIndexEntry(handle, entry) != 0) return false;
        // readFile fills bytes that already exist, so the string gets its full length first.
        std::string data(static_cast<size_t>(entry.dataLength), '\0');
        if (readFile(handle, data.data(), entry.dataLength) != 0) return false;
        std::optional<ShippedSymbol> symbol = symbolOf(entry, data);
        if (!symbol) return false;
        symbols.push_back(std::move(*symbol));
    }
    return true;
}

} // namespace

std::optional<std::vector<ShippedSymbol>> readShippedSymbols(const std::string& path, std::string& error) {
    ScopedFile file;
    FileKindHeader header{};
    const bool opened = file.open(path, FileMode::Read, FileLock::Shared) == 0;
    // The header is read only if the file opened, and its check value is looked at only if that
    // read succeeded.
    const bool ownFile = opened && shell::ReadFileKindHeader(file.handle(), header) == 0 &&
                         header.checkValue == shell::kFileCheckValue;
    if (!ownFile) {
        error = path + ": not a file of the program's own";
        return std::nullopt;
    }
    std::vector<ShippedSymbol> symbols;
    // A header with another kind counts as unreadable and gets the same message as a damaged file.
    const bool read = header.kind == shell::kSymbolLibraryFile ? readLibrary(file.handle(), symbols)
                      : header.kind == shell::kSymbolCopyDataFile ? readCopyData(file.handle(), symbols)
                                                                   : false;
    if (!read) {
        error = path + ": not a readable symbol library or copy-data file";
        return std::nullopt;
    }
    return symbols;
}

int32_t frameCount(const shell::SymbolDataBlock& block) {
    // Starting at 1 gives a block without objects one frame; objects in groups 1, 2 and 2 give 2.
    int32_t frames = 1;
    for (const DrawingObjectShort& object : block.objects) frames = std::max<int32_t>(frames, object.group);
    return frames;
}

std::vector<std::vector<SymbolDraw>> framePictures(const shell::SymbolDataBlock& block, int32_t frames) {
    // The result has one list per requested frame, and a frame without matching objects keeps an
    // empty one.
    std::vector<std::vector<SymbolDraw>> pictures(static_cast<size_t>(frames));
    for (size_t k = 1; k < block.objects.size(); ++k) {
        const DrawingObjectShort& object = block.objects[k];
        // The group check also guards the index below: with frames 2, an object of group 3 is left
        // out instead of reaching past the last list.
        if (object.optionBits != 0 || object.group < 1 || object.group > frames) continue;
        pictures[static_cast<size_t>(object.group - 1)].push_back(
            shell::UnpackDrawRecord(shell::DrawingObjectToDrawRecord(object)));
    }
    return pictures;
}

} // namespace shipped_symbols
