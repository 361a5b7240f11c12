// Test support: writes diagram files of the oldest formats 1.0 and 1.01
// from a description, written out here from the file's layout: the counts,
// the 33-byte cells in their legacy order, the 9-byte transformers and the
// old panel buttons with their labels of any length; and the sample file
// that the reader's tests and the fuzz target's seeds start from.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

#pragma pack(push, 1)
// Written to the file byte for byte, so the order and width of the fields are the file's layout.
// Without the packing the compiler would pad the fields after the single bytes, and the size would
// no longer be 33.
struct OldDiagramCell {
    int16_t symbol;
    uint8_t leftTopLine;
    uint8_t rightBottomLine;
    uint8_t unused;
    int16_t wireIds[2];
    int16_t terminalIds[2];
    int16_t description;
    int16_t assignment;
    uint8_t enabled;
    uint8_t rotation;
    int16_t runTimeStatus;
    uint8_t bytes[4];
    float property1;
    float property2;
};
static_assert(sizeof(OldDiagramCell) == 33);
// Also written as it lies in memory: 2 + 1 + 2 bytes for the place and four single bytes make the
// 9.
struct OldDiagramTransformer {
    int16_t rung;
    uint8_t side;
    int16_t column;
    uint8_t type, rotated, enabled, firstSecondary;
};
static_assert(sizeof(OldDiagramTransformer) == 9);
#pragma pack(pop)

// Unlike the packed records this one is never written whole. The writer puts its fields one at a
// time, so the compiler's padding and the string inside do not reach the file.
struct OldPanelButton {
    std::array<int16_t, 11> rungs{};
    std::array<uint8_t, 11> sides{};
    std::array<int16_t, 11> columns{};
    std::array<uint8_t, 11> classTypes{};
    std::array<uint8_t, 11> actionCodes{};
    std::string label;
    std::array<int16_t, 7> values{};
    uint8_t value8 = 0;
    uint8_t actionCount = 0;
};

// Tables hold records 1..n at indexes 0..n-1.
struct OldDiagramContents {
    // Also decides whether the panel buttons are written: they are left out at 1.0.
    float version = 1.01f;
    int16_t kind = 1;
    float checkValue = 12345.543f;
    int16_t rungs = 3;
    int16_t columns = 4;
    DisplayStructureShort display{60, 60, 300, 240, 10, 10, 10, 10, 5};
    SymbolSizeStructureShort symbolSize{30, 15, 15, 0};
    std::vector<PowerPointShort> powerPoints;
    std::vector<OldDiagramTransformer> transformers;
    std::vector<OldDiagramCell> cells;  // 2 x R x C, filled with zeros when empty
    std::vector<RangePair> drawRanges;
    std::vector<SymbolDrawShort> draws;
    std::vector<LadSymbolShort> symbols;
    std::vector<uint8_t> crossovers;  // R x C
    std::vector<LadAssignmentShort> assignments;
    std::vector<RangePair> assignmentRanges;
    std::vector<CommonPointShort> commonPoints;
    std::vector<RangePair> commonPointRanges;
    std::array<OldPanelButton, 20> panelButtons{};
    std::vector<std::string> descriptions, wireIds, terminalIds;
    FontOptionsShort descriptionStyle{};
    std::vector<DrawingObjectShort> drawingObjects;
    std::vector<std::string> drawingTexts, fontNames;

    // Rungs and columns count from 1 and sides from 0, with the two sides of a place next to each
    // other. With 4 columns, rung 1, side 0, column 1 is index 0, and rung 3, side 1, column 4 is
    // (2 * 4 + 4) * 2 + 1 - 2 = 23, the last of 24. The table is sized at the first call, so rungs
    // and columns must be set before it.
    OldDiagramCell& cell(int32_t rung, int32_t side, int32_t column) {
        if (cells.empty()) cells.assign(static_cast<size_t>(2 * rungs * columns), OldDiagramCell{});
        return cells[static_cast<size_t>(((rung - 1) * columns + column) * 2 + side - 2)];
    }
};

