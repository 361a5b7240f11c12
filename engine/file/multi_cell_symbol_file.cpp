// Reader and writer of the multi-cell symbol data file. Layout, every value a
// little-endian signed 32-bit integer unless said otherwise:
//
//     0  FileKindHeader (133 bytes): file kind 11 (16-bit) at 73, version 1.0
//        (single) at 75, check value 12345.54321 in single precision,
//        exactly, at 129; the title is not read
//   133  the fixed part, each value after its tag:
//          15 width (below 1: 1)    16 height (below 1: 1)
//          29 a value kept in the symbol record
//          30 the kind: 1 PLC module (.PIO), 2 terminal strip (.TIO),
//             3 variable-speed drive (.VIO), 4 soft starter (.SIO)
//          28 the name: 48 bytes, blank-padded, no length
//        then ten values without meaning
//        24 n, then n object records: the body (range 0)
//        runs of records, each run of one tag, the runs in this order:
//          26 item (1..25), n, then n object records: that picture item
//          17 address, plain, first-side, second-side, both-sides item (0..25)
//          18 address, rung offset, side, column offset, end selector
//          21 address, x offset        22 address, y offset
//          20 address, conducts (non-zero)
//          19 address, left/top line, right/bottom line (non-zero: present)
//        The stream ends at the end of the file or at the first tag that
//        belongs to no run at or after the current one; the rest is not read.
//   address  r, s, c: side s, rung first + r - 1 (+1 for s = 0), column
//        first + c - 1; it must lie in the block.
//   object record  kind, display bits, the twelve placement values (x1, y1,
//        x2, y2 as pixel offset, cell offset, placement type); then
//          a text box (kind 10): text length n, n bytes; frame flag; fill
//            colour; font-name length n, n bytes (not blank); font size;
//            line height; fore colour; style bits
//          any other kind: flow-colour flag; long-form values 10 to 15
//            (16-bit each when stored); fore colour; fill colour
//        and last flags, group and status (16-bit each when stored).
//
// Within the fixed part a value past the end of the file reads as 0, as in
// the files' first reader. After it, a record cut by the end of the file, a
// negative count or length, or one beyond the bytes left, and anything the
// model refuses (definitionProblem) is damage: the file gives -5 and the
// diagram is not changed. A file that ends between records ends the stream.

#include "engine/file/multi_cell_symbol_file.h"

#include "engine/model/multi_cell_symbols.h"
#include "engine/state/file_kind_header.h"
#include "engine/state/text_object_tables.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>

namespace tr10::file {
namespace {

namespace kernel = platform::kernel;
using model::MultiCellCellValues;
using model::MultiCellObjectDefinition;
using model::MultiCellSymbolDefinition;

constexpr std::string_view kTitle = "The Trellisande Multi-Cell Symbol Data File";
constexpr size_t kHeaderSize = sizeof(FileKindHeader);
// The most of a file that is read; a symbol needs far less.
constexpr int64_t kLargestReadFile = int64_t{64} << 20;

enum Tag : int32_t {
    kTagWidth = 15,
    kTagHeight = 16,
    kTagCellItems = 17,
    kTagFlowReference = 18,
    kTagLines = 19,
    kTagConducting = 20,
    kTagXOffset = 21,
    kTagYOffset = 22,
    kTagBody = 24,
    kTagItem = 26,
    kTagName = 28,
    kTagValue = 29,
    kTagKind = 30,
};

// The runs after the body, in their order.
constexpr std::array<int32_t, 7> kRunOrder{kTagItem,    kTagCellItems, kTagFlowReference, kTagXOffset,
                                           kTagYOffset, kTagConducting, kTagLines};

// The fewest bytes an object record takes: a text box with no text and a
// one-character font name.
constexpr size_t kSmallestObjectRecord = 25 * 4 + 1;

// ---- Reading ---------------------------------------------------------------------------

class TagReader {
public:
    TagReader(std::string_view bytes, size_t position) : m_bytes(bytes), m_position(position) {}

    size_t remaining() const { return m_bytes.size() - m_position; }
    // Whether a read reached past the end; its value read as zeros.
    bool cut() const { return m_cut; }

    int32_t value() {
        int32_t v = 0;
        copy(&v, sizeof v);
        return v;
    }

