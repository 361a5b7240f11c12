// Device ladders built through the exports on a diagram fixture.

#include "tests/support/device_ladder.h"

#include "outside/sound/include/tr10se.h"

#include <stdexcept>

namespace testing_support {
namespace {

constexpr int32_t kLeftRailColour = 4;
constexpr int32_t kRightRailColour = 1;

// A picture per frame that tells the frames apart: a bar lower in each.
std::vector<std::vector<SymbolDraw>> framePictures(int32_t frames) {
    // The bar drops three units a frame: y 4 to 6 in frame 0, 7 to 9 in frame 1, 10 to 12 in frame
    // 2.
    std::vector<std::vector<SymbolDraw>> pictures;
    for (int32_t frame = 0; frame < frames; ++frame) {
        pictures.push_back({drawCommand(2, {0, 15, 30, 15}), drawCommand(4, {10, 4 + 3 * frame, 20, 6 + 3 * frame})});
    }
    return pictures;
}

} // namespace

DeviceLadder::DeviceLadder(DiagramFixture& fixture)
    : m_fixture(fixture), m_rungs(fixture.options().rungs), m_columns(fixture.options().columns) {
    // Loaded before the first device symbol is made, because symbol() asks the engine for each
    // class's type and frame count.
    if (LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT") != 1) {
        throw std::runtime_error("the engine data file did not load");
    }
    fixture.addPowerPoint(1, 1, 0, 1, kLeftRailColour);
    fixture.addPowerPoint(2, 1, 0, m_columns, kRightRailColour);
    // addPowerPoint places the supply cells with both lines, so the stub above rung 1 is taken off
    // afterwards; wires then carry both rails to the last rung.
    for (int32_t column : {1, m_columns}) {
        change({1, 0, column}, [](LadIndexCell& top) { top.leftTopLine = 0; });
        for (int32_t rung = 2; rung <= m_rungs; ++rung) put({rung, 0, column}, kWire);
    }
}

// A number stored by useSymbol counts as found, so no picture is generated for that class.
int32_t DeviceLadder::symbol(int32_t symbolClass) {
    const auto found = m_symbols.find(symbolClass);
    if (found != m_symbols.end()) return found->second;
    const int32_t number = m_fixture.addSymbol(
        {GETCLASSTYPE(symbolClass), symbolClass, framePictures(GETCLASSMAXFRAMES(symbolClass))});
    m_symbols[symbolClass] = number;
    return number;
}

// The value belongs to the symbol, so it holds for each cell showing that symbol. Words count from
// 1, and the caller keeps them in range.
void DeviceLadder::setPropertyWord(int32_t symbolClass, int32_t word, int16_t value) {
    const int32_t number = symbol(symbolClass);
    LadSymbol record{};
    GETLADSYMBOLSTRUCTURE(number, &record);
    record.propertyWords[word - 1] = value;
    SETLADSYMBOLSTRUCTURE(number, &record);
}

// Replaces the whole record: place a cell before describing, assigning or grouping it, or those
// pointers are lost.
void DeviceLadder::put(const CellAt& at, int32_t symbolClass) {
    m_fixture.placeCell(at.rung, at.side, at.column, cellOf(symbolClass == kWire ? -1 : symbol(symbolClass)));
}

void DeviceLadder::rung(int32_t rung, std::initializer_list<int32_t> classes) {
    int32_t column = 1;
    for (int32_t symbolClass : classes) put({rung, 1, column++}, symbolClass);
    for (; column < m_columns; ++column) put({rung, 1, column}, kWire);
}

void DeviceLadder::change(const CellAt& at, const std::function<void(LadIndexCell&)>& edit) {
    LadIndexCell record = cell(at);
    edit(record);
    m_fixture.placeCell(at.rung, at.side, at.column, record);
}

LadIndexCell DeviceLadder::cell(const CellAt& at) const {
    LadIndexCell record{};
    GETLADINDEX(at.rung, at.side, at.column, &record);
    return record;
}

// Each call appends a text, even for a cell that has one, and points the cell at the new entry.
void DeviceLadder::describe(const CellAt& at, const std::string& text) {
    const int32_t n = GETUBDESCRIPTIONTEXT() + 1;
    RESIZEDESCRIPTIONTEXTARRAY(n);
    SETDESCRIPTIONTEXT(n, text.c_str());
    change(at, [n](LadIndexCell& record) { record.descriptionText = n; });
}

void DeviceLadder::assign(const CellAt& parent, std::initializer_list<Child> children) {
    bool first = true;
    for (const Child& child : children) {
        LadAssignment record{};
        record.rung = child.at.rung;
        record.side = child.at.side;
        record.column = child.at.column;
        record.symbolClass = GETLADSYMBOLCLASS(cell(child.at).symbolPointer);
        record.key = child.key;
        for (int32_t position : child.positions) {
            // Position 10 becomes bit 9, which is bit 1 of byte 1.
            const int32_t bit = position - 1;
            record.positionBits[bit / 8] |= 1 << (bit % 8);
        }
        // The append call names no parent, so it has to follow the first child's creation
        // directly; an empty list creates nothing.
        if (first) CREATEFIRSTASSIGNMENT(parent.rung, parent.side, parent.column, &record);
        else APPENDASSIGNMENT(&record);
        first = false;
    }
}

// Groups are consecutive ranges of one member array: after a first group of two members (1 to 2),
// the next starts at 3. An empty list ends one before its start.
int32_t DeviceLadder::switchGroup(std::initializer_list<CellAt> members) {
    const int32_t group = ++m_groups;
    SIZELADSWITCHGROUPPTRSARRAY(group, 1);
    SETLADSWITCHGROUPPTRSTART(group, m_groupMembers + 1);
    for (const CellAt& at : members) {
        const int32_t n = ++m_groupMembers;
        SIZELADSWITCHGROUPARRAY(n, 1);
        const LadSwitchGroup member{GETLADSYMBOLCLASS(cell(at).symbolPointer), at.rung, at.side, at.column};
        SETLADSWITCHGROUPSTRUCTURE(n, &member);
        change(at, [group](LadIndexCell& record) { record.secondAssignmentPointer = group; });
    }
    SETLADSWITCHGROUPPTREND(group, m_groupMembers);
    return group;
}

void playOnChannel(const CellAt& at, int32_t channel) {
    enableSoundEffects();
    SETLADINDEXSOUNDEFFECTINDEX(at.rung, at.side, at.column, channel);
}

} // namespace testing_support
