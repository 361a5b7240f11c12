// The RTF parser's state, shared by the files that read its groups and
// words, its list tables and style sheet, and the parts of its text.
#pragma once

#include "app/documents/rtf/rtf_content.h"
#include "app/documents/rtf/rtf_control_words.h"
#include "app/documents/rtf/rtf_format.h"
#include "app/documents/rtf/rtf_pictures.h"
#include "app/documents/rtf/rtf_tables.h"
#include "app/documents/rtf/rtf_tokens.h"

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QString>
#include <QTextOption>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <optional>
#include <vector>

namespace documents::rtf::rtf_parser {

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
    CommentInitials,
    CommentAuthor,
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
// level its \lfolevel groups have come to, the levels it starts anew, the
// levels it gives of its own and the starts it gives, by level.
struct ListOverride {
    int32_t list = 0;
    int32_t level = -1;
    std::set<int32_t> restarted;
    bool readingLevel = false;  // in the \listlevel of the current \lfolevel
    std::map<int32_t, RtfListLevel> own;
    std::map<int32_t, int32_t> starts;
};

// The paragraph mark that ends the last paragraph opens no paragraph of its own.
inline void dropClosingParagraph(std::vector<RtfParagraph>& paragraphs) {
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
    void startNote(NoteKind kind);
    void finishNote();
    void noteMark(NoteKind kind);
    // A word of how footnotes or endnotes are numbered (rtf_note_numbering.h); false for any other word.
    bool noteNumberingWord(const RtfToken& token);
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
    // The initials and author given for the comment that follows (\atnid, \atnauthor).
    QString m_commentInitials;
    QString m_commentAuthor;
    // The levels of the list being read, and of those read by their ids.
    std::vector<RtfListLevel> m_listLevels;
    bool m_levelKept = false;
    std::map<int32_t, std::vector<RtfListLevel>> m_listDefinitions;
    ListOverride m_override;
    // The text box whose paragraphs are being read (its place in
    // RtfContent::textBoxes), -1 for none.
    int32_t m_textBox = -1;
    // The table depth of the paragraph the text box open stands in, which its own paragraphs keep.
    int32_t m_textBoxTableDepth = 0;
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

} // namespace documents::rtf::rtf_parser
