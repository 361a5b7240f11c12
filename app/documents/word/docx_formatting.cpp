// Character marks, paragraph alignment, spacing and indents between Qt's
// formats and WordprocessingML, both ways in one place so that they stay each
// other's mirror.

#include "app/documents/word/docx_formatting.h"

#include "app/base/twips.h"
#include "app/documents/exchange/character_backgrounds.h"
#include "app/documents/exchange/paragraph_spacing.h"
#include "app/documents/word/docx_styles.h"
#include "app/documents/word/docx_xml.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextFormat>
#include <QTextOption>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace documents::docx {
namespace docx_formatting {

// Converts run marks, tabs, spacing, indents and alignment between Qt's character and block
// formats and WordprocessingML elements. Readers change only what the XML gives in a form they
// understand, so values merged earlier from a style stay where the element is silent. Small tables
// pair Qt's values with Word's names and are searched by name when reading and by Qt value when
// writing. Lengths are pixels in Qt and twips in the file, colours six hex digits. Two things
// outlast a single element: a run's highlight, held until its w:rPr has been read through, and a
// hanging indent, which ReadIndent records in the format and TakeGivenHanging later consumes.
struct Justification {
    Qt::Alignment alignment;
    const char* value;
};

// The first row of an alignment is the value written.
constexpr std::array<Justification, 8> kJustifications{{
    {Qt::AlignLeft, "left"},
    {Qt::AlignHCenter, "center"},
    {Qt::AlignRight, "right"},
    {Qt::AlignJustify, "both"},
    {Qt::AlignLeft, "start"},
    {Qt::AlignRight, "end"},
    {Qt::AlignJustify, "distribute"},
    {Qt::AlignJustify, "thaiDistribute"},
}};

// Sizes are half points; Word takes 1 to 1638 points.
constexpr int kMostHalfPoints = 3276;

// Sizes and spaces beyond 22 inches in twips are cut to it; lines of more
// than 100 times the font are taken as that.
constexpr double kMostTwips = 22 * 1440;
constexpr double kMostLinePercent = 10000;
constexpr double kTwipsPerAutoLine = 240;
// The first-line indent of a w:hanging read, in pixels, while styles and the
// paragraph's own w:ind merge; never left in a text.
constexpr int kGivenHangingProperty = QTextFormat::UserProperty + 871;

// The theme's font a value of w:asciiTheme names ("minorHAnsi", "majorBidi", ...).
QString themeFont(const QString& name, const ThemeFonts& theme) {
    // Only the prefix counts: "majorHAnsi" and "majorBidi" both give the theme's one major font. A
    // name with neither prefix gives an empty string, which fontOf takes as no font.
    if (name.startsWith(QLatin1String("major"))) return theme.major;
    if (name.startsWith(QLatin1String("minor"))) return theme.minor;
    return {};
}

// A font of its own comes before the theme's.
QString fontOf(const QXmlStreamReader& xml, const ThemeFonts& theme) {
    // An empty attribute counts as absent, so a font given only in w:hAnsi is still found.
    for (const char* name : {"ascii", "hAnsi"}) {
        if (!WordAttribute(xml, name).isEmpty()) return WordAttribute(xml, name);
    }
    // Reached only when neither direct name is given. A theme font that comes out empty does not
    // end the search, since the second attribute may still name one.
    for (const char* name : {"asciiTheme", "hAnsiTheme"}) {
        const QString font = themeFont(WordAttribute(xml, name), theme);
        if (!font.isEmpty()) return font;
    }
    // Empty tells readRunProperty to leave the families the format already has.
    return {};
}

// Nullopt for an attribute that is absent or not a plain number, so that callers can tell "not
// given" from a given 0. Numbers out of range are cut instead: -200 becomes 0 and 40000 becomes
// 31680.
std::optional<double> twipsAttribute(const QXmlStreamReader& xml, const char* name) {
    bool number = false;
    const double twips = WordAttribute(xml, name).toDouble(&number);
    if (!number) return std::nullopt;
    return std::clamp(twips, 0.0, kMostTwips);
}

// The first of the attributes the element gives (w:left, else w:start).
std::optional<double> firstTwipsAttribute(const QXmlStreamReader& xml, std::initializer_list<const char*> names) {
    // An attribute that is there but not a number is passed over like an absent one, and the next
    // name gets its turn.
    for (const char* name : names) {
        if (const std::optional<double> twips = twipsAttribute(xml, name)) return twips;
    }
    return std::nullopt;
}

// Word's lengths are whole twips, so a pixel value is rounded to the nearest one; a read and
// written length can differ from the original by that rounding.
QString twipsText(double pixels) { return QString::number(std::lround(pixels * shell::TwipsPerPixel)); }

// Searched by value when reading and by type when writing, so a tab read as "start" goes out as
// "left".
struct TabKind {
    QTextOption::TabType type;
    const char* value;
};
// The first row of a kind is the value written.
constexpr std::array<TabKind, 6> kTabKinds{{{QTextOption::LeftTab, "left"},
                                            {QTextOption::RightTab, "right"},
                                            {QTextOption::CenterTab, "center"},
                                            {QTextOption::DelimiterTab, "decimal"},
                                            {QTextOption::LeftTab, "start"},
                                            {QTextOption::RightTab, "end"}}};
// Word keeps up to 64 tab stops a paragraph.
constexpr qsizetype kMostTabs = 64;

// Needs both a readable position and a kind from the table. "bar", "num" and "clear" match no row
// and so give no tab.
std::optional<QTextOption::Tab> tabOf(const QXmlStreamReader& xml) {
    const std::optional<double> position = twipsAttribute(xml, "pos");
    const QString value = WordAttribute(xml, "val");
    for (const TabKind& kind : kTabKinds) {
        if (!position || value != QLatin1String(kind.value)) continue;
        // Qt aligns a delimiter tab at a character it must be told; here that is the full stop,
        // whatever the text's language. Other kinds carry a null character.
        const QChar delimiter = kind.type == QTextOption::DelimiterTab ? QChar(u'.') : QChar();
        return QTextOption::Tab(*position / shell::TwipsPerPixel, kind.type, delimiter);
    }
    return std::nullopt;
}

void writeTabs(QXmlStreamWriter& xml, const QTextBlockFormat& format) {
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    // Without this an empty w:tabs would be written, and the schema wants at least one w:tab in
    // it.
    if (tabs.isEmpty()) return;
    StartWordElement(xml, "tabs");
    for (const QTextOption::Tab& tab : tabs) {
        const auto kind = std::find_if(kTabKinds.begin(), kTabKinds.end(),
                                       [&tab](const TabKind& row) { return row.type == tab.type; });
        xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("tab"));
        // A type without a row would leave the iterator at the end, which must not be
        // dereferenced; such a tab goes out as a left one.
        WriteWordAttribute(xml, "val", QLatin1String(kind == kTabKinds.end() ? "left" : kind->value));
        WriteWordAttribute(xml, "pos", twipsText(tab.position));
    }
    xml.writeEndElement();
}

