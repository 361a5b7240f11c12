// Parsing and writing legend files.

#include "app/projects/legend_file_format.h"

#include "app/base/file_kind_headers.h"
#include "app/base/record_packers.h"

#include <bit>
#include <cstring>
#include <limits>

namespace projects {
namespace {

// Turns a legend file's bytes into a LegendContents and back, working in memory only. Parsing goes
// through header, body and reference checks with one LegendByteReader, whose sticky error lets the
// steps run on and be judged once at the end. Writing appends the same fields in the same order to
// one string and gives up as soon as a value does not fit. Records are copied to and from memory
// as they lie, so the byte order is asserted here.
static_assert(std::endian::native == std::endian::little, "the file form is the memory form");

constexpr int64_t kTextFieldBytes = 50;
constexpr int64_t kReservedBytes = 50;
constexpr int32_t kOutOfRange = 9;
constexpr int32_t kInputPastEnd = 62;

#pragma pack(push, 1)
// Narrower than LegendSizes: readBody widens the four values, and appendCounts checks their range
// before it narrows them.
struct StoredLegendSizes {
    int16_t left;
    int16_t top;
    int16_t width;
    int16_t height;
};
// Packed to 8 bytes, so the table of nine slots takes 72 bytes in the file.
struct LegendPictureEntry {
    int32_t position;
    int32_t length;
};
#pragma pack(pop)
static_assert(sizeof(StoredLegendSizes) == 8);
static_assert(sizeof(LegendPictureEntry) == 8);

// Reads fields one after the other; the first failure sticks and every later read fails.
class LegendByteReader {
public:
    explicit LegendByteReader(std::string_view bytes) : m_bytes(bytes) {}

    template <typename Record>
    Record record() {
        // Starts zeroed, so a failed read hands back zeros. No record has size 0, so an empty view
        // here can only mean failure.
        Record value{};
        if (const std::string_view raw = take(sizeof value); !raw.empty()) std::memcpy(&value, raw.data(), sizeof value);
        return value;
    }
    std::string_view take(int64_t count) {
        if (m_error != 0) return {};
        // Must come before the next test: a negative count would pass it, then turn into a huge
        // size_t and move the offset backwards.
        if (count < 0) return fail(kOutOfRange);
        // Taking exactly what is left is fine: with 10 bytes left, take(10) succeeds, while
        // take(11) fails and leaves the offset where it was.
        if (count > left()) return fail(kInputPastEnd);
        const std::string_view taken = m_bytes.substr(static_cast<size_t>(m_offset), static_cast<size_t>(count));
        m_offset += count;
        return taken;
    }
    // The length is a signed 16-bit prefix: 0 gives an empty text without an error, -1 fails as
    // out of range.
    std::string text() { return std::string(take(record<int16_t>())); }
    // A count read from the file that must not be negative.
    int32_t count() {
        const int16_t value = record<int16_t>();
        if (value < 0) fail(kOutOfRange);
        // After any error the answer is 0, so a loop over the count does not start.
        return m_error == 0 ? value : 0;
    }
    std::string_view fail(int32_t error) {
        if (m_error == 0) m_error = error;
        return {};
    }
    int32_t error() const { return m_error; }
    int64_t offset() const { return m_offset; }

private:
    int64_t left() const { return static_cast<int64_t>(m_bytes.size()) - m_offset; }

