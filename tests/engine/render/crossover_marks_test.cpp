// Crossover marks in their box: the inside filled for styles below the
// junction dot, wires, hops and gaps at their zoomed points, and the box
// outline open in the middle of each side. Expected pixels come from the
// marks' geometry.

#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using testing_support::ColourRef;
using testing_support::DiagramFixture;
using testing_support::screenEntry;
using testing_support::Pixel;

// The three colours differ from each other, so a wrong pixel shows which argument of the drawing
// call ended up there.
constexpr int32_t kHorizontal = 0x0000FF;
constexpr int32_t kVertical = 0x00FF00;
constexpr int32_t kBackground = 0x123456;

// The pixels a mark should leave, drawn the way the platform draws: axis
// lines without their last pixel.
class ExpectedMark {
public:
    ExpectedMark(const PaneRect& box, ColourRef outside) : m_box(box), m_outside(outside) {}

    // Leaves the border pixels alone, so they still count as outside: for a box from 20 to 34 the
    // fill covers 21 to 33 both ways.
    void fillInside(ColourRef colour) {
        for (int y = m_box.top + 1; y < m_box.bottom; ++y)
            for (int x = m_box.left + 1; x < m_box.right; ++x) m_pixels[{x, y}] = colour;
    }
    // Axis-parallel segments through the points, the last point left out.
    void polyline(const std::vector<Pixel>& points, ColourRef colour) {
        // Writing the bound as n + 1 keeps an empty list from wrapping the unsigned size. Each
        // corner is the start of the next segment, so only the final point stays unset.
        for (size_t n = 0; n + 1 < points.size(); ++n) line(points[n], points[n + 1], colour);
    }
    // Replaces whatever an earlier fill or line left at that pixel, so calls must come in painting
    // order.
    void set(Pixel pixel, ColourRef colour) { m_pixels[pixel] = colour; }

    // Every pixel of the box widened by 2 as expected.
    void check(DiagramFixture& fixture, const std::string& what) const {
        // The margin of 2 catches a mark that spills over its box. ASSERT_EQ leaves this function
        // at the first mismatch, but the caller goes on to its next case.
        for (int y = m_box.top - 2; y <= m_box.bottom + 2; ++y) {
            for (int x = m_box.left - 2; x <= m_box.right + 2; ++x) {
                const auto found = m_pixels.find({x, y});
                const ColourRef expected = found == m_pixels.end() ? m_outside : found->second;
                ASSERT_EQ(fixture.pixel(x, y), expected) << what << " at (" << x << ", " << y << ")";
            }
        }
    }

private:
    void line(Pixel from, Pixel to, ColourRef colour) {
        // The sign of each difference gives a step of -1, 0 or 1. From (21, 27) to (34, 27) this
        // writes x 21 to 33. A slanted pair that the steps cannot hit exactly would never end the
        // loop, and equal points write nothing.
        const int dx = (to.first > from.first) - (to.first < from.first);
        const int dy = (to.second > from.second) - (to.second < from.second);
        for (Pixel at = from; at != to; at = {at.first + dx, at.second + dy}) m_pixels[at] = colour;
    }

    PaneRect m_box;
    ColourRef m_outside;
    std::map<Pixel, ColourRef> m_pixels;
};

// Rounds halves to even in the default rounding mode: at zoom 0.5, 15 units give 8 (from 7.5), 1
// unit gives 0 and 9 units give 4 (from 4.5).
int z(float zoom, int units) { return static_cast<int>(std::nearbyint(zoom * static_cast<float>(units))); }

struct MarkCase {
    int32_t style;
    float zoom;
};

