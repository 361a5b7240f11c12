// Line-short bits, connecting-line codes, erasing and moving cells,
// renumbering the indexes cells hold, deleting cell texts, and removing
// highlighted multi-cell symbols with their objects.

#include "engine/model/cell_maintenance.h"

#include "engine/model/drawing_layer.h"
#include "engine/model/text_tables.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/startup.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>

namespace tr10::model {

namespace {

// The bit that marks a connecting line as shortened, on its own so it can be set and cleared
// without touching the other bits of the code.
constexpr uint8_t kShortenedLineMask = 1u << kLineShortenedBit;
// Each shortened bit sits directly above the stub bit it belongs to: stubs are bits 0, 2, 4 and 6,
// so their shortened bits are 1, 3, 5 and 7.
constexpr uint8_t kShortenedStubBits = 0xAA;  // bits 1, 3, 5, 7
constexpr uint8_t kFlipFirst = 1u << kFlipFirstBit;
constexpr uint8_t kFlipSecond = 1u << kFlipSecondBit;

// The cell field that holds a text part's index.
CellField textField(int32_t part) {
    if (part == kPartDescription) return CellField::DescriptionText;
    // Every part that is not the description or the left/top id ends up here, so a caller must
    // reject unknown parts before asking.
    return part == kPartLeftTopTerminalId ? CellField::LeftTopTerminalIdText : CellField::RightBottomTerminalIdText;
}

bool isMultiCellSymbolCell(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column) {
    return cellField(index, rung, side, column, CellField::SymbolPointer) == kCellMultiCellSymbol;
}

// ---- Stub partners ----------------------------------------------------------------

struct Partner {
    int32_t stubBit;         // the cell's stub
    int32_t rung, side, column;
    int32_t partnerStubBit;  // the partner's stub that meets it
};

// At most four partners; kept on the stack, since every moved cell asks for
// its own and its partners' partners.
class PartnerList {
public:
    void add(const Partner& partner) { m_partners[m_count++] = partner; }
    const Partner* begin() const { return m_partners.data(); }
    const Partner* end() const { return m_partners.data() + m_count; }

private:
    std::array<Partner, 4> m_partners{};
    size_t m_count = 0;
};

// The partner of each stub of the cell that lies in the grid, in the order
// the adjoining cells are recomputed.
PartnerList partnersOf(int32_t r, int32_t s, int32_t c) {
    // Stub bits below 4 belong to the cell's left/top end, 4 and above to its right/bottom end.
    // The two branches mirror each other: vertical cell (3, 5) meets stub 4 of horizontal cell (2,
    // 4) with its stub 0, and that horizontal cell lists vertical cell (3, 5) with stub 4 against
    // stub 0. A change to one branch needs the matching change in the other, or two neighbours
    // would disagree about where they touch.
    const DiagramSize size = state::settings().diagramSize;
    const int32_t rungs = size.rungs, columns = size.columns;
    PartnerList partners;
    if (s == kVerticalSide) {
        if (r > 1 && c > 1) partners.add({0, r - 1, kHorizontalSide, c - 1, 4});
        if (r > 1) partners.add({2, r - 1, kHorizontalSide, c, 0});
        if (c > 1) partners.add({4, r, kHorizontalSide, c - 1, 6});
        partners.add({6, r, kHorizontalSide, c, 2});
    } else {
        partners.add({2, r, kVerticalSide, c, 6});
        if (c < columns) partners.add({6, r, kVerticalSide, c + 1, 4});
        if (r < rungs) partners.add({0, r + 1, kVerticalSide, c, 2});
        if (r < rungs && c < columns) partners.add({4, r + 1, kVerticalSide, c + 1, 0});
    }
    return partners;
}

// ---- Multi-cell objects ---------------------------------------------------------------

// Keeps entry 0 and every entry n that is not marked.
template <class Record>
void keepUnmarked(std::vector<Record>& table, const std::vector<bool>& marked) {
    // Compacts in place and keeps the order, so a surviving entry moves down by the number of
    // marked entries before it. Entries beyond the end of the marks count as unmarked, which lets
    // one mark list serve tables of different lengths.
    size_t kept = 0;
    for (size_t n = 0; n < table.size(); ++n) {
        if (n == 0 || n >= marked.size() || !marked[n]) table[kept++] = table[n];
    }
    table.resize(kept);
}

// How many marked objects lie at or below each number.
std::vector<int32_t> markedUpTo(const std::vector<bool>& marked) {
    // With marks on 2 and 3 in a list of five, the counts are 0, 0, 1, 2, 2. A surviving object's
    // new number is its old number less its count.
    std::vector<int32_t> counts(marked.size(), 0);
    int32_t count = 0;
    for (size_t n = 0; n < marked.size(); ++n) {
        if (n > 0 && marked[n]) ++count;
        counts[n] = count;
    }
    return counts;
}

// Moves a range over the removal of the marked objects: it keeps the objects
// of its own that remain, and becomes (0, 0) when none does. Ranges that
// hold nothing, or run backwards, are left as they are.
void followRemoval(MultiCellObjectRange& range, const std::vector<int32_t>& removedUpTo) {
    if (range.first < 1 || range.last < range.first || removedUpTo.empty()) return;
    // A number beyond the list takes the final count, since everything removed lies below it.
    const auto upTo = [&removedUpTo](int64_t n) {
        return removedUpTo[static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(removedUpTo.size()) - 1))];
    };
    // The first number drops by the removals before it, the last by the removals up to and
    // including it. With objects 2 and 3 removed, range 3..5 becomes 2..3, which are the former
    // objects 4 and 5. Range 2..3 gives first 2 and last 1, so nothing of it remains and it
    // becomes (0, 0).
    const int32_t first = range.first - upTo(int64_t{range.first} - 1);
    const int32_t last = range.last - upTo(range.last);
    range = last < first ? MultiCellObjectRange{0, 0} : MultiCellObjectRange{first, last};
}

