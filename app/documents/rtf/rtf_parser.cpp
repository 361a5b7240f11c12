// The RTF parser: a stack of group states, each with its destination and
// marks; control words are looked up in small tables by what they do. The
// list tables and style sheet are read too; pictures and shapes are RtfPictures'.

#include "app/documents/rtf/rtf_parser.h"

#include "app/documents/lists/list_kinds.h"
#include "app/documents/exchange/load_steps.h"
#include "app/documents/rtf/rtf_control_words.h"
#include "app/documents/rtf/rtf_fields.h"
#include "app/documents/rtf/rtf_format.h"
#include "app/documents/rtf/rtf_pictures.h"
#include "app/documents/rtf/rtf_tables.h"
#include "app/documents/rtf/rtf_tokens.h"
#include "platform/text/cp1252.h"

#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace documents::rtf {
namespace rtf_parser {
namespace {

enum class Destination {
    Body,
    FontTable,
    ColourTable,
    FieldInstruction,
    Picture,
    ListTable,
    LevelText,
    ListOverrides,
    LegacyList,
    LegacyText,
    StyleSheet,
    DefaultCharacters,
    Shape,
    ShapeName,
    ShapeValue,
    Object,
    Skip
};

struct GroupState {
    Destination destination = Destination::Body;
    RtfCharacters characters;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool inTable = false;
    int32_t nesting = 1;  // \itap: the depth of the table a paragraph in a table stands in
    int32_t unicodeSkip = 1;
    int32_t field = -1;
    int32_t list = 0;  // \ls
    int32_t listLevel = 0;
    std::optional<int32_t> leftIndent;  // \li
    RtfSpacing spacing;
    QTextOption::TabType nextTab = QTextOption::LeftTab;  // the kind the next \tx sets
    int32_t style = 0;          // \s
    int32_t outlineLevel = -1;  // \outlinelevel
    bool contextualSpacing = false;  // \contextualspace
    bool startsPicture = false;
    bool startsEdgePart = false;
    bool startsShape = false;
    bool startsObject = false;
    bool startsNote = false;
    bool startsTextBox = false;
    bool inObject = false;  // in an embedded object, whose first picture is its preview
};

// The list override being read (\listoverride): the list it stands for, the
// level its \lfolevel groups have come to, whether it starts a level anew,
// the levels it gives of its own and the starts it gives, by level.
struct ListOverride {
    int32_t list = 0;
    int32_t level = -1;
    bool restarts = false;
    bool readingLevel = false;  // in the \listlevel of the current \lfolevel
    std::map<int32_t, RtfListLevel> own;
    std::map<int32_t, int32_t> starts;
};

// The paragraph mark that ends the last paragraph opens no paragraph of its own.
void dropClosingParagraph(std::vector<RtfParagraph>& paragraphs) {
    if (paragraphs.size() > 1 && paragraphs.back().runs.empty()) paragraphs.pop_back();
}

using namespace control_words;

class RtfParser {
public:
    explicit RtfParser(const QByteArray& bytes) : m_tokens(bytes), m_tables(m_content.tables) {}
    std::optional<RtfContent> parse();

private:
    bool take(const RtfToken& token);
    bool open();
    bool close();
    void word(const RtfToken& token);
    bool destinationWord(const QByteArray& name);
    void bodyWord(const RtfToken& token);
    void listWord(const RtfToken& token);
    bool unicodeWord(const RtfToken& token);
    void listOverrideWord(const RtfToken& token);
    void overrideLevelWord(const RtfToken& token);
    void keepOverride(int32_t number);
    RtfListLevel* levelBeingRead();
    void legacyListWord(const RtfToken& token);
    void styleWord(const RtfToken& token);
    void plainCharacters();
    void styleCharacters();
    void styleName(QChar c);
    void symbol(char character);
    void character(QChar character);
    void endParagraph();
    void endCell(int32_t depth);
    void keepParagraphState(RtfParagraph& paragraph);
    void spaceContextually();
    // The depth of the table the paragraph being read stands in; 0 outside tables.
    int32_t tableDepth() { return group().inTable ? std::max(group().nesting, 1) : 0; }
    void finishPicture();
    void startEdgePart(const QByteArray& destination);
    void fieldResult(const QString& instruction);
    void finishEdgePart();
    void finishShape();
    void startTextBox();
    void finishTextBox();
    void startNote();
    void finishNote();
    void noteMark();
    GroupState& group() { return m_groups.back(); }

