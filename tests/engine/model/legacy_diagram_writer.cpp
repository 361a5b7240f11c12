// Test support: the older diagram formats written block by block.
//
// Compared with 1.08, the older files have no password block and owner
// text, a count block of 31 (1.05 to 1.07), 29 (1.04) or 26 (1.03) values,
// a third text style, the old wire ids and terminal ids after the
// descriptions, and no label settings, documents or terminal-id block.
// Before 1.05 cells are 42 bytes and drawing objects carry no grid
// reference, there are no switch groups, and 1.03 has no multi-cell
// symbols; sound channels begin with 1.06.

#include "tests/engine/model/legacy_diagram_writer.h"

#include <cstring>

namespace testing_support {
namespace {

class Bytes {
public:
    template <class Value>
    void put(const Value& value) {
        // Writes the value's memory as it stands, so the argument's type decides how many bytes go
        // out, and the byte order is the machine's. Callers cast where the file needs another
        // width, and the value must be plain data without pointers.
        const auto* first = reinterpret_cast<const char*>(&value);
        m_bytes.append(first, sizeof value);
    }

    template <class Record>
    void records(const std::vector<Record>& table) {
        // No count is written in front; the number of records has to reach the reader through the
        // count block.
        for (const Record& record : table) put(record);
    }

    void blanks(size_t count) { m_bytes.append(count, ' '); }
    void zeros(size_t count) { m_bytes.append(count, '\0'); }
    void raw(const std::string& bytes) { m_bytes += bytes; }

    void texts(const std::vector<std::string>& table) {
        for (const std::string& text : table) {
            // Each text is its length in two bytes followed by its characters, without a
            // terminator. The number of texts is not written here.
            put(static_cast<int16_t>(text.size()));
            raw(text);
        }
    }

