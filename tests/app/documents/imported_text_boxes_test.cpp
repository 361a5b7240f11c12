// The text boxes of Word and RTF files stand clear of the text: at their
// shapes' widths, where the file places them when the column has room there,
// else beside or below the text they would cover, never over it, their words
// whole on their lines, as LibreOffice prints them.

#include "app/documents/formats/document_formats.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/pages/document_pages.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/pdf_words.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace imported_text_boxes_test {
namespace {

using documents::IsTextFrame;

const QString kFixtures = QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES);

// Where the layout draws a box: its line and what it holds, inside its margins.
QRectF edgesOf(const QTextDocument& text, QTextFrame& box) {
    const QTextFrameFormat format = box.frameFormat();
    const QRectF outer = text.documentLayout()->frameBoundingRect(&box);
    return outer.adjusted(format.leftMargin(), format.topMargin(), -format.rightMargin(), -format.bottomMargin());
}

// The innermost text box a paragraph stands in; null for none.
const QTextFrame* boxOf(const QTextBlock& block) {
    for (const QTextFrame* frame = QTextCursor(block).currentFrame(); frame != nullptr; frame = frame->parentFrame()) {
        if (frame->parentFrame() != nullptr && IsTextFrame(*frame)) return frame;
    }
    return nullptr;
}

bool standsIn(const QTextFrame* frame, const QTextFrame& box) {
    for (; frame != nullptr; frame = frame->parentFrame()) {
        if (frame == &box) return true;
    }
    return false;
}

// Qt lays lines out at whole pixels.
constexpr double kSlack = 1;

// The lines of text drawn where they do not belong: lines of other text
// inked inside a box's edges, as "box's first words | the line", and lines of
// a box's own text that run out of its edges, as "box's first words > the line".
QStringList textOutOfPlace(const QTextDocument& text) {
    QStringList misplaced;
    for (QTextFrame* box : documents::TextFramesOf(text)) {
        const QRectF edges = edgesOf(text, *box);
        const QString name = QTextCursor(box->firstCursorPosition()).block().text().left(12);
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            const bool own = standsIn(boxOf(block), *box);
            const QTextLayout* layout = block.layout();
            const QPointF origin = text.documentLayout()->blockBoundingRect(block).topLeft();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QRectF inked = line.naturalTextRect().translated(origin);
                if (inked.width() <= 0) continue;
                const QString words = block.text().mid(line.textStart(), line.textLength());
                if (!own && !inked.intersected(edges).isEmpty()) misplaced.push_back(name + " | " + words);
                if (own && !edges.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inked)) {
                    misplaced.push_back(name + " > " + words);
                }
            }
        }
    }
    return misplaced;
}

// The words of boxes that a line's end breaks, "before|after".
QStringList brokenWords(const QTextDocument& text) {
    QStringList broken;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (boxOf(block) == nullptr) continue;
        const QString words = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (end > 0 && end < words.size() && words[end - 1].isLetterOrNumber() && words[end].isLetterOrNumber()) {
                broken.push_back(words.left(end) + u'|' + words.mid(end));
            }
        }
    }
    return broken;
}

struct BoxesFile {
    const char* file;
    int32_t format;
    // Each box's width in pixels: its shape's, the column's where the shape is wider.
    std::vector<double> widths;
};

// The shapes' widths from the files (English metric units, 9525 a pixel); the
// program's column is 6.5 inches, 624 pixels.
const std::vector<BoxesFile> kBoxesFiles{
    {"resume-text-boxes.docx", documents::kWordXmlFormat, {624, 226.7, 491.3}},
    {"resume-text-boxes-wrap.docx", documents::kWordXmlFormat, {624, 226.7, 491.3}},
    {"word_processor_boxes.docx", documents::kWordXmlFormat, {226.7, 188.9}},
    {"text-boxes-libreoffice.docx", documents::kWordXmlFormat, {188.9, 151.1}},
    {"text-boxes-libreoffice.rtf", documents::kRichTextFormat, {188.9, 151.1}},
    {"cover-page.docx", documents::kWordXmlFormat, {105.6}},
};

using ImportedTextBoxes = testing_support::TextControlTest;

