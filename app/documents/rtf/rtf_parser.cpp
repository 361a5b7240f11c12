// The RTF parser: a stack of group states, each with its destination and
// marks; control words are looked up in small tables by what they do. The
// list tables and style sheet are read in rtf_list_words.cpp, the parts of
// the text it ends and starts in rtf_text_parts.cpp; pictures and shapes are
// RtfPictures'.

#include "app/documents/rtf/rtf_parser.h"

#include "app/documents/exchange/load_steps.h"
#include "app/documents/lists/list_kinds.h"
#include "app/documents/rtf/rtf_fields.h"
#include "app/documents/rtf/rtf_parser_state.h"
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

// Reads RTF tokens into paragraphs, fonts, colours, lists and notes, and gives the target of a
// hyperlink field's instruction. parse() hands each token to take(), which opens or closes a
// group, or passes words and characters on by the current group's destination. An inner group
// starts as a copy of the outer one, so what it changes in that state ends with its brace, while
// what the parser itself holds, such as the legacy list, lasts until it is reset. The result comes
// only when the outermost group closes; damage or a stopped load gives none.
std::optional<RtfContent> RtfParser::parse() {
    RtfToken first = m_tokens.next();
    RtfToken header = m_tokens.next();
    if (first.kind != RtfToken::Kind::Open || header.kind != RtfToken::Kind::Word || header.word != "rtf") {
        return std::nullopt;
    }
    // The state of the outermost group, whose brace was read as the first token above; without it
    // the closing brace would have nothing to pop.
    m_groups.emplace_back();
    for (;;) {
        const RtfToken token = m_tokens.next();
        // The end of the bytes here means a group was left open, since the closing of the
        // outermost one returns below.
        if (token.kind == RtfToken::Kind::End || token.kind == RtfToken::Kind::Damaged) return std::nullopt;
        // A load stopped ends the reading as a damaged file would.
        if (!ReportLoadStep(m_tokens.readFraction())) return std::nullopt;
        if (!take(token)) return std::nullopt;
        // Returns at once, so bytes after the last brace are not read and no token meets an empty
        // stack.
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
        // Each token counts as one character, a control word too.
        --m_charactersToSkip;
        return true;
    }
    // The star holds for the next token only, so it is taken down before that token is handled;
    // symbol() may then set it anew.
    const bool starred = std::exchange(m_starred, false);
    if (token.kind == RtfToken::Kind::Word) {
        // \* marks a destination that a reader may ignore, so an unknown one silences its whole
        // group. A known one has already been started by this call.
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
        // The byte is made unsigned first, as one above 127 may be negative as a char. Zero bytes
        // elsewhere are dropped.
        if (token.byte != '\0' || levelNumber) character(platform::text::cp1252Character(static_cast<uint8_t>(token.byte)));
    } else if (token.kind == RtfToken::Kind::Binary && group().destination == Destination::Picture) {
        m_pictures.pictureBinary(token.binary);
    }
    return true;
}

bool RtfParser::open() {
    // Refuses the whole file, as parse() gives up on false; this bounds the stack however many
    // braces come.
    if (m_groups.size() >= static_cast<std::size_t>(kMostRtfGroupDepth)) return false;
    m_charactersToSkip = 0;
    m_starred = false;
    GroupState inner = group();
    // The marks for work to be done at a group's end belong to the group that had the word. Copied
    // along, they would finish a picture at the first inner brace, before its data was read.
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
    // Keeps a last font name that no semicolon ended.
    if (group().destination == Destination::FontTable && !m_fontName.isEmpty()) {
        m_content.fonts[m_fontNumber] = m_fontName.trimmed();
        m_fontName.clear();
    }
    if (group().destination == Destination::ShapeValue) m_pictures.finishProperty();
    // Runs while the box's own state is still on the stack; the other endings below run after it
    // is popped, in the outer group's state.
    if (group().startsTextBox) finishTextBox();
    // Copied out because the pop destroys the state that holds them.
    const bool endsPicture = group().startsPicture;
    const bool endsEdgePart = group().startsEdgePart;
    const bool endsShape = group().startsShape;
    const bool endsObject = group().startsObject;
    const bool endsNote = group().startsNote;
    m_groups.pop_back();
    // An object that showed no result or picture is recorded as left out, so that the loss can be
    // told.
    if (endsObject && !m_objectShown) m_content.leftOut.add(LeftOutKind::Object);
    if (endsPicture && !m_groups.empty()) finishPicture();
    if (endsShape && !m_groups.empty()) finishShape();
    if (endsEdgePart) finishEdgePart();
    if (endsNote) finishNote();
    return true;
}

