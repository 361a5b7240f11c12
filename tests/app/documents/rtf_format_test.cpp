// RTF files through the text control: a round trip of text and marks, what
// another reader makes of ours, a word processor's file, and the parser's limits.

#include "app/documents/rtf/rtf_format.h"

#include "app/documents/tables/cell_lines.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/exchange/heading_styles.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/links/marked_fields.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/rtf/rtf_parser.h"
#include "app/documents/tables/table_widths.h"
#include "tests/app/documents/anchored_floats.h"
#include "tests/app/documents/handed_on_document.h"
#include "tests/app/documents/text_box_shapes.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace rtf_format_test {
namespace {

using documents::DocumentTextControl;
using Scope = DocumentTextControl::FileScope;

constexpr int32_t kRtf = 5;
const QString kAction = "[SIMULATIONACTION_LINK],,,,,1,1,1,1,0";

// The format of the character at the position (Qt counts from 0).
QTextCharFormat formatAt(const QTextDocument& text, int position) {
    const QTextBlock block = text.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) return it.fragment().charFormat();
    }
    return {};
}

int positionOf(const QTextDocument& text, const QString& part) { return int(text.toPlainText().indexOf(part)); }

QTextCharFormat formatOf(const QTextDocument& text, const QString& part) {
    return formatAt(text, positionOf(text, part));
}

Qt::Alignment alignmentOf(const QTextDocument& text, const QString& part) {
    return text.findBlock(positionOf(text, part)).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

class RtfFile : public ::testing::Test {
protected:
    // The text loaded into a control of its own, in place of what it held.
    const QTextDocument& loaded(const QByteArray& bytes) {
        EXPECT_TRUE(testing_support::writeFileBytes(path, bytes));
        read.setPlainText("the previous text");
        status = read.Load(path, 0, kRtf);
        return *read.document();
    }

    // The controls need the application first.
    const bool application = (testing_support::ensureWidgetApplication(), true);
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("document.rtf"));
    DocumentTextControl written;
    DocumentTextControl read;
    documents::DocumentFileStatus status;
};

void insert(QTextCursor& cursor, const QString& text, void (*mark)(QTextCharFormat&)) {
    QTextCharFormat format;
    mark(format);
    cursor.insertText(text, format);
}

