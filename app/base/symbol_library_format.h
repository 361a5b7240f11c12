// The symbol library and symbol copy-data file formats: the index entry, the
// property block as libraries arrange it, a symbol's data block, and the
// checks that keep every stored count, offset and length inside the file.
//
// A library file, N symbols, positions counted from 0:
//   0     133       the file-kind header of kind 3
//   133   50        the library name, blank-padded
//   183   ...       the symbols' data blocks, found only through their entries
//   size - 37N - 39 the marker line (37 characters)
//   size - 37N - 2  N index entries of 37 bytes, in library order
//   size - 2        N, Int16
// A copy-data file: the kind-4 header, N (Int16) at 133, then N items from
// 135, each an index entry followed at once by its data block.
// Offsets stored in the files count from 1.
#pragma once

#include "platform/kernel/files.h"
#include "tr10.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int64_t kFileKindHeaderSize = 133;
inline constexpr int32_t kLibraryNameLength = 50;
inline constexpr int64_t kFirstDataBlockPosition = kFileKindHeaderSize + kLibraryNameLength;
inline constexpr std::string_view LibraryIndexMarker = "~~~~~~~~~index_header_line~~~~~~~~~~~";
inline constexpr int32_t LibraryIndexMarkerLength = 37;
inline constexpr int64_t kIndexEntrySize = 37;
inline constexpr int64_t kSymbolCountSize = 2;
inline constexpr int64_t kEmptyLibrarySize = kFirstDataBlockPosition + LibraryIndexMarkerLength + kSymbolCountSize;
inline constexpr int64_t kCopyDataCountPosition = kFileKindHeaderSize;
inline constexpr int64_t kFirstCopyDataItemPosition = kCopyDataCountPosition + kSymbolCountSize;
inline constexpr int32_t kSymbolNameLength = 25;
// The count is an Int16, and so is each symbol's object count; the objects of
// all symbols of one library together may not pass the same limit.
inline constexpr int32_t kMaxLibrarySymbols = 32767;
inline constexpr int32_t SymbolLibraryCapacity = 32767;
inline constexpr int32_t kLastClassType = 21;

// What the routines report for a count, offset or length that the file
// cannot hold: the file is not a valid library or is damaged. Failed reads
// and writes report each routine's own failure value (-1 or 1).
inline constexpr int32_t kLibraryDamaged = 2;

#pragma pack(push, 1)
// One symbol's entry in the index (and in front of each copy-data item).
struct LibraryIndexEntry {
    char name[kSymbolNameLength];  // blank-padded
    int16_t classType;
    int16_t symbolClass;
    int32_t dataOffset;  // 1-based position of the data block
    int32_t dataLength;
};
static_assert(sizeof(LibraryIndexEntry) == 37, "LibraryIndexEntry is 37 bytes");

// The property block as a library file arranges it: two zero bytes follow
// the options, and only the low half of reserved value 2 is kept.
struct LibraryPropertyBlock {
    char text1[40];
    char text2[40];
    int64_t cost;  // fixed point, ten-thousandths
    int16_t options[5];
    int16_t zero;
    int32_t reserved1;
    uint16_t reserved2Low;
};
static_assert(sizeof(LibraryPropertyBlock) == 106, "LibraryPropertyBlock is 106 bytes");
#pragma pack(pop)

// A symbol's properties as the program holds them while reading or writing a
// library; the engine's symbol record arranges them differently.
struct LibrarySymbolProperties {
    char text1[40];
    char text2[40];
    int64_t cost;
    int16_t options[5];  // 1 to 3 class-specific choices and connection groups, 5 the export-picture id
    int32_t reserved1;
    int32_t reserved2;
};

// Blank texts and zero numbers.
LibrarySymbolProperties BlankLibrarySymbolProperties();

// A symbol's data block: version 1.0, the flow-map byte, the object count n,
// the drawing objects 0 to n in their stored form (object 0 is written and
// never read; 1 to n sorted by frame, then sub-list) and the property block.
struct SymbolDataBlock {
    float version = 1.0f;
    uint8_t flowMapValue = 0;
    std::vector<DrawingObjectShort> objects{DrawingObjectShort{}};
    LibrarySymbolProperties properties = BlankLibrarySymbolProperties();
};

inline constexpr int64_t kDataBlockFixedSize = 149;
inline constexpr int64_t kStoredObjectSize = 36;
inline constexpr int64_t kObjectCountOffset = 5;

// 149 + 36 n bytes for n objects.
inline int64_t SymbolDataBlockSize(int32_t objectCount) {
    return kDataBlockFixedSize + kStoredObjectSize * objectCount;
}

// The object count a block of that length holds, or nothing when no count
// from 0 to 32,767 gives that length.
std::optional<int32_t> ObjectCountForBlockLength(int64_t length);

// The block's bytes; nothing when it holds no object 0 or more than 32,767 objects.
std::optional<std::string> EncodeSymbolDataBlock(const SymbolDataBlock& block);
// The block in the bytes; nothing when their length does not fit the object count they hold.
std::optional<SymbolDataBlock> DecodeSymbolDataBlock(std::string_view bytes);

// The entry's name without its padding, and a name cut and padded to 25
// characters for an entry.
QString LibraryEntryName(const LibraryIndexEntry& entry);
void SetLibraryEntryName(LibraryIndexEntry& entry, const QString& name);

// Whether a library entry can be what it says: class type 0..21, class 0..65,
// a length of 149 + 36 c bytes, and a block that starts after the library
// name and ends before the marker line.
bool IsLibraryEntryInRange(const LibraryIndexEntry& entry, int64_t markerPosition);
// The same for a copy-data item, whose stored offset is not used.
bool IsCopyDataEntryInRange(const LibraryIndexEntry& entry);

// Reads or writes count bytes at a position; false when that fails.
bool ReadBytesAt(platform::kernel::FileHandle handle, int64_t position, void* buffer, int64_t count);
bool WriteBytesAt(platform::kernel::FileHandle handle, int64_t position, const void* buffer, int64_t count);

// Puts the file position back where it was when the keeper goes out of scope.
class FilePositionKeeper {
public:
    explicit FilePositionKeeper(platform::kernel::FileHandle handle)
        : m_handle(handle), m_position(platform::kernel::filePosition(handle)) {}
    ~FilePositionKeeper() {
        if (m_position >= 0) platform::kernel::seekFile(m_handle, m_position);
    }
    FilePositionKeeper(const FilePositionKeeper&) = delete;
    FilePositionKeeper& operator=(const FilePositionKeeper&) = delete;

private:
    platform::kernel::FileHandle m_handle;
    int64_t m_position;
};

} // namespace shell
