// The line style and the contents of highlighted blocks of cells.

#include "engine/model/block_queries.h"

#include "engine/model/class_table.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/highlighted_block.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/query_lists.h"
#include "engine/state/symbols.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <optional>

namespace tr10::model {
namespace {

using state::BlockContentsEntry;

// Walks the cells of a highlighted block to find or change the dash style of its lines and to
// collect what it holds. styledDashBits decides which dash bits of a cell count, and both reading
// and setting the style go through it by way of forEachStyledLine, so they agree on the lines
// concerned. The contents list lives in the engine state between calls, so several blocks and the
// selected objects can be gathered before a caller copies or empties it.
constexpr int32_t kDashBits = 6;
// Bit 1 of a line-code entry: the connection point takes part in the style.
constexpr int32_t kPointTakesPart = 0x2;
// A connecting-line code whose line is present (bit 0) and not a stub only (bit 1).
constexpr uint8_t kLineBits = 0x3;
constexpr uint8_t kWholeLine = 0x1;

// Identifiers of what a block holds besides symbols.
constexpr int32_t kNoSymbolKind = -99;
constexpr int32_t kDrawingObjectKind = -98;

// Bit k set: dash bit k belongs to a styled line of the cell.
uint32_t styledDashBits(const LadIndexCellShort& cell) {
    const int32_t pointer = cell.symbolPointer;
    uint32_t styled = 0;
    if (pointer > 0 && ISCELLPARTOFXFMR(pointer) == 0) {
        // A line code without an entry leaves the cell with no styled lines.
        if (const std::optional<SymbolLineCode> lineCode = symbolLineCode(cell.lineCode)) {
            for (int32_t k = 0; k < kDashBits; ++k) {
                // Point k maps to dash bit k: when points 0 and 3 take part, the result is 1 + 8 =
                // 9.
                if ((lineCode->points[k] & kPointTakesPart) != 0) styled |= 1u << k;
            }
        }
    } else if (pointer == kCellEmpty || pointer == kCellWire) {
        // Only the low two bits are compared, so code 1 counts as a line and 3, a stub, does not;
        // higher bits have no influence.
        if ((cell.leftTopLine & kLineBits) == kWholeLine) styled |= 1u << kLeftTopLineDottedBit;
        if ((cell.rightBottomLine & kLineBits) == kWholeLine) styled |= 1u << kRightBottomLineDottedBit;
    }
    return styled;
}

// Calls visit(cell, dash bit) for every styled line of the block, in walking order.
template <class Cell, class Visit>
void forEachStyledLine(const state::LadderIndex& index, const HighlightArea& area, Cell cellAt, Visit visit) {
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        // The accessor decides whether the cell is const, which lets the reading and the changing
        // function share this walk.
        auto* cell = cellAt(rung, side, column);
        if (cell == nullptr) return;
        const uint32_t styled = styledDashBits(*cell);
        for (int32_t bit = 0; bit < kDashBits; ++bit) {
            if ((styled >> bit & 1u) != 0) visit(*cell, bit);
        }
    });
}

// The shift binds tighter than the &: style bits 20 (binary 10100) give 1 for bit 2 and 0 for bit
// 3.
int32_t dashBit(const LadIndexCellShort& cell, int32_t bit) { return cell.lineStyleBits >> bit & 1; }

int32_t upperBound(const std::optional<std::vector<BlockContentsEntry>>& list) {
    // Entry 0 is a placeholder, so a list of 4 entries holds 3 real ones and gives 3. A list that
    // does not exist gives 0, as an empty one does.
    return list ? static_cast<int32_t>(list->size()) - 1 : 0;
}

void addOnce(std::vector<BlockContentsEntry>& list, const BlockContentsEntry& entry) {
    // The search skips the placeholder, which must exist for begin() + 1 to be valid;
    // emptyContents supplies it.
    if (std::find(list.begin() + 1, list.end(), entry) == list.end()) list.push_back(entry);
}

std::vector<BlockContentsEntry> emptyContents() { return {BlockContentsEntry{}}; }

void copyContents(const std::optional<std::vector<BlockContentsEntry>>& list, std::span<int32_t> pairs) {
    const std::vector<BlockContentsEntry> entries = list.value_or(emptyContents());
    // An odd last element of the target stays untouched: room for 5 numbers takes 2 entries.
    const size_t count = std::min(entries.size(), pairs.size() / 2);
    for (size_t i = 0; i < count; ++i) {
        pairs[2 * i] = entries[i].kind;
        pairs[2 * i + 1] = entries[i].identifier;
    }
}

} // namespace

