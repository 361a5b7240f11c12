// The preview's page layout without its window: the print range, recomputing
// the pages with its hooks, the legend that no page has room for, the range
// boxes' checks and the measures nothing calls yet.

#include "app/output/page_layout.h"
#include "tests/app/output/chosen_geometry.h"
#include "platform/user/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using output::PageLayout;
using output::RangeBox;

// Drives the page layout on a fixed geometry and checks the ranges, grids and messages that come
// back. The fixture gives the inputs a 300 by 200 page and sets hooks that record their calls, so
// a test can see both the result and who was told of it. Tests that cut pages change the inputs
// first and then call SetPRVStartEndValues, which turns them into the print range the cuts work
// from. The measures at the end take the page size from the inputs and need no such call.
class PageLayoutTest : public ::testing::Test {
protected:
    PageLayoutTest() {
        output::PageLayoutInputs& in = layout.inputs();
        in.pageWidth = 300;
        in.pageHeight = 200;
        in.lastRung = 10;
        in.lastColumn = 8;
        // The diagram is larger than its used part, 12 by 9 against 10 by 8, so a test can tell
        // which of the two a value came from.
        in.diagramRungs = 12;
        in.diagramColumns = 9;
        // The hooks go by position: legend height, page selection, thumbnail sizes, recompute.
        layout.setHooks({nullptr, [this](int32_t rows, int32_t columns) { selections.emplace_back(rows, columns); },
                         [this] { ++thumbnailSizings; }, [this] { ++recomputes; }});
    }

    // Must stay above the layout, which is constructed from it, because members are initialised in
    // the order of their declaration.
    testing_support::ChosenGeometry geometry;
    PageLayout layout{geometry};
    std::vector<std::pair<int32_t, int32_t>> selections;
    int32_t thumbnailSizings = 0;
    int32_t recomputes = 0;
};

TEST_F(PageLayoutTest, WholeDiagramPrintsUpToTheLastUsedCells) {
    layout.SetWholeDiagramRange();
    layout.SetSpecificTextBoxValues();
    EXPECT_EQ(layout.rangeBoxText(RangeBox::LastRung), "12");
    EXPECT_EQ(layout.rangeBoxText(RangeBox::LastColumn), "9");
    layout.SetPRVStartEndValues();
    EXPECT_EQ(layout.printRange().lastRung, 10);
    EXPECT_EQ(layout.printRange().lastColumn, 8);
    layout.inputs().specific = true;
    // The last rung asked for, 11, is inside the diagram but past the used 10, so the range ends
    // at 10. The other three limits pass unchanged.
    layout.inputs().requested = {3, 11, 2, 5};
    layout.SetPRVStartEndValues();
    EXPECT_EQ(layout.printRange().firstRung, 3);
    EXPECT_EQ(layout.printRange().lastRung, 10);
    EXPECT_EQ(layout.printRange().firstColumn, 2);
    EXPECT_EQ(layout.printRange().lastColumn, 5);
}

TEST_F(PageLayoutTest, RangeThatFitsIsOnePageInBothUsages) {
    // Cells of 60 by 40 share their edge lines, so 4 by 4 of them take 60 + 3 x 59 = 237 by 40 + 3
    // x 39 = 157 pixels, which one page holds.
    layout.inputs().lastRung = 4;
    layout.inputs().lastColumn = 4;
    layout.SetPRVStartEndValues();
    for (const int32_t usage : {output::kIndividualPages, output::kCombinedPages}) {
        layout.inputs().pageUsage = usage;
        layout.RecalculatePages();
        EXPECT_EQ(layout.PRV_TotalRows, 1);
        EXPECT_EQ(layout.PRV_TotalCols, 1);
        EXPECT_FLOAT_EQ(layout.AutoFitScale(), 1.0f);
    }
    EXPECT_EQ(selections, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 1}}));
    EXPECT_EQ(thumbnailSizings, 2);
}

TEST_F(PageLayoutTest, LegendTooTallForAnIndividualPageIsDroppedAndThePagesCutAgain) {
    layout.inputs().legendOption = 2;
    // A legend of 190 leaves 10 of the page's 200 pixels, less than the 40 of one cell. The null
    // hooks must be passed over.
    layout.setHooks({[] { return 190; }, [this](int32_t rows, int32_t columns) { selections.emplace_back(rows, columns); },
                     nullptr, nullptr});
    layout.SetPRVStartEndValues();
    layout.RecalculatePages();
    // The option is switched off while the measured height stays. The single selection call below
    // shows that the hook hears of the final grid and not of the attempt with the legend.
    EXPECT_EQ(layout.inputs().legendOption, 0);
    EXPECT_EQ(layout.inputs().legendHeight, 190);
    EXPECT_EQ(layout.PRV_TotalRows, 3);
    EXPECT_EQ(layout.PRV_TotalCols, 2);
    EXPECT_EQ(selections, (std::vector<std::pair<int32_t, int32_t>>{{3, 2}}));
}

TEST_F(PageLayoutTest, CutsReturnTheGridAndStoreTheTableOnlyWhenAsked) {
    layout.SetPRVStartEndValues();
    // Starts at a value that is not success, so the 0 below proves that the cut wrote it.
    int32_t errCode = -1;
    int32_t rows = 0;
    int32_t columns = 0;
    layout.SetCombinedPageStartStops(errCode, 1.0f, 0, 0, rows, columns, 0);
    EXPECT_EQ(errCode, 0);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(layout.pageTable().rows, 0);
    layout.SetIndividualPageStartStops(errCode, 1.0f, 0, 0, rows, columns, 1);
    EXPECT_EQ(layout.pageTable().rows, rows);
    // Narrower than one cell of 60, so no column fits on a page.
    layout.inputs().pageWidth = 30;
    layout.SetIndividualPageStartStops(errCode, 1.0f, 0, 0, rows, columns, 0);
    EXPECT_EQ(errCode, output::kNoPageFits);
    // The page size comes from the argument here, not from the 30 just set: 8 columns take 60 + 7
    // x 59 = 473 pixels, two pages of 300, and 10 rungs take 40 + 9 x 39 = 391, one page of 400.
    EXPECT_EQ(layout.CombinedPageColumns(1.0f, 300), 2);
    EXPECT_EQ(layout.CombinedPageRows(1.0f, 400), 1);
}

