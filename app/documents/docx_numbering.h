// The lists of a DOCX package: its numbering part's (word/numbering.xml)
// instances and their levels' number formats, and the reference to one that
// a paragraph or its style makes (w:numPr).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextListFormat>
#include <map>
#include <optional>

class QXmlStreamReader;

namespace documents::docx {

// Word's lists have nine levels, 0 to 8.
inline constexpr int kMostListLevels = 9;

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

class DocxNumbering {
public:
    // The list format of the level of the instance; none for a reference to no list or an unknown one.
    std::optional<QTextListFormat> listFormat(const ListReference& reference) const;

private:
    friend DocxNumbering ReadDocxNumbering(const QByteArray& xml);
    // The number style of each level of each instance.
    std::map<QString, std::map<int, QTextListFormat::Style>> m_instances;
};

// The numbering part; none when it cannot be read (the text loads without its lists).
DocxNumbering ReadDocxNumbering(const QByteArray& xml);

} // namespace documents::docx
