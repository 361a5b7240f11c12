// Wire-number labels on the grid: label texts and running values, the end
// test of a wire cell, rung numbers of wire ends, erasing and listing labels.

#include "engine/model/wire_labels.h"

#include "engine/geometry/display_geometry.h"
#include "engine/geometry/grid_points.h"
#include "engine/model/cell_maintenance.h"
#include "engine/model/crossovers.h"
#include "engine/model/rung_numbers.h"
#include "engine/model/symbol_table.h"
#include "engine/model/text_tables.h"
#include "engine/state/ladder_index.h"
#include "engine/state/rung_usage.h"
#include "engine/state/symbols.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "platform/text/leading_number.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>

namespace tr10::model {

using state::cellAt;
using state::symbolPointerAt;

namespace {

bool isWireAt(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column) {
    return symbolPointerAt(index, rung, side, column) == kCellWire;
}

// Anything but an empty cell or a wire ends a wire: a symbol, a power point,
// a transformer cell or a cell of a multi-cell symbol.
bool isOccupant(int32_t symbolPointer) { return symbolPointer != kCellEmpty && symbolPointer != kCellWire; }

// The symbol pointers of the cells about a cell, up to a rung and a column
// either way on both sides: read a fixed step from the cell where the ladder
// index surrounds it, as it does nearly every cell, else gathered at the start
// through the bounds tests (0 outside the index), so that a read is always
// short.
class CellsAround {
public:
    // The side step is the distance from a cell to its other side's, the
    // index's rung count plus 1.
    // The first cell is the index's cell 0, side 0, rung 0, from which a
    // surrounded cell is a step away with no test of bounds.
    CellsAround(const state::LadderIndex& index, const LadIndexCellShort* first, ptrdiff_t sideStep, int32_t rung,
                int32_t side, int32_t column)
        : m_side(side), m_own(index.surrounds(rung, column) ? index.step(first, rung, side, column) : nullptr),
          m_sideStep(sideStep) {
        if (m_own) return;
        for (int32_t rungOffset = -1; rungOffset <= 1; ++rungOffset) {
            for (int32_t otherSide : {0, 1}) {
                for (int32_t columnOffset = -1; columnOffset <= 1; ++columnOffset) {
                    m_nearEdge[edgeSlot(rungOffset, otherSide, columnOffset)] =
                        symbolPointerAt(index, rung + rungOffset, otherSide, column + columnOffset);
                }
            }
        }
    }

    bool holdsOccupant(int32_t rungOffset, int32_t side, int32_t columnOffset) const {
        return isOccupant(pointer(rungOffset, side, columnOffset));
    }
    bool isWire(int32_t rungOffset, int32_t side, int32_t columnOffset) const {
        return pointer(rungOffset, side, columnOffset) == kCellWire;
    }

private:
    int32_t pointer(int32_t rungOffset, int32_t side, int32_t columnOffset) const {
        // The step the index's step() takes.
        if (m_own) return m_own[rungOffset + (side - m_side + 2 * columnOffset) * m_sideStep].symbolPointer;
        return m_nearEdge[edgeSlot(rungOffset, side, columnOffset)];
    }
    static size_t edgeSlot(int32_t rungOffset, int32_t side, int32_t columnOffset) {
        return static_cast<size_t>((rungOffset + 1) * 6 + side * 3 + columnOffset + 1);
    }

