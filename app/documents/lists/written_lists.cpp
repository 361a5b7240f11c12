// A file's numberings kept whole for the writers, and the numbering a list
// of Qt's own gives: every level in its style, with its prefix and suffix.

#include "app/documents/lists/written_lists.h"

#include <QTextBlock>
#include <QTextList>

namespace documents {
namespace written_lists {

ListNumbering numberingOfQtList(const QTextListFormat& format) {
    const ListKind& kind = ListKindOf(format.style());
    ListNumbering numbering;
    for (int level = 0; level < kMostListLevels; ++level) {
        ListLevelLabel& row = numbering.levels[level];
        row.numberFormat = QLatin1String(kind.wordFormat);
        row.text = kind.bullet != 0 ? QString(QChar(kind.bullet))
                                    : format.numberPrefix() + u'%' + QString::number(level + 1) + ListNumberSuffix(format);
    }
    return numbering;
}

// Bullets go out as the characters Qt draws for them.
ListNumbering withShownBullets(ListNumbering numbering) {
    for (int level = 0; level < kMostListLevels; ++level) {
        ListLevelLabel& row = numbering.levels[level];
        if (row.numberFormat == QLatin1String("bullet")) {
            row.text = QString(QChar(ListKindOf(BulletStyleOf(row.text, level)).bullet));
        }
    }
    return numbering;
}

} // namespace written_lists

int WrittenNumberings::add(const ListNumbering& numbering) {
    WrittenNumbering written;
    written.numbering = written_lists::withShownBullets(numbering);
    m_numberings.push_back(written);
    return int(m_numberings.size());
}

// A level's first list gives the level its depth.
WrittenNumberings::Reference WrittenNumberings::keptDepth(int number, int level, int depth) {
    const auto [kept, first] = m_depths.emplace(std::pair(number, level), depth);
    if (first) m_numberings[std::size_t(number - 1)].depths[std::size_t(level)] = depth;
    return {number, level, kept->second};
}

WrittenNumberings::Reference WrittenNumberings::referenceOf(const QTextList& list) {
    const QTextListFormat format = list.format();
    if (const std::optional<ListLabelPlace> place = ListLabelPlaceOf(format)) {
        auto found = m_byIdentity.find(place->numbering.identity);
        if (found == m_byIdentity.end()) found = m_byIdentity.emplace(place->numbering.identity, add(place->numbering)).first;
        const Reference reference = keptDepth(found->second, place->level, ListLevelOf(format));
        std::optional<HeadingLabelIndent>& heading = m_numberings[std::size_t(reference.number - 1)].headingIndents[std::size_t(reference.level)];
        if (!heading) heading = HeadingLabelIndentOf(format);
        return reference;
    }
    auto found = m_byList.find(&list);
    if (found == m_byList.end()) found = m_byList.emplace(&list, add(written_lists::numberingOfQtList(format))).first;
    return keptDepth(found->second, ListLevelOf(format), ListLevelOf(format));
}

bool WrittenNumberings::numberedByStyle(const QTextBlock& block) {
    const int heading = block.blockFormat().headingLevel();
    if (heading < 1 || heading > kWrittenHeadingLevels || !HeadingLabelOffset(block)) return false;
    const Reference reference = referenceOf(*block.textList());
    std::optional<Reference>& style = m_styles[std::size_t(heading - 1)];
    if (!style) {
        style = reference;
        m_numberings[std::size_t(reference.number - 1)].headingStyles[std::size_t(reference.level)] = heading;
    }
    return style->number == reference.number && style->level == reference.level;
}

} // namespace documents
