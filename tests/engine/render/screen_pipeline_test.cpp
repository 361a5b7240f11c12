// The picture of a pane: which layers each power state paints, the flow map
// flooded only with the power on, the snap grid of the active pane, the
// highlight over everything, the pane's visible range, the background of a
// cell range and the copies of the back buffer to the window.

#include "platform/gdi/basics.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/region.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace testing_support;

namespace screen_pipeline_test {
namespace {

// Painted by the grid bitmaps and then searched for in the buffer, so it must stay a colour that
// nothing else in the picture uses; otherwise the cases without dots would find pixels.
constexpr ColourRef kDotColour = 0x00C0FFEE;

// Gives panes 0 and 1 the same rectangles, with the outline 3 pixels outside the area: an area of
// {10, 20, 50, 60} gets the outline {7, 17, 53, 63}. The default -1 matches neither pane, so
// neither is marked inactive; passing 1 marks pane 1 alone.
HighlightArea highlightOf(const PaneRect& area, int32_t inactivePane = -1) {
    HighlightArea highlight{};
    highlight.set = 1;
    for (int32_t pane : {0, 1}) {
        const std::array<int32_t, 4> inner{area.left, area.top, area.right, area.bottom};
        const std::array<int32_t, 4> outer{area.left - 3, area.top - 3, area.right + 3, area.bottom + 3};
        std::copy(inner.begin(), inner.end(), highlight.areaRects[pane]);
        std::copy(outer.begin(), outer.end(), highlight.outlineRects[pane]);
        highlight.paneInactive[pane] = pane == inactivePane ? 1 : 0;
    }
    return highlight;
}

// The feature ladder, powered, with a drawing object; the buffer then shows
// a whole-pane picture in the power state.
class ScreenPicture : public ::testing::Test {
protected:
    ScreenPicture() {
        buildFeatureLadder(diagram);
        powerFeatureLadder(power);
        // The power state test reads pixel (20, 20), which lies inside this rectangle, to tell
        // whether the object was painted, so the two have to move together.
        setRectangleObject({6, 6, 40, 30}, kRed, kBlue);  // in the top-left margin
        SETGLBDISPLAYDRAWINGLAYER(1);
        SETGLBDISPLAYOUTLINES();
    }

    // Whether drawing the layer again over the picture, in a power state in
    // which the layer draws, leaves the picture as it is.
    bool alreadyShows(int32_t drawingState, const std::function<void(int32_t dc, const PaneRect& clip)>& layer) {
        const QImage picture = diagram.buffer().copy();
        const int32_t shownState = power.state;
        // In the state on show the layer might draw nothing, and a picture lacking it would then
        // compare as equal.
        power.state = drawingState;
        layer(diagram.bufferContext(), diagram.paneRect());
        power.state = shownState;
        const bool same = diagram.buffer() == picture;
        // Takes the trial drawing off again, so that the next layer is compared with the picture
        // as DISPLAYSCREEN left it.
        diagram.buffer() = picture;
        return same;
    }

