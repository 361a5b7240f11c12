// The page overview through its real widgets: thumbnails laid out by page
// usage, clicks selecting pages with their thumbnails inverted, scroll bars
// and drawing on demand, the selection kept across a grid change, the zoom
// controls and the tip.

#include "app/forms/output/page_overview.h"

#include "app/base/picture_box.h"
#include "app/output/page_selection.h"
#include "app/output/preview_pages.h"
#include "tests/app/output/chosen_geometry.h"
#include "tests/support/widget_application.h"
#include "platform/gdi/mapping.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

namespace page_overview_test {

using output::kCombinedPages;
using output::kIndividualPages;

// Width and height differ, so swapping them somewhere would move the pixels and sizes checked
// below.
constexpr int32_t kPageWidth = 100;
constexpr int32_t kPageHeight = 80;
constexpr int32_t kBlack = 0;
constexpr int32_t kGrey = 0xEBEBEB;
// XOR with this mask flips the 24 colour bits, and doing it twice gives the first colour back.
constexpr int32_t kInverse = 0xFFFFFF;

// What the test's thumbnail drawing paints: each page in its own colour.
int32_t pageColour(int32_t row, int32_t column) { return 0xC80000 | ((40 * column) << 8) | (40 * row); }

// One call of a drawing callback. The records keep the order of the calls, and combined tells
// which of the two callbacks was used. The default comparison lets whole lists be checked at once.
struct PageDraw {
    int32_t row;
    int32_t column;
    bool combined;
    bool operator==(const PageDraw&) const = default;
};

// Drives a real PageOverview over a page model that the test fills in directly. The callbacks
// paint each page in a known colour and log the call. A test can then tell from the pixels what is
// on screen and from the log whether it was painted afresh or reused.
class PageOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
    }

    // A grid of pages 100 x 80 at the zoom in an overview of the frame's size, drawn.
    void open(int32_t usage, int32_t rows, int32_t columns, QSize frame, float zoom = 1.0f) {
        // The page size and the grid's totals are written straight into the layout, so no drawing
        // has to be paginated to get a grid of the wanted size.
        m_pages.layout.inputs().pageWidth = kPageWidth;
        m_pages.layout.inputs().pageHeight = kPageHeight;
        m_pages.layout.inputs().pageUsage = usage;
        m_pages.layout.inputs().scale = 0.5f;
        m_pages.layout.PRV_TotalRows = rows;
        m_pages.layout.PRV_TotalCols = columns;
        m_pages.zoom = zoom;
        // A test may open twice. With the old flags gone, ResizePageSelection below treats the
        // pages as new and selects them.
        m_pages.selection = {};
        m_overview = std::make_unique<PageOverview>(m_pages);
        // The callbacks are set before the first redraw, which already calls them.
        m_overview->DrawIndividualThumbnail = drawing(false);
        m_overview->DrawCombinedThumbnail = drawing(true);
        m_overview->ShowSelectedCountText = [this](const QString& text) { m_countText = text; };
        m_overview->ShowZoomText = [this](const QString& text) { m_zoomText = text; };
        // The flags must fit the grid before anything is drawn, because unselected pages are shown
        // inverted. The frame gets its size before SizeThumbnails, which decides on the scroll
        // bars from it; showing the overview lets isVisible() report them.
        m_overview->ResizePageSelection(rows, columns);
        m_overview->resize(frame);
        m_overview->show();
        m_overview->SizeThumbnails();
        m_overview->RedrawOverview();
    }

    PageOverview::ThumbnailDrawing drawing(bool combined) {
        return [this, combined](platform::Handle dc, int32_t row, int32_t column, int32_t width, int32_t height,
                                int32_t left, int32_t top, float scale, float zoom) {
            // The callback receives the page's full size with the scale and zoom beside it, not a
            // size already reduced to the thumbnail.
            EXPECT_EQ(std::make_pair(width, height), std::make_pair(m_pages.pageWidth(), m_pages.pageHeight()));
            EXPECT_EQ(std::make_pair(left, top), std::make_pair(0, 0));
            EXPECT_FLOAT_EQ(scale, 0.5f);
            EXPECT_FLOAT_EQ(zoom, m_pages.zoom);
            m_draws.push_back({row, column, combined});
            // Page (2, 1) gives 0xC82850, and its inverse is 0x37D7AF, so a pixel tells both the
            // page and whether it is selected.
            const int32_t colour = pageColour(row, column);
            // The fill is larger than the frames used here. The black edges and grey gaps checked
            // in the tests show that it stays inside its thumbnail.
            RECTANGLEFILLABS(static_cast<int32_t>(dc), 0, 0, 2000, 2000, colour, colour, 0, 1);
        };
    }

    PictureBox& picture() const { return *m_overview->picOverview[1]; }
    int32_t pixel(QPoint point) const { return picture().Point(point.x(), point.y()); }
    // The rectangle is in the picture's coordinates and follows the scroll bars, so the centre can
    // be clicked or read after scrolling too.
    QPoint centre(int32_t row, int32_t column) const { return m_overview->ThumbnailRect(row, column).center(); }
    // The thumbnail's middle shows the page, inverted when it is not selected.
    int32_t shown(int32_t row, int32_t column) const { return pixel(centre(row, column)); }

    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&picture(), button, {}, point);
    }
    // The event goes straight to the picture with no button down. The real pointer stays where it
    // is, and the handler has finished when this returns.
    void moveTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), picture().mapToGlobal(QPointF(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&picture(), &move);
    }
    // The flags run row by row: in a grid of 2 by 2, page (1, 2) is the second and page (2, 1) the
    // third.
    std::vector<int16_t> flags() const { return m_pages.selection.flags; }
    std::vector<bool> drawn() const { return m_overview->DrawnFlags(); }

    // Declaration order matters: m_pages is built on m_geometry, and m_overview, which works on
    // m_pages, is destroyed before both.
    testing_support::ChosenGeometry m_geometry;
    output::PreviewPages m_pages{m_geometry};
    std::unique_ptr<PageOverview> m_overview;
    std::vector<PageDraw> m_draws;
    // A start value the overview does not report, so a test can see that a callback was not
    // called.
    QString m_countText = "untouched";
    QString m_zoomText = "untouched";
};

