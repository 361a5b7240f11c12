// A list's numbers or bullets as word processors' files name them, for the
// writers of formats that keep lists in tables of their own.
#pragma once

#include <QString>
#include <QTextListFormat>

namespace documents {

// Word processors' lists have nine levels, 0 to 8.
inline constexpr int kMostListLevels = 9;

// Each level indents its text as far again as the first, in twips, as the
// pane draws lists (Qt's indent width of a text, 40 pixels, a level), its
// number or bullet hanging a quarter inch before it.
inline constexpr int kListIndentStepTwips = 600;
inline constexpr int ListLevelIndentTwips(int level) { return kListIndentStepTwips * (level + 1); }
inline constexpr int kListHangingTwips = 360;

// One kind of list: Word's number format (w:numFmt), RTF's (\levelnfc) and,
// for bullets, the bullet's character.
struct ListKind {
    QTextListFormat::Style style;
    const char* wordFormat;
    int rtfFormat;
    char16_t bullet;
};

// The kind of the style: unknown styles number in decimals.
const ListKind& ListKindOf(QTextListFormat::Style style);
// The bullet Qt draws for a level's bullet as a file writes it: a dot (also
// the Symbol font's), a ring (also Word's "o") or a square (also the
// Wingdings font's); for a level that gives none of them, the level's
// (dot, ring and square in turn), as Word shows them.
QTextListFormat::Style BulletStyleOf(const QString& bullet, int level);
// The level of a list: its indent less one, within the levels files hold.
int ListLevelOf(const QTextListFormat& format);
// What shows after a level's number: Qt's "." unless the format says otherwise.
QString ListNumberSuffix(const QTextListFormat& format);

// A word processor's number format (Word's w:numFmt name) as RTF numbers it
// (\\levelnfc) and back; unknown formats are decimals.
int RtfNumberFormat(const QString& wordFormat);
QString WordNumberFormat(int rtfFormat);

} // namespace documents
