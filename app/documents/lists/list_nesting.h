// How deep the lists read from a word processor's file nest: by the level
// of its list that each names, and by how far its items' text is indented,
// which is all that nests a list style whose first level is indented (Word's
// "List Bullet 2" under "List Bullet").
#pragma once

#include <QPointer>
#include <QTextList>
#include <cstdint>
#include <optional>
#include <vector>

namespace documents {

// The lists of one text as its reader makes them; once the text is whole,
// each is given the depth it shows at.
class ListNesting {
public:
    // A list made for a level of one of the file's lists (its format's
    // indent), with the text indent in twips that the file gives its items, if any.
    void add(QTextList& list, std::optional<int32_t> indentTwips);
    // Sets each list's indent: the indents of all the lists, taken in steps
    // from the least, give their depths; a list nests at least as deep as its level.
    void nest() const;

private:
    struct Entry {
        QPointer<QTextList> list;
        std::optional<int32_t> indent;
    };
    std::vector<Entry> m_entries;
};

} // namespace documents
