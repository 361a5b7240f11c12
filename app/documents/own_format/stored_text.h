// A text (QTextDocument) as the own format stores it: its paragraphs, runs,
// frames, tables and lists in the order of the text, each with its whole
// format, and its pictures; the text built again from that; and its JSON form.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QTextFormat>
#include <QTextFrameFormat>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QTextDocument;

namespace documents {

// Qt lays out frames and tables nested in each other in a time that doubles
// with each level: a text read from a file that nests them deeper is refused
// as damaged.
inline constexpr int kMostFrameNesting = 10;

// A run of characters in one format (an index into StoredText::formats); a
// picture floating beside the text is a run of its own with its placement.
struct StoredRun {
    int format = 0;
    QString text;
    std::optional<QTextFrameFormat::Position> placement;
};

struct StoredItem;

// A table cell at its first row and column; it spans what its format says
// (its first paragraph's characters' format is the cell's).
struct StoredCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    std::vector<StoredItem> content;
};

// A paragraph, a frame or a table. A frame's or cell's content, like the
// text's, starts and ends with a paragraph and has one between any two
// frames, as Qt keeps it.
struct StoredItem {
    enum class Kind { Paragraph, Frame, Table };
    Kind kind = Kind::Paragraph;
    int format = 0;
    // A paragraph's characters' format: that of the mark before it, which
    // right inside or after a frame is the frame's, at a cell's start the cell's.
    int characters = 0;
    int list = -1;  // an index into StoredText::lists; -1 for none
    std::vector<StoredRun> runs;
    std::vector<StoredItem> content;  // a frame's
    int rows = 0;
    int columns = 0;
    std::vector<StoredCell> cells;  // a table's, in the order of the text
};

struct StoredText {
    std::vector<QTextFormat> formats;  // without object indexes
    std::vector<int> lists;            // each list's format
    // Pictures by the names the formats give them; a name that is a data URL
    // carries its picture itself.
    std::map<QString, QImage> pictures;
    std::vector<StoredItem> content;
};

// What the text holds; the text is not changed.
StoredText StoredTextOf(const QTextDocument& text);
// Replaces the text's content by the stored one; undo starts afresh.
void BuildStoredText(const StoredText& stored, QTextDocument& text);

// The JSON form, pictures as PNG; the reader checks every index, kind,
// nesting and table against what the builder can make, and gives none for
// anything else. Tables may hold `cellsLeft` cells in all, which it counts down.
QJsonObject StoredTextJson(const StoredText& stored);
std::optional<StoredText> StoredTextOfJson(const QJsonObject& json, int64_t& cellsLeft);

} // namespace documents
