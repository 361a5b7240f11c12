// Test support: the older diagram formats written block by block.
//
// Compared with 1.08, the older files have no password block and owner
// text, a count block of 31 (1.05 to 1.07), 29 (1.04) or 26 (1.03) values,
// a third text style, the old wire ids and terminal ids after the
// descriptions, and no label settings, documents or terminal-id block.
// Before 1.05 cells are 42 bytes and drawing objects carry no grid
// reference, there are no switch groups, and 1.03 has no multi-cell
// symbols; sound channels begin with 1.06.

#include "tests/support/legacy_diagram_writer.h"

#include <cstring>
#include <utility>

namespace testing_support {
namespace {

// Turns a LegacyDiagram into the bytes of an older diagram file, choosing each format's
// differences by comparing d.version. Bytes is the growing output to which the block writers
// append; legacyDiagramBytes calls them in file order. Nothing in the output marks where a block
// begins, so the order of the calls and the counts written near the front must agree with the
// tables that follow. The two builders at the end supply sample diagrams, the second with entries
// that refer to one another by indices counted from 1.
class Bytes {
public:
    explicit Bytes(std::vector<size_t>* blockStarts = nullptr) : m_blockStarts(blockStarts) {}

    // Notes where the next block starts.
    void block() {
        // Offsets count from the start of the file. An empty block gets the same offset as the
        // block after it.
        if (m_blockStarts) m_blockStarts->push_back(m_bytes.size());
    }

    template <class Value>
    void put(const Value& value) {
        // Copies the value as it lies in memory, so the type must be plain data laid out exactly
        // as in the file.
        const auto* first = reinterpret_cast<const char*>(&value);
        m_bytes.append(first, sizeof value);
    }

    // A field of a packed record, copied out first.
    template <class Value>
    void field(Value value) {
        // put takes a reference, which cannot safely point into a packed record; the parameter is
        // an aligned copy.
        put(value);
    }

    template <class Record>
    void records(const std::vector<Record>& table) {
        // Writes no count of its own; a reader depends on the count block for the number of
        // records.
        for (const Record& record : table) put(record);
    }

    void blanks(size_t count) { m_bytes.append(count, ' '); }
    void zeros(size_t count) { m_bytes.append(count, '\0'); }
    void raw(const std::string& bytes) { m_bytes += bytes; }

    void texts(const std::vector<std::string>& table) {
        for (const std::string& text : table) {
            // A 2-byte length and then the characters without a terminator: "motor" takes 7 bytes.
            // A text may be at most 32767 bytes long.
            put(static_cast<int16_t>(text.size()));
            raw(text);
        }
    }

