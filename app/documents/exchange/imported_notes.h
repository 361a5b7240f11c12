// How the Word and RTF imports lay out footnotes, endnotes and comments as
// text: each reference its raised mark, the notes of each kind after the
// text under a short rule, the comments under a rule and a line that names
// them, each comment's text after its mark and its author.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace documents {

enum class NoteKind { Footnote, Endnote, Comment };
inline constexpr std::size_t kNoteKinds = 3;
// The kinds in the order they follow the text.
inline constexpr std::array<NoteKind, kNoteKinds> kNoteKindsInOrder{NoteKind::Footnote, NoteKind::Endnote,
                                                                    NoteKind::Comment};
// The kinds that files number and the exports write as notes: comments stay text.
inline constexpr std::array<NoteKind, 2> kMarkedNoteKinds{NoteKind::Footnote, NoteKind::Endnote};

// The number formats (a word processor's names) of notes whose file says
// none, as word processors number them: footnotes 1, 2, 3, endnotes i, ii,
// iii, comments 1, 2, 3 (after their author's initials).
inline constexpr std::array<const char*, kNoteKinds> kNoteNumberFormats{"decimal", "lowerRoman", "decimal"};

// How the notes of one kind are numbered: a number format (a word
// processor's name, as kNoteNumberFormats) and the first note's number.
struct NoteNumbering {
    QString format;
    int start = 1;
    friend bool operator==(const NoteNumbering&, const NoteNumbering&) = default;
};

// Numbers past this start no notes.
inline constexpr int kMostNoteStart = 32767;

// The numbering of the kind where its file says none.
inline NoteNumbering DefaultNoteNumbering(NoteKind kind) {
    return {QLatin1String(kNoteNumberFormats[std::size_t(kind)]), 1};
}

// The paragraphs under which the notes of the kind follow the text: a rule,
// and under it, for comments, a line that names them.
QStringList NotesHead(NoteKind kind);

// A comment's mark, in the text and before the comment: its author's
// initials (the file's, else the first letters of the author's name) and
// its number in brackets, "[AR1]".
QString CommentMark(QString initials, const QString& author, const QString& number);

// What stands between a comment's mark and its text: its author, " Ada Reviewer: ".
QString CommentAuthorLead(const QString& author);

} // namespace documents
