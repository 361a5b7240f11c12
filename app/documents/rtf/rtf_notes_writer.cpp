// The document formatting words and separators of written footnotes and endnotes.

#include "app/documents/rtf/rtf_notes_writer.h"

#include "app/documents/exchange/text_notes.h"
#include "app/documents/rtf/rtf_note_numbering.h"

#include <QLatin1String>

namespace documents::rtf {
namespace rtf_notes_writer {

QByteArray bytesOf(std::string_view word) { return QByteArray(word.data(), qsizetype(word.size())); }

// A format RTF has no word for is written in decimals.
QByteArray numberingWords(NoteKind kind, const NoteNumbering& numbering) {
    const QByteArray prefix = '\\' + bytesOf(NoteWordPrefix(kind));
    QByteArray format = bytesOf(kNoteFormatWords.front().suffix);
    for (const NoteFormatWord& word : kNoteFormatWords) {
        if (numbering.format == QLatin1String(word.format)) format = bytesOf(word.suffix);
    }
    return prefix + "ftnn" + format + prefix + "ftnstart" + QByteArray::number(numbering.start);
}

} // namespace rtf_notes_writer

using namespace rtf_notes_writer;

// \fet: 0 footnotes only, 1 endnotes only, 2 both.
QByteArray NoteFormattingWords(const TextNotes& notes) {
    if (!notes.any()) return {};
    const bool footnotes = !notes.notesOf(NoteKind::Footnote).empty();
    const bool endnotes = !notes.notesOf(NoteKind::Endnote).empty();
    const QByteArray kinds = footnotes && endnotes ? "2" : endnotes ? "1" : "0";
    return "\\ftnbj\\aenddoc\\fet" + kinds + numberingWords(NoteKind::Footnote, notes.numbering(NoteKind::Footnote)) +
           numberingWords(NoteKind::Endnote, notes.numbering(NoteKind::Endnote)) + '\n';
}

QByteArray NoteSeparatorGroups(const TextNotes& notes) {
    if (notes.notesOf(NoteKind::Footnote).empty()) return {};
    return "{\\*\\ftnsep\\chftnsep}{\\*\\ftnsepc\\chftnsepc}\n";
}

} // namespace documents::rtf
