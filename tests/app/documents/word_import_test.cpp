// Word and RTF files as word processors write them come in whole: text boxes,
// content controls, shaded cells, symbol letters, ruby and every kind of
// picture, with one message naming what could not be shown; their words and
// list labels at the sizes and capitals the word processor shows, which the
// exports keep; a long report's package is not taken for a zip bomb, while a
// real bomb is refused.

#include "app/documents/word/docx_format.h"

#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/formats/document_formats.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/word/zip_package.h"
#include "platform/user/message_box.h"
#include "tests/app/documents/text_box_shapes.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/app/documents/raised_texts.h"
#include "tests/support/deadline.h"
#include "tests/support/pdf_words.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextListFormat>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <gtest/gtest.h>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace word_import_test {
namespace {

using documents::FormatRead;

const QString kFixtures = QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES);
constexpr QChar kPicture = QChar::ObjectReplacementCharacter;

// The text as a reader sees it: every paragraph, cell and frame in order, a picture as "#".
QString shownText(const QTextDocument& text) {
    QString plain = text.toPlainText();
    plain.replace(kPicture, u'#');
    return plain;
}

struct ShownPicture {
    QSize pixels;
    QSizeF shown;
    bool inked;  // some pixel not white: the picture was drawn, not only its page
};

bool isInked(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != Qt::white) return true;
        }
    }
    return false;
}

std::vector<ShownPicture> picturesOf(const QTextDocument& text) {
    std::vector<ShownPicture> pictures;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture = text.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            for (int i = 0; i < fragment.fragment().length(); ++i) {
                pictures.push_back({picture.size(), QSizeF(image.width(), image.height()), isInked(picture)});
            }
        }
    }
    return pictures;
}

const QTextTable* firstTable(const QTextFrame& frame) {
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) return table;
    }
    return nullptr;
}

struct FixtureCase {
    const char* name;
    const char* file;
    int32_t format;
    QString text;
    // The pictures drawn, each the size it is shown at.
    std::vector<QSizeF> pictures;
    // What the message after the import says was left out.
    QString leftOut;
    // The frames of its text boxes, floating left or right, and their widths.
    std::vector<std::pair<QTextFrameFormat::Position, int>> frames;
};

const QString kLeftOut = QStringLiteral("The file holds content that cannot be shown here and was left out: ");