    // The text around a header or footer group while the group is read.
    struct OuterText {
        QByteArray destination;  // the header's or footer's
        std::vector<RtfParagraph> paragraphs;
        RtfTables::Place tables;
        int32_t textBox = -1;
    };

    RtfTokens m_tokens;
    RtfContent m_content;
    std::vector<GroupState> m_groups;
    std::vector<QString> m_fieldInstructions;
    RtfPictures m_pictures;
    RtfPage m_page;
    int32_t m_fontNumber = 0;
    QString m_fontName;
    std::optional<QColor> m_colour;
    RtfTables m_tables;
    // The embedded object being read has shown its picture (\objpict or \result).
    bool m_objectShown = false;
    std::optional<OuterText> m_outer;
    // The text around the note being read.
    std::optional<OuterText> m_outerOfNote;
    // The levels of the list being read, and of those read by their ids.
    std::vector<RtfListLevel> m_listLevels;
    bool m_levelKept = false;
    std::map<int32_t, std::vector<RtfListLevel>> m_listDefinitions;
    ListOverride m_override;
    // The text box whose paragraphs are being read (its place in
    // RtfContent::textBoxes), -1 for none.
    int32_t m_textBox = -1;
    // Whether the level being read is an override's rather than the list table's.
    bool m_levelInOverride = false;
    // The older kind of list the paragraph's words make (\pn), until \pard;
    // whether its text being read comes after the number.
    std::optional<RtfLegacyList> m_legacyList;
    bool m_legacyTextAfter = false;
    // The style sheet's entry being read.
    int32_t m_styleNumber = 0;
    RtfStyle m_style;
    // The marks \plain resets to: the file's defaults (\defchp), else 12 pt in the default font.
    RtfCharacters m_defaultCharacters;
    int32_t m_charactersToSkip = 0;
    bool m_starred = false;
};

std::optional<RtfContent> RtfParser::parse() {
    RtfToken first = m_tokens.next();
    RtfToken header = m_tokens.next();
    if (first.kind != RtfToken::Kind::Open || header.kind != RtfToken::Kind::Word || header.word != "rtf") {
        return std::nullopt;
    }
    m_groups.emplace_back();
    for (;;) {
        const RtfToken token = m_tokens.next();
        if (token.kind == RtfToken::Kind::End || token.kind == RtfToken::Kind::Damaged) return std::nullopt;
        // A load stopped ends the reading as a damaged file would.
        if (!ReportLoadStep(m_tokens.readFraction())) return std::nullopt;
        if (!take(token)) return std::nullopt;
        if (m_groups.empty()) {
            dropClosingParagraph(m_content.paragraphs);
            return std::move(m_content);
        }
    }
}

// One token; false when the file turns out damaged.
bool RtfParser::take(const RtfToken& token) {
    if (token.kind == RtfToken::Kind::Open) return open();
    if (token.kind == RtfToken::Kind::Close) return close();
    // The characters after \u that stand in for it in readers without Unicode.
    if (m_charactersToSkip > 0) {
        --m_charactersToSkip;
        return true;
    }
    const bool starred = std::exchange(m_starred, false);
    if (token.kind == RtfToken::Kind::Word) {
        if (starred && !destinationWord(token.word)) {
            group().destination = Destination::Skip;
        } else if (!starred) {
            word(token);
        }
    } else if (token.kind == RtfToken::Kind::Symbol) {
        symbol(token.byte);
    } else if (token.kind == RtfToken::Kind::Text) {
        // A level's text names level 0's number by the byte 0.
        const bool levelNumber = token.escaped && group().destination == Destination::LevelText;
        if (token.byte != '\0' || levelNumber) character(platform::text::cp1252Character(static_cast<uint8_t>(token.byte)));
    } else if (token.kind == RtfToken::Kind::Binary && group().destination == Destination::Picture) {
        m_pictures.pictureBinary(token.binary);
    }
    return true;
}

bool RtfParser::open() {
    if (m_groups.size() >= static_cast<std::size_t>(kMostRtfGroupDepth)) return false;
    m_charactersToSkip = 0;
    m_starred = false;
    GroupState inner = group();
    inner.startsPicture = false;
    inner.startsEdgePart = false;
    inner.startsShape = false;
    inner.startsObject = false;
    inner.startsNote = false;
    inner.startsTextBox = false;
    m_groups.push_back(inner);
    return true;
}

bool RtfParser::close() {
    m_charactersToSkip = 0;
    m_starred = false;
    if (group().destination == Destination::FontTable && !m_fontName.isEmpty()) {
        m_content.fonts[m_fontNumber] = m_fontName.trimmed();
        m_fontName.clear();
    }
    if (group().destination == Destination::ShapeValue) m_pictures.finishProperty();
    if (group().startsTextBox) finishTextBox();
    const bool endsPicture = group().startsPicture;
    const bool endsEdgePart = group().startsEdgePart;
    const bool endsShape = group().startsShape;
    const bool endsObject = group().startsObject;
    const bool endsNote = group().startsNote;
    m_groups.pop_back();
    if (endsObject && !m_objectShown) m_content.leftOut.add(LeftOutKind::Object);
    if (endsPicture && !m_groups.empty()) finishPicture();
    if (endsShape && !m_groups.empty()) finishShape();
    if (endsEdgePart) finishEdgePart();
    if (endsNote) finishNote();
    return true;
}

// A word that starts a destination of its own; false for any other.
bool RtfParser::destinationWord(const QByteArray& name) {
    GroupState& state = group();
    if (state.destination == Destination::Skip) return true;
    if (name == "fonttbl") {
        state.destination = Destination::FontTable;
    } else if (name == "colortbl") {
        state.destination = Destination::ColourTable;
        m_colour.reset();
    } else if (name == "field") {
        state.field = static_cast<int32_t>(m_fieldInstructions.size());
        m_fieldInstructions.emplace_back();
    } else if (name == "fldinst") {
        state.destination = state.field >= 0 ? Destination::FieldInstruction : Destination::Skip;
    } else if (name == "fldrslt") {
        state.destination = Destination::Body;
        if (state.field >= 0) fieldResult(m_fieldInstructions[state.field]);
    } else if (name == "pict") {
        state.destination = Destination::Picture;
        state.startsPicture = true;
        m_pictures.startPicture();
    } else if (name == "object") {
        state.destination = Destination::Object;
        state.startsObject = true;
        state.inObject = true;
        m_objectShown = false;
    } else if ((name == "objpict" || name == "result") && state.destination == Destination::Object) {
        // The object's picture as readers without its program show it: the first one given.
        state.destination = m_objectShown ? Destination::Skip : Destination::Body;
    } else if (name == "shppict" || name == "nesttableprops") {
        // Holds the picture that the shape stands for, or a nested row's
        // definition and end: read as a body group.
    } else if (name == "leveltext" &&
               (state.destination == Destination::ListTable || state.destination == Destination::ListOverrides)) {
        state.destination = Destination::LevelText;
    } else if (name == "pn" && state.destination == Destination::Body) {
        state.destination = Destination::LegacyList;
        if (!m_legacyList) m_legacyList.emplace();
    } else if ((name == "pntxta" || name == "pntxtb") && state.destination == Destination::LegacyList) {
        state.destination = Destination::LegacyText;
        m_legacyTextAfter = name == "pntxta";
        (m_legacyTextAfter ? m_legacyList->after : m_legacyList->before).clear();
    } else if (name == "listtable" || name == "listoverridetable") {
        state.destination = name == "listtable" ? Destination::ListTable : Destination::ListOverrides;
    } else if (name == "stylesheet") {
        state.destination = Destination::StyleSheet;
        m_style = {};
        m_style.characters = m_defaultCharacters;
    } else if (name == "defchp") {
        state.destination = Destination::DefaultCharacters;
    } else if (name == "shp" && state.destination == Destination::Body && !m_pictures.inShape()) {
        state.startsShape = m_pictures.startShape();
    } else if (name == "shpinst") {
        state.destination = m_pictures.inShape() ? Destination::Shape : Destination::Skip;
    } else if (name == "sn" && state.destination == Destination::Shape) {
        state.destination = Destination::ShapeName;
        m_pictures.startPropertyName();
    } else if (name == "sv" && state.destination == Destination::Shape) {
        state.destination = Destination::ShapeValue;
        m_pictures.startPropertyValue();
    } else if (name == "shptxt" && m_pictures.inShape()) {
        // A text box's text, in paragraphs of their own where the box is anchored.
        state.destination = Destination::Body;
        m_pictures.noteShapeText();
        startTextBox();
    } else if (name == "shprslt" && m_pictures.inShape()) {
        // The shape as readers without shapes show it: left out when the shape gave its own picture or text.
        if (m_pictures.shapeGavePicture() || m_pictures.shapeGaveText()) state.destination = Destination::Skip;
    } else if (isOneOf(kEdgeDestinations, name)) {
        startEdgePart(name);
    } else if (name == "footnote") {
        startNote();
    } else if (name == "annotation") {
        // A comment: not part of the text, named as left out.
        m_content.leftOut.add(LeftOutKind::Comment);
        state.destination = Destination::Skip;
    } else if (isOneOf(kSkippedDestinations, name)) {
        state.destination = Destination::Skip;
    } else {
        return false;
    }
    return true;
}

void RtfParser::word(const RtfToken& token) {
    if (destinationWord(token.word)) return;
    switch (group().destination) {
    case Destination::Skip:
        return;
    case Destination::Picture:
        return m_pictures.pictureWord(token);
    case Destination::ListTable:
        return listWord(token);
    case Destination::LevelText:
    case Destination::LegacyText:
        unicodeWord(token);
        return;
    case Destination::ListOverrides:
        return listOverrideWord(token);
    case Destination::LegacyList:
        return legacyListWord(token);
    case Destination::StyleSheet:
        return styleWord(token);
    case Destination::DefaultCharacters:
        characterWord(token, m_defaultCharacters);
        return;
    case Destination::Shape:
        return m_pictures.shapeWord(token);
    case Destination::ShapeName:
    case Destination::ShapeValue:
        unicodeWord(token);
        return;
    case Destination::Object:
        return;
    case Destination::FontTable:
        if (token.word == "f") m_fontNumber = token.parameter;
        return;
    case Destination::ColourTable:
        if (token.word == "red" || token.word == "green" || token.word == "blue") {
            QColor colour = m_colour.value_or(QColor(0, 0, 0));
            const int value = std::clamp(token.parameter, 0, 255);
            if (token.word == "red") colour.setRed(value);
            if (token.word == "green") colour.setGreen(value);
            if (token.word == "blue") colour.setBlue(value);
            m_colour = colour;
        }
        return;
    default:
        return bodyWord(token);
    }
}

// Marks, paragraph ends and special characters; they count in the field
// instruction as in the body, so that its state is the one its result continues.
void RtfParser::bodyWord(const RtfToken& token) {
    if (unicodeWord(token) || characterWord(token, group().characters)) return;
    if (const CharacterWord* special = findRow(kCharacterWords, token.word)) {
        character(QChar(special->character));
    } else if (const AlignmentWord* alignment = findRow(kAlignmentWords, token.word)) {
        group().alignment = alignment->alignment;
    } else if (isOneOf(kParagraphWords, token.word)) {
        if (group().destination == Destination::Body) endParagraph();
    } else if (token.word == "cell" || token.word == "nestcell") {
        // \cell ends a cell of the outermost table, \nestcell one of a table nested in it.
        if (group().destination == Destination::Body) endCell(token.word == "cell" ? 1 : std::max(tableDepth(), 2));
    } else if (token.word == "row" || token.word == "nestrow") {
        m_tables.endRow(token.word == "row" ? 1 : std::max(tableDepth(), 2));
    } else if (m_tables.rowWord(token, std::max(tableDepth(), 1))) {
        return;
    } else if (token.word == "itap" && token.hasParameter) {
        group().nesting = std::clamp(token.parameter, 1, kMostRtfTableNesting);
    } else if (token.word == "chftn") {
        noteMark();
    } else if (token.word == "ftnalt") {
        if (m_outerOfNote) m_content.notes.back().endnote = true;
    } else if (token.word == "titlepg") {
        m_content.firstPageOwn = !token.hasParameter || token.parameter != 0;
    } else if (token.word == "intbl") {
        group().inTable = !token.hasParameter || token.parameter != 0;
    } else if (token.word == "plain") {
        plainCharacters();
    } else if (token.word == "pard") {
        group().alignment = Qt::AlignLeft;
        group().inTable = false;
        group().nesting = 1;
        group().list = 0;
        group().listLevel = 0;
        m_legacyList.reset();
        group().leftIndent.reset();
        group().spacing = {};
        group().style = 0;
        group().outlineLevel = -1;
        group().contextualSpacing = false;
    } else if (token.word == "contextualspace") {
        group().contextualSpacing = !token.hasParameter || token.parameter != 0;
    } else if (token.word == "s" && token.hasParameter) {
        group().style = std::max(token.parameter, 0);
        styleCharacters();
    } else if (token.word == "outlinelevel" && token.hasParameter) {
        group().outlineLevel = token.parameter >= 0 && token.parameter <= kMostOutlineLevel ? token.parameter : -1;
    } else if (token.word == "ls" && token.hasParameter) {
        group().list = std::max(token.parameter, 0);
    } else if (token.word == "ilvl" && token.hasParameter) {
        group().listLevel = std::clamp(token.parameter, 0, kMostListLevels - 1);
    } else if ((token.word == "li" || token.word == "lin") && token.hasParameter) {
        group().leftIndent = std::clamp(token.parameter, -kMostRowTwips, kMostRowTwips);
    } else if (const SpacingWord* spacing = findRow(kSpacingWords, token.word); spacing && token.hasParameter) {
        group().spacing.*(spacing->twips) = std::clamp(token.parameter, spacing->least, kMostSpacingTwips);
    } else if (const TabWord* tab = findRow(kTabWords, token.word)) {
        group().nextTab = tab->type;
    } else if ((token.word == "tx" || token.word == "tb") && token.hasParameter) {
        if (token.word == "tx" && group().spacing.tabs.size() < kMostTabs) {
            group().spacing.tabs.emplace_back(std::clamp(token.parameter, 0, kMostSpacingTwips), group().nextTab);
        }
        group().nextTab = QTextOption::LeftTab;
    } else if (token.word == "sl" && token.hasParameter) {
        group().spacing.line = std::clamp(token.parameter, -kMostSpacingTwips, kMostSpacingTwips);
    } else if (token.word == "slmult") {
        group().spacing.lineMultiple = !token.hasParameter || token.parameter != 0;
    } else if (const PageWord* page = findRow(kPageWords, token.word); page && token.hasParameter) {
        m_page.*(page->twips) = std::clamp(token.parameter, 0, kMostRowTwips);
    } else if (token.word == "deff" && token.hasParameter) {
        m_content.defaultFont = token.parameter;
    }
}

// A list's levels come before its id.
void RtfParser::listWord(const RtfToken& token) {
    if (token.word == "list") {
        m_listLevels.clear();
    } else if (token.word == "listlevel") {
        m_levelInOverride = false;
        m_levelKept = m_listLevels.size() < std::size_t(kMostListLevels);
        if (m_levelKept) m_listLevels.emplace_back();
    } else if (token.word == "listid" && token.hasParameter && m_listDefinitions.size() < kMostLists) {
        m_listDefinitions[token.parameter] = m_listLevels;
    } else if (RtfListLevel* level = levelBeingRead()) {
        levelWord(token, *level);
    }
}

RtfListLevel* RtfParser::levelBeingRead() {
    if (m_levelInOverride) return m_override.readingLevel ? &m_override.own[m_override.level] : nullptr;
    return m_levelKept && !m_listLevels.empty() ? &m_listLevels.back() : nullptr;
}

// The older lists' words: the level (\pnlvlbody a numbered body paragraph,
// \pnlvlblt a bullet, \pnlvlN an outline level), the number kind and start.
void RtfParser::legacyListWord(const RtfToken& token) {
    static const std::map<QByteArray, int32_t> kKinds{{"pndec", 0},   {"pnucrm", 1}, {"pnlcrm", 2},
                                                       {"pnucltr", 3}, {"pnlcltr", 4}, {"pnlvlblt", 23}};
    RtfLegacyList& list = *m_legacyList;
    if (const auto kind = kKinds.find(token.word); kind != kKinds.end()) list.kind = kind->second;
    if (token.word == "pnlvlbody") list.level = 0;
    if (token.word == "pnlvl" && token.hasParameter) list.level = std::clamp(token.parameter - 1, 0, kMostListLevels - 1);
    if (token.word == "pnstart" && token.hasParameter) list.start = std::clamp(token.parameter, 0, kMostListStart);
    if (token.word == "pnf" && token.hasParameter) list.font = token.parameter;
}

// A character by its Unicode number (\u, negative above 32767), and how many
// characters after it stand in for it (\uc); false for any other word.
bool RtfParser::unicodeWord(const RtfToken& token) {
    if (token.word == "u" && token.hasParameter) {
        const int32_t unit = token.parameter < 0 ? token.parameter + 65536 : token.parameter;
        if (unit >= 0 && unit <= 0xFFFF) character(QChar(char16_t(unit)));
        m_charactersToSkip = group().unicodeSkip;
        return true;
    }
    if (token.word == "uc" && token.hasParameter) {
        group().unicodeSkip = std::clamp(token.parameter, 0, 8);
        return true;
    }
    return false;
}

// An override names the list it stands for, then what it gives each level
// in turn (\lfolevel), then the number paragraphs refer to it by.
void RtfParser::listOverrideWord(const RtfToken& token) {
    if (token.word == "listoverride") {
        m_override = {};
    } else if (token.word == "listid" && token.hasParameter) {
        m_override.list = token.parameter;
    } else if (token.word == "ls" && token.hasParameter) {
        keepOverride(token.parameter);
    } else {
        overrideLevelWord(token);
    }
}

// A level's override: a new start (\listoverridestartat, with \levelstartat
// the start), or a level of its own (\listlevel after \listoverrideformat).
void RtfParser::overrideLevelWord(const RtfToken& token) {
    ListOverride& read = m_override;
    if (token.word == "lfolevel") {
        read.readingLevel = false;
        if (read.level < kMostListLevels) ++read.level;
    }
    if (read.level < 0 || read.level >= kMostListLevels) return;
    if (token.word == "listoverridestartat") {
        read.restarts = true;
    } else if (token.word == "listlevel") {
        m_levelInOverride = true;
        read.readingLevel = true;
        read.own[read.level] = {};
    } else if (read.readingLevel) {
        levelWord(token, read.own[read.level]);
    } else if (token.word == "levelstartat" && token.hasParameter) {
        read.starts[read.level] = std::clamp(token.parameter, 0, kMostListStart);
    }
}

// The list the override stands for, with its own levels and starts over the list's.
void RtfParser::keepOverride(int32_t number) {
    const auto definition = m_listDefinitions.find(m_override.list);
    if (definition == m_listDefinitions.end() || m_content.lists.size() >= kMostLists) return;
    RtfList list{m_override.list, m_override.restarts, definition->second};
    for (const auto& [level, own] : m_override.own) {
        if (std::size_t(level) >= list.levels.size()) list.levels.resize(std::size_t(level) + 1);
        list.levels[std::size_t(level)] = own;
    }
    for (const auto& [level, start] : m_override.starts) {
        if (std::size_t(level) < list.levels.size()) list.levels[std::size_t(level)].start = start;
    }
    m_content.lists[number] = std::move(list);
}

// \plain: the defaults' marks; a link's target stays, as the field's result goes on.
void RtfParser::plainCharacters() {
    RtfCharacters& characters = group().characters;
    const QString link = characters.link;
    characters = m_defaultCharacters;
    characters.link = link;
}

// \s: the paragraph style's marks, which the paragraph's own words then change.
void RtfParser::styleCharacters() {
    const auto style = m_content.styles.find(group().style);
    if (style == m_content.styles.end()) return;
    RtfCharacters& characters = group().characters;
    const QString link = characters.link;
    characters = style->second.characters;
    characters.link = link;
}

// An entry of the style sheet: its number, outline level and marks, over the
// defaults; its name ends at ';'.
void RtfParser::styleWord(const RtfToken& token) {
    if (characterWord(token, m_style.characters)) return;
    if (token.word == "s" && token.hasParameter) m_styleNumber = std::max(token.parameter, 0);
    if (token.word == "outlinelevel" && token.hasParameter && token.parameter >= 0 &&
        token.parameter <= kMostOutlineLevel) {
        m_style.outlineLevel = token.parameter;
    }
}

void RtfParser::styleName(QChar c) {
    if (c != u';') {
        m_style.name.append(c);
        return;
    }
    m_style.name = m_style.name.trimmed();
    if (m_content.styles.size() < kMostStyles) m_content.styles[m_styleNumber] = m_style;
    m_styleNumber = 0;
    m_style = {};
    m_style.characters = m_defaultCharacters;
}

void RtfParser::symbol(char symbol) {
    if (symbol == '*') {
        m_starred = true;
        return;
    }
    const QByteArray name(1, symbol);
    if (const CharacterWord* special = findRow(kSymbolCharacters, name)) character(QChar(special->character));
}

// A character of text goes where the group's destination keeps its text.
void RtfParser::character(QChar c) {
    GroupState& state = group();
    switch (state.destination) {
    case Destination::Body: {
        RtfParagraph& paragraph = m_content.paragraphs.back();
        paragraph.alignment = state.alignment;
        if (paragraph.runs.empty() || !paragraph.runs.back().picture.isNull() || paragraph.runs.back().note >= 0 ||
            !(paragraph.runs.back().characters == state.characters)) {
            paragraph.runs.push_back({QString(), state.characters, QImage(), QSizeF()});
        }
        paragraph.runs.back().text.append(c);
        return;
    }
    case Destination::FontTable:
        if (c == u';') {
            m_content.fonts[m_fontNumber] = m_fontName.trimmed();
            m_fontName.clear();
        } else {
            m_fontName.append(c);
        }
        return;
    case Destination::ColourTable:
        if (c == u';') m_content.colours.push_back(std::exchange(m_colour, std::nullopt));
        return;
    case Destination::FieldInstruction:
        m_fieldInstructions[state.field].append(c);
        return;
    case Destination::Picture:
        return m_pictures.pictureHex(c);
    case Destination::ShapeName:
        return m_pictures.nameCharacter(c);
    case Destination::StyleSheet:
        return styleName(c);
    case Destination::DefaultCharacters:
        return;
    case Destination::LevelText:
        if (RtfListLevel* level = levelBeingRead(); level != nullptr && level->text.size() < kMostLevelText) {
            level->text.append(c);
        }
        return;
    case Destination::ShapeValue:
        return m_pictures.valueCharacter(c);
    case Destination::LegacyText: {
        QString& text = m_legacyTextAfter ? m_legacyList->after : m_legacyList->before;
        if (text.size() < kMostLevelText) text.append(c);
        return;
    }
    case Destination::LegacyList:
    case Destination::ListTable:
    case Destination::ListOverrides:
    case Destination::Shape:
    case Destination::Object:
    case Destination::Skip:
        return;
    }
}

// A paragraph of a table's cell while \intbl holds, in the table of its
// depth (\itap); one outside ends the tables.
void RtfParser::endParagraph() {
    RtfParagraph& paragraph = m_content.paragraphs.back();
    keepParagraphState(paragraph);
    m_tables.place(paragraph, tableDepth());
    spaceContextually();
    m_content.paragraphs.emplace_back();
}

void RtfParser::endCell(int32_t depth) {
    RtfParagraph& paragraph = m_content.paragraphs.back();
    keepParagraphState(paragraph);
    m_tables.place(paragraph, depth);
    spaceContextually();
    m_tables.endCell(depth);
    m_content.paragraphs.emplace_back();
}

void RtfParser::keepParagraphState(RtfParagraph& paragraph) {
    paragraph.alignment = group().alignment;
    paragraph.mark = group().characters;
    paragraph.mark->link.clear();
    paragraph.list = group().list;
    paragraph.listLevel = group().listLevel;
    paragraph.legacyList = m_legacyList;
    paragraph.leftIndent = group().leftIndent;
    paragraph.spacing = group().spacing;
    paragraph.style = group().style;
    paragraph.outlineLevel = group().outlineLevel;
    paragraph.contextualSpacing = group().contextualSpacing;
    paragraph.textBox = m_textBox;
}

// The paragraph just ended and the one before it, when both stand in the
// same place and style: each that asks for contextual spacing loses its
// space towards the other.
void RtfParser::spaceContextually() {
    std::vector<RtfParagraph>& paragraphs = m_content.paragraphs;
    if (paragraphs.size() < 2) return;
    RtfParagraph& previous = paragraphs[paragraphs.size() - 2];
    RtfParagraph& current = paragraphs.back();
    if (previous.style != current.style || previous.cells != current.cells || previous.textBox != current.textBox) {
        return;
    }
    if (previous.contextualSpacing) previous.spacing.after = 0;
    if (current.contextualSpacing) current.spacing.before = 0;
}

// A header or footer group gathers paragraphs of its own, its tables
// numbered on with the body's; one inside another, or a second one of the
// same part, is skipped.
void RtfParser::startEdgePart(const QByteArray& destination) {
    GroupState& state = group();
    if (m_outer || m_content.edgeParts.count(destination) != 0 || state.destination != Destination::Body) {
        state.destination = Destination::Skip;
        return;
    }
    m_outer = OuterText{destination, std::exchange(m_content.paragraphs, std::vector<RtfParagraph>(1)),
                        m_tables.leave(), std::exchange(m_textBox, -1)};
    state.startsEdgePart = true;
}

void RtfParser::finishEdgePart() {
    dropClosingParagraph(m_content.paragraphs);
    m_content.edgeParts[m_outer->destination] =
        std::exchange(m_content.paragraphs, std::move(m_outer->paragraphs));
    m_tables.resume(std::move(m_outer->tables));
    m_textBox = m_outer->textBox;
    m_outer.reset();
}

// WordArt's text stands in a paragraph of its own where its shape is anchored,
// as a text box's does.
void RtfParser::finishShape() {
    const QString wordArt = m_pictures.shapeWordArt();
    m_pictures.finishShape(m_content.paragraphs, m_content.textBoxes, m_page);
    if (wordArt.isEmpty() || group().destination != Destination::Body) return;
    if (!m_content.paragraphs.back().runs.empty()) endParagraph();
    for (const QChar c : wordArt) character(c);
    endParagraph();
}

// The paragraphs of a shape's text (\shptxt) stand in its text box, up to
// the end of its group; a text box within a text box adds its paragraphs to
// the outer one's, and a file holds at most so many boxes.
void RtfParser::startTextBox() {
    const bool broken = !m_content.paragraphs.back().runs.empty();
    if (broken) endParagraph();
    if (m_textBox >= 0 || m_content.textBoxes.size() >= kMostTextBoxes) return;
    if (broken) m_content.paragraphs[m_content.paragraphs.size() - 2].brokenByTextBox = true;
    m_textBox = static_cast<int32_t>(m_content.textBoxes.size());
    m_content.textBoxes.emplace_back();
    m_pictures.noteTextBox(m_content.textBoxes.size() - 1);
    group().startsTextBox = true;
}

// A box's last paragraph need not be ended.
void RtfParser::finishTextBox() {
    if (!m_content.paragraphs.back().runs.empty()) endParagraph();
    m_textBox = -1;
}

// A note's paragraphs are gathered apart, its tables numbered on with the
// body's, the note numbered in the order of the file. A note in a note, a
// header or a footer is skipped.
void RtfParser::startNote() {
    GroupState& state = group();
    if (m_outer || m_outerOfNote || state.destination != Destination::Body) {
        state.destination = Destination::Skip;
        return;
    }
    m_outerOfNote = OuterText{{}, std::exchange(m_content.paragraphs, std::vector<RtfParagraph>(1)), m_tables.leave(),
                              std::exchange(m_textBox, -1)};
    m_content.notes.emplace_back();
    state.startsNote = true;
}

void RtfParser::finishNote() {
    dropClosingParagraph(m_content.paragraphs);
    m_content.notes.back().paragraphs = std::exchange(m_content.paragraphs, std::move(m_outerOfNote->paragraphs));
    m_tables.resume(std::move(m_outerOfNote->tables));
    m_textBox = m_outerOfNote->textBox;
    m_outerOfNote.reset();
}

// \chftn: in the body the mark of the note that follows, in a note its own.
void RtfParser::noteMark() {
    if (group().destination != Destination::Body) return;
    const size_t note = m_outerOfNote ? m_content.notes.size() - 1 : m_content.notes.size();
    RtfRun mark{QString(), group().characters, QImage(), QSizeF()};
    mark.note = static_cast<int32_t>(note);
    m_content.paragraphs.back().runs.push_back(std::move(mark));
}

// The picture becomes a run of the paragraph it stands in; a picture
// shape's picture (pib) is noted for its float.
void RtfParser::finishPicture() {
    const bool shapePicture = group().destination == Destination::ShapeValue && m_pictures.readingShapePicture();
    if (group().destination != Destination::Body && !shapePicture) return;
    std::optional<RtfRun> run = m_pictures.finishPicture(group().characters, m_content.leftOut);
    if (!run) return;
    if (group().inObject) m_objectShown = true;
    RtfParagraph& paragraph = m_content.paragraphs.back();
    if (!shapePicture) paragraph.alignment = group().alignment;
    if (shapePicture) m_pictures.notePicture(m_content.paragraphs.size() - 1, paragraph.runs.size());
    paragraph.runs.push_back(std::move(*run));
}

// A hyperlink's result takes its target; a field that shows text of its own
// (a symbol's letter, a ruby) shows it in place of the result, which is left out.
void RtfParser::fieldResult(const QString& instruction) {
    group().characters.link = HyperlinkTargetOf(instruction);
    const std::optional<QString> shown = ShownTextOfField(instruction);
    if (!shown) return;
    for (const QChar c : *shown) character(c);
    group().destination = Destination::Skip;
}

} // namespace
} // namespace rtf_parser

using namespace rtf_parser;

std::optional<RtfContent> ParseRtf(const QByteArray& bytes) { return RtfParser(bytes).parse(); }

QString HyperlinkTargetOf(const QString& instruction) {
    const QStringList words = InstructionWords(instruction);
    if (words.isEmpty() || words[0].compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) return {};
    QString address;
    QString location;
    for (qsizetype at = 1; at < words.size(); ++at) {
        const QString& word = words[at];
        if (word == QLatin1String("\\l") && at + 1 < words.size()) {
            location = words[++at];
        } else if ((word == QLatin1String("\\o") || word == QLatin1String("\\t")) && at + 1 < words.size()) {
            ++at;
        } else if (!word.startsWith(u'\\') && address.isEmpty()) {
            address = word;
        }
    }
    return location.isEmpty() ? address : address + u'#' + location;
}

} // namespace documents::rtf