// A word that starts a destination of its own; false for any other.
bool RtfParser::destinationWord(const QByteArray& name) {
    // Some words count only in a certain destination; where that does not hold they fall through
    // to the end and are treated as ordinary words.
    GroupState& state = group();
    // Inner groups inherit Skip, so claiming each word here keeps anything nested in a skipped
    // group from starting a destination again.
    if (state.destination == Destination::Skip) return true;
    if (name == "fonttbl") {
        state.destination = Destination::FontTable;
    } else if (name == "colortbl") {
        state.destination = Destination::ColourTable;
        m_colour.reset();
    } else if (name == "field") {
        // The field is known by its place in the list, which inner groups inherit; that is how the
        // instruction's and the result's groups find the same text. A field nested in another gets
        // a place of its own, and the outer one's returns with the closing brace.
        state.field = static_cast<int32_t>(m_fieldInstructions.size());
        m_fieldInstructions.emplace_back();
    } else if (name == "fldinst") {
        state.destination = state.field >= 0 ? Destination::FieldInstruction : Destination::Skip;
    } else if (name == "fldrslt") {
        state.destination = Destination::Body;
        // Uses the instruction as gathered so far, so \fldinst has to come before \fldrslt.
        if (state.field >= 0) fieldResult(m_fieldInstructions[state.field]);
    } else if (name == "pict") {
        state.destination = Destination::Picture;
        state.startsPicture = true;
        m_pictures.startPicture();
    } else if (name == "object") {
        state.destination = Destination::Object;
        state.startsObject = true;
        state.inObject = true;
        // Cleared for each object, so that what an earlier one showed does not hide this one's
        // result.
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
        // A second \pn group adds to the list already begun; \pard is what ends it.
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
        // Copies the default characters read so far; a \defchp that comes later does not change
        // this copy.
        m_style.characters = m_defaultCharacters;
    } else if (name == "defchp") {
        state.destination = Destination::DefaultCharacters;
    } else if (name == "shp" && state.destination == Destination::Body && !m_pictures.inShape()) {
        // Only an outermost shape starts one. The mark takes startShape's answer, so the group's
        // end finishes a shape only where one was begun.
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
    } else if (name == "footnote" || name == "annotation") {
        startNote(name == "footnote" ? NoteKind::Footnote : NoteKind::Comment);
    } else if (name == "atnid" || name == "atnauthor") {
        // Cleared so that a new name replaces the one before instead of being added to it.
        state.destination = name == "atnid" ? Destination::CommentInitials : Destination::CommentAuthor;
        (name == "atnid" ? m_commentInitials : m_commentAuthor).clear();
    } else if (isOneOf(kSkippedDestinations, name)) {
        state.destination = Destination::Skip;
    } else {
        // The answer decides what follows: take() then skips a starred group, and word() reads the
        // word by the group's destination.
        return false;
    }
    return true;
}

