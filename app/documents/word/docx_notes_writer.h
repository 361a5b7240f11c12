// Writing footnotes and endnotes as WordprocessingML notes: the names of
// their elements by kind, the separator notes Word keeps in each notes part,
// and the numbering of each kind in the section and the settings part.
#pragma once

#include "app/documents/exchange/imported_notes.h"

#include <QByteArray>

class QXmlStreamWriter;

namespace documents {
class TextNotes;
}

namespace documents::docx {

// The elements of a kind of note: its notes part's root (w:footnotes), a
// note (w:footnote), a reference to it (w:footnoteReference), its own mark
// (w:footnoteRef) and its numbering (w:footnotePr).
struct NoteElements {
    const char* root;
    const char* note;
    const char* reference;
    const char* ownMark;
    const char* numbering;
};
const NoteElements& NoteElementsOf(NoteKind kind);

// The two notes Word writes first in a notes part: the rule over the notes
// (w:id -1) and the one over notes continued from the page before (w:id 0).
// The notes of the text take the ids from 1 on.
void WriteNoteSeparators(QXmlStreamWriter& xml, NoteKind kind);

// The numbering of each kind that has notes, in a section's properties (w:sectPr).
void WriteSectionNoteNumbering(QXmlStreamWriter& xml, const TextNotes& notes);

// The settings part (word/settings.xml): the numbering of each kind that has
// notes and the separator notes of its part.
QByteArray NoteSettingsPart(const TextNotes& notes);

} // namespace documents::docx
