// Character marks and paragraph alignment between Qt's formats and
// WordprocessingML, both ways in one place so that they stay each other's mirror.

#include "app/documents/docx_formatting.h"

#include "app/documents/docx_styles.h"
#include "app/documents/docx_xml.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <cmath>

namespace documents::docx {
namespace docx_formatting {

// Maps run marks and paragraph alignment between QTextCharFormat and WordprocessingML. On reading,
// ReadRunProperties passes each child of w:rPr to readRunProperty, which sets only the property
// that child names, over whatever the format already holds. On writing, the small predicates
// decide which marks a format has, and hasMarks uses them to leave out an empty w:rPr. Alignment
// goes both ways through one table of these rows, searched from the top.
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

// The ascii font speaks for the whole run, since the format is given one family; hAnsi counts only
// when ascii is absent or empty.
QString fontOf(const QXmlStreamReader& xml) {
    const QString ascii = WordAttribute(xml, "ascii");
    return ascii.isEmpty() ? WordAttribute(xml, "hAnsi") : ascii;
}

void readSize(const QXmlStreamReader& xml, QTextCharFormat& format) {
    bool number = false;
    const int halfPoints = WordAttribute(xml, "val").toInt(&number);
    // Half points become points, 21 giving 10.5. A value that is no number or lies outside 2 to
    // 3276 leaves the size as it was.
    if (number && halfPoints >= 2 && halfPoints <= kMostHalfPoints) format.setFontPointSize(halfPoints / 2.0);
}

void readColour(const QXmlStreamReader& xml, QTextCharFormat& format) {
    const QString value = WordAttribute(xml, "val");
    // The length test keeps out the other lengths that Qt accepts after a #, such as three digits;
    // auto fails it too and leaves the colour unchanged.
    if (value.size() == 6 && QColor::isValidColorName(u'#' + value)) format.setForeground(QColor(u'#' + value));
}

void readVerticalAlignment(const QXmlStreamReader& xml, QTextCharFormat& format) {
    const QString value = WordAttribute(xml, "val");
    if (value == "superscript") format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (value == "subscript") format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
}

// One child of w:rPr; the reader still stands on it.
void readRunProperty(const QXmlStreamReader& xml, QTextCharFormat& format) {
    // An element toggled off sets Normal instead of nothing, so that a run can undo the bold of a
    // style merged before it.
    if (IsWordElement(xml, "b")) format.setFontWeight(IsToggledOn(xml) ? QFont::Bold : QFont::Normal);
    if (IsWordElement(xml, "i")) format.setFontItalic(IsToggledOn(xml));
    if (IsWordElement(xml, "strike") || IsWordElement(xml, "dstrike")) format.setFontStrikeOut(IsToggledOn(xml));
    if (IsWordElement(xml, "u")) format.setFontUnderline(WordAttribute(xml, "val") != "none");
    if (IsWordElement(xml, "rFonts") && !fontOf(xml).isEmpty()) format.setFontFamilies({fontOf(xml)});
    if (IsWordElement(xml, "sz")) readSize(xml, format);
    if (IsWordElement(xml, "color")) readColour(xml, format);
    if (IsWordElement(xml, "vertAlign")) readVerticalAlignment(xml, format);
}

bool isBold(const QTextCharFormat& format) {
    // Weights from DemiBold up are written as w:b and so come back as Bold.
    return format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
}

bool isUnderlined(const QTextCharFormat& format) {
    // Covers styles such as wavy or dotted as well, which WriteRunProperties then writes as
    // single.
    return format.fontUnderline() || (format.hasProperty(QTextFormat::TextUnderlineStyle) &&
                                      format.underlineStyle() != QTextCharFormat::NoUnderline);
}

QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

bool hasColour(const QTextCharFormat& format) {
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush;
}

QString verticalAlignmentOf(const QTextCharFormat& format) {
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) return QStringLiteral("superscript");
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) return QStringLiteral("subscript");
    return {};
}

// Must test every mark that WriteRunProperties writes; a mark left out here would be lost from a
// run that has no other.
bool hasMarks(const QTextCharFormat& format) {
    return isBold(format) || format.fontItalic() || format.fontStrikeOut() || isUnderlined(format) ||
           !familyOf(format).isEmpty() || format.hasProperty(QTextFormat::FontPointSize) || hasColour(format) ||
           !verticalAlignmentOf(format).isEmpty();
}

void writeFont(QXmlStreamWriter& xml, const QString& family) {
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("rFonts"));
    WriteWordAttribute(xml, "ascii", family);
    WriteWordAttribute(xml, "hAnsi", family);
    WriteWordAttribute(xml, "cs", family);
}

void writeToggle(QXmlStreamWriter& xml, const char* name) {
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(name));
}

} // namespace docx_formatting

using namespace docx_formatting;

// w:rStyle comes first: the run's own marks go over its style's.
void ReadRunProperties(QXmlStreamReader& xml, QTextCharFormat& format, const DocxStyles* styles) {
    while (xml.readNextStartElement()) {
        // Stays null for any child but w:rStyle and when the caller passes no styles; the merge is
        // then skipped.
        const DocxStyle* style =
            styles != nullptr && IsWordElement(xml, "rStyle") ? styles->find(WordAttribute(xml, "val")) : nullptr;
        if (style != nullptr) format.merge(style->characters);
        readRunProperty(xml, format);
        xml.skipCurrentElement();
    }
}

// The children in the order the schema gives them: Word refuses any other.
void WriteRunProperties(QXmlStreamWriter& xml, const QTextCharFormat& format) {
    if (!hasMarks(format)) return;
    StartWordElement(xml, "rPr");
    if (!familyOf(format).isEmpty()) writeFont(xml, familyOf(format));
    if (isBold(format)) writeToggle(xml, "b");
    if (format.fontItalic()) writeToggle(xml, "i");
    if (format.fontStrikeOut()) writeToggle(xml, "strike");
    // name gives #ff8000, which becomes FF8000: no # and six digits, the form readColour accepts.
    if (hasColour(format)) WriteWordValue(xml, "color", format.foreground().color().name().mid(1).toUpper());
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        // Rounded to whole half points: 10.5 points give 21, and 10.3 give 20.6 and so 21.
        WriteWordValue(xml, "sz", QString::number(std::lround(format.fontPointSize() * 2)));
    }
    if (isUnderlined(format)) WriteWordValue(xml, "u", QStringLiteral("single"));
    if (!verticalAlignmentOf(format).isEmpty()) WriteWordValue(xml, "vertAlign", verticalAlignmentOf(format));
    xml.writeEndElement();
}

QString JustificationOf(Qt::Alignment alignment) {
    for (const Justification& row : kJustifications) {
        // The mask drops the vertical flags, so right combined with vertically centred still gives
        // right. An alignment without a matching row gives an empty string.
        if (row.alignment == (alignment & Qt::AlignHorizontal_Mask)) return QString::fromLatin1(row.value);
    }
    return {};
}

Qt::Alignment AlignmentOfJustification(const QString& value) {
    for (const Justification& row : kJustifications) {
        if (value == QLatin1String(row.value)) return row.alignment;
    }
    // An unknown or empty value counts as left.
    return Qt::AlignLeft;
}

} // namespace documents::docx
