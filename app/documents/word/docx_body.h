// The main part of a DOCX package (word/document.xml) and its header and
// footer parts: their paragraphs, runs, hyperlinks and tables read into a
// text, and written from one.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/documents/word/docx_notes.h"
#include "app/documents/word/docx_numbering.h"
#include "app/documents/word/docx_styles.h"
#include "app/documents/exchange/left_out_content.h"

#include <QByteArray>
#include <QString>
#include <QImage>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QTextDocument;

namespace documents {
class TextNotes;
}

namespace documents::docx {

// The external targets of the part's relationships by their ids: where its hyperlinks lead.
using RelationshipTargets = std::map<QString, QString>;

// The picture of a relationship of the part; a null image for none that can be shown.
using PictureSource = std::function<QImage(const QString& relationshipId)>;

// What the part refers to in the rest of the package, and where what it
// cannot show is counted (null: nowhere); the main part's notes parts (null: none).
struct BodyReferences {
    const RelationshipTargets& links;
    const PictureSource& pictures;
    const DocxStyles& styles;
    const DocxNumbering& numbering;
    LeftOutContent* leftOut = nullptr;
    const NoteParts* notes = nullptr;
};

// A header or footer part that a section refers to by the relationship id:
// the one of every page, or the first page's own.
struct EdgeReference {
    bool footer = false;
    bool firstPage = false;
    QString relationshipId;
};

// What the main part's (last) section says of its headers and footers:
// their parts, and whether the first page has parts of its own (w:titlePg).
struct SectionEdges {
    std::vector<EdgeReference> references;
    bool firstPageOwn = false;
};

// Reads the main part into the empty text; hyperlinks, including HYPERLINK
// fields, become anchors with their targets, pictures resources of the text,
// paragraph and character styles the marks and alignment they give, and
// paragraphs of a numbering instance's level items of one list; the section
// of the whole body gives `edges`; references to footnotes, endnotes and
// comments become their marks, raised, and the notes and comments follow the
// text (see docx_notes.h). Returns 0, kDocumentDamagedFile for XML
// that is not well formed, has a document type or nests too deeply, or
// kDocumentFileTooLarge for tables of more cells than a text should hold.
int32_t ReadDocxBody(const QByteArray& xml, const BodyReferences& references, QTextDocument& text,
                     SectionEdges& edges);
// Reads a header or footer part (w:hdr, w:ftr) the same way.
int32_t ReadDocxEdgePart(const QByteArray& xml, const BodyReferences& references, QTextDocument& text);

// A part as written: its hyperlinks' targets, the n-th (from 0) under the
// relationship id LinkRelationshipId(n), and its pictures as PNG files, the
// n-th under PictureRelationshipId(n).
struct DocxBody {
    QByteArray xml;
    std::vector<QString> linkTargets;
    std::vector<QByteArray> pictures;
};
// The main part. Its section's page and header and footer distances are the
// first section's and the parts', its headers and footers those of `edges`;
// its lists go into `lists`, which the parts of one package share. Of the
// text's `notes`, it refers to those that go out as notes, numbered as they are.
DocxBody WriteDocxBody(const QTextDocument& text, const TextNotes& notes, const DocumentParts& parts,
                       const std::vector<EdgeReference>& edges, DocxListWriter& lists);
// A header or footer part; its tables share the first section's text width.
DocxBody WriteDocxEdgePart(const QTextDocument& text, bool footer, const DocumentParts& parts, DocxListWriter& lists);
// The notes part of the kind (word/footnotes.xml, word/endnotes.xml) with
// the notes of the kind that the main part refers to.
DocxBody WriteDocxNotesPart(const QTextDocument& text, const TextNotes& notes, NoteKind kind,
                            const DocumentParts& parts, DocxListWriter& lists);
QString LinkRelationshipId(size_t index);
QString PictureRelationshipId(size_t index);

} // namespace documents::docx
