// One part of a document (a QTextDocument) as an HTML page, as format 3
// holds each of them: marked fields and pictures go with the text.
#pragma once

#include "app/documents/marked_fields.h"

#include <QString>
#include <optional>

class QImage;
class QTextCharFormat;
class QTextDocument;
class QVariant;

namespace documents {

// The page of the document; the document itself is not changed.
QString DocumentPageHtml(const QTextDocument& document);
// Replaces the document's contents by the page's: its links become marked
// fields and its pictures come from the page alone; undo starts afresh.
void SetDocumentPageHtml(QTextDocument& document, const QString& page);

// A picture resource of a document as an image, whichever form it was given in.
QImage ImageOfResource(const QVariant& resource);

// A field in a file is a link. Its target is the field's data for a plain
// hyperlink or action link, else "trfield:" with the attributes encoded; a
// link of any other target reads as a hyperlink to it.
QString LinkTargetOfField(const FieldAttributes& attributes);
std::optional<FieldAttributes> FieldOfLink(const QTextCharFormat& link);

} // namespace documents