// The unit of a line height depends on its rule: percent for "auto", a length for the other two.
// lineOf and ReadSpacing both convert by that split and must change together.
struct LineRule {
    QTextBlockFormat::LineHeightTypes type;
    const char* value;
};
constexpr std::array<LineRule, 3> kLineRules{{{QTextBlockFormat::ProportionalHeight, "auto"},
                                              {QTextBlockFormat::FixedHeight, "exact"},
                                              {QTextBlockFormat::MinimumHeight, "atLeast"}}};

// The line height's rule and w:line; none for a height WordprocessingML has no rule for.
std::optional<std::pair<const char*, long>> lineOf(const QTextBlockFormat& format) {
    // Only a height that was set on the format is written; Qt's default stays unsaid so that the
    // style's can apply.
    if (!format.hasProperty(QTextFormat::LineHeight)) return std::nullopt;
    for (const LineRule& rule : kLineRules) {
        if (format.lineHeightType() != rule.type) continue;
        // 150 percent gives 150 * 240 / 100 = 360; fixed and minimum heights are pixels and become
        // twips.
        const double line = rule.type == QTextBlockFormat::ProportionalHeight
                                ? format.lineHeight() * kTwipsPerAutoLine / 100
                                : format.lineHeight() * shell::TwipsPerPixel;
        return std::pair(rule.value, std::lround(line));
    }
    // Reached for Qt's single height and line distance types, which have no row in kLineRules.
    return std::nullopt;
}

