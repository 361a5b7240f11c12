// Reading a library's index from the end of the file, and the routines that
// count, find and read symbols through it.

#include "app/base/symbol_library_index.h"

#include "platform/kernel/errors.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <cmath>
#include <cstring>

namespace shell {
namespace {

using namespace platform::kernel;

// Works from the end of a library file: the last two bytes give the symbol count, the count gives
// the index start, and the entries there lead to the data blocks. Entries used to reach a block
// are first checked against the marker line that precedes the index. The handle's file position is
// shared by all these routines, so sequential loops depend on nothing else moving it, and several
// routines restore it through FilePositionKeeper. Internal failure codes are translated to the
// value each public routine promises.
LibraryIndexEntry blankEntry() {
    LibraryIndexEntry entry{};
    std::memset(entry.name, ' ', sizeof entry.name);
    return entry;
}

// A name as the index compares it: trimmed and upper-cased.
std::string comparableName(std::string_view name) {
    std::string text(platform::text::trimBlanks(name));
    for (char& character : text) character = platform::text::upperCaseCp1252(character);
    return text;
}

// The index start for a routine whose own failure value for an unreadable
// count is readFailure; a damaged count or start stays kLibraryDamaged.
int64_t indexStartOr(FileHandle handle, int32_t readFailure, int32_t& error) {
    int32_t startError = 0;
    const int64_t start = GetLibraryIndexStart(handle, startError);
    // Error is written only on failure, so callers clear it first.
    if (startError != 0) error = startError == kLibraryDamaged ? kLibraryDamaged : readFailure;
    return start;
}

// The entry at the current position, checked against the marker line; 0, 1
// when it cannot be read, or kLibraryDamaged.
int32_t readEntryInRange(FileHandle handle, int64_t markerPosition, LibraryIndexEntry& entry) {
    if (ReadLibraryIndexEntry(handle, entry) != 0) return 1;
    return IsLibraryEntryInRange(entry, markerPosition) ? 0 : kLibraryDamaged;
}

// Entry n read through the index and checked against the marker line; 0,
// 1 when it cannot be read, or kLibraryDamaged.
int32_t readCheckedEntry(FileHandle handle, int32_t n, LibraryIndexEntry& entry) {
    int32_t error = 0;
    const int64_t position = GetLibraryIndexEntryOffset(error, handle, n);
    // An unreadable index (-1) and a number outside 1 to N (1) both become 1 here; only damage
    // keeps its own code.
    if (error != 0) return error == kLibraryDamaged ? kLibraryDamaged : 1;
    if (seekFile(handle, position) != kNoError) return 1;
    // Works back from the entry to the marker without reading the count again. For n = 3 the
    // position is index start + 74, so 74 comes off first and then the marker's 37.
    return readEntryInRange(handle, position - kIndexEntrySize * (n - 1) - LibraryIndexMarkerLength, entry);
}

// The object count stored in the block that starts at position, which must
// match the count its length gives; 0, -1 for a failed read or kLibraryDamaged.
int32_t readObjectCount(FileHandle handle, int64_t position, int32_t length, int32_t& objects) {
    int16_t stored = 0;
    if (!ReadBytesAt(handle, position + kObjectCountOffset, &stored, sizeof stored)) return -1;
    // An empty optional differs from every stored number, so a length that fits no count is
    // reported as damaged too. A length of 221 demands a stored 2.
    if (ObjectCountForBlockLength(length) != stored) return kLibraryDamaged;
    objects = stored;
    return 0;
}

// Keeps 0 and 100 for the exact cases: 100 objects round to 0 and show 1, and 32,700 round to 100
// and show 99. Totals past the capacity are not capped, so 65,534 gives 200.
int32_t percentFullOf(int64_t total) {
    auto percent = static_cast<int32_t>(std::nearbyint(static_cast<double>(total) / SymbolLibraryCapacity * 100.0));
    if (percent >= 100 && total < SymbolLibraryCapacity) percent = 99;
    if (percent == 0 && total > 0) percent = 1;
    return percent;
}

} // namespace

int32_t ReadFileKindHeader(FileHandle handle, FileKindHeader& header) {
    return readFile(handle, &header, sizeof header) == kNoError ? 0 : 1;
}

int32_t WriteFileKindHeader(FileHandle handle, const FileKindHeader& header) {
    return writeFile(handle, &header, sizeof header) == kNoError ? 0 : 1;
}

// Reads at the current position and leaves it just after the entry, which lets the index loops
// seek once and then read entry after entry.
int32_t ReadLibraryIndexEntry(FileHandle handle, LibraryIndexEntry& entry) {
    return readFile(handle, &entry, sizeof entry) == kNoError ? 0 : 1;
}

int32_t WriteLibraryIndexEntry(FileHandle handle, const LibraryIndexEntry& entry) {
    return writeFile(handle, &entry, sizeof entry) == kNoError ? 0 : 1;
}

int32_t GetLibrarySymbolCount(FileHandle handle, int32_t& error) {
    const int64_t length = fileLength(handle);
    // A negative length is let through on purpose of the next step: its position is negative too,
    // ReadBytesAt refuses it, and the result is error -1.
    if (length >= 0 && length < kSymbolCountSize) return -1;
    const FilePositionKeeper keeper(handle);
    int16_t count = 0;
    if (!ReadBytesAt(handle, length - kSymbolCountSize, &count, sizeof count)) {
        error = -1;
        return 0;
    }
    if (count < 0) {
        error = kLibraryDamaged;
        return 0;
    }
    return count;
}

int64_t GetLibraryIndexStart(FileHandle handle, int32_t& error) {
    error = 0;
    int32_t countError = 0;
    const int32_t count = GetLibrarySymbolCount(handle, countError);
    // A file too short for a count returns -1 without an error, so the count itself has to be
    // tested as well.
    if (count < 0 || countError != 0) {
        error = countError == kLibraryDamaged ? kLibraryDamaged : -1;
        return 0;
    }
    const int64_t start = fileLength(handle) - kIndexEntrySize * count - kSymbolCountSize;
    // The lowest possible start is 220, that of an empty 222-byte library. If such a file claimed
    // one symbol, the start would be 222 - 37 - 2 = 183 and the file is reported as damaged.
    if (start < kEmptyLibrarySize - kSymbolCountSize) {
        error = kLibraryDamaged;
        return 0;
    }
    return start;
}

int64_t GetLibraryIndexSize(FileHandle handle) {
    int32_t error = 0;
    const int32_t count = GetLibrarySymbolCount(handle, error);
    // The test for a positive count also turns the -1 of a too short file into 0.
    return error == 0 && count > 0 ? kIndexEntrySize * count : 0;
}

int64_t GetLibraryIndexEntryOffset(int32_t& error, FileHandle handle, int32_t n) {
    const int64_t start = GetLibraryIndexStart(handle, error);
    if (error != 0) return 0;
    int32_t countError = 0;
    // If this second read of the count fails it yields 0, so n is refused with error 1 and
    // countError needs no test.
    if (n < 1 || n > GetLibrarySymbolCount(handle, countError)) {
        error = 1;
        return 0;
    }
    return start + kIndexEntrySize * (n - 1);
}

void ReadLibraryIndexEntryByNumber(int32_t& error, FileHandle handle, int32_t n, LibraryIndexEntry& entry) {
    // Error and entry keep the caller's values on this path.
    if (filePosition(handle) < 0) return;
    const FilePositionKeeper keeper(handle);
    error = readCheckedEntry(handle, n, entry);
}

// Error is not cleared here and success leaves it alone, so the caller must set it to 0
// beforehand. The position is not restored.
void ReadLibraryIndex(FileHandle handle, std::vector<LibraryIndexEntry>& entries, int32_t& count, int32_t& error) {
    entries.assign(1, blankEntry());
    int32_t countError = 0;
    const int32_t stored = GetLibrarySymbolCount(handle, countError);
    if (stored == -1 && countError == 0) {
        count = -1;
        return;
    }
    count = 0;
    int32_t startError = 0;
    const int64_t start = indexStartOr(handle, 1, startError);
    const int64_t markerPosition = start - LibraryIndexMarkerLength;
    // One seek is enough, since each entry read below leaves the position at the next entry.
    if (startError != 0 || seekFile(handle, start) != kNoError) {
        error = startError != 0 ? startError : 1;
        return;
    }
    entries.resize(static_cast<size_t>(stored) + 1);
    for (int32_t i = 1; i <= stored; ++i) {
        const int32_t failure = readEntryInRange(handle, markerPosition, entries[static_cast<size_t>(i)]);
        if (failure != 0) {
            error = failure;
            // Entries already read are discarded, so the caller gets either the whole index or
            // element 0 alone; count is still 0 at this point.
            entries.assign(1, blankEntry());
            return;
        }
    }
    count = stored;
}

// Scans the index in order and stops at the first match. Entries are compared without the range
// check, so one with a damaged offset still holds its name. A result of 0 cannot be a real
// position, because an index starts at 220 or later.
int64_t FindLibrarySymbol(FileHandle handle, const QString& name, int32_t& number, int32_t& error) {
    number = 0;
    error = 0;
    const FilePositionKeeper keeper(handle);
    const int64_t start = indexStartOr(handle, -1, error);
    if (error != 0) return 0;
    const int32_t count = GetLibrarySymbolCount(handle, error);
    const std::string wanted = comparableName(platform::text::toCp1252(name));
    if (seekFile(handle, start) != kNoError) {
        error = -1;
        return 0;
    }
    for (int32_t i = 1; i <= count; ++i) {
        LibraryIndexEntry entry{};
        if (ReadLibraryIndexEntry(handle, entry) != 0) {
            error = -1;
            return 0;
        }
        if (comparableName(std::string_view(entry.name, sizeof entry.name)) == wanted) {
            number = i;
            return start + kIndexEntrySize * (i - 1);
        }
    }
    return 0;
}

int32_t FindLibrarySymbolNumber(int32_t& error, FileHandle handle, const QString& name) {
    int32_t number = 0;
    FindLibrarySymbol(handle, name, number, error);
    return number;
}

void ReadLibrarySymbolData(FileHandle handle, int32_t n, LibraryIndexEntry& entry, std::string& data,
                           int32_t& error) {
    // Cleared first and filled only at the end, so data is empty after any failure.
    data.clear();
    error = readCheckedEntry(handle, n, entry);
    if (error != 0) return;
    // The checked entry guarantees a length of at least 149 that ends before the marker, which
    // bounds this allocation.
    std::string block(static_cast<size_t>(entry.dataLength), '\0');
    if (!ReadBytesAt(handle, int64_t{entry.dataOffset} - 1, block.data(), entry.dataLength)) {
        error = 1;
        return;
    }
    // Decoding serves only as a check of the stored object count against the length; the caller
    // receives the raw bytes.
    if (!DecodeSymbolDataBlock(block)) {
        error = kLibraryDamaged;
        return;
    }
    data = std::move(block);
}

int32_t GetLibraryObjectTotal(FileHandle handle, int32_t& percentFull, float progressStart, float progressSpan,
                              int32_t& error, const ProgressCallback& progress) {
    error = 0;
    percentFull = 0;
    const FilePositionKeeper keeper(handle);
    // Called for its error alone; the loop finds each entry through readCheckedEntry, because
    // reading an object count moves the position away from the index.
    indexStartOr(handle, -1, error);
    if (error != 0) return 0;
    const int32_t count = GetLibrarySymbolCount(handle, error);
    int64_t total = 0;
    for (int32_t i = 1; i <= count; ++i) {
        LibraryIndexEntry entry{};
        int32_t objects = 0;
        error = readCheckedEntry(handle, i, entry);
        if (error == 0) error = readObjectCount(handle, int64_t{entry.dataOffset} - 1, entry.dataLength, objects);
        if (error != 0) {
            // readCheckedEntry says 1 for a failed read, while this routine promises -1.
            if (error == 1) error = -1;
            return 0;
        }
        total += objects;
        if (progressStart >= 0 && progress) {
            // With start 10, span 50 and 4 symbols, the first call gets 22.5 and the last 60.
            progress(progressStart + static_cast<float>(i) / static_cast<float>(count) * progressSpan);
        }
    }
    percentFull = percentFullOf(total);
    // The cast cannot overflow: at most 32,767 symbols of 32,767 objects give 1,073,676,289.
    return static_cast<int32_t>(total);
}

// Walks the items by absolute position, because each item's length is known only from its entry. A
// count of 0 or less reads nothing and gives 0.
int32_t GetCopyDataObjectTotal(FileHandle handle, int32_t count, int32_t& error) {
    error = 0;
    const FilePositionKeeper keeper(handle);
    const int64_t size = fileLength(handle);
    int64_t position = filePosition(handle);
    int64_t total = 0;
    for (int32_t i = 1; i <= count; ++i) {
        LibraryIndexEntry entry{};
        int32_t objects = 0;
        if (!ReadBytesAt(handle, position, &entry, sizeof entry)) {
            error = -1;
            return 0;
        }
        const int64_t block = position + kIndexEntrySize;
        // There is no marker line in this format, so the end of the file is the limit for a block.
        if (!IsCopyDataEntryInRange(entry) || block + entry.dataLength > size) {
            error = kLibraryDamaged;
            return 0;
        }
        error = readObjectCount(handle, block, entry.dataLength, objects);
        if (error != 0) return 0;
        total += objects;
        // An item at 135 with a 221-byte block has that block at 172, and the next item starts at
        // 393.
        position = block + entry.dataLength;
    }
    return static_cast<int32_t>(total);
}

// The suffix is added even when the plain name is free. Each try searches the whole index again,
// and since a library holds at most 32,767 names, a free k turns up by 32,768.
QString UniqueLibrarySymbolName(FileHandle handle, const QString& name, int32_t& error) {
    std::string base(platform::text::trimBlanks(platform::text::toCp1252(name)));
    for (int32_t k = 1;; ++k) {
        const std::string suffix = "_" + std::to_string(k);
        if (base.size() + suffix.size() > static_cast<size_t>(kSymbolNameLength)) {
            // A 25-character base is cut to 23 for "_1" and to 22 for "_10". The cut stays in
            // base, which is harmless because suffixes never get shorter.
            base.resize(kSymbolNameLength - suffix.size());
        }
        const QString candidate = platform::text::fromCp1252(base + suffix);
        // A failed search also returns number 0, which ends the loop; error then tells a free name
        // from a failure.
        if (FindLibrarySymbolNumber(error, handle, candidate) == 0) return error == 0 ? candidate : QString();
    }
}

} // namespace shell
