// A paragraph's indents as Word merges them: what its own w:ind gives over
// its style's, attribute by attribute.

#include "app/documents/word/docx_formatting.h"

#include "app/base/twips.h"
#include "app/documents/formats/document_formats.h"
#include "app/documents/word/docx_format.h"
#include "app/documents/word/zip_package.h"
#include "tests/support/widget_application.h"

#include <QByteArray>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

// Its own namespace: the file is compiled in one unit with others.
namespace docx_formatting_test {
namespace {

constexpr const char* kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A style whose text stands three quarters of an inch in and hangs its first line back to the margin.
QByteArray stylesPart() {
    return QByteArray("<?xml version=\"1.0\"?><w:styles xmlns:w=\"") + kWordNamespace +
           "\"><w:style w:type=\"paragraph\" w:styleId=\"Hanging\"><w:name w:val=\"Hanging\"/>"
           "<w:pPr><w:ind w:left=\"1080\" w:hanging=\"1080\"/></w:pPr></w:style></w:styles>";
}

QByteArray packageOf(const QByteArray& paragraph) {
    const QByteArray main = QByteArray("<?xml version=\"1.0\"?><w:document xmlns:w=\"") + kWordNamespace +
                            "\"><w:body>" + paragraph + "<w:p><w:r><w:t>After</w:t></w:r></w:p></w:body></w:document>";
    const QByteArray relationships =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>";
    QByteArray package;
    EXPECT_TRUE(documents::WriteZipPackage({{"word/document.xml", main},
                                            {"word/_rels/document.xml.rels", relationships},
                                            {"word/styles.xml", stylesPart()}},
                                           package));
    return package;
}

int32_t twips(double pixels) { return int32_t(std::lround(pixels * shell::TwipsPerPixel)); }

// The paragraph's own w:ind under the style: each attribute it gives takes
// the place of the style's alone, and the style's hanging outweighs a first
// line the paragraph gives, as in Word, where LibreOffice shows the first
// line at the margin; a paragraph's own hanging takes the style's place.
TEST(DocxParagraphIndents, AParagraphsOwnIndentsGoOverItsStylesOneByOne) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* name;
        const char* ownIndent;
        int32_t left;
        int32_t firstLine;
    } cases[] = {{"none of its own", "", 1080, -1080},
                 {"a first line", "<w:ind w:firstLine=\"0\"/>", 1080, -1080},
                 {"a first line further in", "<w:ind w:firstLine=\"360\"/>", 1080, -1080},
                 {"a left indent", "<w:ind w:left=\"720\"/>", 720, -1080},
                 {"a hanging", "<w:ind w:hanging=\"360\"/>", 1080, -360},
                 {"a left indent and a hanging", "<w:ind w:left=\"360\" w:firstLine=\"720\" w:hanging=\"0\"/>", 360, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray paragraph = QByteArray("<w:p><w:pPr><w:pStyle w:val=\"Hanging\"/>") + row.ownIndent +
                                     "</w:pPr><w:r><w:t>Indented</w:t></w:r></w:p>";
        const documents::FormatRead read = documents::ReadDocxFormat(packageOf(paragraph), QString());
        ASSERT_EQ(read.status.number, 0);
        const QTextBlockFormat format = read.text->begin().blockFormat();
        EXPECT_EQ(std::pair(twips(format.leftMargin()), twips(format.textIndent())), std::pair(row.left, row.firstLine));
        const QTextBlockFormat after = read.text->lastBlock().blockFormat();
        EXPECT_EQ(std::pair(after.leftMargin(), after.textIndent()), std::pair(0.0, 0.0)) << "a paragraph of no style";
    }
}

} // namespace
} // namespace docx_formatting_test
