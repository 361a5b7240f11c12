// Reading the numbering part: the abstract definitions' levels first, then
// the instances that use them. Levels' number formats become Qt's list
// styles: bullets by their character, numbers by their kind; their indents
// are kept for the lists' depths. Writing one: a definition and an instance
// for each list of the text.

#include "app/documents/docx_numbering.h"

#include "app/documents/docx_xml.h"

#include <QTextList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <utility>

namespace documents::docx {
namespace docx_numbering {

using Levels = std::map<int, DocxNumbering::Level>;

// Turns the numbering XML into a map from instance id to levels, and writes such XML for a text's
// lists. ReadDocxNumbering gathers definitions and instances apart and joins them only after the
// whole part has parsed; listFormat and indentOf then look references up in the joined map. Each
// reading helper starts on an element and must leave the reader at that element's end, or the
// caller's loop over siblings goes astray. When writing, referenceOf has to be called for the
// lists before numberingPart, because that call is what enters a list in m_numbers.
struct NumberFormat {
    const char* name;
    QTextListFormat::Style style;
};
// Consulted for reading only; writeLevel takes the format name from ListKindOf, so a kind added
// here is not thereby written.
constexpr std::array<NumberFormat, 5> kNumberFormats{{{"decimal", QTextListFormat::ListDecimal},
                                                      {"lowerLetter", QTextListFormat::ListLowerAlpha},
                                                      {"upperLetter", QTextListFormat::ListUpperAlpha},
                                                      {"lowerRoman", QTextListFormat::ListLowerRoman},
                                                      {"upperRoman", QTextListFormat::ListUpperRoman}}};
// The widest page Word lays out, 22 inches in twips: no indent lies further either way.
constexpr int32_t kMostIndentTwips = 22 * 1440;

// A level's style; none for "none"; bullets by their character, numbers of a kind Qt lacks as decimals.
std::optional<QTextListFormat::Style> styleOf(const QString& format, const QString& text, int level) {
    // Without a style readLevel stores no level, so a reference to it later finds no list format
    // and no indent.
    if (format == "none") return std::nullopt;
    if (format == "bullet") return BulletStyleOf(text, level);
    for (const NumberFormat& row : kNumberFormats) {
        if (format == QLatin1String(row.name)) return row.style;
    }
    return QTextListFormat::ListDecimal;
}

// Accepts 0 up to kMostListLevels - 1. Text that is not a number is told apart from a real 0,
// because the callers differ: readLevel drops such a level, while ReadListReference falls back to
// level 0.
std::optional<int> levelOf(const QString& value) {
    bool number = false;
    const int level = value.toInt(&number);
    if (!number || level < 0 || level >= kMostListLevels) return std::nullopt;
    return level;
}

// A level's paragraph properties: its text indent.
std::optional<int32_t> readLevelIndent(QXmlStreamReader& xml) {
    std::optional<int32_t> indent;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "ind")) {
            // ReadTextIndent already moves to the end of w:ind, so the skip belongs in the other
            // branch only; a second skip would swallow the rest of the enclosing w:pPr. If w:ind
            // occurs twice, the last one counts.
            indent = ReadTextIndent(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return indent;
}

// A w:lvl element: its number format (bullets when it names none), its text and its indent.
void readLevel(QXmlStreamReader& xml, Levels& levels) {
    // The attribute has to be taken before the loop, since the reader exposes only the attributes
    // of the element it currently stands on.
    const std::optional<int> level = levelOf(WordAttribute(xml, "ilvl"));
    QString format = QStringLiteral("bullet");
    QString text;
    std::optional<int32_t> indent;
    while (xml.readNextStartElement()) {
        // Reading an attribute does not advance the reader, so w:numFmt and w:lvlText still go
        // through the skip below, unlike w:pPr, which its helper consumes.
        if (IsWordElement(xml, "numFmt")) format = WordAttribute(xml, "val");
        if (IsWordElement(xml, "lvlText")) text = WordAttribute(xml, "val");
        if (IsWordElement(xml, "pPr")) {
            indent = readLevelIndent(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    // Checked only after the children are consumed, so that a level with a bad number still leaves
    // the reader at the end of its w:lvl and the next level can be read.
    if (!level) return;
    if (const std::optional<QTextListFormat::Style> style = styleOf(format, text, *level)) {
        levels[*level] = {*style, indent};
    }
}

Levels readAbstract(QXmlStreamReader& xml) {
    Levels levels;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "lvl")) {
            readLevel(xml, levels);
        } else {
            xml.skipCurrentElement();
        }
    }
    return levels;
}

// Everything but the definition's id is skipped, w:lvlOverride included, so instances of one
// definition end up with equal levels.
QString readInstanceDefinition(QXmlStreamReader& xml) {
    QString definition;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "abstractNumId")) definition = WordAttribute(xml, "val");
        xml.skipCurrentElement();
    }
    return definition;
}