// Short names for the two flag values, to keep the expected lists readable.
constexpr int16_t S = output::kPageSelected;
constexpr int16_t N = output::kPageNotSelected;

TEST_F(PageOverviewTest, CombinedThumbnailsShareTheirEdgeLineAndIndividualOnesStandThreePixelsApart) {
    open(kCombinedPages, 2, 2, {400, 300});
    EXPECT_EQ(m_draws, (std::vector<PageDraw>{{1, 1, true}, {1, 2, true}, {2, 1, true}, {2, 2, true}}));
    // Combined tiles are 100 wide but start 99 apart. The first covers 0 to 99, and its last
    // column is also the second's first, so the second page begins at 100. Downwards the line is
    // at 79 and the next page begins at 80.
    EXPECT_EQ(pixel({98, 40}), pageColour(1, 1));
    EXPECT_EQ(pixel({99, 40}), kBlack) << "one line between the tiles";
    EXPECT_EQ(pixel({100, 40}), pageColour(1, 2));
    EXPECT_EQ(pixel({40, 79}), kBlack);
    EXPECT_EQ(pixel({40, 80}), pageColour(2, 1));
    press({99, 40});
    EXPECT_EQ(flags(), (std::vector<int16_t>{N, S, S, S})) << "the shared line is the first page's";

    m_draws.clear();
    open(kIndividualPages, 2, 2, {400, 300});
    EXPECT_EQ(m_draws, (std::vector<PageDraw>{{1, 1, false}, {1, 2, false}, {2, 1, false}, {2, 2, false}}));
    EXPECT_EQ(pixel({99, 40}), kBlack);
    // Individual tiles start 103 apart: the first ends at 99, the gap is 100 to 102, the next edge
    // is at 103 and its page begins at 104. Downwards the gap is 80 to 82 and the page begins at
    // 84.
    for (int x = 100; x <= 102; ++x) EXPECT_EQ(pixel({x, 40}), kGrey) << x;
    EXPECT_EQ(pixel({103, 40}), kBlack);
    EXPECT_EQ(pixel({104, 40}), pageColour(1, 2));
    EXPECT_EQ(pixel({40, 82}), kGrey);
    EXPECT_EQ(pixel({40, 84}), pageColour(2, 1));
    m_countText = "untouched";
    press({101, 40});
    press({40, 81});
    EXPECT_EQ(flags(), (std::vector<int16_t>{S, S, S, S})) << "the gap selects nothing";
    EXPECT_EQ(m_countText, "untouched");
}

