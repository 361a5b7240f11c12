// Reading the styles part: the document's default marks, the default
// paragraph style, each w:style's own marks, alignment, spacing, contextual
// spacing, list, heading level, table borders, cells' place of text, band
// sizes and conditional formats first, then each resolved along its chain of
// w:basedOn, which a damaged part may make endless: the chain is followed a
// fixed number of steps; the theme's fonts they name. Writing ours: the
// defaults, Normal and the headings.

#include "app/documents/word/docx_styles.h"

#include "app/documents/word/docx_alignments.h"
#include "app/documents/word/docx_content.h"
#include "app/documents/word/docx_formatting.h"
#include "app/documents/word/docx_xml.h"
#include "app/documents/exchange/heading_styles.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <vector>

namespace documents::docx {
namespace docx_styles {

// Word nests styles a few deep; a longer chain is cut there.
constexpr int kMostAncestors = 16;
constexpr auto kMainDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
// w:outlineLvl counts from 0; 9 is body text.
constexpr int kMostOutlineLevel = 8;
// Word's size where neither the defaults nor a style gives one (w:sz 20).
constexpr double kWordPointSize = 10;

struct OwnStyle {
    QString basedOn;
    DocxStyle own;
};

int headingOfOutlineLevel(const QString& value) {
    bool number = false;
    const int level = value.toInt(&number);
    return number && level >= 0 && level <= kMostOutlineLevel ? level + 1 : 0;
}

void readParagraphProperties(QXmlStreamReader& xml, DocxStyle& style) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "spacing")) ReadSpacing(xml, style.spacing);
        if (IsWordElement(xml, "ind")) ReadIndent(xml, style.spacing);
        if (IsWordElement(xml, "jc")) style.alignment = AlignmentOfJustification(WordAttribute(xml, "val"));
        if (IsWordElement(xml, "outlineLvl")) style.headingLevel = headingOfOutlineLevel(WordAttribute(xml, "val"));
        if (IsWordElement(xml, "contextualSpacing")) style.contextualSpacing = IsToggledOn(xml);
        if (IsWordElement(xml, "numPr")) {
            style.list = ReadListReference(xml);
        } else if (IsWordElement(xml, "tabs")) {
            ReadTabs(xml, style.spacing);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Of a table style's properties, its borders and band sizes.
void readTableProperties(QXmlStreamReader& xml, DocxStyle& style) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "tblBorders")) {
            style.tableBorders = ReadWordBorders(xml);
        } else if (!ReadTableBandSize(xml, style.tableBands)) {
            xml.skipCurrentElement();
        }
    }
}

// A conditional part's cell properties: where its cells put their text
// between top and bottom, their shading and borders.
void readPartCellProperties(QXmlStreamReader& xml, TableStylePart& part) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "vAlign")) part.cellAlignment = ReadCellAlignment(xml);
        if (IsWordElement(xml, "shd")) part.shading = ShadingColour(xml);
        if (IsWordElement(xml, "tcBorders")) {
            part.borders = ReadWordBorders(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A w:tblStylePr: the run and paragraph properties and the cell properties of the part it names.
void readTableStylePart(QXmlStreamReader& xml, DocxStyle& style, const ThemeFonts& theme) {
    const std::optional<TablePart> kind = TablePartOfType(WordAttribute(xml, "type"));
    if (!kind) return xml.skipCurrentElement();
    TableStylePart& part = style.tableParts[*kind];
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "rPr")) {
            ReadRunProperties(xml, part.characters, nullptr, theme);
        } else if (IsWordElement(xml, "pPr")) {
            DocxStyle paragraph;
            readParagraphProperties(xml, paragraph);
            part.spacing = paragraph.spacing;
            part.alignment = paragraph.alignment;
        } else if (IsWordElement(xml, "tcPr")) {
            readPartCellProperties(xml, part);
        } else {
            xml.skipCurrentElement();
        }
    }
}

OwnStyle readStyle(QXmlStreamReader& xml, const ThemeFonts& theme) {
    OwnStyle style;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "basedOn")) style.basedOn = WordAttribute(xml, "val");
        if (IsWordElement(xml, "name") && style.own.headingLevel == 0) {
            style.own.headingLevel = HeadingLevelOfStyleName(WordAttribute(xml, "val"));
        }
        if (IsWordElement(xml, "rPr")) {
            ReadRunProperties(xml, style.own.characters, nullptr, theme);
        } else if (IsWordElement(xml, "pPr")) {
            readParagraphProperties(xml, style.own);
        } else if (IsWordElement(xml, "tblPr")) {
            readTableProperties(xml, style.own);
        } else if (IsWordElement(xml, "tcPr")) {
            // Of the whole table's cell properties, where its cells put their text.
            TableStylePart whole;
            readPartCellProperties(xml, whole);
            style.own.cellAlignment = whole.cellAlignment;
        } else if (IsWordElement(xml, "tblStylePr")) {
            readTableStylePart(xml, style.own, theme);
        } else {
            xml.skipCurrentElement();
        }
    }
    return style;
}

