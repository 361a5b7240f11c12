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
#include <vector>

class QTextDocument;
class QXmlStreamReader;

namespace documents::docx {

enum class NoteKind { Footnote, Endnote };
inline constexpr size_t kNoteKinds = 2;

// A part that holds notes' text (word/footnotes.xml, word/endnotes.xml):
// its XML (empty for none), and its own relationships' hyperlink targets and pictures.
struct NotePart {
    QByteArray xml;
    std::map<QString, QString> links;
    std::function<QImage(const QString& relationshipId)> pictures;
};
using NoteParts = std::array<NotePart, kNoteKinds>;

// The note kind of a reference element (w:footnoteReference, w:endnoteReference)
// or of a note's own mark (w:footnoteRef, w:endnoteRef); false for any other element.
bool IsNoteReference(const QXmlStreamReader& xml, NoteKind& kind);
bool IsNoteMark(const QXmlStreamReader& xml, NoteKind& kind);
// A section's numbering of one kind of note (w:footnotePr, w:endnotePr), the
// reader on its start: its number format (w:numFmt) where it is a plain one, and its start (w:numStart).
struct NoteNumbering {
    QString format;
    int start = 1;
};
bool IsNoteNumbering(const QXmlStreamReader& xml, NoteKind& kind);
NoteNumbering ReadNoteNumbering(QXmlStreamReader& xml);

// The references of one text in its order: each takes the next number of its
// kind (footnotes 1, 2, 3; endnotes i, ii, iii unless the section says
// otherwise) at the place it stands; one whose custom mark follows it as text
// takes no number. A note referred to again keeps its first number.
class NoteMarks {
public:
    NoteMarks();
    void refer(NoteKind kind, const QString& id, bool customMark, int position, const QTextCharFormat& format);
    void setNumbering(NoteKind kind, const NoteNumbering& numbering) { m_numbering[size_t(kind)] = numbering; }
    // Inserts the numbers at their places in the text, raised.
    void place(QTextDocument& text);
    // The marks of the notes referred to by their ids ("" for a custom one); empty before `place`.
    const std::map<QString, QString>& marks(NoteKind kind) const { return m_marks[size_t(kind)]; }

private:
    struct Reference {
        NoteKind kind;
        QString id;
        bool customMark;
        int position;
        QTextCharFormat format;
    };
    std::vector<Reference> m_references;
    std::array<NoteNumbering, kNoteKinds> m_numbering;
    std::array<std::map<QString, QString>, kNoteKinds> m_marks;
};

} // namespace documents::docx
