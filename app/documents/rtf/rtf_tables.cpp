// RTF tables while the parser reads them: row definitions by depth, with the
// padding each cell gets from its own words, its row's or the gap between
// cells; and the open tables, one a depth, that paragraphs are placed in.

#include "app/documents/rtf/rtf_tables.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace documents::rtf {
namespace rtf_tables {
namespace {

// Border words that give a line's width, colour or spacing rather than its kind.
constexpr std::array<std::string_view, 4> kBorderDetails{"brdrw", "brdrcf", "brdrsp", "brdrtbl"};
// The largest padding taken, an inch in twips.
constexpr int32_t kMostPaddingTwips = 1440;
// Word allows no wider row: cell edges further right are cut to it (22 inches).
constexpr int32_t kMostRowTwips = 22 * 1440;
// The unit of a padding word's twips (\trpaddf*, \clpadf*); others are left to the row.
constexpr int32_t kTwipsUnit = 3;

// A padding word: whose it is, the side (top, left, bottom, right) and whether it gives the unit.
struct PaddingWord {
    std::string_view word;
    bool cell;
    size_t side;
    bool unit;
};
// Word reads \clpadl as a cell's top padding and \clpadt as its left one,
// and writes them so, as other word processors do after it.
constexpr std::array<PaddingWord, 16> kPaddingWords{{
    {"trpaddt", false, 0, false}, {"trpaddl", false, 1, false}, {"trpaddb", false, 2, false},
    {"trpaddr", false, 3, false}, {"trpaddft", false, 0, true}, {"trpaddfl", false, 1, true},
    {"trpaddfb", false, 2, true}, {"trpaddfr", false, 3, true}, {"clpadl", true, 0, false},
    {"clpadt", true, 1, false},   {"clpadb", true, 2, false},   {"clpadr", true, 3, false},
    {"clpadfl", true, 0, true},   {"clpadft", true, 1, true},   {"clpadfb", true, 2, true},
    {"clpadfr", true, 3, true},
}};

std::string_view nameOf(const QByteArray& word) { return {word.constData(), static_cast<size_t>(word.size())}; }

const PaddingWord* paddingWordOf(const QByteArray& word) {
    const auto found = std::find_if(kPaddingWords.begin(), kPaddingWords.end(),
                                    [&word](const PaddingWord& row) { return row.word == nameOf(word); });
    return found == kPaddingWords.end() ? nullptr : &*found;
}

bool isBorderDetail(const QByteArray& word) {
    return std::find(kBorderDetails.begin(), kBorderDetails.end(), nameOf(word)) != kBorderDetails.end();
}

int32_t clampedDepth(int32_t depth) { return std::clamp(depth, 1, kMostRtfTableNesting); }

} // namespace
} // namespace rtf_tables

using namespace rtf_tables;

bool RtfTables::rowWord(const RtfToken& token, int32_t depth) {
    RowDefinition& row = definition(depth);
    const QByteArray& word = token.word;
    if (word == "trowd") {
        row = {};
    } else if (word == "trleft" && token.hasParameter) {
        row.left = std::clamp(token.parameter, -kMostRowTwips, kMostRowTwips);
    } else if (word == "cellx" && token.hasParameter) {
        if (row.edges.size() < std::size_t(kMostRtfTableCells)) {
            const int64_t edge = int64_t(token.parameter) - row.left;
            row.edges.push_back(static_cast<int32_t>(std::clamp<int64_t>(edge, 0, kMostRowTwips)));
            row.cells.push_back(row.cell);
            row.shading.push_back(row.cellShading);
        }
        row.cell = {};
        row.cellShading = 0;
    } else if (word == "clcbpat" && token.hasParameter) {
        row.cellShading = std::max(token.parameter, 0);
    } else if (word == "trgaph") {
        row.gap = token.hasParameter ? std::clamp(token.parameter, 0, kMostPaddingTwips) : 0;
    } else if (word.startsWith("clbrdr") || word.startsWith("trbrdr") || word.startsWith("brdr")) {
        lineWord(token, row);
    } else {
        return paddingWord(token, row);
    }
    return true;
}