// A number level's text: "%1." shows level 0's number with the list's prefix and suffix.
QString levelText(const QTextListFormat& format, const ListKind& kind, int level) {
    if (kind.bullet != 0) return QString(QChar(kind.bullet));
    // Word's placeholders count from 1 and levels from 0: level 2 with prefix "(" and suffix ")"
    // becomes "(%3)".
    return format.numberPrefix() + u'%' + QString::number(level + 1) + ListNumberSuffix(format);
}

void writeLevel(QXmlStreamWriter& xml, const QTextListFormat& format, int level) {
    const ListKind& kind = ListKindOf(format.style());
    StartWordElement(xml, "lvl");
    WriteWordAttribute(xml, "ilvl", QString::number(level));
    // The children follow the order the schema fixes for w:lvl: start, numFmt, lvlText, lvlJc,
    // then pPr. Keep it when adding one.
    WriteWordValue(xml, "start", QStringLiteral("1"));
    WriteWordValue(xml, "numFmt", QLatin1String(kind.wordFormat));
    WriteWordValue(xml, "lvlText", levelText(format, kind, level));
    WriteWordValue(xml, "lvlJc", QStringLiteral("left"));
    StartWordElement(xml, "pPr");
    StartWordElement(xml, "ind");
    // The left indent places the item's text; the hanging amount pulls the first line, with its
    // number or bullet, back from there.
    WriteWordAttribute(xml, "left", QString::number(ListLevelIndentTwips(level)));
    WriteWordAttribute(xml, "hanging", QString::number(kListHangingTwips));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace docx_numbering

ListReference ReadListReference(QXmlStreamReader& xml) {
    ListReference reference;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "numId")) reference.instance = WordAttribute(xml, "val");
        // A missing, malformed or out-of-range level counts as level 0, so the paragraph stays in
        // its list.
        if (IsWordElement(xml, "ilvl")) reference.level = docx_numbering::levelOf(WordAttribute(xml, "val")).value_or(0);
        xml.skipCurrentElement();
    }
    return reference;
}

std::optional<int32_t> ReadTextIndent(QXmlStreamReader& xml) {
    // The value is copied out before skipCurrentElement, which moves the reader off the
    // attributes. The start side is consulted only when left is absent or empty.
    QString value = WordAttribute(xml, "left");
    if (value.isEmpty()) value = WordAttribute(xml, "start");
    xml.skipCurrentElement();
    bool number = false;
    // Parsed in 64 bits so that a number too large for int32_t is still clamped rather than
    // rejected: 5000000000 becomes 31680 and -40000 becomes -31680. The clamp also makes the
    // narrowing cast lossless.
    const int64_t twips = value.toLongLong(&number);
    if (!number) return std::nullopt;
    using docx_numbering::kMostIndentTwips;
    return static_cast<int32_t>(std::clamp<int64_t>(twips, -kMostIndentTwips, kMostIndentTwips));
}

void WriteListReference(QXmlStreamWriter& xml, const ListReference& reference) {
    StartWordElement(xml, "numPr");
    WriteWordValue(xml, "ilvl", QString::number(reference.level));
    WriteWordValue(xml, "numId", reference.instance);
    xml.writeEndElement();
}

