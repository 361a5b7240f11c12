// Parents, contacts, switches and switch groups on a fixture diagram,
// through the exports.

#include "tests/support/contact_ladder.h"

#include "tr10.h"

namespace testing_support {
namespace {

constexpr int32_t kWireCell = -1;
constexpr int32_t kSymbolCentre = 1;
// Index into the seven words that GETPOWERFLOWFLAGS fills for a cell; isFedBy reads one bit of it
// per supply entry.
constexpr int32_t kLeftTopWord = 5;

// The mark's last value is 5, 10 and 15 for frames 0, 1 and 2. At frame 2 it equals the mark's
// start, so the third picture's mark has no length, which still sets it apart from the other two.
std::vector<std::vector<SymbolDraw>> frames(int32_t count) {
    std::vector<std::vector<SymbolDraw>> pictures;
    for (int32_t frame = 0; frame < count; ++frame) {
        // A line along the cell and a mark whose height tells the frame.
        pictures.push_back({drawCommand(2, {0, 15, 30, 15}), drawCommand(2, {15, 15, 15, 5 + 5 * frame})});
    }
    return pictures;
}

void storeCell(int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell) {
    SETLADINDEX(rung, side, column, &cell);
}

// Reading and writing a unit both go through this lookup, so symbolUnit sees what setSymbolUnit
// wrote for the same cell.
std::array<int32_t, 2> symbolUnitPosition(int32_t rung, int32_t side, int32_t column) {
    std::array<int32_t, 2> unit{};
    LADDERTOMAPPOS(kSymbolCentre, rung, side, column, &unit[0], &unit[1]);
    return unit;
}

} // namespace

ContactSymbols addContactSymbols(DiagramFixture& fixture) {
    ContactSymbols symbols;
    symbols.ncContact = fixture.addSymbol({10, 23, frames(2)});
    symbols.noContact = fixture.addSymbol({10, 24, frames(2)});
    symbols.severalPaths = fixture.addSymbol({10, 60, frames(2)});
    symbols.ncSwitch = fixture.addSymbol({2, 2, frames(2)});
    symbols.noSwitch = fixture.addSymbol({2, 3, frames(2)});
    symbols.twoContactSwitch = fixture.addSymbol({2, 27, frames(2)});
    symbols.relay = fixture.addSymbol({7, 7, frames(3)});
    symbols.lamp = fixture.addSymbol({4, 5, frames(2)});
    symbols.horn = fixture.addSymbol({3, 4, frames(2)});
    symbols.selectorHead = fixture.addSymbol({19, 38, frames(3)});
    return symbols;
}

// Fills side 1 only, from column 1 to one before options().columns. With columns at 10 and two
// cells given, columns 1 and 2 take them and 3 to 9 become wires; cells beyond the last column are
// ignored.
void placeRung(DiagramFixture& fixture, int32_t rung, const std::vector<LadIndexCell>& cells) {
    for (int32_t column = 1; column < fixture.options().columns; ++column) {
        const size_t at = static_cast<size_t>(column - 1);
        fixture.placeCell(rung, 1, column, at < cells.size() ? cells[at] : cellOf(kWireCell));
    }
}

// Only the first child's call names the parent. The appending call carries no parent address, so
// one parent's children must all be stored before the next parent is begun. An empty list makes no
// call at all.
void assignChildren(int32_t rung, int32_t side, int32_t column, const std::vector<AssignedChild>& children) {
    bool first = true;
    for (const AssignedChild& child : children) {
        LadAssignment record{};
        record.rung = child.rung;
        record.side = child.side;
        record.column = child.column;
        record.symbolClass = child.symbolClass;
        record.key = child.key;
        for (size_t n = 0; n < child.positionBits.size(); ++n) record.positionBits[n] = child.positionBits[n];
        if (first) {
            CREATEFIRSTASSIGNMENT(rung, side, column, &record);
        } else {
            APPENDASSIGNMENT(&record);
        }
        first = false;
    }
}

void addSwitchGroup(int32_t group, const std::vector<Member>& members) {
    // The bound is read before the array grows, so the new members follow those already stored:
    // with a bound of 4 and three members they take 5 to 7. No members gives last = first - 1, an
    // empty range.
    const int32_t first = GETUBSWITCHGROUP() + 1;
    const int32_t last = first + static_cast<int32_t>(members.size()) - 1;
    SIZELADSWITCHGROUPARRAY(last, 1);
    for (size_t n = 0; n < members.size(); ++n) {
        const Member& member = members[n];
        const LadSwitchGroup record{member.symbolClass, member.rung, member.side, member.column};
        SETLADSWITCHGROUPSTRUCTURE(first + static_cast<int32_t>(n), &record);
        SETLADINDEXASSIGNMENT2PTR(member.rung, member.side, member.column, group);
    }
    SIZELADSWITCHGROUPPTRSARRAY(group, 1);
    // The range is held in 16 bits, so member indices must stay within 32767.
    const LadSwitchGroupPtrs range{static_cast<int16_t>(first), static_cast<int16_t>(last)};
    SETLADSWITCHGROUPPTRSSTRUCTURE(group, &range);
}

// Returns a copy: a change to it reaches the engine only when the record is stored again, as the
// two setters below do.
LadIndexCell cellRecord(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    return cell;
}

int32_t frameOf(int32_t rung, int32_t side, int32_t column) { return GETLADINDEXFRAME(rung, side, column); }

int32_t runTimeStatusOf(int32_t rung, int32_t side, int32_t column) {
    return cellRecord(rung, side, column).runTimeStatus;
}

// Reads the whole record and writes it back, so the cell's other fields keep their values.
void setRunTimeStatus(int32_t rung, int32_t side, int32_t column, int32_t status) {
    LadIndexCell cell = cellRecord(rung, side, column);
    cell.runTimeStatus = status;
    storeCell(rung, side, column, cell);
}

void setFrame(int32_t rung, int32_t side, int32_t column, int32_t frame) {
    LadIndexCell cell = cellRecord(rung, side, column);
    cell.frame = frame;
    storeCell(rung, side, column, cell);
}

int32_t symbolUnit(int32_t rung, int32_t side, int32_t column) {
    const std::array<int32_t, 2> unit = symbolUnitPosition(rung, side, column);
    return GETFLOWMAPFLAGVALUE(unit[0], unit[1]);
}

void setSymbolUnit(int32_t rung, int32_t side, int32_t column, int32_t value) {
    const std::array<int32_t, 2> unit = symbolUnitPosition(rung, side, column);
    SETFLOWMAPFLAG(unit[0], unit[1], value);
}

bool isFedBy(int32_t entry, int32_t rung, int32_t side, int32_t column) {
    std::array<int32_t, 7> words{};
    GETPOWERFLOWFLAGS(rung, side, column, words.data());
    // Entry n is bit n, so n must lie in 0 to 31. A word of 8 gives true for entry 3 and false for
    // entry 2. The unsigned cast keeps the shift from copying a sign bit.
    return ((static_cast<uint32_t>(words[kLeftTopWord]) >> entry) & 1u) != 0;
}

} // namespace testing_support
