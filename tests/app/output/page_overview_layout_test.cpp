// The page overview's arithmetic: thumbnail sizes and gaps, the page under a
// point, what is in view, which scroll bars the grid needs, the zoom steps,
// the automatic fit and the tip.

#include "app/output/page_overview_layout.h"

#include "app/output/preview_pages.h"
#include "tests/app/output/chosen_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace overview_layout_test {

using output::kCombinedPages;
using output::kIndividualPages;
using output::ThumbnailGrid;

// Checks the overview's arithmetic on plain numbers, without a window. MakeThumbnailGrid turns
// page size, zoom, usage and page counts into a grid, and the tests for hits, visibility and
// scroll bars then question such a grid. The zoom tests cover the buttons, the percent box and the
// automatic fit, which searches for a zoom whose grid fits the frame. Most tests run a table of
// named cases, and the name is put in the trace so that a failure tells its row.
struct GridCase {
    std::string name;
    int32_t pageWidth, pageHeight;
    float zoom;
    int32_t usage, rows, columns;
    int32_t width, height, gap, totalWidth, totalHeight;
};

TEST(ThumbnailGridTest, SizesGapsAndTotals) {
    // A total is the thumbnails plus the gaps between them: 3 x 150 + 2 x 3 = 456 for individual
    // pages, and 3 x 150 - 2 = 448 for combined ones, whose gap of -1 makes neighbours overlap by
    // a pixel. With one page there is no gap to add. The halves 12.5 and 13.5 go to 12 and 14.
    const std::vector<GridCase> cases = {
        {"combined tiles share their edge line", 300, 400, 0.5f, kCombinedPages, 2, 3, 150, 200, -1, 448, 399},
        {"individual pages stand apart", 300, 400, 0.5f, kIndividualPages, 2, 3, 150, 200, 3, 456, 403},
        {"one page is the thumbnail", 300, 400, 0.5f, kIndividualPages, 1, 1, 150, 200, 3, 150, 200},
        {"halves round to even", 25, 27, 0.5f, kCombinedPages, 1, 1, 12, 14, -1, 12, 14},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ThumbnailGrid grid = output::MakeThumbnailGrid(c.pageWidth, c.pageHeight, c.zoom, c.usage, c.rows,
                                                             c.columns);
        EXPECT_EQ(grid.width, c.width);
        EXPECT_EQ(grid.height, c.height);
        EXPECT_EQ(grid.gap, c.gap);
        EXPECT_EQ(grid.totalWidth, c.totalWidth);
        EXPECT_EQ(grid.totalHeight, c.totalHeight);
    }
}

// Rows and columns count from 1 and pages run along the rows. A point on no page gives 0 for all
// three.
struct PointCase {
    std::string name;
    int32_t usage;
    QPoint point, scroll;
    int32_t page, row, column;
};

