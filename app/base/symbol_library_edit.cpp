// Changing a library in place: every change moves only the tail of the file
// and keeps the marker line in front of the index.

#include "app/base/symbol_library_edit.h"

#include "app/base/file_kind_headers.h"
#include "app/base/symbol_library_index.h"
#include "platform/kernel/errors.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace shell {
namespace {

using namespace platform::kernel;

// These routines edit an open library through its handle, relying on a fixed order in the file:
// header, name, data blocks, marker line, index entries and, last, the symbol count. Positions are
// therefore worked out from the end of the file or from the index start. Checks come before the
// first write, but a write that fails part-way is reported and not undone. Stored data offsets
// count from 1, file positions from 0.
constexpr int64_t kShiftChunk = 32767;

// Moves one chunk; 0 or the error number.
int32_t moveChunk(FileHandle handle, int64_t start, int64_t length, int64_t distance, std::string& buffer) {
    // The whole chunk is in memory before any of it is written, so its old and new places may
    // overlap.
    buffer.resize(static_cast<size_t>(length));
    int32_t error = seekFile(handle, start);
    if (error == kNoError) error = readFile(handle, buffer.data(), length);
    if (error == kNoError) error = seekFile(handle, start + distance);
    if (error == kNoError) error = writeFile(handle, buffer.data(), length);
    return error;
}

// The position of entry n in an index that starts at indexStart.
int64_t entryPosition(int64_t indexStart, int32_t n) { return indexStart + kIndexEntrySize * (n - 1); }

// Every write of a delete, once the index is known to be sound; 0 or -1.
int32_t removeSymbol(FileHandle handle, std::vector<LibraryIndexEntry>& entries, int32_t n) {
    // Element 0 is a placeholder, so the library's symbols are entries 1 to count.
    const auto count = static_cast<int32_t>(entries.size()) - 1;
    const int64_t size = fileLength(handle);
    const int64_t indexStart = size - kIndexEntrySize * count - kSymbolCountSize;
    const LibraryIndexEntry removed = entries[static_cast<size_t>(n)];
    const int64_t entryEnd = entryPosition(indexStart, n) + kIndexEntrySize;
    // The offset counts from 1: offset 1001 with length 200 covers positions 1000 to 1199, and
    // blockEnd is 1200.
    const int64_t blockEnd = int64_t{removed.dataOffset} - 1 + removed.dataLength;
    const auto newCount = static_cast<int16_t>(count - 1);
    // The order matters. The count is written at its old place and travels with the tail. The
    // index gap is closed first, while entryEnd still holds, and this leaves the data blocks where
    // they were. Closing the block gap then moves the later blocks, the marker and the index
    // together. Neither move shortens the file, so the leftover bytes are cut at the end.
    if (!WriteBytesAt(handle, size - kSymbolCountSize, &newCount, sizeof newCount) ||
        ShiftFileTail(handle, entryEnd, -kIndexEntrySize) != 0 ||
        ShiftFileTail(handle, blockEnd, -int64_t{removed.dataLength}) != 0 ||
        truncateFile(handle, size - kIndexEntrySize - removed.dataLength) != kNoError) {
        return -1;
    }
    entries.erase(entries.begin() + n);
    const int64_t newIndexStart = indexStart - removed.dataLength;
    for (int32_t i = 1; i <= newCount; ++i) {
        LibraryIndexEntry& entry = entries[static_cast<size_t>(i)];
        // Blocks in front of the removed one have not moved. Behind it, with 200 bytes removed at
        // offset 1001, an entry with offset 1201 now gets 1001. Library order need not be block
        // order, so the whole index is gone through.
        if (entry.dataOffset <= removed.dataOffset) continue;
        entry.dataOffset -= removed.dataLength;
        if (!WriteBytesAt(handle, entryPosition(newIndexStart, i), &entry, sizeof entry)) return -1;
    }
    return 0;
}

} // namespace

int32_t WriteEmptyLibrary(FileHandle handle, const QString& libraryName) {
    std::string name = platform::text::toCp1252(libraryName);
    // Resized after the conversion, so that the 50 counts bytes of the file.
    name.resize(kLibraryNameLength, ' ');
    const int16_t count = 0;
    const bool written = seekFile(handle, 0) == kNoError &&
                         WriteFileKindHeader(handle, FileKindHeaderOf(kSymbolLibraryFile)) == 0 &&
                         writeFile(handle, name.data(), kLibraryNameLength) == kNoError &&
                         writeFile(handle, LibraryIndexMarker.data(), LibraryIndexMarkerLength) == kNoError &&
                         writeFile(handle, &count, sizeof count) == kNoError &&
                         truncateFile(handle, kEmptyLibrarySize) == kNoError;
    return written ? 0 : -1;
}

