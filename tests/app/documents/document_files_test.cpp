// The format a document file's name gives: by its extension in any case;
// anything else, a name without one included, is no format.

#include "app/documents/document_files.h"

#include <gtest/gtest.h>

namespace document_files_test {
namespace {

using namespace documents;

TEST(DocumentFormatFromExtension, TheExtensionInAnyCasePicksTheFormat) {
    const struct {
        const char* name;
        DocumentFileFormat format;
    } rows[] = {
        {"a.HTML", kHtmlFormat},      {"page.htm", kHtmlFormat},  {"b.Txt", kPlainTextFormat},
        {"x.docx", kWordXmlFormat},   {"old.DOC", kWordFormat},   {"plan.rtf", kRichTextFormat},
        {" /d/notes.txt ", kPlainTextFormat},
        {"README", kUnknownDocumentFormat},  // no extension
        {"a.b/c", kUnknownDocumentFormat},   // the dot is the folder's
        {"plan.pdf", kUnknownDocumentFormat},  // written only
        {"", kUnknownDocumentFormat},
    };
    for (const auto& row : rows) EXPECT_EQ(DocumentFormatFromExtension(row.name), row.format) << row.name;
}

} // namespace
} // namespace document_files_test