struct BoxCase {
    std::string name;
    RangeBox box;
    std::string typed;
    std::string shown;
    std::string message;  // "" when accepted
};

TEST_F(PageLayoutTest, RangeBoxesKeepFirstNotAfterLast) {
    const std::vector<BoxCase> cases = {
        {"first rung after the last", RangeBox::FirstRung, "8", "1",
         "The starting rung number must be equal to or smaller then the ending rung number."},
        {"last rung below 1 becomes 1", RangeBox::LastRung, " 0 ", "1", ""},
        {"last rung past the diagram is lowered", RangeBox::LastRung, "99", "10", ""},
        {"first column after the last", RangeBox::FirstColumn, "7", "2",
         "The starting column number must be equal to or smaller then the ending column number."},
        {"last column before the first", RangeBox::LastColumn, "1", "6",
         "The ending column number must be equal to or larger then the starting column number."},
        {"empty first rung becomes 1", RangeBox::FirstRung, "", "1", ""},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        layout.inputs().specific = true;
        // Set again for each case, because leaving a box can write its value back into the
        // request.
        layout.inputs().requested = {1, 5, 2, 6};
        layout.SetPRVStartEndValues();
        platform::user::MessageBoxRecorder messages;
        // The text the box had when it got the focus. Only a box whose text differs from it counts
        // as changed.
        const QString focusText = QString::number(c.box == RangeBox::LastRung ? 5 : 0);
        const output::RangeBoxOutcome outcome =
            layout.LeaveRangeBox(c.box, QString::fromStdString(c.typed), focusText);
        EXPECT_EQ(outcome.text.toStdString(), c.shown);
        EXPECT_EQ(outcome.refocus, !c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(messages.requests().empty());
            continue;
        }
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, c.message);
        // The mask keeps the icon bits of the style and drops the button bits.
        EXPECT_EQ(messages.requests()[0].style & 0xF0u, platform::user::MB_ICONASTERISK);
    }
}

TEST_F(PageLayoutTest, ChangedRangeBoxRecomputesTheRangeAndPages) {
    layout.inputs().specific = true;
    layout.inputs().requested = {1, 5, 1, 8};
    layout.SetPRVStartEndValues();
    layout.LeaveRangeBox(RangeBox::LastRung, "99", "5");
    EXPECT_EQ(layout.inputs().requested.lastRung, 10);
    EXPECT_EQ(layout.printRange().lastRung, 10);
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(selections.size(), 1u);
    layout.LeaveRangeBox(RangeBox::LastRung, "10", "10");
    EXPECT_EQ(recomputes, 1);
}

TEST_F(PageLayoutTest, MeasuresOfThePage) {
    // One cell and 25 pixels each way: 105 by 80 pixels on a 300 by 200 page.
    EXPECT_NEAR(layout.LargestCellScale(), 2.0f, 1e-4);
    // 106 / 105 is about 1.0095, yet exactly 1.0 is expected, so the result is not the bare
    // quotient. Nor is it above, where 200 / 80 leaves room for 2.5 and the scale stops at 2.
    layout.inputs().pageWidth = 106;
    EXPECT_NEAR(layout.LargestCellScale(), 1.0f, 1e-4);
    layout.inputs().pageWidth = 0;
    EXPECT_FLOAT_EQ(layout.LargestCellScale(), 0.0f);

    layout.inputs().pageWidth = 80;
    layout.inputs().pageHeight = 60;
    layout.inputs().legendHeight = 25;
    EXPECT_EQ(layout.PageTooSmallBits(0, 11, 0, 1.0f), 0);
    EXPECT_EQ(layout.PageTooSmallBits(1, 11, 0, 1.0f), 1 | 8);     // 58 < 60, 38 < 40
    EXPECT_EQ(layout.PageTooSmallBits(0, 0, 1, 1.0f), 8);          // 35 < 40
    EXPECT_EQ(layout.PageTooSmallBits(1, 11, 1, 1.0f), 1 | 4 | 8); // 13 < 31

    const output::PageStartStop p{2, 3, 2, 5};
    const output::PageStartStop q{1, 3, 1, 4};
    // The size covers both ranges together: rungs 1 to 3 and columns 1 to 5. An empty range, as in
    // the next check, adds nothing.
    EXPECT_EQ(layout.PagePixelSize(p, q, 1.0f), (std::array<int32_t, 2>{60 + 4 * 59, 40 + 2 * 39}));
    EXPECT_EQ(layout.PagePixelSize(p, {0, -1, 0, -1}, 0.5f), (std::array<int32_t, 2>{118, 40}));  // 118.5 and 39.5 to even

    // The range is wider than the cells in view: it starts two columns before column 3 and ends
    // three rungs after rung 3, held within 1 and the limits.
    const output::PageStartStop estimate = output::EstimateCellRange(118, 0, {0, 0, 200, 100}, 60, 40, 50, 6);
    EXPECT_EQ(estimate.firstRung, 1);
    EXPECT_EQ(estimate.lastRung, 6);     // y 100 is in rung 3
    EXPECT_EQ(estimate.firstColumn, 1);  // x 118 is in column 3
    EXPECT_EQ(estimate.lastColumn, 6);   // x 318 in column 6, the limit
}

} // namespace
