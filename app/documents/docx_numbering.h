// The lists of a DOCX package: its numbering part's (word/numbering.xml)
// instances and their levels' number formats, and the reference to one that
// a paragraph or its style makes (w:numPr); read, and written from a text's lists.
#pragma once

#include "app/documents/list_kinds.h"

#include <QByteArray>
#include <QString>
#include <QTextListFormat>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QTextList;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

// A numbering instance (w:numId) and the level of it (w:ilvl).
struct ListReference {
    QString instance;
    int level = 0;
    friend bool operator<(const ListReference& a, const ListReference& b) {
        return a.instance != b.instance ? a.instance < b.instance : a.level < b.level;
    }
};

// Reads the w:numPr element the reader stands on. Instance "0" is Word's way of saying "no list".
ListReference ReadListReference(QXmlStreamReader& xml);
// Writes w:numPr referring to the level of the instance.
void WriteListReference(QXmlStreamWriter& xml, const ListReference& reference);

class DocxNumbering {
public:
    // The list format of the level of the instance; none for a reference to no list or an unknown one.
    std::optional<QTextListFormat> listFormat(const ListReference& reference) const;
    // The text indent in twips that the level gives its items (w:ind), if any.
    std::optional<int32_t> indentOf(const ListReference& reference) const;

    // A level's number style and text indent.
    struct Level {
        QTextListFormat::Style style;
        std::optional<int32_t> indent;
    };

private:
    friend DocxNumbering ReadDocxNumbering(const QByteArray& xml);
    const Level* levelOf(const ListReference& reference) const;
    // Each level of each instance.
    std::map<QString, std::map<int, Level>> m_instances;
};

// The text indent in twips of the w:ind element the reader stands on (its
// left, or start, side), within the widest page; none when it gives none.
std::optional<int32_t> ReadTextIndent(QXmlStreamReader& xml);

// The numbering part; none when it cannot be read (the text loads without its lists).
DocxNumbering ReadDocxNumbering(const QByteArray& xml);

// The lists of a package's parts as they are written: each list an instance
// (numbered from 1) of a definition of its own, whose levels all number as
// the list does, each indented a level further.
class DocxListWriter {
public:
    // The instance and level that a paragraph of the list refers to; a list met first is added.
    ListReference referenceOf(const QTextList& list);
    bool empty() const { return m_numbers.lists().empty(); }
    // The numbering part holding the lists.
    QByteArray numberingPart() const;

private:
    ListNumbers m_numbers;
};

} // namespace documents::docx