int32_t ShiftFileTail(FileHandle handle, int64_t from, int64_t distance) {
    const int64_t size = fileLength(handle);
    if (size < 0) return kBadFileNameOrNumber;
    // A negative target would lie in front of the file's first byte.
    if (from < 0 || from + distance < 0) return kIllegalFunctionCall;
    if (distance == 0 || from >= size) return kNoError;
    std::string buffer;
    if (distance > 0) {
        // When growing, the last chunk moves first, as going forwards would overwrite bytes not
        // yet read. With 100,000 bytes moved from position 0, chunks start at 67,233, 34,466,
        // 1,699 and 0.
        for (int64_t end = size; end > from;) {
            const int64_t length = std::min(kShiftChunk, end - from);
            end -= length;
            if (const int32_t error = moveChunk(handle, end, length, distance, buffer); error != kNoError) return error;
        }
        return kNoError;
    }
    // When shrinking, the first chunk moves first for the same reason. The last bytes of the old
    // tail stay behind it until the caller truncates the file.
    for (int64_t start = from; start < size;) {
        const int64_t length = std::min(kShiftChunk, size - start);
        if (const int32_t error = moveChunk(handle, start, length, distance, buffer); error != kNoError) return error;
        start += length;
    }
    return kNoError;
}

int32_t SwapLibraryIndexEntries(FileHandle handle, int32_t a, int32_t b) {
    int32_t error = 0;
    const int64_t first = GetLibraryIndexEntryOffset(error, handle, a);
    if (error != 0) return error;
    const int64_t second = GetLibraryIndexEntryOffset(error, handle, b);
    if (error != 0) return error;
    LibraryIndexEntry entryA{};
    LibraryIndexEntry entryB{};
    // Both entries are read before either is written, since the first write destroys entry a.
    const bool done = ReadBytesAt(handle, first, &entryA, sizeof entryA) &&
                      ReadBytesAt(handle, second, &entryB, sizeof entryB) &&
                      WriteBytesAt(handle, first, &entryB, sizeof entryB) &&
                      WriteBytesAt(handle, second, &entryA, sizeof entryA);
    return done ? 0 : -1;
}

void DeleteLibrarySymbol(FileHandle handle, int32_t n, int32_t& error) {
    error = 0;
    std::vector<LibraryIndexEntry> entries;
    int32_t count = 0;
    // Reading the whole index before any write lets a damaged library or a wrong n be refused with
    // the file untouched.
    ReadLibraryIndex(handle, entries, count, error);
    if (error != 0 || count < 0) {
        if (error == 0) error = kLibraryDamaged;
        return;
    }
    if (n < 1 || n > count) {
        error = 1;
        return;
    }
    error = removeSymbol(handle, entries, n);
}

int32_t AppendLibrarySymbol(FileHandle handle, const QString& name, int16_t classType, int16_t symbolClass,
                            const SymbolDataBlock& block) {
    int32_t error = 0;
    const int64_t indexStart = GetLibraryIndexStart(handle, error);
    if (error != 0) return error;
    const int32_t count = GetLibrarySymbolCount(handle, error);
    const std::optional<std::string> bytes = EncodeSymbolDataBlock(block);
    if (count >= kMaxLibrarySymbols || !bytes) return 1;
    const int64_t markerPosition = indexStart - LibraryIndexMarkerLength;
    // The block's offset is stored in 32 bits and counts from 1, so this is the last position a
    // new block can start at.
    if (markerPosition + 1 > std::numeric_limits<int32_t>::max()) return 1;

    // The marker line and the old entries are saved here because the new block overwrites them.
    // The old count is left out, as a new one follows the entries.
    std::string tail(static_cast<size_t>(LibraryIndexMarkerLength + kIndexEntrySize * count), '\0');
    if (!ReadBytesAt(handle, markerPosition, tail.data(), static_cast<int64_t>(tail.size()))) return -1;
    LibraryIndexEntry entry{};
    SetLibraryEntryName(entry, name);
    entry.classType = classType;
    entry.symbolClass = symbolClass;
    entry.dataOffset = static_cast<int32_t>(markerPosition + 1);
    entry.dataLength = static_cast<int32_t>(bytes->size());
    const auto newCount = static_cast<int16_t>(count + 1);
    // The first write sets the position and the others carry on from it, so their order is the
    // file's layout. A 300-byte block at position 1000 gets offset 1001, and the marker line then
    // starts at 1300.
    const bool written = WriteBytesAt(handle, markerPosition, bytes->data(), entry.dataLength) &&
                         writeFile(handle, tail.data(), static_cast<int64_t>(tail.size())) == kNoError &&
                         WriteLibraryIndexEntry(handle, entry) == 0 &&
                         writeFile(handle, &newCount, sizeof newCount) == kNoError;
    return written ? 0 : -1;
}

} // namespace shell