const std::vector<FixtureCase> kFixtureCases{
    {"LibreOfficesTextBoxesShadingSymbolRubyAndMetafiles", "word_processor_boxes.docx", documents::kWordXmlFormat,
     QString::fromUtf8("\n"
                       "Report title\nA subtitle in the box\n"
                       "\nAuthor Name\n"
                       "Title page\nAfter the boxes.\n"
                       "Head A\nHead B\na1\nb1\n"
                       "A or B: A \u2228 B\n"
                       "東京(とうきょう)\n"
                       "EMF: #\nWMF: #\nThe end."),
     {QSizeF(151, 76), QSizeF(151, 76)},
     QString(),
     {{QTextFrameFormat::FloatLeft, 227}, {QTextFrameFormat::FloatRight, 189}}},
    {"WordsContentControlsSymbolsVmlObjectAndSmartArt", "word_shapes_controls.docx", documents::kWordXmlFormat,
     QString::fromUtf8("Motor Control Report\nRelay panel 4\nAuthor: Ann Writer\n[Job Title]\n"
                       "col1\ncol2\ncol3\ncol1 content\nChoose an item.\ncol3 content\n"
                       "row in a control\nrich text in a cell\ncustom\n"
                       "Either: A \u2228 B, done \u2713\n"
                       "VML: #\n"
                       "#\nCaption in the box\nBeside the box.\n"
                       "Object: #\nDiagram: "),
     {QSizeF(40, 20), QSizeF(30, 30), QSizeF(160, 80)},
     kLeftOut + "1 SmartArt diagram.",
     {{QTextFrameFormat::FloatRight, 200}}},
    {"WordsRtfPicturesObjectSymbolFieldsRubyTextBoxAndShadedCells", "word_pictures.rtf", documents::kRichTextFormat,
     QString::fromUtf8("EMF: #\nWMF: #\nObject: #\nSymbols: A \u2228 B \u2022 C\n"
                       "Fields: \u2022 and \u2713 done\n"
                       "Ruby: 東京(とうきょう) and base kept\n"
                       "Before the box.\nRelay K1 in the box\nAfter the box.\n"
                       "Head A\nHead B\na1\nb1\nThe end."),
     {QSizeF(160, 80), QSizeF(96, 48), QSizeF(30, 30)},
     QString(),
     {{QTextFrameFormat::FloatLeft, 192}}},
    {"LibreOfficesNotesCommentAndWordArt", "word_notes.docx", documents::kWordXmlFormat,
     QString::fromUtf8("Relays close1 when powered.\n"
                       "Contacts wear2 andi age*.\n"
                       "[AR1]Coil voltage is 24 Vii.\n"
                       "Art: \nRelay Works\n The end.\n"
                       "________________\n"
                       "1\tWithin ten milliseconds.\n2\tSilver oxide builds up.\n*\tA mark of its own.\n"
                       "________________\n"
                       "i\tSee the maker's sheet.\nii\tDirect current.\n"
                       "________________\nComments\n[AR1] Ada Reviewer: Check this figure."),
     {},
     QString(),
     {{QTextFrameFormat::FloatLeft, 83}}},
    {"WordsDrawnWordArtNotesNumberedAsTheFileSaysAndDamagedReferences", "word_notes_drawn.docx", documents::kWordXmlFormat,
     QString::fromUtf8("Art: \nDrawn Art\n\nFirstI secondC missingII thirdD\nReviewed text.[AW1]\n"
                       "________________\n"
                       "I A footnote.\n"
                       "________________\n"
                       "C An endnote.\nD Itself\n"
                       "________________\nComments\n[AW1] Ann Writer: Is this right?"),
     {},
     QString(),
     {{QTextFrameFormat::InFlow, 200}}},
    {"LibreOfficesRtfNotesCommentAndWordArt", "word_notes.rtf", documents::kRichTextFormat,
     QString::fromUtf8("Relays close1 when powered.\n"
                       "Contacts wear2 andi age*.\n"
                       "[AR1]Coil voltage is 24 Vii.\n"
                       "Art: \nRelay Works\n The end.\n"
                       "________________\n"
                       "1\tWithin ten milliseconds.\n2\tSilver oxide builds up.\n*\tA mark of its own.\n"
                       "________________\n"
                       "i\tSee the maker's sheet.\nii\tDirect current.\n"
                       "________________\nComments\n[AR1] Ada Reviewer: Check this figure."),
     {},
     QString(),
     {}},
};

class FixtureImport : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureImport, ComesInWholeAndNamesWhatItLeftOut) {
    const FixtureCase& fixture = GetParam();
    const FormatRead read = documents::ReadFormatFile(kFixtures + u'/' + fixture.file, 0, fixture.format);
    ASSERT_EQ(read.status.number, 0) << read.status.description.toStdString();
    EXPECT_EQ(shownText(*read.text), fixture.text);
    EXPECT_EQ(read.leftOut, fixture.leftOut);
    const std::vector<ShownPicture> pictures = picturesOf(*read.text);
    ASSERT_EQ(pictures.size(), fixture.pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_FALSE(pictures[i].pixels.isEmpty()) << i;
        EXPECT_TRUE(pictures[i].inked) << i;
        EXPECT_NEAR(pictures[i].shown.width(), fixture.pictures[i].width(), 1) << i;
        EXPECT_NEAR(pictures[i].shown.height(), fixture.pictures[i].height(), 1) << i;
    }
    const std::vector<QTextFrame*> frames = documents::TextFramesOf(*read.text);
    ASSERT_EQ(frames.size(), fixture.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i]->frameFormat().position(), fixture.frames[i].first) << i;
        EXPECT_NEAR(testing_support::shapeSizeOf(frames[i]->frameFormat()).width(), fixture.frames[i].second, 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(WordProcessorFiles, FixtureImport, testing::ValuesIn(kFixtureCases),
                         [](const testing::TestParamInfo<FixtureCase>& info) { return info.param.name; });

// Each reference's mark, and each note's and comment's own, is raised as the word processors show it.
TEST(NoteMarks, AreRaisedInTheTextAndInTheirNotes) {
    testing_support::ensureWidgetApplication();
    const struct {
        const char* file;
        int32_t format;
        const char* raised;
    } cases[] = {
        {"word_notes.docx", documents::kWordXmlFormat, "1|2|i|*|[AR1]|ii|1|2|i|ii|[AR1]"},
        {"word_notes_drawn.docx", documents::kWordXmlFormat, "I|C|II|D|[AW1]|I|C|D|[AW1]"},
        {"word_notes.rtf", documents::kRichTextFormat, "1|2|i|*|[AR1]|ii|1|2|*|i|ii|[AR1]"},
    };
    for (const auto& c : cases) {
        const FormatRead read = documents::ReadFormatFile(kFixtures + u'/' + c.file, 0, c.format);
        ASSERT_EQ(read.status.number, 0) << c.file;
        EXPECT_EQ(testing_support::RaisedTexts(*read.text), QString::fromUtf8(c.raised)) << c.file;
    }
}

// The header rows' white text stands on its cells' grey, as the word processor shows it.
TEST(ShadedCells, TakeTheirFillInBothFormats) {
    testing_support::ensureWidgetApplication();
    for (const auto& [file, format] : {std::pair{"word_processor_boxes.docx", documents::kWordXmlFormat},
                                       std::pair{"word_shapes_controls.docx", documents::kWordXmlFormat},
                                       std::pair{"word_pictures.rtf", documents::kRichTextFormat}}) {
        const FormatRead read = documents::ReadFormatFile(kFixtures + u'/' + file, 0, format);
        ASSERT_EQ(read.status.number, 0) << file;
        const QTextTable* table = firstTable(*read.text->rootFrame());
        ASSERT_NE(table, nullptr) << file;
        EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(0x60, 0x60, 0x60)) << file;
        EXPECT_EQ(table->cellAt(1, 0).format().background().style(), Qt::NoBrush) << file;
    }
}

