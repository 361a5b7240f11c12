// How deep the lists read from a word processor's file nest: by the level
// of its list that each names, and by how far its items' text is indented,
// which is all that nests a list style whose first level is indented (Word's
// "List Bullet 2" under "List Bullet").
#pragma once

#include <QPointer>
#include <QTextCursor>
#include <QTextList>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace documents {

// The lists of one text as its reader makes them; once the text is whole,
// each is given the depth it shows at.
class ListNesting {
public:
    // A list made for a level of one of the file's lists (its format's
    // indent), with the text indent in twips that the file gives its items, if any.
    void add(QTextList& list, std::optional<int32_t> indentTwips);
    // The text indent in twips that the file gives the cursor's list item
    // (its paragraph's own, else its level's), kept in its paragraph's format
    // till nest(); nothing for an item of a list not added.
    void addItem(QTextCursor& item, std::optional<int32_t> indentTwips) const;
    // Sets each list's indent: the indents of all the lists, taken in steps
    // from the least, give their depths; a list nests at least as deep as its
    // level. Then puts each item's text at the indent the file gives it.
    void nest() const;

private:
    struct Entry {
        QPointer<QTextList> list;
        std::optional<int32_t> indent;
    };
    std::vector<Entry> m_entries;
    std::set<const QTextList*> m_added;
};

} // namespace documents
