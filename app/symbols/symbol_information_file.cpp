// Reading one picture of "Symbol Information.dat" with every count and place
// checked against the file's length, and writing the file.

#include "app/symbols/symbol_information_file.h"

#include "app/base/local_path.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <cstring>
#include <string_view>

namespace symbols {
namespace symbol_information_read {

using namespace platform::kernel;

// Also the answer for a file whose length is not above 0.
const char kFileNotFound[] = "File not found.";
const char kNotValid[] = "Not a valid symbol information database file.";
const char kIncorrectVersion[] = "Incorrect version.";
const char kInvalidSize[] = "Invalid image size.";

QString errorText(int32_t error) { return QString::fromLatin1(runtimeErrorText(error)); }

SymbolInformationLookup failed(const QString& text) { return {text, std::nullopt}; }

// The header's fields, checked in the order the reader meets them; "" when good.
QString headerError(const SymbolInformationHeader& header) {
    // The 30 characters fill the array with no closing zero, so the view needs the explicit
    // length.
    const std::string_view signature(header.signature, sizeof header.signature);
    if (signature != kSymbolInformationSignature) return kNotValid;
    const float version = header.version;
    // Written as a negated range so that a version that is not a number, which fails every
    // comparison, is refused too.
    if (!(version >= 1.0f && version < 2.0f)) return kIncorrectVersion;
    return {};
}

// Whether the bytes from the 0-based start on lie inside the file.
bool inside(int64_t start, int64_t count, int64_t length) { return start >= 0 && count >= 0 && start <= length - count; }

// The first entry with the id; an entry table running past the end gives the
// error of reading past the end.
int32_t findEntry(FileHandle handle, int32_t count, int64_t length, int32_t id,
                  std::optional<SymbolInformationImageEntry>& found) {
    // Multiplied in 64 bits: a damaged count near the 32-bit limit times 20 would not fit in 32.
    const int64_t tableBytes = int64_t{count} * int64_t{sizeof(SymbolInformationImageEntry)};
    // Testing the whole table first refuses an overlong count at once, before any entry is read.
    if (!inside(sizeof(SymbolInformationHeader), tableBytes, length)) return kInputPastEnd;
    for (int32_t n = 0; n < count; ++n) {
        SymbolInformationImageEntry entry{};
        // Entries are read one after another from where the header's read ended. The caller must
        // not move the handle between the two.
        if (const int32_t error = readFile(handle, &entry, sizeof entry); error != kNoError) return error;
        if (entry.id == id) {
            found = entry;
            return kNoError;
        }
    }
    // No match is not an error: found stays empty, and the lookup then carries neither a text nor
    // a picture.
    return kNoError;
}

// Zero and negative sizes are refused here, so the length can later be turned into a size_t
// without wrapping.
bool sizeIsValid(const SymbolInformationImageEntry& entry) {
    const int32_t width = entry.width;
    const int32_t height = entry.height;
    return entry.length > 0 && width > 0 && height > 0 && width <= kSymbolInformationMaxSide &&
           height <= kSymbolInformationMaxSide;
}

SymbolInformationLookup readPicture(FileHandle handle, const SymbolInformationImageEntry& entry, int64_t length) {
    if (!sizeIsValid(entry)) return failed(kInvalidSize);
    // Positions count from 1 and seeks from 0. In a file with one entry the picture starts at
    // offset 38 + 20 = 58 and its entry says 59. A stored 0 becomes -1, which the next test
    // refuses.
    const int64_t start = int64_t{entry.position} - 1;
    if (!inside(start, entry.length, length)) return failed(errorText(kInputPastEnd));
    // Allocated only after the place is known to lie inside the file, so a damaged length cannot
    // ask for more memory than the file has bytes.
    SymbolInformationPicture picture{entry.id, entry.width, entry.height, std::string(static_cast<size_t>(entry.length), '\0')};
    int32_t error = seekFile(handle, start);
    if (error == kNoError) error = readFile(handle, picture.bytes.data(), entry.length);
    if (error != kNoError) return failed(errorText(error));
    return {QString(), std::move(picture)};
}

SymbolInformationLookup readOpenFile(FileHandle handle, int32_t id) {
    // Taken once and passed on, as the table and the picture are both measured against it.
    const int64_t length = fileLength(handle);
    if (length <= 0) return failed(kFileNotFound);
    SymbolInformationHeader header{};
    if (const int32_t error = readFile(handle, &header, sizeof header); error != kNoError) {
        // A file shorter than its header cannot hold the signature.
        return failed(error == kInputPastEnd ? QString(kNotValid) : errorText(error));
    }
    if (const QString error = headerError(header); !error.isEmpty()) return failed(error);
    std::optional<SymbolInformationImageEntry> entry;
    // A count of 0 or less skips the table and ends as a lookup without a picture, not as an
    // error.
    if (header.count > 0) {
        if (const int32_t error = findEntry(handle, header.count, length, id, entry); error != kNoError) {
            return failed(errorText(error));
        }
    }
    return entry ? readPicture(handle, *entry, length) : SymbolInformationLookup{};
}

} // namespace symbol_information_read

SymbolInformationLookup ReadSymbolInformationPicture(const QString& path, int32_t id) {
    using namespace platform::kernel;
    const std::string onDisk = pathAsOnDisk(shell::localPath(path));
    // Tested before the open so that a missing file gets this fixed text instead of the open's
    // error text.
    if (!fileExists(onDisk)) return symbol_information_read::failed(symbol_information_read::kFileNotFound);
    ScopedFile file;
    if (const int32_t error = file.open(onDisk, FileMode::Read); error != kNoError) {
        return symbol_information_read::failed(symbol_information_read::errorText(error));
    }
    return symbol_information_read::readOpenFile(file.handle(), id);
}

std::string SymbolInformationBytes(const std::vector<SymbolInformationPicture>& pictures) {
    SymbolInformationHeader header{};
    // Copies exactly the field's 30 bytes and leaves out the constant's closing zero.
    std::memcpy(header.signature, kSymbolInformationSignature, sizeof header.signature);
    header.version = kSymbolInformationVersion;
    header.count = static_cast<int32_t>(pictures.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    std::string data;
    // The pictures start after the header and the full table, so the number of entries must be
    // final here. Two pictures give 38 + 40 = 78.
    const size_t dataStart = sizeof header + pictures.size() * sizeof(SymbolInformationImageEntry);
    for (const SymbolInformationPicture& picture : pictures) {
        // The position is taken before this picture's bytes join the data, and the 1 makes it
        // count from 1. With data starting at 78 and a first picture of 100 bytes, the positions
        // are 79 and 179.
        const SymbolInformationImageEntry entry{picture.id, picture.width, picture.height,
                                                static_cast<int32_t>(picture.bytes.size()),
                                                static_cast<int32_t>(dataStart + data.size() + 1)};
        bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        data += picture.bytes;
    }
    // The table and the pictures grew side by side in one loop. Joining them in this order is what
    // makes the positions true.
    return bytes + data;
}

int32_t WriteSymbolInformationFile(const QString& path, const std::vector<SymbolInformationPicture>& pictures) {
    const std::string bytes = SymbolInformationBytes(pictures);
    return platform::kernel::replaceFileContents(shell::localPath(path), bytes.data(),
                                                 static_cast<int64_t>(bytes.size()));
}

} // namespace symbols
