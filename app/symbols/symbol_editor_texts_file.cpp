// Reading SYMEDIT.DAT's bytes as far as they go, and writing them.

#include "app/symbols/symbol_editor_texts_file.h"

#include "app/base/local_path.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/text/cp1252.h"

#include <cstring>
#include <optional>

namespace symbols {
namespace editor_texts_file {

// Fields front to back; nothing once a field would run past the end.
class FieldReader {
public:
    // The reader keeps a view and copies nothing up front, so the bytes must outlive it.
    explicit FieldReader(std::string_view bytes) : m_bytes(bytes) {}

    // The field's bytes are copied as they lie in the file. Value must therefore be a plain type
    // of the file's exact width, and the host must share the file's little-endian order.
    template <class Value>
    std::optional<Value> value() {
        const std::optional<std::string_view> field = take(sizeof(Value));
        if (!field) return std::nullopt;
        Value result{};
        // A copy rather than a cast: texts have any length, so a field after them may start at an
        // odd offset.
        std::memcpy(&result, field->data(), sizeof result);
        return result;
    }

    // A length with too few characters behind it gives nothing, just like a missing length. A
    // length of 0 is a good, empty text, which is why callers test the optional and not the
    // string.
    std::optional<QString> text() {
        const std::optional<uint16_t> length = value<uint16_t>();
        const std::optional<std::string_view> characters = length ? take(*length) : std::nullopt;
        if (!characters) return std::nullopt;
        return platform::text::fromCp1252(*characters);
    }

    // Fills the table from the front; false when a text runs past the end.
    template <size_t Size>
    bool table(std::array<QString, Size>& texts) {
        for (QString& entry : texts) {
            const std::optional<QString> read = text();
            // Entries read before the cut stay filled, and the rest keep the empty text they had.
            if (!read) return false;
            entry = *read;
        }
        return true;
    }

private:
    std::optional<std::string_view> take(size_t count) {
        // Comparing with what is left avoids a sum that could wrap. The subtraction cannot go
        // below zero, because m_at never passes the size.
        if (count > m_bytes.size() - m_at) {
            // Moving to the end makes every later field fail as well. With 3 bytes left, a failed
            // 4-byte value would otherwise let a following 2-byte value succeed on bytes that
            // belong to the failed one.
            m_at = m_bytes.size();
            return std::nullopt;
        }
        const std::string_view field = m_bytes.substr(m_at, count);
        m_at += count;
        return field;
    }

    std::string_view m_bytes;
    size_t m_at = 0;
};

template <class Value>
void appendValue(std::string& bytes, const Value& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <size_t Size>
bool appendTable(std::string& bytes, const std::array<QString, Size>& texts) {
    for (const QString& text : texts) {
        const std::string characters = platform::text::toCp1252(text);
        // The limit is tested on the converted bytes, since those are what the 16-bit length
        // counts. Texts before the long one are already appended by then, so a caller must drop
        // its buffer on false.
        if (characters.size() > UINT16_MAX) return false;
        appendValue(bytes, static_cast<uint16_t>(characters.size()));
        bytes += characters;
    }
    return true;
}

// The element of entry (row, class); nothing outside the table.
std::optional<size_t> entryIndex(int32_t symbolClass, int32_t row, int32_t rows) {
    // The class needs its own upper limit: one class too many would otherwise land on class 1 of
    // the next row.
    if (symbolClass < 1 || symbolClass > FrameTableEntries || row < 1 || row > rows) return std::nullopt;
    // Entries count from 1 and elements from 0. With 65 classes (520 captions over 8 frames),
    // class 3 of frame 2 is entry 65 + 3 = 68, element 67.
    return static_cast<size_t>(SymbolEditorTextEntry(symbolClass, row) - 1);
}

} // namespace editor_texts_file

using namespace editor_texts_file;

int32_t SymbolEditorTextEntry(int32_t symbolClass, int32_t row) { return (row - 1) * FrameTableEntries + symbolClass; }

QString SymbolEditorTexts::frameCaption(int32_t symbolClass, int32_t frame) const {
    const auto index = entryIndex(symbolClass, frame, kSymbolFrameRows);
    return index ? frameCaptions[*index] : QString();
}

QString SymbolEditorTexts::pointTip(int32_t symbolClass, int32_t point) const {
    const auto index = entryIndex(symbolClass, point, kConnectionPointRows);
    return index ? pointTips[*index] : QString();
}

void SymbolEditorTexts::setFrameCaption(int32_t symbolClass, int32_t frame, const QString& caption) {
    if (const auto index = entryIndex(symbolClass, frame, kSymbolFrameRows)) {
        frameCaptions[*index] = caption;
    }
}

void SymbolEditorTexts::setPointTip(int32_t symbolClass, int32_t point, const QString& tip) {
    if (const auto index = entryIndex(symbolClass, point, kConnectionPointRows)) {
        pointTips[*index] = tip;
    }
}

SymbolEditorTextsFile ParseSymbolEditorTexts(std::string_view bytes) {
    SymbolEditorTextsFile contents;
    // The struct starts with the good check value, so it is cleared first. Otherwise the early
    // return below would pass a cut file off as a whole one.
    contents.checkValue = 0.0f;
    FieldReader reader(bytes);
    contents.unusedHead = reader.value<int32_t>().value_or(0);
    for (int16_t& value : contents.unusedValues) value = reader.value<int16_t>().value_or(0);
    if (!reader.table(contents.texts.frameCaptions) || !reader.table(contents.texts.pointTips)) return contents;
    contents.checkValue = reader.value<float>().value_or(0.0f);
    return contents;
}

bool SymbolEditorTextsBytes(const SymbolEditorTextsFile& contents, std::string& bytes) {
    // Built apart and moved out at the end, so the caller's bytes stay as they were when a text is
    // too long.
    std::string written;
    appendValue(written, contents.unusedHead);
    for (const int16_t value : contents.unusedValues) appendValue(written, value);
    if (!appendTable(written, contents.texts.frameCaptions) || !appendTable(written, contents.texts.pointTips)) {
        return false;
    }
    appendValue(written, contents.checkValue);
    bytes = std::move(written);
    return true;
}

int32_t WriteSymbolEditorTextsFile(const QString& path, const SymbolEditorTextsFile& contents) {
    std::string bytes;
    // A text that is too long is reported before the file on disk is touched.
    if (!SymbolEditorTextsBytes(contents, bytes)) return platform::kernel::kOverflow;
    return platform::kernel::replaceFileContents(shell::localPath(path), bytes.data(),
                                                 static_cast<int64_t>(bytes.size()));
}

} // namespace symbols
