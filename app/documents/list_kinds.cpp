// The table of list kinds that the writers of word processors' formats share.

#include "app/documents/list_kinds.h"

#include <algorithm>
#include <array>

namespace documents {
namespace list_kinds {

constexpr std::array<ListKind, 8> kListKinds{{
    {QTextListFormat::ListDecimal, "decimal", 0, 0},
    {QTextListFormat::ListDisc, "bullet", 23, 0x2022},
    {QTextListFormat::ListCircle, "bullet", 23, 0x25E6},
    {QTextListFormat::ListSquare, "bullet", 23, 0x25AA},
    {QTextListFormat::ListLowerAlpha, "lowerLetter", 4, 0},
    {QTextListFormat::ListUpperAlpha, "upperLetter", 3, 0},
    {QTextListFormat::ListLowerRoman, "lowerRoman", 2, 0},
    {QTextListFormat::ListUpperRoman, "upperRoman", 1, 0},
}};

struct BulletCharacter {
    char16_t character;
    QTextListFormat::Style style;
};
// The Symbol and Wingdings fonts' bullets are written in the private use area.
constexpr std::array<BulletCharacter, 11> kBulletCharacters{{{0x2022, QTextListFormat::ListDisc},
                                                              {0xF0B7, QTextListFormat::ListDisc},
                                                              {0x00B7, QTextListFormat::ListDisc},
                                                              {0x25CF, QTextListFormat::ListDisc},
                                                              {u'o', QTextListFormat::ListCircle},
                                                              {0x25E6, QTextListFormat::ListCircle},
                                                              {0x25CB, QTextListFormat::ListCircle},
                                                              {0x25AA, QTextListFormat::ListSquare},
                                                              {0x25A0, QTextListFormat::ListSquare},
                                                              {0xF0A7, QTextListFormat::ListSquare},
                                                              {0xF06E, QTextListFormat::ListSquare}}};
constexpr std::array<QTextListFormat::Style, 3> kBulletsByLevel{QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                                QTextListFormat::ListSquare};

} // namespace list_kinds

const ListKind& ListKindOf(QTextListFormat::Style style) {
    using list_kinds::kListKinds;
    const auto* kind = std::find_if(kListKinds.begin(), kListKinds.end(),
                                    [style](const ListKind& row) { return row.style == style; });
    return kind == kListKinds.end() ? kListKinds.front() : *kind;
}

QTextListFormat::Style BulletStyleOf(const QString& bullet, int level) {
    using namespace list_kinds;
    const QString character = bullet.trimmed();
    for (const BulletCharacter& row : kBulletCharacters) {
        if (character == QChar(row.character)) return row.style;
    }
    return kBulletsByLevel[std::size_t(std::max(level, 0)) % kBulletsByLevel.size()];
}

int ListLevelOf(const QTextListFormat& format) { return std::clamp(format.indent() - 1, 0, kMostListLevels - 1); }

QString ListNumberSuffix(const QTextListFormat& format) {
    return format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
}

int ListNumbers::numberOf(const QTextList& list) {
    auto found = std::find(m_lists.begin(), m_lists.end(), &list);
    if (found == m_lists.end()) found = m_lists.insert(m_lists.end(), &list);
    return int(found - m_lists.begin()) + 1;
}

} // namespace documents
