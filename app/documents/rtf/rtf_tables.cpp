// RTF tables while the parser reads them: row definitions by depth, with the
// padding each cell gets from its own words, its row's or the gap between
// cells, each cell's lines and the place of its text, the row's height and
// its place between the margins; and the open tables, one a depth, that
// paragraphs are placed in.

#include "app/documents/rtf/rtf_tables.h"

#include "app/documents/rtf/rtf_line_kinds.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace documents::rtf {
namespace rtf_tables {
namespace {

// Border words that give a line's width, colour or spacing rather than its kind.
constexpr std::array<std::string_view, 3> kBorderDetails{"brdrw", "brdrcf", "brdrsp"};
// Border words that give no line.
constexpr std::array<std::string_view, 3> kNoLineWords{"brdrnone", "brdrnil", "brdrtbl"};
// The sides of a paragraph, whose lines are no cell's.
constexpr std::array<std::string_view, 6> kParagraphSides{"brdrt", "brdrb", "brdrl", "brdrr", "brdrbtw", "brdrbar"};
// A cell's sides by their words, in the order of CellSide: top, bottom, left, right.
constexpr std::array<std::string_view, 4> kCellSideWords{"clbrdrt", "clbrdrb", "clbrdrl", "clbrdrr"};
// RTF's widest line, in twips.
constexpr int32_t kMostLineTwips = 255;
// The largest padding taken, the widest page Word lays out (22 inches) in
// twips: a row's least height goes out as room under its cells' text.
constexpr int32_t kMostPaddingTwips = 22 * 1440;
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

template <typename Words>
bool isOneOf(const Words& words, const QByteArray& word) {
    return std::find(words.begin(), words.end(), nameOf(word)) != words.end();
}

// The index of the cell's side the word names; -1 for none.
int cellSideOf(const QByteArray& word) {
    const auto found = std::find(kCellSideWords.begin(), kCellSideWords.end(), nameOf(word));
    return found == kCellSideWords.end() ? -1 : int(found - kCellSideWords.begin());
}

QTextFrameFormat::BorderStyle lineKindOf(const QByteArray& word) {
    for (const auto& [kind, name] : kRtfLineKinds) {
        if (name == nameOf(word)) return kind;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

int32_t clampedDepth(int32_t depth) { return std::clamp(depth, 1, kMostRtfTableNesting); }

// Where a row stands between the margins; none for a word of anything else.
std::optional<Qt::Alignment> rowAlignmentOf(const QByteArray& word) {
    if (word == "trql") return Qt::AlignLeft;
    if (word == "trqc") return Qt::AlignHCenter;
    if (word == "trqr") return Qt::AlignRight;
    return std::nullopt;
}

// Where a cell puts its text between top and bottom; none for a word of anything else.
std::optional<QTextCharFormat::VerticalAlignment> cellAlignmentOf(const QByteArray& word) {
    if (word == "clvertalt") return QTextCharFormat::AlignTop;
    if (word == "clvertalc") return QTextCharFormat::AlignMiddle;
    if (word == "clvertalb") return QTextCharFormat::AlignBottom;
    return std::nullopt;
}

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
            row.lines.push_back(row.cellLines);
            row.alignments.push_back(row.cellAlignment);
            row.merges.push_back(row.cellMerge);
            row.mergedAcross.push_back(row.cellMergedAcross);
        }
        row.cell = {};
        row.cellShading = 0;
        row.cellLines = {};
        row.openSide = -1;
        row.cellAlignment = QTextCharFormat::AlignTop;
        row.cellMerge = RtfVerticalMerge::None;
        row.cellMergedAcross = false;
    } else if (word == "clmgf" || word == "clmrg") {
        row.cellMergedAcross = word == "clmrg";
    } else if (word == "clvmgf" || word == "clvmrg") {
        row.cellMerge = word == "clvmgf" ? RtfVerticalMerge::First : RtfVerticalMerge::Merged;
    } else if (word == "trrh" && token.hasParameter) {
        row.height = std::clamp(token.parameter, -kMostRowTwips, kMostRowTwips);
    } else if (word == "clcbpat" && token.hasParameter) {
        row.cellShading = std::max(token.parameter, 0);
    } else if (const std::optional<Qt::Alignment> alignment = rowAlignmentOf(word)) {
        row.alignment = *alignment;
    } else if (const std::optional<QTextCharFormat::VerticalAlignment> alignment = cellAlignmentOf(word)) {
        row.cellAlignment = *alignment;
    } else if (word == "trgaph") {
        row.gap = token.hasParameter ? std::clamp(token.parameter, 0, kMostPaddingTwips) : 0;
    } else if (word.startsWith("clbrdr") || word.startsWith("trbrdr") || word.startsWith("brdr")) {
        lineWord(token, row);
    } else {
        return paddingWord(token, row);
    }
    return true;
}

// A side named (\clbrdrt, \trbrdrl, ...) has a line when a line kind other
// than none follows it; a cell's side takes the line the words after it
// describe, until another side or the cell's end. A paragraph's side ends it.
void RtfTables::lineWord(const RtfToken& token, RowDefinition& row) {
    const QByteArray& word = token.word;
    if (word.startsWith("clbrdr") || word.startsWith("trbrdr")) {
        row.borderOpen = true;
        row.openSide = cellSideOf(word);
        if (row.openSide >= 0) row.cellLines[size_t(row.openSide)] = RtfLine{};
        return;
    }
    if (isOneOf(kParagraphSides, word)) {
        row.borderOpen = false;
        row.openSide = -1;
        return;
    }
    if (row.openSide >= 0) describeLine(token, *row.cellLines[size_t(row.openSide)]);
    if (isOneOf(kNoLineWords, word)) {
        row.borderOpen = false;
    } else if (!isOneOf(kBorderDetails, word)) {
        row.drawsLines = row.drawsLines || row.borderOpen;
        row.borderOpen = false;
    }
}

void RtfTables::describeLine(const RtfToken& token, RtfLine& line) {
    const QByteArray& word = token.word;
    if (isOneOf(kNoLineWords, word)) {
        line.style = QTextFrameFormat::BorderStyle_None;
    } else if (word == "brdrw") {
        if (token.hasParameter) line.twips = std::clamp(token.parameter, 0, kMostLineTwips);
    } else if (word == "brdrcf") {
        if (token.hasParameter) line.colour = std::max(token.parameter, 0);
    } else if (word != "brdrsp") {
        line.style = lineKindOf(word);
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

// The row its cells' edges; the first cell the file pads gives the table's
// padding, each cell its own; each cell its shading, the lines of the sides
// it names, the place of its text and its part in a merge down the rows or
// across; the row its height; the first row the table's place between the margins.
void RtfTables::keepRowLook(RtfTable& table, int32_t row, const RowDefinition& definition) {
    table.rowEdges[row] = definition.edges;
    for (size_t cell = 0; cell < definition.mergedAcross.size(); ++cell) {
        if (definition.mergedAcross[cell]) table.mergedAcross.emplace(row, int32_t(cell));
    }
    table.lines = table.lines || definition.drawsLines;
    if (definition.height != 0) table.rowHeights[row] = std::abs(definition.height);
    for (size_t cell = 0; cell < definition.lines.size(); ++cell) {
        const RtfCellLines& lines = definition.lines[cell];
        const bool named = std::any_of(lines.begin(), lines.end(), [](const auto& side) { return side.has_value(); });
        if (named) table.cellLines[{row, int32_t(cell)}] = lines;
    }
    const auto given = [](const Sides& sides) {
        return std::any_of(sides.inTwips.begin(), sides.inTwips.end(), [](bool twips) { return twips; });
    };
    const bool rowGiven = given(definition.row) || definition.gap >= 0;
    if (rowGiven && !table.padding) table.padding = paddingOf(definition, {});
    for (size_t cell = 0; cell < definition.shading.size(); ++cell) {
        if (definition.shading[cell] > 0) table.shading[{row, int32_t(cell)}] = definition.shading[cell];
    }
    if (row == 0) table.alignment = definition.alignment;
    for (size_t cell = 0; cell < definition.alignments.size(); ++cell) {
        if (definition.alignments[cell] != QTextCharFormat::AlignTop) {
            table.cellAlignments[{row, int32_t(cell)}] = definition.alignments[cell];
        }
    }
    for (size_t cell = 0; cell < definition.merges.size(); ++cell) {
        if (definition.merges[cell] != RtfVerticalMerge::None) {
            table.verticalMerges[{row, int32_t(cell)}] = definition.merges[cell];
        }
    }
    for (size_t cell = 0; cell < definition.cells.size(); ++cell) {
        if (!rowGiven && !given(definition.cells[cell])) continue;
        const CellPadding padding = paddingOf(definition, definition.cells[cell]);
        if (cell == 0 && row == 0 && given(definition.cells[cell])) table.padding = padding;
        table.cellPadding[{row, int32_t(cell)}] = padding;
    }
}

} // namespace documents::rtf
