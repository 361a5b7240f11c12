// The document file commands' file types and the filter built from them.

#include "app/documents/document_file_types.h"

#include "app/documents/document_files.h"

#include <QStringList>

namespace documents {
namespace document_file_types {

constexpr char kHtm[] = "Hyper Text Markup Language [*.htm]";
constexpr char kHtml[] = "Hyper Text Markup Language [*.html]";

constexpr DocumentFileType kInsertText[] = {
    {"Microsoft Word 97-2003 Document [*.doc]", "*.doc", kWordFormat, "Microsoft Word"},
    {"Microsoft Word Document [*.docx]", "*.docx", kWordXmlFormat, "Microsoft Word"},
    {"Text Format (ANSI)[*.txt]", "*.txt", kPlainTextFormat, "Plain Text"},
    {"Rich Text Format [*.rtf]", "*.rtf", kRichTextFormat, "Rich Text Format"},
    {kHtm, "*.htm", kHtmlFormat, "HTML"},
    {kHtml, "*.html", kHtmlFormat, "HTML"},
};

constexpr DocumentFileType kExport[] = {
    {"Microsoft Word 97-2003 Document [*.doc]", "*.doc", kWordFormat, "Microsoft Word"},
    {"Microsoft Word Document [*.docx]", "*.docx", kWordXmlFormat, "Microsoft Word"},
    {"Adobe PDF Format [*.pdf]", "*.pdf", kPdfFormat, "Adobe PDF"},
    {"Plain Text Format (ANSI)[*.txt]", "*.txt", kPlainTextFormat, "Plain Text"},
    {"Plain Text Format (Unicode) [*.txt]", "*.txt", kUnicodeTextFormat, "Plain Text (Unicode)"},
    {"Rich Text Format [*.rtf]", "*.rtf", kRichTextFormat, "Rich Text Format"},
    {kHtm, "*.htm", kHtmlFormat, "HTML"},
    {kHtml, "*.html", kHtmlFormat, "HTML"},
};

} // namespace document_file_types

std::span<const DocumentFileType> InsertTextFileTypes() { return document_file_types::kInsertText; }
std::span<const DocumentFileType> ExportFileTypes() { return document_file_types::kExport; }

QString FileTypeFilter(std::span<const DocumentFileType> types) {
    QStringList parts;
    for (const DocumentFileType& type : types) parts << QString::fromLatin1(type.caption) << type.pattern;
    return parts.join(QLatin1Char('|'));
}

namespace {

const DocumentFileType* fileTypeAt(std::span<const DocumentFileType> types, int32_t index) {
    return index < 0 || static_cast<size_t>(index) >= types.size() ? nullptr : &types[static_cast<size_t>(index)];
}

} // namespace

int32_t FileTypeFormat(std::span<const DocumentFileType> types, int32_t index) {
    const DocumentFileType* type = fileTypeAt(types, index);
    return type ? type->format : kUnknownDocumentFormat;
}

QString FileTypeFormatName(std::span<const DocumentFileType> types, int32_t index) {
    const DocumentFileType* type = fileTypeAt(types, index);
    return type ? QString::fromLatin1(type->formatName) : QString();
}

} // namespace documents
