// Reading the numbering part: the abstract definitions' levels first, then
// the instances that use them with their overrides. Each level keeps its
// number format, label text, start, restart, indent and its labels'
// characters; the instances of a definition count on together, as Word
// counts them, one that starts a level anew (w:startOverride) starting it
// at its first item. Writing one:
// a definition for each numbering of the text, an instance for it, and one
// for each set of levels of their own that its lists give.

#include "app/documents/word/docx_numbering.h"

#include "app/documents/exchange/symbol_fonts.h"
#include "app/documents/word/docx_content.h"
#include "app/documents/word/docx_formatting.h"
#include "app/documents/word/docx_styles.h"
#include "app/documents/word/docx_xml.h"

#include <QTextCharFormat>
#include <QTextList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdlib>

namespace documents::docx {
namespace docx_numbering {

using Levels = DocxNumbering::Levels;
using Level = DocxNumbering::Level;

// The widest page Word lays out, 22 inches in twips: no indent lies further either way.
constexpr int32_t kMostIndentTwips = 22 * 1440;
// Start values past this are no list's, and a level's text is its number's parts or its bullet.
constexpr int kMostStart = 32767;
constexpr qsizetype kMostLevelText = 64;

std::optional<int> levelOf(const QString& value) {
    bool number = false;
    const int level = value.toInt(&number);
    if (!number || level < 0 || level >= kMostListLevels) return std::nullopt;
    return level;
}

std::optional<int> numberOf(const QString& value, int low, int high) {
    bool number = false;
    const int read = value.toInt(&number);
    if (!number) return std::nullopt;
    return std::clamp(read, low, high);
}

// A level's paragraph properties: its text indent and hanging, each where given.
void readLevelIndent(QXmlStreamReader& xml, Level& level) {
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "ind")) {
            level.label.hanging = ReadHanging(xml).value_or(level.label.hanging);
            if (const std::optional<int32_t> indent = ReadTextIndent(xml)) level.indent = indent;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A level's alignment (w:lvlJc); Word's "start" and "end" too.
LabelAlignment alignmentOf(const QString& value) {
    if (value == QLatin1String("right") || value == QLatin1String("end")) return LabelAlignment::Right;
    if (value == QLatin1String("center")) return LabelAlignment::Centre;
    return LabelAlignment::Left;
}

LabelFollower followerOf(const QString& value) {
    if (value == QLatin1String("space")) return LabelFollower::Space;
    if (value == QLatin1String("nothing")) return LabelFollower::Nothing;
    return LabelFollower::Tab;
}

// A w:numFmt's format; Word's own ("custom", as w14 names it) where it is one of zero-padded numbers.
std::optional<QString> numberFormatOf(const QXmlStreamReader& xml) {
    const QString format = WordAttribute(xml, "val");
    if (format != QLatin1String("custom")) return format;
    const QString custom = WordAttribute(xml, "format");
    return ZeroPaddedWidth(custom) > 0 ? std::optional(custom) : std::nullopt;
}

// The number format of an alternative, if it gives one that we count.
std::optional<QString> alternativeNumberFormat(QXmlStreamReader& xml) {
    std::optional<QString> format;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "numFmt")) format = numberFormatOf(xml);
        xml.skipCurrentElement();
    }
    return format;
}

// Word 2010 and later write a number format of their own in alternatives
// (mc:AlternateContent) with a fallback: the first alternative we understand
// whose format we count gives it, else the fallback.
void readWrappedNumberFormat(QXmlStreamReader& xml, ListLevelLabel& label) {
    std::optional<QString> chosen;
    while (xml.readNextStartElement()) {
        const bool choice = IsCompatibilityElement(xml, "Choice") && IsUnderstoodChoice(xml);
        if (!choice && !IsCompatibilityElement(xml, "Fallback")) {
            xml.skipCurrentElement();
            continue;
        }
        const std::optional<QString> format = alternativeNumberFormat(xml);
        if (!chosen) chosen = format;
    }
    if (chosen) label.numberFormat = *chosen;
}

