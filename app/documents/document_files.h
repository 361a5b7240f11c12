// The names of the four documents and the file formats their text controls
// load, by a file's extension.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// The text control's file formats.
enum DocumentFileFormat : int32_t {
    kUnknownDocumentFormat = 0,
    kPlainTextFormat = 1,
    kHtmlFormat = 4,
    kRichTextFormat = 5,
    kWordFormat = 9,
    kWordXmlFormat = 13,
};

// DOC, DOCX, TXT, RTF, HTM or HTML in any case; any other extension, or
// none, is kUnknownDocumentFormat.
DocumentFileFormat DocumentFormatFromExtension(const QString& fileName);

// "Main Document", "Wire Labels Document", "Workbook Document", "Notes
// Document" for 0 to 3; "" for any other.
QString DocumentName(int32_t documentKind);

} // namespace documents