// Word adds the space after a paragraph and the next one's before, as the pane shows them.
void writeSpacing(QXmlStreamWriter& xml, const QTextBlockFormat& format) {
    const std::optional<std::pair<const char*, long>> line = lineOf(format);
    const std::optional<double> before = OwnSpaceBefore(format);
    // Asks whether the margin was set, not whether it is above zero: an explicit 0 has to be
    // written to override a style's space.
    const bool after = format.hasProperty(QTextFormat::BlockBottomMargin);
    if (!before && !after && !line) return;
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("spacing"));
    if (before) WriteWordAttribute(xml, "before", twipsText(*before));
    if (after) WriteWordAttribute(xml, "after", twipsText(format.bottomMargin()));
    // The element may carry spaces alone. w:line and w:lineRule go out as a pair, because the
    // number means nothing without its unit.
    if (!line) return;
    WriteWordAttribute(xml, "line", QString::number(line->second));
    WriteWordAttribute(xml, "lineRule", QLatin1String(line->first));
}

// A negative first-line indent is a hanging one.
void writeIndent(QXmlStreamWriter& xml, const QTextBlockFormat& format) {
    // As with spacing, a margin set to 0 is still written, so that it can override the indent of
    // the paragraph's style.
    const bool left = format.hasProperty(QTextFormat::BlockLeftMargin);
    const bool right = format.hasProperty(QTextFormat::BlockRightMargin);
    const bool first = format.hasProperty(QTextFormat::TextIndent);
    if (!left && !right && !first) return;
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("ind"));
    if (left) WriteWordAttribute(xml, "left", twipsText(format.leftMargin()));
    if (right) WriteWordAttribute(xml, "right", twipsText(format.rightMargin()));
    if (!first) return;
    const bool hanging = format.textIndent() < 0;
    // The attribute's name carries the sign, so the value is written positive: an indent of -24
    // pixels becomes w:hanging with the twips of 24 pixels.
    WriteWordAttribute(xml, hanging ? "hanging" : "firstLine", twipsText(std::abs(format.textIndent())));
}

void readSize(const QXmlStreamReader& xml, QTextCharFormat& format) {
    bool number = false;
    const int halfPoints = WordAttribute(xml, "val").toInt(&number);
    // 2 half points is 1 point and 3276 is 1638; 23 gives 11.5. Anything outside that, or not a
    // whole number, leaves the size as it was.
    if (number && halfPoints >= 2 && halfPoints <= kMostHalfPoints) format.setFontPointSize(halfPoints / 2.0);
}

void readColour(const QXmlStreamReader& xml, QTextCharFormat& format) {
    const QString value = WordAttribute(xml, "val");
    // The length test comes first because Qt also takes shorter and longer hex forms such as
    // "#abc". "auto" has four letters and fails it, which leaves the colour unchanged.
    if (value.size() == 6 && QColor::isValidColorName(u'#' + value)) format.setForeground(QColor(u'#' + value));
}

// What a run's shading (w:shd) fills behind it; "auto" is none.
std::optional<QColor> fillOf(const QXmlStreamReader& xml) {
    const QString fill = WordAttribute(xml, "fill");
    if (fill.size() == 6 && QColor::isValidColorName(u'#' + fill)) return QColor(u'#' + fill);
    return std::nullopt;
}

void readShading(const QXmlStreamReader& xml, QTextCharFormat& format) {
    // Set at once, while a highlight waits for the end of the w:rPr; that is how the highlight
    // comes to lie over the shading.
    if (const std::optional<QColor> fill = fillOf(xml)) format.setBackground(*fill);
}

