// Page tiling on a small diagram that the engine measures: one page when all
// fits, whole cells on Individual pages and shared edge cells on Combined.

#include "app/output/page_tiling.h"
#include "tests/support/diagram_fixture.h"

#include <gtest/gtest.h>

namespace {

// Cuts a sample diagram of 8 rungs and 5 columns, laid out once by the constructor, into pages and
// checks where each page starts and stops. Both tests pass the same range, which covers the whole
// diagram, and vary the room of a page. Combined pages are cut from the geometry itself and
// Individual pages from its measures.
class EngineTilingTest : public ::testing::Test {
protected:
    EngineTilingTest() : fixture(testing_support::FixtureOptions{8, 5, 1.0f}) {
        testing_support::buildSampleLadder(fixture);
    }

    testing_support::DiagramFixture fixture;
    output::EnginePageGeometry geometry;
    const output::PrintRange range{1, 8, 1, 5};
};

TEST_F(EngineTilingTest, WholeDiagramOnALargePageIsOnePage) {
    const output::PageRoom room{5000, 5000, 0, 0, 0, 0};
    for (const int32_t usage : {output::kIndividualPages, output::kCombinedPages}) {
        const output::PageCut cut = usage == output::kCombinedPages
                                        ? output::CutCombinedPages(geometry, range, room, 1.0f)
                                        : output::CutIndividualPages(geometry.measures(), range, room, 1.0f);
        EXPECT_EQ(cut.table.rows, 1);
        EXPECT_EQ(cut.table.columns, 1);
        // The scale stays at 1 although the page has room to spare: fitting does not enlarge.
        EXPECT_EQ(output::FitScale(geometry, range, room, usage), 1.0f);
    }
}

TEST_F(EngineTilingTest, PagesOfHalfTheDiagramWidth) {
    // Six tenths of the width is too little for one page, while two pages give 1.2 widths and so
    // have room for the repeated edge cell.
    const int32_t width = geometry.totalWidth(5) * 6 / 10;
    const output::PageRoom room{width, 5000, 0, 0, 0, 0};

    const output::PageCut combined = output::CutCombinedPages(geometry, range, room, 1.0f);
    ASSERT_EQ(combined.table.columns, 2);
    const output::PageStartStop& left = combined.table.at(1, 1)[1];
    const output::PageStartStop& right = combined.table.at(1, 2)[1];
    EXPECT_EQ(left.firstColumn, 1);
    EXPECT_EQ(right.firstColumn, left.lastColumn);  // the cell under the edge is on both
    EXPECT_EQ(right.lastColumn, 5);
    EXPECT_EQ(left.lastRung, 8);

    const output::PageCut individual = output::CutIndividualPages(geometry.measures(), range, room, 1.0f);
    ASSERT_GE(individual.table.columns, 2);
    // Each page must start right after the column that ended the last one. Ending at 6, one past
    // column 5, shows that no column is lost or repeated.
    int32_t nextColumn = 1;
    for (int32_t j = 1; j <= individual.table.columns; ++j) {
        EXPECT_EQ(individual.table.at(1, j)[1].firstColumn, nextColumn);
        nextColumn = individual.table.at(1, j)[1].lastColumn + 1;
    }
    EXPECT_EQ(nextColumn, 6);
}

} // namespace