// The pointer leads into m_instances, so it must not outlive this object.
const DocxNumbering::Level* DocxNumbering::levelOf(const ListReference& reference) const {
    const auto instance = m_instances.find(reference.instance);
    if (instance == m_instances.end()) return nullptr;
    const auto level = instance->second.find(reference.level);
    return level == instance->second.end() ? nullptr : &level->second;
}

std::optional<QTextListFormat> DocxNumbering::listFormat(const ListReference& reference) const {
    const Level* level = levelOf(reference);
    if (level == nullptr) return std::nullopt;
    QTextListFormat format;
    format.setStyle(level->style);
    // Qt's list indent starts at 1 where Word's level starts at 0: level 0 gets indent 1, level 2
    // gets indent 3.
    format.setIndent(reference.level + 1);
    return format;
}

// None has two meanings here: the reference is unknown, or its level exists but sets no indent.
std::optional<int32_t> DocxNumbering::indentOf(const ListReference& reference) const {
    const Level* level = levelOf(reference);
    return level == nullptr ? std::nullopt : level->indent;
}

DocxNumbering ReadDocxNumbering(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    if (!OpenRootElement(xml) || !IsWordElement(xml, "numbering")) return {};
    std::map<QString, docx_numbering::Levels> definitions;
    std::map<QString, QString> instances;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "abstractNum")) {
            // Taken before readAbstract moves the reader on. A repeated id replaces the earlier
            // definition.
            const QString id = WordAttribute(xml, "abstractNumId");
            definitions[id] = docx_numbering::readAbstract(xml);
        } else if (IsWordElement(xml, "num")) {
            const QString id = WordAttribute(xml, "numId");
            instances[id] = docx_numbering::readInstanceDefinition(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    DocxNumbering numbering;
    // An error anywhere discards everything gathered, so a truncated part yields no lists instead
    // of some of them.
    if (xml.hasError()) return numbering;
    for (const auto& [instance, definition] : instances) {
        const auto levels = definitions.find(definition);
        // Instance "0" is never stored, so looking it up gives no list. Instances naming an
        // unknown definition are left out too. The levels are copied, as the definitions map ends
        // with this function.
        if (instance != "0" && levels != definitions.end()) numbering.m_instances[instance] = levels->second;
    }
    return numbering;
}

ListReference DocxListWriter::referenceOf(const QTextList& list) {
    return {QString::number(m_numbers.numberOf(list)), ListLevelOf(list.format())};
}

// Word wants every definition before the first instance.
QByteArray DocxListWriter::numberingPart() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared ahead of the root's start tag, so that the declaration lands on the root and covers
    // the whole part.
    xml.writeNamespace(QLatin1String(kWordNamespace), QStringLiteral("w"));
    StartWordElement(xml, "numbering");
    const std::vector<const QTextList*>& lists = m_numbers.lists();
    for (size_t index = 0; index < lists.size(); ++index) {
        StartWordElement(xml, "abstractNum");
        // Ids are the index plus 1, which must agree with the numbers referenceOf hands out and
        // keeps "0" free for "no list".
        WriteWordAttribute(xml, "abstractNumId", QString::number(index + 1));
        // Each definition carries all the levels, whichever ones the text uses, so a reference to
        // any level in range resolves.
        for (int level = 0; level < kMostListLevels; ++level) {
            docx_numbering::writeLevel(xml, lists[index]->format(), level);
        }
        xml.writeEndElement();
    }
    for (size_t index = 0; index < lists.size(); ++index) {
        StartWordElement(xml, "num");
        WriteWordAttribute(xml, "numId", QString::number(index + 1));
        WriteWordValue(xml, "abstractNumId", QString::number(index + 1));
        xml.writeEndElement();
    }
    // Also closes the numbering element, which has no end call of its own.
    xml.writeEndDocument();
    return bytes;
}

} // namespace documents::docx