void RtfParser::word(const RtfToken& token) {
    // Destinations are tried first in whatever group the word stands, so a table below never sees
    // a word that was claimed here.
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
    case Destination::CommentInitials:
    case Destination::CommentAuthor:
        unicodeWord(token);
        return;
    case Destination::Object:
        return;
    case Destination::FontTable:
        // Holds for the name that follows, until the next \f.
        if (token.word == "f") m_fontNumber = token.parameter;
        return;
    case Destination::ColourTable:
        if (token.word == "red" || token.word == "green" || token.word == "blue") {
            // The first component starts from black, so \red255 alone gives 255, 0, 0. An entry
            // without components leaves the colour unset, which is kept apart from black.
            QColor colour = m_colour.value_or(QColor(0, 0, 0));
            const int value = std::clamp(token.parameter, 0, 255);
            if (token.word == "red") colour.setRed(value);
            if (token.word == "green") colour.setGreen(value);
            if (token.word == "blue") colour.setBlue(value);
            m_colour = colour;
        }
        return;
    default:
        // Body text and field instructions end up here.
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
        // A paragraph end inside a field's instruction must not split the body's paragraph.
        if (group().destination == Destination::Body) endParagraph();
    } else if (token.word == "cell" || token.word == "nestcell") {
        // \cell ends a cell of the outermost table, \nestcell one of a table nested in it.
        if (group().destination == Destination::Body) endCell(token.word == "cell" ? 1 : std::max(tableDepth(), 2));
    } else if (token.word == "row" || token.word == "nestrow") {
        m_tables.endRow(token.word == "row" ? 1 : std::max(tableDepth(), 2));
    } else if (m_tables.rowWord(token, std::max(tableDepth(), 1))) {
        return;
    } else if (token.word == "itap" && token.hasParameter) {
        // \itap0 becomes 1 as well; whether the paragraph stands in a table at all is kept apart,
        // by \intbl.
        group().nesting = std::clamp(token.parameter, 1, kMostRtfTableNesting);
    } else if (noteNumberingWord(token)) {
        return;
    } else if (token.word == "chftn" || token.word == "chatn") {
        noteMark(token.word == "chftn" ? NoteKind::Footnote : NoteKind::Comment);
    } else if (token.word == "ftnalt") {
        // \ftnalt stands inside the \footnote group, when the note has already been started as a
        // footnote, so the kind of the newest note is changed afterwards. A comment keeps its
        // kind.
        if (m_outerOfNote && m_content.notes.back().kind == NoteKind::Footnote) {
            m_content.notes.back().kind = NoteKind::Endnote;
        }
    } else if (token.word == "titlepg") {
        // An RTF switch without a number is on, and 0 turns it off; \intbl, \contextualspace and
        // \slmult are read the same way.
        m_content.firstPageOwn = !token.hasParameter || token.parameter != 0;
    } else if (token.word == "intbl") {
        group().inTable = !token.hasParameter || token.parameter != 0;
    } else if (token.word == "plain") {
        plainCharacters();
    } else if (token.word == "pard") {
        // Puts the paragraph's properties back and leaves the characters alone, which \plain
        // resets. A new paragraph property in the group's state needs its line here, or it would
        // leak into the paragraphs after \pard.
        group().alignment = Qt::AlignLeft;
        group().inTable = false;
        group().nesting = 1;
        group().list = 0;
        group().listLevel = 0;
        // Held by the parser and not by the group, so no closing brace would end it.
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
        // A level out of range counts as none, -1, and is not moved to the nearest heading.
        group().outlineLevel = token.parameter >= 0 && token.parameter <= kMostOutlineLevel ? token.parameter : -1;
    } else if (token.word == "ls" && token.hasParameter) {
        group().list = std::max(token.parameter, 0);
    } else if (token.word == "ilvl" && token.hasParameter) {
        // List levels count from 0, so the highest is one less than their number.
        group().listLevel = std::clamp(token.parameter, 0, kMostListLevels - 1);
    } else if ((token.word == "li" || token.word == "lin") && token.hasParameter) {
        // Both words set the same indent, and the later one wins.
        group().leftIndent = std::clamp(token.parameter, -kMostRowTwips, kMostRowTwips);
    } else if (const SpacingWord* spacing = findRow(kSpacingWords, token.word); spacing && token.hasParameter) {
        // The row names the field to set and the least value it takes, so a new spacing word needs
        // only a row in the table.
        group().spacing.*(spacing->twips) = std::clamp(token.parameter, spacing->least, kMostSpacingTwips);
    } else if (const TabWord* tab = findRow(kTabWords, token.word)) {
        // Kept until the next stop: \tqr\tx1440\tx2880 gives a right tab at 1440 and a left one at
        // 2880.
        group().nextTab = tab->type;
    } else if ((token.word == "tx" || token.word == "tb") && token.hasParameter) {
        // A bar tab, \tb, adds no stop but still uses up the kind; stops beyond the limit are
        // dropped.
        if (token.word == "tx" && group().spacing.tabs.size() < kMostTabs) {
            group().spacing.tabs.emplace_back(std::clamp(token.parameter, 0, kMostSpacingTwips), group().nextTab);
        }
        group().nextTab = QTextOption::LeftTab;
    } else if (token.word == "sl" && token.hasParameter) {
        // The sign is kept, since a negative value means an exact line height.
        group().spacing.line = std::clamp(token.parameter, -kMostSpacingTwips, kMostSpacingTwips);
    } else if (token.word == "slmult") {
        group().spacing.lineMultiple = !token.hasParameter || token.parameter != 0;
    } else if (const PageWord* page = findRow(kPageWords, token.word); page && token.hasParameter) {
        m_page.*(page->twips) = std::clamp(token.parameter, 0, kMostRowTwips);
    } else if (token.word == "deff" && token.hasParameter) {
        m_content.defaultFont = token.parameter;
    }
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
        // Kept in the group, so the outer count comes back at the closing brace.
        group().unicodeSkip = std::clamp(token.parameter, 0, 8);
        return true;
    }
    return false;
}