    // n bytes, or zeros past the end.
    std::string text(size_t n) {
        std::string bytes(n, '\0');
        copy(bytes.data(), n);
        return bytes;
    }

private:
    void copy(void* target, size_t n) {
        const size_t available = std::min(n, remaining());
        std::memcpy(target, m_bytes.data() + m_position, available);
        m_position += available;
        if (available < n) m_cut = true;
    }

    std::string_view m_bytes;
    size_t m_position;
    bool m_cut = false;
};

struct Failure {
    int32_t result;
};

// A length or count that fits the bytes left, each item taking at least
// `least` bytes; otherwise damage.
size_t checkedCount(TagReader& in, int32_t count, size_t least, size_t largest) {
    if (in.cut() || count < 0 || static_cast<size_t>(count) > largest ||
        static_cast<size_t>(count) > in.remaining() / least) {
        throw Failure{kDamagedSymbolFile};
    }
    return static_cast<size_t>(count);
}

MultiCellPlacement placement(TagReader& in) {
    MultiCellPlacement p{};
    p.pixelOffset = in.value();
    p.cellOffset = in.value();
    p.placementType = in.value();
    return p;
}

MultiCellObjectDefinition objectRecord(TagReader& in) {
    MultiCellObjectDefinition object;
    object.kind = in.value();
    object.displayBits = in.value();
    object.placement.x1 = placement(in);
    object.placement.y1 = placement(in);
    object.placement.x2 = placement(in);
    object.placement.y2 = placement(in);
    if (object.kind == kObjectTextBox) {
        object.text = in.text(checkedCount(in, in.value(), 1, state::kMaxTextLength));
        object.frame = in.value();
        object.fillColour = in.value();
        object.fontName = in.text(checkedCount(in, in.value(), 1, state::kMaxTextLength));
        object.fontSize = in.value();
        object.lineHeight = in.value();
        object.foreColour = in.value();
        object.style = in.value();
    } else {
        object.placement.flowColorFlag = in.value();
        for (int32_t& v : object.values) v = in.value();
        object.foreColour = in.value();
        object.fillColour = in.value();
    }
    object.flags = in.value();
    object.group = in.value();
    object.status = in.value();
    if (in.cut()) throw Failure{kDamagedSymbolFile};
    return object;
}

std::vector<MultiCellObjectDefinition> objectRecords(TagReader& in) {
    const size_t count = checkedCount(in, in.value(), kSmallestObjectRecord, kMaxDrawingObjects);
    std::vector<MultiCellObjectDefinition> objects;
    objects.reserve(count);
    for (size_t n = 0; n < count; ++n) objects.push_back(objectRecord(in));
    return objects;
}

MultiCellCellValues cellRecord(TagReader& in, size_t values) {
    MultiCellCellValues record;
    record.at = {in.value(), in.value(), in.value()};
    for (size_t k = 0; k < values; ++k) record.values[k] = in.value();
    if (in.cut()) throw Failure{kDamagedSymbolFile};
    return record;
}

// Reads the tag's value in the fixed part; another tag gives -4.
int32_t tagged(TagReader& in, int32_t tag) {
    if (in.value() != tag) throw Failure{kMisplacedTag};
    return in.value();
}

void readFixedPart(TagReader& in, int32_t kind, MultiCellSymbolDefinition& definition) {
    definition.width = std::max(tagged(in, kTagWidth), 1);
    definition.height = std::max(tagged(in, kTagHeight), 1);
    definition.dataFileValue = tagged(in, kTagValue);
    definition.kind = tagged(in, kTagKind);
    if (definition.kind != kind) throw Failure{kNotASymbolFile};
    if (in.value() != kTagName) throw Failure{kMisplacedTag};
    definition.name = in.text(model::kMultiCellSymbolNameLength);
    for (int32_t& v : definition.ignored) v = in.value();
}

// One record of a run.
void readRunRecord(TagReader& in, int32_t tag, MultiCellSymbolDefinition& definition) {
    switch (tag) {
    case kTagItem: {
        const int32_t item = in.value();
        std::vector<MultiCellObjectDefinition> objects = objectRecords(in);
        // With no objects the item's range stays as it was.
        if (!objects.empty()) definition.items.push_back({item, std::move(objects)});
        break;
    }
    case kTagCellItems: definition.pictureItems.push_back(cellRecord(in, 4)); break;
    case kTagFlowReference: definition.flowReferences.push_back(cellRecord(in, 4)); break;
    case kTagXOffset: definition.xOffsets.push_back(cellRecord(in, 1)); break;
    case kTagYOffset: definition.yOffsets.push_back(cellRecord(in, 1)); break;
    case kTagConducting: definition.conducting.push_back(cellRecord(in, 1)); break;
    case kTagLines: definition.lines.push_back(cellRecord(in, 2)); break;
    default: break;
    }
}

// The body and the runs; complete says whether the bytes are the whole file.
void readStream(TagReader& in, bool complete, MultiCellSymbolDefinition& definition) {
    if (in.value() != kTagBody) throw Failure{kMisplacedTag};
    definition.body = objectRecords(in);
    size_t current = 0;
    for (;;) {
        if (in.remaining() == 0 && complete) return;
        if (in.remaining() < sizeof(int32_t)) throw Failure{kDamagedSymbolFile};
        const int32_t tag = in.value();
        const auto run = std::find(kRunOrder.begin() + static_cast<std::ptrdiff_t>(current), kRunOrder.end(), tag);
        if (run == kRunOrder.end()) return;
        current = static_cast<size_t>(run - kRunOrder.begin());
        readRunRecord(in, tag, definition);
    }
}

SymbolFileContents parse(std::string_view bytes, int32_t kind, bool complete) {
    SymbolFileContents contents;
    contents.fromFixedPart = true;
    FileKindHeader header{};
    if (bytes.size() < kHeaderSize) {
        contents.result = kNotASymbolFile;
        return contents;
    }
    std::memcpy(&header, bytes.data(), kHeaderSize);
    if (header.checkValue != state::kCheckValue || header.kind != kMultiCellSymbolFileKind) {
        contents.result = kNotASymbolFile;
        return contents;
    }
    // A version that is no number is no version of 1.0 or below.
    if (!(header.version <= kMultiCellSymbolFileVersion)) {
        contents.result = kNewerSymbolFile;
        return contents;
    }
    TagReader in(bytes, kHeaderSize);
    try {
        readFixedPart(in, kind, contents.definition);
        contents.fromFixedPart = false;
        readStream(in, complete, contents.definition);
        if (model::definitionProblem(contents.definition) != nullptr) contents.result = kDamagedSymbolFile;
    } catch (const Failure& failure) {
        contents.result = failure.result;
    }
    return contents;
}

// The file's bytes (at most kLargestReadFile of them), or the result that
// stops the load.
std::optional<int32_t> readFileBytes(const std::string& path, std::string& bytes, bool& complete) {
    kernel::ScopedFile file;
    if (const int32_t error = file.open(path, kernel::FileMode::Read)) {
        return error == kernel::kFileNotFound || error == kernel::kPathNotFound ? kNoSymbolFile
                                                                                  : kDamagedSymbolFile;
    }
    const int64_t length = kernel::fileLength(file.handle());
    if (length == 0) return kNoSymbolFile;
    if (length < 0) return kDamagedSymbolFile;
    const int64_t size = std::min(length, kLargestReadFile);
    complete = size == length;
    bytes.assign(static_cast<size_t>(size), '\0');
    if (kernel::readFile(file.handle(), bytes.data(), size) != kernel::kNoError) return kDamagedSymbolFile;
    return std::nullopt;
}

// ---- Writing ---------------------------------------------------------------------------

class Encoder {
public:
    explicit Encoder(std::vector<size_t>* recordStarts) : m_starts(recordStarts) {}

