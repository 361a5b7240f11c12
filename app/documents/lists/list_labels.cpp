// The numbering kept in a list format's own properties, the numbers in a
// word processor's formats, and the items' labels counted over a text.

#include "app/documents/lists/list_labels.h"

#include <QFont>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUuid>
#include <QVariantList>
#include <algorithm>
#include <set>

namespace documents {
namespace list_labels {

// A list format's own properties: the numbering's identity and the list's
// level of it, and each level's number format, label text, start value,
// restart and decimal flag; for a level of numbers also the style of Qt's
// that stands closest to it.
constexpr int kIdentityProperty = QTextFormat::UserProperty + 840;
constexpr int kLevelProperty = QTextFormat::UserProperty + 841;
constexpr int kFormatsProperty = QTextFormat::UserProperty + 842;
constexpr int kTextsProperty = QTextFormat::UserProperty + 843;
constexpr int kStartsProperty = QTextFormat::UserProperty + 844;
constexpr int kRestartsProperty = QTextFormat::UserProperty + 845;
constexpr int kLegalProperty = QTextFormat::UserProperty + 846;
constexpr int kShownStyleProperty = QTextFormat::UserProperty + 847;
// Each level's labels' own characters: a family (empty for none), a size (0
// for none), bold and italics (-1 for none, else 0 or 1) and a colour
// (invalid for none). A numbering stored before they were kept has none.
constexpr int kLabelFamiliesProperty = QTextFormat::UserProperty + 860;
constexpr int kLabelSizesProperty = QTextFormat::UserProperty + 861;
constexpr int kLabelBoldProperty = QTextFormat::UserProperty + 862;
constexpr int kLabelItalicProperty = QTextFormat::UserProperty + 863;
constexpr int kLabelColoursProperty = QTextFormat::UserProperty + 864;
// The numbering's instance and the levels it starts anew (false for none).
// A numbering stored before they were kept has neither.
constexpr int kInstanceProperty = QTextFormat::UserProperty + 865;
constexpr int kStartsAnewProperty = QTextFormat::UserProperty + 866;
// Each level's hanging in twips and what follows its labels. A numbering
// stored before they were kept has Word's quarter inch and a tab.
constexpr int kHangingsProperty = QTextFormat::UserProperty + 867;
constexpr int kFollowersProperty = QTextFormat::UserProperty + 868;
constexpr int kAlignmentsProperty = QTextFormat::UserProperty + 870;
// The widest page Word lays out, 22 inches in twips: no label hangs further.
constexpr int32_t kMostHangingTwips = 22 * 1440;
// Label sizes past this are no word processor's.
constexpr double kMostLabelPoints = 1638;

// A stored numbering is held to what a word processor's file can give.
constexpr int kMostStart = 32767;
constexpr qsizetype kMostLabelText = 255;

struct NumberStyle {
    const char* format;
    QTextListFormat::Style style;
};
constexpr std::array<NumberStyle, 6> kNumberStyles{{{"decimal", QTextListFormat::ListDecimal},
                                                    {"decimalZero", QTextListFormat::ListDecimal},
                                                    {"lowerLetter", QTextListFormat::ListLowerAlpha},
                                                    {"upperLetter", QTextListFormat::ListUpperAlpha},
                                                    {"lowerRoman", QTextListFormat::ListLowerRoman},
                                                    {"upperRoman", QTextListFormat::ListUpperRoman}}};

QTextListFormat::Style numberStyleOf(const QString& format) {
    for (const NumberStyle& row : kNumberStyles) {
        if (format == QLatin1String(row.format)) return row.style;
    }
    return QTextListFormat::ListDecimal;
}

bool isBullet(const ListLevelLabel& level) { return level.numberFormat == QLatin1String("bullet"); }

// A bullet that Qt draws: only a level that gives no character of its own.
// The program draws every other, at its item's first-line indent as it
// draws numbers, where Qt's would stand a space before the item's text.
bool drawnByQt(const ListLevelLabel& level) { return level.characters.empty() && level.text.trimmed().isEmpty(); }

// Word's letters: a to z, then aa to zz, and so on.
QString letters(int number, char16_t first) {
    const int count = (number - 1) / 26 + 1;
    return QString(std::min(count, 64), QChar(char16_t(first + (number - 1) % 26)));
}

QString roman(int number) {
    static const std::array<std::pair<int, const char*>, 13> kDigits{{{1000, "m"}, {900, "cm"}, {500, "d"},
                                                                       {400, "cd"}, {100, "c"}, {90, "xc"},
                                                                       {50, "l"}, {40, "xl"}, {10, "x"},
                                                                       {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}}};
    QString text;
    for (const auto& [value, digits] : kDigits) {
        for (; number >= value; number -= value) text += QLatin1String(digits);
    }
    return text;
}

template <typename Value>
QVariantList variants(const ListNumbering& numbering, Value ListLevelLabel::*member) {
    QVariantList values;
    for (const ListLevelLabel& level : numbering.levels) values.append(level.*member);
    return values;
}

QStringList texts(const ListNumbering& numbering, QString ListLevelLabel::*member) {
    QStringList values;
    for (const ListLevelLabel& level : numbering.levels) values.append(level.*member);
    return values;
}

int switchValue(const std::optional<bool>& on) { return on ? int(*on) : -1; }
std::optional<bool> switchOf(const QVariant& value) {
    const int number = value.toInt();
    if (number < 0 || number > 1) return std::nullopt;
    return number == 1;
}

void setLabelCharacters(QTextListFormat& format, const ListNumbering& numbering) {
    QStringList families;
    QVariantList sizes;
    QVariantList bold;
    QVariantList italic;
    QVariantList colours;
    for (const ListLevelLabel& level : numbering.levels) {
        const LabelCharacters& characters = level.characters;
        families.append(characters.family);
        sizes.append(characters.pointSize);
        bold.append(switchValue(characters.bold));
        italic.append(switchValue(characters.italic));
        colours.append(characters.colour);
    }
    format.setProperty(kLabelFamiliesProperty, families);
    format.setProperty(kLabelSizesProperty, sizes);
    format.setProperty(kLabelBoldProperty, bold);
    format.setProperty(kLabelItalicProperty, italic);
    format.setProperty(kLabelColoursProperty, colours);
}

// The labels' characters of a stored numbering, each kind only where it was stored whole.
void readLabelCharacters(const QTextListFormat& format, ListNumbering& numbering) {
    const auto whole = [&format](int property) {
        const QVariantList values = format.property(property).toList();
        return values.size() == kMostListLevels ? values : QVariantList();
    };
    const QVariantList families = whole(kLabelFamiliesProperty);
    const QVariantList sizes = whole(kLabelSizesProperty);
    const QVariantList bold = whole(kLabelBoldProperty);
    const QVariantList italic = whole(kLabelItalicProperty);
    const QVariantList colours = whole(kLabelColoursProperty);
    for (int level = 0; level < kMostListLevels; ++level) {
        LabelCharacters& characters = numbering.levels[level].characters;
        if (!families.isEmpty()) characters.family = families[level].toString().left(kMostLabelText);
        if (!sizes.isEmpty()) characters.pointSize = std::clamp(sizes[level].toDouble(), 0.0, kMostLabelPoints);
        if (!bold.isEmpty()) characters.bold = switchOf(bold[level]);
        if (!italic.isEmpty()) characters.italic = switchOf(italic[level]);
        if (!colours.isEmpty() && colours[level].userType() == QMetaType::QColor) {
            characters.colour = colours[level].value<QColor>();
        }
    }
}

// The instance of a stored numbering and the levels it starts anew, where it was stored whole.
void readInstance(const QTextListFormat& format, ListNumbering& numbering) {
    const QVariantList anew = format.property(kStartsAnewProperty).toList();
    if (anew.size() != kMostListLevels) return;
    numbering.instance = format.stringProperty(kInstanceProperty).left(kMostLabelText);
    for (int level = 0; level < kMostListLevels; ++level) numbering.levels[level].startsAnew = anew[level].toBool();
}

void setLabelPlaces(QTextListFormat& format, const ListNumbering& numbering) {
    QVariantList followers;
    QVariantList alignments;
    for (const ListLevelLabel& level : numbering.levels) {
        followers.append(int(level.follower));
        alignments.append(int(level.alignment));
    }
    format.setProperty(kHangingsProperty, variants(numbering, &ListLevelLabel::hanging));
    format.setProperty(kFollowersProperty, followers);
    format.setProperty(kAlignmentsProperty, alignments);
}

// Each level's hanging and follower of a stored numbering, where they were
// stored whole, and its alignment, where that was stored too.
void readLabelPlaces(const QTextListFormat& format, ListNumbering& numbering) {
    const QVariantList hangings = format.property(kHangingsProperty).toList();
    const QVariantList followers = format.property(kFollowersProperty).toList();
    const QVariantList alignments = format.property(kAlignmentsProperty).toList();
    if (hangings.size() != kMostListLevels || followers.size() != kMostListLevels) return;
    for (int level = 0; level < kMostListLevels; ++level) {
        ListLevelLabel& row = numbering.levels[level];
        row.hanging = std::clamp(hangings[level].toInt(), -kMostHangingTwips, kMostHangingTwips);
        row.follower = static_cast<LabelFollower>(std::clamp(followers[level].toInt(), 0, int(LabelFollower::Nothing)));
        if (alignments.size() == kMostListLevels) {
            row.alignment = static_cast<LabelAlignment>(std::clamp(alignments[level].toInt(), 0, int(LabelAlignment::Right)));
        }
    }
}

// A stored numbering read back: every property there and of its length.
bool holdsWholeNumbering(const QTextListFormat& format) {
    const auto whole = [&format](int property) {
        return format.property(property).toList().size() == kMostListLevels;
    };
    return format.property(kIdentityProperty).userType() == QMetaType::QString &&
           format.property(kLevelProperty).userType() == QMetaType::Int && whole(kFormatsProperty) &&
           whole(kTextsProperty) && whole(kStartsProperty) && whole(kRestartsProperty) && whole(kLegalProperty);
}

// The counting of one numbering: each level's current number and the
// position in the text of its latest item, and the instances met.
struct Counters {
    std::array<int, kMostListLevels> numbers{};
    std::array<int, kMostListLevels> latest{};
    std::array<bool, kMostListLevels> seen{};
    std::set<QString> instances;
};

// At the first item of an instance, the levels it starts anew count from their start again.
void meetInstance(Counters& counters, const ListNumbering& numbering) {
    if (numbering.instance.isEmpty() || !counters.instances.insert(numbering.instance).second) return;
    for (int level = 0; level < kMostListLevels; ++level) {
        if (numbering.levels[level].startsAnew) counters.seen[level] = false;
    }
}

// Whether an item of a shallower level that restarts this one stands since
// this level's latest item.
bool restarts(const Counters& counters, const ListLevelLabel& own, int level) {
    if (own.restartAfter == 0) return false;
    const int deepest = own.restartAfter < 0 ? level - 1 : std::min(own.restartAfter - 1, level - 1);
    for (int shallower = 0; shallower <= deepest; ++shallower) {
        if (counters.seen[shallower] && counters.latest[shallower] > counters.latest[level]) return true;
    }
    return false;
}

// The label text with each %n replaced by level n - 1's number.
QString labelOf(const ListNumbering& numbering, const Counters& counters, int level) {
    const ListLevelLabel& own = numbering.levels[level];
    QString label;
    for (qsizetype at = 0; at < own.text.size(); ++at) {
        const QChar c = own.text[at];
        const int named = at + 1 < own.text.size() ? own.text[at + 1].digitValue() : -1;
        if (c != u'%' || named < 1 || named > kMostListLevels) {
            label += c;
            continue;
        }
        const int shown = named - 1;
        const ListLevelLabel& other = numbering.levels[shown];
        const int number = counters.seen[shown] ? counters.numbers[shown] : other.start;
        label += NumberInFormat(number, own.legal ? QStringLiteral("decimal") : other.numberFormat);
        ++at;
    }
    return label;
}

} // namespace list_labels

using namespace list_labels;

QTextCharFormat LabelCharacters::format() const {
    QTextCharFormat format;
    if (!family.isEmpty()) format.setFontFamilies({family});
    if (pointSize > 0) format.setFontPointSize(pointSize);
    if (bold) format.setFontWeight(*bold ? QFont::Bold : QFont::Normal);
    if (italic) format.setFontItalic(*italic);
    if (colour.isValid()) format.setForeground(colour);
    return format;
}

LabelCharacters LabelCharactersOf(const QTextCharFormat& format) {
    LabelCharacters characters;
    characters.family = format.fontFamilies().toStringList().value(0);
    if (format.hasProperty(QTextFormat::FontPointSize)) characters.pointSize = std::max(format.fontPointSize(), 0.0);
    if (format.hasProperty(QTextFormat::FontWeight)) characters.bold = format.fontWeight() > QFont::Medium;
    if (format.hasProperty(QTextFormat::FontItalic)) characters.italic = format.fontItalic();
    if (format.foreground().style() != Qt::NoBrush) characters.colour = format.foreground().color();
    return characters;
}

QTextCharFormat LabelFormatOf(const QTextBlock& item) {
    QTextCharFormat format = item.charFormat();
    const QTextList* list = item.textList();
    if (list == nullptr) return format;
    if (const std::optional<ListLabelPlace> place = ListLabelPlaceOf(list->format())) {
        format.merge(place->numbering.levels[place->level].characters.format());
    }
    return format;
}

QString NewNumberingSource() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QTextListFormat LabelledListFormat(const ListNumbering& numbering, int level) {
    level = std::clamp(level, 0, kMostListLevels - 1);
    const ListLevelLabel& own = numbering.levels[level];
    QTextListFormat format;
    format.setIndent(level + 1);
    if (isBullet(own) && drawnByQt(own)) {
        format.setStyle(BulletStyleOf(own.text, level));
    } else {
        format.setStyle(QTextListFormat::ListStyleUndefined);
        format.setProperty(kShownStyleProperty,
                           int(isBullet(own) ? BulletStyleOf(own.text, level) : numberStyleOf(own.numberFormat)));
    }
    format.setProperty(kIdentityProperty, numbering.identity);
    format.setProperty(kLevelProperty, level);
    format.setProperty(kFormatsProperty, texts(numbering, &ListLevelLabel::numberFormat));
    format.setProperty(kTextsProperty, texts(numbering, &ListLevelLabel::text));
    format.setProperty(kStartsProperty, variants(numbering, &ListLevelLabel::start));
    format.setProperty(kRestartsProperty, variants(numbering, &ListLevelLabel::restartAfter));
    format.setProperty(kLegalProperty, variants(numbering, &ListLevelLabel::legal));
    format.setProperty(kInstanceProperty, numbering.instance);
    format.setProperty(kStartsAnewProperty, variants(numbering, &ListLevelLabel::startsAnew));
    setLabelPlaces(format, numbering);
    setLabelCharacters(format, numbering);
    return format;
}

std::optional<ListLabelPlace> ListLabelPlaceOf(const QTextListFormat& format) {
    if (!holdsWholeNumbering(format)) return std::nullopt;
    ListLabelPlace place;
    place.numbering.identity = format.stringProperty(kIdentityProperty);
    place.level = std::clamp(format.intProperty(kLevelProperty), 0, kMostListLevels - 1);
    const QVariantList formats = format.property(kFormatsProperty).toList();
    const QVariantList labels = format.property(kTextsProperty).toList();
    const QVariantList starts = format.property(kStartsProperty).toList();
    const QVariantList restartsAfter = format.property(kRestartsProperty).toList();
    const QVariantList legal = format.property(kLegalProperty).toList();
    for (int level = 0; level < kMostListLevels; ++level) {
        ListLevelLabel& row = place.numbering.levels[level];
        row.numberFormat = formats[level].toString();
        row.text = labels[level].toString().left(kMostLabelText);
        row.start = std::clamp(starts[level].toInt(), 0, kMostStart);
        row.restartAfter = std::clamp(restartsAfter[level].toInt(), -1, kMostListLevels);
        row.legal = legal[level].toBool();
    }
    readInstance(format, place.numbering);
    readLabelPlaces(format, place.numbering);
    readLabelCharacters(format, place.numbering);
    return place;
}

QTextListFormat ShiftedListFormat(QTextListFormat format, int step, int mostIndent) {
    const int indent = std::clamp(format.indent() + step, 1, mostIndent);
    if (const std::optional<ListLabelPlace> place = ListLabelPlaceOf(format)) {
        const int level = std::clamp(place->level + indent - format.indent(), 0, kMostListLevels - 1);
        format = LabelledListFormat(place->numbering, level);
    }
    format.setIndent(indent);
    return format;
}

ListNumbering WithLevelStyle(ListNumbering numbering, int level, QTextListFormat::Style style) {
    ListLevelLabel& row = numbering.levels[std::size_t(std::clamp(level, 0, kMostListLevels - 1))];
    const ListKind& kind = ListKindOf(style);
    if (kind.bullet != 0) {
        row.text = QString(QChar(kind.bullet));
    } else if (isBullet(row)) {
        row.text = u'%' + QString::number(level + 1) + u'.';
    }
    row.numberFormat = QLatin1String(kind.wordFormat);
    return numbering;
}

QTextListFormat RenumberedListFormat(QTextListFormat format, const ListNumbering& numbering) {
    const std::optional<ListLabelPlace> place = ListLabelPlaceOf(format);
    if (!place) return format;
    const int indent = format.indent();
    format.clearProperty(kShownStyleProperty);
    format.merge(LabelledListFormat(numbering, place->level));
    format.setIndent(indent);
    return format;
}

QTextListFormat::Style ShownListStyle(const QTextListFormat& format) {
    if (format.style() != QTextListFormat::ListStyleUndefined || !format.hasProperty(kShownStyleProperty)) {
        return format.style();
    }
    return static_cast<QTextListFormat::Style>(format.intProperty(kShownStyleProperty));
}

QString NumberInFormat(int number, const QString& format) {
    if (format == QLatin1String("none") || format == QLatin1String("bullet")) return {};
    if (number <= 0) return QString::number(number);
    if (format == QLatin1String("lowerLetter")) return letters(number, u'a');
    if (format == QLatin1String("upperLetter")) return letters(number, u'A');
    if (number < 4000 && format == QLatin1String("lowerRoman")) return roman(number);
    if (number < 4000 && format == QLatin1String("upperRoman")) return roman(number).toUpper();
    if (format == QLatin1String("decimalZero") && number < 10) return u'0' + QString::number(number);
    if (const int width = ZeroPaddedWidth(format); width > 0) return QString::number(number).rightJustified(width, u'0');
    return QString::number(number);
}

int ZeroPaddedWidth(const QString& format) {
    static const QRegularExpression kZeroPadded(QStringLiteral("^(0{1,4})1, \\g{1}2, \\g{1}3, \\.\\.\\.$"));
    const QRegularExpressionMatch match = kZeroPadded.match(format);
    return match.hasMatch() ? int(match.capturedLength(1)) + 1 : 0;
}

std::map<int, QString> ListLabels(const QTextDocument& text) {
    std::map<int, QString> labels;
    std::map<QString, Counters> numberings;
    std::map<const QTextList*, std::optional<ListLabelPlace>> places;
    int item = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        if (list == nullptr) continue;
        auto known = places.find(list);
        if (known == places.end()) known = places.emplace(list, ListLabelPlaceOf(list->format())).first;
        const std::optional<ListLabelPlace>& place = known->second;
        if (!place) continue;
        Counters& counters = numberings[place->numbering.identity];
        meetInstance(counters, place->numbering);
        const int level = place->level;
        const ListLevelLabel& own = place->numbering.levels[level];
        const bool again = !counters.seen[level] || restarts(counters, own, level);
        counters.numbers[level] = again ? own.start : counters.numbers[level] + 1;
        counters.seen[level] = true;
        counters.latest[level] = ++item;
        labels[block.position()] = labelOf(place->numbering, counters, level);
    }
    return labels;
}

} // namespace documents
