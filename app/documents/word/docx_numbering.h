// The lists of a DOCX package: its numbering part's (word/numbering.xml)
// instances and their levels' number formats, and the reference to one that
// a paragraph or its style makes (w:numPr); read, and written from a text's lists.
#pragma once

#include "app/documents/lists/heading_numbering.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/lists/written_lists.h"

#include <QByteArray>
#include <QString>
#include <QTextListFormat>
#include <cstdint>
#include <array>
#include <map>
#include <optional>

class QTextBlock;
class QTextList;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

// A numbering instance (w:numId) and the level of it (w:ilvl), and whether
// the level was given (a style may leave it to the level that names the style).
struct ListReference {
    QString instance;
    int level = 0;
    bool levelGiven = false;
    friend bool operator<(const ListReference& a, const ListReference& b) {
        return a.instance != b.instance ? a.instance < b.instance : a.level < b.level;
    }
};

using HeadingStyleLists = std::array<std::optional<ListReference>, kWrittenHeadingLevels>;

// Reads the w:numPr element the reader stands on. Instance "0" is Word's way of saying "no list".
ListReference ReadListReference(QXmlStreamReader& xml);
// Writes w:numPr referring to the level of the instance.
void WriteListReference(QXmlStreamWriter& xml, const ListReference& reference);

class DocxNumbering {
public:
    // The list format of the level of the instance, which carries the
    // numbering's labels; none for a reference to no list, an unknown one, or
    // a level that shows nothing.
    std::optional<QTextListFormat> listFormat(const ListReference& reference) const;
    // The text indent in twips that the level gives its items (w:ind), if any.
    std::optional<int32_t> indentOf(const ListReference& reference) const;
    // Where the level puts a heading's label: its indent, hanging and follower, the
    // paragraph's own indent (in twips) in place of the level's where it gives one.
    HeadingLabelIndent headingIndentOf(const ListReference& reference, std::optional<int32_t> ownIndent) const;
    // The level of the instance whose w:pStyle names the paragraph style, if any.
    std::optional<int> levelOfStyle(const QString& instance, const QString& style) const;

    // The hanging in twips that the level gives its items' labels; none for no level.
    std::optional<int32_t> hangingOf(const ListReference& reference) const;

    // A level as the file defines it; its label keeps its hanging and follower.
    struct Level {
        bool defined = false;
        ListLevelLabel label;
        std::optional<int32_t> indent;
        QString style;
    };
    using Levels = std::array<Level, kMostListLevels>;
    // An instance's levels, counted as one numbering under its identity
    // (its definition's), and its own name, under which it starts levels anew.
    struct Instance {
        QString identity;
        QString name;
        Levels levels;
    };

private:
    friend DocxNumbering ReadDocxNumbering(const QByteArray& xml);
    const Level* levelOf(const ListReference& reference) const;
    std::map<QString, Instance> m_instances;
};

// The text indent in twips of the w:ind element the reader stands on (its
// left, or start, side), within the widest page; none when it gives none.
std::optional<int32_t> ReadTextIndent(QXmlStreamReader& xml);
// How far the first line of that w:ind element hangs before the text indent,
// in twips (a first-line indent as a negative hanging); none when it gives neither.
std::optional<int32_t> ReadHanging(const QXmlStreamReader& xml);

// The numbering part; none when it cannot be read (the text loads without its lists).
DocxNumbering ReadDocxNumbering(const QByteArray& xml);

// The lists of a package's parts as they are written: each numbering a
// definition and an instance of its own (numbered from 1), its levels as they are.
class DocxListWriter {
public:
    // The instance and level that a list item refers to; a list met first is
    // added. The items are met in the order of the text.
    ListReference referenceOf(const QTextBlock& item);
    // Whether the paragraph's numbering goes on its heading style, not on the paragraph.
    bool numberedByStyle(const QTextBlock& block) { return m_numberings.numberedByStyle(block); }
    // The numbering each heading level's style refers to (level n at index n - 1).
    HeadingStyleLists headingStyleLists() const;
    bool empty() const { return m_numberings.numberings().empty(); }
    // The numbering part holding the lists.
    QByteArray numberingPart() const;

private:
    WrittenNumberings m_numberings;
};

} // namespace documents::docx