// Marks the objects of the symbol's ranges 0..25 that exist.
std::vector<bool> objectsOfSymbol(const MultiCellSymbol& symbol, size_t objects) {
    std::vector<bool> marked(objects, false);
    for (const MultiCellObjectRange& range : symbol.objectRanges) {
        // The upper end is cut to the table and the lower end raised to 1, so an empty range (0,
        // 0) marks nothing and entry 0 is never marked.
        const int64_t last = std::min<int64_t>(range.last, static_cast<int64_t>(objects) - 1);
        for (int64_t n = std::max(range.first, 1); n <= last; ++n) marked[static_cast<size_t>(n)] = true;
    }
    return marked;
}

} // namespace

void lowerCellFieldAbove(state::LadderIndex& index, CellField field, int32_t threshold) {
    forEveryCell(index, [&](int32_t rung, int32_t side, int32_t column) {
        const int32_t value = cellField(index, rung, side, column, field);
        // Strictly above: with threshold 4, the values 3, 4, 5, 6 become 3, 4, 4, 5. Zero and -1
        // stay as they are for any threshold from 0 up.
        if (value > threshold) setCellField(index, rung, side, column, field, value - 1);
    });
}

void lowerTextIndexAbove(state::LadderIndex& index, CellField field, int32_t threshold) {
    const bool flowReference = field != CellField::DescriptionText;
    forEveryCell(index, [&](int32_t rung, int32_t side, int32_t column) {
        if (flowReference && isMultiCellSymbolCell(index, rung, side, column)) return;
        const int32_t value = cellField(index, rung, side, column, field);
        if (value > threshold) setCellField(index, rung, side, column, field, value - 1);
    });
}

// ---- Line-short bits ----------------------------------------------------------------

void setSymbolLineShortBits(int32_t rung, int32_t side, int32_t column) {
    state::LadderIndex& index = state::ladderIndex();
    LadIndexCellShort* cell = index.cell(rung, side, column);
    if (cell == nullptr) return;
    // Collected in a local copy and stored after the loop. The tests read only the even stub bits
    // and the loop adds only odd ones, so the order of the partners does not affect the result.
    uint8_t stubs = cell->lineShortBits;
    for (const Partner& partner : partnersOf(rung, side, column)) {
        const LadIndexCellShort* other = index.cell(partner.rung, partner.side, partner.column);
        if (other == nullptr || !hasBit(other->lineShortBits, partner.partnerStubBit)) continue;
        // If both cells have a stub here, the cell's stub is shortened: stub bit 4 alone (0x10)
        // becomes 0x30. If only the partner has one, the line at that end is shortened instead,
        // for bit 4 the right/bottom line.
        if (hasBit(stubs, partner.stubBit)) {
            stubs = static_cast<uint8_t>(stubs | 1u << (partner.stubBit + 1));
        } else {
            uint8_t& line = partner.stubBit < 4 ? cell->leftTopLine : cell->rightBottomLine;
            line = static_cast<uint8_t>(line | kShortenedLineMask);
        }
    }
    cell->lineShortBits = stubs;
}