TEST_F(PageOverviewTest, ALeftClickFlipsThePageInvertsItsThumbnailAndShowsTheCount) {
    open(kIndividualPages, 2, 2, {400, 300});
    press(centre(1, 2));
    EXPECT_EQ(flags(), (std::vector<int16_t>{S, N, S, S}));
    EXPECT_EQ(m_countText, "(3) Pages Selected");
    EXPECT_EQ(shown(1, 2), pageColour(1, 2) ^ kInverse);
    const QRect box = m_overview->ThumbnailRect(1, 2);
    EXPECT_EQ(pixel(box.topLeft() + QPoint(0, 40)), kBlack) << "the frame stays";
    EXPECT_EQ(pixel(box.topLeft() + QPoint(1, 40)), pageColour(1, 2)) << "inverted from two pixels in";
    EXPECT_EQ(pixel(box.topLeft() + QPoint(2, 40)), pageColour(1, 2) ^ kInverse);
    // bottomRight() is the last pixel inside the rectangle, here the edge line. One pixel further
    // in is the last that gets inverted.
    EXPECT_EQ(pixel(box.bottomRight() - QPoint(1, 1)), pageColour(1, 2) ^ kInverse) << "up to one pixel in";
    EXPECT_EQ(shown(1, 1), pageColour(1, 1));

    press(centre(1, 1), Qt::RightButton);
    EXPECT_EQ(flags(), (std::vector<int16_t>{S, N, S, S})) << "only the left button selects";
    // The second click inverts the same area again, which brings back the page's own colours.
    press(centre(1, 2));
    EXPECT_EQ(m_countText, "(4) Pages Selected");
    EXPECT_EQ(shown(1, 2), pageColour(1, 2));

    m_overview->ClearAllSelections();
    EXPECT_EQ(m_countText, "(0) Pages Selected");
    EXPECT_EQ(shown(2, 2), pageColour(2, 2) ^ kInverse);
    press(centre(2, 1));
    EXPECT_EQ(m_countText, "(1) Page Selected");
    // The callbacks paint pages in their plain colours, so a redraw has to invert the unselected
    // ones again afterwards.
    m_draws.clear();
    m_overview->RedrawOverview();
    EXPECT_EQ(m_draws.size(), 4u);
    EXPECT_EQ(shown(1, 1), pageColour(1, 1) ^ kInverse) << "drawn again, still unselected";
    EXPECT_EQ(shown(2, 1), pageColour(2, 1));

    // Page (2, 1) is already selected. Inverting it along with the other three would make it look
    // unselected.
    m_overview->SelectAllPages();
    EXPECT_EQ(m_countText, "(4) Pages Selected");
    EXPECT_EQ(shown(1, 1), pageColour(1, 1));
    EXPECT_EQ(shown(2, 1), pageColour(2, 1)) << "a page already selected is left alone";
    m_overview->InvertSelectedThumbnails();
    EXPECT_EQ(shown(2, 2), pageColour(2, 2) ^ kInverse);
}