    int32_t m_side;
    const LadIndexCellShort* m_own;  // null where the index does not surround the cell
    ptrdiff_t m_sideStep;
    std::array<int32_t, 18> m_nearEdge;  // only where the index does not surround the cell
};

// The used area from the rung-usage table's summary record, read in constant
// time: the end test runs once per wire cell.
int32_t bottomRung() { return rungUsageLast(0, 0); }
int32_t rightmostColumn() { return rungUsageLast(0, 1); }

// The text trimmed, found by a test of its ends where it is trimmed already,
// as the running values and the labels made of them are.
std::string_view trimmedText(std::string_view text) {
    const bool trimmed = text.empty() || (text.front() != ' ' && text.back() != ' ');
    return trimmed ? text : trimBlanks(text);
}

bool isLetterFormat(int32_t format) {
    return format == kWireLabelRungLowerLetters || format == kWireLabelRungUpperLetters;
}

std::string inCase(std::string_view text, bool upper) {
    std::string result(text);
    for (char& character : result) {
        character = upper ? platform::text::upperCaseCp1252(character) : platform::text::lowerCaseCp1252(character);
    }
    return result;
}

std::string_view separatorText(int32_t separator) {
    switch (separator) {
    case 1: return " ";
    case 2: return "-";
    case 3: return ".";
    default: return "";
    }
}

// The shown number of the rung-number symbol in the cell, nullopt when the
// cell holds none.
std::optional<int32_t> shownRungNumber(int32_t rung, int32_t side, int32_t column) {
    if (cellClassType(rung, side, column) != kRungNumberClassType) return std::nullopt;
    return geometry::roundHalfEven(cellAt(rung, side, column)->property2);
}

// The mark style at a grid point (rung, column), for points that have an
// entry in the crossover table (column 1 or more).
std::optional<int32_t> markStyleAt(int32_t rung, int32_t column) {
    return rung >= 1 && column >= 1 ? crossoverMarkStyle(rung, column) : std::nullopt;
}

// A crossing of four lines at a grid point ends the wire when its mark keeps
// the wires apart and the cell beyond is no wire, or when it joins them and
// junctions count.
bool crossingEndsWire(std::optional<int32_t> style, bool beyondIsWire, bool atJunctions) {
    if (!style) return false;
    return (markSeparatesWires(*style) && !beyondIsWire) || (markJoinsWires(*style) && atJunctions);
}

// The occupants beside a grid point are looked for only where two lines
// meet there, the one count at which they decide the end.
WireEndKind horizontalEndKind(const CellsAround& around, int32_t bottomRung, bool atJunctions, int32_t rung,
                              int32_t column, int32_t left, int32_t right) {
    if (left == 2 && (around.holdsOccupant(0, 0, 0) || (column > 1 && around.holdsOccupant(0, 1, -1)) ||
                      (rung < bottomRung && around.holdsOccupant(1, 0, 0)))) {
        return kWireMeetsOccupant;
    }
    if (column > 1 && left == 4 &&
        crossingEndsWire(markStyleAt(rung, column - 1), around.isWire(0, 1, -1), atJunctions)) {
        return kWireCrossesToEnd;
    }
    if (column >= rungUsageLast(rung, 1)) return kNotWireEnd;
    if (right == 2 && (around.holdsOccupant(0, 1, 1) || around.holdsOccupant(0, 0, 1) ||
                       (rung < bottomRung && around.holdsOccupant(1, 0, 1)))) {
        return kWireMeetsOccupant;
    }
    if (right == 4 && crossingEndsWire(markStyleAt(rung, column), around.isWire(0, 1, 1), atJunctions)) {
        return kWireCrossesToEnd;
    }
    return kNotWireEnd;
}

WireEndKind verticalEndKind(const CellsAround& around, int32_t bottomRung, bool atJunctions, int32_t rung,
                            int32_t column, int32_t top, int32_t bottom) {
    if (rung > 1) {
        if (top == 2 && (around.holdsOccupant(-1, 0, 0) || around.holdsOccupant(-1, 1, 0) ||
                         (column > 1 && around.holdsOccupant(-1, 1, -1)))) {
            return kWireMeetsOccupant;
        }
        if (column > 1 && top == 4 &&
            crossingEndsWire(markStyleAt(rung - 1, column - 1), around.isWire(-1, 0, 0), atJunctions)) {
            return kWireCrossesToEnd;
        }
    }
    if (bottom == 2 && (around.holdsOccupant(0, 1, 0) || (column > 1 && around.holdsOccupant(0, 1, -1)) ||
                        (rung < bottomRung && around.holdsOccupant(1, 0, 0)))) {
        return kWireMeetsOccupant;
    }
    if (column > 1 && bottom == 4 &&
        crossingEndsWire(markStyleAt(rung, column - 1), around.isWire(1, 0, 0), atJunctions)) {
        return kWireCrossesToEnd;
    }
    return kNotWireEnd;
}

} // namespace

std::string wireLabelText(const WireLabelStyle& style, int32_t rungNumber, std::string_view value) {
    return std::string(WireLabelMaker(style).text(rungNumber, value));
}

WireLabelMaker::WireLabelMaker(const WireLabelStyle& style) : m_format(style.format) {
    const std::string_view separator = separatorText(style.separator);
    m_head = trimBlanks(style.prefix);
    if (!m_head.empty()) m_head += separator;
    const std::string_view suffix = trimBlanks(style.suffix);
    if (!suffix.empty()) m_tail.append(separator).append(suffix);
}

// The label is written over the start of the buffer, its parts copied in
// place; the head and the rung number stay there while the rung number does,
// as it does for the labels of a rung, made one after another.
std::string_view WireLabelMaker::text(int32_t rungNumber, std::string_view value) {
    if (m_format < kWireLabelDecimal || m_format > kWireLabelRungUpperLetters) return {};
    const int32_t shownNumber = m_format == kWireLabelDecimal ? 0 : rungNumber;
    if (!m_valueStart || shownNumber != m_shownNumber) startLabel(shownNumber);
    const std::string_view trimmedValue = trimmedText(value);
    const size_t length = *m_valueStart + trimmedValue.size() + m_tail.size();
    if (length > m_label.size()) m_label.resize(length);
    char* out = m_label.data() + *m_valueStart;
    if (isLetterFormat(m_format)) {
        const bool upper = m_format == kWireLabelRungUpperLetters;
        out = std::ranges::transform(trimmedValue, out, [upper](char c) {
                  return upper ? platform::text::upperCaseCp1252(c) : platform::text::lowerCaseCp1252(c);
              }).out;
    } else {
        out = std::ranges::copy(trimmedValue, out).out;
    }
    std::ranges::copy(m_tail, out);
    return {m_label.data(), length};
}

// The head and the number of the labels that show it (none in format 0).
void WireLabelMaker::startLabel(int32_t shownNumber) {
    constexpr size_t kDigitsRoom = 12;  // a sign and ten digits
    if (m_label.size() < m_head.size() + kDigitsRoom) m_label.resize(m_head.size() + kDigitsRoom);
    char* out = std::ranges::copy(m_head, m_label.data()).out;
    if (m_format != kWireLabelDecimal) out = std::to_chars(out, out + kDigitsRoom, shownNumber).ptr;
    m_shownNumber = shownNumber;
    m_valueStart = static_cast<size_t>(out - m_label.data());
}

std::string firstWireLabelValue(int32_t format, std::string_view base) {
    const std::string_view trimmed = trimBlanks(base);
    if (format == kWireLabelDecimal) {
        return platform::text::leadingNumber(trimmed).value_or(0.0) > 1.0 ? std::string(trimmed) : "1";
    }
    if (!isLetterFormat(format)) return trimmed.empty() ? "1" : std::string(trimmed);
    // Letters keep the format's case so that stepping past z works.
    const bool upper = format == kWireLabelRungUpperLetters;
    return trimmed.empty() ? std::string(upper ? "A" : "a") : inCase(trimmed, upper);
}

std::string nextWireLabelValue(int32_t format, std::string_view value) {
    std::string next(value);
    stepWireLabelValue(format, next);
    return next;
}

namespace {

// The usual decimal value, a few digits, steps in place, without the detour
// through a rounded floating-point number, which gives the same for it. A
// leading zero is dropped, as the number written anew drops it. False for
// any other value.
bool stepDigits(std::string& value) {
    if (value.empty() || value.size() > 9 || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    if (value.front() == '0') {
        int64_t number = 0;
        for (char digit : value) number = 10 * number + (digit - '0');
        value = std::to_string(number + 1);
        return true;
    }
    for (auto digit = value.rbegin(); digit != value.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return true;
        }
        *digit = '0';
    }
    value.insert(value.begin(), '1');
    return true;
}

} // namespace

void stepWireLabelValue(int32_t format, std::string& value) {
    if (!isLetterFormat(format)) {
        if (stepDigits(value)) return;
        const int64_t number = geometry::roundHalfEven(platform::text::leadingNumber(value).value_or(0.0));
        value = std::to_string(number + 1);
        return;
    }
    const char first = format == kWireLabelRungUpperLetters ? 'A' : 'a';
    const char last = format == kWireLabelRungUpperLetters ? 'Z' : 'z';
    if (value.empty()) {
        value.assign(1, first);
    } else if (value.back() == last) {
        value.back() = first;
        value += first;
    } else {
        ++value.back();
    }
}

namespace {

// The capital of every byte, looked up: the label index folds each character
// of every label it hashes or compares.
const std::array<uint8_t, 256> kCapitals = [] {
    std::array<uint8_t, 256> capitals{};
    for (size_t code = 0; code < capitals.size(); ++code) {
        capitals[code] = static_cast<uint8_t>(platform::text::upperCaseCp1252(static_cast<char>(code)));
    }
    return capitals;
}();

uint8_t capitalOf(char c) { return kCapitals[static_cast<uint8_t>(c)]; }

// FNV-1a over the capitals of the trimmed label, so labels that differ only
// in case hash alike, without making an upper-case copy. The last capital is
// added after the mixing: labels that differ only in it, as a numbering's
// running values 1 to 9 or a to z on one rung do, get neighbouring slots of
// the index and share its cache lines instead of missing one each.
uint32_t keyHash(std::string_view trimmed) {
    uint32_t hash = 2166136261u;
    const std::string_view head = trimmed.substr(0, trimmed.empty() ? 0 : trimmed.size() - 1);
    for (char c : head) hash = (hash ^ capitalOf(c)) * 16777619u;
    hash ^= hash >> 15;
    return trimmed.empty() ? hash : hash + capitalOf(trimmed.back());
}

// Whether two trimmed labels are equal without regard to case.
bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, {}, capitalOf, capitalOf);
}

} // namespace

