// The page renderer drives any page source: a sheet of the test's own (as
// the wire-label sheet will be) at zooms, in the page view and on the printer.

#include "app/documents/pages/page_renderer.h"

#include "tests/app/documents/page_printing_fixture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace {

using documents::PageSource;
using testing_support::inkBounds;
using testing_support::pdfInfo;
using testing_support::pdfPageText;

// Pages of the given sizes, each with a black block at kBlock and its number
// as text; the block runs on past the right edge, which the renderer clips.
class TestSheet final : public PageSource {
public:
    // In twips, 15 to a pixel at zoom 100. The right edge lies at 31500, past both the 12240 of
    // Letter and the 15840 of landscape, so the clip falls on the page's own edge on either paper.
    static constexpr QRect kBlock{1500, 3000, 30000, 1500};
    explicit TestSheet(std::vector<QSize> pages) : m_pages(std::move(pages)) {}
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    // Pages count from 1 and the vector from 0. Nothing checks the range here, so a caller must
    // ask only for pages 1 to pageCount().
    QSize pageSize(int page) const override { return m_pages[static_cast<size_t>(page - 1)]; }
    void paintPage(int page, QPainter& painter) const override {
        painter.fillRect(kBlock, Qt::black);
        QFont font("Liberation Sans");
        font.setPixelSize(300);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The baseline at 1500 keeps the text above the block's top at 3000, so a search for ink
        // in the block's rows doesn't meet it. The number tells printed pages apart.
        painter.drawText(QPoint(1500, 1500), QString("Sheet %1").arg(page));
    }

private:
    std::vector<QSize> m_pages;
};

// Differs from white paper, yet its grey value of 220 is well above the 128 under which inkBounds
// counts a pixel as ink.
const QRgb kUnpainted = qRgb(200, 240, 200);
const QSize kLetterTwips(12240, 15840);
const QSize kLandscapeTwips(15840, 12240);

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kUnpainted);
    return image;
}

// The block's pixels at a zoom, clipped to the page.
QRect blockAt(int zoom, QSize pagePixels) {
    // Twips to pixels: at zoom 50 a pixel is 30 twips, so the block's top is at 100 and its last
    // row is 4500 / 30 - 1 = 149.
    const double scale = zoom / 1500.0;
    const QRect block(static_cast<int>(1500 * scale), static_cast<int>(3000 * scale), 0, 0);
    // QRect's corners are inclusive, hence the -1 on both. The right one is the page's last
    // column, not the block's own end.
    return QRect(block.topLeft(), QPoint(pagePixels.width() - 1, static_cast<int>(4500 * scale) - 1));
}

TEST(PageRendererTest, APageAtEachZoomIsTheSameContentScaledOnWhitePaper) {
    testing_support::ensureWidgetApplication();
    const TestSheet sheet({kLetterTwips});
    struct Row {
        int zoom;
        QSize pixels;
    };
    // 12240 / 15 = 816 and 15840 / 15 = 1056 at zoom 100; the other rows are half and one and a
    // half times that.
    for (const Row& row : {Row{100, {816, 1056}}, Row{50, {408, 528}}, Row{150, {1224, 1584}}}) {
        SCOPED_TRACE(row.zoom);
        EXPECT_EQ(documents::pageSizeAtZoom(sheet, 1, row.zoom), row.pixels);
        // Leaves 20 pixels round the page, so paint that strays past its edges lands on the fill
        // and shows.
        QImage image = blankImage(row.pixels + QSize(40, 40));
        {
            // The inner scope ends the painter, so the drawing is complete before pixels are read.
            QPainter painter(&image);
            documents::paintPageAtZoom(sheet, 1, painter, row.zoom, QPoint(20, 20));
        }
        const QRect block = blockAt(row.zoom, row.pixels).translated(20, 20);
        // Searches the image's full width but only the block's rows: ink past the page's edge
        // would widen the bounds, while the sheet's text stays out of them.
        EXPECT_EQ(inkBounds(image, QRect(QPoint(0, block.top()), QSize(image.width(), block.height()))), block);
        EXPECT_EQ(image.pixel(20 + row.pixels.width() - 1, 20), qRgb(255, 255, 255)) << "white to the page's edge";
        // Taken in a row of the block, where an unclipped block would be black.
        EXPECT_EQ(image.pixel(20 + row.pixels.width(), block.top()), kUnpainted) << "clipped at the page's edge";
    }
}

TEST(PageRendererTest, PagesOutsideTheSourcePaintNothing) {
    testing_support::ensureWidgetApplication();
    const TestSheet sheet({kLetterTwips});
    // One page past the only one, and two before the first.
    for (const int page : {0, 2, -1}) {
        QImage image = blankImage({100, 100});
        {
            QPainter painter(&image);
            documents::paintPageAtZoom(sheet, page, painter, 100);
        }
        EXPECT_EQ(image.pixel(50, 50), kUnpainted) << page;
    }
}