// Individual thumbnails 100 x 80, 3 x 3: 306 x 246 in a frame of 200 x 150.
TEST_F(PageOverviewTest, BarsAppearAsTheGridNeedsThemAndAScrollDrawsOnlyThumbnailsComingIntoView) {
    open(kIndividualPages, 3, 3, {200, 150});
    EXPECT_TRUE(m_overview->HScroll1->isVisible());
    EXPECT_TRUE(m_overview->VScroll1->isVisible());
    EXPECT_TRUE(m_overview->picCorner->isVisible());
    // The furthest scroll is the grid's size less what is visible, and each bar takes 17 pixels
    // from the other direction: 306 - 183 = 123 and 246 - 133 = 113.
    EXPECT_EQ(m_overview->HScroll1->maximum(), 306 - (200 - 17));
    EXPECT_EQ(m_overview->VScroll1->maximum(), 246 - (150 - 17));
    EXPECT_EQ(m_overview->HScroll1->singleStep(), 5);
    EXPECT_EQ(m_overview->HScroll1->pageStep(), 25);
    EXPECT_EQ(m_overview->VScroll1->pageStep(), 25);
    // Each bar stops 17 pixels short of the far edge, which leaves the square that picCorner
    // covers.
    EXPECT_EQ(m_overview->HScroll1->geometry(), QRect(0, 133, 183, 17));
    EXPECT_EQ(m_overview->VScroll1->geometry(), QRect(183, 0, 17, 133));
    // Columns start at 0, 103 and 206 and rows at 0, 83 and 166. With 183 by 133 visible, the
    // third of each is out of view, so four pages are drawn.
    EXPECT_EQ(drawn(), (std::vector<bool>{true, true, false, true, true, false, false, false, false}));
    EXPECT_EQ(m_draws.size(), 4u);

    // The view now spans 100 to 282 across, which brings in the third column for the two visible
    // rows: two more drawings.
    m_overview->HScroll1->setValue(100);
    EXPECT_EQ(m_draws.size(), 6u);
    EXPECT_EQ(m_draws[4], (PageDraw{1, 3, false}));
    EXPECT_EQ(m_draws[5], (PageDraw{2, 3, false}));
    EXPECT_EQ(shown(1, 2), pageColour(1, 2)) << "shown again where it moved, not drawn again";
    EXPECT_EQ(pixel({150, 40}), pageColour(1, 3));

    m_overview->HScroll1->setValue(0);
    EXPECT_EQ(m_draws.size(), 6u);
    EXPECT_EQ(shown(1, 1), pageColour(1, 1));
    // With the bar back at 0, x = 150 lies in the second column, 103 to 202. At scroll 100 the
    // same point was 250, in the third.
    EXPECT_EQ(pixel({150, 40}), pageColour(1, 2));

    // At the lowest position the view spans 113 to 245, so the third row comes in with its first
    // two columns.
    m_overview->VScroll1->setValue(113);
    EXPECT_EQ(m_draws.size(), 8u);
    EXPECT_EQ(m_draws[7], (PageDraw{3, 2, false}));

    // The bar is still at 113, so rows 2 and 3 of the first two columns are drawn: four more.
    m_overview->RedrawOverview();
    EXPECT_EQ(m_draws.size(), 12u) << "a full redraw draws what is in view again";

    // 310 by 250 holds the whole grid of 306 by 246, so no bar takes space and nine pages are
    // drawn.
    m_overview->resize(310, 250);
    m_overview->RedrawOverview();
    EXPECT_FALSE(m_overview->HScroll1->isVisible());
    EXPECT_FALSE(m_overview->VScroll1->isVisible());
    EXPECT_FALSE(m_overview->picCorner->isVisible());
    EXPECT_EQ(drawn(), std::vector<bool>(9, true));
}

TEST_F(PageOverviewTest, AGridGrowingFromTwoByTwoToThreeByTwoKeepsTheSelectionsAndSelectsTheNewPages) {
    open(kIndividualPages, 2, 2, {400, 400});
    press(centre(1, 2));
    press(centre(2, 1));
    m_pages.layout.PRV_TotalRows = 3;
    // The flags are stored by row, so a row added at the bottom leaves the old ones in place and
    // appends two selected pages.
    m_overview->ResizePageSelection(3, 2);
    m_overview->SizeThumbnails();
    m_overview->RedrawOverview();
    m_overview->ShowSelectedPageCount();
    EXPECT_EQ(flags(), (std::vector<int16_t>{S, N, N, S, S, S}));
    // Six pages less the two unselected before the grid grew.
    EXPECT_EQ(m_countText, "(4) Pages Selected");
    EXPECT_EQ(shown(1, 2), pageColour(1, 2) ^ kInverse);
    EXPECT_EQ(shown(3, 1), pageColour(3, 1));
}

