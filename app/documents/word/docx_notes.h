// Footnotes and endnotes of WordprocessingML: the body's references to them,
// numbered in the order of the text and raised, as imported_notes.h lays them out.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QTextDocument;
class QXmlStreamReader;

namespace documents::docx {

enum class NoteKind { Footnote, Endnote };
inline constexpr size_t kNoteKinds = 2;

// A section's or the document's numbering of one kind of note (w:footnotePr,
// w:endnotePr): its number format where it is a plain one, and its start.
struct NoteNumbering {
    QString format;
    int start = 1;
};

// A part that holds notes' text (word/footnotes.xml, word/endnotes.xml):
// its XML (empty for none), its own relationships' hyperlink targets and
// pictures, and the notes' numbering the document's settings give (a section's goes over it).
struct NotePart {
    QByteArray xml;
    std::map<QString, QString> links;
    std::function<QImage(const QString& relationshipId)> pictures;
    std::optional<NoteNumbering> numbering;
};
using NoteParts = std::array<NotePart, kNoteKinds>;

// The note kind of a reference element (w:footnoteReference, w:endnoteReference)
// or of a note's own mark (w:footnoteRef, w:endnoteRef); false for any other element.
bool IsNoteReference(const QXmlStreamReader& xml, NoteKind& kind);
bool IsNoteMark(const QXmlStreamReader& xml, NoteKind& kind);
// A numbering element, the reader on its start, read to its end: its number
// format (w:numFmt) and start (w:numStart) over those of `base`.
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

// The references of one text in its order: each takes the next number of its
// kind (footnotes 1, 2, 3; endnotes i, ii, iii unless the section says
// otherwise) at the place it stands; one whose custom mark follows it as text
// takes no number. A note referred to again keeps its first number.
class NoteMarks {
public:
    NoteMarks();
    void refer(NoteKind kind, const QString& id, bool customMark, int position, const QTextCharFormat& format);
    const NoteNumbering& numbering(NoteKind kind) const { return m_numbering[size_t(kind)]; }
    void setNumbering(NoteKind kind, const NoteNumbering& numbering) { m_numbering[size_t(kind)] = numbering; }
    // Inserts the numbers at their places in the text, raised.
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

    std::vector<Reference> m_references;
    std::array<NoteNumbering, kNoteKinds> m_numbering;
    std::array<std::map<QString, QString>, kNoteKinds> m_marks;
    std::array<std::vector<QString>, kNoteKinds> m_order;
};

} // namespace documents::docx
