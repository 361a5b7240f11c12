// Scrolling a pane: after any step in any direction the back buffer holds
// exactly what a whole repaint at the new scroll gives, in the edit look
// (hatched fills, a highlight, with and without the snap grid) and the run
// look (status labels, a powered transformer), and after many steps too.

#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace testing_support;

namespace {

constexpr int32_t kPaneWidth = 240;
constexpr int32_t kPaneHeight = 180;
// The start leaves room for the longest steps: right by 245 gives a scroll of 250 - 245 = 5 and
// down by 185 gives 200 - 185 = 15, so the offsets tested stay positive.
constexpr int32_t kStartX = 250;
constexpr int32_t kStartY = 200;

enum class Look { Editing, EditingWithSnapGrid, Running };

struct Move {
    const char* name;
    void (*scroll)(int32_t, int32_t, int32_t, int32_t, const HighlightArea*);
    bool horizontal;
    int32_t sign;  // of n: the scroll grows to the left and up
};

const Move kMoves[] = {{"left", SCROLLSCREENLEFT, true, 1},
                       {"right", SCROLLSCREENRIGHT, true, -1},
                       {"up", SCROLLSCREENUP, false, 1},
                       {"down", SCROLLSCREENDOWN, false, -1}};

class Scrolling : public ::testing::Test {
protected:
    Scrolling() {
        buildFeatureLadder(diagram);
        setRectangleObject({150, 130, 420, 330}, kRed, -kGreen);  // hatched, across the diagram
        SETGLBDISPLAYDRAWINGLAYER(1);
        SETGLBDISPLAYOUTLINES();
        SETDLLPICTUREBOXARRAY(0, diagram.windowContext(), 0, kPaneWidth, kPaneHeight);
        const PaneRect first = diagram.symbolBox(3, 1, 2);
        const PaneRect last = diagram.symbolBox(5, 1, 3);
        highlight.set = 1;
        const std::array<int32_t, 4> area{first.left, first.top, last.right, last.bottom};
        const std::array<int32_t, 4> frame{first.left - 3, first.top - 3, last.right + 3, last.bottom + 3};
        std::copy(area.begin(), area.end(), highlight.areaRects[0]);
        std::copy(frame.begin(), frame.end(), highlight.outlineRects[0]);
    }

    // The looks follow one another in one fixture, so the power state and the snap grid are set
    // back first and each branch adds only what its look needs.
    void setLook(Look look) {
        power.state = 0;
        SETSNAPGRIDVISIBLE(0);
        if (look == Look::Running) powerFeatureLadder(power);
        if (look == Look::EditingWithSnapGrid) {
            SETSNAPGRIDVALUE(0, 10);
            SETSNAPGRIDVALUE(1, 10);
            SETSNAPGRIDVISIBLE(1);
            diagram.createSnapGridBitmaps(0x00C0FFEE);
        }
    }

    // DISPLAYSCREEN takes no offsets, so these stored ones decide what it paints and have to be
    // set before it; the tests set them before a scroll call too.
    void setScroll(int32_t x, int32_t y) {
        SETDLLHSCROLLGLOBALS(x, 0);
        SETDLLVSCROLLGLOBALS(y, 0);
    }

    QImage pane() { return diagram.buffer().copy(0, 0, kPaneWidth, kPaneHeight); }

    // Also leaves the repaint in the buffer, which is why some callers ignore the result and use
    // the call just to set the starting picture.
    QImage repaintedAt(int32_t x, int32_t y) {
        setScroll(x, y);
        DISPLAYSCREEN(0, 0, &highlight);
        return pane();
    }

    // Goes row by row and reports the count with the first mismatch, as in "3 pixels differ first
    // at 12,40". Both images must have the same size, since expected is read at the coordinates of
    // got.
    static std::string differences(const QImage& got, const QImage& expected) {
        int count = 0;
        std::ostringstream first;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                if (got.pixel(x, y) == expected.pixel(x, y)) continue;
                if (count++ == 0) first << " first at " << x << "," << y;
            }
        }
        return std::to_string(count) + " pixels differ" + first.str();
    }

    DiagramFixture diagram{{8, 5, 1.0f}};
    FixturePower power;
    HighlightArea highlight{};
};

TEST_F(Scrolling, AStepLeavesTheBufferAsAWholeRepaintAtTheNewScroll) {
    // The last two steps are as wide as the pane and wider, so nothing of the old picture can be
    // reused.
    const int32_t steps[] = {1, 7, 31, 40, kPaneWidth, kPaneWidth + 5};
    for (const Look look : {Look::Editing, Look::EditingWithSnapGrid, Look::Running}) {
        setLook(look);
        for (const Move& move : kMoves) {
            for (int32_t step : steps) {
                // Turns the two width-based steps into their vertical counterparts: 240 - 60 =
                // 180, the pane height, and 245 - 60 = 185. The loop variable is a copy, so the
                // array keeps its values for the next move.
                if (!move.horizontal && step >= kPaneWidth) step += kPaneHeight - kPaneWidth;
                const int32_t n = move.sign * step;
                const int32_t x = kStartX + (move.horizontal ? n : 0);
                const int32_t y = kStartY + (move.horizontal ? 0 : n);
                repaintedAt(kStartX, kStartY);
                setScroll(x, y);
                move.scroll(0, n, x, y, &highlight);
                // The pane and its visible range are read before repaintedAt, which draws over the
                // buffer and repaints at the same scroll.
                const QImage scrolled = pane();
                DisplayStartStop visible{};
                GETDISPLAYSTARTSTOPSTRUCTURE(0, &visible);
                const QImage expected = repaintedAt(x, y);
                DisplayStartStop whole{};
                GETDISPLAYSTARTSTOPSTRUCTURE(0, &whole);
                EXPECT_TRUE(scrolled == expected) << "look " << static_cast<int>(look) << ", " << move.name
                                                  << " by " << step << ": " << differences(scrolled, expected);
                EXPECT_EQ(std::tie(visible.firstRung, visible.lastRung, visible.firstColumn, visible.lastColumn),
                          std::tie(whole.firstRung, whole.lastRung, whole.firstColumn, whole.lastColumn))
                    << "the visible range is the whole pane's, " << move.name << " by " << step;
            }
        }
    }
}

TEST_F(Scrolling, TheHighlightStaysOnItsCellsOverManySteps) {
    for (const Look look : {Look::Editing, Look::Running}) {
        setLook(look);
        repaintedAt(kStartX, kStartY);
        int32_t x = kStartX;
        int32_t y = kStartY;
        // No repaint happens between the steps, so an error in one can carry through to the
        // comparison. The steps lengthen from 3, 7 and 11 up to 39, so opposite moves do not
        // cancel: the scroll ends at 238, 192 instead of 250, 200.
        for (int step = 0; step < 10; ++step) {
            const Move& move = kMoves[static_cast<size_t>(step) % 4];
            const int32_t n = move.sign * (3 + 4 * step);
            (move.horizontal ? x : y) += n;
            setScroll(x, y);
            move.scroll(0, n, x, y, &highlight);
        }
        const QImage scrolled = pane();
        const QImage expected = repaintedAt(x, y);
        EXPECT_TRUE(scrolled == expected)
            << "look " << static_cast<int>(look) << ": " << differences(scrolled, expected);
    }
}

} // namespace