    void markRecord() {
        if (m_starts) m_starts->push_back(m_bytes.size());
    }
    void value(int32_t v) { raw(&v, sizeof v); }
    void tagged(int32_t tag, int32_t v) {
        markRecord();
        value(tag);
        value(v);
    }
    void text(const std::string& s) {
        value(static_cast<int32_t>(s.size()));
        raw(s.data(), s.size());
    }
    void raw(const void* bytes, size_t n) { m_bytes.append(static_cast<const char*>(bytes), n); }

    void placement(const MultiCellPlacement& p) {
        value(p.pixelOffset);
        value(p.cellOffset);
        value(p.placementType);
    }

    void object(const MultiCellObjectDefinition& o) {
        markRecord();
        value(o.kind);
        value(o.displayBits);
        for (const MultiCellPlacement* p : {&o.placement.x1, &o.placement.y1, &o.placement.x2, &o.placement.y2}) {
            placement(*p);
        }
        if (o.kind == kObjectTextBox) {
            text(o.text);
            value(o.frame);
            value(o.fillColour);
            text(o.fontName);
            value(o.fontSize);
            value(o.lineHeight);
            value(o.foreColour);
            value(o.style);
        } else {
            value(o.placement.flowColorFlag);
            for (const int32_t v : o.values) value(v);
            value(o.foreColour);
            value(o.fillColour);
        }
        value(o.flags);
        value(o.group);
        value(o.status);
    }