// Every mark the format carries, each on a run of its own, in three aligned paragraphs with two fields.
void fillDocument(DocumentTextControl& control) {
    QTextCursor cursor(control.document());
    insert(cursor, "Bold", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    insert(cursor, " Italic", [](QTextCharFormat& f) { f.setFontItalic(true); });
    insert(cursor, " Underline", [](QTextCharFormat& f) { f.setFontUnderline(true); });
    insert(cursor, " Serif", [](QTextCharFormat& f) { f.setFontFamilies({"Liberation Serif"}); });
    insert(cursor, " Large", [](QTextCharFormat& f) { f.setFontPointSize(20); });
    insert(cursor, " Red", [](QTextCharFormat& f) { f.setForeground(QColor(200, 0, 0)); });
    insert(cursor, " Marked", [](QTextCharFormat& f) { f.setBackground(QColor(255, 255, 0)); });
    cursor.insertText(QString::fromUtf8(" Grüße € 漢字 😀 \\{}\tend"), QTextCharFormat());
    cursor.insertBlock();
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText("See ");
    documents::InsertMarkedField(cursor, "the site", {"https://example.com/a \"b\"\\c", documents::kLinkFieldType, 0});
    cursor.insertText(" or ", QTextCharFormat());
    documents::InsertMarkedField(cursor, "the action", {kAction, documents::kLinkFieldType, 1});
    cursor.insertBlock();
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    cursor.insertText("Right", QTextCharFormat());
}

TEST_F(RtfFile, TextAndMarksLoadBackAsTheyWereWritten) {
    fillDocument(written);
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QTextDocument& text = loaded(testing_support::fileBytes(path));
    ASSERT_EQ(status.number, 0);

    EXPECT_EQ(text.toPlainText(), written.toPlainText());
    EXPECT_EQ(formatOf(text, "Bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(text, "Italic").fontItalic());
    EXPECT_FALSE(formatOf(text, "Italic").fontWeight() == QFont::Bold);
    EXPECT_TRUE(formatOf(text, "Underline").fontUnderline());
    EXPECT_EQ(formatOf(text, "Serif").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(formatOf(text, "Large").fontPointSize(), 20);
    EXPECT_EQ(formatOf(text, "Red").foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(formatOf(text, "Marked").background().color(), QColor(255, 255, 0));
    // Text of the body size keeps none of its own, so that the control's zoom scales it.
    EXPECT_FALSE(formatOf(text, "Right").hasProperty(QTextFormat::FontPointSize));
    EXPECT_FALSE(formatOf(text, "Right").hasProperty(QTextFormat::FontFamilies));
    EXPECT_EQ(alignmentOf(text, "Bold"), Qt::AlignLeft);
    EXPECT_EQ(alignmentOf(text, "See"), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(text, "Right"), Qt::AlignRight);

    // The action link, which only this program follows, comes back as its text.
    const std::vector<documents::MarkedField> fields = documents::MarkedFields(text);
    const std::vector<documents::MarkedField> before = documents::MarkedFields(*written.document());
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].text, before[0].text);
    EXPECT_EQ(fields[0].start, before[0].start);
    EXPECT_EQ(fields[0].attributes, before[0].attributes);
}

TEST_F(RtfFile, ThePictureOfATextLoadsBackAtItsSize) {
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    written.document()->addResource(QTextDocument::ImageResource, QUrl("blue"), picture);
    QTextImageFormat image;
    image.setName("blue");
    image.setWidth(30);
    image.setHeight(20);
    QTextCursor cursor(written.document());
    cursor.insertText("A ");
    cursor.insertImage(image);
    cursor.insertText(" picture");
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QTextDocument& text = loaded(testing_support::fileBytes(path));
    ASSERT_EQ(status.number, 0);

    EXPECT_EQ(text.toPlainText(), written.toPlainText());
    const QTextCharFormat format = formatAt(text, 2);
    ASSERT_TRUE(format.isImageFormat());
    EXPECT_EQ(format.toImageFormat().width(), 30);
    EXPECT_EQ(format.toImageFormat().height(), 20);
    const QImage back = text.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
    ASSERT_EQ(back.size(), QSize(6, 4));
    EXPECT_EQ(back.pixelColor(3, 2), QColor(Qt::blue));
}

QTextTable* onlyTable(const QTextDocument& text) {
    const QList<QTextFrame*> frames = text.rootFrame()->childFrames();
    return frames.size() == 1 ? qobject_cast<QTextTable*>(frames[0]) : nullptr;
}

QString cellText(QTextTable& table, int row, int column) {
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table.cellAt(row, column).lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Tables keep their rows and cells, and a second round trip writes the same bytes.
TEST_F(RtfFile, ATableLoadsBackWithItsCells) {
    QTextCursor cursor(written.document());
    cursor.insertText("Before");
    QTextTable* table = cursor.insertTable(2, 3);
    table->cellAt(0, 0).firstCursorPosition().insertText("A1");
    QTextCursor twoParagraphs = table->cellAt(1, 2).firstCursorPosition();
    twoParagraphs.insertText("C2");
    twoParagraphs.insertBlock();
    twoParagraphs.insertText("more", [] {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        return bold;
    }());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("After");
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QByteArray first = testing_support::fileBytes(path);
    const QTextDocument& text = loaded(first);
    ASSERT_EQ(status.number, 0);

    EXPECT_EQ(text.toPlainText(), written.toPlainText());
    QTextTable* back = onlyTable(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->rows(), 2);
    EXPECT_EQ(back->columns(), 3);
    EXPECT_EQ(cellText(*back, 0, 0), "A1");
    EXPECT_EQ(cellText(*back, 1, 2), QString("C2") + QChar::ParagraphSeparator + "more");
    EXPECT_EQ(formatOf(text, "more").fontWeight(), QFont::Bold);
    ASSERT_EQ(read.Save(path, 0, kRtf).number, 0);
    EXPECT_EQ(testing_support::fileBytes(path), first);
}

// The default size is written as at 100 %; read back, the control's own zoom scales it again.
TEST_F(RtfFile, TheZoomIsNotWrittenIntoTheSizes) {
    written.SetZoom(100);
    const double fullSize = written.document()->defaultFont().pointSizeF();
    written.SetZoom(200);
    written.setPlainText("zoomed");
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QByteArray expected = "\\fs" + QByteArray::number(qRound(fullSize * 2));
    EXPECT_TRUE(testing_support::fileBytes(path).contains(expected + '\n')) << testing_support::fileBytes(path).toStdString();
    EXPECT_FALSE(formatOf(loaded(testing_support::fileBytes(path)), "zoomed").hasProperty(QTextFormat::FontPointSize));
}

// A heading's size step scales the zoomed default font: it is written at its size at 100 %.
TEST_F(RtfFile, AHeadingIsWrittenAtItsSizeAt100Percent) {
    written.setPlainText("Title");
    documents::ApplyHeadingLevel(written.textCursor(), 1);
    const double shownAtFull = written.document()->begin().begin().fragment().charFormat().font().pointSizeF();
    written.SetZoom(200);
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QByteArray expected = "{\\b\\fs" + QByteArray::number(qRound(shownAtFull * 2)) + " Title}";
    EXPECT_TRUE(testing_support::fileBytes(path).contains(expected)) << testing_support::fileBytes(path).toStdString();
}

TEST_F(RtfFile, TheSelectionAloneIsWrittenAndReadIntoAnotherSelection) {
    fillDocument(written);
    written.SetSelection(positionOf(*written.document(), "Italic"), 6);
    ASSERT_EQ(written.Save(path, 0, kRtf, Scope::Selection).number, 0);
    read.setPlainText("one two three");
    read.SetSelection(4, 3);
    ASSERT_EQ(read.Load(path, 0, kRtf, Scope::Selection).number, 0);
    EXPECT_EQ(read.toPlainText(), "one Italic three");
    EXPECT_TRUE(formatOf(*read.document(), "Italic").fontItalic());
    read.undo();
    EXPECT_EQ(read.toPlainText(), "one two three");
}

TEST_F(RtfFile, AnotherReaderReadsOurFile) {
    fillDocument(written);
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", path});
    ASSERT_TRUE(unrtf.waitForFinished(testing_support::kOutsideProgramDeadlineMs));
    ASSERT_EQ(unrtf.exitCode(), 0);
    // unrtf writes Latin-1.
    const QString output = QString::fromLatin1(unrtf.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QString::fromUtf8("Bold Italic Underline Serif Large Red Marked Grüße"))) << output.toStdString();
    EXPECT_TRUE(output.contains("See the site or the action")) << output.toStdString();
    EXPECT_TRUE(output.contains("\nRight")) << output.toStdString();
}

// The text of the file's group that the destination word opens, as a reader
// that knows only RTF's control words sees it: field instructions, control
// words and braces left out.
QString groupText(const QByteArray& rtf, const char* destination) {
    const QRegularExpression opening(QString("\\{\\\\%1(?![a-z])").arg(destination));
    const QString file = QString::fromLatin1(rtf);
    const QRegularExpressionMatch match = opening.match(file);
    if (!match.hasMatch()) return {};
    qsizetype end = match.capturedStart();
    for (int depth = 0; end < file.size(); ++end) {
        if (file[end] == u'\\') ++end;
        if (file[end] == u'{') ++depth;
        if (file[end] == u'}' && --depth == 0) break;
    }
    QString group = file.mid(match.capturedStart(), end - match.capturedStart());
    group.remove(QRegularExpression("\\{\\\\\\*\\\\fldinst[^}]*\\}"));
    group.remove(QRegularExpression("\\\\[a-z]+-?[0-9]* ?"));
    return group.remove(QRegularExpression("[{}\n]"));
}

QStringList matchesOf(const QByteArray& rtf, const char* pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(QString::fromLatin1(rtf))) {
        found << match.captured(1);
    }
    return found;
}

// The header and footer groups, the links' HYPERLINK fields (web addresses
// as they are, local files as file URLs, the action link none) and each
// row's cell edges (\cellx, in twips from where the row starts, \trleft) as
// control words.
TEST_F(RtfFile, AReaderOfTheControlWordsFindsTheHeaderFooterLinksAndColumnWidths) {
    const QString notes = QString::fromStdString(folder.file("pump notes.pdf"));
    testing_support::fillHandedOnDocument(written, notes);
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QByteArray rtf = testing_support::fileBytes(path);
    EXPECT_EQ(groupText(rtf, "header"), "Pump station") << rtf.toStdString();
    EXPECT_EQ(groupText(rtf, "footer"), "Sheet 1, see the manual");
    const QString notesUrl = "file://" + QString::fromStdString(folder.path()) + "/pump%20notes.pdf";
    EXPECT_EQ(matchesOf(rtf, "HYPERLINK \"([^\"]*)\""),
              (QStringList{testing_support::kHandedOnManual, testing_support::kHandedOnSite, notesUrl}));
    const QStringList rowStarts = matchesOf(rtf, "\\\\trleft(-?[0-9]+)");
    ASSERT_EQ(rowStarts, (QStringList{rowStarts.value(0), rowStarts.value(0)}));
    QStringList edges;
    for (const QString& edge : matchesOf(rtf, "\\\\cellx([0-9]+)")) edges << QString::number(edge.toInt() - rowStarts[0].toInt());
    EXPECT_EQ(edges, (QStringList{"2160", "5040", "9360", "2160", "5040", "9360"}));
}

// The shape another word processor gives its files: tables of styles and
// fonts, an information group, a header, \plain marks, fields with switches,
// pictures with a stand-in, a table, fallback bytes after \u.
const QByteArray kWordProcessorFile =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial{\\*\\falt Helvetica};}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}{\\stylesheet{\\s0 Normal;}{\\*\\cs15 \\ul\\cf1 Hyperlink;}}\r\n"
    "{\\info{\\title Pump notes}{\\author Someone}}\r\n"
    "{\\header \\pard\\plain header text\\par}\r\n"
    "\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\qc\\plain\\f1\\fs32\\b Pump station\\b0\\par\r\n"
    "\\pard\\plain\\f0\\fs24 Caf\\'e9 \\u8364\\'80  costs {\\i more}\\tab "
    "{\\field{\\*\\fldinst{HYPERLINK \"https://example.com/pump\" \\\\o \"tip\"}}{\\fldrslt{\\cs15\\ul\\cf1 the manual}}}"
    " and {\\field{\\*\\fldinst HYPERLINK \\\\l \"part2\"}{\\fldrslt below}}"
    "{\\*\\bkmkstart part2}{\\*\\bkmkend part2}.\\par\r\n"
    "{\\*\\shppict{\\pict{\\*\\picprop}\\wmetafile8\\picw10\\pich10 0102}}{\\nonshppict{\\pict\\wmetafile8 0102}}"
    "\\pard\\plain\\f0\\fs24\\intbl A1\\cell B1\\cell\\row\r\n"
    "\\pard\\plain\\f0\\fs24\\cf2 {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} red \\ldblquote q\\rdblquote\\line next\\par\r\n"
    "}\r\n";

