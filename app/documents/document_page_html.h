// One part of a document (a QTextDocument) as an HTML page, as format 3
// holds each of them: marked fields and pictures go with the text.
#pragma once

#include <QString>

class QTextDocument;

namespace documents {

// The page of the document; the document itself is not changed.
QString DocumentPageHtml(const QTextDocument& document);
// Replaces the document's contents by the page's: its links become marked
// fields and its pictures come from the page alone; undo starts afresh.
void SetDocumentPageHtml(QTextDocument& document, const QString& page);

} // namespace documents