    void objects(const std::vector<MultiCellObjectDefinition>& list) {
        value(static_cast<int32_t>(list.size()));
        for (const MultiCellObjectDefinition& o : list) object(o);
    }

    void cells(int32_t tag, const std::vector<MultiCellCellValues>& records, size_t values) {
        for (const MultiCellCellValues& record : records) {
            markRecord();
            value(tag);
            value(record.at.r);
            value(record.at.s);
            value(record.at.c);
            for (size_t k = 0; k < values; ++k) value(record.values[k]);
        }
    }

    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
    std::vector<size_t>* m_starts;
};

} // namespace

SymbolFileContents parseMultiCellSymbolFile(std::string_view bytes, int32_t kind) { return parse(bytes, kind, true); }

int32_t loadMultiCellSymbolDataFile(const std::string& path, int32_t kind, int32_t startRung, int32_t startColumn,
                                    AddedSymbol& added) {
    try {
        std::string bytes;
        bool complete = true;
        if (const std::optional<int32_t> stop = readFileBytes(path, bytes, complete)) return *stop;
        const SymbolFileContents contents = parse(bytes, kind, complete);
        if (contents.fromFixedPart) return contents.result;
        const MultiCellSymbolDefinition& definition = contents.definition;
        int32_t rung = 0, column = 0;
        if (!model::startingPositionForMultiCellSymbol(startRung, startColumn, definition.width, definition.height,
                                                       rung, column)) {
            return kNoRoomForSymbol;
        }
        if (contents.result != kSymbolAdded) return contents.result;
        const int32_t symbol = model::addMultiCellSymbol(definition, rung, column);
        if (symbol == 0) return kDamagedSymbolFile;
        added = {symbol, rung, column};
        return kSymbolAdded;
    } catch (const std::bad_alloc&) {
        return kDamagedSymbolFile;
    }
}

std::string encodeMultiCellSymbolFile(const MultiCellSymbolDefinition& definition, std::vector<size_t>* recordStarts) {
    Encoder out(recordStarts);
    const FileKindHeader header =
        state::makeFileKindHeader(kTitle, kMultiCellSymbolFileKind, kMultiCellSymbolFileVersion);
    out.raw(&header, sizeof header);
    out.tagged(kTagWidth, definition.width);
    out.tagged(kTagHeight, definition.height);
    out.tagged(kTagValue, definition.dataFileValue);
    out.tagged(kTagKind, definition.kind);
    out.markRecord();
    out.value(kTagName);
    std::string name = definition.name.substr(0, model::kMultiCellSymbolNameLength);
    name.resize(model::kMultiCellSymbolNameLength, ' ');
    out.raw(name.data(), name.size());
    out.markRecord();
    for (const int32_t v : definition.ignored) out.value(v);
    out.markRecord();
    out.value(kTagBody);
    out.objects(definition.body);
    for (const model::MultiCellItemDefinition& item : definition.items) {
        out.markRecord();
        out.value(kTagItem);
        out.value(item.item);
        out.objects(item.objects);
    }
    out.cells(kTagCellItems, definition.pictureItems, 4);
    out.cells(kTagFlowReference, definition.flowReferences, 4);
    out.cells(kTagXOffset, definition.xOffsets, 1);
    out.cells(kTagYOffset, definition.yOffsets, 1);
    out.cells(kTagConducting, definition.conducting, 1);
    out.cells(kTagLines, definition.lines, 2);
    return out.take();
}

int32_t writeMultiCellSymbolFile(const std::string& path, const MultiCellSymbolDefinition& definition) {
    if (model::definitionProblem(definition) != nullptr) return kernel::kIllegalFunctionCall;
    const std::string bytes = encodeMultiCellSymbolFile(definition);
    kernel::ReplacingFile file(path);
    if (const int32_t error = file.open()) return error;
    if (const int32_t error = kernel::writeFile(file.handle(), bytes.data(), static_cast<int64_t>(bytes.size()))) {
        return error;
    }
    return file.commit();
}

} // namespace tr10::file
