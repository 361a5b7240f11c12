// Marking imported notes in a text's formats, and finding them again for an export.

#include "app/documents/exchange/text_notes.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QVariant>
#include <algorithm>

namespace documents {
namespace text_notes {

// On marks and paragraphs alike: the note's kind and its number among the
// text's notes; on marks also the mark as shown and, on references, their kind's numbering.
constexpr int kNoteKindProperty = QTextFormat::UserProperty + 900;
constexpr int kNoteIdProperty = QTextFormat::UserProperty + 901;
constexpr int kNoteMarkProperty = QTextFormat::UserProperty + 902;
constexpr int kNoteNumberFormatProperty = QTextFormat::UserProperty + 903;
constexpr int kNoteStartProperty = QTextFormat::UserProperty + 904;
// On a rule over notes: their kind.
constexpr int kNotesHeadProperty = QTextFormat::UserProperty + 905;

// Kind and id are set together, as noteOf takes a format that holds just one of them for no note
// at all.
void markNote(QTextFormat& format, NoteIdentity note) {
    format.setProperty(kNoteKindProperty, int(note.kind));
    format.setProperty(kNoteIdProperty, note.id);
}

// The stored number is checked before the cast: a comment's kind, or a number outside the enum,
// gives none.
std::optional<NoteKind> markedKindOf(const QTextFormat& format, int property) {
    if (!format.hasProperty(property)) return std::nullopt;
    const int kind = format.intProperty(property);
    if (kind != int(NoteKind::Footnote) && kind != int(NoteKind::Endnote)) return std::nullopt;
    return NoteKind(kind);
}

std::optional<NoteIdentity> noteOf(const QTextFormat& format) {
    const std::optional<NoteKind> kind = markedKindOf(format, kNoteKindProperty);
    if (!kind || !format.hasProperty(kNoteIdProperty)) return std::nullopt;
    return NoteIdentity{*kind, format.intProperty(kNoteIdProperty)};
}

// Paragraphs of frames and tables are the flow's own, not a note's.
bool inTextFlow(const QTextDocument& text, const QTextBlock& block) {
    // frameAt gives the innermost frame, so a paragraph in a table cell yields its table and not
    // the root frame.
    return text.frameAt(block.position()) == text.rootFrame();
}

// Whether a paragraph after the block is a note's.
bool notesFollow(const QTextBlock& block) {
    for (QTextBlock after = block.next(); after.isValid(); after = after.next()) {
        if (noteOf(after.blockFormat())) return true;
    }
    return false;
}

} // namespace text_notes

using namespace text_notes;

// A reference is an own mark plus the numbering of its kind, which TextNotes reads back from a
// reference when it numbers the notes.
void MarkNoteReference(QTextCharFormat& format, NoteIdentity note, const QString& mark,
                       const NoteNumbering& numbering) {
    MarkNoteOwnMark(format, note, mark);
    format.setProperty(kNoteNumberFormatProperty, numbering.format);
    format.setProperty(kNoteStartProperty, numbering.start);
}

void MarkNoteOwnMark(QTextCharFormat& format, NoteIdentity note, const QString& mark) {
    markNote(format, note);
    format.setProperty(kNoteMarkProperty, mark);
}

void MarkNoteParagraph(QTextBlockFormat& format, NoteIdentity note) { markNote(format, note); }

void MarkNotesHead(QTextBlockFormat& format, NoteKind kind) { format.setProperty(kNotesHeadProperty, int(kind)); }

bool IsMarkedNoteKind(NoteKind kind) { return kind != NoteKind::Comment; }

// The edit started at the end of the note paragraph when the added text
// runs to the end of the last block it touches: none of the note's own text
// follows it there.
void KeepParagraphsAfterNotesInText(QTextDocument& text, int position, int added) {
    const QTextBlock split = text.findBlock(position);
    const std::optional<NoteIdentity> note = noteOf(split.blockFormat());
    const QTextBlock last = text.findBlock(position + added);
    // A block's length counts its separator, so position + length - 1 is the end of its text. With
    // "abc" at 10, Enter at 13 adds 1: the new block at 14 has length 1 and ends at 14 = 13 + 1,
    // so it leaves the note. Enter at 12 carries "c" along: that block ends at 14, not 13, and
    // stays the note's.
    if (!note || added <= 0 || last == split || last.position() + last.length() - 1 != position + added ||
        !inTextFlow(text, split) || notesFollow(last)) {
        return;
    }
    QTextCursor cursor(&text);
    // Joined to the edit that split the paragraph, so that one undo takes back both.
    cursor.joinPreviousEditBlock();
    for (QTextBlock block = split.next(); block.isValid(); block = block.next()) {
        // Only paragraphs that took over this note's identity lose it; pasted ones that belong to
        // another note keep theirs.
        if (noteOf(block.blockFormat()) == note) {
            QTextBlockFormat format = block.blockFormat();
            format.clearProperty(kNoteKindProperty);
            format.clearProperty(kNoteIdProperty);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        if (block == last) break;
    }
    cursor.endEditBlock();
}

// Gathers the notes' paragraphs, the rules over them and each note's first mark, then keeps the
// marks that have paragraphs as references, numbers those by kind, and last finds the kinds with a
// note that nothing refers to. The results hold positions and blocks of the text, so they fit it
// only as long as it is not edited.
TextNotes::TextNotes(const QTextDocument& text) {
    std::map<NoteIdentity, int> firstMarks;
    std::map<int, QTextCharFormat> markFormats;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const bool inFlow = inTextFlow(text, block);
        if (const std::optional<NoteIdentity> note = noteOf(block.blockFormat()); note && inFlow) {
            m_paragraphs[*note].push_back(block);
            // A note's own paragraphs are not searched for marks, or its own mark could pass for
            // its reference.
            continue;
        }
        const std::optional<NoteKind> head = markedKindOf(block.blockFormat(), kNotesHeadProperty);
        // The words are compared too, so that a paragraph which merely carries the rule's format,
        // with other text in it, is not taken for the rule.
        if (head && inFlow && NotesHead(*head).contains(block.text())) m_heads.emplace(block.position(), *head);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::optional<NoteIdentity> mark = noteOf(fragment.charFormat());
            // emplace takes only the first mark of a note: a copy of the reference further on is
            // no second reference.
            if (mark && firstMarks.emplace(*mark, fragment.position()).second) {
                markFormats.emplace(fragment.position(), fragment.charFormat());
            }
        }
    }
    for (const auto& [note, position] : firstMarks) {
        if (m_paragraphs.count(note) != 0) m_references.emplace(position, note);
    }
    for (const auto& [position, note] : m_references) {
        std::vector<NoteIdentity>& order = m_order[std::size_t(note.kind)];
        // The first reference met of a kind settles the numbering for the whole kind; a property
        // it lacks leaves that part as it was.
        if (order.empty()) {
            const QTextCharFormat& format = markFormats.at(position);
            NoteNumbering& numbering = m_numbering[std::size_t(note.kind)];
            if (format.hasProperty(kNoteNumberFormatProperty)) {
                numbering.format = format.stringProperty(kNoteNumberFormatProperty);
            }
            if (format.hasProperty(kNoteStartProperty)) numbering.start = format.intProperty(kNoteStartProperty);
        }
        order.push_back(note);
        // Counted from 1 within the kind, whatever the start: the first footnote is 1 here even
        // where its numbering starts at 5.
        m_written.emplace(note, int(order.size()));
    }
    for (const auto& [note, paragraphs] : m_paragraphs) {
        if (m_written.count(note) == 0) m_kindsLeftAsText.insert(note.kind);
    }
}