// The text boxes' paragraphs go out in a Word export of the text, where they
// stand, and come back with it.
TEST(TextBoxes, GoOutInTheExportWhereTheyStand) {
    testing_support::ensureWidgetApplication();
    const FormatRead read =
        documents::ReadFormatFile(kFixtures + "/word_processor_boxes.docx", 0, documents::kWordXmlFormat);
    ASSERT_EQ(read.status.number, 0);
    QObject owner;
    const documents::DocumentParts parts(&owner);
    QByteArray written;
    ASSERT_EQ(documents::WriteDocxFormat({parts, *read.text}, written).number, 0);
    const FormatRead back = documents::ReadDocxFormat(written, QString());
    ASSERT_EQ(back.status.number, 0);
    EXPECT_EQ(shownText(*back.text), shownText(*read.text));
    EXPECT_TRUE(shownText(*back.text).contains("Report title\nA subtitle in the box\n\nAuthor Name\nTitle page"));
}

// The text of the frame, its paragraphs a line each.
QString textOf(const QTextFrame& frame) {
    QTextCursor cursor(frame.firstCursorPosition());
    cursor.setPosition(frame.lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

QColor fillOf(const QTextFrameFormat& format) {
    return format.background().style() == Qt::NoBrush ? QColor() : format.background().color();
}

// LibreOffice's RTF of its own Word file brings the text boxes in as that
// Word file does: frames at the same sides and sizes, lined in the same
// colour or not at all, filled alike, holding the same text. LibreOffice
// writes no line width into RTF, where a line is Word's unnamed one, a pixel.
TEST(TextBoxes, LibreOfficesRtfOfItsWordFileBringsTheSameBoxes) {
    testing_support::ensureWidgetApplication();
    const FormatRead word =
        documents::ReadFormatFile(kFixtures + "/text-boxes-libreoffice.docx", 0, documents::kWordXmlFormat);
    const FormatRead rtf =
        documents::ReadFormatFile(kFixtures + "/text-boxes-libreoffice.rtf", 0, documents::kRichTextFormat);
    ASSERT_EQ(word.status.number, 0);
    ASSERT_EQ(rtf.status.number, 0);
    EXPECT_EQ(shownText(*rtf.text), shownText(*word.text));
    const std::vector<QTextFrame*> words = documents::TextFramesOf(*word.text);
    const std::vector<QTextFrame*> rtfs = documents::TextFramesOf(*rtf.text);
    ASSERT_EQ(words.size(), 2U);
    ASSERT_EQ(rtfs.size(), words.size());
    for (size_t box = 0; box < words.size(); ++box) {
        SCOPED_TRACE(textOf(*words[box]).toStdString());
        const QTextFrameFormat expected = words[box]->frameFormat();
        const QTextFrameFormat format = rtfs[box]->frameFormat();
        EXPECT_EQ(textOf(*rtfs[box]), textOf(*words[box]));
        EXPECT_EQ(format.position(), expected.position());
        EXPECT_NEAR(testing_support::shapeSizeOf(format).width(), testing_support::shapeSizeOf(expected).width(), 1);
        EXPECT_NEAR(testing_support::shapeSizeOf(format).height(), testing_support::shapeSizeOf(expected).height(), 1);
        EXPECT_EQ(format.borderStyle(), expected.borderStyle());
        if (expected.borderStyle() != QTextFrameFormat::BorderStyle_None) {
            EXPECT_EQ(format.borderBrush().color(), expected.borderBrush().color());
            EXPECT_DOUBLE_EQ(format.border(), 1);
        }
        EXPECT_EQ(fillOf(format), fillOf(expected));
    }
    EXPECT_EQ(words[0]->frameFormat().borderBrush().color(), QColor(0xC0, 0, 0)) << "the lined box first";
    EXPECT_EQ(fillOf(words[0]->frameFormat()), QColor(0xFF, 0xFF, 0x99));
}

class PlacedShapes : public testing_support::TextControlTest {
protected:
    testing_support::TemporaryFolder folder;
};

// The pane's box of the paragraph that holds the words.
QRectF drawnWords(const QTextDocument& text, const QString& words) {
    return text.documentLayout()->blockBoundingRect(text.find(words).block());
}

// A frame LibreOffice writes into RTF three inches right of the margin and
// half an inch below its paragraph's top (\shpleft4320\shptop720, placed
// from its paragraph) stands there, its words where LibreOffice prints
// them, three inches and its line right of the margin.
TEST_F(PlacedShapes, LibreOfficesRtfFrameStandsAtItsOffset) {
    ASSERT_EQ(control->Load(kFixtures + "/frame-offset-libreoffice.rtf", 0, documents::kRichTextFormat).number, 0);
    const QTextDocument& text = *control->document();
    const std::vector<QTextFrame*> boxes = documents::TextFramesOf(text);
    ASSERT_EQ(boxes.size(), 1U);
    const QTextFrameFormat root = text.rootFrame()->frameFormat();
    const QRectF words = drawnWords(text, "Framed words");
    EXPECT_NEAR(words.left() - root.leftMargin(), 3 * 96 + 1, 2) << "three inches and the line from the margin";
    EXPECT_GE(words.top() - drawnWords(text, "The anchor of the frame").top(), 48) << "half an inch below";
}

// An RTF shape's place comes from what its words place it from: its left
// edge from the column's (the margin's, the column's, or the page's less
// the margin), its top from its paragraph's; one placed from the page or
// the margin stands at its paragraph in the pane's normal view, which knows
// no page; the shape's properties win over its words. It is drawn at its
// place, left or right of the column's middle.
TEST_F(PlacedShapes, AnRtfShapesPlaceIsFromWhatItsWordsName) {
    struct Case {
        const char* what;
        const char* words;  // after \shpleft, \shptop and their kin
        int left;           // \shpleft
        int top;            // \shptop
        int x;              // the place's twips from the column's left edge
        int y;              // and below its paragraph's top in the normal view
    };
    const std::vector<Case> cases{
        {"the column and the paragraph", "\\shpbxcolumn\\shpbypara", 4320, 720, 4320, 720},
        {"left of the column's middle", "\\shpbxcolumn\\shpbypara", 1440, 720, 1440, 720},
        {"the margin", "\\shpbxmargin\\shpbypara", 4320, 720, 4320, 720},
        {"the page, less its margin", "\\shpbxpage\\shpbypara", 5760, 720, 4320, 720},
        {"the page by posrelh, which wins", "\\shpbxcolumn\\shpbxignore{\\sp{\\sn posrelh}{\\sv 1}}", 5760, 0, 4320, 0},
        {"the top from the page: at its paragraph in the normal view", "\\shpbxcolumn\\shpbypage", 4320, 2000, 4320, 0},
        {"the top from the margin: at its paragraph in the normal view", "\\shpbxcolumn\\shpbymargin", 4320, 2000, 4320, 0},
        {"the paragraph by posrelv, which wins", "\\shpbymargin\\shpbyignore{\\sp{\\sn posrelv}{\\sv 2}}", 4320, 720,
         4320, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray rtf = "{\\rtf1\\ansi\\paperw12240\\margl1440\\margr1440 Before\\par Anchor{\\shp{\\*\\shpinst"
                               "\\shpleft" + QByteArray::number(c.left) + "\\shptop" + QByteArray::number(c.top) +
                               "\\shpright" + QByteArray::number(c.left + 2160) + "\\shpbottom" +
                               QByteArray::number(c.top + 1080) + "\\shpwr2" + c.words + "{\\shptxt Boxed\\par}}}"
                               "\\par After\\par}";
        const QString file = QString::fromStdString(folder.file("placed.rtf"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(rtf);
        out.close();
        ASSERT_EQ(control->Load(file, 0, documents::kRichTextFormat).number, 0);
        const std::vector<QTextFrame*> boxes = documents::TextFramesOf(*control->document());
        ASSERT_EQ(boxes.size(), 1U);
        const QTextFrameFormat format = boxes[0]->frameFormat();
        EXPECT_NEAR(format.topMargin(), std::max(c.y, documents::kDefaultPictureDistances[1]) / 15.0, 0.5) << "its top that far below its anchor";
        const qreal margin = control->document()->rootFrame()->frameFormat().leftMargin();
        EXPECT_NEAR(drawnWords(*control->document(), "Boxed").left() - margin, c.x / 15.0 + documents::kWordTextInsetPixels,
                    2)
            << "drawn there, in from its edge by Word's inset";
    }
}

// The page (from 1) each word is printed on in a PDF; 0 where it is on none.
std::vector<int> pagesOfWords(const QString& pdf, int pages, const QStringList& words) {
    std::vector<int> found(size_t(words.size()), 0);
    for (int page = pages; page >= 1; --page) {
        for (const testing_support::PdfWord& printed : testing_support::pdfWords(pdf, page)) {
            const qsizetype word = words.indexOf(printed.text);
            if (word >= 0) found[size_t(word)] = page;
        }
    }
    return found;
}

class TextBoxResume : public testing_support::TextControlTest {
protected:
    testing_support::TemporaryFolder folder;
};

// A one-page résumé of text boxes placed on the page, in front of its text
// or with the text above and below them, comes in on one page in the page
// layout and the print, its boxes drawn with their lines, and its name box,
// as wide as the page, no wider than the column the normal view shows.
TEST_F(TextBoxResume, ComesInOnOnePageWithItsBoxesLines) {
    const QStringList boxWords{"Doe", "Contact", "Experience"};
    const std::vector<QColor> lines{QColor(0x1f, 0x4e, 0x79), QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)};
    for (const char* file : {"resume-text-boxes.docx", "resume-text-boxes-wrap.docx"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(control->Load(kFixtures + u'/' + file, 0, documents::kWordXmlFormat).number, 0);
        QTextDocument& text = *control->document();
        const std::vector<QTextFrame*> boxes = documents::TextFramesOf(text);
        ASSERT_EQ(boxes.size(), lines.size());
        for (size_t box = 0; box < boxes.size(); ++box) {
            const QTextFrameFormat format = boxes[box]->frameFormat();
            EXPECT_GE(format.border(), 1) << box;
            EXPECT_EQ(format.borderBrush().color(), lines[box]) << box;
        }
        const QRectF name = text.documentLayout()->frameBoundingRect(boxes[0]);
        EXPECT_LE(name.right(), text.textWidth()) << "the name box within the normal view's column";
        const QString pdf = QString::fromStdString(folder.file("resume.pdf"));
        ASSERT_GT(control->Save(pdf, 0, documents::kPdfFormat).number, -1);
        const documents::DocumentPages pages(control->parts());
        EXPECT_EQ(pages.pageCount(), 1);
        EXPECT_EQ(pagesOfWords(pdf, pages.pageCount(), boxWords), std::vector<int>(3, 1));
    }
}

// LibreOffice prints the résumé on one page too, each box's words on it as
// we print them. Skipped where LibreOffice is not installed.
TEST_F(TextBoxResume, IsPrintedOnThePagesLibreOfficePrintsItOn) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString fixture = kFixtures + "/resume-text-boxes.docx";
    const QString out = QString::fromStdString(folder.path());
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + out + "/profile", "--convert-to", "pdf",
                                "--outdir", out + "/theirs", fixture});
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    ASSERT_EQ(control->Load(fixture, 0, documents::kWordXmlFormat).number, 0);
    const QString ours = out + "/ours.pdf";
    ASSERT_GT(control->Save(ours, 0, documents::kPdfFormat).number, -1);
    const QStringList words{"Doe", "jane@example.com", "Experience", "installation."};
    constexpr int kMostPages = 4;
    EXPECT_EQ(pagesOfWords(ours, kMostPages, words),
              pagesOfWords(out + "/theirs/resume-text-boxes.pdf", kMostPages, words));
    EXPECT_TRUE(testing_support::pdfWords(ours, 2).empty()) << "no second page";
}

// What a word of the text is shown as: its size and its capitals; and, in a
// list item, the size its label is drawn at.
struct ShownWord {
    const char* word;
    double points;
    QFont::Capitalization capitals = QFont::MixedCase;
};

// The sizes LibreOffice draws the fixtures' words at: the defaults say 11 pt,
// "Normal" 12 pt, over paragraphs without a style and one whose style the
// file lacks; a title, a caption, a character style in small capitals.
const std::vector<ShownWord> kStyledWords{
    {"Report title", 26},        {"Body in Normal", 12},   {"Style the file lacks", 12},
    {"Plain words", 12},         {"intense reference", 12, QFont::SmallCaps},
    {"shouting", 12, QFont::AllUppercase},                 {"small capitals", 12, QFont::SmallCaps},
    {"first item", 12},          {"second item", 12},      {"third item", 12},
    {"After the list", 12},      {"Figure 1", 9},
};

// A cover page in content controls: its title and subtitle at their
// paragraph styles' sizes, the year in its text box at its character style's;
// the body after it at the defaults' 11 pt.
const std::vector<ShownWord> kCoverPageWords{
    {"Relay Panel Handbook", 40}, {"Wiring and testing", 18}, {"2017", 28}, {"The handbook begins here.", 11}};

// The same file with no size in its styles: everything at Word's 10 pt.
std::vector<ShownWord> atTenPoints(std::vector<ShownWord> words) {
    for (ShownWord& word : words) word.points = 10;
    return words;
}

void expectShownAsTheWordProcessorShowsThem(const QTextDocument& text, const std::vector<ShownWord>& words) {
    for (const ShownWord& word : words) {
        SCOPED_TRACE(word.word);
        QTextCursor found = text.find(QString::fromLatin1(word.word));
        ASSERT_FALSE(found.isNull());
        found.setPosition(found.selectionStart() + 1);
        const QFont font = found.charFormat().font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), word.points);
        EXPECT_EQ(font.capitalization(), word.capitals);
        if (found.block().textList() != nullptr) {
            EXPECT_DOUBLE_EQ(found.block().charFormat().font().pointSizeF(), word.points) << "its label";
        }
    }
}

