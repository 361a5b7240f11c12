// The separators, elements and numbering of written footnotes and endnotes.

#include "app/documents/word/docx_notes_writer.h"

#include "app/documents/exchange/text_notes.h"
#include "app/documents/word/docx_xml.h"

#include <QString>
#include <QXmlStreamWriter>

namespace documents::docx {
namespace docx_notes_writer {

// A separator's paragraph, single spaced and with no space after it, holds the separator alone.
void writeSeparator(QXmlStreamWriter& xml, NoteKind kind, int id, const char* type, const char* mark) {
    StartWordElement(xml, NoteElementsOf(kind).note);
    WriteWordAttribute(xml, "type", QLatin1String(type));
    WriteWordAttribute(xml, "id", QString::number(id));
    StartWordElement(xml, "p");
    StartWordElement(xml, "pPr");
    StartWordElement(xml, "spacing");
    WriteWordAttribute(xml, "after", QStringLiteral("0"));
    // With lineRule auto the line value counts 240ths of a line, so 240 is one line; under another
    // rule it would be a length in twips, 12 points.
    WriteWordAttribute(xml, "line", QStringLiteral("240"));
    WriteWordAttribute(xml, "lineRule", QStringLiteral("auto"));
    xml.writeEndElement();
    xml.writeEndElement();
    StartWordElement(xml, "r");
    // The mark closes itself, so the three ends after it close the run, the paragraph and the
    // note.
    xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(mark));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// The kind's number format and start, and in the settings the separators' ids.
void writeNumbering(QXmlStreamWriter& xml, NoteKind kind, const NoteNumbering& numbering, bool separators) {
    const NoteElements& elements = NoteElementsOf(kind);
    StartWordElement(xml, elements.numbering);
    // The schema wants the format before the start, and both before the separators' references.
    WriteWordValue(xml, "numFmt", numbering.format);
    WriteWordValue(xml, "numStart", QString::number(numbering.start));
    // These ids must stay the ones WriteNoteSeparators gives its two notes, as the settings refer
    // to them by id alone.
    for (const int id : {-1, 0}) {
        if (!separators) break;
        xml.writeEmptyElement(QLatin1String(kWordNamespace), QLatin1String(elements.note));
        // The writer leaves an empty element's tag open until the next write, so the id still
        // lands on it.
        WriteWordAttribute(xml, "id", QString::number(id));
    }
    xml.writeEndElement();
}

} // namespace docx_notes_writer

using namespace docx_notes_writer;

// The tables are static, so the reference stays valid after the call; a kind other than Endnote
// gets the footnote names.
const NoteElements& NoteElementsOf(NoteKind kind) {
    static constexpr NoteElements kFootnote{"footnotes", "footnote", "footnoteReference", "footnoteRef", "footnotePr"};
    static constexpr NoteElements kEndnote{"endnotes", "endnote", "endnoteReference", "endnoteRef", "endnotePr"};
    return kind == NoteKind::Endnote ? kEndnote : kFootnote;
}

void WriteNoteSeparators(QXmlStreamWriter& xml, NoteKind kind) {
    writeSeparator(xml, kind, -1, "separator", "separator");
    writeSeparator(xml, kind, 0, "continuationSeparator", "continuationSeparator");
}

void WriteSectionNoteNumbering(QXmlStreamWriter& xml, const TextNotes& notes) {
    for (const NoteKind kind : kMarkedNoteKinds) {
        // A kind without notes writes nothing; false keeps the separators' references out of the
        // section.
        if (!notes.notesOf(kind).empty()) writeNumbering(xml, kind, notes.numbering(kind), false);
    }
}

QByteArray NoteSettingsPart(const TextNotes& notes) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared before the root element is started, so the declaration lands on w:settings and its
    // prefix holds for everything inside.
    xml.writeNamespace(QLatin1String(kWordNamespace), QStringLiteral("w"));
    StartWordElement(xml, "settings");
    for (const NoteKind kind : kMarkedNoteKinds) {
        if (!notes.notesOf(kind).empty()) writeNumbering(xml, kind, notes.numbering(kind), true);
    }
    // This also closes w:settings, which is still open here.
    xml.writeEndDocument();
    return bytes;
}

} // namespace documents::docx