// Thumbnails of 100 x 80 in a grid of 2 x 3.
TEST(ThumbnailGridTest, PageAtPointTakesTheFirstThumbnailHoldingIt) {
    // Individual thumbnails start 103 pixels apart across and 83 down, so x 206 opens column 3 and
    // 100 to 102 is gap. Combined ones start 99 and 79 apart, so pixel 99 is in both the first and
    // the second, and the first wins. The scroll is added to the point. Page 5 is (2 - 1) x 3 + 2.
    const std::vector<PointCase> cases = {
        {"inside the first", kIndividualPages, {50, 40}, {0, 0}, 1, 1, 1},
        {"the last pixel of a thumbnail", kIndividualPages, {99, 79}, {0, 0}, 1, 1, 1},
        {"the gap between two", kIndividualPages, {101, 40}, {0, 0}, 0, 0, 0},
        {"after the gap", kIndividualPages, {103, 40}, {0, 0}, 2, 1, 2},
        {"the gap between rows", kIndividualPages, {50, 81}, {0, 0}, 0, 0, 0},
        {"second row, third column", kIndividualPages, {206, 83}, {0, 0}, 6, 2, 3},
        {"scrolled", kIndividualPages, {0, 0}, {103, 83}, 5, 2, 2},
        {"a shared edge is the earlier page's", kCombinedPages, {99, 79}, {0, 0}, 1, 1, 1},
        {"just past it", kCombinedPages, {100, 80}, {0, 0}, 5, 2, 2},
        {"beyond the grid", kCombinedPages, {400, 40}, {0, 0}, 0, 0, 0},
        {"left of the grid", kCombinedPages, {-1, 40}, {0, 0}, 0, 0, 0},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ThumbnailGrid grid = output::MakeThumbnailGrid(100, 80, 1.0f, c.usage, 2, 3);
        int32_t row = 0;
        int32_t column = 0;
        EXPECT_EQ(grid.PageAtPoint(c.point, c.scroll, row, column), c.page);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

// Visibility is 0 for out of view, 1 for partly in view and 2 for wholly in view.
struct VisibilityCase {
    std::string name;
    int32_t row, column;
    QPoint scroll;
    int32_t visibility;
};

// Individual thumbnails of 100 x 80 in a view of 250 x 150.
TEST(ThumbnailGridTest, VisibilityInTheViewTheBarsLeave) {
    // Column 3 covers x 206 to 305. Scrolled by 56 it covers 150 to 249, the last column of a view
    // 250 wide, and by -44 it starts at 250, just outside. Column 1 scrolled by 99 keeps its last
    // pixel at x 0.
    const std::vector<VisibilityCase> cases = {
        {"wholly inside", 1, 1, {0, 0}, 2},
        {"cut by the right edge", 1, 3, {0, 0}, 1},
        {"cut by the bottom edge", 2, 1, {0, 0}, 1},
        {"ending on the last column of the view", 1, 3, {56, 0}, 2},
        {"starting one past the view", 1, 3, {-44, 0}, 0},
        {"scrolled out on the left", 1, 1, {100, 0}, 0},
        {"one pixel left in view", 1, 1, {99, 0}, 1},
    };
    const ThumbnailGrid grid = output::MakeThumbnailGrid(100, 80, 1.0f, kIndividualPages, 3, 3);
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.ThumbnailVisibility(c.row, c.column, c.scroll, QSize(250, 150)), c.visibility);
    }
}

// The view is what the frame has left after the bars. Each maximum is the grid's total less the
// view, and is negative when there is room to spare.
struct BarsCase {
    std::string name;
    QSize frame;
    bool horizontal, vertical;
    int32_t viewWidth, viewHeight, horizontalMaximum, verticalMaximum;
};

// Individual thumbnails of 100 x 80, 3 x 3: totals 306 x 246; bars 17 thick.
TEST(OverviewBarsTest, EachBarTakesRoomFromTheOtherDirection) {
    // One bar can force the other. In a frame of 300 by 250 the width 306 needs a horizontal bar,
    // which leaves 250 - 17 = 233 for a height of 246, so the vertical bar comes too and leaves
    // 300 - 17 = 283. The maxima are then 306 - 283 = 23 and 246 - 233 = 13.
    const std::vector<BarsCase> cases = {
        {"the grid fits", {310, 250}, false, false, 310, 250, -4, -4},
        {"too wide only", {305, 300}, true, false, 305, 283, 1, -37},
        {"too high only", {400, 245}, false, true, 383, 245, -77, 1},
        {"the horizontal bar makes it too high", {300, 250}, true, true, 283, 233, 23, 13},
        {"the vertical bar makes it too wide", {310, 240}, true, true, 293, 223, 13, 23},
    };
    const ThumbnailGrid grid = output::MakeThumbnailGrid(100, 80, 1.0f, kIndividualPages, 3, 3);
    for (const BarsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const output::OverviewBars bars = output::DecideOverviewBars(c.frame, 17, 17, grid);
        EXPECT_EQ(bars.horizontal, c.horizontal);
        EXPECT_EQ(bars.vertical, c.vertical);
        EXPECT_EQ(bars.viewWidth, c.viewWidth);
        EXPECT_EQ(bars.viewHeight, c.viewHeight);
        EXPECT_EQ(bars.horizontalMaximum, c.horizontalMaximum);
        EXPECT_EQ(bars.verticalMaximum, c.verticalMaximum);
    }
}