std::optional<NoteIdentity> TextNotes::referenceAt(const QTextFragment& fragment) const {
    const auto reference = m_references.find(fragment.position());
    if (reference == m_references.end()) return std::nullopt;
    return reference->second;
}

// Text typed right after a mark can share its format and so its fragment: with the mark "1", the
// fragment "1abc" gives "abc". A fragment that does not begin with the mark gives nothing.
QString TextNotes::textAfterMark(const QTextFragment& fragment) const {
    const QString mark = fragment.charFormat().stringProperty(kNoteMarkProperty);
    const QString text = fragment.text();
    return text.startsWith(mark) ? text.mid(mark.size()) : QString();
}

std::optional<NoteIdentity> TextNotes::ownMarkAt(const QTextFragment& fragment, const QTextBlock& block) const {
    const std::optional<NoteIdentity> note = noteOf(block.blockFormat());
    // The mark must belong to the same note as its paragraph, and the note must have a reference;
    // otherwise the mark is ordinary text.
    if (!note || noteOf(fragment.charFormat()) != note || m_written.count(*note) == 0) return std::nullopt;
    return note;
}

bool TextNotes::isLeftOutOfText(const QTextBlock& block) const {
    const auto head = m_heads.find(block.position());
    if (head != m_heads.end()) {
        // The rule goes only when all notes of its kind go with it. If one of two footnotes has
        // lost its reference, that note stays as text and the rule stays over it.
        return !m_order[std::size_t(head->second)].empty() && m_kindsLeftAsText.count(head->second) == 0;
    }
    const std::optional<NoteIdentity> note = noteOf(block.blockFormat());
    if (!note || m_written.count(*note) == 0) return false;
    const std::vector<QTextBlock>& paragraphs = m_paragraphs.at(*note);
    // The format alone is not enough: a paragraph in a table or frame may carry the note's
    // identity, but was never gathered and so stays in the text.
    return std::find(paragraphs.begin(), paragraphs.end(), block) != paragraphs.end();
}

} // namespace documents
