// Everything is read and checked before the engine's tables change, so a
// failure leaves only the blank symbol record the caller already holds.

#include "app/base/symbol_library_extract.h"

#include "app/base/data_file_title.h"
#include "app/base/file_kind_headers.h"
#include "app/base/local_path.h"
#include "app/base/locked_files.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"
#include "platform/kernel/errors.h"
#include "platform/text/blanks.h"
#include "tr10.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace shell {
namespace {

using namespace platform::kernel;

constexpr int32_t kSubLists = 2;
constexpr int32_t kLargestTable = 32767;

// What the library holds of the symbol.
struct LibrarySymbol {
    std::string libraryName;  // trimmed on the right
    LibraryIndexEntry entry{};
    SymbolDataBlock block;
};

// The objects of one frame and sub-list, in their stored order.
using DrawRanges = std::vector<std::vector<const DrawingObjectShort*>>;

enum class ReadFailure { None, Invalid, Unreadable, Stale };

template <size_t N>
void setPadded(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// The library's name, then the wanted symbol, found in the library now.
ReadFailure readSymbol(FileHandle handle, const LibrarySymbolRef& wanted, std::optional<StaleSymbol>& stale,
                       LibrarySymbol& symbol) {
    FileKindHeader header{};
    char name[kLibraryNameLength];
    if (ReadFileKindHeader(handle, header) != 0 || readFile(handle, name, kLibraryNameLength) != kNoError) {
        return ReadFailure::Unreadable;
    }
    symbol.libraryName = platform::text::trimTrailingBlanks(std::string_view(name, kLibraryNameLength));
    int32_t error = 0;
    const int32_t symbolNumber = wanted.numberIn(handle, stale, error);
    if (stale) return ReadFailure::Stale;
    std::string data;
    if (error == 0) ReadLibrarySymbolData(handle, symbolNumber, symbol.entry, data, error);
    if (error == kLibraryDamaged) return ReadFailure::Invalid;
    if (error != 0) return ReadFailure::Unreadable;
    symbol.block = *DecodeSymbolDataBlock(data);
    return ReadFailure::None;
}

// Range 2 (f - 1) + s of the class's frames holds the objects of frame f and
// sub-list s; the others have no range.
DrawRanges rangesOf(const SymbolDataBlock& block, int32_t frames) {
    DrawRanges ranges(static_cast<size_t>(kSubLists * frames));
    for (size_t k = 1; k < block.objects.size(); ++k) {
        const DrawingObjectShort& object = block.objects[k];
        const int32_t frame = object.group;
        const int32_t subList = object.optionBits;
        if (frame < 1 || frame > frames || subList < 0 || subList >= kSubLists) continue;
        ranges[static_cast<size_t>(kSubLists * (frame - 1) + subList)].push_back(&object);
    }
    return ranges;
}

size_t objectsIn(const DrawRanges& ranges) {
    size_t total = 0;
    for (const auto& range : ranges) total += range.size();
    return total;
}

LadSymbol symbolRecord(const LibrarySymbol& symbol, int32_t drawPointer) {
    LadSymbol record{};
    setPadded(record.libraryName, symbol.libraryName);
    setPadded(record.name, platform::text::trimTrailingBlanks(std::string_view(symbol.entry.name, kSymbolNameLength)));
    record.classType = symbol.entry.classType;
    record.symbolClass = symbol.entry.symbolClass;
    record.drawPointer = drawPointer;
    const SymbolPropertyWords properties = UnpackSymbolProperties(symbol.block.properties);
    static_assert(sizeof properties == offsetof(LadSymbol, mapValue) - offsetof(LadSymbol, propertyText1));
    std::memcpy(record.propertyText1, &properties, sizeof properties);
    record.mapValue = symbol.block.flowMapValue;
    return record;
}

// Writes the record, the ranges from p + 1 and their commands from d + 1.
void storeSymbol(int32_t symbolIndex, const LibrarySymbol& symbol, const DrawRanges& ranges) {
    const int32_t p = GETUBLADDRAWPTRS();
    SIZELADDRAWPTRSARRAY(p + static_cast<int32_t>(ranges.size()), 1);
    // A symbol without frames (a class the table lacks) points at no range.
    const LadSymbol record = symbolRecord(symbol, ranges.empty() ? 0 : p + 1);
    SETLADSYMBOLSTRUCTURE(symbolIndex, &record);
    for (size_t r = 0; r < ranges.size(); ++r) {
        const auto count = static_cast<int32_t>(ranges[r].size());
        const int32_t first = count > 0 ? GETUBLADDRAW() + 1 : 0;
        const int32_t last = count > 0 ? first + count - 1 : -1;
        if (count > 0) SIZELADDRAWARRAY(last, 1);
        const int32_t pointer = p + static_cast<int32_t>(r) + 1;
        SETLADDRAWPTRSSTART(pointer, first);
        SETLADDRAWPTRSEND(pointer, last);
        for (int32_t k = 0; k < count; ++k) {
            const SymbolDraw draw = UnpackDrawRecord(DrawingObjectToDrawRecord(*ranges[r][static_cast<size_t>(k)]));
            SETLADDRAWSTRUCTURE(first + k, &draw);
        }
    }
}

int32_t failWith(const QString& message) {
    ShowLibraryWarning(message);
    return -1;
}

QString extractingMessage() {
    return "An unknown error has occured while extracting a symbol from the library [" + CurrentLibraryName() + "].";
}

int32_t extractSymbol(const QString& libraryPath, const LibrarySymbolRef& wanted, std::optional<StaleSymbol>& stale,
                      int32_t& symbolIndex) {
    symbolIndex = GETUBLADSYMBOL() + 1;
    SIZELADSYMBOLARRAY(symbolIndex, 1);
    if (GETUBLADSYMBOL() != symbolIndex) return failWith(extractingMessage());
    if (!fileExists(pathAsOnDisk(localPath(libraryPath)))) return failWith(InvalidLibraryMessage(libraryPath));

    // The shared lock is held from here on, so no writer can change the file
    // between the check of its header and the read of the symbol.
    ScopedFile file;
    if (OpenFileAskingRetry(file, libraryPath, FileMode::Read, FileLock::Shared, LibraryInUseMessage()) != 0) {
        return -1;
    }
    QString title;
    if (!ReadDataFileTitle(libraryPath, kSymbolLibraryFile, title)) return failWith(InvalidLibraryMessage(libraryPath));
    LibrarySymbol symbol;
    const ReadFailure failure = readSymbol(file.handle(), wanted, stale, symbol);
    closeFile(file.release());
    if (failure == ReadFailure::Stale) return -1;
    if (failure == ReadFailure::Invalid) return failWith(InvalidLibraryMessage(libraryPath));
    if (failure == ReadFailure::Unreadable) return failWith(extractingMessage());

    const int32_t frames = std::max(GETCLASSMAXFRAMES(symbol.entry.symbolClass), 0);
    const DrawRanges ranges = rangesOf(symbol.block, frames);
    const bool roomForRanges = GETUBLADDRAWPTRS() + static_cast<int64_t>(ranges.size()) <= kLargestTable;
    const bool roomForDraws = GETUBLADDRAW() + static_cast<int64_t>(objectsIn(ranges)) <= kLargestTable;
    if (!roomForRanges || !roomForDraws) return failWith(extractingMessage());
    storeSymbol(symbolIndex, symbol, ranges);
    return 0;
}

} // namespace

int32_t ExtractLibrarySymbol(const QString& libraryPath, const LibrarySymbolRef& symbol, int32_t& symbolIndex) {
    return ReportingStaleSymbol(
        [&](std::optional<StaleSymbol>& stale) { return extractSymbol(libraryPath, symbol, stale, symbolIndex); });
}

} // namespace shell
