// A file's numberings kept whole for the writers, and the numbering a list
// of Qt's own gives: every level in its style, with its prefix and suffix.

#include "app/documents/written_lists.h"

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
    m_numberings.push_back({written_lists::withShownBullets(numbering)});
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
        return keptDepth(found->second, place->level, ListLevelOf(format));
    }
    auto found = m_byList.find(&list);
    if (found == m_byList.end()) found = m_byList.emplace(&list, add(written_lists::numberingOfQtList(format))).first;
    return keptDepth(found->second, ListLevelOf(format), ListLevelOf(format));
}

} // namespace documents
