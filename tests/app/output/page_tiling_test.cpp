// Cutting a print range into pages on chosen geometry: fitting one page,
// Individual pages of whole cells, Combined tiles with their margins and
// counts, the scale fit and the rounding of the page arithmetic.

#include "app/output/page_tiling.h"
#include "tests/app/output/chosen_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using output::PageStartStop;
using testing_support::ChosenGeometry;

// X 60, Y 40, Eu 15, El 15, Gl 20, Gr 20.
const ChosenGeometry kGeometry;

// Compares field by field, so a failure names the field that differs.
void expectRecord(const PageStartStop& got, const PageStartStop& want) {
    EXPECT_EQ(got.firstRung, want.firstRung);
    EXPECT_EQ(got.lastRung, want.lastRung);
    EXPECT_EQ(got.firstColumn, want.firstColumn);
    EXPECT_EQ(got.lastColumn, want.lastColumn);
}

// p is the record of side 0 and q that of side 1. Their first rung and column are input; the last
// ones are what the fit works out, with lastRung and lastColumn as the upper limits.
struct FitCase {
    std::string name;
    PageStartStop p;
    PageStartStop q;
    int32_t lastRung;
    int32_t lastColumn;
    int32_t width;
    int32_t height;
    PageStartStop expectedP;
    PageStartStop expectedQ;
};

