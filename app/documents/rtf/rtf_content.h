// What the RTF parser makes of a file before it becomes a text: paragraphs
// of runs with their marks as the file numbers them, the file's tables and
// lists, and its headers and footers.
#pragma once

#include "app/documents/exchange/imported_notes.h"
#include "app/documents/exchange/left_out_content.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/frames/text_boxes.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextCharFormat>
#include <QTextFrameFormat>
#include <QTextOption>
#include <Qt>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace documents::rtf {

// A shading that shows its pattern colour alone (\chshdng).
inline constexpr int32_t kWholeRtfShading = 10000;

// Character marks as a file sets them; font and colours are numbers in the file's tables.
struct RtfCharacters {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool capitals = false;       // \caps
    bool smallCapitals = false;  // \scaps
    int32_t font = -1;  // -1: the file's default font
    int32_t halfPoints = 24;
    int32_t colour = 0;  // 0: the automatic colour
    // The colour behind them: a highlight (\highlight), drawn over a shading
    // of a pattern colour (\chcfpat) at a share in hundredths of a per cent
    // (\chshdng) over a background colour (\chcbpat, \cb).
    int32_t highlight = 0;
    int32_t background = 0;
    int32_t pattern = 0;
    int32_t shading = 0;
    int32_t raised = 0;  // 1 raised (\super), -1 lowered (\sub), 0 neither
    QString link;  // a hyperlink field's target
    friend bool operator==(const RtfCharacters&, const RtfCharacters&) = default;
};

// A run of text, or one picture (shown at `pictureSize` pixels, in its line
// or floating at its distances from the text in twips: left, top, right,
// bottom), or a note's mark (\chftn): the number of the note of `note` (its
// place in RtfContent::notes), which is known once all notes are read.
struct RtfRun {
    QString text;
    RtfCharacters characters;
    QImage picture;
    QSizeF pictureSize;
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow;
    std::array<int32_t, 4> distances = kDefaultPictureDistances;
    int32_t note = -1;
};

// A paragraph's tab stops, its right and first-line indents and its spacing before and
// after it in twips (\ri, \fi, \sb, \sa; none where the file gives none),
// and its line spacing (\sl): 0 single, else in twips, at least that when
// positive and exactly that when negative, or a share of 240 to the single
// line with \slmult1.
struct RtfSpacing {
    // Tab stops in twips and Qt's kinds of them (\tx after \tqr, \tqc, \tqdec).
    std::vector<std::pair<int32_t, QTextOption::TabType>> tabs;
    std::optional<int32_t> right;
    std::optional<int32_t> firstLine;
    std::optional<int32_t> before;
    std::optional<int32_t> after;
    int32_t line = 0;
    bool lineMultiple = false;
};

// A table cell a paragraph stands in: the table's number (tables are
// numbered in the order of the file), its row and cell from 0.
struct RtfCellPlace {
    int32_t table = -1;
    int32_t row = 0;
    int32_t cell = 0;
    friend bool operator==(const RtfCellPlace&, const RtfCellPlace&) = default;
};

// A paragraph of the body, or of a table's cell: its cell, and the cells of
// the tables that hold that cell's table, outermost first; none outside tables. A list item names its
// list (\ls, from 1; 0 for none) and level, and its text indent in twips (\li) where it gives one.
// Its mark's characters are the marks in force at its end (\par, \cell), in
// which a word processor shows its list's number or bullet; none for a
// paragraph the file does not end.
// A list of the older kind that a paragraph's own words make (\\pn): its
// number kind (as \\levelnfc numbers them), start, the texts before and
// after the number, its level and the font of its texts (\\pnf).
struct RtfLegacyList {
    int32_t kind = 0;
    int32_t start = 1;
    QString before;
    QString after;
    int32_t level = 0;
    std::optional<int32_t> font;
    friend bool operator==(const RtfLegacyList&, const RtfLegacyList&) = default;
};

struct RtfParagraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    std::optional<RtfCharacters> mark;
    int32_t list = 0;
    int32_t listLevel = 0;
    std::optional<RtfLegacyList> legacyList;
    std::optional<int32_t> leftIndent;
    RtfSpacing spacing;
    int32_t style = 0;          // \s: a paragraph style of the style sheet
    int32_t outlineLevel = -1;  // \outlinelevel from 0; -1 for none of its own
    // \contextualspace: no space between it and a neighbour of the same style.
    bool contextualSpacing = false;
    std::vector<RtfRun> runs;
    std::vector<RtfCellPlace> cells;
    // The text box it stands in (its place in RtfContent::textBoxes), -1 for none.
    int32_t textBox = -1;
    // The footnote or endnote it is a paragraph of (its place in
    // RtfContent::notes), -1 for none; the kind of notes it is the rule over.
    int32_t note = -1;
    std::optional<NoteKind> notesHead;
};

// A paragraph style of the file's style sheet: its name, outline level (-1
// for none) and the character marks its entry gives, over the defaults.
struct RtfStyle {
    QString name;
    int32_t outlineLevel = -1;
    RtfCharacters characters;
};

// A line of a table's cell as the file gives it: its kind (none for
// \brdrnone), width in twips (\brdrw) and colour table entry (\brdrcf, 0 the automatic colour).
struct RtfLine {
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
    int32_t twips = 0;
    int32_t colour = 0;
};
// A cell's lines on the sides it names (\clbrdrt, \clbrdrb, \clbrdrl,
// \clbrdrr), in the order of CellSide: top, bottom, left, right.
using RtfCellLines = std::array<std::optional<RtfLine>, 4>;