int32_t blockLineStyle(const state::LadderIndex& index, const HighlightArea& area) {
    std::optional<int32_t> shared;
    const auto cellAt = [&](int32_t rung, int32_t side, int32_t column) { return index.cell(rung, side, column); };
    forEachStyledLine(index, area, cellAt, [&](const LadIndexCellShort& cell, int32_t bit) {
        if (shared == -1) return;
        const int32_t style = dashBit(cell, bit);
        // The first line sets the style and a later different one turns it into -1, which is
        // final: 0, 0, 1 gives -1.
        shared = !shared || *shared == style ? style : -1;
    });
    return shared.value_or(-2);
}

int32_t setBlockLineStyle(state::LadderIndex& index, const HighlightArea& area, bool dotted) {
    int32_t changed = 0;
    const auto cellAt = [&](int32_t rung, int32_t side, int32_t column) { return index.cell(rung, side, column); };
    forEachStyledLine(index, area, cellAt, [&](LadIndexCellShort& cell, int32_t bit) {
        if (dashBit(cell, bit) == (dotted ? 1 : 0)) return;
        // Flipping the bit is correct only because lines that already have the wanted style have
        // returned above. Style bits 5 with bit 1 become 7.
        cell.lineStyleBits = static_cast<uint8_t>(cell.lineStyleBits ^ 1u << bit);
        ++changed;
    });
    return changed;
}

BlockContentsEntry cellContents(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    if (cell == nullptr) return {};
    const int32_t pointer = cell->symbolPointer;
    if (pointer == kCellEmpty) return {kNoSymbolKind, 0};
    // Must come before the other pointer tests; the range includes both of its ends.
    if (pointer >= kCellPowerPoint && pointer <= kCellTransformerMiddleLast) return {kNoSymbolKind, pointer};
    if (pointer == kCellWire) return {kCellWire, 0};
    if (pointer >= kCellFirstOrdinarySymbol) {
        // A pointer beyond the symbol table gives the default entry instead of a read outside it.
        const LadSymbolShort* symbol = state::recordAt(state::symbols(), pointer);
        return symbol ? BlockContentsEntry{symbol->classType, symbol->symbolClass} : BlockContentsEntry{};
    }
    if (pointer == kCellMultiCellSymbol) {
        const int32_t id = multiCellSymbolIdFromPosition(rung, side, column);
        const MultiCellSymbol* symbol = id > 0 ? state::recordAt(state::multiCellSymbols(), id) : nullptr;
        return symbol ? BlockContentsEntry{kCellMultiCellSymbol, symbol->kind} : BlockContentsEntry{};
    }
    return {};
}

int32_t accessBlockContents(int32_t operation, const HighlightArea* area, int32_t objectFlag,
                            std::span<int32_t> pairs) {
    std::optional<std::vector<BlockContentsEntry>>& list = state::blockContents();
    switch (operation) {
    case 1:
        // The list is created even when no area is passed, so afterwards it exists with only its
        // placeholder.
        if (!list) list = emptyContents();
        if (area) {
            forEachBlockCell(state::ladderIndex(), *area, [&](int32_t rung, int32_t side, int32_t column) {
                const BlockContentsEntry entry = cellContents(rung, side, column);
                // Kind 0 means nothing recognisable, and such cells are left out of the list.
                if (entry.kind != 0) addOnce(*list, entry);
            });
        }
        return upperBound(list);
    case 2:
        if (!list) list = emptyContents();
        // With another flag value nothing is added, but the list has been created all the same.
        if (objectFlag == 1) {
            const std::span<const DrawingObjectShort> objects = objectsOfSet(0);
            for (size_t i = 1; i < objects.size(); ++i) {
                if (isSelected(objects[i])) addOnce(*list, {kDrawingObjectKind, objects[i].kind});
            }
        }
        return upperBound(list);
    case 3: copyContents(list, pairs); return 0;
    case 4: return upperBound(list);
    // Assigning also creates a list that did not exist yet.
    case -1: list = emptyContents(); return 0;
    default: return 0;
    }
}

} // namespace tr10::model