// In the first case side 1 needs 80 x 55 pixels for its first cell, and 59 more per column or 39
// more per rung after that. 80 + 2 x 59 = 198 fits 200 and 55 + 39 = 94 fits 100, which gives
// columns 1-3 and rungs 1-2. At height 50 the 55 pixels do not fit, so side 1 gets nothing while
// side 0, needing 40, still gets one rung.
TEST(FitCellsOnPage, FillsEachSideWithWholeCells) {
    const std::vector<FitCase> cases = {
        // q needs Gl + X by El + Y, p Gl + Gr + 1 by Y; divisions truncate.
        {"both sides start together", {1, 0, 1, 0}, {1, 0, 1, 0}, 10, 10, 200, 100, {1, 2, 1, 3}, {1, 2, 1, 3}},
        {"capped at the last rung and column", {1, 0, 1, 0}, {1, 0, 1, 0}, 1, 2, 200, 100, {1, 1, 1, 2},
         {1, 1, 1, 2}},
        {"too low for a rung line's cell", {1, 0, 1, 0}, {1, 0, 1, 0}, 10, 10, 200, 50, {1, 1, 1, 3},
         {1, -1, 1, -1}},
        {"side 0 before the first rung", {0, 0, 1, 0}, {1, 0, 1, 0}, 10, 10, 200, 100, {0, -1, 1, -1},
         {1, 2, 1, 3}},
        {"both past the last rung", {11, 0, 1, 0}, {11, 0, 1, 0}, 10, 10, 200, 100, {11, -1, 1, -1},
         {11, -1, 1, -1}},
        // q needs X by Eu + El + 1, p Gr + X by Y + Eu.
        {"side 1 starts a cell earlier", {2, 0, 2, 0}, {1, 0, 1, 0}, 10, 10, 200, 100, {2, 3, 2, 4},
         {1, 2, 1, 3}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fit writes into both records, so it works on copies. A side without a single cell
        // keeps its first values and gets -1 for both last values.
        PageStartStop p = c.p;
        PageStartStop q = c.q;
        output::FitCellsOnPage(p, q, c.lastRung, c.lastColumn, c.width, c.height, kGeometry.cells);
        expectRecord(p, c.expectedP);
        expectRecord(q, c.expectedQ);
    }
}

// A page without border or legend, all of it free for cells. The four zeros are the border option,
// the legend option, the border width and the legend height, in that order.
output::PageRoom pageOf(int32_t width, int32_t height) { return output::PageRoom{width, height, 0, 0, 0, 0}; }

// Row and column count from 1, while side is 0 or 1 and picks the record within the page's pair.
struct PageRecord {
    int32_t row, column, side;
    PageStartStop expected;
};

struct IndividualCase {
    std::string name;
    output::PageRoom room;
    int32_t rows, columns;
    std::vector<PageRecord> records;
};

TEST(IndividualPages, CutTheRangeIntoWholeCellsPerSide) {
    // On a 300 x 200 page side 1 gets four columns, as 80 + 3 x 59 = 257 fits and 316 does not;
    // side 0 gets five, as 41 + 4 x 59 = 277 fits. Rungs go the same way: 55 + 3 x 39 = 172 gives
    // four and 40 + 4 x 39 = 196 gives five. In the low page's case side 1 has first column 0 on
    // page 2, one more than the -1 of a side without cells.
    const std::vector<IndividualCase> cases = {
        // Side 1 takes columns 1-4 then 5-8, side 0 1-5 then 6-8; rungs 1-4 / 1-5, then 5-6 / 6-6.
        {"two by two", pageOf(300, 200), 2, 2,
         {{1, 1, 1, {1, 4, 1, 4}}, {1, 1, 0, {1, 5, 1, 5}}, {2, 2, 1, {5, 6, 5, 8}}, {2, 2, 0, {6, 6, 6, 8}}}},
        // Side 1 needs 55 pixels of height, side 0 only 40: side 1 prints nothing.
        {"too low for a rung line's cell", pageOf(300, 50), 1, 2,
         {{1, 1, 0, {1, 1, 1, 5}}, {1, 2, 0, {1, 1, 6, 8}}, {1, 2, 1, {1, -1, 0, -1}}}},
    };
    for (const IndividualCase& c : cases) {
        SCOPED_TRACE(c.name);
        const output::PageCut cut = output::CutIndividualPages(kGeometry.cells, {1, 6, 1, 8}, c.room, 1.0f);
        // A failed cut has an empty table, so the test must stop here before it looks up pages.
        ASSERT_EQ(cut.errCode, 0);
        ASSERT_EQ(cut.table.rows, c.rows);
        ASSERT_EQ(cut.table.columns, c.columns);
        for (const PageRecord& record : c.records) {
            expectRecord(cut.table.at(record.row, record.column)[static_cast<size_t>(record.side)], record.expected);
        }
    }
}

// Each side's page columns and rows follow on without a gap or a shared cell.
TEST(IndividualPages, NeverSplitACell) {
    for (const float scale : {1.0f, 0.75f, 0.4f, 0.2f}) {
        SCOPED_TRACE(scale);
        // Neither start is 1, so a cut that counted from the diagram's first cell instead of the
        // range's would fail.
        const output::PrintRange range{3, 40, 2, 30};
        const output::PageCut cut = output::CutIndividualPages(kGeometry.cells, range, pageOf(300, 200), scale);
        ASSERT_EQ(cut.errCode, 0);
        for (size_t side = 0; side < 2; ++side) {
            int32_t nextColumn = range.firstColumn;
            for (int32_t j = 1; j <= cut.table.columns; ++j) {
                // Columns are followed along the first row of pages, and rungs further down along
                // the first column of pages.
                const PageStartStop& page = cut.table.at(1, j)[side];
                EXPECT_EQ(page.firstColumn, nextColumn);
                nextColumn = page.lastColumn + 1;
            }
            // The steps above would not notice cells missing at the end of the range. After the
            // last page the next column has to be 31, one past the range, and likewise the next
            // rung 41.
            EXPECT_EQ(nextColumn, range.lastColumn + 1);
            int32_t nextRung = range.firstRung;
            for (int32_t i = 1; i <= cut.table.rows; ++i) {
                const PageStartStop& page = cut.table.at(i, 1)[side];
                EXPECT_EQ(page.firstRung, nextRung);
                nextRung = page.lastRung + 1;
            }
            EXPECT_EQ(nextRung, range.lastRung + 1);
        }
    }
}

TEST(IndividualPages, PageTooSmallForOneCellIsError3) {
    // A width of 30 is less than the 41 pixels side 0 needs for one cell and the 80 of side 1, so
    // neither side can print anything.
    const output::PageCut cut = output::CutIndividualPages(kGeometry.cells, {1, 6, 1, 8}, pageOf(30, 200), 1.0f);
    EXPECT_EQ(cut.errCode, output::kNoPageFits);
    EXPECT_EQ(cut.table.rows, 0);
    EXPECT_EQ(cut.table.columns, 0);
}

TEST(CombinedPages, CellCutByATileEdgeIsOnBothPages) {
    // The range is 8 x 59 + 1 = 473 pixels wide and 6 x 39 + 1 = 235 high, so tiles of 300 x 200
    // make a 2 x 2 grid.
    const output::PageCut cut = output::CutCombinedPages(kGeometry, {1, 6, 1, 8}, pageOf(300, 200), 1.0f);
    ASSERT_EQ(cut.table.rows, 2);
    ASSERT_EQ(cut.table.columns, 2);
    // Column 6 spans x 295..354 and rung 6 y 195..234: across both edges.
    expectRecord(cut.table.at(1, 1)[0], {1, 6, 1, 6});
    expectRecord(cut.table.at(1, 2)[0], {1, 6, 6, 8});
    expectRecord(cut.table.at(2, 1)[0], {6, 6, 1, 6});
    expectRecord(cut.table.at(2, 2)[1], {6, 6, 6, 8});
    // A Combined tile shows both sides in one picture, so the two records of a page have to be
    // equal.
    for (const output::PageSides& page : cut.table.pages) expectRecord(page[0], page[1]);
}

// Offsets and clip are in diagram pixels before scaling: the offset is where the tile starts in
// the diagram, and the clip is how much of it the tile shows.
struct TileCase {
    std::string name;
    output::PageRoom room;
    float scale;
    int32_t row, column, rows, columns;
    int32_t xOffset, yOffset, clipRight, clipBottom;
};

TEST(CombinedPages, TilesKeepTheMarginsOfBorderAndLegend) {
    // A border on each page takes 12 pixels off both edges, so a tile shows 300 - 24 = 276 and the
    // second starts at 276 - 12 = 264. A border around all takes them off the outer edges alone:
    // the first tile shows 288 and the second starts at 300 - 12 = 288. At half scale a legend on
    // each page leaves (200 - 30) / 0.5 = 340 pixels of height, and row 2 starts there.
    const std::vector<TileCase> cases = {
        {"no border", {300, 200, 0, 0, 12, 0}, 1.0f, 1, 2, 2, 2, 300, 0, 300, 200},
        {"border each page, first page", {300, 200, 2, 0, 12, 0}, 1.0f, 1, 1, 2, 2, -12, -12, 276, 176},
        {"border each page, second column", {300, 200, 2, 0, 12, 0}, 1.0f, 1, 2, 2, 2, 264, -12, 276, 176},
        {"border around all, top left", {300, 200, 1, 0, 12, 0}, 1.0f, 1, 1, 2, 2, -12, -12, 288, 188},
        {"border around all, bottom right", {300, 200, 1, 0, 12, 0}, 1.0f, 2, 2, 2, 2, 288, 188, 288, 188},
        {"border around all, one page", {300, 200, 1, 0, 12, 0}, 1.0f, 1, 1, 1, 1, -12, -12, 276, 176},
        {"legend each page at half scale", {300, 200, 0, 2, 0, 30}, 0.5f, 2, 1, 2, 2, 0, 340, 600, 340},
        {"legend under the diagram, not the last page", {300, 200, 0, 1, 0, 30}, 1.0f, 1, 1, 1, 2, 0, 0, 300, 200},
        {"legend under the diagram, last page", {300, 200, 0, 1, 0, 30}, 1.0f, 1, 2, 1, 2, 300, 0, 300, 170},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const output::CombinedTile tile = output::CombinedPageTile(kGeometry.cells, {1, 6, 1, 8}, c.room, c.scale,
                                                                   c.row, c.column, c.rows, c.columns);
        EXPECT_EQ(tile.xOffset, c.xOffset);
        EXPECT_EQ(tile.yOffset, c.yOffset);
        EXPECT_EQ(tile.clip.right, c.clipRight);
        EXPECT_EQ(tile.clip.bottom, c.clipBottom);
    }
}

struct CountCase {
    std::string name;
    output::PageRoom room;
    float scale;
    int32_t lastRung, lastColumn;
    int32_t rows, columns;
};

// Five columns take 296 pixels and fit 300, but six take 355. A border around all makes 296 + 24 =
// 320, which needs a second page, just as 296 does on a page narrowed to 276. With a legend of 30,
// four rungs make 157 + 30 = 187 and fit 200, while five make 226 and need another row.
TEST(CombinedPages, GridCounts) {
    // Rungs take 39 pixels each plus one, columns 59 plus one.
    const std::vector<CountCase> cases = {
        {"fits one page", {300, 200, 0, 0, 0, 0}, 1.0f, 5, 5, 1, 1},
        {"one column over", {300, 200, 0, 0, 0, 0}, 1.0f, 5, 6, 1, 2},
        {"border around all adds its width twice", {300, 200, 1, 0, 12, 0}, 1.0f, 4, 5, 1, 2},
        {"border each page narrows the page", {300, 200, 2, 0, 12, 0}, 1.0f, 4, 5, 1, 2},
        {"legend under the diagram has room", {300, 200, 0, 1, 0, 30}, 1.0f, 4, 5, 1, 1},
        {"legend under the diagram needs a row", {300, 200, 0, 1, 0, 30}, 1.0f, 5, 5, 2, 1},
        {"legend each page lowers the page", {300, 200, 0, 2, 0, 30}, 1.0f, 5, 5, 2, 1},
        {"no legend", {300, 200, 0, 0, 0, 30}, 1.0f, 5, 5, 1, 1},
        {"half scale", {300, 200, 0, 0, 0, 0}, 0.5f, 10, 10, 1, 1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const output::PrintRange range{1, c.lastRung, 1, c.lastColumn};
        EXPECT_EQ(output::CombinedRowCount(kGeometry, range, c.room, c.scale), c.rows);
        EXPECT_EQ(output::CombinedColumnCount(kGeometry, range, c.room, c.scale), c.columns);
    }
}

TEST(FitScale, RangeThatFitsGivesOne) {
    for (const int32_t usage : {output::kIndividualPages, output::kCombinedPages}) {
        // This range takes 237 x 157 pixels when Combined and would fit at 1.2 as well, so the
        // result also shows that the scale does not go above 1.
        const output::PrintRange range{1, 4, 1, 4};
        EXPECT_FLOAT_EQ(output::FitScale(kGeometry, range, pageOf(300, 200), usage), 1.0f);
    }
}

TEST(FitScale, LargestHundredthThatGivesOnePage) {
    // Side 1 needs 7 x 59 + 80 = 493 pixels for columns 1-8: 300 / 0.61 rounds
    // to 492, 300 / 0.60 is 500.
    const output::PrintRange range{1, 6, 1, 8};
    // The tolerance is far smaller than one hundredth, so 0.59 or 0.61 would fail.
    EXPECT_NEAR(output::FitScale(kGeometry, range, pageOf(300, 200), output::kIndividualPages), 0.60f, 1e-4);
    // Combined: 473 x 235 pixels; 473 x 0.63 = 297.99 fits 300, 0.64 does not.
    EXPECT_NEAR(output::FitScale(kGeometry, range, pageOf(300, 200), output::kCombinedPages), 0.63f, 1e-4);
}

TEST(FitScale, IndividualDropsALegendThatLeavesNoRow) {
    output::PageRoom room = pageOf(300, 200);
    room.legendOption = 2;
    // The legend would leave 10 of the 200 pixels, less than the 40 of one rung. Without it the
    // range fits at full size, hence the scale of 1.
    room.legendHeight = 190;
    EXPECT_FLOAT_EQ(output::FitScale(kGeometry, {1, 4, 1, 4}, room, output::kIndividualPages), 1.0f);
}

// The halves go to the even neighbour, down for 2.5 and up for 3.5, which neither rounding up nor
// rounding away from zero would give. 2.51 is past the half and goes to the nearer 3.
TEST(PageArithmetic, RoundsHalfToEven) {
    EXPECT_EQ(output::RoundHalfEven(2.5), 2);
    EXPECT_EQ(output::RoundHalfEven(3.5), 4);
    EXPECT_EQ(output::RoundHalfEven(-2.5), -2);
    EXPECT_EQ(output::RoundHalfEven(2.51), 3);
}

} // namespace
