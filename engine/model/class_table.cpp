// Accessors of the class table, the symbol line codes and the test-spot
// offsets that the engine data file fills.

#include "engine/model/class_table.h"

#include "engine/state/data_file_tables.h"

namespace tr10::model {
namespace {

// The sign is tested before the cast, which would turn a negative index into a huge one. The
// 64-bit index takes computed positions without truncation.
template <class Record>
Record* entry(std::vector<Record>& table, int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

} // namespace

const ClassStructure* findClass(int32_t classNumber) { return entry(state::classTable(), classNumber); }

int32_t classField(int32_t classNumber, int32_t ClassStructure::*field) {
    const ClassStructure* record = findClass(classNumber);
    // A 0 can mean either a stored zero or a missing class; findClass tells them apart.
    return record != nullptr ? record->*field : 0;
}

std::optional<SymbolLineCode> symbolLineCode(int32_t lineStyle) {
    const SymbolLineCode* record = entry(state::dataFile().lineCodes, lineStyle);
    if (record == nullptr) return std::nullopt;
    return *record;
}

bool storeSymbolLineCode(int32_t lineStyle, const SymbolLineCode& lineCode) {
    SymbolLineCode* record = entry(state::dataFile().lineCodes, lineStyle);
    if (record == nullptr) return false;
    *record = lineCode;
    return true;
}

std::optional<TestSpotPair> testSpotOffset(int32_t pane, int32_t side, int32_t point) {
    state::TestSpotTable& table = state::dataFile().testSpots;
    // Each index is checked on its own, because a point past its limit could otherwise land on
    // another side's entry.
    if (pane < 0 || pane > table.lastPane || side < 0 || side > table.lastSide || point < 1 ||
        point > table.lastPoint) {
        return std::nullopt;
    }
    // Panes and sides count from 0, points from 1. With lastSide 1 and lastPoint 4, pane 1, side
    // 0, point 3 gives (1 * 2 + 0) * 4 + 2 = 10.
    const int64_t index = (int64_t{pane} * (table.lastSide + 1) + side) * table.lastPoint + (point - 1);
    const TestSpotPair* pair = entry(table.pairs, index);
    if (pair == nullptr) return std::nullopt;
    return *pair;
}

} // namespace tr10::model
