// Writing footnotes and endnotes as RTF's notes: the words of the document's
// formatting that say which kinds it has, where they stand and how each kind
// is numbered, and the rule over them.
#pragma once

#include <QByteArray>

namespace documents {
class TextNotes;
}

namespace documents::rtf {

// Footnotes at the page's foot and endnotes at the document's end, the kinds
// present (\fet), and each kind's number format and start; nothing for a text without notes.
QByteArray NoteFormattingWords(const TextNotes& notes);
// The separators over the footnotes (\ftnsep, and \ftnsepc where they go
// on from the page before), which a section's words must come before;
// nothing for a text without footnotes.
QByteArray NoteSeparatorGroups(const TextNotes& notes);

} // namespace documents::rtf