// A run's highlight (w:highlight, one of Word's colours) is drawn over its
// shading, whichever of them its w:rPr names first; "none" takes off a
// highlight its style gives, not its own shading.
class Highlighting {
public:
    // Called for the children of one w:rPr in turn; it only notes what they say and leaves the
    // format alone until apply.
    void read(const QXmlStreamReader& xml) {
        if (IsWordElement(xml, "shd")) m_shaded = fillOf(xml).has_value();
        if (!IsWordElement(xml, "highlight")) return;
        const QString name = WordAttribute(xml, "val");
        // A brush without a style stands for "none", which differs from an m_highlight that holds
        // nothing.
        if (name == QLatin1String("none")) m_highlight = QBrush();
        if (const std::optional<QColor> colour = HighlightColourOfName(name)) m_highlight = QBrush(*colour);
    }
    void apply(QTextCharFormat& format) const {
        // A coloured highlight replaces the background in either case. "none" clears it only when
        // the run has no fill of its own: with a fill, the background is the run's shading and
        // stays; without one, it can only have come from before, such as the run's style.
        if (m_highlight && (m_highlight->style() != Qt::NoBrush || !m_shaded)) format.setBackground(*m_highlight);
    }

private:
    // Three states: nothing when no highlight was read, an empty brush for "none", a filled brush
    // for a colour.
    std::optional<QBrush> m_highlight;
    bool m_shaded = false;
};

void readVerticalAlignment(const QXmlStreamReader& xml, QTextCharFormat& format) {
    const QString value = WordAttribute(xml, "val");
    if (value == "superscript") format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (value == "subscript") format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
}

// w:caps and w:smallCaps; one turned off leaves the other in place.
void readCapitals(const QXmlStreamReader& xml, QTextCharFormat& format, QFont::Capitalization capitals) {
    if (IsToggledOn(xml)) {
        // Qt holds one capitalization per format, so turning on either kind replaces the other.
        format.setFontCapitalization(capitals);
    } else if (format.fontCapitalization() == capitals) {
        format.setFontCapitalization(QFont::MixedCase);
    }
}

// One child of w:rPr; the reader still stands on it.
void readRunProperty(const QXmlStreamReader& xml, QTextCharFormat& format, const ThemeFonts& theme) {
    // Off is stored as an explicit normal weight, not skipped: it has to beat a bold that the
    // style merged in, and switchesOf finds it later through the property.
    if (IsWordElement(xml, "b")) format.setFontWeight(IsToggledOn(xml) ? QFont::Bold : QFont::Normal);
    if (IsWordElement(xml, "i")) format.setFontItalic(IsToggledOn(xml));
    // Single and double strike share Qt's one strike-out flag, so of two such elements in a run
    // the later decides.
    if (IsWordElement(xml, "strike") || IsWordElement(xml, "dstrike")) format.setFontStrikeOut(IsToggledOn(xml));
    if (IsWordElement(xml, "caps")) readCapitals(xml, format, QFont::AllUppercase);
    if (IsWordElement(xml, "smallCaps")) readCapitals(xml, format, QFont::SmallCaps);
    // Only "none" turns the line off. Double, wavy and other kinds all become Qt's plain underline
    // and go out again as "single".
    if (IsWordElement(xml, "u")) format.setFontUnderline(WordAttribute(xml, "val") != "none");
    if (IsWordElement(xml, "rFonts") && !fontOf(xml, theme).isEmpty()) format.setFontFamilies({fontOf(xml, theme)});
    if (IsWordElement(xml, "sz")) readSize(xml, format);
    if (IsWordElement(xml, "color")) readColour(xml, format);
    if (IsWordElement(xml, "vertAlign")) readVerticalAlignment(xml, format);
    if (IsWordElement(xml, "shd")) readShading(xml, format);
}

bool isBold(const QTextCharFormat& format) {
    // Weights from DemiBold up count as bold. WordprocessingML has only on and off here, so a
    // DemiBold run is written as w:b and read back as Bold.
    return format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
}

bool isUnderlined(const QTextCharFormat& format) {
    // fontUnderline is true only for Qt's single underline; the style test adds the dashed, dotted
    // and wavy ones.
    return format.fontUnderline() || (format.hasProperty(QTextFormat::TextUnderlineStyle) &&
                                      format.underlineStyle() != QTextCharFormat::NoUnderline);
}

QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    // Word's font attributes take one name, so only the first family is written and Qt's fallbacks
    // after it are dropped.
    return families.isEmpty() ? QString() : families.first();
}

bool hasColour(const QTextCharFormat& format) {
    // A brush can be set and still paint nothing; its colour would read as black, so it must not
    // count as one.
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush;
}

QString verticalAlignmentOf(const QTextCharFormat& format) {
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) return QStringLiteral("superscript");
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) return QStringLiteral("subscript");
    return {};
}

// The w:rPr element of the capitals the format shows; null for none WordprocessingML names.
const char* capitalsElementOf(const QTextCharFormat& format) {
    if (format.fontCapitalization() == QFont::AllUppercase) return "caps";
    if (format.fontCapitalization() == QFont::SmallCaps) return "smallCaps";
    return nullptr;
}

bool hasBackground(const QTextCharFormat& format) {
    // This also covers the empty brush that a "none" highlight leaves behind: it is set, but is
    // written neither as highlight nor as shading.
    return format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush;
}

// The name of Word's highlight in the colour behind the characters; "" for
// none, and for a colour no highlight has, which goes out as shading.
QString highlightNameOf(const QTextCharFormat& format) {
    return hasBackground(format) ? HighlightNameOfColour(format.background().color()) : QString();
}

bool hasMarks(const QTextCharFormat& format) {
    // Has to name every mark WriteRunProperties can write, apart from switches said to be off. A
    // mark added there but not here would be lost on runs that have no other.
    return isBold(format) || format.fontItalic() || format.fontStrikeOut() || isUnderlined(format) ||
           !familyOf(format).isEmpty() || format.hasProperty(QTextFormat::FontPointSize) || hasColour(format) ||
           hasBackground(format) || !verticalAlignmentOf(format).isEmpty() || capitalsElementOf(format) != nullptr;
}


void writeFont(QXmlStreamWriter& xml, const QString& family) {
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("rFonts"));
    // The same family goes to Latin and complex script text, although fontOf reads back only the
    // first two attributes.
    WriteWordAttribute(xml, "ascii", family);
    WriteWordAttribute(xml, "hAnsi", family);
    WriteWordAttribute(xml, "cs", family);
}

void writeToggle(QXmlStreamWriter& xml, const char* name, bool on = true) {
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(name));
    // An on/off element without w:val means on, so the value is needed only for off.
    if (!on) WriteWordAttribute(xml, "val", QStringLiteral("0"));
}

// Bold and italics as w:rPr gives them: on, off where off is said and the
// format sets it so, else not at all.
struct Switches {
    // Nothing means the element is left out, and the style decides; false means it is written with
    // the value 0.
    std::optional<bool> bold;
    std::optional<bool> italic;
    // Tests whether the switches hold a value, not which one: a bold said to be off makes this
    // true, so that its w:rPr gets written.
    bool any() const { return bold || italic; }
};

Switches switchesOf(const QTextCharFormat& format, MarksOff off) {
    // With MarksOff::Said, a format whose weight is set to Normal gives false and is written as
    // w:b with the value 0. If no weight is set, or off marks are not asked for, it gives nothing.
    const auto switchOf = [&format, off](bool on, int property) -> std::optional<bool> {
        if (on) return true;
        if (off == MarksOff::Said && format.hasProperty(property)) return false;
        return std::nullopt;
    };
    return {switchOf(isBold(format), QTextFormat::FontWeight), switchOf(format.fontItalic(), QTextFormat::FontItalic)};
}

} // namespace docx_formatting

using namespace docx_formatting;

