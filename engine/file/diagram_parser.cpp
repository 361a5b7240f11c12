// The blocks of a diagram file read in their order into an image, for every
// format from 1.03 on. Reading stops at the first fault; later steps then
// read nothing, so no count or length from a damaged file is ever used.

#include "engine/file/diagram_parser.h"

#include "engine/file/diagram_protection.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/record_forms.h"
#include "engine/model/text_tables.h"
#include "engine/state/relation_tables.h"
#include "engine/state/vocabulary.h"
#include "platform/kernel/errors.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tr10::file {
namespace {

namespace kernel = platform::kernel;

// Reads the file front to back through a buffer. The first failure sticks:
// every later read does nothing and leaves its destination as it was.
class BlockReader {
public:
    // Offset and length both count from the start of the file, so the length is the limit that
    // each read is checked against, not the number of bytes to read. The handle is borrowed:
    // nothing in this class closes it.
    BlockReader(kernel::FileHandle file, int64_t offset, int64_t length)
        : m_file(file), m_offset(offset), m_length(length) {}

    const std::optional<LoadFailure>& failure() const { return m_failure; }
    bool ok() const { return !m_failure; }
    int64_t offset() const { return m_offset; }

    // Names the block being read, for the message when the file ends in it.
    void enter(std::string_view block) { m_block = block; }

    // Keeping the first failure lets callers report a precise error and go on. readTexts, for
    // example, fails with kOutOfRangeError on a length of -5 and then calls holds(), which returns
    // false without putting the end-of-file error in its place.
    void fail(int32_t error, std::string what) {
        if (!m_failure) m_failure = LoadFailure{kRuntimeError, error, std::move(what)};
    }

    // Whether count items of size bytes can still follow; fails when not.
    bool holds(int64_t count, int64_t size) {
        if (!ok()) return false;
        // The division avoids the overflow that count * size could have. With 100 bytes left and
        // records of 30, 100 / 30 gives 3, so a count of 3 passes and 4 fails. A negative count
        // fails too, reported as the end of the file.
        if (count >= 0 && size >= 0 && (size == 0 || count <= (m_length - m_offset) / size)) return true;
        fail(kernel::kInputPastEnd, "the file ends in the " + std::string(m_block));
        return false;
    }

    // The whole count is checked before the first byte is copied, so a file that is too short
    // leaves the destination untouched. A read error halfway can leave it partly filled.
    void bytes(void* destination, int64_t count) {
        if (!holds(count, 1)) return;
        auto* out = static_cast<char*>(destination);
        // A request larger than the buffer is served in pieces. For 100000 bytes starting at a
        // fresh buffer, the first turn copies 65536, the refill follows, and the next turn copies
        // the other 34464. The ok() test ends the loop when a refill fails.
        while (count > 0 && ok()) {
            // This also catches the empty buffer of the first read and an offset that skip() has
            // moved out of the buffered range.
            if (m_offset < m_bufferOffset || m_offset >= m_bufferOffset + static_cast<int64_t>(m_buffer.size())) {
                refill();
                continue;
            }
            const int64_t at = m_offset - m_bufferOffset;
            const int64_t piece = std::min(count, static_cast<int64_t>(m_buffer.size()) - at);
            std::memcpy(out, m_buffer.data() + at, static_cast<size_t>(piece));
            out += piece;
            count -= piece;
            m_offset += piece;
        }
    }

    template <class Record>
    Record record() {
        // The record starts value-initialized, so after a failure a caller gets a number as 0 and
        // not leftover memory. The bytes are then copied in raw, which ties Record to the exact
        // layout and byte order of the file.
        Record value{};
        bytes(&value, sizeof value);
        return value;
    }

    // Only the offset moves and the file is not touched. Bytes that are merely located, such as
    // pictures and documents, therefore cost no reading.
    void skip(int64_t count) {
        if (holds(count, 1)) m_offset += count;
    }

private:
    static constexpr int64_t kReadAhead = int64_t{1} << 16;