struct OwnStyles {
    std::map<QString, OwnStyle> styles;
    QString defaultParagraphStyle;  // the first paragraph style marked w:default
    QTextCharFormat defaults;
    QTextBlockFormat paragraphDefaults;
};

// The properties (w:rPr or w:pPr) inside w:rPrDefault or w:pPrDefault.
void readDefault(QXmlStreamReader& xml, OwnStyles& own, const ThemeFonts& theme) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "rPr")) {
            ReadRunProperties(xml, own.defaults, nullptr, theme);
        } else if (IsWordElement(xml, "pPr")) {
            DocxStyle paragraph;
            readParagraphProperties(xml, paragraph);
            own.paragraphDefaults = paragraph.spacing;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// w:docDefaults: the marks of its w:rPrDefault, the spacing of its w:pPrDefault.
void readDefaults(QXmlStreamReader& xml, OwnStyles& own, const ThemeFonts& theme) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "rPrDefault") || IsWordElement(xml, "pPrDefault")) {
            readDefault(xml, own, theme);
        } else {
            xml.skipCurrentElement();
        }
    }
}

bool isDefaultParagraphStyle(const QXmlStreamReader& xml) {
    const QString marked = WordAttribute(xml, "default");
    return WordAttribute(xml, "type") == "paragraph" && (marked == "1" || marked == "true" || marked == "on");
}

OwnStyles readOwnStyles(const QByteArray& bytes, const ThemeFonts& theme) {
    QXmlStreamReader xml(bytes);
    OwnStyles own;
    if (!OpenRootElement(xml) || !IsWordElement(xml, "styles")) return {};
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "style")) {
            const QString id = WordAttribute(xml, "styleId");
            if (isDefaultParagraphStyle(xml) && own.defaultParagraphStyle.isEmpty()) own.defaultParagraphStyle = id;
            own.styles[id] = readStyle(xml, theme);
        } else if (IsWordElement(xml, "docDefaults")) {
            readDefaults(xml, own, theme);
        } else {
            xml.skipCurrentElement();
        }
    }
    return xml.hasError() ? OwnStyles() : own;
}

// The style's ancestors' marks first, its own last, so that its own win.
DocxStyle resolved(const std::map<QString, OwnStyle>& styles, const OwnStyle& style) {
    std::vector<const OwnStyle*> chain{&style};
    for (int step = 0; step < kMostAncestors; ++step) {
        const auto parent = styles.find(chain.back()->basedOn);
        if (chain.back()->basedOn.isEmpty() || parent == styles.end()) break;
        chain.push_back(&parent->second);
    }
    DocxStyle result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        result.characters.merge((*it)->own.characters);
        if ((*it)->own.alignment) result.alignment = (*it)->own.alignment;
        result.spacing.merge((*it)->own.spacing);
        if ((*it)->own.list) result.list = (*it)->own.list;
        if ((*it)->own.headingLevel > 0) result.headingLevel = (*it)->own.headingLevel;
        if ((*it)->own.contextualSpacing) result.contextualSpacing = (*it)->own.contextualSpacing;
        result.tableBorders.takeOver((*it)->own.tableBorders);
        if ((*it)->own.cellAlignment) result.cellAlignment = (*it)->own.cellAlignment;
        MergeTableStyleParts(result.tableParts, (*it)->own.tableParts);
        result.tableBands.takeOver((*it)->own.tableBands);
    }
    return result;
}

// A paragraph style's element with its name; the default one is what paragraphs without a style take.
void writeStyleStart(QXmlStreamWriter& xml, const QString& id, const QString& name, bool isDefault) {
    StartWordElement(xml, "style");
    WriteWordAttribute(xml, "type", QStringLiteral("paragraph"));
    if (isDefault) WriteWordAttribute(xml, "default", QStringLiteral("1"));
    WriteWordAttribute(xml, "styleId", id);
    WriteWordValue(xml, "name", name);
}

