// Box and point helpers: ordering, quarter turns, mirrors and the
// point-in-rectangle test.

#include "outside/convert/tr10convert.h"
#include "tools/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The last unit is inclusive, so a side has 31 positions and the mirror of c is 30 - c, with 15 as
// the middle.
constexpr int32_t kBoxLast = 30;  // symbol pictures use units 0..30

struct Point {
    int16_t x;
    int16_t y;
    bool operator==(const Point&) const = default;
};

// Takes the point by value because ROTATEPOINT rewrites the coordinates in place; the caller's
// point stays usable for comparison.
Point turned(Point point, int32_t direction, int32_t left = 0, int32_t top = 0, int32_t right = kBoxLast,
             int32_t bottom = kBoxLast) {
    ROTATEPOINT(direction, &point.x, &point.y, left, top, right, bottom);
    return point;
}

TEST(Geometry, SetBoxXyOrderSwapsCornersAndGivesTheSize) {
    struct Case {
        int32_t left, top, right, bottom;
    };
    // The first four cases are one box with its corners given in each possible order. The last has
    // no size and a negative left edge, so equal edges must pass through unchanged.
    const Case cases[] = {{1, 2, 10, 20}, {10, 2, 1, 20}, {1, 20, 10, 2}, {10, 20, 1, 2}, {-5, 7, -5, 7}};
    for (const Case& c : cases) {
        // The call rewrites its arguments, so it works on a copy and c keeps the input from which
        // the expected edges are computed.
        Case box = c;
        int32_t width = -1;
        int32_t height = -1;
        SETBOXXYORDER(&box.left, &box.top, &box.right, &box.bottom, &width, &height);
        EXPECT_EQ(box.left, std::min(c.left, c.right));
        EXPECT_EQ(box.right, std::max(c.left, c.right));
        EXPECT_EQ(box.top, std::min(c.top, c.bottom));
        EXPECT_EQ(box.bottom, std::max(c.top, c.bottom));
        // The size is the distance between the edges, not a count of inclusive units: edges 1 and
        // 10 give a width of 9.
        EXPECT_EQ(width, box.right - box.left);
        EXPECT_EQ(height, box.bottom - box.top);

        // The same corners go through the 16-bit call and are compared with the ordered 32-bit
        // box, so both forms must agree.
        int16_t x1 = static_cast<int16_t>(c.left), y1 = static_cast<int16_t>(c.top);
        int16_t x2 = static_cast<int16_t>(c.right), y2 = static_cast<int16_t>(c.bottom);
        SETSHORTBOXXYORDER(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, box.left);
        EXPECT_EQ(y1, box.top);
        EXPECT_EQ(x2, box.right);
        EXPECT_EQ(y2, box.bottom);
    }
}

// Direction 0 is a clockwise turn as the picture is shown (y downwards): the
// left middle goes to the top middle, a vertical cell's left/top end.
TEST(Geometry, RotatePointTurnsClockwiseForDirectionZero) {
    // In the 0..30 box direction 0 maps (x, y) to (30 - y, x), so (0, 15) becomes (15, 0).
    // Direction 1 is the opposite turn, (y, 30 - x).
    EXPECT_EQ(turned({0, 15}, 0), (Point{15, 0}));
    EXPECT_EQ(turned({30, 15}, 0), (Point{15, 30}));
    EXPECT_EQ(turned({0, 0}, 0), (Point{30, 0}));
    EXPECT_EQ(turned({15, 0}, 1), (Point{0, 15}));
    // The turn is relative to the given box, here 10..20 by 30..40. The point lies (2, 4) from the
    // left top corner, which turns to (10 - 4, 2) = (6, 2) and so to (16, 32).
    EXPECT_EQ(turned({12, 34}, 0, 10, 30, 20, 40), (Point{16, 32}));
}

TEST(Geometry, RotatePointFourTurnsAreTheIdentityAndStayInTheBox) {
    for (int16_t x = 0; x <= kBoxLast; ++x) {
        for (int16_t y = 0; y <= kBoxLast; ++y) {
            const Point start{x, y};
            for (int32_t direction : {0, 1}) {
                Point point = start;
                for (int turn = 0; turn < 4; ++turn) {
                    point = turned(point, direction);
                    // Checked after each turn, since a point could leave the box and still be back
                    // at its start after the fourth.
                    ASSERT_TRUE(point.x >= 0 && point.x <= kBoxLast && point.y >= 0 && point.y <= kBoxLast);
                }
                ASSERT_EQ(point, start);
            }
            // Direction 1 must undo direction 0, which four equal turns alone would not show.
            ASSERT_EQ(turned(turned(start, 0), 1), start);
        }
    }
}

TEST(Geometry, RotatePointKeepsOutsidePointsInTheBoxAndIgnoresOtherDirections) {
    const Point outside = turned({-40, 99}, 0);
    // Only the range is checked here; where in the box an outside point ends up is left open.
    EXPECT_TRUE(outside.x >= 0 && outside.x <= kBoxLast && outside.y >= 0 && outside.y <= kBoxLast);
    EXPECT_EQ(turned({3, 4}, 2), (Point{3, 4}));
}

TEST(Geometry, FlipPointMirrorsWithinTheRange) {
    for (int32_t axis : {0, 1}) {
        for (int16_t c = 0; c <= kBoxLast; ++c) {
            int16_t value = c;
            // The flip works on a single coordinate, so both axis values must give the same result
            // for the same range, and a second flip must restore the start.
            FLIPPOINT(axis, &value, kBoxLast);
            EXPECT_EQ(value, kBoxLast - c);
            FLIPPOINT(axis, &value, kBoxLast);
            EXPECT_EQ(value, c);
        }
    }
}

TEST(Geometry, PtInRectShortCountsEveryEdgeAsInside) {
    const ShortRect rectangle{10, 20, 30, 40};
    struct Case {
        ShortPoint point;
        int32_t inside;
    };
    const Case cases[] = {{{10, 20}, 1}, {{30, 40}, 1}, {{20, 30}, 1}, {{9, 30}, 0},
                          {{31, 30}, 0}, {{20, 19}, 0}, {{20, 41}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PTINRECTSHORT(&rectangle, &c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // The right bottom corner comes first here, so the test must not rely on the order of a
    // rectangle's corners.
    const ShortRect reversed{30, 40, 10, 20};
    const ShortPoint middle{20, 30};
    EXPECT_EQ(PTINRECTSHORT(&reversed, &middle), 1);
}

// Vertical cells show pictures a clockwise quarter turn from their stored
// form, so the catalogue's vertical-cell test spots must be its horizontal
// ones turned the same way, or the spots miss the pictures' dots.
TEST(Geometry, VerticalTestSpotsAreTheHorizontalOnesTurned) {
    std::string error;
    const auto catalogue = catalogue::readCatalogue(TRELLISANDE_CATALOGUE, error);
    ASSERT_TRUE(catalogue) << error;
    for (size_t point = 0; point < catalogue::kConnectionPoints; ++point) {
        // Index 1 of sides holds the horizontal spots and index 0 the vertical ones. Swapping them
        // would ask for the opposite turn.
        const auto horizontal = catalogue->testSpots.sides[1][point];
        const auto vertical = catalogue->testSpots.sides[0][point];
        EXPECT_EQ(turned({horizontal.x, horizontal.y}, 0), (Point{vertical.x, vertical.y})) << "point " << point + 1;
    }
}

} // namespace
