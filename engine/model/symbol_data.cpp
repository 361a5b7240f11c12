// Finding symbols by name, and removing a symbol with its drawing data.

#include "engine/model/symbol_data.h"

#include "engine/model/cell_maintenance.h"
#include "engine/model/record_removal.h"
#include "engine/model/relation_tables.h"
#include "engine/model/stored_field.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "platform/text/blanks.h"

#include <algorithm>
#include <optional>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;

namespace {

bool sameName(std::string_view stored, std::string_view wanted) {
    stored = platform::text::trimTrailingBlanks(stored);
    wanted = platform::text::trimTrailingBlanks(wanted);
    return std::equal(stored.begin(), stored.end(), wanted.begin(), wanted.end(), [](char a, char b) {
        return platform::text::upperCaseCp1252(a) == platform::text::upperCaseCp1252(b);
    });
}

// A symbol's drawing data: its draw ranges and the block of commands they
// cover.
struct DrawingData {
    int32_t firstRange = 0;
    int32_t rangeCount = 0;
    int32_t firstCommand = 0;
    int32_t commandCount = 0;
};

// The commands of the 2F ranges from the draw pointer on: a range counts
// when its first is above 0 (an empty one adds no commands), and the block
// starts at the first counted range. Nothing when the ranges or the block
// leave their tables.
std::optional<DrawingData> drawingDataOf(const LadSymbolShort& symbol) {
    const ClassStructure* symbolClass = recordAt(state::classTable(), symbol.symbolClass);
    const int64_t rangeCount = symbolClass ? 2 * int64_t{std::max(symbolClass->frames, 0)} : 0;
    DrawingData data;
    if (rangeCount == 0) return data;
    data.firstRange = readStoredField(&symbol, TR10_STORED_FIELD(LadSymbolShort, drawPointer));
    const std::vector<LadDrawPtrs>& ranges = state::relations().drawPtrs;
    if (data.firstRange < 1 || data.firstRange + rangeCount - 1 > upperBoundOf(ranges)) return std::nullopt;
    data.rangeCount = static_cast<int32_t>(rangeCount);
    for (int32_t i = data.firstRange; i < data.firstRange + data.rangeCount; ++i) {
        const LadDrawPtrs& range = ranges[static_cast<size_t>(i)];
        if (range.first <= 0) continue;
        if (data.firstCommand == 0) data.firstCommand = range.first;
        data.commandCount += std::max(range.last - range.first + 1, 0);
    }
    if (data.commandCount > 0 &&
        int64_t{data.firstCommand} + data.commandCount - 1 > upperBoundOf(state::relations().draws)) {
        return std::nullopt;
    }
    return data;
}

// Removes the symbol's ranges and commands; the later ranges are lowered by
// the number of commands removed, empty ones too.
void removeDrawingData(state::RelationTables& relations, const DrawingData& data) {
    removeRecords(relations.draws, data.firstCommand, data.commandCount);
    removeRecords(relations.drawPtrs, data.firstRange, data.rangeCount);
    for (size_t i = static_cast<size_t>(data.firstRange); i < relations.drawPtrs.size(); ++i) {
        LadDrawPtrs& range = relations.drawPtrs[i];
        range.first = static_cast<int16_t>(range.first - data.commandCount);
        range.last = static_cast<int16_t>(range.last - data.commandCount);
    }
}

void lowerDrawPointersAbove(SymbolTable& symbols, int32_t pointer, int32_t count) {
    for (int32_t n = 1; n <= upperBoundOf(symbols); ++n) {
        const int32_t drawPointer = symbolField(symbols, n, SymbolField::DrawPointer);
        if (drawPointer > pointer) setSymbolField(symbols, n, SymbolField::DrawPointer, drawPointer - count);
    }
}

} // namespace

int32_t findLoadedSymbol(const SymbolTable& symbols, std::string_view libraryName, std::string_view symbolName) {
    for (int32_t n = 1; n <= upperBoundOf(symbols); ++n) {
        const LadSymbolShort& symbol = symbols[static_cast<size_t>(n)];
        if (sameName({symbol.libraryName, sizeof symbol.libraryName}, libraryName) &&
            sameName({symbol.name, sizeof symbol.name}, symbolName)) {
            return n;
        }
    }
    return 0;
}

bool deleteSymbolData(int32_t symbol) {
    if (symbol < 1) return false;
    std::vector<LadSymbolShort>& symbols = state::symbols();
    const LadSymbolShort* record = recordAt(symbols, symbol);
    if (record == nullptr) return false;
    const std::optional<DrawingData> data = drawingDataOf(*record);
    if (!data) return false;
    if (data->rangeCount > 0) removeDrawingData(state::relations(), *data);
    removeRecords(symbols, symbol);
    if (data->rangeCount > 0) lowerDrawPointersAbove(symbols, data->firstRange, data->rangeCount);
    lowerCellFieldAbove(state::ladderIndex(), CellField::SymbolPointer, symbol);
    return true;
}

} // namespace tr10::model
