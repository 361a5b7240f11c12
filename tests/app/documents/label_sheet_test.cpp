// The wire-label sheet: frame records at their page positions, painted by the
// page renderer on screen and on the printer, and the fonts it refuses.

#include "app/documents/wire_labels/label_sheet.h"

#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/pages/page_renderer.h"
#include "tests/app/documents/page_printing_fixture.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using documents::LabelFrame;
using documents::LabelSheet;

// Checks a sheet of labelled frames by what it shows: pixels of pages painted to an image, text
// read back from printed and saved PDFs, and the errors raised for frames it refuses. Each test
// starts from the fixture's fresh two-page sheet, inserts frames built by one helper and then
// paints, prints or saves it. Errors reach the tests through a signal connection that fills a list
// in the fixture. Frame boxes are in twips, 15 to a pixel at 100 %.
LabelFrame frameAt(int32_t page, QRect box, const QString& text) {
    LabelFrame frame;
    frame.page = page;
    frame.box = box;
    frame.text = text;
    frame.distances = {1, 0, 0, 0};
    return frame;
}

// A Letter sheet of two pages with a labelled frame on each.
class LabelSheetTest : public testing_support::PagePrintingTest {
protected:
    void SetUp() override {
        PagePrintingTest::SetUp();
        m_sheet = std::make_unique<LabelSheet>();
        // 12240 by 15840 twips is 8.5 by 11 inches, at 1440 twips an inch.
        sheet().PrepareBlankPage(12240, 15840);
        sheet().AppendPageBreak();
        // A connection to a lambda without a context object is direct, so an error is in the list
        // before the call that raised it returns.
        QObject::connect(m_sheet.get(), &documents::DocumentTextControl::errorRaised,
                         [this](int32_t number, const QString&) { errors.push_back(number); });
    }
    QImage pageImage(int page) const {
        const QSize size = documents::pageSizeAtZoom(sheet(), page, 100);
        QImage image(size, QImage::Format_RGB32);
        // The gray ground tells paper the renderer painted white from pixels it never touched.
        image.fill(Qt::gray);
        QPainter painter(&image);
        documents::paintPageAtZoom(sheet(), page, painter, 100);
        return image;
    }

    // Const, yet it gives a sheet that can be changed, since the pointer's constness doesn't reach
    // what it points to; pageImage relies on this.
    LabelSheet& sheet() const { return *m_sheet; }

    std::unique_ptr<LabelSheet> m_sheet;
    std::vector<int32_t> errors;
};

TEST_F(LabelSheetTest, FramesPaintTheirOutlinesAndTextOnTheirOwnPage) {
    ASSERT_EQ(sheet().InsertFrame(frameAt(1, QRect(1500, 1500, 1440, 720), "W1")), 1);
    ASSERT_EQ(sheet().InsertFrame(frameAt(2, QRect(3000, 4500, 1440, 720), "W2")), 2);
    EXPECT_EQ(sheet().PageCount(), 2);
    // Character 12 is the form feed of the page break; the frames' texts stay out of the body.
    EXPECT_EQ(sheet().toPlainText(), QString(QChar(12))) << "the body holds one page break";
    const QImage first = pageImage(1);
    // 1500 twips are 100 pixels at 100 %; the outline is one pixel wide.
    EXPECT_EQ(first.pixel(100, 120), qRgb(0, 0, 0)) << "left edge";
    EXPECT_EQ(first.pixel(150, 100), qRgb(0, 0, 0)) << "top edge";
    // (1500 + 1440) / 15 = 196; the bottom edge below is likewise (1500 + 720) / 15 = 148.
    EXPECT_EQ(first.pixel(196, 120), qRgb(0, 0, 0)) << "right edge";
    EXPECT_EQ(first.pixel(150, 148), qRgb(0, 0, 0)) << "bottom edge";
    // This area spans x 102 to 193 and y 102 to 145, inside the outline, so the outline can't pass
    // for the label's text.
    const QRect ink = testing_support::inkBounds(first, QRect(102, 102, 92, 44));
    EXPECT_FALSE(ink.isNull()) << "the label's text";
    // This is also where page 2's frame has its corner, 3000 / 15 and 4500 / 15, so it shows that
    // frame stays off page 1.
    EXPECT_EQ(first.pixel(200, 300), qRgb(255, 255, 255)) << "white paper elsewhere";
    const QImage second = pageImage(2);
    EXPECT_TRUE(testing_support::inkBounds(second, QRect(95, 95, 110, 60)).isNull()) << "page 1's frame stays there";
    EXPECT_EQ(second.pixel(200, 310), qRgb(0, 0, 0)) << "page 2's frame's left edge";
}

TEST_F(LabelSheetTest, PrintedPagesCarryTheLabelTexts) {
    sheet().InsertFrame(frameAt(1, QRect(1500, 1500, 2880, 720), "W101"));
    // Both frames have the same box, so only their page numbers keep the texts apart.
    sheet().InsertFrame(frameAt(2, QRect(1500, 1500, 2880, 720), "W202"));
    ASSERT_EQ(documents::printPages(sheet(), {1, 2, 1}, "Labels"), documents::PrintOutcome::Printed);
    const QString file = platform::print::lastPdfFile();
    EXPECT_TRUE(testing_support::pdfPageText(file, 1).contains("W101"));
    EXPECT_FALSE(testing_support::pdfPageText(file, 1).contains("W202"));
    EXPECT_TRUE(testing_support::pdfPageText(file, 2).contains("W202"));
}

TEST_F(LabelSheetTest, ItsPdfFileShowsItsOwnPages) {
    sheet().InsertFrame(frameAt(2, QRect(1500, 1500, 2880, 720), "W303"));
    const QString file = QString::fromStdString(m_folder.path()) + "/labels.pdf";
    ASSERT_EQ(sheet().Save(file, 0, documents::kPdfFormat).number, 0);
    // The newline after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(testing_support::pdfInfo(file).contains(QRegularExpression("Pages:\\s+2\\n")));
    EXPECT_TRUE(testing_support::pdfPageText(file, 2).contains("W303"));
}

TEST_F(LabelSheetTest, AFontOrPageItCannotTakeRaisesItsErrorAndAddsNothing) {
    struct Case {
        const char* name;
        QString font;
        int32_t size;
        int32_t page;
        int32_t error;
    };
    const std::vector<Case> cases{
        {"blank name", "  ", 8, 1, documents::kDocumentBadFont},
        {"size 0", "Arial", 0, 1, documents::kDocumentBadFont},
        {"size 200", "Arial", 200, 1, documents::kDocumentBadFont},
        {"page beyond the last", "Arial", 8, 3, documents::kDocumentBadTextFrame},
    };
    for (const Case& row : cases) {
        // Cleared for each row, so the comparison below demands exactly one error, the row's own.
        errors.clear();
        LabelFrame frame = frameAt(row.page, QRect(0, 0, 1440, 720), "W1");
        frame.style.fontName = row.font;
        frame.style.size = row.size;
        EXPECT_EQ(sheet().InsertFrame(frame), 0) << row.name;
        EXPECT_EQ(errors, std::vector<int32_t>{row.error}) << row.name;
    }
    EXPECT_TRUE(sheet().Frames().empty());
}

TEST_F(LabelSheetTest, FloatingTextShowsTheBodyAlone) {
    sheet().SetViewMode(3);
    EXPECT_FALSE(sheet().showsRenderedPages());
    for (const int32_t mode : {0, 2}) {
        sheet().SetViewMode(mode);
        EXPECT_TRUE(sheet().showsRenderedPages()) << mode;
    }
}

} // namespace
