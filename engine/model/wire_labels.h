// Wire-number labels on the grid: their text and running values, the end
// test of a wire cell, the rung number of a wire end, erasing labels and
// listing the labels in use.
#pragma once

#include "engine/model/grid_services.h"
#include "engine/state/ladder_index.h"
#include "engine/state/large_table_allocator.h"
#include "engine/state/rung_usage.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tr10::model {

// Label formats: 0 prefix, value, suffix; 1 to 3 prefix, rung number, value,
// suffix, the value decimal (1), lower-case (2) or upper-case letters (3).
enum WireLabelFormat : int32_t {
    kWireLabelDecimal = 0,
    kWireLabelRungDecimal = 1,
    kWireLabelRungLowerLetters = 2,
    kWireLabelRungUpperLetters = 3,
};

struct WireLabelStyle {
    int32_t format = kWireLabelDecimal;
    std::string prefix;
    std::string suffix;
    int32_t separator = 0;  // 0 none, 1 a blank, 2 "-", 3 "."
};

// The label of a value: prefix and suffix trimmed and joined to the rest by
// the separator when not empty; the rung number only in formats 1 to 3. Any
// other format gives an empty label.
std::string wireLabelText(const WireLabelStyle& style, int32_t rungNumber, std::string_view value);

// Makes the labels of one style (as wireLabelText does) with the trimmed
// prefix and suffix and their separators found once, in a buffer that each
// label reuses and that only grows: a numbering makes a label per wire.
class WireLabelMaker {
public:
    explicit WireLabelMaker(const WireLabelStyle& style);
    // The label, valid until the next call.
    std::string_view text(int32_t rungNumber, std::string_view value);

private:
    void startLabel(int32_t shownNumber);

    int32_t m_format;
    std::string m_head;  // the prefix and a separator, or nothing
    std::string m_tail;  // a separator and the suffix, or nothing
    std::string m_label;                 // the buffer; the label is its start
    int32_t m_shownNumber = 0;           // the rung number in m_label
    std::optional<size_t> m_valueStart;  // where the value starts in m_label, once it holds a head
};

// The first value of a format: format 0 the trimmed base when its number is
// above 1, else "1"; formats 1 to 3 the trimmed base, or "1", "a" or "A" when
// it is empty (letters in the format's case).
std::string firstWireLabelValue(int32_t format, std::string_view base);

// The value after this one: decimal formats add 1 to the rounded number,
// letter formats step the last letter, "z" becoming "aa" ("bz" "baa").
std::string nextWireLabelValue(int32_t format, std::string_view value);
// The same in place: a numbering steps a value per wire.
void stepWireLabelValue(int32_t format, std::string& value);

// Labels in the order added, compared trimmed and without regard to case.
// The trimmed labels lie one after another in one block of text: the list of
// labels given while numbering grows to a label per wire.
class WireLabelList {
public:
    // The 1-based position of the label, 0 when absent. Asked of every label
    // a numbering makes, mostly of an empty list of locked labels.
    int32_t indexOf(std::string_view label) const { return m_labelEnds.empty() ? 0 : positionOf(label); }
    // Adds the label unless it is there; returns its position.
    int32_t add(std::string_view label);
    // Adds the label unless it is there; true when it was added.
    bool addIfAbsent(std::string_view label) {
        const size_t before = m_labelEnds.size();
        add(label);
        return m_labelEnds.size() > before;
    }
    // The trimmed label at a position from 1 to the number of labels.
    std::string_view labelAt(int32_t position) const;
    bool empty() const { return m_labelEnds.empty(); }
    // Makes room for this many labels in all, so that adding them does not
    // rebuild the index on the way.
    void reserve(size_t labels);

private:
    // A slot of the open-addressed index: the key's hash and the label's
    // position, 0 for an empty slot.
    struct Slot {
        uint32_t hash = 0;
        int32_t position = 0;
    };
    int32_t positionOf(std::string_view label) const;
    // The slot that holds the trimmed label, or the empty slot where it belongs.
    size_t slotOf(std::string_view trimmed, uint32_t hash) const;
    void growIndex();
    void rebuildIndex(size_t slots);

    std::string m_labels;             // the trimmed labels in order
    std::vector<size_t> m_labelEnds;  // where each label ends in m_labels
    // A power of two, at most half full; on huge pages when large, as its
    // slots are read at random.
    std::vector<Slot, state::LargeTableAllocator<Slot>> m_slots;
};

// The trimmed labels of the locked wire cells of the used area.
WireLabelList lockedWireLabels();
// Adds the wire cell's trimmed label to the list when the label is locked
// and not blank.
void addLockedLabel(WireLabelList& list, const LadIndexCellShort& cell);

