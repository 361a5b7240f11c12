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

} // namespace list_kinds

const ListKind& ListKindOf(QTextListFormat::Style style) {
    using list_kinds::kListKinds;
    const auto* kind = std::find_if(kListKinds.begin(), kListKinds.end(),
                                    [style](const ListKind& row) { return row.style == style; });
    return kind == kListKinds.end() ? kListKinds.front() : *kind;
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
