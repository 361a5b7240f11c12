// Reading TLXGLB.DAT front to back, as zeros past its end, and writing it.

#include "app/base/global_data_file.h"

#include "app/base/local_path.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace shell {
namespace {

using namespace platform::kernel;

// Reads fields front to back; whatever lies past the end reads as zeros.
class ZeroPaddedReader {
public:
    // The reader keeps a view and no copy, so the bytes must outlive it.
    explicit ZeroPaddedReader(std::string_view bytes) : m_bytes(bytes) {}

    // Takes the field's raw bytes in the machine's own order, which therefore has to be the file's
    // little-endian order. Value must be a plain type that may be filled by memcpy.
    template <class Value>
    Value value() {
        Value result{};
        copy(&result, sizeof result);
        return result;
    }

    std::string fixedText(size_t length) {
        std::string text(length, '\0');
        copy(text.data(), length);
        return text;
    }

    // A 16-bit length and that many characters; nothing when the length is
    // negative or runs past the bytes left.
    std::optional<std::string> countedText() {
        const auto length = value<int16_t>();
        // The length has already been consumed here, so only the bytes after it count: a length of
        // 10 with 4 bytes left is refused. A length that itself lies past the end reads as 0 and
        // gives an empty text, not a failure.
        if (length < 0 || static_cast<size_t>(length) > bytesLeft()) return std::nullopt;
        return fixedText(static_cast<size_t>(length));
    }

private:
    // The position can move beyond the end, where the unsigned subtraction would wrap to a huge
    // number; hence the test first.
    size_t bytesLeft() const { return m_position < m_bytes.size() ? m_bytes.size() - m_position : 0; }

    void copy(void* target, size_t length) {
        std::memcpy(target, m_bytes.data() + std::min(m_position, m_bytes.size()), std::min(length, bytesLeft()));
        // Moves on by the full length even when fewer bytes were copied, so later fields stay past
        // the end and read as zeros. A 32-bit value with 2 bytes left gets its low half from the
        // file and zeros above.
        m_position += length;
    }