// Calls visit(cell, at) for the wire cells of the used area (of the cells
// forEachUsedCellOfSide visits) in the order the ladder index stores them,
// which reads it fastest: column by column, each column's vertical cells
// before its horizontal ones, each by rung, stepping from cell to cell.
template <class Visit>
void forEachUsedWireCell(Visit visit) {
    const std::vector<state::RungUsage>& usage = state::rungUsage();
    state::LadderIndex& index = state::ladderIndex();
    const int32_t top = std::max(topUsedRung(), 1);
    const int32_t bottom = std::min({bottomUsedRung(), static_cast<int32_t>(usage.size()) - 1, index.upperBound(1)});
    int32_t lastColumn = 0;
    for (int32_t rung = top; rung <= bottom; ++rung) {
        for (int16_t last : usage[static_cast<size_t>(rung)].last) lastColumn = std::max<int32_t>(lastColumn, last);
    }
    lastColumn = std::min(lastColumn, index.upperBound(3));
    if (top > bottom) return;
    for (int32_t column = 1; column <= lastColumn; ++column) {
        for (int32_t side : {0, 1}) {
            // A column's cells of one side lie one after another by rung.
            LadIndexCellShort* cell = index.cell(top, side, column);
            for (int32_t rung = top; rung <= bottom; ++rung, ++cell) {
                const state::RungUsage& span = usage[static_cast<size_t>(rung)];
                if (column < span.first[side] || column > span.last[side]) continue;
                if (cell->symbolPointer == kCellWire) visit(*cell, GridCell{rung, side, column});
            }
        }
    }
}

bool isWireCellLocked(int32_t rung, int32_t side, int32_t column);
inline bool isWireLabelLocked(const LadIndexCellShort& cell) { return (cell.flags & kWireLabelLockedBit) != 0; }

// Where the rung-number symbols of the used area stand, so that the rung
// numbers of many wire ends are found without walking the grid for each.
class RungNumberSymbols {
public:
    RungNumberSymbols();

    // The rung number wire ends at (rung, column) carry: the shown number of
    // the first rung-number symbol at or left of it on the rung, else (none,
    // or it shows 0) of the first at or above it in its column, else the rung.
    int32_t numberFor(int32_t rung, int32_t column) const;

private:
    std::vector<std::vector<int32_t>> m_columnsOnRung;  // horizontal symbols, ascending
    std::vector<std::vector<int32_t>> m_rungsInColumn;  // vertical symbols, ascending
    bool m_any = false;                                 // whether the diagram holds any
};

// Kinds of wire end (0: not an end).
enum WireEndKind : int32_t {
    kNotWireEnd = 0,
    kWireStopsOrBranches = 1,
    kWireMeetsOccupant = 2,
    kWireCrossesToEnd = 3,
};

// Whether the wire cell is an end of its wire; with atJunctions, T junctions
// and joined crossings count as ends. kNotWireEnd for a cell that is not a
// wire cell.
WireEndKind wireEndKind(int32_t rung, int32_t side, int32_t column, bool atJunctions);

// The same test for many wire cells whose lines at their left/top and
// right/bottom grid points are counted already: the ladder index and the
// used area are found once. Valid while neither changes.
class WireEndTest {
public:
    explicit WireEndTest(bool atJunctions);
    WireEndKind kindOfLines(int32_t rung, int32_t side, int32_t column, int32_t leftTop, int32_t rightBottom) const;

private:
    const state::LadderIndex& m_index;
    const LadIndexCellShort* m_first;  // cell 0 of side 0 of rung 0, null for an empty index
    ptrdiff_t m_sideStep;              // from a cell to its other side's
    int32_t m_bottomRung;
    bool m_atJunctions;
};

// Deletes the description of every wire cell of the used area whose label is
// not locked, or of every one when all is true.
void eraseWireLabels(bool all);
// Whether erasing the labels (all, or the unlocked ones) deletes the wire
// cell's description. Asked of every wire cell a numbering lists.
inline bool erasesLabelOf(const LadIndexCellShort& cell, bool all) {
    return cell.descriptionText > 0 && (all || !isWireLabelLocked(cell));
}

// "label;count" for each distinct label of the wire cells, joined by ",".
std::string wireLabelsInUse();

// Calls visit(rung, column) for the used cells of one side, rung by rung
// from the top, each rung's used columns from the left.
template <class Visit>
void forEachUsedCellOfSide(int32_t side, Visit visit) {
    const int32_t bottom = bottomUsedRung();
    for (int32_t rung = std::max(topUsedRung(), 1); rung <= bottom; ++rung) {
        const int32_t last = rungUsageLast(rung, side);
        for (int32_t column = std::max(rungUsageFirst(rung, side), 1); column <= last; ++column) visit(rung, column);
    }
}

} // namespace tr10::model