    // Runs only from bytes(), after holds() has shown that data remains, so the new buffer is
    // never empty. Near the end of the file it is shorter than kReadAhead, because readFile is
    // asked for exactly the buffer's size.
    void refill() {
        m_bufferOffset = m_offset;
        m_buffer.resize(static_cast<size_t>(std::min(kReadAhead, m_length - m_offset)));
        int32_t error = kernel::seekFile(m_file, m_offset);
        if (error == kernel::kNoError) {
            error = kernel::readFile(m_file, m_buffer.data(), static_cast<int64_t>(m_buffer.size()));
        }
        if (error != kernel::kNoError) {
            // Without this the buffer would claim to cover the current offset with bytes that were
            // never read.
            m_buffer.clear();
            fail(error, "the file could not be read");
        }
    }

    kernel::FileHandle m_file;
    int64_t m_offset;
    int64_t m_length;
    std::vector<char> m_buffer;
    int64_t m_bufferOffset = 0;
    // A view does not own its text, so enter() must be given strings that outlive the reader's use
    // of them; the callers here pass literals.
    std::string_view m_block = "header";
    std::optional<LoadFailure> m_failure;
};

// ---- Tables ------------------------------------------------------------------------

// Records 1..count stored back to back in the form the engine keeps.
template <class Record>
void readTable(BlockReader& in, std::vector<Record>& table, int32_t count) {
    // Checking before the allocation keeps a damaged count from asking for a huge table. When the
    // check fails, the table stays as it was.
    if (!in.holds(count, sizeof(Record))) return;
    // Entry 0 is a blank spare, so the 1-based numbers used in the file index the table directly.
    // A count of 0 still gives a table of one entry.
    table.assign(static_cast<size_t>(count) + 1, Record{});
    in.bytes(table.data() + 1, static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(Record)));
}

// Records 1..count stored in the short form of a record the engine keeps long.
template <class Short, class Long>
void readWidened(BlockReader& in, std::vector<Long>& table, int32_t count) {
    // The short records go into a table of their own first, so the caller's table is replaced only
    // after all of them have been read.
    std::vector<Short> stored;
    readTable(in, stored, count);
    if (!in.ok()) return;
    table.assign(stored.size(), Long{});
    for (size_t n = 1; n < stored.size(); ++n) model::shortToLong(stored[n], table[n]);
}

// The caller names Long and the compiler deduces Short. After a failed read this widens an empty
// record, so the destination is still overwritten; fields of the image mean something only when
// the whole load succeeds.
template <class Long, class Short>
Long widened(const Short& stored) {
    Long record{};
    model::shortToLong(stored, record);
    return record;
}

// Counted texts 1..count: an I2 length and that many bytes each.
void readTexts(BlockReader& in, state::Texts& table, int32_t count) {
    // Each text takes at least its two length bytes, so 500 texts need 1000 bytes or more. This
    // bounds the allocation below before a single length is known.
    if (!in.holds(count, sizeof(int16_t))) return;
    state::Texts texts(static_cast<size_t>(count) + 1);
    for (int32_t n = 1; n <= count && in.ok(); ++n) {
        const auto length = in.record<int16_t>();
        // The separate test gives a negative length its own error; holds() alone would report it
        // as the end of the file. The next line then leaves the function, since holds() is false
        // after any failure.
        if (length < 0) in.fail(kOutOfRangeError, "a text has a negative length");
        if (!in.holds(length, 1)) return;
        std::string& text = texts[static_cast<size_t>(n)];
        text.resize(static_cast<size_t>(length));
        in.bytes(text.data(), length);
    }
    if (in.ok()) table = std::move(texts);
}

int32_t countOf(const DiagramImage& image, CountSlot slot) { return image.counts[slot]; }

// ---- Blocks 2 to 14 ----------------------------------------------------------------

void readProtection(BlockReader& in, DiagramImage& image) {
    in.enter("password block");
    if (image.layout->securityAndOwnerText) {
        image.security = in.record<state::DiagramSecurityBlock>();
        in.bytes(image.ownerText.data(), static_cast<int64_t>(image.ownerText.size()));
        return;
    }
    // Older files know no protection: no password, an empty hint, no flags.
    setPassword(image.security, "");
    // An empty hint is not a field of zeros: setHint fills it with shifted blanks, which readHint
    // shifts back and trims away.
    setHint(image.security, "");
    image.ownerText.fill(' ');
}