int32_t WireLabelList::positionOf(std::string_view label) const {
    const std::string_view trimmed = trimmedText(label);
    return m_slots[slotOf(trimmed, keyHash(trimmed))].position;
}

int32_t WireLabelList::add(std::string_view label) {
    if (2 * (m_labelEnds.size() + 1) > m_slots.size()) growIndex();
    const std::string_view trimmed = trimmedText(label);
    const uint32_t hash = keyHash(trimmed);
    Slot& slot = m_slots[slotOf(trimmed, hash)];
    if (slot.position != 0) return slot.position;
    m_labels += trimmed;
    m_labelEnds.push_back(m_labels.size());
    slot = {hash, static_cast<int32_t>(m_labelEnds.size())};
    return slot.position;
}

std::string_view WireLabelList::labelAt(int32_t position) const {
    const auto index = static_cast<size_t>(position) - 1;
    const size_t start = index == 0 ? 0 : m_labelEnds[index - 1];
    return std::string_view(m_labels).substr(start, m_labelEnds[index] - start);
}

// A slot whose hash matches compares the keys: they differ only rarely.
size_t WireLabelList::slotOf(std::string_view trimmed, uint32_t hash) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t k = hash & mask;; k = (k + 1) & mask) {
        const Slot& slot = m_slots[k];
        if (slot.position == 0 || (slot.hash == hash && sameKey(labelAt(slot.position), trimmed))) return k;
    }
}