void setAdjoiningSymbolLineShortBits(int32_t rung, int32_t side, int32_t column) {
    state::LadderIndex& index = state::ladderIndex();
    if (index.cell(rung, side, column) == nullptr) return;
    for (const Partner& partner : partnersOf(rung, side, column)) {
        LadIndexCellShort* other = index.cell(partner.rung, partner.side, partner.column);
        if (other == nullptr) continue;
        // The reset has to come first because setting only adds bits, so a shortening that no
        // longer applies would otherwise stay. It leaves the stub bits themselves, which the
        // recomputation of this and the other partners reads.
        resetSymbolLineShortBits(*other);
        setSymbolLineShortBits(partner.rung, partner.side, partner.column);
    }
}

void resetSymbolLineShortBits(LadIndexCellShort& cell) {
    cell.lineShortBits = static_cast<uint8_t>(cell.lineShortBits & ~kShortenedStubBits);
    cell.leftTopLine = static_cast<uint8_t>(cell.leftTopLine & ~kShortenedLineMask);
    cell.rightBottomLine = static_cast<uint8_t>(cell.rightBottomLine & ~kShortenedLineMask);
}

void resetSymbolLineShortBitsLong(LadIndexCell& cell) {
    // The mask is widened before it is inverted, so the bits above the low byte of the field
    // survive.
    cell.lineShortBits &= ~int32_t{kShortenedStubBits};
    cell.leftTopLine &= ~int32_t{kShortenedLineMask};
    cell.rightBottomLine &= ~int32_t{kShortenedLineMask};
}

// ---- Connecting lines, erasing and moving ----------------------------------------------

void resetConnectingLine(uint8_t& line) {
    state::settings().diagramModified = 1;
    // For example 0x5A becomes 0x05: the high half is now current and the saved half is empty. A
    // second call on the same code would therefore leave 0.
    line = static_cast<uint8_t>(line >> 4);
}

void eraseCellStructure(int32_t rung, int32_t side, int32_t column) {
    LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    if (cell == nullptr) return;
    // The codes are taken out before the record is cleared, as they are all that outlives it. Text
    // indexes are zeroed without deleting their table entries; moveSymbol relies on this, because
    // its copy of the record still refers to those texts. To delete the texts as well, do so
    // before erasing, while the cell still holds the indexes.
    uint8_t leftTop = cell->leftTopLine;
    uint8_t rightBottom = cell->rightBottomLine;
    resetConnectingLine(leftTop);
    resetConnectingLine(rightBottom);
    *cell = LadIndexCellShort{};
    cell->leftTopLine = leftTop;
    cell->rightBottomLine = rightBottom;
}

