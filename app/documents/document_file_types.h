// The file types the document file commands offer in the file browser, as
// data: one row an entry, its caption, its pattern and the format it loads
// or saves as.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace documents {

struct DocumentFileType {
    const char* caption;
    const char* pattern;
    int32_t format;
    const char* formatName;  // as messages and captions name it: "Adobe PDF"
};

// Inserting a text file: .doc, .docx, .txt, .rtf, .htm, .html.
std::span<const DocumentFileType> InsertTextFileTypes();
// Saving a copy: .doc, .docx, .pdf, .txt (ANSI), .txt (Unicode), .rtf, .htm, .html.
std::span<const DocumentFileType> ExportFileTypes();

// The browser's filter: each row's caption and pattern, all joined by "|".
QString FileTypeFilter(std::span<const DocumentFileType> types);
// Each row's extension, from its pattern: "docx".
QStringList FileTypeExtensions(std::span<const DocumentFileType> types);
// The format of the browser's chosen entry; 0 for an index outside the list.
int32_t FileTypeFormat(std::span<const DocumentFileType> types, int32_t index);
// Its format's name; blank for an index outside the list.
QString FileTypeFormatName(std::span<const DocumentFileType> types, int32_t index);

} // namespace documents