TEST_F(RtfFile, AWordProcessorsFileLoads) {
    const QTextDocument& text = loaded(kWordProcessorFile);
    ASSERT_EQ(status.number, 0) << status.description.toStdString();
    const QString expected = QString::fromUtf8(
        "Pump station\nCafé €  costs more\tthe manual and below.\nA1\nB1\n1 red \u201Cq\u201D\nnext");
    EXPECT_EQ(text.toPlainText(), expected);
    const QTextCharFormat title = formatOf(text, "Pump station");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 16);
    EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(alignmentOf(text, "Pump station"), Qt::AlignHCenter);
    EXPECT_EQ(formatOf(text, "Caf").fontPointSize(), 12);
    EXPECT_EQ(formatOf(text, "Caf").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_TRUE(formatOf(text, "more").fontItalic());
    EXPECT_EQ(formatOf(text, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(text, "the manual").foreground().color(), QColor(0, 0, 255));
    QTextTable* table = onlyTable(text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(cellText(*table, 0, 1), "B1");

    const std::vector<documents::MarkedField> fields = documents::MarkedFields(text);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].text, "the manual");
    EXPECT_EQ(fields[0].attributes.data, "https://example.com/pump");
    EXPECT_EQ(fields[1].attributes.data, "#part2");
}

// The body text of a file in another font than the control's keeps the file's
// default font and size; runs of their own font and size keep theirs.
TEST_F(RtfFile, TheBodyKeepsTheFilesDefaultFontAndSize) {
    const QTextDocument& text = loaded("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1 Arial;}}"
                                       "\\pard\\fs24 Body text {\\b bold} and {\\f1\\fs32 title}\\par}");
    ASSERT_EQ(status.number, 0);
    for (const QString part : {"Body", "bold"}) {
        EXPECT_EQ(formatOf(text, part).fontFamilies().toStringList(), QStringList{"Times New Roman"}) << part.toStdString();
        EXPECT_EQ(formatOf(text, part).fontPointSize(), 12) << part.toStdString();
    }
    EXPECT_EQ(formatOf(text, "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(text, "title").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(formatOf(text, "title").fontPointSize(), 16);
}

// Lists as word processors write them: the list table's levels, the
// override paragraphs name (\\ls) and each paragraph's level; the number as
// text for readers without lists is left out.
TEST_F(RtfFile, AWordProcessorsListsLoadAsLists) {
    const QTextDocument& text = loaded(
        "{\\rtf1{\\*\\listtable{\\list\\listtemplateid7{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}"
        "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}}{\\listlevel\\levelnfc255}\\listid99}}"
        "{\\*\\listoverridetable{\\listoverride\\listid99\\listoverridecount0\\ls1}}\n"
        "{\\listtext\\f1 \\'b7\\tab}\\pard\\ls1 First\\par{\\listtext a.\\tab}\\pard\\ls1\\ilvl1 Second\\par"
        "\\pard\\ls1\\ilvl2 No number\\par\\pard\\ls5 Unknown list\\par\\pard Plain\\par}");
    ASSERT_EQ(status.number, 0);
    EXPECT_EQ(text.toPlainText(), "First\nSecond\nNo number\nUnknown list\nPlain");
    const auto listOf = [&](const char* part) { return text.findBlock(positionOf(text, part)).textList(); };
    ASSERT_NE(listOf("First"), nullptr);
    EXPECT_EQ(documents::ShownListStyle(listOf("First")->format()), QTextListFormat::ListDisc);
    EXPECT_EQ(listOf("First")->format().indent(), 1);
    ASSERT_NE(listOf("Second"), nullptr);
    EXPECT_EQ(documents::ShownListStyle(listOf("Second")->format()), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(listOf("Second")->format().indent(), 2);
    for (const char* plain : {"No number", "Unknown list", "Plain"}) EXPECT_EQ(listOf(plain), nullptr) << plain;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().indent(), 0) << "each item at its list's indent, the rest at the margin: "
                                                   << block.text().toStdString();
    }
}

// Lists as LibreOffice writes python-docx's list styles: a list for each
// style, whose first level is indented as far as its items (\li), the
// second style's a step further; and a list of several levels whose second
// level's bullet is a dot. A list nests by its level and by its items' indent.
TEST_F(RtfFile, ListsNestByTheirLevelsAndIndentsWithTheirOwnBullets) {
    const auto level = [](const char* number, const char* text, const char* indent) {
        return QByteArray("{\\listlevel\\levelnfc") + number + "\\leveljc0\\levelstartat1\\levelfollow0{\\leveltext " +
               text + ";}{\\levelnumbers;}\\fi-360\\li" + indent + "}";
    };
    const QByteArray symbolBullet = "\\'01\\u61623 ?";
    const auto item = [](const char* list, const char* levelNumber, const char* indent, const char* text) {
        return QByteArray("\\pard\\plain \\ql{\\listtext\\pard\\plain  \\u61623\\'3f\\tab}\\ilvl") + levelNumber +
               "\\ls" + list + " \\li" + indent + "\\ri0\\lin" + indent + "\\rin0\\fi-360{\\loch " + text + "}\\par\n";
    };
    const QTextDocument& text = loaded(
        "{\\rtf1\\ansi\\deff0{\\*\\listtable{\\list\\listtemplateid1\n" + level("23", symbolBullet, "360") +
        level("0", "\\'02\\'01.", "1080") + "\\listid1}\n{\\list\\listtemplateid2\n" + level("23", symbolBullet, "720") +
        "\\listid2}\n{\\list\\listtemplateid4\n" + level("0", "\\'02\\'00.", "360") + "\\listid4}\n"
        "{\\list\\listtemplateid5\n" + level("0", "\\'02\\'00.", "720") + "\\listid5}\n{\\list\\listtemplateid6\n" +
        level("23", "\\'01o", "360") + level("23", "\\'01\\u8226 ?", "1440") + "\\listid6}}\n"
        "{\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}{\\listoverride\\listid2\\listoverridecount0\\ls2}"
        "{\\listoverride\\listid4\\listoverridecount0\\ls4}{\\listoverride\\listid5\\listoverridecount0\\ls5}"
        "{\\listoverride\\listid6\\listoverridecount0\\ls6}}\n" +
        item("1", "0", "360", "a") + item("2", "0", "720", "a1") + item("1", "0", "360", "b") +
        item("4", "0", "360", "one") + item("5", "0", "720", "one a") + item("5", "0", "720", "one b") +
        item("4", "0", "360", "two") + item("6", "0", "360", "ring") + item("6", "1", "1440", "dot") + "}");
    ASSERT_EQ(status.number, 0);
    EXPECT_EQ(text.toPlainText(), "a\na1\nb\none\none a\none b\ntwo\nring\ndot");
    const struct {
        const char* item;
        int depth;  // the list's indent
        QTextListFormat::Style style;
    } items[] = {
        {"a", 1, QTextListFormat::ListDisc},       {"a1", 2, QTextListFormat::ListDisc},
        {"b", 1, QTextListFormat::ListDisc},       {"one", 1, QTextListFormat::ListDecimal},
        {"one a", 2, QTextListFormat::ListDecimal}, {"one b", 2, QTextListFormat::ListDecimal},
        {"two", 1, QTextListFormat::ListDecimal},  {"ring", 1, QTextListFormat::ListCircle},
        {"dot", 3, QTextListFormat::ListDisc},
    };
    for (const auto& row : items) {
        SCOPED_TRACE(row.item);
        const QTextBlock block = text.find(QRegularExpression("^" + QString(row.item) + "$")).block();
        ASSERT_NE(block.textList(), nullptr);
        EXPECT_EQ(block.textList()->format().indent(), row.depth);
        EXPECT_EQ(documents::ShownListStyle(block.textList()->format()), row.style);
    }
    const QTextBlock two = text.find("two").block();
    EXPECT_EQ(documents::ListLabels(text).at(two.position()), "2.") << "the outer list's numbers run on past the inner list";
}

// A list item's number or bullet shows in its paragraph mark's characters,
// the marks in force at its \\par, as Word writes them in a group with the
// mark and LibreOffice before it: at the item's own size, or at the body's,
// which the file gives and the control's own font does not have.
TEST_F(RtfFile, AListItemsMarkerShowsAtTheSizeOfItsText) {
    const QTextDocument& text = loaded(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}{\\f1 Liberation Sans;}}"
        "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid1}"
        "{\\list\\listtemplateid2{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid2}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
        "{\\listoverride\\listid2\\listoverridecount0\\ls2}}\n"
        "\\pard\\fs28 Body text at the body's size\\par\n"
        "{\\listtext\\pard\\plain \\fs28 \\u8226 ?\\tab}\\pard\\ls1 A bullet at the body's size\\par\n"
        "{\\listtext\\pard\\plain \\fs40 1.\\tab}\\pard\\plain\\ls2 {\\fs40 A large number}{\\fs40\\par}\n"
        "{\\listtext\\pard\\plain \\f1\\fs20 2.\\tab}\\pard\\ls2\\f1\\fs20 A small number in another font\\par}");
    ASSERT_EQ(status.number, 0);
    const struct {
        const char* item;
        double points;
        const char* family;
    } items[] = {{"A bullet", 14, "Liberation Serif"},
                 {"A large number", 20, "Liberation Serif"},
                 {"A small number", 10, "Liberation Sans"}};
    for (const auto& row : items) {
        SCOPED_TRACE(row.item);
        const QTextBlock block = text.findBlock(positionOf(text, row.item));
        ASSERT_NE(block.textList(), nullptr);
        const QFont itemText = formatOf(text, row.item).font().resolve(text.defaultFont());
        const QFont marker = block.charFormat().font().resolve(text.defaultFont());
        EXPECT_EQ(itemText.pointSizeF(), row.points);
        EXPECT_EQ(marker.pointSizeF(), row.points) << "the marker as large as the item's text";
        EXPECT_EQ(marker.families().value(0), QString(row.family));
    }
}