    std::string_view m_bytes;
    size_t m_position = 0;
};

class Writer {
public:
    // The argument's type decides how many bytes are written, so callers must pass the exact field
    // type: a plain int literal would take 4 bytes where the file has 2.
    template <class Value>
    void value(const Value& value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void text(const std::string& text) { m_bytes += text; }
    // False when the text is too long for its 16-bit length.
    bool countedText(const QString& text) {
        const std::string bytes = platform::text::toCp1252(text);
        // 32767 is the largest length an int16_t holds. It is tested after conversion, because the
        // file counts bytes, and before anything is appended.
        if (bytes.size() > 32767) return false;
        value(static_cast<int16_t>(bytes.size()));
        m_bytes += bytes;
        return true;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Keeps two failures apart: no value means the open failed, with its number in openError; a value
// with readFailed set means the bytes must not be used.
std::optional<std::string> wholeFile(const std::string& path, int32_t& openError, bool& readFailed) {
    ScopedFile file;
    openError = file.open(path, FileMode::Read, FileLock::Shared);
    if (openError != kNoError) return std::nullopt;
    // A negative length is taken as 0, since cast to size_t it would ask for an enormous string.
    std::string bytes(static_cast<size_t>(std::max<int64_t>(fileLength(file.handle()), 0)), '\0');
    readFailed = readFile(file.handle(), bytes.data(), static_cast<int64_t>(bytes.size())) != kNoError;
    return bytes;
}

// The order of the fields must stay the same as in WriteGlobalDataFile, as nothing in the file
// marks where one begins. On false, contents is left filled up to the bad name.
bool readContents(ZeroPaddedReader& reader, GlobalDataFileContents& contents) {
    contents.version = reader.value<float>();
    for (int16_t& value : contents.unusedValues) value = reader.value<int16_t>();
    for (ClassTypeRecord& type : contents.classTypes) {
        const std::optional<std::string> name = reader.countedText();
        if (!name) return false;
        type.name = platform::text::fromCp1252(*name);
        type.textColor = reader.value<int16_t>();
        type.backgroundColor = reader.value<int16_t>();
    }
    for (QString& name : contents.hotAreaNames) name = platform::text::fromCp1252(reader.fixedText(kHotAreaNameLength));
    for (DrawingLineStyle& style : contents.lineStyles) {
        style.penStyle = reader.value<uint8_t>();
        style.penWidth = reader.value<uint8_t>();
    }
    for (QString& name : contents.objectTypeNames) {
        const std::optional<std::string> text = reader.countedText();
        if (!text) return false;
        name = platform::text::fromCp1252(*text);
    }
    // Entry 0 is skipped here and in the writer alike; each of the other five takes 40 + 5 * 4 =
    // 60 bytes.
    for (size_t window = 1; window < contents.toolWindows.size(); ++window) {
        ToolWindowPlace& place = contents.toolWindows[window];
        for (uint8_t& byte : place.unused) byte = reader.value<uint8_t>();
        place.left = reader.value<int32_t>();
        place.top = reader.value<int32_t>();
        place.width = reader.value<int32_t>();
        place.height = reader.value<int32_t>();
        place.visible = reader.value<int32_t>();
    }
    contents.checkValue = reader.value<float>();
    return true;
}

std::string paddedHotAreaName(const QString& name) {
    std::string text = platform::text::toCp1252(name);
    // Both pads and cuts: a 5-character name gains 25 blanks, and one of 34 loses its last 4. The
    // blanks are not trimmed when the name is read back.
    text.resize(kHotAreaNameLength, ' ');
    return text;
}

} // namespace

// contents is untouched when the file cannot be opened or read, but may be partly overwritten when
// it is Damaged. openError may be null; otherwise it is set on success as well.
GlobalDataReadResult ReadGlobalDataFile(const QString& path, GlobalDataFileContents& contents, int32_t* openError) {
    int32_t error = kNoError;
    bool readFailed = false;
    const std::optional<std::string> bytes = wholeFile(localPath(path), error, readFailed);
    if (openError) *openError = error;
    if (!bytes) return GlobalDataReadResult::CannotOpen;
    if (readFailed) return GlobalDataReadResult::ReadFailed;
    ZeroPaddedReader reader(*bytes);
    return readContents(reader, contents) ? GlobalDataReadResult::Read : GlobalDataReadResult::Damaged;
}

// Everything is gathered in memory first, so a name that is too long returns kOverflow before the
// file on disk is touched.
int32_t WriteGlobalDataFile(const QString& path, const GlobalDataFileContents& contents) {
    Writer writer;
    writer.value(contents.version);
    for (const int16_t value : contents.unusedValues) writer.value(value);
    for (const ClassTypeRecord& type : contents.classTypes) {
        if (!writer.countedText(type.name)) return kOverflow;
        writer.value(type.textColor);
        writer.value(type.backgroundColor);
    }
    for (const QString& name : contents.hotAreaNames) writer.text(paddedHotAreaName(name));
    for (const DrawingLineStyle& style : contents.lineStyles) {
        writer.value(style.penStyle);
        writer.value(style.penWidth);
    }
    for (const QString& name : contents.objectTypeNames) {
        if (!writer.countedText(name)) return kOverflow;
    }
    for (size_t window = 1; window < contents.toolWindows.size(); ++window) {
        const ToolWindowPlace& place = contents.toolWindows[window];
        for (const uint8_t byte : place.unused) writer.value(byte);
        // The braces give a list of int32_t, so each value is written as 4 bytes, in the order
        // readContents expects.
        for (const int32_t value : {place.left, place.top, place.width, place.height, place.visible}) {
            writer.value(value);
        }
    }
    writer.value(contents.checkValue);

    return replaceFileContents(localPath(path), writer.bytes().data(),
                               static_cast<int64_t>(writer.bytes().size()));
}

} // namespace shell