// The mark of a style with no dot, from its definition.
ExpectedMark expectedMark(const MarkCase& c, const PaneRect& box, int32_t size, ColourRef outside) {
    ExpectedMark mark(box, outside);
    // Integer halves: size 15 puts the middle 7 pixels in, size 8 puts it 4 in.
    const int l = box.left, t = box.top, xm = box.left + size / 2, ym = box.top + size / 2;
    const auto u = [&](int units) { return z(c.zoom, units); };
    // The fill has to come before the wires, which overwrite it. Style -1 also passes this test,
    // so it expects a filled box without wires, while style 7 expects no change at all.
    if (c.style < 5) mark.fillInside(kBackground);
    // The right edge is the omitted end point, so the wire stops one pixel short of it. At zoom
    // 0.5 u(1) is 0 and the wire starts on the left edge itself.
    const std::vector<Pixel> horizontal{{l + u(1), ym}, {box.right, ym}};
    const std::vector<Pixel> vertical{{xm, t + u(1)}, {xm, box.bottom}};
    switch (c.style) {
    case 0:
        mark.polyline(horizontal, kHorizontal);
        // The plain crossing uses the horizontal colour for both wires.
        mark.polyline(vertical, kHorizontal);
        break;
    case 2:
        // With the box at 20 and zoom 1, the wire runs along row 27 to x 23, climbs to row 23 and
        // stops after x 25. The second part resumes at x 29, leaving 26 to 28 open around the
        // vertical wire at 27.
        mark.polyline({{l + u(1), ym}, {l + u(3), ym}, {l + u(3), ym - u(4)}, {l + u(6), ym - u(4)}}, kHorizontal);
        mark.polyline({{l + u(9), ym - u(4)}, {l + u(11), ym - u(4)}, {l + u(11), ym}, {l + u(14), ym}}, kHorizontal);
        // Must follow the hop: at zoom 0.5 the hop's second part starts at (24, 22), which is also
        // on the vertical wire, and the vertical colour is expected there.
        mark.polyline(vertical, kVertical);
        break;
    case 3:
        mark.polyline({{xm, t + u(1)}, {xm, t + u(3)}, {xm + u(4), t + u(3)}, {xm + u(4), t + u(6)}}, kVertical);
        mark.polyline({{xm + u(4), t + u(9)}, {xm + u(4), t + u(11)}, {xm, t + u(11)}, {xm, t + u(14)}}, kVertical);
        mark.polyline(horizontal, kHorizontal);
        break;
    case 4:
        mark.polyline(horizontal, kHorizontal);
        mark.polyline(vertical, kVertical);
        // These come after the wires because they cut the gaps out of the horizontal one, at x 26
        // and 28 for a box at 20.
        mark.set({xm - u(1), ym}, kBackground);
        mark.set({xm + u(1), ym}, kBackground);
        break;
    default:
        break;
    }
    return mark;
}

TEST(CrossoverMarks, StylesDrawTheirWiresHopsAndGapsAtTheZoomedPoints) {
    DiagramFixture fixture;
    const ColourRef white = screenEntry(29);
    const MarkCase cases[] = {{0, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}, {7, 1.0f}, {-1, 1.0f}, {2, 0.5f}};
    for (const MarkCase& c : cases) {
        const int32_t size = z(c.zoom, 15);
        // Right and bottom are inclusive, hence size - 1: 15 pixels end at 34, 8 pixels at 27.
        const PaneRect box{20, 20, 20 + size - 1, 20 + size - 1};
        // All cases share one buffer, so the previous mark has to go before the next is compared.
        fixture.clearBuffer();
        DRAWLARGEXOVER(fixture.bufferContext(), size, c.style, &box, kHorizontal, kVertical, kBackground, c.zoom);
        expectedMark(c, box, size, white).check(fixture, "style " + std::to_string(c.style) + " zoom " +
                                                             std::to_string(c.zoom));
    }
}

TEST(CrossoverMarks, TheGappedCrossingLeavesBackgroundBesideTheVerticalWire) {
    DiagramFixture fixture;
    const PaneRect box{20, 20, 34, 34};
    DRAWLARGEXOVER(fixture.bufferContext(), 15, 4, &box, kHorizontal, kVertical, kBackground, 1.0f);
    // Fixed coordinates check the gap without relying on ExpectedMark.
    EXPECT_EQ(fixture.pixel(26, 27), static_cast<ColourRef>(kBackground));
    EXPECT_EQ(fixture.pixel(28, 27), static_cast<ColourRef>(kBackground));
    EXPECT_EQ(fixture.pixel(27, 27), static_cast<ColourRef>(kVertical));
    EXPECT_EQ(fixture.pixel(25, 27), static_cast<ColourRef>(kHorizontal));
}