// A paragraph style's marks from the style sheet come with \s, under the
// paragraph's own; \plain goes back to the file's defaults (\defchp), and a
// file that gives no size at all is at RTF's 12 pt. Capitals and small
// capitals show; paragraphs of one style that ask for contextual spacing
// have no space between them.
TEST_F(RtfFile, ParagraphsTakeTheirStylesMarksAndPlainTheDefaults) {
    const QTextDocument& text = loaded(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}{\\f1 Liberation Sans;}}{\\*\\defchp \\fs22}\n"
        "{\\stylesheet{\\s0\\fs20 Normal;}{\\s1\\f1\\fs36\\b Title;}{\\s2\\fs16 Compact;}}\n"
        "\\pard\\plain\\s1 Styled title\\par\n"
        "\\pard\\plain\\s0 Normal body\\par\n"
        "\\pard\\plain\\s1\\fs24 Title style at its own size\\par\n"
        "\\pard\\plain Defaults after plain\\par\n"
        "\\pard\\plain\\s2\\sa200\\contextualspace First compact\\par\n"
        "\\pard\\plain\\s2\\sa200\\contextualspace Second compact\\par\n"
        "\\pard\\plain\\s0 {\\caps Capitals} and {\\scaps small capitals}\\par}");
    ASSERT_EQ(status.number, 0);
    const struct {
        const char* part;
        double points;
        bool bold;
        const char* family;
        QFont::Capitalization capitals;
    } parts[] = {
        {"Styled title", 18, true, "Liberation Sans", QFont::MixedCase},
        {"Normal body", 10, false, "Liberation Serif", QFont::MixedCase},
        {"own size", 12, true, "Liberation Sans", QFont::MixedCase},
        {"Defaults after plain", 11, false, "Liberation Serif", QFont::MixedCase},
        {"First compact", 8, false, "Liberation Serif", QFont::MixedCase},
        {"Capitals", 10, false, "Liberation Serif", QFont::AllUppercase},
        {"small capitals", 10, false, "Liberation Serif", QFont::SmallCaps},
    };
    for (const auto& row : parts) {
        SCOPED_TRACE(row.part);
        const QFont font = formatOf(text, row.part).font().resolve(text.defaultFont());
        EXPECT_EQ(font.pointSizeF(), row.points);
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(font.families().value(0), QString(row.family));
        EXPECT_EQ(font.capitalization(), row.capitals);
    }
    const QTextBlock first = text.findBlock(positionOf(text, "First compact"));
    EXPECT_EQ(first.blockFormat().bottomMargin(), 0);
    EXPECT_NEAR(first.next().blockFormat().bottomMargin() * 15, 200, 1) << "the last one keeps its space after";

    const QTextDocument& bare = loaded("{\\rtf1\\ansi No size at all\\par}");
    EXPECT_EQ(formatOf(bare, "No size").font().resolve(bare.defaultFont()).pointSizeF(), 12);
}