namespace version_one_detail {

class Bytes {
public:
    // Copies the value's bytes as they lie in memory, in the machine's byte order. It suits
    // numbers, packed records and arrays of them; a string or vector would put its pointers in the
    // file, so those go through the other methods.
    template <class Value>
    void put(const Value& value) {
        m_data.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
    // Writes the records without a count; the counts stand together near the start of the file.
    template <class Record>
    void all(const std::vector<Record>& records) {
        for (const Record& record : records) put(record);
    }
    // A two-byte length and then the characters, with no terminator: "W1" takes 4 bytes. The
    // length must fit in 16 signed bits.
    void text(const std::string& text) {
        put(static_cast<int16_t>(text.size()));
        m_data += text;
    }
    void texts(const std::vector<std::string>& list) {
        for (const std::string& t : list) text(t);
    }
    std::string data() const { return m_data; }

private:
    std::string m_data;
};

inline FileKindHeader header(const OldDiagramContents& d) {
    FileKindHeader h{};
    // The title is padded with spaces; the 30 characters are copied over them without a
    // terminating null.
    std::memset(h.title, ' ', sizeof(h.title));
    std::memcpy(h.title, "The Trellisande Ladder Diagram", 30);
    h.endOfText[0] = '\r';
    h.endOfText[1] = '\n';
    // 0x1a is the old DOS end-of-file character.
    h.endOfText[2] = 0x1a;
    h.kind = d.kind;
    h.version = d.version;
    std::memset(h.padding, ' ', sizeof(h.padding));
    h.checkValue = d.checkValue;
    return h;
}

} // namespace version_one_detail

// Takes the contents by value because it fills in missing cells and crossovers; the caller's
// description stays as it was.
inline std::string writeVersionOneDiagram(OldDiagramContents d) {
    using version_one_detail::Bytes;
    d.cell(1, 0, 1);  // makes the cells when none were set
    // One byte for each rung and column, with no count in the file, so the table must have its
    // full size: 12 zeros for 3 rungs and 4 columns.
    if (d.crossovers.empty()) d.crossovers.assign(static_cast<size_t>(d.rungs * d.columns), 0);
    const auto n = [](const auto& table) { return static_cast<int16_t>(table.size()); };
    Bytes out;
    out.put(version_one_detail::header(d));
    out.put(std::array<char, 100>{});
    // The list holds 21 counts of two bytes in the file's order, and each must agree with the
    // number of records written below. The five zeros stand for tables with no records here, and
    // the 1 for the single 13-byte record written after the crossovers. Cells and crossovers have
    // no count, since rungs and columns give their size.
    for (const int16_t count : {n(d.powerPoints), n(d.transformers), n(d.drawRanges), n(d.draws), n(d.symbols),
                                int16_t{0}, int16_t{0}, int16_t{0}, int16_t{0}, int16_t{0}, int16_t{1},
                                n(d.assignments), n(d.assignmentRanges), n(d.commonPoints), n(d.commonPointRanges),
                                n(d.descriptions), n(d.wireIds), n(d.terminalIds), n(d.drawingObjects),
                                n(d.drawingTexts), n(d.fontNames)}) {
        out.put(count);
    }
    out.put(d.rungs);
    out.put(d.columns);
    // The description holds one display and one symbol size, and each is repeated to fill its
    // three places in the file.
    for (int k = 0; k < 3; ++k) out.put(d.display);
    for (int k = 0; k < 3; ++k) out.put(d.symbolSize);
    out.put(uint8_t{1});
    out.put(uint8_t{2});
    out.all(d.powerPoints);
    out.all(d.transformers);
    out.all(d.cells);
    out.all(d.drawRanges);
    out.all(d.draws);
    out.all(d.symbols);
    out.all(d.crossovers);
    out.put(std::array<char, 13>{});  // table F's one record
    out.all(d.assignments);
    out.all(d.assignmentRanges);
    out.all(d.commonPoints);
    out.all(d.commonPointRanges);
    if (d.version > 1.0f) {
        // All 20 buttons are written, used or not, and no count precedes them. One takes 95 bytes
        // and its label, so an empty button is 95 bytes and one labelled "Start" is 100.
        for (const OldPanelButton& b : d.panelButtons) {
            out.put(b.rungs);
            out.put(b.sides);
            out.put(b.columns);
            out.put(b.classTypes);
            out.put(b.actionCodes);
            out.text(b.label);
            out.put(b.values);
            out.put(b.value8);
            out.put(b.actionCount);
        }
    }
    out.texts(d.descriptions);
    out.texts(d.wireIds);
    out.texts(d.terminalIds);
    for (int k = 0; k < 3; ++k) out.put(d.descriptionStyle);
    out.all(d.drawingObjects);
    out.texts(d.drawingTexts);
    out.texts(d.fontNames);
    return out.data();
}

namespace version_one_detail {

inline constexpr int32_t kVersionOneContactClass = 24;

inline LadSymbolShort oldSymbol(int32_t number) {
    LadSymbolShort symbol{};
    // Both names are padded with spaces, and the library name stays blank; symbol 4 is named "Old
    // 4".
    std::memset(symbol.libraryName, ' ', sizeof(symbol.libraryName));
    std::memset(symbol.name, ' ', sizeof(symbol.name));
    const std::string name = "Old " + std::to_string(number);
    std::memcpy(symbol.name, name.data(), name.size());
    symbol.classType = 10;
    symbol.symbolClass = kVersionOneContactClass;
    return symbol;
}

} // namespace version_one_detail

// Old symbols 4 and 7 and the kept numbers 1, 2, 3 and 5; a transformer whose
// middle cell has two wire ids and a wire after it with a third; a coil with
// a child; old panel buttons, one with a label longer than 60 characters.
inline OldDiagramContents sampleVersionOneDiagram(float version) {
    OldDiagramContents d;
    d.version = version;
    // Symbols are numbered from 1, so the eight made here cover each number placed below.
    for (int32_t n = 1; n <= 8; ++n) d.symbols.push_back(version_one_detail::oldSymbol(n));
    const struct {
        int rung, column, symbol;
    } placed[] = {{1, 1, 4}, {1, 2, 7}, {1, 3, 1}, {1, 4, 2}, {3, 1, 6}, {3, 2, 8}, {3, 3, 3}};
    // The first call makes the 24 cells from the default 3 rungs and 4 columns. All of these
    // symbols go on side 1.
    for (const auto& p : placed) d.cell(p.rung, 1, p.column).symbol = static_cast<int16_t>(p.symbol);
    // The transformer added below names this same cell: rung 2, side 0, column 2.
    OldDiagramCell& middle = d.cell(2, 0, 2);
    middle.symbol = 5;
    middle.wireIds[0] = 1;
    middle.wireIds[1] = 2;
    OldDiagramCell& wire = d.cell(2, 1, 3);
    wire.symbol = -1;
    wire.leftTopLine = 0x14;  // bits 2 and 4
    wire.rightBottomLine = 1;
    // Ids are numbers from 1 into the table of texts, so 3 means "W3".
    wire.wireIds[0] = 3;
    d.wireIds = {"W1", "W2", "W3"};
    d.transformers.push_back({2, 0, 2, 4, 0, 1, 0});
    // The coil's 1 selects the first assignment range, which runs from record 1 to record 1. That
    // record names rung 3, side 1, column 2, the child's cell, which itself carries -1.
    d.cell(3, 1, 1).assignment = 1;
    d.cell(3, 1, 2).assignment = -1;
    d.assignments.push_back(LadAssignmentShort{3, 1, 2, version_one_detail::kVersionOneContactClass, 0, {}, 0, 0});
    d.assignmentRanges.push_back({1, 1});
    d.descriptions = {"Pump"};
    d.cell(3, 1, 1).description = 1;
    d.panelButtons[0].label = "Start";
    // The button's only action points at the coil's cell, rung 3, side 1, column 1; the action
    // count of 1 covers just the first place of each array.
    d.panelButtons[0].rungs[0] = 3;
    d.panelButtons[0].sides[0] = 1;
    d.panelButtons[0].columns[0] = 1;
    d.panelButtons[0].actionCount = 1;
    d.panelButtons[1].label = std::string(70, 'L');
    d.fontNames = {"Arial"};
    // Fonts are numbered from 1 as well, so this is "Arial".
    d.descriptionStyle.font = 1;
    d.descriptionStyle.size = 8.0f;
    return d;
}

} // namespace testing_support