// The three slots named here do not size a table, so a negative value in them is accepted. Any
// other slot becomes a record count and must not be negative.
bool isTableCount(CountSlot slot) {
    return slot != CountSlot::TextLayoutType && slot != CountSlot::TerminalIdStyleFont && slot != CountSlot::Unused;
}

void readCounts(BlockReader& in, DiagramImage& image) {
    in.enter("count block");
    // The order of the counts depends on the format, and each takes two bytes. A slot that the
    // format does not list keeps the value image.counts already had.
    for (const CountSlot slot : image.layout->countOrder) {
        auto value = in.record<int16_t>();
        // A negative switch-group count means no groups.
        if (slot == CountSlot::SwitchGroups || slot == CountSlot::SwitchGroupPtrs) value = std::max<int16_t>(value, 0);
        if (isTableCount(slot) && value < 0) in.fail(kOutOfRangeError, "a table count is negative");
        // An unused entry is still read above, because its two bytes must be passed to reach the
        // next count.
        if (slot != CountSlot::Unused) image.counts.set(slot, value);
    }
    image.textLayoutType = countOf(image, CountSlot::TextLayoutType);
}

void readHeadStyles(BlockReader& in, DiagramImage& image) {
    in.enter("text styles");
    image.descriptionStyle = widened<FontOptions>(in.record<FontOptionsShort>());
    image.wireIdStyle = widened<FontOptions>(in.record<FontOptionsShort>());
    // A format with only two styles has the next block right here, so reading a third would shift
    // everything after it. thirdStyle then keeps its earlier value.
    if (image.layout->headTextStyles > 2) image.thirdStyle = widened<FontOptions>(in.record<FontOptionsShort>());
}

void readGeometry(BlockReader& in, DiagramImage& image) {
    in.enter("pane geometry");
    in.skip(2 * static_cast<int64_t>(sizeof(int32_t)));  // the two stored positions, never used
    for (DisplayStructure& display : image.displays) {
        display = widened<DisplayStructure>(in.record<DisplayStructureShort>());
    }
    for (SymbolSizeStructure& sizes : image.symbolSizes) {
        sizes = widened<SymbolSizeStructure>(in.record<SymbolSizeStructureShort>());
    }
    // This has to follow both loops. They fill every entry from the file, the reference entry
    // included, and would overwrite a copy made earlier.
    if (!image.layout->keepsReferenceGeometry) {
        image.displays[kPaneReference] = image.displays[kPaneFirst];
        image.symbolSizes[kPaneReference] = image.symbolSizes[kPaneFirst];
    }
    image.connectionFlag = in.record<uint8_t>();
    image.noConnectionFlag = in.record<uint8_t>();
}

// ---- Blocks 15 to 22 ---------------------------------------------------------------

LadIndexCellShort widenedLegacyCell(const LegacyLadIndexCell& old) {
    // The old record keeps six text and assignment numbers in one array, where the current one has
    // named fields. Entries 0 and 1 are wire ids, 2 and 3 terminal ids, each pair left-top before
    // right-bottom; 4 is the description and 5 the assignment. The fields are assigned one by one
    // because the layouts differ.
    LadIndexCellShort cell{};
    cell.symbolPointer = old.symbolPointer;
    cell.leftTopLine = old.leftTopLine;
    cell.rightBottomLine = old.rightBottomLine;
    cell.lineCode = old.lineCode;
    cell.lineShortBits = old.lineShortBits;
    std::memcpy(cell.testPointPointers, old.testPointPointers, sizeof cell.testPointPointers);
    cell.leftTopWireIdText = old.textAndAssignmentIndexes[0];
    cell.rightBottomWireIdText = old.textAndAssignmentIndexes[1];
    cell.leftTopTerminalIdText = old.textAndAssignmentIndexes[2];
    cell.rightBottomTerminalIdText = old.textAndAssignmentIndexes[3];
    cell.descriptionText = old.textAndAssignmentIndexes[4];
    cell.assignmentPointer = old.textAndAssignmentIndexes[5];
    cell.enabled = old.enabled;
    cell.rotation = old.rotation;
    cell.runTimeStatus = old.runTimeStatus;
    cell.faultCode = old.faultCode;
    cell.frame = old.frame;
    cell.highlight = old.highlight;
    cell.groupNumber = old.groupNumber;
    cell.mapValue = old.mapValue;
    cell.property1 = old.property1;
    cell.property2 = old.property2;
    return cell;
}