// Headings as word processors write them: a paragraph names a style of the
// style sheet that is a heading by Word's name for it or by its outline
// level, or has an outline level of its own; other styles and paragraphs are body text.
TEST_F(RtfFile, AWordProcessorsHeadingsLoadAsHeadings) {
    const QTextDocument& text = loaded(
        "{\\rtf1{\\stylesheet{\\ql\\fs24 Normal;}{\\s1\\b\\fs32\\sbasedon0\\snext0 heading 1;}"
        "{\\s2\\outlinelevel1\\b\\fs28 Titel 2;}{\\*\\cs10 heading 3;}{\\s4 Quote;}}\n"
        "\\pard\\plain\\s1 Title\\par\\pard\\s2 Section\\par\\pard\\outlinelevel2 Part\\par"
        "\\pard\\s4 Quoted\\par\\pard Body\\par}");
    ASSERT_EQ(status.number, 0);
    EXPECT_EQ(text.toPlainText(), "Title\nSection\nPart\nQuoted\nBody");
    const auto levelOf = [&](const char* part) {
        return text.findBlock(positionOf(text, part)).blockFormat().headingLevel();
    };
    EXPECT_EQ(levelOf("Title"), 1);
    EXPECT_EQ(levelOf("Section"), 2);
    EXPECT_EQ(levelOf("Part"), 3);
    EXPECT_EQ(levelOf("Quoted"), 0);
    EXPECT_EQ(levelOf("Body"), 0) << "\\pard leaves the style";
}

// A word processor's table: its cells touch with one line between them
// on the sides the row definition gives lines, and have the row's padding,
// in twips, else half the gap between cells; the table is as wide as its
// row, whose cell edges count from its left (\\trleft, as LibreOffice writes one).
TEST_F(RtfFile, AWordProcessorsTableLoadsSingleLinedAtItsWidthsAndPadding) {
    const QByteArray lined = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10";
    const std::vector<int32_t> widths{1440, 2160, 4320};
    const struct {
        const char* name;
        QByteArray row;
        bool lines;
        double paddingTwips;
        std::vector<int32_t> columns;
    } cases[] = {
        {"lines, padding in twips", "\\trgaph108\\trpaddl90\\trpaddfl3" + lined, true, 90, widths},
        {"padding of another unit: the gap's", "\\trgaph108\\trpaddl90\\trpaddfl0" + lined, true, 108, widths},
        {"sides without lines", "\\trgaph60\\clbrdrt\\brdrnone\\clbrdrl\\brdrw10\\brdrnil", false, 60, widths},
        {"the row left of the margin, where its edges count from",
         "\\trgaph108\\trleft-108\\trpaddl108\\trpaddfl3" + lined, true, 108, {1548, 2160, 4320}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray definition = "\\trowd" + row.row + "\\cellx1440\\cellx3600\\cellx7920\n";
        const QTextDocument& text = loaded("{\\rtf1 " + definition + "\\intbl a\\cell b\\cell c\\cell\\row " +
                                           definition + "\\intbl d\\cell e\\cell f\\cell\\row\\pard After\\par}");
        ASSERT_EQ(status.number, 0);
        const QTextTable* table = testing_support::firstTableOf(text);
        ASSERT_NE(table, nullptr);
        const QTextTableFormat format = table->format();
        const std::optional<documents::CellLine> top =
            documents::OwnCellLine(table->cellAt(0, 0).format().toTableCellFormat(), documents::CellSide::Top);
        EXPECT_EQ(top ? top->shown() : documents::ShowsCellLines(format), row.lines);
        EXPECT_EQ(format.cellSpacing(), 0);
        EXPECT_TRUE(format.borderCollapse());
        EXPECT_NEAR(format.cellPadding() * 15, row.paddingTwips, 1);
        EXPECT_EQ(documents::TableColumnTwips(format, 3, testing_support::kHandedOnTextTwips), row.columns);
    }
}

// Cells as narrow as a quarter inch, as LibreOffice writes them (each padded
// 29 twips a side, lined), are laid out each as wide as its edges (\\cellx)
// are apart, to the half pixel Qt rounds a column to, so that short texts fit
// on one line as LibreOffice shows them: shares of the table's width, which Qt
// takes after its lines, leave some a pixel short.
TEST_F(RtfFile, NarrowCellsAreAsWideAsTheirEdgesApart) {
    constexpr int kColumns = 8;
    constexpr int kCellTwips = 388;  // 0.27 in
    QByteArray definition = "\\trowd\\trpaddfl3\\trpaddl0\\trpaddfr3\\trpaddr0";
    QByteArray cells;
    for (int column = 0; column < kColumns; ++column) {
        definition += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs"
                      "\\brdrw10\\clpadfl3\\clpadl29\\clpadfr3\\clpadr29\\cellx" +
                      QByteArray::number((column + 1) * kCellTwips);
        cells += "\\pard\\intbl " + QByteArray(1, char('A' + column)) + "1\\cell";
    }
    const QTextDocument& text = loaded("{\\rtf1\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 Narrow\\par " +
                                       definition + cells + "\\row\\pard After\\par}");
    ASSERT_EQ(status.number, 0);
    const QTextTable* table = testing_support::firstTableOf(text);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columns(), kColumns);
    QAbstractTextDocumentLayout& layout = *text.documentLayout();
    const auto leftOf = [&](int column) {
        return layout.blockBoundingRect(table->cellAt(0, column).firstCursorPosition().block()).left();
    };
    for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(column);
        const QTextBlock words = table->cellAt(0, column).firstCursorPosition().block();
        EXPECT_EQ(words.layout()->lineCount(), 1) << words.text().toStdString();
        if (column > 0) {
            EXPECT_NEAR(leftOf(column) - leftOf(column - 1), kCellTwips / 15.0, 0.5);
        }
    }
}

// The colour behind characters as word processors give it: a highlight, a
// shading's background (LibreOffice's character background), a shading's
// pattern colour shown at its share over the background; the highlight is
// drawn over the shading. A colour the table does not hold is none.
TEST_F(RtfFile, CharactersTakeTheirHighlightOrShadingAsTheirBackground) {
    const QByteArray colours = "{\\colortbl;\\red255\\green255\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}";
    const struct {
        const char* name;
        const char* marks;
        QColor background;  // invalid: none
    } cases[] = {
        {"highlight", "\\highlight1", QColor(255, 255, 0)},
        {"shading's background", "\\chcbpat2", QColor(0, 0, 255)},
        {"shading as Word writes a plain fill", "\\chshdng0\\chcfpat0\\chcbpat3", QColor(255, 0, 0)},
        {"a quarter of the pattern over the background", "\\chshdng2500\\chcfpat2\\chcbpat1", QColor(191, 191, 64)},
        {"a tenth of automatic black on automatic white", "\\chshdng1000", QColor(230, 230, 230)},
        {"the whole pattern", "\\chshdng10000\\chcfpat3\\chcbpat1", QColor(255, 0, 0)},
        {"highlight over shading", "\\chcbpat2\\highlight1", QColor(255, 255, 0)},
        {"highlight taken off the shading", "\\chcbpat2\\highlight1\\highlight0", QColor(0, 0, 255)},
        {"plain marks", "\\chcbpat2\\plain", QColor()},
        {"the old background word", "\\cb3", QColor(255, 0, 0)},
        {"past the table", "\\chcbpat4\\highlight9", QColor()},
        {"a share past the whole", "\\chshdng20000\\chcfpat3\\chcbpat1", QColor(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTextDocument& text = loaded("{\\rtf1" + colours + "\\pard plain {" + QByteArray(c.marks) + " shaded} plain\\par}");
        ASSERT_EQ(status.number, 0);
        const QBrush background = formatOf(text, "shaded").background();
        EXPECT_EQ(background.style() == Qt::NoBrush ? QColor() : background.color(), c.background);
        EXPECT_EQ(formatOf(text, "plain").background().style(), Qt::NoBrush);
    }
}

// A small red picture's group as RTF holds it.
QByteArray pngPictureGroup() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\pict\\pngblip " + png.toHex() + "}";
}

