// The rubber band and the preview of an object being created, through their
// export: the dotted selection band, the preview's colour and the 2000-pixel
// reach of every kind but the rectangle.

#include "tests/support/diagram_fixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace testing_support;

namespace {

// Calls DRAWRUBBERBAND on the fixture's buffer and reads back pixels and the two points, which the
// call can change through their pointers. The second argument picks what is drawn: 0 gives the
// band, other values a kind of object. The band test looks at the whole frame, the others at one
// pixel or at the points alone.
class BandPreview : public ::testing::Test {
protected:
    DiagramFixture diagram;
};

TEST_F(BandPreview, TheSelectionBandIsADottedBlackFrame) {
    diagram.clearBuffer();
    PanePoint first{60, 40}, second{20, 10};
    DRAWRUBBERBAND(diagram.bufferContext(), 0, 0, 5, &first, &second, 1.0f);
    const PixelSet black = diagram.pixelsOf(kBlack);
    // Without this stop an empty set would pass both the loop and the count below.
    ASSERT_FALSE(black.empty());
    for (const auto& [x, y] : black) {
        const bool onSide = (x == 20 || x == 60) && y >= 10 && y <= 40;
        const bool onTopOrBottom = (y == 10 || y == 40) && x >= 20 && x <= 60;
        EXPECT_TRUE(onSide || onTopOrBottom) << x << ", " << y;
    }
    // The frame spans 41 columns by 31 rows with both ends included, and each corner lies on two
    // sides: 82 + 62 - 4 = 140 pixels.
    constexpr size_t kSolidFrame = 2 * 41 + 2 * 31 - 4;
    EXPECT_LT(black.size(), kSolidFrame) << "dotted, not solid";
    EXPECT_EQ((std::array{second.x, second.y}), (std::array{20, 10})) << "the band's points stay";
}

TEST_F(BandPreview, APreviewIsDrawnInTheSchemeEntryOfTheRubberBand) {
    diagram.clearBuffer();
    PanePoint first{10, 100}, second{60, 100};
    DRAWRUBBERBAND(diagram.bufferContext(), 2, 0, 1, &first, &second, 1.0f);
    EXPECT_EQ(diagram.pixel(30, 100), screenEntry(21));
}

TEST_F(BandPreview, APreviewReachesAtMost2000PixelsExceptARectangle) {
    const struct {
        const char* name;
        int32_t kind;
        PanePoint second;
        std::array<int32_t, 2> expected;
    } cases[] = {
        {"a line", 2, {3000, 20}, {2010, 20}},
        {"a line upwards", 2, {15, -5000}, {15, -1990}},
        {"an ellipse both ways", 5, {-4000, 2500}, {-1990, 2010}},
        {"a line within reach", 2, {2010, 2010}, {2010, 2010}},
        {"a rectangle", 3, {3000, 3000}, {3000, 3000}},
    };
    for (const auto& c : cases) {
        PanePoint first{10, 10}, second = c.second;
        DRAWRUBBERBAND(diagram.bufferContext(), c.kind, 0, 1, &first, &second, 1.0f);
        // The limit applies to each axis alone, counted from the first point: 10 + 2000 = 2010 and
        // 10 - 2000 = -1990.
        EXPECT_EQ((std::array{second.x, second.y}), c.expected) << c.name;
        EXPECT_EQ((std::array{first.x, first.y}), (std::array{10, 10})) << c.name;
    }
}

} // namespace
