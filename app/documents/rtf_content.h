// What the RTF parser makes of a file before it becomes a text: paragraphs
// of runs with their marks as the file numbers them, the file's tables and
// lists, and its headers and footers.
#pragma once

#include "app/documents/picture_placement.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextFrameFormat>
#include <Qt>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace documents::rtf {

// Character marks as a file sets them; font and colours are numbers in the file's tables.
struct RtfCharacters {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int32_t font = -1;  // -1: the file's default font
    int32_t halfPoints = 24;
    int32_t colour = 0;  // 0: the automatic colour
    int32_t background = 0;
    QString link;  // a hyperlink field's target
    friend bool operator==(const RtfCharacters&, const RtfCharacters&) = default;
};

// A run of text, or one picture (shown at `pictureSize` pixels, in its line
// or floating at its distances from the text in twips: left, top, right, bottom).
struct RtfRun {
    QString text;
    RtfCharacters characters;
    QImage picture;
    QSizeF pictureSize;
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow;
    std::array<int32_t, 4> distances = kDefaultPictureDistances;
};

// A paragraph of the body, or of a table's cell: tables are numbered in
// the order of the file, their rows and cells from 0. A list item names its
// list (\ls, from 1; 0 for none) and level, and its text indent in twips (\li) where it gives one.
// Its mark's characters are the marks in force at its end (\par, \cell), in
// which a word processor shows its list's number or bullet; none for a
// paragraph the file does not end.
// A list of the older kind that a paragraph's own words make (\\pn): its
// number kind (as \\levelnfc numbers them), start, the texts before and
// after the number, and its level.
struct RtfLegacyList {
    int32_t kind = 0;
    int32_t start = 1;
    QString before;
    QString after;
    int32_t level = 0;
};

struct RtfParagraph {
    Qt::Alignment alignment = Qt::AlignLeft;
    std::optional<RtfCharacters> mark;
    int32_t list = 0;
    int32_t listLevel = 0;
    std::optional<RtfLegacyList> legacyList;
    std::optional<int32_t> leftIndent;
    int32_t style = 0;          // \s: a paragraph style of the style sheet
    int32_t outlineLevel = -1;  // \outlinelevel from 0; -1 for none of its own
    std::vector<RtfRun> runs;
    int32_t table = -1;
    int32_t row = 0;
    int32_t cell = 0;
};

// A paragraph style of the file's style sheet: its name and outline level (-1 for none).
struct RtfStyle {
    QString name;
    int32_t outlineLevel = -1;
};

// A table's cell edges in twips from the row's left (\cellx), of its row
// with the most cells; whether any row draws lines round its cells, and
// the cells' padding in twips (-1 for none given).
struct RtfTable {
    std::vector<int32_t> edges;
    bool lines = false;
    int32_t padding = -1;
};

// A level of a list: its number kind (\levelnfc), its text (\leveltext:
// what a bullet shows, or how the number is written, after the character
// that counts it, the levels' numbers as the characters 0 to 8), its items'
// text indent in twips (\li) where it gives one, its start (\levelstartat),
// whether it shows every number in decimals (\levellegal) and whether it
// never starts again (\levelnorestart).
struct RtfListLevel {
    int32_t kind = 0;
    QString text;
    std::optional<int32_t> indent;
    int32_t start = 1;
    bool legal = false;
    bool noRestart = false;
};

// Word processors allow no more cells in a row; further ones go into the last.
inline constexpr int32_t kMostRtfTableCells = 63;

struct RtfContent {
    std::vector<RtfParagraph> paragraphs{1};
    // The paragraphs of the header and footer groups by their destinations
    // (header, headerf, footer, footerf), and whether the first page has parts of its own.
    std::map<QByteArray, std::vector<RtfParagraph>> edgeParts;
    bool firstPageOwn = false;
    // Each table's rows as the row definitions give them, by the table's number.
    std::map<int32_t, RtfTable> tables;
    // The levels of each list, by the number paragraphs name it by (\ls).
    std::map<int32_t, std::vector<RtfListLevel>> lists;
    // The paragraph styles by their numbers (\s).
    std::map<int32_t, RtfStyle> styles;
    std::map<int32_t, QString> fonts;
    int32_t defaultFont = 0;
    // Entry 0 is the automatic colour; an entry without a colour is automatic too.
    std::vector<std::optional<QColor>> colours;
};

} // namespace documents::rtf