// A side named (\clbrdrt, \trbrdrl, ...) has a line when a line kind other than none follows it.
void RtfTables::lineWord(const RtfToken& token, RowDefinition& row) {
    if (token.word.startsWith("clbrdr") || token.word.startsWith("trbrdr")) {
        row.borderOpen = true;
    } else if (token.word == "brdrnone" || token.word == "brdrnil") {
        row.borderOpen = false;
    } else if (!isBorderDetail(token.word)) {
        row.lines = row.lines || row.borderOpen;
        row.borderOpen = false;
    }
}

bool RtfTables::paddingWord(const RtfToken& token, RowDefinition& row) {
    const PaddingWord* padding = paddingWordOf(token.word);
    if (padding == nullptr) return false;
    Sides& sides = padding->cell ? row.cell : row.row;
    const int32_t value = token.hasParameter ? std::clamp(token.parameter, 0, kMostPaddingTwips) : 0;
    if (padding->unit) {
        sides.inTwips[padding->side] = value == kTwipsUnit;
    } else {
        sides.twips[padding->side] = value;
    }
    return true;
}

void RtfTables::place(RtfParagraph& paragraph, int32_t depth) {
    if (depth <= 0) {
        m_open.clear();
        return;
    }
    const size_t levels = size_t(clampedDepth(depth));
    if (m_open.size() > levels) m_open.resize(levels);
    while (m_open.size() < levels) m_open.push_back({m_count++, 0, 0});
    paragraph.cells = m_open;
}

void RtfTables::endCell(int32_t depth) {
    const size_t level = size_t(clampedDepth(depth));
    if (m_open.size() < level) return;
    RtfCellPlace& place = m_open[level - 1];
    place.cell = std::min(place.cell + 1, kMostRtfTableCells - 1);
}

void RtfTables::endRow(int32_t depth) {
    const size_t level = size_t(clampedDepth(depth));
    if (m_open.size() < level) return;
    m_open.resize(level);
    RtfCellPlace& place = m_open.back();
    keepRowLook(m_tables[place.table], place.row, definition(depth));
    ++place.row;
    place.cell = 0;
}

RtfTables::Place RtfTables::leave() { return {std::exchange(m_open, {})}; }

void RtfTables::resume(Place place) { m_open = std::move(place.open); }

RtfTables::RowDefinition& RtfTables::definition(int32_t depth) {
    const size_t level = size_t(clampedDepth(depth));
    if (m_definitions.size() < level) m_definitions.resize(level);
    return m_definitions[level - 1];
}

// A side in twips of the cell's own, else of its row's; left and right
// else half the gap between cells; else none.
CellPadding RtfTables::paddingOf(const RowDefinition& row, const Sides& cell) const {
    std::array<int32_t, 4> sides{};
    for (size_t side = 0; side < sides.size(); ++side) {
        const bool horizontal = side % 2 == 1;
        if (cell.inTwips[side] && cell.twips[side]) {
            sides[side] = *cell.twips[side];
        } else if (row.row.inTwips[side] && row.row.twips[side]) {
            sides[side] = *row.row.twips[side];
        } else if (horizontal && row.gap >= 0) {
            sides[side] = row.gap;
        }
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

// The row with the most cells gives the table's edges; the first cell the
// file pads gives the table's padding, each cell its own; each cell its shading.
void RtfTables::keepRowLook(RtfTable& table, int32_t row, const RowDefinition& definition) {
    if (definition.edges.size() > table.edges.size()) table.edges = definition.edges;
    table.lines = table.lines || definition.lines;
    const auto given = [](const Sides& sides) {
        return std::any_of(sides.inTwips.begin(), sides.inTwips.end(), [](bool twips) { return twips; });
    };
    const bool rowGiven = given(definition.row) || definition.gap >= 0;
    if (rowGiven && !table.padding) table.padding = paddingOf(definition, {});
    for (size_t cell = 0; cell < definition.shading.size(); ++cell) {
        if (definition.shading[cell] > 0) table.shading[{row, int32_t(cell)}] = definition.shading[cell];
    }
    for (size_t cell = 0; cell < definition.cells.size(); ++cell) {
        if (!rowGiven && !given(definition.cells[cell])) continue;
        const CellPadding padding = paddingOf(definition, definition.cells[cell]);
        if (cell == 0 && row == 0 && given(definition.cells[cell])) table.padding = padding;
        table.cellPadding[{row, int32_t(cell)}] = padding;
    }
}

} // namespace documents::rtf
