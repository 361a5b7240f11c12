// Comments of Word and RTF files come in as text, as the notes do: a raised
// mark of their author's initials and number where they stand, and their
// text with their author gathered after the text under a rule and a line that
// names them; only comments the imports cannot gather are named as left out.
// The exports keep them as the text they are.

#include "app/documents/document_files.h"
#include "app/documents/formats/document_formats.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/app/documents/raised_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <utility>

// Its own namespace: the file is compiled in one unit with others.
namespace imported_comments_test {
namespace {

using documents::FormatRead;

QString fixture(const char* name) { return QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES "/") + name; }

// A comment on a range by an author with initials, whose text begins with
// its own mark, and one at a point by an author without initials, of two
// paragraphs, referred to first in the file's comments.
const QString kCommentedText = QStringLiteral("The relay closes[AR1] in ten milliseconds.\n"
                                              "Check the coil[BC2].\n"
                                              "________________\n"
                                              "Comments\n"
                                              "[AR1] Ada Reviewer: Is this measured?\n"
                                              "[BC2] Bo Checker: Which coil?\n"
                                              "The one on the left.");

// Word's own RTF: initials given, the comment's own mark in a field at the
// start of its text, its range marked; a comment in a header, which is no
// part of the body's text.
const QByteArray kWordsRtf =
    R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\header\pard Head{\*\atnid HW}{\*\atnauthor Head Writer}\chatn)"
    R"({\*\annotation\pard Not gathered.}\par}\pard Text {\*\atrfstart 1}checked{\*\atrfend 1}{\*\atnid JD})"
    R"({\*\atnauthor Jo Dee}\chatn{\*\annotation{\*\atnref 1}{\*\atndate 0}\pard\plain{\field{\*\fldinst {\chatn }})"
    R"({\fldrslt }}Looks right.}.\par})";

struct CommentedFile {
    const char* name;
    QString file;
    int32_t format;
    QString text;
    QString raised;
    QString leftOut;
};

class CommentedFiles : public testing::TestWithParam<CommentedFile> {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
    testing_support::TemporaryFolder m_folder;
};

TEST_P(CommentedFiles, ComeInMarkedAndGatheredWithTheirAuthors) {
    const CommentedFile& c = GetParam();
    QString file = c.file;
    if (file.isEmpty()) {
        file = QString::fromStdString(m_folder.file("word.rtf"));
        ASSERT_TRUE(testing_support::writeFileBytes(file, kWordsRtf));
    }
    const FormatRead read = documents::ReadFormatFile(file, 0, c.format);
    ASSERT_EQ(read.status.number, 0) << read.status.description.toStdString();
    EXPECT_EQ(read.text->toPlainText(), c.text);
    EXPECT_EQ(testing_support::RaisedTexts(*read.text), c.raised);
    EXPECT_EQ(read.leftOut, c.leftOut);
}

const QString kLeftOut = QStringLiteral("The file holds content that cannot be shown here and was left out: ");

INSTANTIATE_TEST_SUITE_P(
    WordProcessorFiles, CommentedFiles,
    testing::Values(
        CommentedFile{"Word", fixture("comments.docx"), documents::kWordXmlFormat, kCommentedText,
                      "[AR1]|[BC2]|[AR1]|[BC2]", QString()},
        CommentedFile{"LibreOfficesRtf", fixture("comments.rtf"), documents::kRichTextFormat, kCommentedText,
                      "[AR1]|[BC2]|[AR1]|[BC2]", QString()},
        CommentedFile{"WordsRtf", QString(), documents::kRichTextFormat,
                      "Text checked[JD1].\n________________\nComments\n[JD1] Jo Dee: Looks right.", "[JD1]|[JD1]",
                      kLeftOut + "1 comment."}),
    [](const testing::TestParamInfo<CommentedFile>& info) { return info.param.name; });

// The gathered comments go out through both exports as the text they are and come back so.
TEST(GatheredComments, GoOutAndComeBackAsTheirText) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    for (const auto& [file, format] : {std::pair{"comments.docx", documents::kWordXmlFormat},
                                       std::pair{"comments.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(file);
        documents::DocumentTextControl control;
        ASSERT_EQ(control.Load(fixture(file), 0, format).number, 0);
        const QString exported = QString::fromStdString(folder.file("exported"));
        ASSERT_EQ(control.Save(exported, 0, format).number, 0);
        documents::DocumentTextControl read;
        ASSERT_EQ(read.Load(exported, 0, format).number, 0);
        EXPECT_EQ(read.toPlainText(), kCommentedText);
        EXPECT_EQ(testing_support::RaisedTexts(*read.document()), "[AR1]|[BC2]|[AR1]|[BC2]");
    }
}

} // namespace
} // namespace imported_comments_test