LadIndexCellShort readCell(BlockReader& in, const DiagramFormatLayout& layout) {
    // The record form is chosen by its size alone, so the two structures must keep different
    // sizes. readCells computes its space check from the same cellSize.
    if (layout.cellSize == sizeof(LegacyLadIndexCell)) return widenedLegacyCell(in.record<LegacyLadIndexCell>());
    return in.record<LadIndexCellShort>();
}

// Block 17, and the grid it fills.
void readCells(BlockReader& in, DiagramImage& image) {
    in.enter("used cells");
    const auto used = in.record<int16_t>();
    if (used < 0) in.fail(kOutOfRangeError, "the used-cell count is negative");
    // Widening the first factor makes the product 64 bits wide, so large dimensions cannot
    // overflow it before the check below.
    const int64_t gridPoints = int64_t{image.size.rungs} * image.size.columns;
    const int64_t recordSize = static_cast<int64_t>(sizeof(CellAddress) + image.layout->cellSize);
    // The cells and one crossover byte per grid point must still follow.
    if (!in.holds(int64_t{used} * recordSize + gridPoints, 1)) return;
    // The grid is created only after the space check, so its size is limited by what the file
    // really holds. A grid of 100 rungs and 10 columns needs at least 1000 more bytes in the file,
    // besides the used cells.
    if (!image.ladderIndex.create(image.size.rungs, image.size.columns)) {
        in.fail(kernel::kOutOfMemory, "the diagram is too large");
        return;
    }
    // All addresses come first and then all cells in the same order, so the address list has to be
    // kept until its cells are read.
    std::vector<CellAddress> addresses(static_cast<size_t>(used));
    in.bytes(addresses.data(), static_cast<int64_t>(addresses.size() * sizeof(CellAddress)));
    for (const CellAddress& address : addresses) {
        const LadIndexCellShort cell = readCell(in, *image.layout);
        // Rung and column count from 1 and are tested here for the lower bound; a null result from
        // cell() also counts as outside. If two entries carry the same address, the later cell
        // replaces the earlier one.
        LadIndexCellShort* target =
            address.rung >= 1 && address.column >= 1
                ? image.ladderIndex.cell(address.rung, address.side, address.column)
                : nullptr;
        if (target == nullptr) {
            in.fail(kOutOfRangeError, "a used cell lies outside the diagram");
            return;
        }
        *target = cell;
    }
}

void readCrossovers(BlockReader& in, DiagramImage& image) {
    in.enter("crossovers");
    state::LadXoverTable& table = image.crossovers;
    table.rungs = image.size.rungs;
    table.columns = image.size.columns;
    // readCells made room for these bytes in its own check, but the symbol tables read since then
    // have used up part of the file.
    if (!in.holds(int64_t{table.rungs} * table.columns, 1)) return;
    // This table has exactly one byte per grid point and no spare entry 0, unlike the tables
    // filled by readTable.
    table.entries.assign(static_cast<size_t>(table.rungs) * static_cast<size_t>(table.columns), 0);
    in.bytes(table.entries.data(), static_cast<int64_t>(table.entries.size()));
}