// One child of a w:lvl element; its w:rPr gives its labels' characters.
void readLevelPart(QXmlStreamReader& xml, Level& level) {
    ListLevelLabel& label = level.label;
    if (IsWordElement(xml, "pPr")) {
        readLevelIndent(xml, level);
        return;
    }
    if (IsCompatibilityElement(xml, "AlternateContent")) {
        readWrappedNumberFormat(xml, label);
        return;
    }
    if (IsWordElement(xml, "rPr")) {
        QTextCharFormat characters = label.characters.format();
        ReadRunProperties(xml, characters, nullptr, ThemeFonts());
        label.characters = LabelCharactersOf(characters);
        return;
    }
    if (IsWordElement(xml, "numFmt")) label.numberFormat = numberFormatOf(xml).value_or(QStringLiteral("decimal"));
    if (IsWordElement(xml, "lvlText")) label.text = WordAttribute(xml, "val").left(kMostLevelText);
    if (IsWordElement(xml, "start")) label.start = numberOf(WordAttribute(xml, "val"), 0, kMostStart).value_or(1);
    if (IsWordElement(xml, "lvlRestart")) {
        label.restartAfter = numberOf(WordAttribute(xml, "val"), 0, kMostListLevels).value_or(-1);
    }
    if (IsWordElement(xml, "isLgl")) label.legal = IsToggledOn(xml);
    if (IsWordElement(xml, "pStyle")) level.style = WordAttribute(xml, "val");
    if (IsWordElement(xml, "suff")) label.follower = followerOf(WordAttribute(xml, "val"));
    if (IsWordElement(xml, "lvlJc")) label.alignment = alignmentOf(WordAttribute(xml, "val"));
    xml.skipCurrentElement();
}

// A w:lvl element, read over the level of `over` it stands for where that
// is defined (an override's over its definition's); a level that names no
// number format shows bullets, a symbol font's bullet as its Unicode letter,
// which is no longer the symbol font's to draw.
void readLevel(QXmlStreamReader& xml, Levels& levels, const Levels* over = nullptr) {
    const std::optional<int> number = levelOf(WordAttribute(xml, "ilvl"));
    const Level* base = over != nullptr && number ? &(*over)[std::size_t(*number)] : nullptr;
    Level level = base != nullptr && base->defined ? *base : Level();
    ListLevelLabel& label = level.label;
    if (!level.defined) {
        label.numberFormat = QStringLiteral("bullet");
        label.hanging = 0;
    }
    while (xml.readNextStartElement()) readLevelPart(xml, level);
    if (label.numberFormat == QLatin1String("bullet")) label.text = SymbolFontText(label.characters.family, label.text);
    if (IsSymbolFont(label.characters.family)) label.characters.family.clear();
    if (!number) return;
    level.defined = true;
    levels[std::size_t(*number)] = level;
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

// An instance: its definition, and the levels it overrides (a new start, or a whole level).
struct InstanceDefinition {
    QString definition;
    std::map<int, std::optional<int>> starts;
    Levels own;
};

// An override's own level is read over its definition's (`definition`, null where the file has not defined it yet).
void readOverride(QXmlStreamReader& xml, InstanceDefinition& instance, const Levels* definition) {
    const std::optional<int> level = levelOf(WordAttribute(xml, "ilvl"));
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "startOverride") && level) {
            instance.starts[*level] = numberOf(WordAttribute(xml, "val"), 0, kMostStart);
            xml.skipCurrentElement();
        } else if (IsWordElement(xml, "lvl")) {
            readLevel(xml, instance.own, definition);
        } else {
            xml.skipCurrentElement();
        }
    }
}

InstanceDefinition readInstance(QXmlStreamReader& xml, const std::map<QString, Levels>& definitions) {
    InstanceDefinition instance;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "abstractNumId")) {
            instance.definition = WordAttribute(xml, "val");
            xml.skipCurrentElement();
        } else if (IsWordElement(xml, "lvlOverride")) {
            const auto definition = definitions.find(instance.definition);
            readOverride(xml, instance, definition == definitions.end() ? nullptr : &definition->second);
        } else {
            xml.skipCurrentElement();
        }
    }
    return instance;
}