// w:rStyle comes first: the run's own marks go over its style's.
void ReadRunProperties(QXmlStreamReader& xml, QTextCharFormat& format, const DocxStyles* styles,
                       const ThemeFonts& theme) {
    // Lives for this one w:rPr, so a highlight or shading of one run cannot reach the next.
    Highlighting highlighting;
    while (xml.readNextStartElement()) {
        // Without a style table, or with an id the table lacks, w:rStyle is passed over and the
        // run keeps just its own marks.
        const DocxStyle* style =
            styles != nullptr && IsWordElement(xml, "rStyle") ? styles->find(WordAttribute(xml, "val")) : nullptr;
        // Merging overwrites whatever the style sets, so it suits only a w:rStyle that precedes
        // the run's own marks.
        if (style != nullptr) format.merge(style->characters);
        readRunProperty(xml, format, theme);
        highlighting.read(xml);
        // The calls above look only at attributes, so the reader still stands on the child's
        // start. Skipping to its end makes the next turn find a sibling, and the loop ends at the
        // end of w:rPr.
        xml.skipCurrentElement();
    }
    // Must follow the loop: the schema puts w:shd after w:highlight, so a highlight applied on the
    // way would be painted over by the shading.
    highlighting.apply(format);
}

// The children in the order the schema gives them: Word refuses any other.
void WriteRunProperties(QXmlStreamWriter& xml, const QTextCharFormat& format, MarksOff off) {
    const Switches switches = switchesOf(format, off);
    // Keeps an empty w:rPr out of plain runs, yet writes one whose only content is a bold or
    // italic said to be off.
    if (!hasMarks(format) && !switches.any()) return;
    StartWordElement(xml, "rPr");
    if (!familyOf(format).isEmpty()) writeFont(xml, familyOf(format));
    if (switches.bold) writeToggle(xml, "b", *switches.bold);
    if (switches.italic) writeToggle(xml, "i", *switches.italic);
    if (capitalsElementOf(format) != nullptr) writeToggle(xml, capitalsElementOf(format));
    if (format.fontStrikeOut()) writeToggle(xml, "strike");
    // Qt names a colour as "#rrggbb" in small letters; dropping the first character and raising
    // the rest gives Word's form, as in "1F4E79". Any transparency is lost.
    if (hasColour(format)) WriteWordValue(xml, "color", format.foreground().color().name().mid(1).toUpper());
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        // Sizes go out to the nearest half point: 11.5 gives 23, while 10.3 gives 21 and is read
        // back as 10.5.
        WriteWordValue(xml, "sz", QString::number(std::lround(format.fontPointSize() * 2)));
    }
    // The background goes out either as a highlight or, when its colour has no highlight name, as
    // shading further down, never as both. The two are far apart because underline stands between
    // them in the schema's order.
    const QString highlight = highlightNameOf(format);
    if (!highlight.isEmpty()) WriteWordValue(xml, "highlight", highlight);
    if (isUnderlined(format)) WriteWordValue(xml, "u", QStringLiteral("single"));
    if (hasBackground(format) && highlight.isEmpty()) WriteShading(xml, format.background().color());
    if (!verticalAlignmentOf(format).isEmpty()) WriteWordValue(xml, "vertAlign", verticalAlignmentOf(format));
    xml.writeEndElement();
}

void ReadSpacing(const QXmlStreamReader& xml, QTextBlockFormat& format) {
    // An absent attribute leaves the margin alone, so a paragraph that gives only w:after keeps
    // the space before from its style.
    if (const std::optional<double> before = twipsAttribute(xml, "before")) {
        format.setTopMargin(*before / shell::TwipsPerPixel);
    }
    if (const std::optional<double> after = twipsAttribute(xml, "after")) {
        format.setBottomMargin(*after / shell::TwipsPerPixel);
    }
    const std::optional<double> line = twipsAttribute(xml, "line");
    // Negative values have already been cut to 0 by twipsAttribute, and a height of 0 is no usable
    // line, so the earlier line height stays.
    if (!line || *line <= 0) return;
    const QString rule = WordAttribute(xml, "lineRule");
    if (rule == "exact" || rule == "atLeast") {
        format.setLineHeight(*line / shell::TwipsPerPixel,
                             rule == "exact" ? QTextBlockFormat::FixedHeight : QTextBlockFormat::MinimumHeight);
    } else {
        // Also taken when w:lineRule is absent, since "auto" is its default: 276 gives 115
        // percent. The cut at kMostTwips still lets 31680 * 100 / 240 = 13200 percent through, so
        // the second limit is needed.
        format.setLineHeight(std::min(*line * 100 / kTwipsPerAutoLine, kMostLinePercent),
                             QTextBlockFormat::ProportionalHeight);
    }
}

