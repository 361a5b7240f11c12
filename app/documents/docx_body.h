// The main part of a DOCX package (word/document.xml): its paragraphs, runs,
// hyperlinks and tables read into a text, and written from one.
#pragma once

#include "app/documents/document_parts.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class QTextDocument;

namespace documents::docx {

// The external targets of the part's relationships by their ids: where its hyperlinks lead.
using RelationshipTargets = std::map<QString, QString>;

// Reads the part into the empty text; hyperlinks, including HYPERLINK fields,
// become anchors with their targets. Returns 0, kDocumentDamagedFile for XML
// that is not well formed, has a document type or nests too deeply, or
// kDocumentFileTooLarge for tables of more cells than a text should hold.
int32_t ReadDocxBody(const QByteArray& xml, const RelationshipTargets& links, QTextDocument& text);

// The part as written: its hyperlinks' targets, the n-th (from 0) under the
// relationship id LinkRelationshipId(n).
struct DocxBody {
    QByteArray xml;
    std::vector<QString> linkTargets;
};
// The page and the header and footer distances are the first section's and the parts'.
DocxBody WriteDocxBody(const QTextDocument& text, const DocumentParts& parts);
QString LinkRelationshipId(size_t index);

} // namespace documents::docx
