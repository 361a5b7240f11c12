// The page selection table: its count, the count's text and the flags kept
// when the page grid changes size.

#include "app/output/page_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace page_selection_test {

using output::kPageNotSelected;
using output::kPageSelected;
using output::PageSelection;

// These one-letter names let a flag list in a case be read as a small grid of pages.
constexpr int16_t S = kPageSelected;
constexpr int16_t N = kPageNotSelected;

// Flags are listed row by row, so {S, N, N, S} for 2 x 2 has its selected pages on the diagonal.
// Their number is not checked against rows x columns, which lets a case build a table that does
// not match its own size.
PageSelection table(int32_t rows, int32_t columns, std::vector<int16_t> flags) {
    return PageSelection{rows, columns, std::move(flags)};
}

TEST(PageSelectionTest, CountTextSaysPageForOneAndPagesOtherwise) {
    EXPECT_EQ(output::SelectedPageCountText(0), "(0) Pages Selected");
    EXPECT_EQ(output::SelectedPageCountText(1), "(1) Page Selected");
    EXPECT_EQ(output::SelectedPageCountText(12), "(12) Pages Selected");
    EXPECT_EQ(output::CountSelectedPages(table(2, 2, {S, N, N, S})), 2);
}

struct ResizeCase {
    std::string name;
    PageSelection before;
    int32_t rows, columns;
    std::vector<int16_t> after;
};

TEST(PageSelectionTest, ResizingKeepsTheFlagsOfPagesInBothAndSelectsNewOnes) {
    // A flag stays with its page's row and column, not with its place in the list. From 2 x 2 to 2
    // x 3, {S, N, N, S} becomes S N S over N S S: the second row's flags move from places 2 and 3,
    // counted from 0, to 3 and 4.
    const std::vector<ResizeCase> cases = {
        {"2 x 2 to 3 x 2", table(2, 2, {S, N, N, S}), 3, 2, {S, N, N, S, S, S}},
        {"2 x 2 to 2 x 3", table(2, 2, {S, N, N, S}), 2, 3, {S, N, S, N, S, S}},
        {"3 x 3 to 2 x 2", table(3, 3, {N, S, S, S, N, S, S, S, N}), 2, 2, {N, S, S, N}},
        {"from no table", PageSelection{}, 1, 2, {S, S}},
        {"flags not matching the size are dropped", table(2, 2, {N}), 1, 2, {S, S}},
        {"to nothing", table(1, 1, {N}), 0, 0, {}},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resizing works in place, so the const case is copied first.
        PageSelection selection = c.before;
        output::ResizePageSelection(selection, c.rows, c.columns);
        EXPECT_EQ(selection.rows, c.rows);
        EXPECT_EQ(selection.columns, c.columns);
        EXPECT_EQ(selection.flags, c.after);
    }
}

} // namespace page_selection_test