// A table's rows' cell edges in twips from the row's left (\cellx), by row,
// and the cells merged into the cell before them (\clmrg), by row and cell
// (rtf_table_grid.h sets them on the table's columns); whether any row draws lines round its cells; the
// padding of its cells (none given: Qt's), and of each cell by its row and
// cell where the file gives it one; its cells' shading (\clcbpat), a colour
// table entry by row and cell; the lines of the cells that name their sides,
// by row and cell; and the height of the rows that give one (\trrh: at least
// the twips, or exactly their negation, which is drawn at least as tall);
// where its first row stands between the margins (\trqc, \trqr), and where
// the cells that say so put their text between top and bottom (\clvertalc,
// \clvertalb), by row and cell; and the cells that start a merge down the
// rows (\clvmgf) or are merged into the cell above (\clvmrg), by row and cell.
enum class RtfVerticalMerge : char { None, First, Merged };
struct RtfTable {
    std::map<int32_t, std::vector<int32_t>> rowEdges;
    std::set<std::pair<int32_t, int32_t>> mergedAcross;
    bool lines = false;
    std::optional<CellPadding> padding;
    std::map<std::pair<int32_t, int32_t>, CellPadding> cellPadding;
    std::map<std::pair<int32_t, int32_t>, int32_t> shading;
    std::map<std::pair<int32_t, int32_t>, RtfCellLines> cellLines;
    std::map<int32_t, int32_t> rowHeights;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::map<std::pair<int32_t, int32_t>, QTextCharFormat::VerticalAlignment> cellAlignments;
    std::map<std::pair<int32_t, int32_t>, RtfVerticalMerge> verticalMerges;
};

// A level of a list: its number kind (\levelnfc), its text (\leveltext:
// what a bullet shows, or how the number is written, after the character
// that counts it, the levels' numbers as the characters 0 to 8), its items'
// text indent in twips (\li) where it gives one, how far its first line
// hangs before it (\fi negated), what follows its label (\levelfollow:
// 0 a tab, 1 a space, 2 nothing), its start (\levelstartat),
// whether it shows every number in decimals (\levellegal), whether it
// never starts again (\levelnorestart) and whether an override starts it
// anew (\listoverridestartat).
struct RtfListLevel {
    int32_t kind = 0;
    QString text;
    std::optional<int32_t> indent;
    int32_t hanging = 0;
    int32_t follower = 0;
    int32_t alignment = 0;  // \leveljc, \leveljcn: 0 left, 1 centred, 2 right
    int32_t start = 1;
    bool legal = false;
    bool noRestart = false;
    bool startsAnew = false;
    // The font of the level's label (\f), which a symbol font's bullet is
    // written in, and the other characters it gives its labels: a size in
    // half points (\fs), bold (\b), italics (\i) and a colour table entry (\cf).
    std::optional<int32_t> font;
    std::optional<int32_t> halfPoints;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<int32_t> colour;
};

// A list as paragraphs name it (\ls): the list of the list table it stands
// for (\listid), that list's levels with those the override gives of its own
// (\listoverrideformat) and starts (\levelstartat) over them. The overrides
// of one list count on together, as Word counts them; one that starts a
// level anew (\listoverridestartat) starts it at its first item.
struct RtfList {
    int32_t id = 0;
    std::vector<RtfListLevel> levels;
};

// Word processors allow no more cells in a row; further ones go into the last.
inline constexpr int32_t kMostRtfTableCells = 63;
// Tables nested deeper than this are read as the cells of the deepest one
// (Qt's layout takes a time that doubles with each level).
inline constexpr int32_t kMostRtfTableNesting = 8;

// A footnote, an endnote (\ftnalt) or a comment (\annotation, by its author
// \atnauthor and initials \atnid), with its paragraphs.
struct RtfNote {
    NoteKind kind = NoteKind::Footnote;
    QString author;
    QString initials;
    std::vector<RtfParagraph> paragraphs;
};

struct RtfContent {
    std::vector<RtfParagraph> paragraphs{1};
    // The paragraphs of the header and footer groups by their destinations
    // (header, headerf, footer, footerf), and whether the first page has parts of its own.
    std::map<QByteArray, std::vector<RtfParagraph>> edgeParts;
    bool firstPageOwn = false;
    // Each table's rows as the row definitions give them, by the table's number.
    std::map<int32_t, RtfTable> tables;
    // Each list by the number paragraphs name it by (\ls).
    std::map<int32_t, RtfList> lists;
    // The paragraph styles by their numbers (\s).
    std::map<int32_t, RtfStyle> styles;
    std::map<int32_t, QString> fonts;
    int32_t defaultFont = 0;
    // Entry 0 is the automatic colour; an entry without a colour is automatic too.
    std::vector<std::optional<QColor>> colours;
    // The notes and comments of the body in their order, and how footnotes
    // and endnotes are numbered (\ftnnar, \aftnstart, ...).
    std::vector<RtfNote> notes;
    std::array<NoteNumbering, 2> noteNumbering{DefaultNoteNumbering(NoteKind::Footnote),
                                               DefaultNoteNumbering(NoteKind::Endnote)};
    // The shapes of the text boxes (\shptxt) in the order of the file.
    std::vector<TextBoxShape> textBoxes;
    // The pictures, objects and comments (of headers, footers and notes) the file holds that cannot be shown.
    LeftOutContent leftOut;
};

} // namespace documents::rtf