// "List Paragraph" spaces its paragraphs 200 twips apart, except between two
// of its own (contextual spacing): the list's items stand together, its last
// one apart from the paragraph after it.
void expectListItemsTogether(const QTextDocument& text) {
    const auto blockOf = [&text](const char* item) { return text.find(QString::fromLatin1(item)).block(); };
    EXPECT_EQ(blockOf("first item").blockFormat().bottomMargin(), 0);
    EXPECT_EQ(blockOf("second item").blockFormat().topMargin(), 0);
    EXPECT_EQ(blockOf("second item").blockFormat().bottomMargin(), 0);
    EXPECT_EQ(blockOf("third item").blockFormat().topMargin(), 0);
    EXPECT_NEAR(blockOf("third item").blockFormat().bottomMargin() * 15, 200, 1);
    EXPECT_NEAR(blockOf("Body in Normal").blockFormat().bottomMargin() * 15, 200, 1);
}

class StyledSizes : public testing_support::TextControlTest {
protected:
    const testing_support::TemporaryFolder folder;
};

// Each file comes in as LibreOffice shows it, and Word and RTF exports of
// the pane read back the same.
TEST_F(StyledSizes, WordsAndListLabelsComeInAndGoOutAtTheSizeTheWordProcessorShows) {
    const struct {
        const char* file;
        int32_t format;
        std::vector<ShownWord> words;
        bool list = true;
    } files[] = {
        {"word-styles.docx", documents::kWordXmlFormat, kStyledWords},
        {"word-styles-no-size.docx", documents::kWordXmlFormat, atTenPoints(kStyledWords)},
        {"word-styles.rtf", documents::kRichTextFormat, kStyledWords},
        {"cover-page.docx", documents::kWordXmlFormat, kCoverPageWords, false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        ASSERT_EQ(control->Load(kFixtures + u'/' + file.file, 0, file.format).number, 0);
        expectShownAsTheWordProcessorShowsThem(*control->document(), file.words);
        if (file.list) expectListItemsTogether(*control->document());
        for (const auto& [exported, format] : {std::pair{"export.docx", documents::kWordXmlFormat},
                                               std::pair{"export.rtf", documents::kRichTextFormat}}) {
            SCOPED_TRACE(exported);
            const QString path = QString::fromStdString(folder.file(exported));
            ASSERT_EQ(control->Save(path, 0, format).number, 0);
            documents::DocumentTextControl back;
            ASSERT_EQ(back.Load(path, 0, format).number, 0);
            expectShownAsTheWordProcessorShowsThem(*back.document(), file.words);
            if (file.list) expectListItemsTogether(*back.document());
        }
    }
}

// A list item's label is drawn in its paragraph mark's characters; the
// exports give the mark those characters, so that a word processor draws
// the label at the size the pane shows it, whatever the body's size.
TEST_F(StyledSizes, ListLabelsGoOutAtTheSizeThePaneShowsThem) {
    QTextCursor cursor(control->document());
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    for (const auto& [item, points] : {std::pair{"large item", 20.0}, std::pair{"small item", 8.0}}) {
        QTextCharFormat marks;
        marks.setFontPointSize(points);
        marks.setFontCapitalization(QFont::SmallCaps);
        if (cursor.currentList() == nullptr) {
            cursor.setBlockCharFormat(marks);
            cursor.createList(numbered);
        } else {
            cursor.insertBlock(cursor.blockFormat(), marks);
        }
        cursor.insertText(QString::fromLatin1(item), marks);
    }
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("After");
    for (const auto& [exported, format] : {std::pair{"labels.docx", documents::kWordXmlFormat},
                                           std::pair{"labels.rtf", documents::kRichTextFormat}}) {
        SCOPED_TRACE(exported);
        const QString path = QString::fromStdString(folder.file(exported));
        ASSERT_EQ(control->Save(path, 0, format).number, 0);
        documents::DocumentTextControl back;
        ASSERT_EQ(back.Load(path, 0, format).number, 0);
        for (const auto& [item, points] : {std::pair{"large item", 20.0}, std::pair{"small item", 8.0}}) {
            SCOPED_TRACE(item);
            const QTextBlock block = back.document()->find(QString::fromLatin1(item)).block();
            ASSERT_NE(block.textList(), nullptr);
            EXPECT_DOUBLE_EQ(block.charFormat().font().pointSizeF(), points);
            EXPECT_EQ(block.charFormat().font().capitalization(), QFont::SmallCaps);
        }
        EXPECT_NE(back.document()->find("After").block().charFormat().font().capitalization(), QFont::SmallCaps)
            << "the marks of one mark end with its paragraph";
    }
}

class LeftOutMessage : public testing_support::TextControlTest {
protected:
    platform::user::MessageBoxRecorder messages;
};

// The user is told once, after the text shows, whether the file is loaded
// whole or inserted at the caret; a file with nothing left out tells nothing.
TEST_F(LeftOutMessage, NamesWhatTheFileLeftOutOnceOnLoadAndInsert) {
    using Scope = documents::DocumentTextControl::FileScope;
    const testing_support::TemporaryFolder folder;
    const auto written = [&](const char* name, const QByteArray& rtf) {
        const QString path = QString::fromStdString(folder.file(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
        return path;
    };
    const struct {
        QString path;
        int32_t format;
        Scope scope;
        const char* message;  // "" for none
    } cases[] = {
        {kFixtures + "/word_processor_boxes.docx", documents::kWordXmlFormat, Scope::Whole, ""},
        {kFixtures + "/word_shapes_controls.docx", documents::kWordXmlFormat, Scope::Selection,
         "word_shapes_controls.docx: The file holds content that cannot be shown here and was left out: 1 SmartArt "
         "diagram."},
        {kFixtures + "/word_pictures.rtf", documents::kRichTextFormat, Scope::Selection, ""},
        {written("damaged.rtf", "{\\rtf1 A {\\pict\\wmetafile8 010009000003ffffff7f0000}\\par}"),
         documents::kRichTextFormat, Scope::Whole,
         "damaged.rtf: The file holds content that cannot be shown here and was left out: 1 WMF picture."},
        {kFixtures + "/word_notes.docx", documents::kWordXmlFormat, Scope::Selection, ""},
        {written("reviewed.rtf", "{\\rtf1{\\header A{\\*\\annotation B}}{\\pict\\wmetafile8 0100}"
                                 "{\\footer{\\*\\annotation C}}\\par}"),
         documents::kRichTextFormat, Scope::Selection,
         "reviewed.rtf: The file holds content that cannot be shown here and was left out: 1 WMF picture, 2 comments."},
        {written("plain.rtf", "{\\rtf1 Nothing left out.\\par}"), documents::kRichTextFormat, Scope::Whole, ""},
    };
    for (const auto& c : cases) {
        const size_t before = messages.requests().size();
        ASSERT_EQ(control->Load(c.path, 0, c.format, c.scope).number, 0) << c.path.toStdString();
        ASSERT_EQ(messages.requests().size(), before + (*c.message != 0 ? 1 : 0)) << c.path.toStdString();
        if (*c.message != 0) {
            EXPECT_EQ(messages.requests().back().text, c.message);
        }
    }
    EXPECT_EQ(text(), "Nothing left out.");
}

// A package of the parts, the main part as given.
QByteArray packageWith(const QByteArray& mainPart) {
    QByteArray package;
    const QByteArray types =
        "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    EXPECT_TRUE(documents::WriteZipPackage({{"[Content_Types].xml", types}, {"word/document.xml", mainPart}}, package));
    return package;
}

QByteArray bodyOf(const QByteArray& paragraphs) {
    return "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:body>" + paragraphs + "</w:body></w:document>";
}

// A table of short numbers, of 20 rows and so many columns, as a report's figures are.
QByteArray tableOf(QRandomGenerator& random, int columns) {
    QByteArray table = "<w:tbl>";
    for (int row = 0; row < 20; ++row) {
        table += "<w:tr>";
        for (int column = 0; column < columns; ++column) {
            table += "<w:tc><w:p><w:r><w:t>" + QByteArray::number(random.bounded(100000)) + "</w:t></w:r></w:p></w:tc>";
        }
        table += "</w:tr>";
    }
    return table + "</w:tbl>";
}

// A long report's text (words that do not repeat, as a real text's) and
// tables of some 80,000 cells unpack to 15 MB, a few times their packed
// size, and come in; 40 MB of one letter packs a thousand to one, as a zip
// bomb does, and is refused.
TEST(PackageSizes, ALongReportOpensWhereABombIsRefused) {
    testing_support::ensureWidgetApplication();
    QRandomGenerator random(151);
    QByteArray paragraphs;
    const QByteArray letters = "abcdefghijklmnopqrstuvwxyz";
    while (paragraphs.size() < 15 * 1024 * 1024) {
        QByteArray words;
        for (int word = 0; word < 60; ++word) {
            for (int letter = 1 + random.bounded(9); letter > 0; --letter) words += letters[random.bounded(26)];
            words += ' ';
        }
        paragraphs += "<w:p><w:r><w:t>" + words + "</w:t></w:r></w:p>";
        if (random.bounded(60) == 0) paragraphs += tableOf(random, 10);
    }
    const FormatRead report = documents::ReadDocxFormat(packageWith(bodyOf(paragraphs)), QString());
    ASSERT_EQ(report.status.number, 0) << report.status.description.toStdString();
    EXPECT_GT(report.text->blockCount(), 100000);

    const QByteArray bomb = bodyOf("<w:p><w:r><w:t>" + QByteArray(40 * 1024 * 1024, 'a') + "</w:t></w:r></w:p>");
    EXPECT_EQ(documents::ReadDocxFormat(packageWith(bomb), QString()).status.number, documents::kDocumentFileTooLarge);
}

} // namespace
} // namespace word_import_test