// The text "untouched" marks a case in which the zoom must not change, no text may be reported and
// nothing may be redrawn.
struct ZoomCase {
    std::string name;
    float startZoom;
    std::function<void(PageOverview&)> action;
    float zoom;
    QString text;
};

TEST_F(PageOverviewTest, ZoomControlsKeepTheZoomWithinItsLimitsAndRedraw) {
    // The box and the zoom have limits of their own: 3 is first raised to 5 percent, and the zoom
    // then stops at a tenth, so "10" is reported. An empty box ends at the same lower limit.
    const std::vector<ZoomCase> cases = {
        {"box 3 is 5, a tenth", 0.5f, [](PageOverview& o) { o.EnterZoomBox("3"); }, 0.1f, "10"},
        {"box 150 is 100", 0.5f, [](PageOverview& o) { o.EnterZoomBox("150"); }, 1.0f, "100"},
        {"box 75", 0.5f, [](PageOverview& o) { o.EnterZoomBox("75"); }, 0.75f, "75"},
        {"empty box", 0.5f, [](PageOverview& o) { o.EnterZoomBox(""); }, 0.1f, "10"},
        {"in at full size does nothing", 1.0f, [](PageOverview& o) { o.IncreaseZoom(); }, 1.0f, "untouched"},
        {"in", 0.95f, [](PageOverview& o) { o.IncreaseZoom(); }, 1.0f, "100"},
        {"out stops at a tenth", 0.15f, [](PageOverview& o) { o.DecreaseZoom(); }, 0.1f, "10"},
        {"out at a tenth does nothing", 0.1f, [](PageOverview& o) { o.DecreaseZoom(); }, 0.1f, "untouched"},
        {"menu 25%", 0.5f, [](PageOverview& o) { o.SetZoom(0.25f); }, 0.25f, "25"},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened afresh for each case, so the zoom left by one does not become the start of the
        // next.
        open(kIndividualPages, 2, 2, {400, 300}, c.startZoom);
        m_draws.clear();
        m_zoomText = "untouched";
        c.action(*m_overview);
        EXPECT_FLOAT_EQ(m_pages.zoom, c.zoom);
        EXPECT_EQ(m_zoomText, c.text);
        EXPECT_EQ(m_overview->Grid().width, qRound(kPageWidth * c.zoom));
        // At full size the grid is 203 by 163 and fits the frame of 400 by 300, so a redraw at any
        // of these zooms draws all four pages.
        EXPECT_EQ(m_draws.size(), c.text == "untouched" ? 0u : 4u) << "redrawn at the new size";
    }
}

// 3 x 3 pages in 200 x 150: the grid fits first at 0.60, 186 x 150.
TEST_F(PageOverviewTest, AutoFitZoomFitsTheWholeGridIntoTheFrame) {
    open(kIndividualPages, 3, 3, {200, 150});
    m_draws.clear();
    m_overview->AutoFitZoomToDisplay();
    EXPECT_EQ(m_zoomText, "60");
    EXPECT_NEAR(m_pages.zoom, 0.6f, 1e-4);
    EXPECT_EQ(m_overview->Grid().totalWidth, 186);
    // The height decides: 3 times 48 plus two gaps of 3 is exactly 150. At 0.61 a page would be 49
    // high and the grid 153. An exact fit needs no scroll bar.
    EXPECT_EQ(m_overview->Grid().totalHeight, 150);
    EXPECT_FALSE(m_overview->HScroll1->isVisible());
    EXPECT_FALSE(m_overview->VScroll1->isVisible());
    EXPECT_EQ(m_draws.size(), 9u) << "every page in view";
}

