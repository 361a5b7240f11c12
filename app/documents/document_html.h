// A document in the text control's own file format 3: its rich text as an
// HTML page in UTF-8, written and read whole.
#pragma once

#include <QString>
#include <cstdint>

class QTextDocument;

namespace documents {

// The file's run-time error number (0 when it worked) and its description.
struct DocumentFileStatus {
    int32_t number = 0;
    QString description;
};

// Writes the document to the file, replacing what it held.
DocumentFileStatus WriteDocumentHtml(const QTextDocument& document, const QString& path);
// Replaces the document's contents by the file's; on failure the document is left as it was.
DocumentFileStatus ReadDocumentHtml(QTextDocument& document, const QString& path);

} // namespace documents
