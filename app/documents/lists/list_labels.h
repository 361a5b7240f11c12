// The labels a word processor's numbering gives its list items ("1.1", "(a)",
// "SECTION 1", a list started at 5 or run on past other paragraphs): kept in
// the lists' formats, counted over the whole text, and drawn where Qt cannot.
#pragma once

#include "app/documents/lists/list_kinds.h"

#include <QColor>
#include <QString>
#include <QTextFormat>
#include <QTextListFormat>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

class QPainter;
class QTextBlock;
class QRectF;
class QTextDocument;

namespace documents {

// The characters a level gives its labels over those of each item's
// paragraph mark, which the labels are otherwise drawn in: each only where
// the level gives it (a font's family, a size in points, bold, italics, a colour).
struct LabelCharacters {
    QString family;
    double pointSize = 0;
    std::optional<bool> bold;
    std::optional<bool> italic;
    QColor colour;
    bool empty() const { return *this == LabelCharacters(); }
    // The format that sets what these give, and nothing else.
    QTextCharFormat format() const;
    friend bool operator==(const LabelCharacters&, const LabelCharacters&) = default;
};
// What of those characters the format sets.
LabelCharacters LabelCharactersOf(const QTextCharFormat& format);

// What comes between a label and its text, as word processors name it.
enum class LabelFollower { Tab, Space, Nothing };

// Which of a label's edges stands at its item's first-line indent: its
// start, its middle or its end.
enum class LabelAlignment { Left, Centre, Right };

// One level of a numbering: its number format (a word processor's name:
// "decimal", "lowerLetter", "upperRoman", "decimalZero", "bullet", "none",
// ..., or Word's own format of zero-padded numbers by its first numbers,
// "001, 002, 003, ..."), its label text ("%1.%2." shows levels 0 and 1's numbers; a bullet's
// text is its character), its start value, after which shallower levels'
// items it starts again (-1: any shallower level's, 0: never, n: levels up to
// n - 1), whether its label shows every number in decimals, its labels'
// characters, whether the numbering's instance starts the level anew at its
// start (a file's numbering that restarts a list it shares counting with),
// how far in twips its items' first line, where the label stands as it is
// aligned, hangs before their text indent, and what follows the label.
struct ListLevelLabel {
    QString numberFormat = QStringLiteral("decimal");
    QString text;
    int start = 1;
    int restartAfter = -1;
    bool legal = false;
    LabelCharacters characters;
    bool startsAnew = false;
    int32_t hanging = kListHangingTwips;
    LabelFollower follower = LabelFollower::Tab;
    LabelAlignment alignment = LabelAlignment::Left;
    friend bool operator==(const ListLevelLabel&, const ListLevelLabel&) = default;
};

// A numbering: the lists of the same identity count as levels of one list,
// wherever their items stand in the text. The instance names the file's
// numbering the lists stand for: the first item of an instance starts anew
// the levels it starts anew, once; the lists then count on together again,
// as Word counts them.
struct ListNumbering {
    QString identity;
    QString instance;
    std::array<ListLevelLabel, kMostListLevels> levels;
    friend bool operator==(const ListNumbering&, const ListNumbering&) = default;
};

// A name that sets the numberings of one file read apart from any other's,
// to go before the file's own names of them (numberings of one name count on).
QString NewNumberingSource();

// The format of a list for the level of the numbering: a level of numbers or
// of a bullet character gets no style of Qt's, so that only the program's
// label shows, at the item's first-line indent; Qt's bullet stands for a
// level of bullets that gives no character.
QTextListFormat LabelledListFormat(const ListNumbering& numbering, int level);
// The numbering and level a list's format carries; none for a list that Qt numbers itself.
struct ListLabelPlace {
    ListNumbering numbering;
    int level = 0;
};
std::optional<ListLabelPlace> ListLabelPlaceOf(const QTextListFormat& format);
// The list format `step` levels deeper (or back): its indent, from 1 to
// `mostIndent`, and the level of its numbering, which labels its items anew.
QTextListFormat ShiftedListFormat(QTextListFormat format, int step, int mostIndent);
// The numbering with the level in the kind of Qt's style: a bullet shows its
// character; numbers keep the level's text round them ("(%1)"), a bullet's
// level taking "%n." instead.
ListNumbering WithLevelStyle(ListNumbering numbering, int level, QTextListFormat::Style style);
// A list format that carries a numbering, given the numbering anew: its
// level looks as the numbering says, its indent and other properties stay.
QTextListFormat RenumberedListFormat(QTextListFormat format, const ListNumbering& numbering);
// Qt's style closest to what the list shows, for choices that know only Qt's styles.
QTextListFormat::Style ShownListStyle(const QTextListFormat& format);

// A number written in a word processor's number format; empty for "none" and bullets.
QString NumberInFormat(int number, const QString& format);
// The width of the numbers of Word's own zero-padded formats ("001, 002,
// 003, ..." and its kin of 2 to 5 digits); 0 for any other format.
int ZeroPaddedWidth(const QString& format);

// The label of each item of a labelled list by its paragraph's position in
// the text (its block's position), counted in the order of the text.
std::map<int, QString> ListLabels(const QTextDocument& text);

// The characters an item's label is drawn in: its paragraph mark's, with
// those its list's level gives over them.
QTextCharFormat LabelFormatOf(const QTextBlock& item);

// Draws the labels of the items whose lists Qt draws no label for, at their
// items' first-line indent (see list_label_places.h), in the paragraph
// mark's characters (else the text colour). The painter is in the
// text's layout pixels; an invalid clip paints every label.
void PaintListLabels(const QTextDocument& text, QPainter& painter, const QRectF& clip, const QColor& textColour);

} // namespace documents