    std::string_view m_bytes;
    int64_t m_offset = 0;
    int32_t m_error = 0;
};

bool within(int32_t value, int32_t highest) { return value >= 0 && value <= highest; }

// Whether an object's font, text and picture references name what the file holds.
bool referencesHold(const DrawingObject& object, const LegendContents& contents) {
    const auto fonts = static_cast<int32_t>(contents.fontNames.size());
    const auto texts = static_cast<int32_t>(contents.texts.size());
    switch (object.kind) {
    case kLegendTextBox:
        // The highest index allowed is the size itself, since 0 is accepted beside 1 to size: with
        // 2 fonts, 0, 1 and 2 pass and 3 fails.
        return within(object.values[4], fonts) && within(object.values[7], texts);
    case kLegendPageCount:
        return within(object.values[4], fonts);
    case kLegendPicture:
        return within(object.values[7], kLegendPictureSlots);
    default:
        return true;
    }
}

int32_t textBoxCount(const std::vector<DrawingObject>& objects) {
    int32_t boxes = 0;
    for (const DrawingObject& object : objects) boxes += object.kind == kLegendTextBox ? 1 : 0;
    return boxes;
}

LegendParseStatus headerStatus(const FileKindHeader& header) {
    // Tested ahead of the version, so a file of another kind is never reported as a newer legend.
    if (header.kind != shell::kLegendFile || header.checkValue != shell::kFileCheckValue) {
        return LegendParseStatus::NotALegendFile;
    }
    return header.version > shell::FileKindHeaderOf(shell::kLegendFile).version ? LegendParseStatus::NewerVersion
                                                                               : LegendParseStatus::Read;
}

void readBody(LegendByteReader& reader, LegendParse& parse) {
    LegendContents& contents = parse.contents;
    // The content is ignored, but the 50 bytes must be there or the parse fails.
    reader.take(kTextFieldBytes);
    const int32_t objects = reader.count();
    const int32_t texts = reader.count();
    const int32_t fonts = reader.count();
    const auto sizes = reader.record<StoredLegendSizes>();
    contents.sizes = {sizes.left, sizes.top, sizes.width, sizes.height};
    reader.take(kReservedBytes);
    // Sized only by what was read, so a huge count reserves nothing.
    for (int32_t n = 0; n < objects && reader.error() == 0; ++n) {
        // A failed read still adds one zeroed object before the loop stops; ParseLegendFile throws
        // the contents away in that case.
        contents.objects.push_back(shell::UnpackDrawingObject(reader.record<DrawingObjectShort>()));
    }
    for (int32_t n = 0; n < texts && reader.error() == 0; ++n) contents.texts.push_back(reader.text());
    for (int32_t n = 0; n < fonts && reader.error() == 0; ++n) contents.fontNames.push_back(reader.text());
    std::array<LegendPictureEntry, kLegendPictureSlots> table{};
    for (LegendPictureEntry& entry : table) entry = reader.record<LegendPictureEntry>();
    parse.picturesOffset = reader.offset();
    for (size_t slot = 0; slot < table.size(); ++slot) {
        // A skipped slot takes no bytes, whatever its length says. With lengths 100 in slot 1 and
        // 50 in slot 3 and position 0 in slot 2, slot 3's picture starts 100 bytes behind the
        // table.
        if (table[slot].position <= 0) continue;
        const std::string_view picture = reader.take(table[slot].length);
        if (reader.error() == 0) contents.pictures[slot] = std::string(picture);
    }
}

void checkReferences(LegendByteReader& reader, const LegendContents& contents) {
    // Fewer texts than text boxes are accepted, more are not. This also runs after a failed
    // readBody, on partial contents, but fail() keeps the first error, so the reader's own code
    // survives.
    if (static_cast<int32_t>(contents.texts.size()) > textBoxCount(contents.objects)) reader.fail(kOutOfRange);
    for (const DrawingObject& object : contents.objects) {
        if (!referencesHold(object, contents)) reader.fail(kOutOfRange);
    }
}

template <typename Record>
void append(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

bool fitsCount(size_t value) { return value <= static_cast<size_t>(std::numeric_limits<int16_t>::max()); }

bool appendTexts(std::string& bytes, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        // Checked on the size_t before the cast: 32767 bytes still fit, 32768 would turn negative
        // in the length prefix.
        if (!fitsCount(text.size())) return false;
        append(bytes, static_cast<int16_t>(text.size()));
        bytes += text;
    }
    return true;
}

bool fitsInt16(int32_t value) {
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

bool appendCounts(std::string& bytes, const LegendContents& contents) {
    const LegendSizes& sizes = contents.sizes;
    // The sizes are checked first but written after the counts, as readBody expects them. On false
    // the string may already hold some counts, so the caller must drop it.
    for (const int32_t value : {sizes.left, sizes.top, sizes.width, sizes.height}) {
        if (!fitsInt16(value)) return false;
    }
    for (const size_t count : {contents.objects.size(), contents.texts.size(), contents.fontNames.size()}) {
        if (!fitsCount(count)) return false;
        append(bytes, static_cast<int16_t>(count));
    }
    append(bytes, StoredLegendSizes{static_cast<int16_t>(sizes.left), static_cast<int16_t>(sizes.top),
                                    static_cast<int16_t>(sizes.width), static_cast<int16_t>(sizes.height)});
    return true;
}

bool appendPictures(std::string& bytes, const LegendContents& contents) {
    std::array<LegendPictureEntry, kLegendPictureSlots> table{};
    // Positions count from 1 and the table itself comes first: with 200 bytes written so far, the
    // first picture is at 200 + 72 + 1 = 273, and behind a picture of 100 bytes the next is at
    // 373.
    int64_t position = static_cast<int64_t>(bytes.size() + sizeof table) + 1;
    for (size_t slot = 0; slot < table.size(); ++slot) {
        if (!contents.pictures[slot]) continue;
        const auto length = static_cast<int64_t>(contents.pictures[slot]->size());
        if (position + length > std::numeric_limits<int32_t>::max()) return false;
        // An empty picture that is present still gets a positive position, so it reads back as an
        // empty picture and not as none.
        table[slot] = {static_cast<int32_t>(position), static_cast<int32_t>(length)};
        position += length;
    }
    for (const LegendPictureEntry& entry : table) append(bytes, entry);
    for (const std::optional<std::string>& picture : contents.pictures) {
        if (picture) bytes += *picture;
    }
    return true;
}

} // namespace

LegendParse ParseLegendFile(std::string_view bytes) {
    LegendParse parse;
    LegendByteReader reader(bytes);
    const auto header = reader.record<FileKindHeader>();
    if (reader.error() == 0) parse.status = headerStatus(header);
    // A foreign or newer file stops here with error 0 and empty contents; its body is not read.
    if (reader.error() == 0 && parse.status == LegendParseStatus::Read) {
        readBody(reader, parse);
        checkReferences(reader, parse.contents);
    }
    if (reader.error() != 0) {
        parse.status = LegendParseStatus::Damaged;
        parse.error = reader.error();
        parse.contents = {};
    }
    return parse;
}

// The order of the appends must mirror readBody step by step, because apart from the picture table
// nothing in the file says where a part begins.
std::optional<std::string> LegendFileBytes(const LegendContents& contents) {
    std::string bytes;
    append(bytes, shell::FileKindHeaderOf(shell::kLegendFile));
    bytes.append(kTextFieldBytes, '\0');
    if (!appendCounts(bytes, contents)) return std::nullopt;
    bytes.append(kReservedBytes, '\0');
    for (const DrawingObject& object : contents.objects) {
        const std::optional<DrawingObjectShort> packed = shell::PackDrawingObject(object);
        if (!packed) return std::nullopt;
        append(bytes, *packed);
    }
    if (!appendTexts(bytes, contents.texts) || !appendTexts(bytes, contents.fontNames)) return std::nullopt;
    if (!appendPictures(bytes, contents)) return std::nullopt;
    return bytes;
}

} // namespace projects