// Blocks 15 to 21.
void readGrid(BlockReader& in, DiagramImage& image) {
    in.enter("power sources");
    readWidened<PowerPointShort>(in, image.powerSources.powerPoints, countOf(image, CountSlot::PowerPoints));
    readTable(in, image.powerSources.transformers, countOf(image, CountSlot::Transformers));
    readCells(in, image);
    // readCells has set its own block name, so the name must be set again or an error in these
    // tables would be blamed on the used cells. The same holds after readCrossovers.
    in.enter("symbols");
    state::RelationTables& relations = image.relations;
    readTable(in, relations.drawPtrs, countOf(image, CountSlot::DrawPtrs));
    readTable(in, relations.draws, countOf(image, CountSlot::SymbolDraws));
    readTable(in, image.symbols, countOf(image, CountSlot::Symbols));
    readCrossovers(in, image);
    in.enter("relations");
    readTable(in, relations.assignments, countOf(image, CountSlot::Assignments));
    readTable(in, relations.assignmentPtrs, countOf(image, CountSlot::AssignmentPtrs));
    readTable(in, relations.commonPoints, countOf(image, CountSlot::CommonPoints));
    readTable(in, relations.commonPointPtrs, countOf(image, CountSlot::CommonPointPtrs));
    in.enter("panel buttons");
    std::vector<PanelButtonStructureShort>& buttons = image.panelButtons.buttons;
    // The number of buttons is fixed and not stored in the file. The records start at entry 0,
    // without a spare one.
    buttons.assign(state::kPanelButtons, PanelButtonStructureShort{});
    in.bytes(buttons.data(), static_cast<int64_t>(buttons.size() * sizeof(PanelButtonStructureShort)));
}

// Block 22: descriptions and, before 1.08, the old wire ids and terminal ids.
void readCellTexts(BlockReader& in, DiagramImage& image) {
    in.enter("descriptions");
    readTexts(in, image.descriptions, countOf(image, CountSlot::Descriptions));
    // In the current format the terminal ids come much later, behind the documents, and
    // readLabelsAndDocuments reads them with another count. Going on here would take the drawing
    // layer for texts.
    if (image.version >= kCurrentDiagramFormat) return;
    // Older writers left blanks around descriptions.
    for (std::string& text : image.descriptions) text = std::string(platform::text::trimBlanks(text));
    readTexts(in, image.oldWireIds, countOf(image, CountSlot::OldWireIdTexts));
    readTexts(in, image.terminalIds, countOf(image, CountSlot::OldTerminalIdTexts));
}

// ---- Blocks 23 to 27 ---------------------------------------------------------------

// The stored grid references are not read: every object is anchored anew.
void readDrawingLayer(BlockReader& in, DiagramImage& image) {
    in.enter("drawing layer");
    const int32_t count = countOf(image, CountSlot::DrawingObjects);
    // Formats without grid references get a size of 0, which makes the space check and the skip in
    // the loop below correct for both cases.
    const int64_t referenceSize = image.layout->gridReferences ? static_cast<int64_t>(sizeof(GridReference)) : 0;
    if (!in.holds(count, static_cast<int64_t>(sizeof(DrawingObjectShort)) + referenceSize)) return;
    state::DrawingLayer& layer = image.drawingLayer;
    layer.objects.assign(static_cast<size_t>(count) + 1, DrawingObjectShort{});
    layer.gridReferences.assign(static_cast<size_t>(count) + 1, GridReference{});
    // Each object is followed by its own reference, so the objects cannot be read in one run as
    // readTable does. The reference table is kept at the same length, with empty entries.
    for (size_t n = 1; n < layer.objects.size(); ++n) {
        layer.objects[n] = in.record<DrawingObjectShort>();
        in.skip(referenceSize);
    }
    readTexts(in, image.drawingTexts, countOf(image, CountSlot::DrawingTexts));
    in.enter("font table");
    readTexts(in, image.fontNames, countOf(image, CountSlot::FontNames));
}

// Slots are numbered from 1 and the array from 0. The stored position only tells whether a picture
// exists; where it lies is worked out from the lengths.
bool hasPicture(const LegendBitmapTable& table, int32_t slot) { return table.slots[slot - 1].position > 0; }