// A picture shape floats as its wrap and position say, whatever the order
// of its properties; its result for readers without shapes is no second
// picture. Without a side (posh) it floats at the side of the column its
// middle stands on, placed from the column, margin or page (\shpbx, posrelh)
// on the file's page (RTF's own page without one: 8640 twips of column).
TEST_F(RtfFile, APictureShapeFloatsAsItsWrapAndPositionSay) {
    const QByteArray picture = pngPictureGroup();
    const auto property = [](const char* name, const char* value) {
        return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + QByteArray(value) + "}}";
    };
    const QByteArray pib = property("pib", "PICTURE");
    const struct {
        const char* name;
        QByteArray instruction;
        QTextFrameFormat::Position placement;
        QByteArray page = {};
    } cases[] = {
        {"square wrap at the left", "\\shpwr2" + property("posh", "1") + pib, QTextFrameFormat::FloatLeft},
        {"at the right, said after the picture", "\\shpwr2" + pib + property("posh", "3"), QTextFrameFormat::FloatRight},
        {"tight wrap, no position", "\\shpwr4" + pib, QTextFrameFormat::FloatLeft},
        {"text above and below only", "\\shpwr1" + property("posh", "3") + pib, QTextFrameFormat::InFlow},
        {"in front of the text", "\\shpwr3" + pib, QTextFrameFormat::InFlow},
        {"placed right of the column's middle", "\\shpwr2\\shpleft6000\\shpright7440" + pib, QTextFrameFormat::FloatRight},
        {"placed left of the column's middle", "\\shpwr2\\shpleft1000\\shpright2440" + pib, QTextFrameFormat::FloatLeft},
        {"placed right but aligned left", "\\shpwr2\\shpleft6000\\shpright7440" + property("posh", "1") + pib,
         QTextFrameFormat::FloatLeft},
        {"placed right but aligned right with no place", "\\shpwr2\\shpleft0\\shpright1440" + property("posh", "3") + pib,
         QTextFrameFormat::FloatRight},
        {"placed from the column", "\\shpwr2\\shpbxcolumn\\shpleft3700\\shpright5200" + pib, QTextFrameFormat::FloatRight},
        {"placed from the page", "\\shpwr2\\shpbxpage\\shpleft3700\\shpright5200" + pib, QTextFrameFormat::FloatLeft},
        {"placed from the page as posrelh says",
         "\\shpwr2\\shpbxcolumn\\shpbxignore\\shpleft3700\\shpright5200" + property("posrelh", "1") + pib,
         QTextFrameFormat::FloatLeft},
        {"placed right on a wider page", "\\shpwr2\\shpleft6000\\shpright7440" + pib, QTextFrameFormat::FloatLeft,
         "\\paperw20000\\margl1000\\margr1000"},
        {"the section's page over the document's", "\\shpwr2\\shpleft6000\\shpright7440" + pib,
         QTextFrameFormat::FloatLeft, "\\paperw12240\\sectd\\pgwsxn20000\\marglsxn1000\\margrsxn1000"},
        {"places past any page", "\\shpwr2\\shpleft-2147483648\\shpright2147483647\\shptop2147483647" + pib,
         QTextFrameFormat::FloatLeft, "\\paperw2147483647\\margl-2147483648\\margr2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray shape = "{\\shp{\\*\\shpinst" + QByteArray(c.instruction).replace("PICTURE", picture) +
                                 "}{\\shprslt " + picture + "}}";
        const QTextDocument& text = loaded("{\\rtf1" + c.page + "\\pard " + shape + "Panel photo\\par}");
        ASSERT_EQ(status.number, 0);
        std::vector<QTextFrameFormat::Position> placements;
        for (auto it = text.begin().begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat()) continue;
            const auto* frame = qobject_cast<const QTextFrame*>(text.objectForFormat(it.fragment().charFormat()));
            placements.push_back(frame == nullptr ? QTextFrameFormat::InFlow : frame->frameFormat().position());
        }
        EXPECT_EQ(placements, std::vector<QTextFrameFormat::Position>{c.placement});
    }
}

// A floating picture keeps the distances from the text its shape gives, in
// English metric units, before or after its picture; one not given, or not a
// number, is the program's; none is farther than an inch or below nothing.
TEST_F(RtfFile, APictureShapeGivesItsDistancesFromTheText) {
    const QByteArray picture = pngPictureGroup();
    const auto property = [](const char* name, const char* value) {
        return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + QByteArray(value) + "}}";
    };
    const QByteArray pib = "{\\sp{\\sn pib}{\\sv " + picture + "}}";
    const struct {
        const char* name;
        QByteArray properties;
        std::array<int32_t, 4> distances;  // left, top, right, bottom
    } cases[] = {
        {"all four after the picture",
         pib + property("dxWrapDistLeft", "45720") + property("dyWrapDistTop", "64135") +
             property("dxWrapDistRight", "91440") + property("dyWrapDistBottom", "0"),
         {72, 101, 144, 0}},
        {"before the picture, two of them",
         property("dyWrapDistTop", "12700") + property("dxWrapDistRight", "114300") + pib,
         {100, 20, 180, 100}},
        {"none", pib, {100, 100, 100, 100}},
        {"beyond an inch, below nothing, not a number",
         pib + property("dxWrapDistLeft", "9144000") + property("dyWrapDistTop", "-635") +
             property("dxWrapDistRight", "wide"),
         {1440, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray shape = "{\\shp{\\*\\shpinst\\shpwr2" + c.properties + "}{\\shprslt " + picture + "}}";
        const QTextDocument& text = loaded("{\\rtf1\\pard " + shape + "Panel photo\\par}");
        ASSERT_EQ(status.number, 0);
        std::vector<std::array<int32_t, 4>> distances;
        for (auto it = text.begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) distances.push_back(documents::PictureDistances(format));
        }
        EXPECT_EQ(distances, (std::vector<std::array<int32_t, 4>>{c.distances}));
    }
}

// A floating picture is written where the pane shows it: against the left or
// the right edge of the page's column (9360 twips on the program's page,
// from its left margin of 1440), aligned to that side of the margins for
// readers that align, and as far down from its paragraph's top as the line
// it is anchored in, below its top distance.
TEST_F(RtfFile, AFloatingPictureIsWrittenWhereThePaneShowsIt) {
    std::array<testing_support::AnchoredFloat, 2> floats;
    testing_support::addAnchoredFloats(written, QString::fromStdString(folder.file("photo.png")), floats);
    ASSERT_EQ(written.Save(path, 0, kRtf).number, 0);
    const QByteArray rtf = testing_support::fileBytes(path);

    const QStringList places = matchesOf(rtf, "(\\\\shpleft-?\\d+\\\\shptop-?\\d+\\\\shpright-?\\d+\\\\shpbottom-?\\d+)");
    const QStringList sides = matchesOf(rtf, "\\{\\\\sn posh\\}\\{\\\\sv (\\d)\\}\\}\\{\\\\sp\\{\\\\sn posrelh\\}\\{\\\\sv 0\\}");
    ASSERT_EQ(places.size(), 2) << rtf.toStdString();
    EXPECT_EQ(sides, (QStringList{"1", "3"}));
    for (std::size_t index = 0; index < floats.size(); ++index) {
        SCOPED_TRACE(index);
        const QPointF place = testing_support::anchoredFloatPlace(*written.document(), floats[index]);
        constexpr long kLeftMargin = 1440;
        const long left = kLeftMargin + std::lround(place.x());
        const long top = std::lround(place.y());
        EXPECT_EQ(places[qsizetype(index)], QString("\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4")
                                                .arg(left)
                                                .arg(top)
                                                .arg(left + testing_support::kAnchoredFloatWidthTwips)
                                                .arg(top + testing_support::kAnchoredFloatHeightTwips));
    }
}

TEST(RtfHyperlinks, TheTargetComesFromAHyperlinkInstructionOnly) {
    const struct {
        const char* name;
        QString instruction;
        QString target;
    } cases[] = {
        {"quoted", " HYPERLINK \"https://example.com/a b\" ", "https://example.com/a b"},
        {"unquoted, lower case", "hyperlink https://example.com", "https://example.com"},
        {"escaped quote and backslash", "HYPERLINK \"a\\\"b\\\\c\"", "a\"b\\c"},
        {"a location", "HYPERLINK \"doc.rtf\" \\l \"part\"", "doc.rtf#part"},
        {"a tip before the address", "HYPERLINK \\o \"tip\" \"x.html\"", "x.html"},
        {"another field", "PAGE \\* MERGEFORMAT", ""},
        {"no address", "HYPERLINK", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(documents::rtf::HyperlinkTargetOf(c.instruction), c.target) << c.name;
}

TEST(RtfUnicode, TheFallbackAfterUIsSkippedAsUcSays) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"one fallback byte", "{\\rtf1 a\\u8364?b}", QString::fromUtf8("a€b")},
        {"two fallbacks", "{\\rtf1\\uc2 a\\u8364\\'80\\'80b}", QString::fromUtf8("a€b")},
        {"none", "{\\rtf1\\uc0 a\\u8364 b}", QString::fromUtf8("a€b")},
        {"negative, a private-use code drawn as Symbol's bullet", "{\\rtf1 \\u-3913?}", QString(QChar(0x2022))},
        {"a surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("😀")},
        {"the group ends the fallback", "{\\rtf1\\uc3 {\\u8364?}b}", QString::fromUtf8("€b")},
        {"code page 1252", "{\\rtf1 \\'80\\'9f\\'e4}", QString::fromUtf8("€Ÿä")},
    };
    for (const auto& c : cases) {
        const documents::FormatRead read = documents::ReadRtf(c.bytes, {});
        ASSERT_NE(read.text, nullptr) << c.name;
        EXPECT_EQ(read.text->toPlainText(), c.text) << c.name;
    }
}

// Notes and comments come after the body, each kind under its rule; marks
// and notes that do not fit together come in without a crash and without
// numbers of nothing; a comment that cannot follow the body is named.
TEST(RtfNotes, FollowTheBodyWhateverTheirMarksAndNesting) {
    testing_support::ensureWidgetApplication();
    const QString rule = QString(16, u'_');
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
        QString leftOut;
    } cases[] = {
        {"a footnote and an endnote", "{\\rtf1 A{\\super\\chftn}{\\footnote\\ftnalt {\\super\\chftn} E}"
                                      " B{\\super\\chftn}{\\footnote {\\super\\chftn} F}\\par}",
         "Ai B1\n" + rule + "\n1 F\n" + rule + "\ni E", ""},
        {"a mark without a note", "{\\rtf1 A{\\super\\chftn} B\\par}", "A B", ""},
        {"a note in a note is left out", "{\\rtf1 A\\chftn{\\footnote\\chftn  N{\\footnote inner} M}\\par}",
         "A1\n" + rule + "\n1 N M", ""},
        {"a note in a header is left out", "{\\rtf1 {\\header H{\\footnote N}}B\\par}", "B", ""},
        {"a mark of its own takes no number", "{\\rtf1 A*{\\footnote * N} B\\chftn{\\footnote\\chftn  M}\\par}",
         "A* B1\n" + rule + "\n* N\n1 M", ""},
        {"a note in a table's cell",
         "{\\rtf1 \\trowd\\cellx1000\\pard\\intbl A\\chftn{\\footnote\\chftn  N}\\cell\\row\\pard B\\par}",
         "\nA1\nB\n" + rule + "\n1 N", ""},
        {"\\ftnalt outside a note", "{\\rtf1 \\ftnalt A\\par}", "A", ""},
        {"separators are no text", "{\\rtf1 {\\ftnsep \\chftnsep}{\\aftnsepc x}A\\par}", "A", ""},
        {"comments follow, marked or not", "{\\rtf1 A{\\*\\atnid X}\\chatn{\\*\\annotation C}{\\*\\annotation D}\\par}",
         "A[X1]\n" + rule + "\nComments\n[X1] C\n[2] D", ""},
        {"comments of a header and a note are named",
         "{\\rtf1 {\\header H\\chatn{\\*\\annotation C}}A\\chftn{\\footnote\\chftn  N\\chatn{\\*\\annotation D}}\\par}",
         "A1\n" + rule + "\n1 N", "The file holds content that cannot be shown here and was left out: 2 comments."},
    };
    for (const auto& c : cases) {
        const documents::FormatRead read = documents::ReadRtf(c.bytes, {});
        ASSERT_NE(read.text, nullptr) << c.name;
        EXPECT_EQ(read.text->toPlainText(), c.text) << c.name;
        EXPECT_EQ(read.leftOut, c.leftOut) << c.name;
    }
}

// WordArt's text (gtextUNICODE) stands in a paragraph of its own where its
// shape is anchored; the shape's result for older readers is then left out.
TEST(RtfWordArt, ItsTextStandsWhereItsShapeIs) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"with a result", "{\\rtf1 A {\\shp{\\*\\shpinst{\\sp{\\sn gtextUNICODE}{\\sv Art}}}{\\shprslt old}} B\\par}",
         "A \nArt\n B"},
        {"letters by their numbers", "{\\rtf1 {\\shp{\\*\\shpinst{\\sp{\\sn gtextUNICODE}{\\sv K\\u246?ln}}}}\\par}",
         QString::fromUtf8("K\u00f6ln\n")},
        {"empty", "{\\rtf1 A{\\shp{\\*\\shpinst{\\sp{\\sn gtextUNICODE}{\\sv }}}}B\\par}", "AB"},
    };
    for (const auto& c : cases) {
        const documents::FormatRead read = documents::ReadRtf(c.bytes, {});
        ASSERT_NE(read.text, nullptr) << c.name;
        EXPECT_EQ(read.text->toPlainText(), c.text) << c.name;
    }
}