    size_t size() const { return m_bytes.size(); }
    std::string take() { return std::move(m_bytes); }

private:
    std::vector<size_t>* m_blockStarts;
    std::string m_bytes;
};

template <class Table>
int16_t count(const Table& table) {
    // The file holds counts in 16 bits, so a table may have at most 32767 entries.
    return static_cast<int16_t>(table.size());
}

int16_t legendPictureObjects(const LegacyDiagram& d) {
    int16_t objects = 0;
    for (const DrawingObjectShort& object : d.legendObjects) {
        // values[7] is the picture slot, 1 to 9; an object with slot 0 is not counted. This number
        // goes into the count block and also decides whether legend writes any pictures, so the
        // two always agree.
        if (object.kind == 13 && object.values[7] >= 1 && object.values[7] <= 9) ++objects;
    }
    return objects;
}

void countBlock(Bytes& out, const LegacyDiagram& d) {
    // The totals come from 9 values here, 6 for the texts and drawing tables and 11 at the end, 26
    // for 1.03. The 3 multi-cell counts make 29 for 1.04, and the 2 switch group counts make 31
    // from 1.05.
    std::vector<int16_t> counts{count(d.powerPoints),    count(d.transformers),   count(d.drawPtrs),
                                count(d.draws),          count(d.symbols),        count(d.assignments),
                                count(d.assignmentPtrs), count(d.commonPoints),   count(d.commonPointPtrs)};
    // These two sit in the middle of the block, so every later count moves by two places from 1.05
    // on.
    if (d.version >= 1.05f) counts.insert(counts.end(), {count(d.switchGroups), count(d.switchGroupPtrs)});
    counts.insert(counts.end(), {count(d.descriptions), count(d.oldWireIds), count(d.terminalIds),
                                 count(d.drawingObjects), count(d.drawingTexts), count(d.fontNames)});
    if (d.version >= 1.04f) {
        counts.insert(counts.end(), {count(d.multiCellSymbols), count(d.multiCellObjects), count(d.multiCellTexts)});
    }
    counts.insert(counts.end(), {count(d.legendObjects), count(d.legendTexts), count(d.legendFontNames),
                                 legendPictureObjects(d), d.textLayoutType, 0, d.terminalIdStyleFlag, 0, 0, 0, 0});
    out.records(counts);
}

// The 42-byte cell of 1.03 and 1.04.
void legacyCell(Bytes& out, const LadIndexCellShort& cell) {
    // Written field by field because the order and widths differ from the record in memory. The
    // sound channel and the second assignment pointer have no place here and are dropped.
    out.field(cell.symbolPointer);
    out.field(cell.leftTopLine);
    out.field(cell.rightBottomLine);
    out.field(cell.lineCode);
    out.field(cell.lineShortBits);
    out.put(cell.testPointPointers);
    for (const int16_t index : {cell.leftTopWireIdText, cell.rightBottomWireIdText, cell.leftTopTerminalIdText,
                                cell.rightBottomTerminalIdText, cell.descriptionText, cell.assignmentPointer}) {
        out.put(index);
    }
    out.field(cell.enabled);
    out.field(cell.rotation);
    out.field(static_cast<int16_t>(cell.runTimeStatus));
    out.field(cell.faultCode);
    out.field(cell.frame);
    out.field(cell.highlight);
    out.field(cell.groupNumber);
    out.field(cell.mapValue);
    out.field(cell.property1);
    out.field(cell.property2);
}

void cells(Bytes& out, const LegacyDiagram& d) {
    // The number of cells stands here because the count block does not hold it. All positions
    // follow, and only then all the cell records, hence the two loops.
    out.put(count(d.cells));
    for (const LegacyCell& cell : d.cells) {
        out.put(cell.rung);
        out.put(cell.side);
        out.put(cell.column);
    }
    for (const LegacyCell& cell : d.cells) {
        if (d.version >= 1.05f) {
            out.put(cell.cell);
        } else {
            legacyCell(out, cell.cell);
        }
    }
}

// The table of positions and lengths, then the pictures in slot order.
void legendPictures(Bytes& out, const LegacyDiagram& d) {
    // Positions count from 1 in the whole file, and the table itself takes 72 bytes, 8 for each of
    // 9 slots. If the table starts after 1000 bytes, the first picture is at 1073, and after a
    // 2-byte picture the next is at 1075. The size must be read before the table is written.
    int32_t position = static_cast<int32_t>(out.size()) + 72 + 1;
    for (const std::optional<std::string>& picture : d.legendPictures) {
        // An empty slot still takes its 8 bytes, as two zeros, so slot numbers stay fixed.
        out.put(picture ? position : 0);
        out.put(picture ? static_cast<int32_t>(picture->size()) : 0);
        if (picture) position += static_cast<int32_t>(picture->size());
    }
    for (const std::optional<std::string>& picture : d.legendPictures) {
        if (picture) out.raw(*picture);
    }
}

void head(Bytes& out, const LegacyDiagram& d) {
    // Seven blocks. The header is 133 bytes and the blanks 150, so the counts start at 283; with
    // 31 counts of 2 bytes the styles start at 345, with 26 at 335.
    out.block();
    out.raw(fileKindHeaderBytes(1, d.version));
    out.block();
    out.blanks(150);
    out.block();
    countBlock(out, d);
    out.block();
    out.put(d.descriptionStyle);
    out.put(d.wireIdStyle);
    out.put(d.thirdStyle);
    out.block();
    out.put(d.size);
    out.zeros(8);
    out.block();
    out.put(d.displays);
    out.put(d.symbolSizes);
    out.block();
    out.zeros(2);
}

void drawingLayer(Bytes& out, const LegacyDiagram& d) {
    out.block();
    for (const DrawingObjectShort& object : d.drawingObjects) {
        out.put(object);
        // The reference follows each object directly, so it lengthens the record rather than
        // forming a table of its own.
        if (d.version >= 1.05f) out.zeros(sizeof(GridReference));
    }
    out.block();
    out.texts(d.drawingTexts);
    out.block();
    out.texts(d.fontNames);
}

void legend(Bytes& out, const LegacyDiagram& d) {
    out.block();
    out.put(d.legendSizes);
    out.block();
    out.records(d.legendObjects);
    out.block();
    out.texts(d.legendTexts);
    out.block();
    out.texts(d.legendFontNames);
    out.block();
    // The block is noted even when it stays empty. A picture in legendPictures that no legend
    // object uses is not written unless another object calls for the table.
    if (legendPictureObjects(d) != 0) legendPictures(out, d);
}

void multiCellSymbols(Bytes& out, const LegacyDiagram& d) {
    out.block();
    out.records(d.multiCellSymbols);
    out.block();
    out.records(d.multiCellObjects);
    out.block();
    for (size_t n = 0; n < d.multiCellObjects.size(); ++n) {
        // There must be one info record per object, so missing ones are written as zeros and
        // surplus ones are left out.
        out.put(n < d.multiCellObjectInfo.size() ? d.multiCellObjectInfo[n] : MultiCellSymbolObjectInfo{});
    }
    out.block();
    out.texts(d.multiCellTexts);
}

} // namespace

std::string fileKindHeaderBytes(int16_t kind, float version, float checkValue) {
    std::string title = "The Trellisande Ladder Diagram File, by VEK Software";
    // Pads the title to a fixed 70 bytes; with the fields below the header always comes to 133
    // bytes, whatever the kind or version.
    title.resize(70, ' ');
    Bytes out;
    out.raw(title);
    out.raw("\r\n\x1a");
    out.put(kind);
    out.put(version);
    out.zeros(8);
    out.blanks(42);
    out.put(checkValue);
    return out.take();
}

// The number of noted blocks depends on the version: 31 for 1.03, 35 for 1.04 with its four
// multi-cell blocks, and 37 from 1.05 with the two switch group tables. A test that picks a block
// by its number must allow for this.
std::string legacyDiagramBytes(const LegacyDiagram& d, std::vector<size_t>* blockStarts) {
    Bytes out(blockStarts);
    head(out, d);
    // Each table of these blocks starts a block of its own.
    const auto table = [&out](const auto& records) {
        out.block();
        out.records(records);
    };
    table(d.powerPoints);
    table(d.transformers);
    out.block();
    cells(out, d);
    table(d.drawPtrs);
    table(d.draws);
    table(d.symbols);
    out.block();
    // One byte for each rung and column of the diagram, so a size of 10 by 5 gives 50 zeros.
    out.zeros(static_cast<size_t>(d.size.rungs) * static_cast<size_t>(d.size.columns));  // no crossovers
    table(d.assignments);
    table(d.assignmentPtrs);
    table(d.commonPoints);
    table(d.commonPointPtrs);
    out.block();
    out.zeros(20 * sizeof(PanelButtonStructureShort));
    // The order must match that of the three counts in countBlock.
    for (const std::vector<std::string>* texts : {&d.descriptions, &d.oldWireIds, &d.terminalIds}) {
        out.block();
        out.texts(*texts);
    }
    drawingLayer(out, d);
    legend(out, d);
    if (d.version >= 1.04f) multiCellSymbols(out, d);
    if (d.version >= 1.05f) {
        table(d.switchGroups);
        table(d.switchGroupPtrs);
    }
    // Noted for every version; before 1.06 nothing follows, so the last start equals the size of
    // the file.
    out.block();
    if (d.version >= 1.06f) out.put(d.soundChannels);
    return out.take();
}

LadIndexCellShort usedCell(int16_t symbolPointer) {
    // Texts, assignments and everything else not set here stay 0, so the cell refers to nothing
    // but its symbol.
    LadIndexCellShort cell{};
    cell.symbolPointer = symbolPointer;
    cell.leftTopLine = 1;
    cell.rightBottomLine = 1;
    cell.enabled = 1;
    return cell;
}

LegacyDiagram smallLegacyDiagram(float version) {
    LegacyDiagram d;
    d.version = version;
    const DisplayStructureShort display{76, 71, 400, 300, 95, 40, 20, 20, 0};
    d.displays = {display, display, display};
    d.symbolSizes.fill({31, 30, 25, 15});
    d.wireIdStyle.font = 1;
    d.wireIdStyle.size = 7.6f;
    d.wireIdStyle.color = 9;
    d.wireIdStyle.style = 0x35;
    d.wireIdStyle.lineHeight = 11;
    for (int box = 0; box < 4; ++box) {
        // Each box gets its own offsets, x from -3 to -6 and y from 2 to 5 here, and the third
        // style gets others, so mixed-up boxes or styles show in a comparison.
        d.wireIdStyle.xOffsets[box] = static_cast<int16_t>(-3 - box);
        d.wireIdStyle.yOffsets[box] = static_cast<int16_t>(2 + box);
        d.wireIdStyle.widths[box] = 18;
        d.wireIdStyle.heights[box] = 12;
        d.thirdStyle.xOffsets[box] = static_cast<int16_t>(5 + box);
        d.thirdStyle.yOffsets[box] = static_cast<int16_t>(-14 - box);
        d.thirdStyle.widths[box] = 22;
        d.thirdStyle.heights[box] = 13;
    }
    d.thirdStyle.size = 7.0f;
    d.fontNames = {"Arial"};
    d.symbols.resize(7);
    // Indices in the file count from 1, so this is symbol 7, the one the coil of the referencing
    // diagram uses.
    d.symbols[6].classType = 9;
    return d;
}

LegacyDiagram referencingLegacyDiagram(float version) {
    LegacyDiagram d = smallLegacyDiagram(version);
    d.descriptions = {"motor"};
    d.terminalIds = {"X1"};
    d.oldWireIds = {"101"};
    LadIndexCellShort coil = usedCell(7);
    // The text indices count from 1 within their own tables: "motor", "X1" and "101".
    coil.descriptionText = 1;
    coil.leftTopTerminalIdText = 1;
    coil.rightBottomWireIdText = 1;
    coil.assignmentPointer = 1;
    // Reaches the file only from 1.05 on, where cells are written whole.
    coil.soundChannel = 20;
    d.cells = {{1, 1, 1, coil}, {2, 1, 1, usedCell(-4)}};
    d.drawPtrs = {{1, 1}};
    d.draws.resize(1);
    // Completes a chain: the coil points to symbol 7, which points to entry 1 of drawPtrs, which
    // in turn refers to entry 1 of draws.
    d.symbols[6].drawPointer = 1;
    d.assignments = {LadAssignmentShort{1, 1, 2, 0, 0, {}, 0.0f, 0}};
    d.assignmentPtrs = {{1, 1}};
    d.commonPoints = {{2, 0, 3}};
    d.commonPointPtrs = {{1, 1}};
    if (version >= 1.05f) {
        d.cells[0].cell.secondAssignmentPointer = 1;
        d.switchGroups = {{12, 1, 1, 1}};
        d.switchGroupPtrs = {{1, 1}};
    }
    PowerPointShort point{};
    point.placed = 1;
    point.rung = 1;
    d.powerPoints = {point};
    XfmrShort transformer{};
    transformer.rung = 2;
    transformer.side = 1;
    transformer.column = 2;
    d.transformers = {transformer};
    DrawingObjectShort text{};
    text.kind = 10;
    text.values[7] = 1;
    d.drawingObjects = {text};
    d.drawingTexts = {"note"};
    DrawingObjectShort picture{};
    picture.kind = 13;
    // Slot 1 is legendPictures[0], so one picture object is counted and the picture block holds
    // the 72-byte table and the 2 bytes of "BM".
    picture.values[7] = 1;
    d.legendObjects = {picture};
    d.legendPictures[0] = "BM";
    MultiCellSymbol block{};
    block.firstRung = 1;
    block.firstColumn = 1;
    block.width = 1;
    block.height = 1;
    block.objectRanges[0] = {1, 1};
    d.multiCellSymbols = {block};
    // No info record is given for this object, so multiCellSymbols writes a zero one.
    d.multiCellObjects.resize(1);
    return d;
}

} // namespace testing_support
