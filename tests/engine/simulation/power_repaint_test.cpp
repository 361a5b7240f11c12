// Repainting changed power flow on the sample ladder powered on as the
// program does it: lines in their source's colour, nothing redrawn without
// a change, a line losing power, and the second pane left alone unsplit.

#include "engine/geometry/cell_boxes.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using testing_support::buildSampleLadder;
using testing_support::changedPixels;
using testing_support::DiagramFixture;
using testing_support::screenEntry;
using testing_support::SimulationRun;

// The right/bottom connecting line of a cell.
PaneRect rightBottomLine(DiagramFixture& fixture, int32_t rung, int32_t side, int32_t column) {
    return tr10::geometry::lineBox(fixture.sizes(), side, tr10::geometry::kRightBottomEnd,
                                   fixture.symbolBox(rung, side, column), 0);
}

bool shows(DiagramFixture& fixture, const PaneRect& area, int32_t entry) {
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (fixture.pixel(x, y) == screenEntry(entry)) return true;
        }
    }
    return false;
}

TEST(PowerRepaint, PowerOnDrawsEachPoweredLineInItsSourcesColour) {
    DiagramFixture fixture;
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    EXPECT_TRUE(shows(fixture, rightBottomLine(fixture, 2, 0, 1), 13 + 4));  // left rail, point 1
    EXPECT_TRUE(shows(fixture, rightBottomLine(fixture, 2, 0, 5), 13 + 1));  // right rail, point 2
    EXPECT_FALSE(shows(fixture, rightBottomLine(fixture, 2, 0, 5), 13 + 4));
}

TEST(PowerRepaint, WithoutAChangeNoLineOrSpotIsRedrawn) {
    DiagramFixture fixture;
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    const PaneRect line = rightBottomLine(fixture, 2, 0, 1);
    {
        QPainter painter(&fixture.buffer());
        painter.fillRect(line.left, line.top, line.right - line.left + 1, line.bottom - line.top + 1,
                         QColor(0, 255, 0));
    }
    const QImage before = fixture.buffer().copy();
    REPAINTCHANGEDPOWERFLOWAREAS();
    EXPECT_TRUE(changedPixels(before, fixture.buffer()).empty());
}

TEST(PowerRepaint, ALineLosingPowerTurnsTheUnpoweredColour) {
    DiagramFixture fixture;
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    PowerPoint point{};
    GETPOWERPOINTSTRUCTURE(2, &point);
    point.placed = 0;
    SETPOWERPOINTSTRUCTURE(2, &point);
    REPAINTMAJORPOWERFLOWAREAS();
    EXPECT_TRUE(shows(fixture, rightBottomLine(fixture, 2, 0, 5), 13));
    EXPECT_FALSE(shows(fixture, rightBottomLine(fixture, 2, 0, 5), 13 + 1));
    EXPECT_TRUE(shows(fixture, rightBottomLine(fixture, 2, 0, 1), 13 + 4));
}

// Below 100 % a cell's spots are not repainted; its symbol is when asked.
TEST(PowerRepaint, AtNinetyPercentTestSpotsAreLeftAndTheSymbolRedrawnWhenAsked) {
    DiagramFixture fixture({4, 5, 0.9f});
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    const PaneRect box = fixture.symbolBox(1, 1, 4);
    {
        QPainter painter(&fixture.buffer());
        painter.fillRect(box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1, QColor(0, 255, 0));
    }
    const QImage marked = fixture.buffer().copy();
    REPAINTTESTSPOTSINALLWINDOWS(1, 1, 4, 0, 1);
    EXPECT_TRUE(changedPixels(marked, fixture.buffer()).empty());
    REPAINTTESTSPOTSINALLWINDOWS(1, 1, 4, 1, 1);
    EXPECT_FALSE(changedPixels(marked, fixture.buffer()).empty());
}

TEST(PowerRepaint, TheSecondPaneIsLeftAloneUnlessSplit) {
    DiagramFixture fixture;
    buildSampleLadder(fixture);
    fixture.addSecondPane();
    SETDLLSPLITSCREENTYPE(0);
    const QImage second = fixture.secondBuffer().copy();
    SimulationRun run(fixture);
    run.powerOn();
    EXPECT_TRUE(changedPixels(second, fixture.secondBuffer()).empty());
}

} // namespace
