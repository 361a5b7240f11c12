// Display settings, the snap grid and the inverted block highlight.

#include "tests/support/diagram_fixture.h"

#include "platform/gdi/surfaces.h"
#include "platform/handles/handle_registry.h"

#include <gtest/gtest.h>

#include <array>

using namespace testing_support;

namespace {

// The tests find dots by this colour alone, so it must not occur elsewhere in the drawn pane.
constexpr int32_t kDotColour = 0x00C000;

TEST(DisplayFlags, StoreWhatTheProgramSets) {
    LIBMAIN(0, 1, 0);
    SETGLBDISPLAYGRIDLAYER(-1);
    SETGLBDISPLAYDRAWINGLAYERLOCK(1);
    // Grid and drawing layers have separate flags, as do their locks: the two never set here must
    // stay 0. The -1 comes back as stored, not turned into 1.
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYER(), -1);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER(), 0);
    EXPECT_EQ(GETGLBDISPLAYGRIDLAYERLOCK(), 0);
    EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYERLOCK(), 1);

    SETGLBDISPLAYOUTLINES();
    EXPECT_EQ(GETGLBDISPLAYOUTLINES(), 1);
    RESETGLBDISPLAYOUTLINES();
    EXPECT_EQ(GETGLBDISPLAYOUTLINES(), 0);

    SETSNAPGRIDCOLOR(0x123456);
    EXPECT_EQ(GETSNAPGRIDCOLOR(), 0x123456);
    // The grid has to be visible first, otherwise the 0 read after disabling would prove nothing.
    SETSNAPGRIDVISIBLE(1);
    SETSNAPGRIDENABLED(1);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 1);
    SETSNAPGRIDENABLED(0);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 0) << "disabling hides the grid";
    SETSNAPGRIDENABLED(1);
    EXPECT_EQ(GETSNAPGRIDENABLED(), 1);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 0) << "enabling does not show it";
}

TEST(SnapGridSteps, AreZoomedAndRoundedHalfToEven) {
    LIBMAIN(0, 1, 0);
    const SnapGridValue steps{15, 10};
    SETSNAPGRIDVALUESTRUCTURE(&steps);
    // The halves tell rounding to even from rounding up: 15 x 0.5 = 7.5 gives 8, but 10 x 0.25 =
    // 2.5 gives 2. Axis 7 reads the y step, so a nonzero axis outside the range is not refused.
    const struct {
        int32_t axis;
        float zoom;
        int32_t expected;
    } cases[] = {{0, 0.5f, 8}, {0, 0.75f, 11}, {1, 0.25f, 2}, {1, 0.75f, 8}, {7, 1.0f, 10}, {0, 1.0f, 15}};
    for (const auto& c : cases) EXPECT_EQ(GETSNAPGRIDVALUE(c.axis, c.zoom), c.expected) << c.axis << " " << c.zoom;
    SETSNAPGRIDVALUE(0, 7);
    // Setting follows the same axis rule: -1 changes the y step, read back as 9 below.
    SETSNAPGRIDVALUE(-1, 9);
    SnapGridValue zoomedSteps{};
    // Zoom 1 returns the steps unscaled.
    GETSNAPGRIDVALUESTRUCTURE(&zoomedSteps, 1.0f);
    EXPECT_EQ(zoomedSteps.x, 7);
    EXPECT_EQ(zoomedSteps.y, 9);
}

TEST(HighlightGroups, KeepTheirPointerAndTypeInTheirWidths) {
    LIBMAIN(0, 1, 0);
    SETGLBHIGHLIGHTGROUPPTR(2, 0x12345);
    SETGLBHIGHLIGHTGROUPTYPES(2, 0x103);
    // Indices 3 and -1 are outside the table and must be ignored; reading 3 gives 0 as well.
    SETGLBHIGHLIGHTGROUPPTR(3, 9);
    SETGLBHIGHLIGHTGROUPPTR(-1, 9);
    // The pointer keeps its low 16 bits, 0x12345 becoming 0x2345, and the type its low 8 bits,
    // 0x103 becoming 3.
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(2), 0x2345);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(2), 3);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 0);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(3), 0);
}

class SnapGrid : public ::testing::Test {
protected:
    // Dots expected where the grid bitmap, placed at (x, y), has a dot and
    // the pane shows it.
    PixelSet dots(const DiagramFixture& diagram, int32_t x, int32_t y, int32_t step) {
        PixelSet expected;
        // The step must be positive or the loops never end. The test inside clips only at the
        // right and bottom, so callers pass an origin that is not negative.
        for (int32_t dy = 0; dy <= diagram.height(); dy += step) {
            for (int32_t dx = 0; dx <= diagram.width(); dx += step) {
                if (x + dx < diagram.width() && y + dy < diagram.height()) expected.insert({x + dx, y + dy});
            }
        }
        return expected;
    }
};