void WireLabelList::growIndex() { rebuildIndex(std::max<size_t>(16, 2 * m_slots.size())); }

void WireLabelList::reserve(size_t labels) {
    // Room for the usual label of a prefix, a rung number and a value; a
    // longer one grows the text as before.
    constexpr size_t kUsualLabelLength = 12;
    m_labels.reserve(labels * kUsualLabelLength);
    m_labelEnds.reserve(labels);
    if (labels > m_slots.size() / 2) rebuildIndex(std::bit_ceil(2 * labels));
}

void WireLabelList::rebuildIndex(size_t slots) {
    std::vector<Slot, state::LargeTableAllocator<Slot>> old(slots);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == 0) continue;
        size_t k = slot.hash & mask;
        while (m_slots[k].position != 0) k = (k + 1) & mask;
        m_slots[k] = slot;
    }
}

bool isWireCellLocked(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = cellAt(rung, side, column);
    return cell && isWireLabelLocked(*cell);
}

WireLabelList lockedWireLabels() {
    WireLabelList list;
    forEachUsedWireCell([&](const LadIndexCellShort& cell, const GridCell&) { addLockedLabel(list, cell); });
    return list;
}

void addLockedLabel(WireLabelList& list, const LadIndexCellShort& cell) {
    if (!isWireLabelLocked(cell)) return;
    const std::string& text = textEntry(state::textObjects().texts.descriptions, cell.descriptionText);
    if (!trimBlanks(text).empty()) list.add(text);
}

RungNumberSymbols::RungNumberSymbols()
    : m_columnsOnRung(static_cast<size_t>(std::max(bottomUsedRung(), 0)) + 1),
      m_rungsInColumn(static_cast<size_t>(std::max(rightmostUsedColumn(), 0)) + 1) {
    m_any = holdsClassType(state::symbols(), kRungNumberClassType);
    if (!m_any) return;
    // Rung by rung from the top, so both kinds of list come out ascending.
    for (int32_t side : {0, 1}) {
        forEachUsedCellOfSide(side, [&](int32_t rung, int32_t column) {
            if (cellClassType(rung, side, column) != kRungNumberClassType) return;
            if (side == 1) m_columnsOnRung[static_cast<size_t>(rung)].push_back(column);
            else m_rungsInColumn[static_cast<size_t>(column)].push_back(rung);
        });
    }
}