void moveSymbol(int32_t fromRung, int32_t fromSide, int32_t fromColumn, int32_t toRung, int32_t toSide,
                int32_t toColumn) {
    state::LadderIndex& index = state::ladderIndex();
    const LadIndexCellShort* source = index.cell(fromRung, fromSide, fromColumn);
    // Both cells are checked before anything changes, so a move that cannot finish leaves the
    // source intact.
    if (source == nullptr || index.cell(toRung, toSide, toColumn) == nullptr) return;
    // A copy, since erasing the source overwrites the record this pointer refers to.
    const LadIndexCellShort moved = *source;

    eraseCellStructure(fromRung, fromSide, fromColumn);
    // The source's surroundings are settled while it is empty, so its former neighbours drop
    // shortenings that the departed stubs caused.
    setSymbolLineShortBits(fromRung, fromSide, fromColumn);
    setAdjoiningSymbolLineShortBits(fromRung, fromSide, fromColumn);

    LadIndexCellShort& target = *index.cell(toRung, toSide, toColumn);
    // The target's own line codes are read before the moved record overwrites them; they are put
    // back below as the base for the moved codes.
    const uint8_t leftTop = target.leftTopLine;
    const uint8_t rightBottom = target.rightBottomLine;
    target = moved;
    if (fromSide != toSide) {
        if ((target.rotation & kFlipFirst) != 0) {
            // The else matters: with two independent tests, the bit just moved to the second
            // position would be moved straight back.
            target.rotation = static_cast<uint8_t>((target.rotation & ~kFlipFirst) | kFlipSecond);
        } else if ((target.rotation & kFlipSecond) != 0) {
            target.rotation = static_cast<uint8_t>((target.rotation & ~kFlipSecond) | kFlipFirst);
        }
    }
    target.leftTopLine = leftTop;
    target.rightBottomLine = rightBottom;
    const auto apply = [](uint8_t& line, uint8_t code) {
        // Only the low four bits of the moved code are passed on, one flag each, so 0xB gives 1,
        // 1, 0, 1. The source's own saved half is not carried along.
        SETCONNECTINGLINE(&line, code & 1, code >> 1 & 1, code >> 2 & 1, code >> 3 & 1, 1);
    };
    apply(target.leftTopLine, moved.leftTopLine);
    apply(target.rightBottomLine, moved.rightBottomLine);
    // The record arrives with shortened bits that fitted its old neighbours, both in the stub byte
    // and in the line codes applied above. They are cleared before the new neighbours are
    // consulted.
    resetSymbolLineShortBits(target);
    setSymbolLineShortBits(toRung, toSide, toColumn);
    setAdjoiningSymbolLineShortBits(toRung, toSide, toColumn);
}

// ---- Cell texts ---------------------------------------------------------------------------

void deleteSymbolTextInArray(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                             int32_t column, int32_t part) {
    const bool description = part == kPartDescription;
    // Tested here because textField would treat any other part as the right/bottom terminal id.
    if (!description && part != kPartLeftTopTerminalId && part != kPartRightBottomTerminalId) return;
    // The terminal-id fields of a multi-cell-symbol cell hold no text.
    if (!description && isMultiCellSymbolCell(index, rung, side, column)) return;
    const CellField field = textField(part);
    const int32_t entry = cellField(index, rung, side, column, field);
    if (entry <= 0) return;
    // Cleared before the table is touched, so the cell loses its index even when the entry turns
    // out not to exist and nothing is renumbered.
    setCellField(index, rung, side, column, field, 0);
    const int32_t removed = deleteTextElement(description ? texts.descriptions : texts.terminalIds, entry);
    if (removed == 0) return;
    if (description) {
        lowerTextIndexAbove(index, CellField::DescriptionText, removed);
    } else {
        // Both ends index the same table, so removing an entry for one end shifts the numbers held
        // at either.
        lowerTextIndexAbove(index, CellField::LeftTopTerminalIdText, removed);
        lowerTextIndexAbove(index, CellField::RightBottomTerminalIdText, removed);
    }
}

void deleteAllCellText(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                       int32_t column) {
    // Each call reads the cell's index afresh, which the two terminal ids depend on: with ids 3
    // and 7, deleting entry 3 lowers the other index to 6, and the next call deletes entry 6.
    for (int32_t part : {kPartDescription, kPartLeftTopTerminalId, kPartRightBottomTerminalId}) {
        deleteSymbolTextInArray(index, texts, rung, side, column, part);
    }
}

