// A file's numberings kept whole for the writers, and the numbering a list
// of Qt's own gives: every level in its style, with its prefix and suffix,
// its labels where Qt draws them.

#include "app/documents/lists/written_lists.h"

#include "app/base/twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>

namespace documents {
namespace written_lists {

// Qt draws its labels so that they end a space of the item's paragraph mark
// before its text: levels that end their labels the same room in twips
// before their items' text indent.
ListNumbering numberingOfQtList(const QTextBlock& first) {
    const QTextListFormat format = first.textList()->format();
    const ListKind& kind = ListKindOf(format.style());
    const QFont font = first.charFormat().font().resolve(first.document()->defaultFont());
    const int32_t gap = int32_t(QFontMetrics(font).horizontalAdvance(u' ') * shell::TwipsPerPixel);
    ListNumbering numbering;
    for (int level = 0; level < kMostListLevels; ++level) {
        ListLevelLabel& row = numbering.levels[level];
        row.alignment = LabelAlignment::Right;
        row.hanging = gap;
        row.numberFormat = QLatin1String(kind.wordFormat);
        row.text = kind.bullet != 0 ? QString(QChar(kind.bullet))
                                    : format.numberPrefix() + u'%' + QString::number(level + 1) + ListNumberSuffix(format);
    }
    return numbering;
}

// Bullets go out as the characters the pane shows (the readers give a symbol
// font's as its Unicode letter); none given as the one Qt draws for the level.
ListNumbering withShownBullets(ListNumbering numbering) {
    for (int level = 0; level < kMostListLevels; ++level) {
        ListLevelLabel& row = numbering.levels[level];
        if (row.numberFormat != QLatin1String("bullet")) continue;
        row.text = row.text.trimmed();
        if (row.text.isEmpty()) row.text = QString(QChar(ListKindOf(BulletStyleOf(row.text, level)).bullet));
    }
    return numbering;
}

bool startsAnyAnew(const ListLevels& levels) {
    return std::any_of(levels.begin(), levels.end(), [](const ListLevelLabel& level) { return level.startsAnew; });
}

// A numbering's levels as its definition holds them: starting anew is its instances' own.
ListNumbering definitionOf(ListNumbering numbering) {
    for (ListLevelLabel& level : numbering.levels) level.startsAnew = false;
    return numbering;
}

} // namespace written_lists

LevelOverride LevelOverrideOf(const ListLevelLabel& own, const ListLevelLabel& numbering) {
    ListLevelLabel given = own;
    given.startsAnew = false;
    if (own.startsAnew) given.start = numbering.start;
    return {own.startsAnew, !(given == numbering)};
}

int WrittenNumberings::add(const ListNumbering& numbering) {
    WrittenNumbering written;
    written.numbering = written_lists::withShownBullets(written_lists::definitionOf(numbering));
    written.instance = ++m_instances;
    m_numberings.push_back(written);
    return int(m_numberings.size());
}

// A level's first list gives the level its depth.
WrittenNumberings::Reference WrittenNumberings::keptDepth(int number, int level, int depth) {
    const auto [kept, first] = m_depths.emplace(std::pair(number, level), depth);
    WrittenNumbering& written = m_numberings[std::size_t(number - 1)];
    if (first) written.depths[std::size_t(level)] = depth;
    return {number, level, kept->second, written.instance};
}

// The instance of the numbering whose levels are the list's; one that
// starts levels anew stands for its file's instance alone.
int WrittenNumberings::instanceOf(int number, const ListNumbering& numbering) {
    WrittenNumbering& written = m_numberings[std::size_t(number - 1)];
    const ListLevels levels = written_lists::withShownBullets(numbering).levels;
    if (written_lists::startsAnyAnew(levels)) {
        const auto [restarting, first] = m_restarting.emplace(std::pair(number, numbering.instance), 0);
        if (first) {
            restarting->second = ++m_instances;
            written.ownLevels.emplace_back(restarting->second, levels);
        }
        return restarting->second;
    }
    if (levels == written.numbering.levels) return written.instance;
    for (const auto& [instance, own] : written.ownLevels) {
        if (own == levels) return instance;
    }
    written.ownLevels.emplace_back(++m_instances, levels);
    return m_instances;
}

// A list of Qt's own goes on the numbering of the item just before its first
// where it nests there (see goesOn), else it starts a numbering of its own.
int WrittenNumberings::ownNumberingOf(const QTextBlock& first, int level) {
    const ListNumbering numbering = written_lists::numberingOfQtList(first);
    const ListLevelLabel& label = numbering.levels[std::size_t(level)];
    const QTextBlock before = first.previous();
    const auto joined = before.isValid() ? m_byList.find(before.textList()) : m_byList.end();
    if (joined != m_byList.end() && goesOn(joined->second, level, label)) {
        m_numberings[std::size_t(joined->second - 1)].numbering.levels[std::size_t(level)] = label;
        m_ownLevels[joined->second].filled[std::size_t(level)] = true;
        return joined->second;
    }
    const int number = add(numbering);
    m_ownLevels[number].filled[std::size_t(level)] = true;
    return number;
}

// Another list joins a numbering at a level that no list of it fills yet, or
// that one of its kind fills, when the level starts anew at its next item
// there, as the pane starts a new list's count.
bool WrittenNumberings::goesOn(int number, int level, const ListLevelLabel& label) const {
    const auto own = m_ownLevels.find(number);
    if (own == m_ownLevels.end() || own->second.counting[std::size_t(level)]) return false;
    return !own->second.filled[std::size_t(level)] ||
           m_numberings[std::size_t(number - 1)].numbering.levels[std::size_t(level)] == label;
}

void WrittenNumberings::countOwnItem(int number, int level) {
    OwnLevels& own = m_ownLevels[number];
    own.counting[std::size_t(level)] = true;
    std::fill(own.counting.begin() + level + 1, own.counting.end(), false);
}

WrittenNumberings::Reference WrittenNumberings::referenceOf(const QTextBlock& item) {
    const QTextList& list = *item.textList();
    const QTextListFormat format = list.format();
    if (const std::optional<ListLabelPlace> place = ListLabelPlaceOf(format)) {
        auto found = m_byIdentity.find(place->numbering.identity);
        if (found == m_byIdentity.end()) found = m_byIdentity.emplace(place->numbering.identity, add(place->numbering)).first;
        Reference reference = keptDepth(found->second, place->level, ListLevelOf(format));
        reference.instance = instanceOf(found->second, place->numbering);
        std::optional<HeadingLabelIndent>& heading = m_numberings[std::size_t(reference.number - 1)].headingIndents[std::size_t(reference.level)];
        if (!heading) heading = HeadingLabelIndentOf(format);
        return reference;
    }
    const int level = ListLevelOf(format);
    auto found = m_byList.find(&list);
    if (found == m_byList.end()) found = m_byList.emplace(&list, ownNumberingOf(item, level)).first;
    countOwnItem(found->second, level);
    return keptDepth(found->second, level, level);
}

bool WrittenNumberings::numberedByStyle(const QTextBlock& block) {
    const int heading = block.blockFormat().headingLevel();
    if (heading < 1 || heading > kWrittenHeadingLevels || !IsNumberedHeading(block)) return false;
    const Reference reference = referenceOf(block);
    std::optional<Reference>& style = m_styles[std::size_t(heading - 1)];
    if (!style) {
        style = reference;
        m_numberings[std::size_t(reference.number - 1)].headingStyles[std::size_t(reference.level)] = heading;
    }
    return style->number == reference.number && style->level == reference.level;
}

} // namespace documents