// The instance's levels: its definition's, with its own over them. It
// counts on with the definition's other instances, levels of its own or
// not; a new start (w:startOverride) starts its level anew at its first item.
DocxNumbering::Instance instanceOf(const QString& source, const QString& id, const InstanceDefinition& read,
                                   const Levels& definition) {
    DocxNumbering::Instance instance{source + QStringLiteral(" definition ") + read.definition,
                                     source + QStringLiteral(" num ") + id, definition};
    for (int level = 0; level < kMostListLevels; ++level) {
        Level& own = instance.levels[std::size_t(level)];
        if (read.own[std::size_t(level)].defined) own = read.own[std::size_t(level)];
        const auto start = read.starts.find(level);
        if (start == read.starts.end()) continue;
        if (start->second) own.label.start = *start->second;
        own.label.startsAnew = true;
    }
    return instance;
}

constexpr std::array<const char*, 3> kFollowerNames{"tab", "space", "nothing"};
constexpr std::array<const char*, 3> kAlignmentNames{"left", "center", "right"};

// A list level's indent: its depth's with its labels' hanging; a heading
// level's own; a first-line indent as a negative hanging.
void writeLevelIndent(QXmlStreamWriter& xml, const WrittenNumbering& written, int level) {
    const std::optional<HeadingLabelIndent>& heading = written.headingIndents[std::size_t(level)];
    const int32_t left = heading ? heading->leftTwips : ListLevelIndentTwips(written.depths[std::size_t(level)]);
    const int32_t hanging = heading ? heading->hangingTwips : written.numbering.levels[std::size_t(level)].hanging;
    StartWordElement(xml, "pPr");
    StartWordElement(xml, "ind");
    WriteWordAttribute(xml, "left", QString::number(left));
    WriteWordAttribute(xml, hanging < 0 ? "firstLine" : "hanging", QString::number(std::abs(hanging)));
    xml.writeEndElement();
    xml.writeEndElement();
}

// Word's own formats go in alternatives, as Word writes them, with decimals
// for readers that know only the standard's.
void writeNumberFormat(QXmlStreamWriter& xml, const QString& format) {
    if (ZeroPaddedWidth(format) == 0) {
        WriteWordValue(xml, "numFmt", format);
        return;
    }
    xml.writeStartElement(QLatin1String(kCompatibilityNamespace), QStringLiteral("AlternateContent"));
    xml.writeStartElement(QLatin1String(kCompatibilityNamespace), QStringLiteral("Choice"));
    xml.writeAttribute(QStringLiteral("Requires"), QStringLiteral("w14"));
    WriteWordValue(xml, "numFmt", QStringLiteral("custom"));
    WriteWordAttribute(xml, "format", format);
    xml.writeEndElement();
    xml.writeStartElement(QLatin1String(kCompatibilityNamespace), QStringLiteral("Fallback"));
    WriteWordValue(xml, "numFmt", QStringLiteral("decimal"));
    xml.writeEndElement();
    xml.writeEndElement();
}

// Word writes a level's bullet in the lvlText; a number level's text names
// its numbers. A level that numbers a heading style names it.
void writeLevel(QXmlStreamWriter& xml, const WrittenNumbering& written, int level) {
    const ListLevelLabel& label = written.numbering.levels[std::size_t(level)];
    const std::optional<HeadingLabelIndent>& heading = written.headingIndents[std::size_t(level)];
    StartWordElement(xml, "lvl");
    WriteWordAttribute(xml, "ilvl", QString::number(level));
    WriteWordValue(xml, "start", QString::number(label.start));
    writeNumberFormat(xml, label.numberFormat);
    if (label.restartAfter >= 0) WriteWordValue(xml, "lvlRestart", QString::number(label.restartAfter));
    if (const int style = written.headingStyles[std::size_t(level)]; style > 0) {
        WriteWordValue(xml, "pStyle", HeadingStyleId(style));
    }
    if (label.legal) {
        StartWordElement(xml, "isLgl");
        xml.writeEndElement();
    }
    const LabelFollower follower = heading ? heading->follower : label.follower;
    if (heading || follower != LabelFollower::Tab) {
        WriteWordValue(xml, "suff", QLatin1String(kFollowerNames[std::size_t(follower)]));
    }
    WriteWordValue(xml, "lvlText", label.text);
    WriteWordValue(xml, "lvlJc", QLatin1String(kAlignmentNames[std::size_t(heading ? LabelAlignment::Left : label.alignment)]));
    writeLevelIndent(xml, written, level);
    WriteRunProperties(xml, label.characters.format(), MarksOff::Said);
    xml.writeEndElement();
}

