// Test support: a block-by-block reader of diagram files of the current
// format, following the counts the file itself holds.

#include "tests/engine/file/diagram_file_blocks.h"

#include "engine/state/panel_button_table.h"
#include "engine/state/vocabulary.h"

#include <cstring>

namespace testing_support {
namespace {

using tr10::file::CountSlot;

// Reads a diagram file's bytes from front to back into a DiagramFileImage, noting where each block
// starts. Cursor holds the position, and inspectDiagramFile makes its reads in file order, so the
// order of its statements is the format: a read moved or left out shifts everything after it. Most
// table lengths come from the counts in the head, which is therefore read first. A read past the
// end makes the cursor fail for good; later reads give zeros, and the result is checked once, at
// the end.
class Cursor {
public:
    explicit Cursor(const std::string& bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    size_t offset() const { return m_offset; }

    // The offset never passes the size, so the subtraction cannot wrap, whereas offset + size
    // could. With 10 bytes and offset 8, a read of 4 fails because only 2 are left: the
    // destination is zeroed and the offset stays at 8.
    void take(void* destination, size_t size) {
        if (!m_ok || size > m_bytes.size() - m_offset) {
            m_ok = false;
            std::memset(destination, 0, size);
            return;
        }
        std::memcpy(destination, m_bytes.data() + m_offset, size);
        m_offset += size;
    }

    // Copies file bytes straight over the record, so Record must be trivially copyable and laid
    // out in memory exactly as in the file.
    template <class Record>
    Record record() {
        Record value{};
        take(&value, sizeof value);
        return value;
    }

    template <class Record>
    std::vector<Record> records(int64_t count) {
        std::vector<Record> table;
        // Grows one record at a time, so a count too large for the file stops at the first failed
        // read instead of reserving space for it. A zero or negative count gives an empty table.
        for (int64_t n = 0; n < count && m_ok; ++n) table.push_back(record<Record>());
        return table;
    }

    std::string text(int64_t length) {
        // A negative length is read as an empty text.
        std::string value(static_cast<size_t>(std::max<int64_t>(length, 0)), '\0');
        take(value.data(), value.size());
        return value;
    }

    std::vector<std::string> countedTexts(int64_t count) {
        std::vector<std::string> texts;
        // Each text is stored as a 2-byte length followed by that many characters.
        for (int64_t n = 0; n < count && m_ok; ++n) texts.push_back(text(record<int16_t>()));
        return texts;
    }

private:
    // A reference, so the bytes must outlive the cursor.
    const std::string& m_bytes;
    size_t m_offset = 0;
    bool m_ok = true;
};

constexpr size_t kHeadBlocks = 14;
// Entry i belongs to the block numbered i + 1, so the table must keep the order of DiagramBlock.
// These blocks lie inside the head, which is read as one record, so their starts cannot be taken
// from the cursor.
constexpr size_t kHeadBlockOffsets[kHeadBlocks] = {0, 133, 229, 549, 699, 759, 807, 855, 859, 863, 867, 921, 945, 946};

} // namespace

std::optional<DiagramFileImage> inspectDiagramFile(const std::string& bytes) {
    DiagramFileImage image;
    Cursor in(bytes);
    // Must be called before the block's first read, as it records the current offset.
    const auto mark = [&](DiagramBlock block) { image.offsets[block] = in.offset(); };
    for (size_t i = 0; i < kHeadBlocks; ++i) image.offsets[static_cast<DiagramBlock>(i + 1)] = kHeadBlockOffsets[i];
    image.head = in.record<tr10::file::DiagramFileHead>();
    const tr10::file::DiagramFileCounts& counts = image.head.counts;
    // Widened first, so the product is formed in 64 bits.
    const int64_t gridPoints = int64_t{image.head.diagramSize.rungs} * image.head.diagramSize.columns;

    mark(DiagramBlock::PowerPoints);
    image.powerPoints = in.records<PowerPointShort>(counts[CountSlot::PowerPoints]);
    mark(DiagramBlock::Transformers);
    image.transformers = in.records<XfmrShort>(counts[CountSlot::Transformers]);
    mark(DiagramBlock::UsedCells);
    // This count sits in the block itself, not in the head, and serves two tables: all the
    // addresses come first, then all the cells, so address i belongs to cell i.
    const int16_t usedCells = in.record<int16_t>();
    image.cellAddresses = in.records<CellAddress>(usedCells);
    image.cells = in.records<LadIndexCellShort>(usedCells);
    mark(DiagramBlock::Symbols);
    image.drawPtrs = in.records<LadDrawPtrs>(counts[CountSlot::DrawPtrs]);
    image.symbolDraws = in.records<SymbolDrawShort>(counts[CountSlot::SymbolDraws]);
    image.symbols = in.records<LadSymbolShort>(counts[CountSlot::Symbols]);
    mark(DiagramBlock::Crossovers);
    image.crossovers = in.records<uint8_t>(gridPoints);
    mark(DiagramBlock::Relations);
    image.assignments = in.records<LadAssignmentShort>(counts[CountSlot::Assignments]);
    image.assignmentPtrs = in.records<LadAssignmentPtrs>(counts[CountSlot::AssignmentPtrs]);
    image.commonPoints = in.records<CommonPointShort>(counts[CountSlot::CommonPoints]);
    image.commonPointPtrs = in.records<CommonPointPtrs>(counts[CountSlot::CommonPointPtrs]);
    mark(DiagramBlock::PanelButtons);
    // A fixed number of records, with no count in the file.
    image.panelButtons = in.records<PanelButtonStructureShort>(tr10::state::kPanelButtons);
    mark(DiagramBlock::Descriptions);
    image.descriptions = in.countedTexts(counts[CountSlot::Descriptions]);
    mark(DiagramBlock::DrawingLayer);
    // Objects and grid references alternate in the file, so they cannot be read as two whole
    // tables; entry n of one list goes with entry n of the other.
    for (int64_t n = 0; n < counts[CountSlot::DrawingObjects] && in.ok(); ++n) {
        image.drawingObjects.push_back(in.record<DrawingObjectShort>());
        image.gridReferences.push_back(in.record<GridReference>());
    }
    mark(DiagramBlock::DrawingTextsAndFonts);
    image.drawingTexts = in.countedTexts(counts[CountSlot::DrawingTexts]);
    image.fontNames = in.countedTexts(counts[CountSlot::FontNames]);
    mark(DiagramBlock::LegendSize);
    image.legendSizes = in.record<std::array<int16_t, 4>>();
    mark(DiagramBlock::Legend);
    image.legendObjects = in.records<DrawingObjectShort>(counts[CountSlot::LegendObjects]);
    image.legendTexts = in.countedTexts(counts[CountSlot::LegendTexts]);
    image.legendFontNames = in.countedTexts(counts[CountSlot::LegendFontNames]);
    // Without picture objects the block is absent: it gets no offset, and legendPictureTable stays
    // empty.
    if (counts[CountSlot::LegendPictureObjects] != 0) {
        mark(DiagramBlock::LegendPictures);
        image.legendPictureTable = in.record<tr10::file::LegendBitmapTable>();
        // The picture bytes are read only to step over them; the image keeps just the table of
        // slots.
        for (const auto& slot : image.legendPictureTable->slots) in.text(slot.length);
    }
    mark(DiagramBlock::MultiCellSymbols);
    image.multiCellSymbols = in.records<MultiCellSymbol>(counts[CountSlot::MultiCellSymbols]);
    image.multiCellObjects = in.records<DrawingObjectShort>(counts[CountSlot::MultiCellObjects]);
    // Uses the object count a second time, as there is one info record for each object.
    image.multiCellObjectInfo = in.records<MultiCellSymbolObjectInfo>(counts[CountSlot::MultiCellObjects]);
    image.multiCellTexts = in.countedTexts(counts[CountSlot::MultiCellTexts]);
    mark(DiagramBlock::SwitchGroups);
    image.switchGroups = in.records<LadSwitchGroup>(counts[CountSlot::SwitchGroups]);
    image.switchGroupPtrs = in.records<LadSwitchGroupPtrs>(counts[CountSlot::SwitchGroupPtrs]);
    mark(DiagramBlock::SoundChannels);
    image.soundChannels = in.records<SoundEffectChannel>(tr10::kLastSoundChannel);
    mark(DiagramBlock::LabelSheet);
    image.labelDocument = in.record<LabelDocument>();
    image.labelFont = in.record<LabelDocumentFontInfo>();
    mark(DiagramBlock::LabelCounts);
    image.labelCounts = in.records<WireNumberLabelCount>(counts[CountSlot::LabelCounts]);
    mark(DiagramBlock::Documents);
    // Each document follows its own 8-byte length.
    for (std::string& document : image.documents) document = in.text(in.record<int64_t>());
    mark(DiagramBlock::TerminalIdStyle);
    image.terminalIdStyle = in.record<FontOptionsShort>();
    mark(DiagramBlock::TerminalIds);
    image.terminalIds = in.countedTexts(counts[CountSlot::TerminalIds]);
    // Bytes left after the last block are no error; a test can compare end with the file size to
    // find them.
    image.end = in.offset();
    if (!in.ok()) return std::nullopt;
    return image;
}

std::string bytesAt(const std::string& file, int64_t oneBasedPosition, int64_t length) {
    // Position 1 is the first byte, so position 2 and length 3 of "abcdef" give "bcd". A length
    // past the end is cut short, but a position more than one past the end makes substr throw.
    if (oneBasedPosition < 1 || length < 0) return {};
    return file.substr(static_cast<size_t>(oneBasedPosition - 1), static_cast<size_t>(length));
}

} // namespace testing_support