    DiagramFixture diagram{{8, 5, 1.0f}};
    FixturePower power;
    const HighlightArea none{};
};

TEST_F(ScreenPicture, EachPowerStateShowsItsLayersAndFloodsTheFlowOnlyWhenOn) {
    // States 1 and 2 share the running look, yet only 1 recomputes the flow map; states 0 and 3
    // share the editing look. The look and the recompute are therefore separate conditions.
    const struct {
        int32_t state;
        int32_t floods;
        bool running;
    } cases[] = {{0, 0, false}, {1, 1, true}, {2, 0, true}, {3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        power.state = c.state;
        power.flowMapRecomputes = 0;
        DISPLAYSCREEN(0, 0, &none);
        EXPECT_EQ(power.flowMapRecomputes, c.floods);
        EXPECT_EQ(diagram.pixel(20, 20), c.running ? screenEntry(29) : screenEntry(13 + 1))
            << "the rectangle's fill, standard colour 1";
        const bool statusShown = alreadyShows(1, [](int32_t dc, const PaneRect& clip) {
            DISPLAYSYMBOLSTATUS(dc, 0, &clip, 1, 8, 1, 5, 0, 0);
        });
        const bool lettersShown = alreadyShows(0, [](int32_t dc, const PaneRect&) {
            DISPLAYDRAWXFMRORIENTATIONLABELS(dc, 0, 1, 8, 1, 5, 0, 0);
        });
        // Drawn in the case's own state. States 1 and 2 expect the picture to change, so this call
        // paints the objects even while running, and it is DISPLAYSCREEN that leaves them out.
        const bool objectsShown = alreadyShows(c.state, [](int32_t dc, const PaneRect& clip) {
            DISPLAYDRAWDRAWINGOBJECTS(dc, 0, &clip, 0, 0, 0, 1, 1.0f, 0);
        });
        EXPECT_EQ(statusShown, c.running) << "status labels only while running";
        EXPECT_EQ(lettersShown, !c.running) << "orientation letters only while editing";
        EXPECT_EQ(objectsShown, !c.running) << "the rectangle only while editing";
    }
}

TEST_F(ScreenPicture, TheSnapGridShowsInTheActivePaneWhileEditingWithStepsAboveTwo) {
    // The last row keeps the snap value 10, but at zoom 0.25 that makes 2.5, which ends as steps
    // of 2 pixels and so shows no dots. The other rows without dots each change one thing from the
    // first row: the state or the active pane.
    const struct {
        const char* name;
        int32_t state;
        int32_t activePane;
        float zoom;
        bool dots;
    } cases[] = {{"editing in the active pane", 0, 0, 1.0f, true},
                 {"disabled power edits too", 3, 0, 1.0f, true},
                 {"running", 1, 0, 1.0f, false},
                 {"another pane is active", 0, 1, 1.0f, false},
                 {"steps of 2 pixels", 0, 0, 0.25f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The zoom is given at construction, so each case builds a fixture of its own and makes
        // the display settings after it instead of relying on those of the ScreenPicture
        // constructor.
        DiagramFixture grid({4, 5, c.zoom});
        FixturePower gridPower;
        gridPower.state = c.state;
        SETGLBDISPLAYDRAWINGLAYER(1);
        SETSNAPGRIDVALUE(0, 10);
        SETSNAPGRIDVALUE(1, 10);
        SETSNAPGRIDVISIBLE(1);
        SETLASTWINDOWUSEDINDEX(c.activePane);
        grid.createSnapGridBitmaps(static_cast<int32_t>(kDotColour));
        // The second argument 1 also copies the finished buffer to the window, which the last
        // check relies on; the other tests pass 0.
        DISPLAYSCREEN(0, 1, &none);
        EXPECT_EQ(grid.pixelsOf(kDotColour).empty(), !c.dots);
        EXPECT_EQ(grid.window(), grid.buffer()) << "refreshed";
    }
}

TEST_F(ScreenPicture, WithBothLayersHiddenOnlyTheBackgroundAndTheHighlightRemain) {
    diagram.addSecondPane();
    SETGLBDISPLAYGRIDLAYER(0);
    SETGLBDISPLAYDRAWINGLAYER(0);
    const PaneRect first = diagram.symbolBox(2, 1, 2);
    const PaneRect last = diagram.symbolBox(3, 1, 3);
    // Pane 1 is marked inactive, so the one highlight passed to both panes has to show in pane 0
    // and stay out of pane 1.
    const HighlightArea highlight = highlightOf({first.left, first.top, last.right, last.bottom}, 1);
    DISPLAYSCREEN(0, 0, &highlight);
    DISPLAYSCREEN(1, 0, &highlight);
    const QImage first0 = diagram.buffer().copy();
    const QImage first1 = diagram.secondBuffer().copy();

    diagram.clearBuffer();
    DRAWCELLHIGHLIGHTRECTANGLE(0, &highlight, 0, 0);
    DRAWCELLHIGHLIGHTFRAME(0, &highlight, 0, 0);
    EXPECT_EQ(first0, diagram.buffer()) << "pane 0: background and highlight";
    // Without this the comparison above would also hold for two empty pictures.
    EXPECT_FALSE(diagram.drawnIn(diagram.paneRect()).empty());
    QImage blank = first1;
    blank.fill(platform::gdi::toPixel(screenEntry(29)));
    EXPECT_EQ(first1, blank) << "pane 1 hides the highlight";
}

TEST_F(ScreenPicture, TheHighlightLiesOverEveryLayerAndTheVisibleRangeIsTheWholePane) {
    power.state = 1;
    SETDLLHSCROLLGLOBALS(40, 0);
    SETDLLVSCROLLGLOBALS(25, 0);
    const PaneRect box = diagram.symbolBox(5, 1, 2);
    const HighlightArea highlight = highlightOf(box);
    DISPLAYSCREEN(0, 0, &none);
    const QImage plain = diagram.buffer().copy();
    DisplayStartStop scrambled{};
    // A false range stored beforehand, so that the check at the end passes only if DISPLAYSCREEN
    // writes the range anew.
    scrambled.firstRung = 3;
    SETDISPLAYSTARTSTOPSTRUCTURE(0, &scrambled);
    DISPLAYSCREEN(0, 0, &highlight);
    // Inversion undoes itself when applied twice. Had a layer been painted after the highlight,
    // its pixels would be inverted only once, here, and differ from the plain picture.
    DRAWCELLHIGHLIGHTFRAME(0, &highlight, 40, 25);
    DRAWCELLHIGHLIGHTRECTANGLE(0, &highlight, 40, 25);
    EXPECT_EQ(diagram.buffer(), plain) << "inverting again gives the picture without the highlight";

    DisplayStartStop expected{};
    const PaneRect pane = diagram.paneRect();
    GETDISPLAYSTARTEND(0, 0, 40, 25, &pane, &expected, 1.0f);
    DisplayStartStop visible{};
    GETDISPLAYSTARTSTOPSTRUCTURE(0, &visible);
    EXPECT_EQ(std::tie(visible.firstRung, visible.lastRung, visible.firstColumn, visible.lastColumn),
              std::tie(expected.firstRung, expected.lastRung, expected.firstColumn, expected.lastColumn));
}

TEST_F(ScreenPicture, RefreshingCopiesTheShownPanesToTheirWindows) {
    diagram.addSecondPane();
    DISPLAYSCREEN(0, 0, &none);
    DISPLAYSCREEN(1, 0, &none);
    const QImage unpainted = diagram.secondWindow().copy();
    SETDLLSPLITSCREENTYPE(0);
    REFRESHALLSCREENS();
    EXPECT_EQ(diagram.window(), diagram.buffer());
    EXPECT_EQ(diagram.secondWindow(), unpainted) << "pane 1 is not shown";
    SETDLLSPLITSCREENTYPE(2);
    REFRESHALLSCREENS();
    EXPECT_EQ(diagram.secondWindow(), diagram.secondBuffer());
}

TEST_F(ScreenPicture, AnInvalidatedRectangleReachesTheWindowAndNothingElse) {
    DISPLAYSCREEN(0, 0, &none);
    // The rectangles include their right and bottom edges: {100, 40, 100, 300} is a column one
    // pixel wide and {30, 60, 260, 61} is two rows. The expected copy is the same for fill 0 and
    // 1.
    const struct {
        PaneRect area;
        int32_t fill;
    } cases[] = {{{100, 40, 100, 300}, 0}, {{100, 40, 100, 300}, 1}, {{30, 60, 260, 61}, 1}, {{0, 0, 9, 9}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.left);
        const QImage before = diagram.window().copy();
        const QImage& window = diagram.window();
        INVALIDATEDISPLAYRECT(0, &c.area, c.fill);
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const bool inside = x >= c.area.left && x <= c.area.right && y >= c.area.top && y <= c.area.bottom;
                ASSERT_EQ(window.pixel(x, y), inside ? diagram.buffer().pixel(x, y) : before.pixel(x, y))
                    << x << "," << y;
            }
        }
    }
}

TEST_F(ScreenPicture, ErasingTheBackgroundFillsTheCellRangeWidenedForTextsAndLines) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    FontOptions terminalIds{};
    FontOptions wireIds{};
    // Two different widths, so that exchanging the wire texts on the left with the terminal texts
    // on the right would move the edges and fail the test.
    terminalIds.widths[1] = 23;
    wireIds.widths[1] = 17;
    const int32_t hs = 12;
    const int32_t vs = 7;
    QImage& picture = diagram.buffer();
    // A colour other than the background, so that entry 29 is found only where the erase painted.
    picture.fill(platform::gdi::toPixel(kRed));
    DISPLAYERASEBACKGROUND(diagram.bufferContext(), &display, &sizes, &terminalIds, &wireIds, 2, 3, 2, 4, hs, vs, 1.0f);
    const PaneRect first = diagram.symbolBox(2, 0, 2);
    const PaneRect last = diagram.symbolBox(3, 1, 4);
    // The boxes come without scroll, so hs and vs are taken off by hand. With first.left at 200
    // the left edge is 200 - 12 - 17 - 10 = 161. Upwards the range grows by the vertical line
    // length and 10, to the right by the horizontal line length, 23 and 10, and downwards by 10
    // alone.
    const PaneRect expected{first.left - hs - 17 - 10, first.top - vs - sizes.verticalLineLength - 10,
                            last.right - hs + sizes.horizontalLineLength + 23 + 10, last.bottom - vs + 10};
    PixelSet filled;
    for (int y = expected.top; y <= expected.bottom; ++y) {
        for (int x = expected.left; x <= expected.right; ++x) filled.insert({x, y});
    }
    EXPECT_EQ(diagram.pixelsOf(screenEntry(29)), filled);
}

// A whole picture erases the pane first; the pass erases its background
// again unless that first erase already painted it, and a back buffer left
// with a clip smaller than the pane or the inverting mix mode keeps the
// first erase from doing so: the picture is then the erase and the pass
// with its own erase, as always.
TEST_F(ScreenPicture, AWholePictureErasesThePassBackgroundAgainWhereTheFirstEraseWasHeldBack) {
    namespace gdi = platform::gdi;
    const int32_t dc = diagram.bufferContext();
    const struct {
        const char* name;
        bool smallClip;
        int32_t mixMode;
    } states[] = {{"as left by a pass", false, gdi::R2_COPYPEN},
                  {"clipped to a corner", true, gdi::R2_COPYPEN},
                  {"inverting", false, gdi::R2_NOT}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        // Runs before both pictures, so that the whole one and the one built by hand start from
        // the same pixels, clip and mix mode.
        const auto prepare = [&] {
            diagram.buffer().fill(gdi::toPixel(kRed));
            SETCLIPAREATOFULL(0);
            if (state.smallClip) {
                const int32_t region = gdi::createRectRgn(0, 0, 30, 20);
                gdi::selectClipRgn(dc, region);
                // In GDI a device context takes a copy of the region selected as its clip, so the
                // handle can be deleted at once.
                gdi::deleteObject(region);
            }
            gdi::setROP2(dc, state.mixMode);
        };
        prepare();
        DISPLAYSCREEN(0, 0, &none);
        const QImage whole = diagram.buffer().copy();
        DisplayStartStop range{};
        GETDISPLAYSTARTSTOPSTRUCTURE(0, &range);
        prepare();
        ERASEDISPLAY(0);
        const PaneRect pane = diagram.paneRect();
        DISPLAYDRAW(dc, 0, range.firstRung, range.lastRung, range.firstColumn, range.lastColumn, 1, &pane, 0, 0,
                    &none, 0, 0, 1);
        gdi::setROP2(dc, gdi::R2_COPYPEN);
        EXPECT_EQ(whole, diagram.buffer());
    }
}

} // namespace
} // namespace screen_pipeline_test