// An instance of the definition, counting on with its other instances; one
// of a list that gives levels of its own overrides each that differs, and
// starts anew (w:startOverride) those it starts anew.
void writeInstance(QXmlStreamWriter& xml, int instance, const WrittenNumbering& written, int definition,
                   const ListLevels* own) {
    StartWordElement(xml, "num");
    WriteWordAttribute(xml, "numId", QString::number(instance));
    WriteWordValue(xml, "abstractNumId", QString::number(definition));
    WrittenNumbering overridden = written;
    if (own != nullptr) overridden.numbering.levels = *own;
    for (int level = 0; own != nullptr && level < kMostListLevels; ++level) {
        const ListLevelLabel& label = (*own)[std::size_t(level)];
        const LevelOverride change = LevelOverrideOf(label, written.numbering.levels[std::size_t(level)]);
        if (!change.any()) continue;
        StartWordElement(xml, "lvlOverride");
        WriteWordAttribute(xml, "ilvl", QString::number(level));
        if (change.startsAnew) WriteWordValue(xml, "startOverride", QString::number(label.start));
        if (change.ownLevel) writeLevel(xml, overridden, level);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace docx_numbering

ListReference ReadListReference(QXmlStreamReader& xml) {
    ListReference reference;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "numId")) reference.instance = WordAttribute(xml, "val");
        if (IsWordElement(xml, "ilvl")) {
            reference.level = docx_numbering::levelOf(WordAttribute(xml, "val")).value_or(0);
            reference.levelGiven = true;
        }
        xml.skipCurrentElement();
    }
    return reference;
}

std::optional<int32_t> ReadHanging(const QXmlStreamReader& xml) {
    using docx_numbering::kMostIndentTwips;
    const QString hanging = WordAttribute(xml, "hanging");
    const std::optional<int32_t> twips = docx_numbering::numberOf(
        hanging.isEmpty() ? WordAttribute(xml, "firstLine") : hanging, -kMostIndentTwips, kMostIndentTwips);
    if (!twips) return std::nullopt;
    return hanging.isEmpty() ? -*twips : *twips;
}

