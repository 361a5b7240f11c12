// The numberings that the writers of word processors' files write for a
// text's lists: a file's numbering once, its levels as they are; the lists
// that Qt numbers itself, one a level (Tab and Shift+Tab make them so), as
// one numbering where they nest into one list.
#pragma once

#include "app/documents/lists/heading_numbering.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/lists/list_labels.h"

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QTextBlock;
class QTextList;

namespace documents {

using ListLevels = std::array<ListLevelLabel, kMostListLevels>;

// A numbering as written: its levels, a bullet as the character the pane
// shows, and the depth each level's items show at (the first list's met of
// the level), which the level's indent keeps; a level of headings keeps its
// own indent instead, and names the heading level whose style it numbers (0
// for none). Its lists refer to it through instances (numbered from 1 over
// all numberings, in the order met): one for its levels as they are, and one
// for each set of levels of their own that lists counting on with it give,
// and for each instance of the file's that starts levels anew.
struct WrittenNumbering {
    ListNumbering numbering;
    std::array<int, kMostListLevels> depths{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::array<std::optional<HeadingLabelIndent>, kMostListLevels> headingIndents;
    std::array<int, kMostListLevels> headingStyles{};
    int instance = 1;
    std::vector<std::pair<int, ListLevels>> ownLevels;
};

// What an instance's own level changes of its numbering's: whether it
// starts the level anew (at its own start), and whether it gives a level of
// its own besides.
struct LevelOverride {
    bool startsAnew = false;
    bool ownLevel = false;
    bool any() const { return startsAnew || ownLevel; }
};
LevelOverride LevelOverrideOf(const ListLevelLabel& own, const ListLevelLabel& numbering);

class WrittenNumberings {
public:
    // The numbering (from 1, in the order met), level and depth a list item
    // refers to; the items are met in the order of the text.
    struct Reference {
        int number = 1;
        int level = 0;
        int depth = 0;
        int instance = 1;
    };
    Reference referenceOf(const QTextBlock& item);
    // Whether the paragraph's numbering goes on its heading level's style: the
    // first numbered heading of each level gives the style its numbering and
    // level, which the level's later headings of the same numbering take from it.
    bool numberedByStyle(const QTextBlock& block);
    // The numbering and level each heading level's style carries (level n at index n - 1).
    const std::array<std::optional<Reference>, kWrittenHeadingLevels>& styleReferences() const { return m_styles; }
    const std::vector<WrittenNumbering>& numberings() const { return m_numberings; }

private:
    // The levels of a numbering of Qt's lists that a list fills, and those
    // whose count goes on at their next item (an item starts deeper ones anew).
    struct OwnLevels {
        std::array<bool, kMostListLevels> filled{};
        std::array<bool, kMostListLevels> counting{};
    };
    int add(const ListNumbering& numbering);
    int instanceOf(int number, const ListNumbering& numbering);
    Reference keptDepth(int number, int level, int depth);
    int ownNumberingOf(const QTextBlock& first, int level);
    bool goesOn(int number, int level, const ListLevelLabel& label) const;
    void countOwnItem(int number, int level);
    std::vector<WrittenNumbering> m_numberings;
    std::map<std::pair<int, int>, int> m_depths;
    std::map<QString, int> m_byIdentity;
    // The instances of a numbering that start levels anew, by the name of the file's instance.
    std::map<std::pair<int, QString>, int> m_restarting;
    std::map<const QTextList*, int> m_byList;
    std::map<int, OwnLevels> m_ownLevels;
    int m_instances = 0;
    std::array<std::optional<Reference>, kWrittenHeadingLevels> m_styles;
};

} // namespace documents
