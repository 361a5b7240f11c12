/*
 * Runs ApplyWindowPositionRule over a table of proposed placements on a 1280 by 1024 screen and
 * compares the placement it changed in place with the expected one.
 */
#include "app/base/window_position_rule.h"

#include <gtest/gtest.h>

namespace {

using shell::ApplyWindowPositionRule;
using shell::WindowPlacement;

bool operator==(const WindowPlacement& a, const WindowPlacement& b) {
    return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

TEST(WindowPositionRule, KeepsTheWindowLargeEnoughAndOnTheScreen) {
    struct Case {
        const char* what;
        WindowPlacement proposal;
        bool maximised;
        WindowPlacement expected;
    };
    // The width is cut at 1280 + 8 and a maximised height at 1024 - 1. A window 800 wide may go
    // left to 100 - 800 = -700, and its corner stays 50 inside the far edges, at 1280 - 50 = 1230
    // or 1024 - 50 = 974. A zero width or height leaves all four values alone.
    const Case cases[] = {
        {"small grows to the minimum", {10, 10, 500, 300}, false, {10, 10, 550, 350}},
        {"too wide is cut", {0, 0, 2000, 700}, false, {0, 0, 1288, 700}},
        {"maximised is pinned", {-4, -4, 1288, 1032}, true, {0, 0, 1288, 1023}},
        {"far left keeps 100 px", {-900, 10, 800, 600}, false, {-700, 10, 800, 600}},
        {"far right keeps the corner inside", {1500, 10, 800, 600}, false, {1230, 10, 800, 600}},
        {"far down keeps the corner inside", {10, 2000, 800, 600}, false, {10, 974, 800, 600}},
        {"above the screen comes down", {10, -30, 800, 600}, false, {10, 0, 800, 600}},
        {"a 0 width is untouched", {-900, -900, 0, 300}, false, {-900, -900, 0, 300}},
        {"a 0 height is untouched", {5000, 10, 300, 0}, false, {5000, 10, 300, 0}},
    };
    for (const Case& c : cases) {
        WindowPlacement placed = c.proposal;
        ApplyWindowPositionRule(placed, c.maximised, 1280, 1024);
        EXPECT_TRUE(placed == c.expected) << c.what << ": " << placed.x << "," << placed.y << " " << placed.cx << "x"
                                          << placed.cy;
    }
}

} // namespace