std::optional<int32_t> ReadTextIndent(QXmlStreamReader& xml) {
    QString value = WordAttribute(xml, "left");
    if (value.isEmpty()) value = WordAttribute(xml, "start");
    xml.skipCurrentElement();
    bool number = false;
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

const DocxNumbering::Level* DocxNumbering::levelOf(const ListReference& reference) const {
    const auto instance = m_instances.find(reference.instance);
    if (instance == m_instances.end()) return nullptr;
    const Level& level = instance->second.levels[std::size_t(std::clamp(reference.level, 0, kMostListLevels - 1))];
    return level.defined ? &level : nullptr;
}

std::optional<QTextListFormat> DocxNumbering::listFormat(const ListReference& reference) const {
    const Level* level = levelOf(reference);
    if (level == nullptr) return std::nullopt;
    if (level->label.numberFormat == QLatin1String("none") && level->label.text.isEmpty()) return std::nullopt;
    const Instance& instance = m_instances.at(reference.instance);
    ListNumbering numbering;
    numbering.identity = instance.identity;
    numbering.instance = instance.name;
    for (int each = 0; each < kMostListLevels; ++each) {
        numbering.levels[std::size_t(each)] = instance.levels[std::size_t(each)].label;
    }
    return LabelledListFormat(numbering, reference.level);
}

std::optional<int32_t> DocxNumbering::indentOf(const ListReference& reference) const {
    const Level* level = levelOf(reference);
    return level == nullptr ? std::nullopt : level->indent;
}

HeadingLabelIndent DocxNumbering::headingIndentOf(const ListReference& reference,
                                                  std::optional<int32_t> ownIndent) const {
    const Level* level = levelOf(reference);
    if (level == nullptr) return {ownIndent.value_or(0)};
    return {ownIndent.value_or(level->indent.value_or(0)), level->label.hanging, level->label.follower};
}

std::optional<int32_t> DocxNumbering::hangingOf(const ListReference& reference) const {
    const Level* level = levelOf(reference);
    return level == nullptr ? std::nullopt : std::optional(level->label.hanging);
}

std::optional<int> DocxNumbering::levelOfStyle(const QString& instance, const QString& style) const {
    const auto found = m_instances.find(instance);
    if (found == m_instances.end() || style.isEmpty()) return std::nullopt;
    const Levels& levels = found->second.levels;
    const auto* level = std::find_if(levels.begin(), levels.end(),
                                     [&style](const Level& each) { return each.defined && each.style == style; });
    if (level == levels.end()) return std::nullopt;
    return int(level - levels.begin());
}

DocxNumbering ReadDocxNumbering(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    if (!OpenRootElement(xml) || !IsWordElement(xml, "numbering")) return {};
    std::map<QString, docx_numbering::Levels> definitions;
    std::map<QString, docx_numbering::InstanceDefinition> instances;
    while (xml.readNextStartElement()) {
        if (IsWordElement(xml, "abstractNum")) {
            const QString id = WordAttribute(xml, "abstractNumId");
            definitions[id] = docx_numbering::readAbstract(xml);
        } else if (IsWordElement(xml, "num")) {
            const QString id = WordAttribute(xml, "numId");
            instances[id] = docx_numbering::readInstance(xml, definitions);
        } else {
            xml.skipCurrentElement();
        }
    }
    DocxNumbering numbering;
    if (xml.hasError()) return numbering;
    const QString source = NewNumberingSource();
    for (const auto& [instance, read] : instances) {
        const auto levels = definitions.find(read.definition);
        if (instance == "0" || levels == definitions.end()) continue;
        numbering.m_instances[instance] = docx_numbering::instanceOf(source, instance, read, levels->second);
    }
    return numbering;
}

ListReference DocxListWriter::referenceOf(const QTextBlock& item) {
    const WrittenNumberings::Reference reference = m_numberings.referenceOf(item);
    return {QString::number(reference.instance), reference.level, true};
}

HeadingStyleLists DocxListWriter::headingStyleLists() const {
    HeadingStyleLists lists;
    for (std::size_t level = 0; level < lists.size(); ++level) {
        if (const auto& style = m_numberings.styleReferences()[level]) {
            lists[level] = ListReference{QString::number(style->instance), style->level, true};
        }
    }
    return lists;
}

// Word wants every definition before the first instance; the instances go in the order of their ids.
QByteArray DocxListWriter::numberingPart() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(QLatin1String(kWordNamespace), QStringLiteral("w"));
    xml.writeNamespace(QLatin1String(kCompatibilityNamespace), QStringLiteral("mc"));
    xml.writeNamespace(QLatin1String(kWord2010Namespace), QStringLiteral("w14"));
    StartWordElement(xml, "numbering");
    const std::vector<WrittenNumbering>& numberings = m_numberings.numberings();
    for (size_t index = 0; index < numberings.size(); ++index) {
        StartWordElement(xml, "abstractNum");
        WriteWordAttribute(xml, "abstractNumId", QString::number(index + 1));
        for (int level = 0; level < kMostListLevels; ++level) docx_numbering::writeLevel(xml, numberings[index], level);
        xml.writeEndElement();
    }
    std::map<int, std::pair<std::size_t, const ListLevels*>> instances;
    for (std::size_t index = 0; index < numberings.size(); ++index) {
        instances.emplace(numberings[index].instance, std::pair(index, nullptr));
        for (const auto& [instance, levels] : numberings[index].ownLevels) instances.emplace(instance, std::pair(index, &levels));
    }
    for (const auto& [instance, definition] : instances) {
        docx_numbering::writeInstance(xml, instance, numberings[definition.first], int(definition.first + 1), definition.second);
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace documents::docx