namespace {

// The last entry of an ascending list that is not above the limit.
std::optional<int32_t> lastUpTo(const std::vector<std::vector<int32_t>>& lists, int32_t list, int32_t limit) {
    if (list < 0 || static_cast<size_t>(list) >= lists.size()) return std::nullopt;
    const std::vector<int32_t>& entries = lists[static_cast<size_t>(list)];
    const auto beyond = std::upper_bound(entries.begin(), entries.end(), limit);
    if (beyond == entries.begin()) return std::nullopt;
    return *(beyond - 1);
}

} // namespace

int32_t RungNumberSymbols::numberFor(int32_t rung, int32_t column) const {
    if (!m_any) return rung;
    if (const std::optional<int32_t> left = lastUpTo(m_columnsOnRung, rung, column)) {
        const int32_t number = *shownRungNumber(rung, 1, *left);
        if (number != 0) return number;
    }
    if (const std::optional<int32_t> above = lastUpTo(m_rungsInColumn, column, rung)) {
        const int32_t number = *shownRungNumber(*above, 0, column);
        if (number != 0) return number;
    }
    return rung;
}

WireEndKind wireEndKind(int32_t rung, int32_t side, int32_t column, bool atJunctions) {
    if ((side != 0 && side != 1) || !isWireAt(state::ladderIndex(), rung, side, column)) return kNotWireEnd;
    return WireEndTest(atJunctions)
        .kindOfLines(rung, side, column, geometry::linesAtLeftTopPoint(rung, side, column),
                     geometry::linesAtRightBottomPoint(rung, side, column));
}

WireEndTest::WireEndTest(bool atJunctions)
    : m_index(state::ladderIndex()), m_first(m_index.cell(0, 0, 0)),
      m_sideStep(static_cast<ptrdiff_t>(m_index.upperBound(1)) + 1),
      m_bottomRung(bottomRung()), m_atJunctions(atJunctions) {}

WireEndKind WireEndTest::kindOfLines(int32_t rung, int32_t side, int32_t column, int32_t leftTop,
                                     int32_t rightBottom) const {
    for (int32_t lines : {leftTop, rightBottom}) {
        if (lines < 2 || (lines == 3 && m_atJunctions)) return kWireStopsOrBranches;
    }
    const CellsAround around(m_index, m_first, m_sideStep, rung, side, column);
    return side == 1 ? horizontalEndKind(around, m_bottomRung, m_atJunctions, rung, column, leftTop, rightBottom)
                     : verticalEndKind(around, m_bottomRung, m_atJunctions, rung, column, leftTop, rightBottom);
}

// Only cells with a description have one to delete.
void eraseWireLabels(bool all) {
    std::vector<GridCell> cells;
    forEachUsedWireCell([&](const LadIndexCellShort& cell, const GridCell& at) {
        if (erasesLabelOf(cell, all)) cells.push_back(at);
    });
    deleteCellDescriptions(state::ladderIndex(), state::textObjects().texts, cells);
}

std::string wireLabelsInUse() {
    WireLabelList labels;
    std::vector<int64_t> counts;
    const state::Texts& descriptions = state::textObjects().texts.descriptions;
    const int32_t right = rightmostColumn();
    const int32_t bottom = bottomRung();
    for (int32_t rung = 1; rung <= bottom; ++rung) {
        for (int32_t column = 1; column <= right; ++column) {
            for (int32_t side : {0, 1}) {
                const LadIndexCellShort* cell = cellAt(rung, side, column);
                if (!cell || cell->symbolPointer != kCellWire || cell->descriptionText == -1) continue;
                const std::string& text = textEntry(descriptions, cell->descriptionText);
                if (trimBlanks(text).empty()) continue;
                const size_t position = static_cast<size_t>(labels.add(text));
                counts.resize(std::max(counts.size(), position));
                ++counts[position - 1];
            }
        }
    }
    std::string listed;
    for (size_t k = 0; k < counts.size(); ++k) {
        if (k > 0) listed += ',';
        listed += labels.labelAt(static_cast<int32_t>(k) + 1);
        listed += ';' + std::to_string(counts[k]);
    }
    return listed;
}

} // namespace tr10::model