TEST(OverviewZoomTest, ButtonsStepATenthWithinTheLimits) {
    struct Step {
        float zoom, increased, decreased;
    };
    // A step that would pass a limit stops on it: 0.95 goes up to 1.0 and not 1.05, and 0.15 goes
    // down to 0.1 and not 0.05.
    const std::vector<Step> steps = {
        {0.5f, 0.6f, 0.4f}, {0.95f, 1.0f, 0.85f}, {1.0f, 1.0f, 0.9f}, {0.15f, 0.25f, 0.1f}, {0.1f, 0.2f, 0.1f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.zoom);
        EXPECT_NEAR(output::IncreasedZoom(step.zoom), step.increased, 1e-6);
        EXPECT_NEAR(output::DecreasedZoom(step.zoom), step.decreased, 1e-6);
    }
}

TEST(OverviewZoomTest, TheZoomBoxValueIsKeptWithinFiveAndAHundredPercent) {
    struct Entry {
        int32_t percent;
        float zoom;
    };
    // Entries under 10 percent, 5 among them, give a zoom of 0.1, and entries over 100 give 1.
    for (const Entry& entry : std::vector<Entry>{{3, 0.1f}, {0, 0.1f}, {5, 0.1f}, {10, 0.1f}, {50, 0.5f},
                                                 {100, 1.0f}, {150, 1.0f}, {999, 1.0f}}) {
        SCOPED_TRACE(entry.percent);
        EXPECT_FLOAT_EQ(output::ZoomFromPercent(entry.percent), entry.zoom);
    }
    EXPECT_EQ(output::ZoomPercent(0.1f), 10);
    // 0.125 is exact in binary, so this is a true half, 12.5.
    EXPECT_EQ(output::ZoomPercent(0.125f), 12) << "half to even";
    EXPECT_EQ(output::ZoomPercent(0.7f), 70);
}

struct FitCase {
    std::string name;
    int32_t usage, rows, columns;
    QSize frame;
    float zoom;
};

// Pages of 200 x 150: the first hundredth, from 1 down, at which the grid fits.
TEST(OverviewZoomTest, AutoFitZoomIsTheLargestHundredthAtWhichTheGridFits) {
    // The thumbnail size is rounded before the fit is tested. At 0.75 two individual pages take 2
    // x 150 + 3 = 303 pixels, too many for 300, and at 0.74 they take 2 x 148 + 3 = 299. The 40 by
    // 40 grid does not fit at 0.1 either, where it is 40 x 20 + 39 x 3 = 917 wide, but the search
    // ends there.
    const std::vector<FitCase> cases = {
        // 2 x tw + 3 <= 300: tw 148.
        {"two individual pages side by side", kIndividualPages, 1, 2, {300, 300}, 0.74f},
        // 2 x tw - 1 <= 300: tw 150.
        {"two combined tiles side by side", kCombinedPages, 1, 2, {300, 300}, 0.75f},
        // 3 x th + 6 <= 195: th 63.
        {"three pages down", kIndividualPages, 3, 1, {300, 195}, 0.42f},
        {"fits at full size", kIndividualPages, 1, 1, {300, 300}, 1.0f},
        {"never fits above a tenth", kIndividualPages, 40, 40, {300, 300}, 0.1f},
    };
    testing_support::ChosenGeometry geometry;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        output::PreviewPages pages(geometry);
        pages.layout.inputs().pageWidth = 200;
        pages.layout.inputs().pageHeight = 150;
        pages.layout.inputs().pageUsage = c.usage;
        // The page counts are set directly, without a recalculation, so the fit is tested on
        // exactly this grid.
        pages.layout.PRV_TotalRows = c.rows;
        pages.layout.PRV_TotalCols = c.columns;
        // The tolerance is far below the search step of a hundredth, so a neighbouring step fails.
        EXPECT_NEAR(output::AutoFitZoom(pages, c.frame), c.zoom, 1e-4);
    }
}

TEST(OverviewTipTest, NamesThePageAndWhatAClickDoes) {
    // The last argument tells whether the page is selected now, and the text offers the opposite.
    EXPECT_EQ(output::PageTipText(2, 1, true), "Row: 2, Col: 1, Click on the page to unselect it for printing.");
    EXPECT_EQ(output::PageTipText(1, 3, false), "Row: 1, Col: 3, Click on the page to select it for printing.");
}

} // namespace overview_layout_test
