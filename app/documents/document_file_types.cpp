// The document file commands' file types and the filter built from them.

#include "app/documents/document_file_types.h"

#include "app/documents/document_files.h"

#include <QStringList>

namespace documents {
namespace document_file_types {

// The rows both lists hold.
constexpr DocumentFileType kDoc = {"Microsoft Word 97-2003 Document [*.doc]", "*.doc", kWordFormat, "Microsoft Word"};
// Shares its format name with the .doc row, so messages read the same for both; only the format
// number differs, 13 against 9.
constexpr DocumentFileType kDocx = {"Microsoft Word Document [*.docx]", "*.docx", kWordXmlFormat, "Microsoft Word"};
constexpr DocumentFileType kRtf = {"Rich Text Format [*.rtf]", "*.rtf", kRichTextFormat, "Rich Text Format"};
// HTML takes two rows because a row holds a single pattern, from which a single extension is cut.
constexpr DocumentFileType kHtm = {"Hyper Text Markup Language [*.htm]", "*.htm", kHtmlFormat, "HTML"};
constexpr DocumentFileType kHtml = {"Hyper Text Markup Language [*.html]", "*.html", kHtmlFormat, "HTML"};

// A row's position is its entry number, and the numbers differ between the lists: entry 2 is plain
// text here but PDF in kExport.
constexpr DocumentFileType kInsertText[] = {
    kDoc, kDocx, {"Text Format (ANSI)[*.txt]", "*.txt", kPlainTextFormat, "Plain Text"}, kRtf, kHtm, kHtml,
};

constexpr DocumentFileType kExport[] = {
    kDoc,
    kDocx,
    {"Adobe PDF Format [*.pdf]", "*.pdf", kPdfFormat, "Adobe PDF"},
    {"Plain Text Format (ANSI)[*.txt]", "*.txt", kPlainTextFormat, "Plain Text"},
    {"Plain Text Format (Unicode) [*.txt]", "*.txt", kUnicodeTextFormat, "Plain Text (Unicode)"},
    kRtf,
    kHtm,
    kHtml,
};

} // namespace document_file_types

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const DocumentFileType> InsertTextFileTypes() { return document_file_types::kInsertText; }
std::span<const DocumentFileType> ExportFileTypes() { return document_file_types::kExport; }

QString FileTypeFilter(std::span<const DocumentFileType> types) {
    QStringList parts;
    // Adds two pieces for each row, as in "Rich Text Format [*.rtf]|*.rtf"; a caption holding "|"
    // would shift the pairs after it.
    for (const DocumentFileType& type : types) parts << QString::fromLatin1(type.caption) << type.pattern;
    return parts.join(QLatin1Char('|'));
}

QStringList FileTypeExtensions(std::span<const DocumentFileType> types) {
    QStringList extensions;
    for (const DocumentFileType& type : types) {
        // Takes what follows the first dot, so "*.docx" gives "docx".
        extensions << QString::fromLatin1(type.pattern).section(QLatin1Char('.'), 1);
    }
    return extensions;
}

namespace {

const DocumentFileType* fileTypeAt(std::span<const DocumentFileType> types, int32_t index) {
    // An index equal to the row count is already outside: with the six insertion rows, 5 is the
    // last that gives a row and 6 gives null.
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