// Moves each slot with a picture down into a free slot below it, taking its
// legend objects along, until the slots with pictures are 1, 2, 3 and so on
// in their old order.
void closeLegendSlotGaps(LegendBitmapTable& table, state::DrawingObjects& legendObjects) {
    // Passes repeat until one moves nothing. With pictures in slots 2 and 4, the first pass moves
    // 4 to 3, finds 2 still taken, then moves 2 to 1. The second pass moves 3 to 2, and the third
    // changes nothing and ends the loop.
    for (bool moved = true; moved;) {
        moved = false;
        // Going downward lets one picture cross several free slots in a single pass. The loop
        // stops at 2 because it looks at the slot below.
        for (int32_t slot = kLastLegendBitmapSlot; slot >= 2; --slot) {
            if (!hasPicture(table, slot) || hasPicture(table, slot - 1)) continue;
            std::swap(table.slots[slot - 1], table.slots[slot - 2]);
            model::changeBitmapObjectSlots(legendObjects, slot, slot - 1);
            moved = true;
        }
    }
}

// Block 27: the table, then the pictures back to back in slot order.
void readLegendPictures(BlockReader& in, DiagramImage& image) {
    in.enter("legend pictures");
    LegendBitmapTable table = in.record<LegendBitmapTable>();
    if (!in.ok()) return;
    // The legend objects must already be loaded, since their slot numbers change along with the
    // table. Closing the gaps keeps the pictures in order, so the offsets computed next are not
    // affected.
    closeLegendSlotGaps(table, image.legend.objects);
    int64_t offset = in.offset();
    for (int32_t slot = 1; slot <= kLastLegendBitmapSlot; ++slot) {
        if (!hasPicture(table, slot)) continue;
        const int32_t length = table.slots[slot - 1].length;
        if (length < 0) in.fail(kOutOfRangeError, "a legend picture has a negative length");
        // Pieces follow each other without gaps. If the table ends at 5000 and the lengths are 300
        // and 200, the pieces are {5000, 300} and {5300, 200}.
        image.legendPictures[static_cast<size_t>(slot)] = FilePiece{offset, length};
        offset += length;
    }
    // This one skip checks all the pictures together: if their lengths add up to more than the
    // file holds, it fails. Until then the pieces above are unproven.
    in.skip(offset - in.offset());
}

// Blocks 25 to 27.
void readLegend(BlockReader& in, DiagramImage& image) {
    in.enter("legend");
    for (int32_t& size : image.legend.sizes) size = in.record<int16_t>();
    readTable(in, image.legend.objects, countOf(image, CountSlot::LegendObjects));
    readTexts(in, image.legendTexts, countOf(image, CountSlot::LegendTexts));
    readTexts(in, image.legendFontNames, countOf(image, CountSlot::LegendFontNames));
    // Without picture objects the file has no picture table at all, and the next block follows
    // directly.
    if (countOf(image, CountSlot::LegendPictureObjects) != 0) readLegendPictures(in, image);
}

// ---- Blocks 28 to 35 ---------------------------------------------------------------

// A picture-item range naming objects the file does not hold is cleared.
void clearBrokenPictureItems(DiagramImage& image) {
    // The number comes from the count block because the objects themselves are read only after
    // this check.
    const int32_t objects = countOf(image, CountSlot::MultiCellObjects);
    for (size_t s = 1; s < image.multiCellSymbols.size(); ++s) {
        for (size_t item = 1; item <= size_t{kLastPictureItem}; ++item) {
            MultiCellObjectRange& range = image.multiCellSymbols[s].objectRanges[item];
            // Zero is allowed, so an empty range of {0, 0} stays as it is. With 12 objects, 5 to
            // 12 is kept and 5 to 13 is cleared.
            if (range.first >= 0 && range.last >= 0 && range.first <= objects && range.last <= objects) continue;
            range = {0, 0};
            // A broken range does not fail the load; this flag is what tells the caller that the
            // image differs from the file.
            image.clearedPictureItems = true;
        }
    }
}

void readMultiCellSymbols(BlockReader& in, DiagramImage& image) {
    in.enter("multi-cell symbols");
    readTable(in, image.multiCellSymbols, countOf(image, CountSlot::MultiCellSymbols));
    clearBrokenPictureItems(image);
    readTable(in, image.multiCellObjects, countOf(image, CountSlot::MultiCellObjects));
    // The info table has no count of its own: it runs parallel to the objects, one record for
    // each.
    readTable(in, image.multiCellObjectInfo, countOf(image, CountSlot::MultiCellObjects));
    readTexts(in, image.multiCellTexts, countOf(image, CountSlot::MultiCellTexts));
}

