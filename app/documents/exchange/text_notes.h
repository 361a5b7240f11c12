// The footnotes and endnotes that the Word and RTF imports lay out as text,
// marked so that the exports write them as notes again: each reference's
// mark and each note's own, its paragraphs after the text, and the rule over them.
#pragma once

#include "app/documents/exchange/imported_notes.h"

#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextFragment>
#include <array>
#include <compare>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QTextDocument;

namespace documents {

// A note of one text: its kind (a footnote or an endnote) and its number
// among the notes that the import laid out.
struct NoteIdentity {
    NoteKind kind = NoteKind::Footnote;
    int id = 0;
    friend auto operator<=>(const NoteIdentity&, const NoteIdentity&) = default;
};

// The characters of a note's mark as the import shows it (`mark`): the
// reference's in the text or the note's own before its text. The reference
// also names how its kind is numbered.
void MarkNoteReference(QTextCharFormat& format, NoteIdentity note, const QString& mark,
                       const NoteNumbering& numbering);
void MarkNoteOwnMark(QTextCharFormat& format, NoteIdentity note, const QString& mark);
// A paragraph of a note's text, and the rule over the notes of a kind.
void MarkNoteParagraph(QTextBlockFormat& format, NoteIdentity note);
void MarkNotesHead(QTextBlockFormat& format, NoteKind kind);

// Only footnotes and endnotes are marked: comments stay text.
bool IsMarkedNoteKind(NoteKind kind);

// After an edit of the text (Qt's contentsChange): paragraphs it added at
// the end of the text's last note paragraph, past all of the notes, are the
// text's own, not the note's, whose mark Qt gives a paragraph split off at
// its end. A paragraph added inside the notes, or splitting a note's text,
// stays the note's.
void KeepParagraphsAfterNotesInText(QTextDocument& text, int position, int added);

// The footnotes and endnotes of a text that go out as notes: those whose
// reference (the first run of its mark in the text) and paragraphs both
// still stand in the text's own flow. A note whose reference the text no
// longer holds goes out as the paragraphs it is, one whose paragraphs are
// gone as its mark's text; so does a mark met again after its reference.
class TextNotes {
public:
    explicit TextNotes(const QTextDocument& text);

    // The note whose reference the fragment is.
    std::optional<NoteIdentity> referenceAt(const QTextFragment& fragment) const;
    // The characters of the fragment after the mark that the reference stands
    // for, typed after it in its characters.
    QString textAfterMark(const QTextFragment& fragment) const;
    // The note whose own mark the fragment of its paragraph is.
    std::optional<NoteIdentity> ownMarkAt(const QTextFragment& fragment, const QTextBlock& block) const;
    // A paragraph that goes out inside its note, or a rule over notes that all go out as notes.
    bool isLeftOutOfText(const QTextBlock& block) const;

    // The notes of the kind that go out as notes, in the order of their references.
    const std::vector<NoteIdentity>& notesOf(NoteKind kind) const { return m_order[std::size_t(kind)]; }
    const std::vector<QTextBlock>& paragraphsOf(NoteIdentity note) const { return m_paragraphs.at(note); }
    // A note's place among those of its kind that go out, from 1.
    int placeOf(NoteIdentity note) const { return m_written.at(note); }
    bool any() const { return !m_order[0].empty() || !m_order[1].empty(); }
    // The numbering of the kind, as its first reference names it.
    const NoteNumbering& numbering(NoteKind kind) const { return m_numbering[std::size_t(kind)]; }

private:
    std::map<int, NoteIdentity> m_references;  // by the fragments' positions
    std::map<NoteIdentity, std::vector<QTextBlock>> m_paragraphs;
    std::array<std::vector<NoteIdentity>, kMarkedNoteKinds.size()> m_order;
    std::array<NoteNumbering, kMarkedNoteKinds.size()> m_numbering{DefaultNoteNumbering(NoteKind::Footnote),
                                             DefaultNoteNumbering(NoteKind::Endnote)};
    std::map<NoteIdentity, int> m_written;  // each note's place among those of its kind, from 1
    std::set<NoteKind> m_kindsLeftAsText;
    std::map<int, NoteKind> m_heads;  // the rules by their positions
};

} // namespace documents