    size_t size() const { return m_bytes.size(); }
    // Moves the bytes out, so the object is finished with after this call.
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

template <class Table>
int16_t count(const Table& table) {
    // Counts take 16 bits in the file, so a table may have at most 32767 entries.
    return static_cast<int16_t>(table.size());
}

// Counts the legend objects of kind 13 whose values[7] is 1 to 9. The number goes into the count
// block and also decides whether the picture section is written, so both places must use this
// function.
int16_t legendPictureObjects(const LegacyDiagram& d) {
    int16_t objects = 0;
    for (const DrawingObjectShort& object : d.legendObjects) {
        if (object.kind == 13 && object.values[7] >= 1 && object.values[7] <= 9) ++objects;
    }
    return objects;
}

void countBlock(Bytes& out, const LegacyDiagram& d) {
    std::vector<int16_t> counts{count(d.powerPoints),    count(d.transformers),   count(d.drawPtrs),
                                count(d.draws),          count(d.symbols),        count(d.assignments),
                                count(d.assignmentPtrs), count(d.commonPoints),   count(d.commonPointPtrs)};
    // The f suffix matters: as a float 1.05 is slightly below the double 1.05, so comparing a
    // float version with a double would leave out the switch groups of 1.05.
    if (d.version >= 1.05f) counts.insert(counts.end(), {count(d.switchGroups), count(d.switchGroupPtrs)});
    counts.insert(counts.end(), {count(d.descriptions), count(d.oldWireIds), count(d.terminalIds),
                                 count(d.drawingObjects), count(d.drawingTexts), count(d.fontNames)});
    if (d.version >= 1.04f) {
        counts.insert(counts.end(), {count(d.multiCellSymbols), count(d.multiCellObjects), count(d.multiCellTexts)});
    }
    // These eleven values close the block in every version. With 9 + 6 before them that makes 26
    // for 1.03, three more make 29 for 1.04, and the two switch group counts make 31 from 1.05 on.
    counts.insert(counts.end(), {count(d.legendObjects), count(d.legendTexts), count(d.legendFontNames),
                                 legendPictureObjects(d), d.textLayoutType, 0, d.terminalIdStyleFlag, 0, 0, 0, 0});
    out.records(counts);
}

// The 42-byte cell of 1.03 and 1.04.
void legacyCell(Bytes& out, const LadIndexCellShort& cell) {
    // Written member by member because the present record is larger than the old one and cannot go
    // out whole. The order and width of each put are the file's layout.
    out.put(cell.symbolPointer);
    out.put(cell.leftTopLine);
    out.put(cell.rightBottomLine);
    out.put(cell.lineCode);
    out.put(cell.lineShortBits);
    out.put(cell.testPointPointers);
    for (const int16_t index : {cell.leftTopWireIdText, cell.rightBottomWireIdText, cell.leftTopTerminalIdText,
                                cell.rightBottomTerminalIdText, cell.descriptionText, cell.assignmentPointer}) {
        out.put(index);
    }
    out.put(cell.enabled);
    out.put(cell.rotation);
    // The old cell has two bytes for this, so just the low half is kept: 0x12345678 would be
    // written as 0x5678.
    out.put(static_cast<int16_t>(cell.runTimeStatus));
    out.put(cell.faultCode);
    out.put(cell.frame);
    out.put(cell.highlight);
    out.put(cell.groupNumber);
    out.put(cell.mapValue);
    out.put(cell.property1);
    out.put(cell.property2);
}

void cells(Bytes& out, const LegacyDiagram& d) {
    out.put(count(d.cells));
    // All positions come first and all contents after them, so the n-th position belongs to the
    // n-th cell. Both loops must run over the same list in the same order.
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
    // The size so far is where the table begins; its 72 bytes are nine pairs of four-byte numbers,
    // and positions count from 1. With the table at offset 1000 the first picture has position
    // 1073, and after one of 50 bytes the next has 1123. The buffer must therefore hold the file
    // from its very first byte.
    int32_t position = static_cast<int32_t>(out.size()) + 72 + 1;
    for (const std::optional<std::string>& picture : d.legendPictures) {
        // An empty slot is written as position 0 and length 0 and does not move the next picture.
        out.put(picture ? position : 0);
        out.put(picture ? static_cast<int32_t>(picture->size()) : 0);
        if (picture) position += static_cast<int32_t>(picture->size());
    }
    for (const std::optional<std::string>& picture : d.legendPictures) {
        if (picture) out.raw(*picture);
    }
}

void head(Bytes& out, const LegacyDiagram& d) {
    out.raw(fileKindHeaderBytes(1, d.version));
    out.blanks(150);
    countBlock(out, d);
    out.put(d.descriptionStyle);
    out.put(d.wireIdStyle);
    out.put(d.thirdStyle);
    out.put(d.size);
    out.zeros(8);
    out.put(d.displays);
    out.put(d.symbolSizes);
    out.zeros(2);
}

void drawingLayer(Bytes& out, const LegacyDiagram& d) {
    for (const DrawingObjectShort& object : d.drawingObjects) {
        out.put(object);
        // The grid reference follows each object directly, so the objects cannot be written as one
        // run of records. It is left zeroed, and before 1.05 it is absent.
        if (d.version >= 1.05f) out.zeros(sizeof(GridReference));
    }
    out.texts(d.drawingTexts);
    out.texts(d.fontNames);
}

void legend(Bytes& out, const LegacyDiagram& d) {
    out.put(d.legendSizes);
    // Legend objects go out without a grid reference in every version, unlike those of the drawing
    // layer.
    out.records(d.legendObjects);
    out.texts(d.legendTexts);
    out.texts(d.legendFontNames);
    // The pictures depend on the objects: if no legend object refers to a picture slot, the table
    // is left out even when pictures are given.
    if (legendPictureObjects(d) != 0) legendPictures(out, d);
}

void multiCellSymbols(Bytes& out, const LegacyDiagram& d) {
    out.records(d.multiCellSymbols);
    out.records(d.multiCellObjects);
    for (size_t n = 0; n < d.multiCellObjects.size(); ++n) {
        // The count block has no number for these records, so there must be exactly one for each
        // object. Missing ones are filled with empty records, and extra ones are ignored: three
        // objects with one info record give two empty ones.
        out.put(n < d.multiCellObjectInfo.size() ? d.multiCellObjectInfo[n] : MultiCellSymbolObjectInfo{});
    }
    out.texts(d.multiCellTexts);
}

} // namespace

std::string fileKindHeaderBytes(int16_t kind, float version, float checkValue) {
    std::string title = "The Trellisande Ladder Diagram File, by VEK Software";
    // Pads the title to its fixed 70 bytes. The header then comes to 70 + 3 + 2 + 4 + 8 + 42 + 4 =
    // 133 bytes, whatever the kind and version.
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

std::string legacyDiagramBytes(const LegacyDiagram& d) {
    Bytes out;
    // The sections carry no marks of their own, so their order here is the format, and one left
    // out or misplaced would shift everything behind it. The head comes first because it holds the
    // counts.
    head(out, d);
    out.records(d.powerPoints);
    out.records(d.transformers);
    cells(out, d);
    out.records(d.drawPtrs);
    out.records(d.draws);
    out.records(d.symbols);
    // One zero byte for each rung and column position. Both factors are widened before
    // multiplying, so the product is not limited to a narrower type.
    out.zeros(static_cast<size_t>(d.size.rungs) * static_cast<size_t>(d.size.columns));  // no crossovers
    out.records(d.assignments);
    out.records(d.assignmentPtrs);
    out.records(d.commonPoints);
    out.records(d.commonPointPtrs);
    // Room for twenty panel buttons is present in every version, here left empty.
    out.zeros(20 * sizeof(PanelButtonStructureShort));
    out.texts(d.descriptions);
    out.texts(d.oldWireIds);
    out.texts(d.terminalIds);
    drawingLayer(out, d);
    legend(out, d);
    // These version limits must agree with those in countBlock, or the counts would announce
    // sections that are not there. Sound channels have no count and simply end the file from 1.06
    // on.
    if (d.version >= 1.04f) multiCellSymbols(out, d);
    if (d.version >= 1.05f) {
        out.records(d.switchGroups);
        out.records(d.switchGroupPtrs);
    }
    if (d.version >= 1.06f) out.put(d.soundChannels);
    return out.take();
}

} // namespace testing_support
