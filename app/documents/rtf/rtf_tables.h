// The tables of an RTF file as its parser meets them: the row definitions
// (cell edges, lines, padding, shading, heights, alignments, merges down
// the rows and across) at each depth of nesting, and the cell each paragraph of a
// table stands in, nested tables (\itap) inside theirs.
#pragma once

#include "app/documents/rtf/rtf_content.h"
#include "app/documents/rtf/rtf_tokens.h"

#include <QTextCharFormat>
#include <Qt>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace documents::rtf {

class RtfTables {
public:
    explicit RtfTables(std::map<int32_t, RtfTable>& tables) : m_tables(tables) {}

    // A word of a row definition at the depth (1 the outermost table); false for any other word.
    bool rowWord(const RtfToken& token, int32_t depth);
    // Puts the paragraph in the cell of the table at the depth, making the
    // tables it needs; a paragraph at a lesser depth ends the tables deeper
    // than it, a paragraph outside tables (depth 0) all of them.
    void place(RtfParagraph& paragraph, int32_t depth);
    // Ends the cell or the row of the table at the depth.
    void endCell(int32_t depth);
    void endRow(int32_t depth);

    // The place in the tables, kept while a header or footer is read.
    struct Place {
        std::vector<RtfCellPlace> open;
    };
    Place leave();
    void resume(Place place);

private:
    // Sides as a row or cell definition gives them: twips, and whether a side's unit is twips.
    struct Sides {
        std::array<std::optional<int32_t>, 4> twips;
        std::array<bool, 4> inTwips{};
    };
    struct RowDefinition {
        int32_t left = 0;  // \trleft, which the edges count from
        std::vector<int32_t> edges;
        bool drawsLines = false;
        bool borderOpen = false;  // a cell's or the row's side named, its line not yet
        int32_t gap = -1;         // \trgaph: half the space between cells
        Sides row;
        Sides cell;  // of the cell being defined
        std::vector<Sides> cells;
        // Each defined cell's shading (\clcbpat, a colour table entry, 0 for none), and the one being defined's.
        int32_t cellShading = 0;
        std::vector<int32_t> shading;
        // Each defined cell's lines, and the one being defined's; the side of
        // it whose line the border words describe, -1 for none.
        RtfCellLines cellLines;
        std::vector<RtfCellLines> lines;
        int openSide = -1;
        int32_t height = 0;  // \trrh
        Qt::Alignment alignment = Qt::AlignLeft;  // \trql, \trqc, \trqr
        // Where each defined cell puts its text between top and bottom, and the one being defined.
        QTextCharFormat::VerticalAlignment cellAlignment = QTextCharFormat::AlignTop;
        std::vector<QTextCharFormat::VerticalAlignment> alignments;
        // Whether each defined cell, and the one being defined, starts or continues a merge down the rows.
        RtfVerticalMerge cellMerge = RtfVerticalMerge::None;
        std::vector<RtfVerticalMerge> merges;
        // Whether each defined cell, and the one being defined, is merged into the cell before it (\clmrg).
        bool cellMergedAcross = false;
        std::vector<bool> mergedAcross;
    };

    RowDefinition& definition(int32_t depth);
    void lineWord(const RtfToken& token, RowDefinition& row);
    static void describeLine(const RtfToken& token, RtfLine& line);
    bool paddingWord(const RtfToken& token, RowDefinition& row);
    CellPadding paddingOf(const RowDefinition& row, const Sides& cell) const;
    void keepRowLook(RtfTable& table, int32_t row, const RowDefinition& definition);

    std::map<int32_t, RtfTable>& m_tables;
    int32_t m_count = 0;
    std::vector<RtfCellPlace> m_open;  // the open tables' places, outermost first
    std::vector<RowDefinition> m_definitions;
};

} // namespace documents::rtf