TEST(PageRendererTest, ThePageViewStacksThePagesCentredAndScrolls) {
    testing_support::ensureWidgetApplication();
    const TestSheet sheet({kLetterTwips, kLandscapeTwips});
    const int gap = documents::kPageViewGap;
    const std::vector<QRect> places = documents::pageViewPlaces(sheet, 50, 800);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], QRect((800 - 408) / 2, gap, 408, 528));
    EXPECT_EQ(places[1], QRect((800 - 528) / 2, gap + 528 + gap, 528, 408));
    // right() and bottom() are the last pixels inside, so +1 gives the outer edge. The width
    // follows the widest page, 136 + 528 + gap, and not the view's 800.
    EXPECT_EQ(documents::pageViewExtent(sheet, 50, 800), QSize(places[1].right() + 1 + gap, places[1].bottom() + 1 + gap));
    // Centring would give (300 - 816) / 2 = -258, to the left of where the view begins.
    EXPECT_EQ(documents::pageViewPlaces(sheet, 100, 300)[0].left(), gap) << "a page wider than the view starts at the gap";

    QImage image = blankImage({820, 620});
    const QRect view(10, 10, 800, 600);
    const QPoint scroll(0, 300);
    {
        QPainter painter(&image);
        documents::paintPageView(sheet, painter, 50, view, scroll);
    }
    // Takes places in the stacked pages to image pixels: a scroll of 300 in a view at (10, 10)
    // moves them by (10, -290).
    const QPoint shift = view.topLeft() - scroll;
    const QRect second = places[1].translated(shift);
    EXPECT_EQ(image.pixel(5, 5), kUnpainted) << "nothing outside the view";
    EXPECT_EQ(image.pixel(view.left() + 2, view.top() + 2), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(second.left() - 1, second.top() + 5), qRgb(0, 0, 0)) << "the page's frame";
    EXPECT_EQ(image.pixel(second.left() + 5, second.top() + 5), qRgb(255, 255, 255));
    const QRect block = blockAt(50, second.size()).translated(second.topLeft());
    // Bounded by the page's own width, since the black frame just outside it would count as ink.
    EXPECT_EQ(inkBounds(image, QRect(second.left(), block.top(), second.width(), block.height())), block);
}

class PageRendererPrintTest : public testing_support::PagePrintingTest {};

TEST_F(PageRendererPrintTest, ARangeWithCopiesPrintsAsOneJobOnThePrintersPaper) {
    const TestSheet sheet({kLetterTwips, kLandscapeTwips, kLetterTwips});
    ASSERT_TRUE(platform::print::setCopies(3));
    // First page, last page and copies. The range is given backwards and still prints upwards, and
    // the 2 copies asked for here hold over the printer's 3.
    EXPECT_EQ(documents::printPages(sheet, {3, 2, 2}, "Sheets"), documents::PrintOutcome::Printed);
    EXPECT_EQ(platform::print::copies(), 3) << "the printer's copies are kept";
    ASSERT_EQ(platform::print::jobLog().size(), 1u);
    const QString file = platform::print::lastPdfFile();
    EXPECT_TRUE(file.endsWith("/Sheets.pdf")) << file.toStdString();
    const QString info = pdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\n"))) << info.toStdString();
    // The first page out is sheet 2, which is landscape, yet the paper stays the upright Letter
    // chosen on the printer.
    EXPECT_TRUE(info.contains("612 x 792 pts")) << info.toStdString();
    // Whole sets follow each other, not each page twice in a row.
    const std::vector<int> expected{2, 3, 2, 3};
    for (int page = 1; page <= 4; ++page) {
        const QString text = pdfPageText(file, page);
        EXPECT_TRUE(text.contains(QString("Sheet %1").arg(expected[static_cast<size_t>(page - 1)])))
            << page << ": " << text.toStdString();
    }
}

TEST_F(PageRendererPrintTest, NoPagesOrNoPrinterPrintNothing) {
    EXPECT_EQ(documents::printPages(TestSheet({}), {1, 1, 1}, "Empty"), documents::PrintOutcome::NoPages);
    EXPECT_TRUE(platform::print::jobLog().empty());
    // With a page to print this time, only the lack of a current printer can stop the job.
    platform::print::resetCurrentPrinter();
    EXPECT_EQ(documents::printPages(TestSheet({kLetterTwips}), {1, 1, 1}, "None"), documents::PrintOutcome::PrinterFailed);
}

} // namespace