void RtfParser::symbol(char symbol) {
    if (symbol == '*') {
        m_starred = true;
        return;
    }
    const QByteArray name(1, symbol);
    // A symbol without a row in the table is ignored.
    if (const CharacterWord* special = findRow(kSymbolCharacters, name)) character(QChar(special->character));
}

// A character of text goes where the group's destination keeps its text.
void RtfParser::character(QChar c) {
    GroupState& state = group();
    switch (state.destination) {
    case Destination::Body: {
        RtfParagraph& paragraph = m_content.paragraphs.back();
        // Set again with each character, so a later alignment word in the same paragraph wins over
        // an earlier one.
        paragraph.alignment = state.alignment;
        // Text joins the last run only when that is plain text with the same characters. A
        // picture's run must stay by itself, and so must a note's mark, whose text is replaced
        // when the notes are numbered: anything appended to it would be lost.
        if (paragraph.runs.empty() || !paragraph.runs.back().picture.isNull() || paragraph.runs.back().note >= 0 ||
            !(paragraph.runs.back().characters == state.characters)) {
            paragraph.runs.push_back({QString(), state.characters, QImage(), QSizeF()});
        }
        paragraph.runs.back().text.append(c);
        return;
    }
    case Destination::FontTable:
        if (c == u';') {
            // The semicolon ends an entry; a later entry with the same number replaces it.
            m_content.fonts[m_fontNumber] = m_fontName.trimmed();
            m_fontName.clear();
        } else {
            m_fontName.append(c);
        }
        return;
    case Destination::ColourTable:
        // Colours are known by their place, so an empty entry must be kept too: a table of ";" and
        // "\red255;" gives an unset colour 0 and red as colour 1. The exchange clears the
        // components for the next entry.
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
        // Text outside a level is dropped, as is what goes beyond the limit.
        if (RtfListLevel* level = levelBeingRead(); level != nullptr && level->text.size() < kMostLevelText) {
            level->text.append(c);
        }
        return;
    case Destination::ShapeValue:
        return m_pictures.valueCharacter(c);
    case Destination::CommentInitials:
    case Destination::CommentAuthor: {
        QString& text = state.destination == Destination::CommentInitials ? m_commentInitials : m_commentAuthor;
        // The limit holds for initials and author alike; the rest of a longer name is dropped.
        if (text.size() < kMostCommentAuthor) text.append(c);
        return;
    }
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

} // namespace rtf_parser

using namespace rtf_parser;

// Gives nothing for bytes that do not start as RTF, for damaged or too deeply nested groups and
// for a stopped load; no partly read content is returned.
std::optional<RtfContent> ParseRtf(const QByteArray& bytes) { return RtfParser(bytes).parse(); }

// Walks the instruction's words once, taking the first plain word as the address and the word
// after \l as the place within it. Any other kind of field gives an empty string.
QString HyperlinkTargetOf(const QString& instruction) {
    const QStringList words = InstructionWords(instruction);
    if (words.isEmpty() || words[0].compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) return {};
    QString address;
    QString location;
    for (qsizetype at = 1; at < words.size(); ++at) {
        const QString& word = words[at];
        // Steps over the value too, so that it is not read again as the address; a \l with nothing
        // after it is ignored.
        if (word == QLatin1String("\\l") && at + 1 < words.size()) {
            location = words[++at];
        } else if ((word == QLatin1String("\\o") || word == QLatin1String("\\t")) && at + 1 < words.size()) {
            // The word after \o or \t belongs to that switch and would otherwise pass for the
            // address.
            ++at;
        } else if (!word.startsWith(u'\\') && address.isEmpty()) {
            address = word;
        }
    }
    // HYPERLINK a.rtf \l part2 gives a.rtf#part2, and with \l part2 alone #part2, a place in the
    // document itself.
    return location.isEmpty() ? address : address + u'#' + location;
}

} // namespace documents::rtf
