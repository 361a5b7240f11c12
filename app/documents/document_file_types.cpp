// The document file commands' file types and the filter built from them.

#include "app/documents/document_file_types.h"

#include "app/documents/document_files.h"

#include <QStringList>

namespace documents {
namespace document_file_types {

constexpr char kHtm[] = "Hyper Text Markup Language [*.htm]";
constexpr char kHtml[] = "Hyper Text Markup Language [*.html]";

constexpr DocumentFileType kInsertText[] = {
    {"Microsoft Word 97-2003 Document [*.doc]", "*.doc", kWordFormat},
    {"Microsoft Word Document [*.docx]", "*.docx", kWordXmlFormat},
    {"Text Format (ANSI)[*.txt]", "*.txt", kPlainTextFormat},
    {"Rich Text Format [*.rtf]", "*.rtf", kRichTextFormat},
    {kHtm, "*.htm", kHtmlFormat},
    {kHtml, "*.html", kHtmlFormat},
};

constexpr DocumentFileType kExport[] = {
    {"Microsoft Word 97-2003 Document [*.doc]", "*.doc", kWordFormat},
    {"Microsoft Word Document [*.docx]", "*.docx", kWordXmlFormat},
    {"Adobe PDF Format [*.pdf]", "*.pdf", kPdfFormat},
    {"Plain Text Format (ANSI)[*.txt]", "*.txt", kPlainTextFormat},
    {"Plain Text Format (Unicode) [*.txt]", "*.txt", kUnicodeTextFormat},
    {"Rich Text Format [*.rtf]", "*.rtf", kRichTextFormat},
    {kHtm, "*.htm", kHtmlFormat},
    {kHtml, "*.html", kHtmlFormat},
};

} // namespace document_file_types

std::span<const DocumentFileType> InsertTextFileTypes() { return document_file_types::kInsertText; }
std::span<const DocumentFileType> ExportFileTypes() { return document_file_types::kExport; }

QString FileTypeFilter(std::span<const DocumentFileType> types) {
    QStringList parts;
    for (const DocumentFileType& type : types) parts << QString::fromLatin1(type.caption) << type.pattern;
    return parts.join(QLatin1Char('|'));
}

int32_t FileTypeFormat(std::span<const DocumentFileType> types, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= types.size()) return kUnknownDocumentFormat;
    return types[static_cast<size_t>(index)].format;
}

} // namespace documents