TEST(CrossoverMarks, TheJunctionDotAloneLeavesTheBoxUnfilled) {
    DiagramFixture fixture;
    const ColourRef white = screenEntry(29);
    const PaneRect box{20, 20, 34, 34};
    DRAWLARGEXOVER(fixture.bufferContext(), 15, 5, &box, kHorizontal, kVertical, kBackground, 1.0f);
    // The dot spans (xm - 2, ym - 2) to (xm + 3, ym + 3) around the middle (27, 27).
    const testing_support::PixelSet drawn = fixture.drawnIn({10, 10, 50, 50});
    // With no pixels drawn, the loop below would pass without checking anything.
    ASSERT_FALSE(drawn.empty());
    for (const Pixel& pixel : drawn) {
        EXPECT_EQ(fixture.pixel(pixel.first, pixel.second), static_cast<ColourRef>(kHorizontal));
        // The far corner of the dot is exclusive, so 25 to 29 is the whole range. The area
        // searched is wider than the box, so strays outside it fail too.
        EXPECT_TRUE(pixel.first >= 25 && pixel.first <= 29 && pixel.second >= 25 && pixel.second <= 29)
            << pixel.first << ", " << pixel.second;
    }
    EXPECT_EQ(fixture.pixel(27, 27), static_cast<ColourRef>(kHorizontal));
    EXPECT_EQ(fixture.pixel(21, 21), white) << "no fill";

    // The joined crossing adds the same dot to the plain crossing.
    fixture.clearBuffer();
    DRAWLARGEXOVER(fixture.bufferContext(), 15, 1, &box, kHorizontal, kVertical, kBackground, 1.0f);
    // One pixel right of and below the middle lies off both wires, so only the dot can colour it.
    EXPECT_EQ(fixture.pixel(28, 28), static_cast<ColourRef>(kHorizontal));
    EXPECT_EQ(fixture.pixel(21, 21), static_cast<ColourRef>(kBackground));
}

TEST(CrossoverMarks, APaneMarkUsesThePaneZoom) {
    DiagramFixture fixture({4, 5, 0.5f});
    const PaneRect box{20, 20, 27, 27};
    // No zoom is passed here, so the hop points can only match if the fixture's 0.5 is used.
    DRAWXOVER(fixture.bufferContext(), 0, 8, 2, &box, kHorizontal, kVertical, kBackground);
    expectedMark({2, 0.5f}, box, 8, screenEntry(29)).check(fixture, "pane 0 at 0.5");
}

TEST(CrossoverMarks, TheBoxOutlineLeavesTheMiddleOfEachSideOpen) {
    DiagramFixture fixture;
    const PaneRect box{20, 20, 34, 34};
    DRAWLARGEXOVERBOX(fixture.bufferContext(), 15, &box, 4);
    const ColourRef outline = screenEntry(13 + 4);
    ExpectedMark expected(box, screenEntry(29));
    // Corners are set twice, which the map absorbs.
    for (int n = 0; n < 15; ++n) {
        for (const Pixel& pixel : {Pixel{20 + n, 20}, Pixel{20 + n, 34}, Pixel{20, 20 + n}, Pixel{34, 20 + n}}) {
            expected.set(pixel, outline);
        }
    }
    // The middle is 20 + 15 / 2 = 27. Setting the outside colour over the outline expects the same
    // as never having drawn there.
    for (const Pixel& open : {Pixel{27, 20}, Pixel{34, 27}, Pixel{27, 34}, Pixel{20, 27}}) {
        expected.set(open, screenEntry(29));
    }
    expected.check(fixture, "outline");
}

} // namespace
