// The names of the four documents, the file formats their text controls
// load, by a file's extension, and a document's page.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// The text control's file formats.
enum DocumentFileFormat : int32_t {
    kUnknownDocumentFormat = 0,
    kPlainTextFormat = 1,  // ANSI text: code page 1252
    kOwnDocumentFormat = 3,
    kHtmlFormat = 4,
    kRichTextFormat = 5,
    kUnicodeTextFormat = 6,  // UTF-16LE with a byte-order mark
    kWordFormat = 9,         // Word 97-2003 (.doc)
    kPdfFormat = 12,         // written only
    kWordXmlFormat = 13,     // Word (.docx)
};

// DOC, DOCX, TXT, RTF, HTM or HTML in any case; any other extension, or
// none, is kUnknownDocumentFormat.
DocumentFileFormat DocumentFormatFromExtension(const QString& fileName);

// A page in twips of the upright sheet, and the text control's view mode
// (0 normal, 2 page layout, 3 floating text).
struct DocumentPageLayout {
    int32_t viewMode;
    int32_t pageWidth;
    int32_t pageHeight;
    int32_t orientation;  // 0 portrait, 1 landscape
    int32_t leftMargin;
    int32_t rightMargin;
    int32_t topMargin;
    int32_t bottomMargin;
};

// The wire-label sheet's document kind.
inline constexpr int32_t kWireLabelSheet = 1;

// "Main Document", "Wire Labels Document", "Workbook Document", "Notes
// Document" for 0 to 3; "" for any other.
QString DocumentName(int32_t documentKind);

} // namespace documents
