// The symbol library store's routines on an open library or copy-data file:
// the header and index entries, where the index lies, counting, finding and
// reading symbols. The caller opens and closes the handle. The routines show
// no messages; their results and error arguments say what failed, and a
// count, offset or length the file cannot hold gives kLibraryDamaged. Those
// that count, size or find put the file position back where they found it;
// the others leave it after what they last read.
#pragma once

#include "app/base/symbol_library_format.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell {

using platform::kernel::FileHandle;

// 0 read (or written), 1 failed.
int32_t ReadFileKindHeader(FileHandle handle, FileKindHeader& header);
int32_t WriteFileKindHeader(FileHandle handle, const FileKindHeader& header);
int32_t ReadLibraryIndexEntry(FileHandle handle, LibraryIndexEntry& entry);
int32_t WriteLibraryIndexEntry(FileHandle handle, const LibraryIndexEntry& entry);

// The count in the last two bytes; -1 for a file shorter than 2 bytes (error
// untouched); 0 with error -1 when the read fails, with kLibraryDamaged when
// the count is negative.
int32_t GetLibrarySymbolCount(FileHandle handle, int32_t& error);

// The position of the first index entry, file size - 37 N - 2; 0 with error
// -1 when the count cannot be read, with kLibraryDamaged when the index would
// start inside the header or the name. The error is cleared first.
int64_t GetLibraryIndexStart(FileHandle handle, int32_t& error);

// 37 N; 0 when the count cannot be read.
int64_t GetLibraryIndexSize(FileHandle handle);

// The position of entry n, counted from 1; 0 when the index start is not
// found (its error) or n is not a symbol of the library (error 1).
int64_t GetLibraryIndexEntryOffset(int32_t& error, FileHandle handle, int32_t n);

// Reads entry n; error 1 when it cannot be read, kLibraryDamaged when it
// cannot be what it says. Does nothing for a handle that is not open.
void ReadLibraryIndexEntryByNumber(int32_t& error, FileHandle handle, int32_t n, LibraryIndexEntry& entry);

// Entries 1 to N into elements 1 to N (element 0 blank). A file shorter than
// 2 bytes gives count -1 and leaves the error as the caller set it; an
// unreadable count or entry gives error 1, a damaged one kLibraryDamaged,
// both with count 0 and element 0 alone.
void ReadLibraryIndex(FileHandle handle, std::vector<LibraryIndexEntry>& entries, int32_t& count, int32_t& error);

// The position and number of the entry whose name matches, both trimmed,
// without regard to case; 0 and number 0 when none does. Error -1 when the
// count, the index start or an entry cannot be read, kLibraryDamaged when
// the count or index start is.
int64_t FindLibrarySymbol(FileHandle handle, const QString& name, int32_t& number, int32_t& error);
int32_t FindLibrarySymbolNumber(int32_t& error, FileHandle handle, const QString& name);

// Entry n and its data block as bytes. Errors as ReadLibraryIndexEntryByNumber;
// a block whose object count does not fit its length is damaged.
void ReadLibrarySymbolData(FileHandle handle, int32_t n, LibraryIndexEntry& entry, std::string& data,
                           int32_t& error);

// Receives the progress window's value.
using ProgressCallback = std::function<void(float value)>;

// The sum of the symbols' object counts, read in library order, and how full
// that makes the library: total / 32,767 as a whole percentage (halves to
// even), 99 for a total below the capacity that rounds to 100, and 1 for a
// total above 0 that rounds to 0. With progressStart 0 or more, progress gets
// start + i / N x span after symbol i. Error -1 for a failed read,
// kLibraryDamaged for a damaged index or block.
int32_t GetLibraryObjectTotal(FileHandle handle, int32_t& percentFull, float progressStart, float progressSpan,
                              int32_t& error, const ProgressCallback& progress = {});

// The sum of the object counts of the count items of a copy-data file from
// the current position (just after its count). Error -1 for a failed read,
// kLibraryDamaged for an item that the file cannot hold.
int32_t GetCopyDataObjectTotal(FileHandle handle, int32_t count, int32_t& error);

// Name + "_" + k for the first k from 1 that the library does not hold, the
// base cut from the right so that the whole keeps to 25 characters. Empty,
// with the lookup's error, when the library cannot be searched.
QString UniqueLibrarySymbolName(FileHandle handle, const QString& name, int32_t& error);

} // namespace shell