// Word's own names and ids; the level's outline level makes it a heading to
// any reader, the size and weight its look (regular said, over a reader's
// own bold heading), its numbering its label.
void writeHeadingStyle(QXmlStreamWriter& xml, int level, HeadingLook look, const std::optional<ListReference>& list) {
    writeStyleStart(xml, HeadingStyleId(level), QStringLiteral("heading %1").arg(level), false);
    WriteWordValue(xml, "basedOn", QStringLiteral("Normal"));
    WriteWordValue(xml, "next", QStringLiteral("Normal"));
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("qFormat"));
    StartWordElement(xml, "pPr");
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("keepNext"));
    if (list) WriteListReference(xml, *list);
    WriteWordValue(xml, "outlineLvl", QString::number(level - 1));
    xml.writeEndElement();
    QTextCharFormat characters;
    characters.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    characters.setFontPointSize(look.pointSize);
    WriteRunProperties(xml, characters, MarksOff::Said);
    xml.writeEndElement();
}

void writeDefaults(QXmlStreamWriter& xml, const QFont& font) {
    for (const char* element : {"docDefaults", "rPrDefault", "rPr"}) StartWordElement(xml, element);
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("rFonts"));
    for (const char* script : {"ascii", "hAnsi", "cs"}) WriteWordAttribute(xml, script, font.family());
    const long halfPoints = std::lround(font.pointSizeF() * 2);
    if (halfPoints > 0) WriteWordValue(xml, "sz", QString::number(halfPoints));
    xml.writeEndElement();
    xml.writeEndElement();
    for (const char* element : {"pPrDefault", "pPr"}) StartWordElement(xml, element);
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("spacing"));
    WriteWordAttribute(xml, "before", QStringLiteral("0"));
    WriteWordAttribute(xml, "after", QStringLiteral("0"));
    WriteWordAttribute(xml, "line", QStringLiteral("240"));
    WriteWordAttribute(xml, "lineRule", QStringLiteral("auto"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace docx_styles

DocxStyles::DocxStyles() { m_defaults.setFontPointSize(docx_styles::kWordPointSize); }

const DocxStyle* DocxStyles::find(const QString& id) const {
    const auto style = m_styles.find(id);
    return style == m_styles.end() ? nullptr : &style->second;
}

QString DocxStyles::paragraphStyleId(const QString& id) const {
    if (!id.isEmpty() && m_styles.count(id) != 0) return id;
    return m_styles.count(m_defaultParagraphStyle) != 0 ? m_defaultParagraphStyle : QString();
}

DocxStyles ReadDocxStyles(const QByteArray& xml, const ThemeFonts& theme) {
    const docx_styles::OwnStyles own = docx_styles::readOwnStyles(xml, theme);
    DocxStyles styles;
    for (const auto& entry : own.styles) styles.m_styles[entry.first] = docx_styles::resolved(own.styles, entry.second);
    styles.m_defaultParagraphStyle = own.defaultParagraphStyle;
    styles.m_defaults.merge(own.defaults);
    styles.m_paragraphDefaults = own.paragraphDefaults;
    styles.m_theme = theme;
    return styles;
}

// a:theme/a:themeElements/a:fontScheme/a:majorFont|a:minorFont/a:latin@typeface, wherever they nest.
ThemeFonts ReadThemeFonts(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    ThemeFonts fonts;
    QString* font = nullptr;
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
        if (!xml.isStartElement() || xml.namespaceUri() != QLatin1String(docx_styles::kMainDrawingNamespace)) continue;
        if (xml.name() == QLatin1String("majorFont")) font = &fonts.major;
        if (xml.name() == QLatin1String("minorFont")) font = &fonts.minor;
        if (xml.name() == QLatin1String("latin") && font != nullptr && font->isEmpty()) {
            *font = xml.attributes().value(QLatin1String("typeface")).toString();
        }
    }
    return xml.hasError() ? ThemeFonts() : fonts;
}

QString HeadingStyleId(int level) { return QStringLiteral("Heading%1").arg(level); }

QByteArray WriteDocxStyles(const QFont& font, const HeadingLooks& headingLooks, const HeadingStyleLists& headingLists) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(QLatin1String(kWordNamespace), QStringLiteral("w"));
    StartWordElement(xml, "styles");
    docx_styles::writeDefaults(xml, font);
    docx_styles::writeStyleStart(xml, QStringLiteral("Normal"), QStringLiteral("Normal"), true);
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String("qFormat"));
    xml.writeEndElement();
    for (int level = 1; level <= kWrittenHeadingLevels; ++level) {
        docx_styles::writeHeadingStyle(xml, level, headingLooks[size_t(level - 1)], headingLists[size_t(level - 1)]);
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace documents::docx