TEST_F(SnapGrid, DotsAtMultiplesOfTheZoomedStepFromTheScrolledOrigin) {
    // The grid repeats every step, so only the scroll's remainder moves it. With step 10 and
    // scrolls 7 and 23 the first dot is at (95 - 7, 95 - 3) = (88, 92); at zoom 0.4 a vertical
    // scroll of 6 moves it by 6 % 4 = 2, from 38 to 36.
    const struct {
        float zoom;
        int32_t step;    // the step of 10 zoomed
        int32_t origin;  // round(95 x zoom)
        int32_t horizontalScroll;
        int32_t verticalScroll;
    } cases[] = {{1.0f, 10, 95, 0, 0}, {1.0f, 10, 95, 7, 23}, {0.5f, 5, 48, 3, 0}, {0.4f, 4, 38, 0, 6}};
    for (const auto& c : cases) {
        DiagramFixture diagram({4, 5, c.zoom});
        // The steps are set before the bitmaps are created because the dots are painted into them
        // at that point.
        SETSNAPGRIDVALUE(0, 10);
        SETSNAPGRIDVALUE(1, 10);
        SETSNAPGRIDVISIBLE(1);
        diagram.createSnapGridBitmaps(kDotColour);
        DISPLAYSNAPGRIDPROCEDURE(0, c.horizontalScroll, c.verticalScroll);
        const PixelSet expected = dots(diagram, c.origin - c.horizontalScroll % c.step,
                                       c.origin - c.verticalScroll % c.step, c.step);
        EXPECT_EQ(diagram.pixelsOf(kDotColour), expected) << "zoom " << c.zoom;
        // The check above looks only for the dot colour; this one also catches pixels changed to
        // another colour.
        EXPECT_EQ(diagram.drawnIn(diagram.paneRect()), expected) << "nothing else changes, zoom " << c.zoom;
        EXPECT_EQ(diagram.window(), diagram.buffer()) << "the pane is copied to its window";
    }
}

TEST_F(SnapGrid, NothingBelowThreePixels) {
    // A step of 10 at zoom 0.25 is 2.5, rounded to 2.
    DiagramFixture diagram({4, 5, 0.25f});
    SETSNAPGRIDVALUE(0, 10);
    SETSNAPGRIDVALUE(1, 10);
    SETSNAPGRIDVISIBLE(1);
    diagram.createSnapGridBitmaps(kDotColour);
    BitmapObject dots{};
    GETSNAPGRIDBITMAPSTRUCTURE(0, &dots);
    QImage& dotPicture = platform::gdi::selectedBitmap(dots.memoryDc)->image;
    // A painted grid has its first dot at the bitmap's own origin, so colour 0 in this pixel shows
    // that painting was skipped.
    EXPECT_EQ(dotPicture.pixel(0, 0), platform::gdi::toPixel(0)) << "the bitmap is not painted";
    // A deep copy, so drawing into the window afterwards cannot change what it is compared with.
    const QImage windowBefore = diagram.window().copy();
    DISPLAYSNAPGRIDPROCEDURE(0, 0, 0);
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());
    EXPECT_EQ(diagram.window(), windowBefore) << "nor copied to the window";
}

TEST_F(SnapGrid, HiddenGridIsNotBlendedIn) {
    // Steps and bitmaps are set up as in the visible case; only the call that makes the grid
    // visible is left out.
    DiagramFixture diagram;
    SETSNAPGRIDVALUE(0, 10);
    SETSNAPGRIDVALUE(1, 10);
    diagram.createSnapGridBitmaps(kDotColour);
    DISPLAYSNAPGRIDPROCEDURE(0, 0, 0);
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());
}

TEST_F(SnapGrid, DeletingTheBitmapsTwiceReleasesThemOnce) {
    DiagramFixture diagram;
    SETSNAPGRIDVALUE(0, 10);
    SETSNAPGRIDVALUE(1, 10);
    diagram.createSnapGridBitmaps(kDotColour);
    EXPECT_NE(GETSNAPGRIDBITMAPHDC(0), 0);
    EXPECT_NE(GETSNAPGRIDBITMAPMASKHDC(0), 0);
    EXPECT_EQ(GETSNAPGRIDBITMAPSIZE(0, 0), diagram.width());
    EXPECT_EQ(GETSNAPGRIDBITMAPSIZE(0, 1), diagram.height());
    // Counted after creation, so the difference below is what the deletion alone releases.
    const size_t handles = platform::handles().size();
    DELETESNAPGRIDBITMAP(0);
    EXPECT_EQ(platform::handles().size(), handles - 4) << "two device contexts and two bitmaps";
    // Starts with ones so that the zeros below must have been written by the getter.
    BitmapObject cleared{1, 1, 1};
    GETSNAPGRIDBITMAPMASKSTRUCTURE(0, &cleared);
    EXPECT_EQ(cleared.bitmap, 0);
    EXPECT_EQ(cleared.memoryDc, 0);
    EXPECT_EQ(cleared.previousObject, 0);
    // The handles are already cleared, so the count must not drop again.
    DELETESNAPGRIDBITMAP(0);
    EXPECT_EQ(platform::handles().size(), handles - 4);
}