TEST_F(PageOverviewTest, PagesAreDrawnIntoTheSinglePagePictureByTheirMapping) {
    open(kIndividualPages, 1, 1, {200, 150}, 0.5f);
    // Replaces the callback set by open; the next redraw uses it.
    m_overview->DrawIndividualThumbnail = [](platform::Handle dc, int32_t, int32_t, int32_t width, int32_t height,
                                             int32_t, int32_t, float, float zoom) {
        platform::gdi::setMapMode(dc, platform::gdi::MM_ISOTROPIC);
        // In this mapping mode the window extent has to be set before the viewport extent. Here
        // 100 by 80 page units map to 50 by 40 pixels.
        platform::gdi::setWindowExtEx(dc, width, height, nullptr);
        platform::gdi::setViewportExtEx(dc, qRound(width * zoom), qRound(height * zoom), nullptr);
        // The rectangle ends at page unit 49, about pixel 24. Pixel 10 is therefore inside it, and
        // pixel 40, at unit 80, is outside.
        RECTANGLEFILLABS(static_cast<int32_t>(dc), 0, 0, width / 2 - 1, height - 1, kBlack, kBlack, 0, 1);
    };
    m_overview->RedrawOverview();
    EXPECT_EQ(pixel({10, 20}), kBlack) << "the left half of the page";
    EXPECT_EQ(pixel({40, 20}), 0xFFFFFF) << "the right half stays white";
}

TEST_F(PageOverviewTest, AnEmptyGridOrTinyPagesDrawOnlyWhatThereIs) {
    open(kIndividualPages, 0, 0, {200, 150});
    EXPECT_TRUE(m_draws.empty());
    EXPECT_FALSE(m_overview->HScroll1->isVisible());
    // With no thumbnails the click hits no page, and clearing the selection still reports a count
    // of zero.
    press({10, 10});
    m_overview->ClearAllSelections();
    EXPECT_EQ(m_countText, "(0) Pages Selected");

    // Two pixels wide leaves no room between the insets of the inverted area, yet the page must
    // still be drawn and clickable.
    m_pages.layout.inputs().pageWidth = 2;
    m_pages.layout.PRV_TotalRows = 2;
    m_pages.layout.PRV_TotalCols = 2;
    m_overview->ResizePageSelection(2, 2);
    m_overview->SizeThumbnails();
    m_overview->RedrawOverview();
    press({1, 1});
    EXPECT_EQ(m_draws.size(), 4u);
    // The four new pages start selected, and the click at (1, 1) falls in the first thumbnail and
    // takes one away.
    EXPECT_EQ(m_countText, "(3) Pages Selected");
}

TEST_F(PageOverviewTest, TheTipNamesThePageUnderTheMouseAQuarterSecondAfterItStopped) {
    open(kIndividualPages, 2, 2, {400, 300});
    EXPECT_EQ(m_overview->TipTimer->interval(), 250);
    moveTo(centre(2, 1));
    EXPECT_TRUE(m_overview->TipTimer->isActive());
    EXPECT_EQ(m_overview->TipText(), "");
    // The timer's handler is called directly, so the test need not wait out the interval.
    m_overview->TipTimer_Timer();
    EXPECT_FALSE(m_overview->TipTimer->isActive());
    EXPECT_EQ(m_overview->TipText(), "Row: 2, Col: 1, Click on the page to unselect it for printing.");

    press(centre(2, 1));
    // One pixel further on is still the same page, now unselected, so the next tip offers to
    // select it.
    moveTo(centre(2, 1) + QPoint(1, 0));
    EXPECT_EQ(m_overview->TipText(), "") << "a move clears the tip";
    m_overview->TipTimer_Timer();
    EXPECT_EQ(m_overview->TipText(), "Row: 2, Col: 1, Click on the page to select it for printing.");

    moveTo({101, 40});
    m_overview->TipTimer_Timer();
    EXPECT_EQ(m_overview->TipText(), "") << "no page in the gap";

    // The move starts the timer again, which gives the leave event a running timer to stop.
    moveTo(centre(1, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&picture(), &leave);
    EXPECT_FALSE(m_overview->TipTimer->isActive());
}

} // namespace page_overview_test
