// Footnotes, endnotes and comments of WordprocessingML: the body's references
// to them, numbered in the order of the text and raised, as imported_notes.h lays them out.
#pragma once

#include "app/documents/exchange/imported_notes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QTextDocument;
class QXmlStreamReader;

namespace documents::docx {

// A part that holds notes' text (word/footnotes.xml, word/endnotes.xml, word/comments.xml):
// its XML (empty for none), its own relationships' hyperlink targets and
// pictures, and the notes' numbering the document's settings give (a section's goes over it).
struct NotePart {
    QByteArray xml;
    std::map<QString, QString> links;
    std::function<QImage(const QString& relationshipId)> pictures;
    std::optional<NoteNumbering> numbering;
};
using NoteParts = std::array<NotePart, kNoteKinds>;

// The note kind of a reference element (w:footnoteReference,
// w:endnoteReference, w:commentReference) or of a note's own mark
// (w:footnoteRef, w:endnoteRef; a comment's is shown before its text, not
// where it stands); false for any other element.
bool IsNoteReference(const QXmlStreamReader& xml, NoteKind& kind);
bool IsNoteMark(const QXmlStreamReader& xml, NoteKind& kind);
// The element is a notes part's root of the kind (w:footnotes, w:endnotes,
// w:comments), or one of its notes (w:footnote, w:endnote, w:comment).
bool IsNotesRoot(const QXmlStreamReader& xml, NoteKind kind);
bool IsNoteOfKind(const QXmlStreamReader& xml, NoteKind kind);
// A numbering element (w:footnotePr, w:endnotePr of a section or the
// settings), the reader on its start, read to its end: its number format
// (w:numFmt) where it is a plain one and start (w:numStart) over those of `base`.
bool IsNoteNumbering(const QXmlStreamReader& xml, NoteKind& kind);
NoteNumbering ReadNoteNumbering(QXmlStreamReader& xml, NoteNumbering base);
// The notes of a notes part of the kind by their ids, each a part of its own
// (its root and the note), so that they can be read in the order of their
// references; separators (w:type) are left out, and of an id given twice the
// first note kept. None for a part that is not well formed, declares a
// document type or has another root.
std::optional<std::map<QString, QByteArray>> SplitNotes(const QByteArray& part, NoteKind kind);

// The numbering of each kind that the settings part (word/settings.xml)
// gives; none where it gives none or cannot be read.
std::array<std::optional<NoteNumbering>, kNoteKinds> ReadSettingsNoteNumbering(const QByteArray& xml);

// A comment's author (w:author) and initials (w:initials).
struct NoteAuthor {
    QString name;
    QString initials;
};
// The authors of the comments of a comments part by their ids; those read
// before a fault where the part cannot be read whole.
std::map<QString, NoteAuthor> ReadCommentAuthors(const QByteArray& part);

// The references of one text in its order: each takes the next number of its
// kind (footnotes 1, 2, 3; endnotes i, ii, iii unless the section says
// otherwise; comments 1, 2, 3 after their author's initials) at the place
// it stands; one whose custom mark follows it as text takes no number. A
// note referred to again keeps its first number.
class NoteMarks {
public:
    NoteMarks();
    void refer(NoteKind kind, const QString& id, bool customMark, int position, const QTextCharFormat& format);
    const NoteNumbering& numbering(NoteKind kind) const { return m_numbering[size_t(kind)]; }
    void setNumbering(NoteKind kind, const NoteNumbering& numbering) { m_numbering[size_t(kind)] = numbering; }
    void setCommentAuthors(std::map<QString, NoteAuthor> authors) { m_authors = std::move(authors); }
    // Inserts the numbers at their places in the text, raised, those of
    // footnotes and endnotes marked as their notes' references (text_notes.h).
    void place(QTextDocument& text);
    // The marks of the notes referred to by their ids ("" for a custom one),
    // and the ids in the order of their first references; empty before `place`.
    const std::map<QString, QString>& marks(NoteKind kind) const { return m_marks[size_t(kind)]; }
    const std::vector<QString>& order(NoteKind kind) const { return m_order[size_t(kind)]; }

private:
    struct Reference {
        NoteKind kind;
        QString id;
        bool customMark;
        int position;
        QTextCharFormat format;
    };
    // Each reference's mark, as it shows it ("" for a custom one).
    std::vector<QString> numberReferences();
    QString markOf(const Reference& reference, int number) const;

    std::vector<Reference> m_references;
    std::array<NoteNumbering, kNoteKinds> m_numbering;
    std::array<std::map<QString, QString>, kNoteKinds> m_marks;
    std::array<std::vector<QString>, kNoteKinds> m_order;
    // Each note's place in the order of its kind, by its id.
    std::array<std::map<QString, int>, kNoteKinds> m_places;
    std::map<QString, NoteAuthor> m_authors;
};

} // namespace documents::docx
