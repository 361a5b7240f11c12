// The parts of the text the RTF parser ends and starts: paragraphs and
// cells, header and footer groups, notes, shapes and text boxes, pictures
// and the results of fields.

#include "app/documents/rtf/rtf_parser_state.h"

#include "app/documents/rtf/rtf_fields.h"
#include "app/documents/rtf/rtf_note_numbering.h"
#include "app/documents/rtf/rtf_parser.h"

#include <QByteArray>
#include <QLatin1String>
#include <algorithm>
#include <cstddef>
#include <utility>

namespace documents::rtf::rtf_parser {

// A paragraph of a table's cell while \intbl holds, in the table of its
// depth (\itap); one outside ends the tables. A text box's paragraphs stand
// where the box does, whatever their own words say: a \pard in a shape's
// text ends no table.
void RtfParser::endParagraph() {
    RtfParagraph& paragraph = m_content.paragraphs.back();
    keepParagraphState(paragraph);
    m_tables.place(paragraph, m_textBox >= 0 ? m_textBoxTableDepth : tableDepth());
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
    if (!m_content.paragraphs.back().runs.empty()) endParagraph();
    if (m_textBox >= 0 || m_content.textBoxes.size() >= kMostTextBoxes) return;
    m_textBox = static_cast<int32_t>(m_content.textBoxes.size());
    m_textBoxTableDepth = tableDepth();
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
// body's, the note numbered in the order of the file; a comment takes the
// author given before it. A note in a note, a header or a footer is
// skipped, and a comment there counted as left out.
void RtfParser::startNote(NoteKind kind) {
    GroupState& state = group();
    RtfNote note{kind, std::exchange(m_commentAuthor, QString()), std::exchange(m_commentInitials, QString()), {}};
    if (m_outer || m_outerOfNote || state.destination != Destination::Body) {
        if (kind == NoteKind::Comment) m_content.leftOut.add(LeftOutKind::Comment);
        state.destination = Destination::Skip;
        return;
    }
    m_outerOfNote = OuterText{{}, std::exchange(m_content.paragraphs, std::vector<RtfParagraph>(1)), m_tables.leave(),
                              std::exchange(m_textBox, -1)};
    m_content.notes.push_back(std::move(note));
    state.startsNote = true;
}

void RtfParser::finishNote() {
    dropClosingParagraph(m_content.paragraphs);
    m_content.notes.back().paragraphs = std::exchange(m_content.paragraphs, std::move(m_outerOfNote->paragraphs));
    m_tables.resume(std::move(m_outerOfNote->tables));
    m_textBox = m_outerOfNote->textBox;
    m_outerOfNote.reset();
}

// \chftn (of a note) or \chatn (of a comment): in the body the mark of the
// note that follows, in a note its own. A comment shows its mark before its
// text, not where it stands, and in a note a comment's mark marks nothing:
// its comment is left out.
void RtfParser::noteMark(NoteKind kind) {
    if (group().destination != Destination::Body) return;
    if (m_outerOfNote && (kind == NoteKind::Comment || m_content.notes.back().kind == NoteKind::Comment)) return;
    const size_t note = m_outerOfNote ? m_content.notes.size() - 1 : m_content.notes.size();
    RtfRun mark{QString(), group().characters, QImage(), QSizeF()};
    mark.note = static_cast<int32_t>(note);
    m_content.paragraphs.back().runs.push_back(std::move(mark));
}

bool RtfParser::noteNumberingWord(const RtfToken& token) {
    for (const NoteKind kind : kMarkedNoteKinds) {
        const QByteArray prefix(NoteWordPrefix(kind).data(), qsizetype(NoteWordPrefix(kind).size()));
        NoteNumbering& numbering = m_content.noteNumbering[std::size_t(kind)];
        if (token.word == prefix + "ftnstart" && token.hasParameter) {
            numbering.start = std::clamp(token.parameter, 1, kMostNoteStart);
            return true;
        }
        for (const NoteFormatWord& format : kNoteFormatWords) {
            if (token.word == prefix + "ftnn" + QByteArray(format.suffix.data(), qsizetype(format.suffix.size()))) {
                numbering.format = QLatin1String(format.format);
                return true;
            }
        }
    }
    return false;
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

} // namespace documents::rtf::rtf_parser