// w:firstLine and w:hanging exclude each other; a file that gives both has the hanging one.
void ReadIndent(const QXmlStreamReader& xml, QTextBlockFormat& format) {
    // The older w:left comes before w:start when an element gives both.
    if (const std::optional<double> left = firstTwipsAttribute(xml, {"left", "start"})) {
        format.setLeftMargin(*left / shell::TwipsPerPixel);
    }
    if (const std::optional<double> right = firstTwipsAttribute(xml, {"right", "end"})) {
        format.setRightMargin(*right / shell::TwipsPerPixel);
    }
    // Must stay before the hanging indent below, which overwrites it when both are given.
    if (const std::optional<double> first = twipsAttribute(xml, "firstLine")) {
        format.setTextIndent(*first / shell::TwipsPerPixel);
    }
    if (const std::optional<double> hanging = twipsAttribute(xml, "hanging")) {
        format.setTextIndent(-*hanging / shell::TwipsPerPixel);
        // Keeps a second copy of the negative indent that later changes to the text indent do not
        // touch, until TakeGivenHanging puts it back.
        format.setProperty(kGivenHangingProperty, format.textIndent());
    }
}

// Sets the text indent to the value ReadIndent recorded, whatever it has become since, and removes
// the record. A second call therefore returns false and changes nothing; a document's formats
// should not go out with the property still on them.
bool TakeGivenHanging(QTextBlockFormat& format) {
    if (!format.hasProperty(kGivenHangingProperty)) return false;
    format.setTextIndent(format.doubleProperty(kGivenHangingProperty));
    format.clearProperty(kGivenHangingProperty);
    return true;
}

// Bar and list tabs, and clearing a style's tab, are not kept.
void ReadTabs(QXmlStreamReader& xml, QTextBlockFormat& format) {
    QList<QTextOption::Tab> tabs;
    while (xml.readNextStartElement()) {
        const std::optional<QTextOption::Tab> tab = IsWordElement(xml, "tab") ? tabOf(xml) : std::nullopt;
        // Stops beyond 64 are dropped, but the loop goes on, because the reader has to reach the
        // end of w:tabs.
        if (tab && tabs.size() < kMostTabs) tabs.append(*tab);
        xml.skipCurrentElement();
    }
    // The stops read replace the format's whole list and are not added to it; when none could be
    // read, the earlier list stays.
    if (!tabs.isEmpty()) format.setTabPositions(tabs);
}

// Tabs, spacing and indent follow the schema's order within w:pPr, so the three calls may not be
// swapped. The caller must have the w:pPr open and write w:jc after this.
void WriteParagraphLayout(QXmlStreamWriter& xml, const QTextBlockFormat& format) {
    writeTabs(xml, format);
    writeSpacing(xml, format);
    writeIndent(xml, format);
}

void WriteShading(QXmlStreamWriter& xml, const QColor& colour) {
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("shd"));
    // The pattern "clear" shows the fill alone, with nothing drawn over it; the pattern's own
    // colour then plays no part and is left to "auto".
    WriteWordAttribute(xml, "val", QStringLiteral("clear"));
    WriteWordAttribute(xml, "color", QStringLiteral("auto"));
    WriteWordAttribute(xml, "fill", colour.name().mid(1).toUpper());
}

QString JustificationOf(Qt::Alignment alignment) {
    for (const Justification& row : kJustifications) {
        // The mask takes off vertical flags, so right-aligned and vertically centred still finds
        // "right". AlignJustify finds "both" first, which is why that row stands above
        // "distribute".
        if (row.alignment == (alignment & Qt::AlignHorizontal_Mask)) return QString::fromLatin1(row.value);
    }
    // Empty when no horizontal alignment matches a row, so the caller can tell it from a real
    // "left".
    return {};
}

Qt::Alignment AlignmentOfJustification(const QString& value) {
    for (const Justification& row : kJustifications) {
        if (value == QLatin1String(row.value)) return row.alignment;
    }
    // An absent or unknown value counts as left, the default in Word for text that runs left to
    // right.
    return Qt::AlignLeft;
}

} // namespace documents::docx