class CellHighlight : public ::testing::Test {
protected:
    // Both rectangles are left, top, right, bottom and go into entry 0, the one for pane 0. The
    // other entries stay zero.
    HighlightArea area(std::array<int32_t, 4> rectangle, std::array<int32_t, 4> frame) {
        HighlightArea highlight{};
        highlight.set = 1;
        std::copy(rectangle.begin(), rectangle.end(), highlight.areaRects[0]);
        std::copy(frame.begin(), frame.end(), highlight.outlineRects[0]);
        return highlight;
    }

    DiagramFixture diagram;
};

TEST_F(CellHighlight, InvertsTheAreaAndFrameLessTheScrolls) {
    // Less the scrolls of 10 and 20, the area becomes x 90 to 130 and y 100 to 130, 41 by 31
    // pixels.
    const HighlightArea highlight = area({100, 120, 140, 150}, {90, 110, 150, 160});
    DRAWCELLHIGHLIGHTRECTANGLE(0, &highlight, 10, 20);
    // Inverted white is black: the area's corners are both drawn.
    const auto black = static_cast<ColourRef>(0);
    PixelSet filled;
    for (int y = 100; y <= 130; ++y) {
        for (int x = 90; x <= 130; ++x) filled.insert({x, y});
    }
    EXPECT_EQ(diagram.pixelsOf(black), filled);

    diagram.clearBuffer();
    DRAWCELLHIGHLIGHTFRAME(0, &highlight, 0, 0);
    const PixelSet frame = diagram.pixelsOf(black);
    EXPECT_TRUE(frame.count({90, 110}) && frame.count({150, 160})) << "corners on the frame";
    EXPECT_TRUE(frame.count({89, 135}) && frame.count({91, 135})) << "wider than one pixel";
    EXPECT_FALSE(frame.count({120, 135})) << "hollow";
    // The black pixels were collected without a limit, while this looks only in the frame's
    // rectangle widened by 3. Equality rules out black further away as well as other colours close
    // by.
    EXPECT_EQ(diagram.drawnIn({87, 107, 153, 163}), frame) << "no further out than the pen reaches";
}

TEST_F(CellHighlight, DrawingTwiceLeavesTheBufferAsItWas) {
    buildSampleLadder(diagram);
    diagram.drawCells();
    const QImage before = diagram.buffer().copy();
    const PaneRect first = diagram.symbolBox(1, 1, 1);
    const PaneRect last = diagram.symbolBox(2, 1, 3);
    // The area reaches from the first cell's corner to the last one's, and the frame lies 3 pixels
    // outside it, so both cross drawn symbols and not just blank background.
    const HighlightArea highlight = area({first.left, first.top, last.right, last.bottom},
                                         {first.left - 3, first.top - 3, last.right + 3, last.bottom + 3});
    for (int time = 0; time < 2; ++time) {
        DRAWCELLHIGHLIGHTRECTANGLE(0, &highlight, 5, 5);
        DRAWCELLHIGHLIGHTFRAME(0, &highlight, 5, 5);
        // Inverting twice restores each pixel. The first pass must differ, or a call that draws
        // nothing would pass as well.
        EXPECT_EQ(diagram.buffer() == before, time == 1) << "after drawing " << time + 1 << " times";
    }
}

TEST_F(CellHighlight, OtherPanesAreLeftAlone) {
    // The area is marked as set, so the pane number is the only reason for the calls in the loop
    // to draw nothing.
    const HighlightArea highlight = area({100, 120, 140, 150}, {90, 110, 150, 160});
    for (int32_t pane : {1, 2, -1}) {
        DRAWCELLHIGHLIGHTRECTANGLE(pane, &highlight, 0, 0);
        DRAWCELLHIGHLIGHTFRAME(pane, &highlight, 0, 0);
    }
    // A missing highlight is accepted even for the pane that does draw.
    DRAWCELLHIGHLIGHTRECTANGLE(0, nullptr, 0, 0);
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());
}

} // namespace
