// A Word numbering part read as Word reads it: a number format in
// alternatives is the first one understood and counted, else the fallback's.
#include "app/documents/word/docx_numbering.h"

#include "tests/support/qstring_printer.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace docx_numbering_test {
namespace {

using documents::docx::ListReference;
using documents::docx::ReadDocxNumbering;

// A numbering part whose one level's number format is `format`, its numbering's id 1.
QByteArray numberingWithFormat(const QByteArray& format) {
    // The format's XML is pasted in unescaped, so it may be a plain w:numFmt or a whole
    // mc:AlternateContent. Numbering 1 leads to abstract numbering 0, whose level 0 holds the
    // format. The %1 in the level text is Word's own placeholder and stays as written, since a
    // QByteArray substitutes nothing.
    return QByteArray(R"(<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
 xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"><w:abstractNum w:abstractNumId="0">
 <w:lvl w:ilvl="0"><w:start w:val="1"/>)") +
           format + R"(<w:lvlText w:val="%1."/></w:lvl></w:abstractNum>
 <w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num></w:numbering>)";
}

// Both markers are filled by one arg call, so a %2 inside the first value would stay plain text.
// The namespaces go in as bare prefixes such as w14.
QString choice(const char* namespaces, const char* numberFormat) {
    return QStringLiteral(R"(<mc:Choice Requires="%1"><w:numFmt w:val="%2"/></mc:Choice>)")
        .arg(QLatin1String(namespaces), QLatin1String(numberFormat));
}

// Choices count in document order. In the first row the custom pattern is itself the expected
// format; in the second the pattern A-1, A-2 is not counted, so decimal comes from the fallback
// although w14 is known. With w14 and w15 both understood, lowerLetter wins because it stands
// first.
TEST(WordNumbering, ANumberFormatInAlternativesIsTheFirstUnderstoodElseTheFallbacks) {
    const QString fallback = R"(<mc:Fallback><w:numFmt w:val="decimal"/></mc:Fallback>)";
    const struct {
        const char* name;
        QString alternatives;
        const char* format;
    } cases[] = {
        {"Word's own zero-padded numbers",
         R"(<mc:Choice Requires="w14"><w:numFmt w:val="custom" w:format="001, 002, 003, ..."/></mc:Choice>)" + fallback,
         "001, 002, 003, ..."},
        {"an own format we do not count",
         R"(<mc:Choice Requires="w14"><w:numFmt w:val="custom" w:format="A-1, A-2, ..."/></mc:Choice>)" + fallback,
         "decimal"},
        {"a choice of a namespace we do not know", choice("w99", "upperRoman") + fallback, "decimal"},
        {"the first of two understood choices", choice("w14", "lowerLetter") + choice("w15", "upperRoman") + fallback,
         "lowerLetter"},
        {"the fallback alone", fallback, "decimal"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray part = numberingWithFormat(("<mc:AlternateContent>" + row.alternatives + "</mc:AlternateContent>").toUtf8());
        // Numbering 1 at level 0 is the pair that numberingWithFormat writes.
        const auto format = ReadDocxNumbering(part).listFormat(ListReference{"1", 0, true});
        ASSERT_TRUE(format.has_value());
        const auto place = documents::ListLabelPlaceOf(*format);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->numbering.levels[0].numberFormat, QString(row.format));
    }
}

} // namespace
} // namespace docx_numbering_test