// In the normal view and on the pages, no box is drawn over other text, each
// is its shape's width, and no word of a box breaks at a line's end.
TEST_F(ImportedTextBoxes, StandClearOfTheTextAtTheirShapesWidths) {
    for (const BoxesFile& row : kBoxesFiles) {
        SCOPED_TRACE(row.file);
        ASSERT_EQ(control->Load(kFixtures + u'/' + row.file, 0, row.format).number, 0);
        EXPECT_EQ(textOutOfPlace(*control->document()), QStringList()) << "in the normal view";
        const documents::DocumentPages pages(control->parts());
        int start = 0;
        const QTextDocument& paged = *pages.sectionText(0, &start);
        EXPECT_EQ(textOutOfPlace(paged), QStringList()) << "on the pages";
        EXPECT_EQ(brokenWords(paged), QStringList());
        const std::vector<QTextFrame*> boxes = documents::TextFramesOf(paged);
        ASSERT_EQ(boxes.size(), row.widths.size());
        for (size_t box = 0; box < boxes.size(); ++box) {
            EXPECT_NEAR(edgesOf(paged, *boxes[box]).width(), row.widths[box], 1) << box;
        }
    }
}

// A box's word and where we print it beside where LibreOffice prints it:
// points further right, and whether lower, where the program's column has no
// room for the box at its place (a box wider than the column, or one beside
// another with no room for both).
struct PrintedPlace {
    const char* file;
    const char* word;
    double right;
    bool lower;
};

// The résumé's boxes stand from the page's edge, outside the column: its
// name box comes down into the column, where its centred words keep their
// place across; its contact box comes to the column's left edge (45 points
// right), its work box to its right edge (41 points left), below the contact
// box. The boxes of its copy with the text above and below them stand in the flow.
const std::vector<PrintedPlace> kPrintedPlaces{
    {"cover-page.docx", "2017", 0, false},
    {"resume-text-boxes.docx", "Doe", 0, true},
    {"resume-text-boxes.docx", "Contact", 45, false},
    {"resume-text-boxes.docx", "Experience", -41, true},
    {"resume-text-boxes-wrap.docx", "Contact", 45, true},
};

// Where a word is printed on the first page of a PDF; none where it is not.
std::optional<QPointF> printedAt(const QString& pdf, const QString& word) {
    for (const testing_support::PdfWord& printed : testing_support::pdfWords(pdf, 1)) {
        if (printed.text == word) return printed.box.topLeft();
    }
    return std::nullopt;
}

class PrintedTextBoxes : public testing_support::TextControlTest {
protected:
    testing_support::TemporaryFolder folder;
};

// Our PDF prints each box's words where LibreOffice's does, moved only as the
// column needs. Skipped where LibreOffice is not installed.
TEST_F(PrintedTextBoxes, StandWhereLibreOfficePrintsThemWhereTheColumnHasRoom) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    constexpr double kNearPoints = 5;
    const QString out = QString::fromStdString(folder.path());
    QStringList arguments{"--headless", "-env:UserInstallation=file://" + out + "/profile", "--convert-to", "pdf",
                          "--outdir", out + "/theirs"};
    for (const PrintedPlace& row : kPrintedPlaces) {
        if (!arguments.contains(kFixtures + u'/' + row.file)) arguments.push_back(kFixtures + u'/' + row.file);
    }
    QProcess libreOffice;
    libreOffice.start(soffice, arguments);
    ASSERT_TRUE(libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs))
        << "LibreOffice did not finish";
    ASSERT_EQ(libreOffice.exitCode(), 0) << libreOffice.readAllStandardError().toStdString();
    for (const PrintedPlace& row : kPrintedPlaces) {
        SCOPED_TRACE(std::string(row.file) + " " + row.word);
        const QString fixture = kFixtures + u'/' + row.file;
        ASSERT_EQ(control->Load(fixture, 0, documents::kWordXmlFormat).number, 0);
        const QString ours = out + "/ours.pdf";
        ASSERT_EQ(control->Save(ours, 0, documents::kPdfFormat).number, 0);
        const QString name = QFileInfo(fixture).completeBaseName();
        const std::optional<QPointF> theirPlace = printedAt(out + "/theirs/" + name + ".pdf", row.word);
        const std::optional<QPointF> ourPlace = printedAt(ours, row.word);
        ASSERT_TRUE(theirPlace && ourPlace);
        EXPECT_NEAR(ourPlace->x() - theirPlace->x(), row.right, kNearPoints);
        if (row.lower) {
            EXPECT_GT(ourPlace->y(), theirPlace->y() + kNearPoints);
        } else {
            EXPECT_NEAR(ourPlace->y(), theirPlace->y(), kNearPoints);
        }
    }
}

} // namespace
} // namespace imported_text_boxes_test
