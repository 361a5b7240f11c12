// The table of list kinds that the writers of word processors' formats share.

#include "app/documents/lists/list_kinds.h"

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

struct NumberFormat {
    const char* word;
    int rtf;
};
constexpr std::array<NumberFormat, 8> kNumberFormats{{{"decimal", 0},
                                                      {"upperRoman", 1},
                                                      {"lowerRoman", 2},
                                                      {"upperLetter", 3},
                                                      {"lowerLetter", 4},
                                                      {"decimalZero", 22},
                                                      {"bullet", 23},
                                                      {"none", 255}}};

} // namespace list_kinds

using list_kinds::NumberFormat;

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

int RtfNumberFormat(const QString& wordFormat) {
    using list_kinds::kNumberFormats;
    const auto* row = std::find_if(kNumberFormats.begin(), kNumberFormats.end(),
                                   [&wordFormat](const NumberFormat& each) { return wordFormat == QLatin1String(each.word); });
    return row == kNumberFormats.end() ? 0 : row->rtf;
}

QString WordNumberFormat(int rtfFormat) {
    using list_kinds::kNumberFormats;
    const auto* row = std::find_if(kNumberFormats.begin(), kNumberFormats.end(),
                                   [rtfFormat](const NumberFormat& each) { return rtfFormat == each.rtf; });
    return QLatin1String(row == kNumberFormats.end() ? "decimal" : row->word);
}

} // namespace documents