// A shape's text (\shptxt) comes in as a text box: a frame in its anchor
// paragraph, sized as the shape, floating as its wrap says (one laid over the
// text beside that text), with its line and
// fill as its properties give them (as Word writes them; LibreOffice writes
// neither a width nor fFilled), Word's unnamed line where they give none, and
// the properties it cannot read left at that.
TEST(RtfTextBoxes, ComeInAsFramesSizedLinedAndFilledAsTheirShapes) {
    testing_support::ensureWidgetApplication();
    const auto property = [](const char* name, const char* value) {
        return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + QByteArray(value) + "}}";
    };
    const QColor black(Qt::black);
    const struct {
        const char* name;
        QByteArray words;
        QTextFrameFormat::Position placement;
        double line;  // pixels, 0 for none
        QColor lineColour;
        QColor fill;  // invalid for none
        bool ownHeight = true;
    } cases[] = {
        {"nothing named", "\\shpwr2", QTextFrameFormat::FloatLeft, 1, black, QColor()},
        {"a line two points wide, red", "\\shpwr2" + property("lineWidth", "25400") + property("lineColor", "255"),
         QTextFrameFormat::FloatLeft, 32.0 / 12, QColor(Qt::red), QColor()},
        {"no line, said before its colour", "\\shpwr2" + property("fLine", "0") + property("lineColor", "255"),
         QTextFrameFormat::FloatLeft, 0, QColor(), QColor()},
        {"a light yellow fill", "\\shpwr2" + property("fillColor", "10092543"), QTextFrameFormat::FloatLeft, 1, black,
         QColor(0xFF, 0xFF, 0x99)},
        {"a fill switched off", "\\shpwr2" + property("fillColor", "10092543") + property("fFilled", "0"),
         QTextFrameFormat::FloatLeft, 1, black, QColor()},
        {"right of the column's middle", "\\shpwr2\\shpleft6000\\shpright8880", QTextFrameFormat::FloatRight, 1, black,
         QColor()},
        {"text above and below", "\\shpwr1", QTextFrameFormat::InFlow, 1, black, QColor()},
        {"over the text: beside it, as tall as its text", "\\shpwr3", QTextFrameFormat::FloatLeft, 1, black, QColor(),
         false},
        {"unreadable: a scheme's colour, a colour below nothing, a width in words",
         "\\shpwr2" + property("lineColor", "134217792") + property("fillColor", "-1") + property("lineWidth", "wide"),
         QTextFrameFormat::FloatLeft, 1, black, QColor()},
        {"the widest line", "\\shpwr2" + property("lineWidth", "9999999999"), QTextFrameFormat::FloatLeft, 20 * 96.0 / 72,
         black, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray shape = "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright2880\\shpbottom720" + c.words +
                                 "{\\shptxt\\pard In the box\\par}}{\\shprslt In the result\\par}}";
        const documents::FormatRead read = documents::ReadRtf("{\\rtf1\\pard Before " + shape + "after\\par}", {});
        ASSERT_NE(read.text, nullptr);
        EXPECT_EQ(read.text->toPlainText(), "Before \nIn the box\nafter");
        const QList<QTextFrame*> frames = read.text->rootFrame()->childFrames();
        ASSERT_EQ(frames.size(), 1);
        const QTextFrameFormat format = frames[0]->frameFormat();
        EXPECT_EQ(format.position(), c.placement);
        EXPECT_NEAR(testing_support::shapeSizeOf(format).width(), 192, 0.5);
        EXPECT_EQ(format.hasProperty(QTextFormat::FrameHeight), c.ownHeight);
        if (c.ownHeight) {
            EXPECT_NEAR(testing_support::shapeSizeOf(format).height(), 48, 0.5);
        }
        EXPECT_NEAR(format.border(), c.line, 0.01);
        EXPECT_EQ(format.borderStyle(),
                  c.line > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        if (c.line > 0) {
            EXPECT_EQ(format.borderBrush().color(), c.lineColour);
        }
        EXPECT_EQ(format.background().style() == Qt::NoBrush ? QColor() : format.background().color(), c.fill);
    }
}

// A text box anchored in a table's cell stands in that cell, after the
// text before it, which goes on after the box.
TEST(RtfTextBoxes, StandInTheCellTheyAreAnchoredIn) {
    testing_support::ensureWidgetApplication();
    const documents::FormatRead read = documents::ReadRtf(
        "{\\rtf1\\trowd\\cellx3000\\cellx6000\\pard\\intbl A{\\shp{\\*\\shpinst\\shpwr2\\shpright1440\\shpbottom720"
        "{\\shptxt Boxed\\par}}}B\\cell C\\cell\\row\\pard After\\par}",
        {});
    ASSERT_NE(read.text, nullptr);
    const QList<QTextFrame*> frames = read.text->rootFrame()->childFrames();
    ASSERT_EQ(frames.size(), 1);
    const auto* table = qobject_cast<const QTextTable*>(frames[0]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 2);
    ASSERT_EQ(table->childFrames().size(), 1);
    const QTextFrame* box = table->childFrames()[0];
    EXPECT_EQ(table->cellAt(box->firstPosition()).column(), 0);
    EXPECT_EQ(box->frameFormat().position(), QTextFrameFormat::FloatLeft);
    EXPECT_EQ(read.text->toPlainText(), "\nA\nBoxed\nB\nC\nAfter") << "after the block Qt keeps before a table";
}

TEST(RtfDamage, FilesThatAreNotWholeRtfAreDamaged) {
    testing_support::ensureWidgetApplication();
    const QByteArray deepest = QByteArray("{").repeated(documents::kMostRtfGroupDepth - 1);
    const QByteArray closing = QByteArray("}").repeated(documents::kMostRtfGroupDepth - 1);
    const struct {
        const char* name;
        QByteArray bytes;
        bool damaged;
    } cases[] = {
        {"groups as deep as allowed", "{\\rtf1 " + deepest + "x" + closing + "}", false},
        {"one group deeper", "{\\rtf1 {" + deepest + "x" + closing + "}}", true},
        {"not RTF", "hello", true},
        {"empty", "", true},
        {"cut inside a group", "{\\rtf1 {\\b a}", true},
        {"a bad hex byte", "{\\rtf1 \\'4g}", true},
        {"a cut hex byte", "{\\rtf1 \\'4", true},
        {"binary data past the end", "{\\rtf1 {\\pict\\bin900 ab}}", true},
        {"a backslash at the end", "{\\rtf1 \\", true},
        {"a word too long", "{\\rtf1 \\" + QByteArray("a").repeated(40) + "}", true},
        {"an empty document", "{\\rtf1}", false},
        {"a broken picture", "{\\rtf1 a{\\pict\\pngblip 0011zz}b}", false},
    };
    for (const auto& c : cases) {
        const documents::FormatRead read = documents::ReadRtf(c.bytes, {});
        EXPECT_EQ(read.status.number, c.damaged ? documents::kDocumentDamagedFile : 0) << c.name;
        EXPECT_EQ(read.text == nullptr, c.damaged) << c.name;
    }
}

TEST_F(RtfFile, ADamagedFileLeavesTheDocumentAsItWas) {
    loaded("{\\rtf1 {\\b cut");
    EXPECT_EQ(status.number, documents::kDocumentDamagedFile);
    EXPECT_EQ(read.toPlainText(), "the previous text");
}

} // namespace
} // namespace rtf_format_test