void deleteCellDescriptions(state::LadderIndex& index, state::StringTables& texts, const std::vector<GridCell>& cells) {
    state::Texts& table = texts.descriptions;
    const int32_t last = state::upperBoundOf(table);
    // One flag per entry number, with slot 0 unused; an empty table still gets that one slot.
    std::vector<bool> leaving(static_cast<size_t>(std::max(last, 0)) + 1, false);
    bool any = false;
    for (const GridCell& at : cells) {
        LadIndexCellShort* cell = index.cell(at.rung, at.side, at.column);
        // A cell listed twice is skipped the second time, because its index is already 0.
        if (cell == nullptr || cell->descriptionText <= 0) continue;
        // An index beyond the table is cleared below but marks no entry.
        if (cell->descriptionText <= last) leaving[static_cast<size_t>(cell->descriptionText)] = any = true;
        cell->descriptionText = 0;
    }
    if (!any) return;
    // New number by old number, 0 for an entry that leaves. With five entries of which 2 and 4
    // leave, entries 1, 3 and 5 map to 1, 2 and 3.
    std::vector<int16_t> moved(leaving.size(), 0);
    int32_t kept = 0;
    for (int32_t entry = 1; entry <= last; ++entry) {
        if (leaving[static_cast<size_t>(entry)]) continue;
        moved[static_cast<size_t>(entry)] = static_cast<int16_t>(++kept);
        table[static_cast<size_t>(kept)] = std::move(table[static_cast<size_t>(entry)]);
    }
    state::redimPreserveStringArray(table, kept);
    forEveryCell(index, [&](int32_t rung, int32_t side, int32_t column) {
        LadIndexCellShort* cell = index.cell(rung, side, column);
        // An unlisted cell that shared a leaving entry gets 0 from the map. Indexes of 0, -1 or
        // beyond the old table are not looked up and stay.
        if (cell->descriptionText >= 1 && cell->descriptionText <= last) {
            cell->descriptionText = moved[static_cast<size_t>(cell->descriptionText)];
        }
    });
}

void updateWireIdPtrsAfterDelete(state::LadderIndex& index, int32_t n) {
    lowerTextIndexAbove(index, CellField::LeftTopWireIdText, n);
    lowerTextIndexAbove(index, CellField::RightBottomWireIdText, n);
}

// ---- Multi-cell symbols and their objects -----------------------------------------------

int32_t removeMultiCellObjects(const std::vector<bool>& marked) {
    state::DrawingObjects& objects = state::multiCellObjects();
    const size_t count = std::min(marked.size(), objects.size());
    int32_t removed = 0;
    // Texts go first, while object numbers still match the marks; compacting the table would shift
    // them. Entry 0 is passed over and always kept.
    for (size_t n = 1; n < count; ++n) {
        if (!marked[n]) continue;
        ++removed;
        if (objects[n].kind == kObjectTextBox) {
            deleteObjectText(objects, state::multiCellDrawingTexts(), static_cast<int32_t>(n));
        }
    }
    if (removed == 0) return 0;
    keepUnmarked(objects, marked);
    // The placement records are thinned with the same marks, so record n goes on describing object
    // n.
    keepUnmarked(state::multiCellObjectInfo(), marked);
    return removed;
}

int32_t deleteHighlightedMultiCellObjects() {
    const state::DrawingObjects& objects = state::multiCellObjects();
    // All marks are gathered before anything is removed, since each removal would renumber the
    // objects still to be tested.
    std::vector<bool> marked(objects.size(), false);
    for (size_t n = 1; n < objects.size(); ++n) {
        const int32_t status = objects[n].status;
        marked[n] = status == kObjectSelectedWithHandles || status == kObjectOneOfSeveralSelected;
    }
    return removeMultiCellObjects(marked);
}

void deleteHighlightedMultiCellSymbols() {
    std::vector<MultiCellSymbol>& symbols = state::multiCellSymbols();
    const state::LadderIndex& ladder = state::ladderIndex();
    size_t i = 1;
    while (i < symbols.size()) {
        const MultiCellSymbol& symbol = symbols[i];
        const LadIndexCellShort* anchor = ladder.cell(symbol.firstRung, kHorizontalSide, symbol.firstColumn);
        if (anchor == nullptr || anchor->highlight == 0) {
            ++i;
            continue;
        }
        // Ownership and counts are worked out in the old numbering, so both must be ready before
        // the objects are removed.
        const std::vector<bool> owned = objectsOfSymbol(symbol, state::multiCellObjects().size());
        const std::vector<int32_t> removedUpTo = markedUpTo(owned);
        removeMultiCellObjects(owned);
        // The next symbol slides into slot i, so i is not advanced here; stepping on would skip
        // it. The symbol reference must not be used past this point.
        symbols.erase(symbols.begin() + static_cast<std::ptrdiff_t>(i));
        // Symbols before the removed one are adjusted too, as their ranges may lie above the
        // removed objects. This also keeps the ranges right for symbols that a later pass removes.
        for (size_t other = 1; other < symbols.size(); ++other) {
            for (MultiCellObjectRange& range : symbols[other].objectRanges) followRemoval(range, removedUpTo);
        }
    }
}

} // namespace tr10::model
