// Document names and the formats of document files.

#include "app/documents/document_files.h"

#include <QFileInfo>

namespace documents {

// Turns a file name into a format number and a document kind into its name; only the part after
// the last dot counts, so "notes.v2.docx" gives 13, and a .pdf name is unknown here.
DocumentFileFormat DocumentFormatFromExtension(const QString& fileName) {
    const QString extension = QFileInfo(fileName.trimmed()).suffix().toUpper();
    if (extension == "DOC") return kWordFormat;
    if (extension == "DOCX") return kWordXmlFormat;
    if (extension == "TXT") return kPlainTextFormat;
    if (extension == "RTF") return kRichTextFormat;
    if (extension == "HTM" || extension == "HTML") return kHtmlFormat;
    return kUnknownDocumentFormat;
}

QString DocumentName(int32_t documentKind) {
    static const char* const kNames[] = {"Main Document", "Wire Labels Document", "Workbook Document",
                                         "Notes Document"};
    // Guards the four-entry table: kinds below 0 or above 3 would read outside it.
    if (documentKind < 0 || documentKind > 3) return {};
    return QString::fromLatin1(kNames[documentKind]);
}

} // namespace documents