void readSoundChannels(BlockReader& in, DiagramImage& image) {
    in.enter("sound channels");
    for (SoundEffectChannel& channel : image.soundChannels) {
        channel = in.record<SoundEffectChannel>();
        // The state saved in the file is dropped, so each channel starts from 0 whatever it was
        // doing when the diagram was saved.
        channel.state = 0;
    }
}

// Blocks 31 to 35, present from 1.08 on.
void readLabelsAndDocuments(BlockReader& in, DiagramImage& image) {
    in.enter("wire-label settings");
    image.labelDocument = in.record<LabelDocument>();
    image.labelFont = in.record<LabelDocumentFontInfo>();
    readTable(in, image.labelCounts, countOf(image, CountSlot::LabelCounts));
    in.enter("documents");
    for (FilePiece& document : image.documents) {
        const auto length = in.record<int64_t>();
        if (length < 0) in.fail(kOutOfRangeError, "a document has a negative length");
        // The offset is taken after the eight length bytes. A length field at 8000 holding 250
        // gives the piece {8008, 250}, and the next length is read at 8258.
        document = {in.offset(), length};
        in.skip(length);
    }
    in.enter("terminal ids");
    // The style is stored whether or not it is used, so it must be read in both cases to reach the
    // terminal ids behind it.
    const auto style = widened<FontOptions>(in.record<FontOptionsShort>());
    // A style flag of 0 asks for the default style instead of the stored one.
    if (countOf(image, CountSlot::TerminalIdStyleFont) != 0) image.terminalIdStyle = style;
    readTexts(in, image.terminalIds, countOf(image, CountSlot::TerminalIds));
}

// The wire-label page of a file that has none: no label template.
void resetLabelDocument(DiagramImage& image) {
    image.labelDocument = LabelDocument{};
    std::memset(image.labelDocument.name, ' ', sizeof image.labelDocument.name);
}

void readExtras(BlockReader& in, DiagramImage& image) {
    const DiagramFormatLayout& layout = *image.layout;
    if (layout.multiCellSymbols) readMultiCellSymbols(in, image);
    if (layout.switchGroups) {
        in.enter("switch groups");
        readTable(in, image.relations.switchGroups, countOf(image, CountSlot::SwitchGroups));
        readTable(in, image.relations.switchGroupPtrs, countOf(image, CountSlot::SwitchGroupPtrs));
    }
    if (layout.soundChannels) readSoundChannels(in, image);
    if (layout.labelsDocumentsAndTerminalIds) {
        readLabelsAndDocuments(in, image);
    } else {
        resetLabelDocument(image);
    }
}

} // namespace

std::optional<LoadFailure> readDiagramBlocks(kernel::FileHandle file, int64_t fileLength, float version,
                                             DiagramImage& image) {
    image.version = version;
    // The block readers look up their format differences through image.layout, so it must be set
    // before the first of them runs.
    image.layout = &diagramFormatLayout(version);
    BlockReader in(file, sizeof(FileKindHeader), fileLength);
    readProtection(in, image);
    in.skip(static_cast<int64_t>(kReservedFields * kReservedFieldLength));
    // The counts have to come before every table, since each table takes its length from them.
    readCounts(in, image);
    readHeadStyles(in, image);
    in.enter("diagram size");
    image.size = in.record<DiagramSize>();
    // The ok() test matters: after an earlier failure the size is just an empty record, and its
    // zeros would hide the real error behind kNoRungsOrColumns.
    if (in.ok() && (image.size.rungs < 1 || image.size.columns < 1)) return LoadFailure{kNoRungsOrColumns, 0, {}};
    readGeometry(in, image);
    readGrid(in, image);
    readCellTexts(in, image);
    readDrawingLayer(in, image);
    readLegend(in, image);
    readExtras(in, image);
    // One check at the end is enough, because the reader turns all steps after a failure into
    // empty ones. The image may then be partly filled and is not fit for use.
    return in.failure();
}

} // namespace tr10::file
