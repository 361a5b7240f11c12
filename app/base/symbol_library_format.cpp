// Encoding and decoding a symbol's data block, entry names, and the range
// checks of stored entries.

#include "app/base/symbol_library_format.h"

#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstring>

namespace shell {
namespace {

using platform::kernel::FileHandle;

// Turns a symbol's data block into the packed bytes a library stores and back, and decides whether
// an index entry can be true of its file. Encoding appends the fields in file order and decoding
// reads them at matching offsets, so the two must change together. Both rest on the length being
// 149 + 36 n, and a block whose length and object count disagree is refused before its objects are
// read. The helpers at the end join a seek to a raw read or write.
template <class Value>
void append(std::string& bytes, const Value& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies with memcpy because a field in the packed bytes need not be aligned; the object count,
// for one, lies at offset 5. Nothing is bounds-checked here, so the caller must already know that
// the value fits.
template <class Value>
Value readAt(std::string_view bytes, size_t offset) {
    Value value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

LibraryPropertyBlock storedProperties(const LibrarySymbolProperties& properties) {
    // The braces clear the block's zero field, which none of the copies below sets.
    LibraryPropertyBlock block{};
    std::memcpy(block.text1, properties.text1, sizeof block.text1);
    std::memcpy(block.text2, properties.text2, sizeof block.text2);
    block.cost = properties.cost;
    std::copy(std::begin(properties.options), std::end(properties.options), block.options);
    block.reserved1 = properties.reserved1;
    // The upper 16 bits are dropped: 0x00012345 is stored as 0x2345, and -1 comes back through
    // propertiesOf as 65535.
    block.reserved2Low = static_cast<uint16_t>(properties.reserved2 & 0xFFFF);
    return block;
}

LibrarySymbolProperties propertiesOf(const LibraryPropertyBlock& block) {
    LibrarySymbolProperties properties{};
    std::memcpy(properties.text1, block.text1, sizeof properties.text1);
    std::memcpy(properties.text2, block.text2, sizeof properties.text2);
    properties.cost = block.cost;
    std::copy(std::begin(block.options), std::end(block.options), properties.options);
    properties.reserved1 = block.reserved1;
    properties.reserved2 = block.reserved2Low;
    return properties;
}

bool isClassInRange(const LibraryIndexEntry& entry) {
    return entry.classType >= 0 && entry.classType <= kLastClassType && entry.symbolClass >= 0 &&
           entry.symbolClass <= tr10::kLastSymbolClass;
}

} // namespace

LibrarySymbolProperties BlankLibrarySymbolProperties() {
    LibrarySymbolProperties properties{};
    std::memset(properties.text1, ' ', sizeof properties.text1);
    std::memset(properties.text2, ' ', sizeof properties.text2);
    return properties;
}

std::optional<int32_t> ObjectCountForBlockLength(int64_t length) {
    const int64_t objectBytes = length - kDataBlockFixedSize;
    // Negative values need their own test, since -36 % 36 is also 0 and would pass as count -1. A
    // length of 221 leaves 72 bytes and gives 2 objects; 150 leaves 1 byte and gives nothing.
    if (objectBytes < 0 || objectBytes % kStoredObjectSize != 0) return std::nullopt;
    const int64_t count = objectBytes / kStoredObjectSize;
    if (count > kMaxLibrarySymbols) return std::nullopt;
    return static_cast<int32_t>(count);
}

std::optional<std::string> EncodeSymbolDataBlock(const SymbolDataBlock& block) {
    // Object 0 is stored but not counted, hence size - 1. The limit is tested before the cast
    // below, because a larger number would not fit the Int16.
    if (block.objects.empty() || block.objects.size() - 1 > static_cast<size_t>(kMaxLibrarySymbols)) {
        return std::nullopt;
    }
    const auto count = static_cast<int16_t>(block.objects.size() - 1);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(SymbolDataBlockSize(count)));
    append(bytes, block.version);
    append(bytes, block.flowMapValue);
    append(bytes, count);
    for (const DrawingObjectShort& object : block.objects) append(bytes, object);
    append(bytes, storedProperties(block.properties));
    return bytes;
}

std::optional<SymbolDataBlock> DecodeSymbolDataBlock(std::string_view bytes) {
    if (bytes.size() < static_cast<size_t>(kDataBlockFixedSize)) return std::nullopt;
    const auto count = readAt<int16_t>(bytes, kObjectCountOffset);
    // With the length matched exactly, the reads below stay inside the bytes: count 2 needs 7 + 3
    // x 36 + 106 = 221.
    if (count < 0 || static_cast<int64_t>(bytes.size()) != SymbolDataBlockSize(count)) return std::nullopt;
    SymbolDataBlock block;
    block.version = readAt<float>(bytes, 0);
    block.flowMapValue = readAt<uint8_t>(bytes, 4);
    block.objects.resize(static_cast<size_t>(count) + 1);
    size_t offset = kObjectCountOffset + sizeof count;
    for (DrawingObjectShort& object : block.objects) {
        object = readAt<DrawingObjectShort>(bytes, offset);
        offset += sizeof object;
    }
    block.properties = propertiesOf(readAt<LibraryPropertyBlock>(bytes, offset));
    return block;
}

QString LibraryEntryName(const LibraryIndexEntry& entry) {
    // The size is passed explicitly because a 25-character name fills the field and has no
    // terminating zero.
    return platform::text::fromCp1252(
        platform::text::trimTrailingBlanks(std::string_view(entry.name, sizeof entry.name)));
}

void SetLibraryEntryName(LibraryIndexEntry& entry, const QString& name) {
    const std::string bytes = platform::text::toCp1252(name);
    std::memset(entry.name, ' ', sizeof entry.name);
    std::memcpy(entry.name, bytes.data(), std::min(bytes.size(), sizeof entry.name));
}

bool IsLibraryEntryInRange(const LibraryIndexEntry& entry, int64_t markerPosition) {
    if (!IsCopyDataEntryInRange(entry)) return false;
    // Widened before the subtraction so that the lowest Int32 offset cannot overflow. Stored
    // offset 184 becomes position 183, the first one allowed.
    const int64_t start = int64_t{entry.dataOffset} - 1;
    // The length is already known to be at least 149, so a negative one cannot pull the end back
    // below the marker.
    return start >= kFirstDataBlockPosition && start + entry.dataLength <= markerPosition;
}

bool IsCopyDataEntryInRange(const LibraryIndexEntry& entry) {
    return isClassInRange(entry) && ObjectCountForBlockLength(entry.dataLength).has_value();
}

bool ReadBytesAt(FileHandle handle, int64_t position, void* buffer, int64_t count) {
    using namespace platform::kernel;
    return position >= 0 && seekFile(handle, position) == 0 && readFile(handle, buffer, count) == 0;
}

bool WriteBytesAt(FileHandle handle, int64_t position, const void* buffer, int64_t count) {
    using namespace platform::kernel;
    return position >= 0 && seekFile(handle, position) == 0 && writeFile(handle, buffer, count) == 0;
}

} // namespace shell
