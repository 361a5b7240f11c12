// The legend's room from the engine's legend sizes, its place on a page and
// the check that a page has room for it beside the border.

#include "app/output/print_legend.h"

#include "app/output/print_borders.h"
#include "platform/user/message_box.h"
#include "tr10.h"

#include <gtest/gtest.h>

namespace print_legend_test {

// As first argument of ACCESSLEGENDSIZE this writes the value into the engine; the second argument
// picks width, height, left or top as 1 to 4.
constexpr int32_t kStore = 1;

// The legend's sizes live in the engine and not in the fixture, so TearDown sets them back to zero
// to keep them out of later tests.
class PrintLegendTest : public ::testing::Test {
protected:
    void SetUp() override { setLegend({100, 40, 7, 9}); }
    void TearDown() override { setLegend({}); }
    static void setLegend(const output::LegendBox& legend) {
        ACCESSLEGENDSIZE(kStore, 1, legend.width);
        ACCESSLEGENDSIZE(kStore, 2, legend.height);
        ACCESSLEGENDSIZE(kStore, 3, legend.left);
        ACCESSLEGENDSIZE(kStore, 4, legend.top);
    }
};

// The room is 100 + 10 wide and 40 + 30 high, whichever of the two options is on. The legend's
// left and top, 7 and 9, do not enter into it.
TEST_F(PrintLegendTest, TheLegendTakesItsSizeAndMarginsWhileItsOptionIsOn) {
    for (int32_t option : {1, 2}) {
        EXPECT_EQ(output::GetPrivateLegendWidth(option), 110) << option;
        EXPECT_EQ(output::GetPrivateLegendHeight(option), 70) << option;
    }
    EXPECT_EQ(output::GetPrivateLegendWidth(0), 0);
    EXPECT_EQ(output::GetPrivateLegendHeight(0), 0);
}

// The first 5 pixels of a border fall within the margin that is there anyway, so a border of 5
// moves nothing. Type 7 is 19 wide and moves the legend by 14 more: its right edge is at 600 - 5 -
// 14 = 581 instead of 595.
TEST_F(PrintLegendTest, TheLegendEndsFivePixelsAndTheBorderBeyondInsideTheCorner) {
    const output::LegendBox legend = output::ReadLegendBox();
    const struct {
        const char* name;
        int32_t borderWidth, inset;
    } cases[] = {{"no border", 0, 0}, {"a border of 5", 5, 0}, {"border type 7", 19, 14}};
    for (const auto& row : cases) {
        const output::LegendOffset offset = output::LegendPlacement(legend, 600, 800, row.borderWidth);
        // The legend's bottom right corner, drawn at its point less the offset.
        EXPECT_EQ(7 + 100 - offset.x, 600 - 5 - row.inset) << row.name;
        EXPECT_EQ(9 + 40 - offset.y, 800 - 5 - row.inset) << row.name;
    }
}

// The result has bit 1 for the width and bit 2 for the height. At least one pixel must remain
// beside the legend and the border: a width of 110 + 19 = 129 leaves 0 and is too small, 130 is
// enough. Border options 1 and 2 both count the border's width, option 0 does not.
TEST_F(PrintLegendTest, APageWithoutAPixelBesideTheLegendIsTooSmall) {
    const output::LegendBox legend = output::ReadLegendBox();
    const int32_t code = output::GetPRVBorderCode(7);
    const int32_t border = output::PrintBorderWidth(code);
    const struct {
        const char* name;
        output::PagePixels page;
        int32_t borderFlag, bits;
    } cases[] = {
        {"width leaves 0", {110 + border, 500}, 1, 1},
        {"width leaves 1", {110 + border + 1, 500}, 1, 0},
        {"height leaves 0", {500, 70 + border}, 2, 2},
        {"both", {110, 70}, 1, 3},
        {"the border counts only when on", {110 + 1, 70 + 1}, 0, 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(output::IsLegendTooLargeForPage(row.page, legend, row.borderFlag, code), row.bits) << row.name;
    }
}

TEST_F(PrintLegendTest, ALegendWithoutRoomIsReportedOnceAndSwitchedOff) {
    platform::user::MessageBoxRecorder messages;
    // Exactly the legend's room plus the width of border type 7, so the same page is too narrow
    // with that border and has 19 pixels to spare without it.
    const output::PagePixels page{110 + 19, 500};
    EXPECT_EQ(output::CheckLegendFitsPage(2, page, 0, 7), 2) << "no border: room to spare";
    EXPECT_EQ(output::CheckLegendFitsPage(0, {1, 1}, 1, 7), 0) << "no legend: nothing to check";
    EXPECT_TRUE(messages.requests().empty());

    // The returned 0 is the legend option to go on with, in place of the 1 passed in.
    EXPECT_EQ(output::CheckLegendFitsPage(1, page, 1, 7), 0);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "The legend is too large for the selected page size. A larger page will "
                                           "need to be selected before the legend can be included.");
    // The mask keeps the icon bits of the style, so the buttons are not checked.
    EXPECT_EQ(messages.requests()[0].style & 0xF0u, platform::user::MB_ICONASTERISK);
}

} // namespace print_legend_test
