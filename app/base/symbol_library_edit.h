// The symbol library store's routines that change an open library in place:
// moving the tail of a file, exchanging two index entries, removing one
// symbol and appending one. Libraries are changed in place rather than
// rewritten, so the caller holds the file exclusively for the whole change.
#pragma once

#include "app/base/symbol_library_format.h"

#include <QString>
#include <cstdint>

namespace shell {

using platform::kernel::FileHandle;

// Makes the file an empty library: the kind-3 header, the library name cut
// or padded to 50 characters, the marker line and a count of 0, 222 bytes
// in all. 0, or -1 when a write fails.
int32_t WriteEmptyLibrary(FileHandle handle, const QString& libraryName);

// Moves every byte from position `from` to the end of the file by distance:
// towards the end (growing the file) or towards the start (the file keeps
// its length). Chunks of at most 32,767 bytes are taken from the end
// backwards or from `from` forwards, so that source and destination may
// overlap. 0, or the error number of the seek, read or write that failed.
int32_t ShiftFileTail(FileHandle handle, int64_t from, int64_t distance);

// Exchanges index entries a and b in place; the data blocks stay where they
// are. 0; 1 when a or b is not a symbol of the library; kLibraryDamaged for
// a damaged index; -1 for a failed read or write.
int32_t SwapLibraryIndexEntries(FileHandle handle, int32_t a, int32_t b);

// Removes symbol n, its entry and its data block, cuts the file by both and
// lowers the offsets of the blocks that followed it. The whole index is
// checked first: a damaged one (kLibraryDamaged) or an n that is not a
// symbol (1) leaves the file as it was. A read or write that fails part-way
// gives -1.
void DeleteLibrarySymbol(FileHandle handle, int32_t n, int32_t& error);

// Appends a symbol by the layout every appended symbol follows: the data
// block goes where the marker line stood, then come the marker line and the
// old index, the new entry and the count N + 1. The new symbol is last in
// library order and its block follows every earlier block. 0; 1 for a
// library of 32,767 symbols or a block without object 0; kLibraryDamaged
// for a damaged count; -1 for a failed read or write.
int32_t AppendLibrarySymbol(FileHandle handle, const QString& name, int16_t classType, int16_t symbolClass,
                            const SymbolDataBlock& block);

} // namespace shell
