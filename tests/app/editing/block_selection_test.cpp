// The highlighted block through the real panes: the bands that select it,
// its rectangles at two zooms in both panes, the refusals of part of a
// transformer or of a multi-cell symbol, its hit test, scrolling a cell into
// view, and the band's automatic scrolling.

#include "app/editing/block_selection.h"

#include "app/editing/drag_scrolling.h"
#include "app/editing/highlight_area.h"
#include "app/editing/object_selection.h"
#include "app/editing/rubber_band.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using shell::Program;
using Cell = std::array<int32_t, 3>;
using namespace platform::user;

// Measures the block with the program's own geometry calls and compares that with what the
// selection code stored. Tests select either by calling band(), which goes straight to the
// validation, or by playing scripted mouse input into the panes, which also runs the dispatch
// around it.
class BlockSelectionTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A failed load is fatal here, so googletest skips the test body instead of measuring
        // symbols that were not loaded.
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        SIZERUNGUSAGEARRAY();
    }

    // Reads the pane's display and size structures anew on every call, so the box belongs to the
    // zoom in force at that moment. A box kept across a zoom change has to be fetched again.
    static PaneRect symbolBox(int32_t pane, const Cell& cell) {
        DisplayStructure display{};
        SymbolSizeStructure sizes{};
        GETDLLDISPLAYSTRUCTURE(&display, pane);
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
        PaneRect box{};
        GETSYMBOLBOXXY(&display, &sizes, cell[0], cell[1], cell[2], &box, 0, 0);
        return box;
    }
    // The band from the upper-left corner of one cell's symbol box to the lower-right of another's.
    static int32_t band(const Cell& from, const Cell& to) {
        // Both corners come from pane 0's boxes, so the first cell has to lie above and left of
        // the second for the band to run from upper left to lower right.
        const PaneRect a = symbolBox(0, from), b = symbolBox(0, to);
        return editing::ValidateAreaSelection(0, {a.left, a.top}, {b.right, b.bottom}, 1);
    }

    // The rectangle around every highlighted cell's symbol box, description
    // box and connecting-line strips, one pixel larger to the right and below.
    static std::array<int32_t, 4> expectedArea(int32_t pane) {
        // Builds the expected rectangle from the per-cell highlight flags, not from the stored
        // block, so wrong flags and wrong rectangles both show up as a mismatch.
        DisplayStructure display{};
        SymbolSizeStructure sizes{};
        GETDLLDISPLAYSTRUCTURE(&display, pane);
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
        // The bounds start inside out, so the first rectangle taken replaces all four values.
        std::array<int32_t, 4> bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        const auto take = [&bounds](const PaneRect& r) {
            // Skips a rectangle only when it has neither width nor height. An empty description
            // box at 0,0 would otherwise drag the bounds to the origin, while a connecting line of
            // zero height still has to count.
            if (r.left == r.right && r.top == r.bottom) return;
            bounds = {std::min(bounds[0], r.left), std::min(bounds[1], r.top), std::max(bounds[2], r.right),
                      std::max(bounds[3], r.bottom)};
        };
        const int32_t h = sizes.horizontalLineLength, v = sizes.verticalLineLength;
        for (int32_t rung = 1; rung <= GETUBLADINDEX(1); ++rung) {
            for (int32_t side = 0; side <= 1; ++side) {
                for (int32_t column = 1; column <= GETUBLADINDEX(3); ++column) {
                    if (GETLADINDEXHIGHLIGHT(rung, side, column) == 0) continue;
                    PaneRect box{}, description{};
                    GETSYMBOLBOXXY(&display, &sizes, rung, side, column, &box, 0, 0);
                    GETDESCBOXXY(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), &sizes, rung, side, column, &box,
                                 &description);
                    take(box);
                    take(description);
                    // On side 1 the lines run sideways: one leaves the top edge to the left, the
                    // other the bottom edge to the right. With a box from 100 to 140 and h = 20
                    // they reach 80 and 160. On the other side the strips are as wide as the box
                    // and extend it by v above and below.
                    if (side == 1) {
                        take({box.left - h, box.top, box.left, box.top});
                        take({box.right, box.bottom, box.right + h, box.bottom});
                    } else {
                        take({box.left, box.top - v, box.right, box.top});
                        take({box.left, box.bottom, box.right, box.bottom + v});
                    }
                }
            }
        }
        return {bounds[0], bounds[1], bounds[2] + 1, bounds[3] + 1};
    }
    // Lets EXPECT_EQ compare and print the four values; two raw arrays would be compared by
    // address.
    static std::array<int32_t, 4> asArray(const int32_t (&rect)[4]) { return {rect[0], rect[1], rect[2], rect[3]}; }

    // The sides of the block's rows in walking order.
    static std::vector<int32_t> rowSides() {
        std::vector<int32_t> sides;
        editing::WalkHighlightArea(Program().CurrentHighlightArea, editing::BlockPlace::AsSelected,
                                   [&sides](const editing::BlockCell& cell) {
                                       // The count of sides collected so far is the next row
                                       // expected, so just the first cell of a row is recorded.
                                       // Rows 0, 0, 1, 1 give two entries. This relies on rows
                                       // being walked upward from 0 without gaps.
                                       if (static_cast<int32_t>(sides.size()) == cell.row) sides.push_back(cell.side);
                                   });
        return sides;
    }
    // A point above and left of the cell's symbol box that lies on no cell part.
    QPoint emptyPointBefore(const Cell& cell) const {
        const PaneRect box = symbolBox(0, cell);
        // Tries the nearest pixels first, up to 29 away both ways. A drag that is to start a band
        // needs such a point, because a press on a cell part could mean something else.
        for (int dy = 1; dy < 30; ++dy) {
            for (int dx = 1; dx < 30; ++dx) {
                if (partAt({box.left - dx, box.top - dy})[3] == 0) return {box.left - dx, box.top - dy};
            }
        }
        // The failure is not fatal, since a function that returns a value cannot use ASSERT. The
        // caller goes on with the point 0,0.
        ADD_FAILURE() << "no empty point near the cell";
        return {};
    }
    void clearBlock() {
        // The reset is handed the old block before it is overwritten; in the other order it would
        // receive an empty record.
        RESETALLHIGHLIGHTEDCELLS(&Program().CurrentHighlightArea);
        Program().CurrentHighlightArea = {};
    }
};

TEST_F(BlockSelectionTest, ABandSelectsTheCellsItMeetsWithRowsByTheirSides) {
    struct Case {
        const char* name;
        Cell from, to;
        std::vector<int32_t> sides;
    };
    // The last band spans rungs 2 and 3 over two columns and so also meets a row of side 0 cells
    // between them: three rows from two rungs. A band over a single column meets none and stays on
    // side 1.
    const Case cases[] = {
        {"rung cells of one column: a row a rung, never a side change", {2, 1, 3}, {4, 1, 3}, {1, 1, 1}},
        {"rung cells of one rung", {3, 1, 2}, {3, 1, 4}, {1}},
        {"both sides: the rows alternate from the first side", {2, 1, 2}, {3, 1, 3}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        clearBlock();
        EXPECT_EQ(band(c.from, c.to), 0) << c.name;
        const HighlightArea& area = Program().CurrentHighlightArea;
        EXPECT_EQ(area.set, 1) << c.name;
        EXPECT_EQ(rowSides(), c.sides) << c.name;
        // Without side 0 cells a row is exactly a rung, so rows and height agree. In the mixed
        // case they may differ, which is why the check is conditional.
        if (area.side0CellsPerRow == 0) {
            EXPECT_EQ(area.rows, area.height) << c.name;
        }
    }
    clearBlock();
    const PaneRect far = symbolBox(0, {6, 1, 6});
    // The result is 0 here as well, the same as for a successful selection, so a caller has to
    // look at the set flag to learn whether a block exists.
    EXPECT_EQ(editing::ValidateAreaSelection(0, {far.right + 200, far.bottom + 200}, {far.right + 300, far.bottom + 300}, 1),
              0);
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0) << "a band meeting no cell selects nothing";
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(BlockSelectionTest, TheBlocksRectanglesHoldEveryPartOfItsCellsAtEachZoomInBothPanes) {
    for (const float zoom : {1.0f, 0.5f}) {
        // Both panes get the zoom before the band is drawn, because one band made in pane 0 has to
        // fill in the rectangles of both.
        for (const int32_t pane : {0, 1}) SETSCREENZOOMVALUE(pane, zoom);
        clearBlock();
        ASSERT_EQ(band({2, 1, 2}, {4, 1, 4}), 0);
        const HighlightArea& area = Program().CurrentHighlightArea;
        for (const int32_t pane : {0, 1}) {
            EXPECT_EQ(asArray(area.areaRects[pane]), expectedArea(pane)) << zoom << " pane " << pane;
            EXPECT_EQ(asArray(area.outlineRects[pane]), expectedArea(pane)) << zoom << " pane " << pane;
        }
    }
    // A zoom change brings the block's rectangles along.
    for (const int32_t pane : {0, 1}) {
        SETSCREENZOOMVALUE(pane, 1.0f);
        // The block selected at zoom 0.5 is still in place. The sync comes after its pane's zoom
        // is set, since expectedArea measures at the new zoom.
        editing::SyncHighlightWithSelectedObject(pane);
        EXPECT_EQ(asArray(Program().CurrentHighlightArea.areaRects[pane]), expectedArea(pane)) << "pane " << pane;
    }
    shell::RedrawDiagram();
    // The picture is for viewing only: the result of save is ignored, so a missing folder does not
    // fail the test.
    pane()->grab().save("/tmp/shots/selected-block.png");
}

TEST_F(BlockSelectionTest, PartOfATransformerOrOfAMultiCellSymbolIsRefusedAndNothingStaysSelected) {
    const DiagramSize size{12, 12};
    // The size record and the cell array are both set to 12 by 12 before the two items are placed,
    // so that the two agree.
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(12, 12);
    int32_t rung = 0, column = 0;
    ASSERT_EQ(SETXFMR(4, 0, 0, 2, 1, 2, 0, 0, &rung, &column), 0);
    int32_t symbol = 0, firstRung = 0, firstColumn = 0;
    const std::string strip = TRELLISANDE_DATA_FOLDER "/Terminal Strips/6 Position Terminal Strip.TIO";
    ASSERT_EQ(LOADMULTICELLSYMBOLDATAFILE(strip.c_str(), 2, 8, 2, &symbol, &firstRung, &firstColumn), 0);
    const std::string transformerText =
        "A transformer has been partially selected. To include a transformer, make sure all of the transformer is in "
        "the selected area, including the connecting wires. If you do not want the transformer included make sure "
        "that none of it falls into the selected area.";
    const std::string stripText = "The 6 Position Terminal Strip has been only partially selected. To be included, "
                                  "make sure the entire item is in the selected area.";
    struct Case {
        const char* name;
        Cell from, to;
        int32_t result;
        std::string message;
    };
    // The cells come from the rung and column the two placing calls returned. Only the band that
    // reaches from cell 1,1,1 past the transformer's far side takes in its wires too, and it alone
    // returns 0.
    const Case cases[] = {
        {"part of the transformer", {rung, 0, column}, {rung, 0, column}, 1, transformerText},
        {"the whole transformer with its wires", {1, 1, 1}, {rung + 1, 1, column + 4}, 0, ""},
        {"part of the terminal strip", {firstRung, 1, firstColumn}, {firstRung, 1, firstColumn}, 1, stripText},
    };
    for (const Case& c : cases) {
        clearBlock();
        const size_t before = m_messages.requests().size();
        EXPECT_EQ(band(c.from, c.to), c.result) << c.name;
        // Counts just this case's messages. The assertion is fatal so that back() below can't read
        // an empty list or a message left by an earlier case.
        ASSERT_EQ(m_messages.requests().size() - before, c.message.empty() ? 0u : 1u) << c.name;
        if (c.message.empty()) continue;
        EXPECT_EQ(m_messages.requests().back().text, c.message) << c.name;
        EXPECT_EQ(m_messages.requests().back().style, MB_OK | MB_ICONASTERISK) << c.name;
        EXPECT_EQ(m_messages.requests().back().caption, "The Trellisande") << c.name;
    }
    // Through the panes: the dispatch clears a refused band.
    clearBlock();
    const size_t before = m_messages.requests().size();
    const PaneRect part = symbolBox(0, {rung, 0, column});
    const QPoint start = emptyPointBefore({rung, 0, column});
    // The drag presses on an empty point and ends at the lower-right corner of one transformer
    // cell, so the band covers part of the transformer. Exactly one message is expected, though
    // the script holds the button for several reads.
    play({{1, {}, pane(), start, 2}, {1, {}, pane(), QPoint(part.right, part.bottom), 8}});
    tickThroughScript();
    EXPECT_EQ(m_messages.requests().size() - before, 1u);
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0);
    EXPECT_EQ(GETLADINDEXHIGHLIGHT(2, 1, 2), 0);
}

TEST_F(BlockSelectionTest, AHitCountsEveryEdgeAddsTheScrollAndNeverTheInactivePane) {
    HighlightArea area{};
    // The area spans x 10 to 110 and the outline 200 to 300, so they don't overlap and the result
    // tells which one was hit: 1 for the area, 2 for the outline, 0 for neither.
    const int32_t areaRect[4] = {10, 20, 110, 120};
    const int32_t outline[4] = {200, 20, 300, 120};
    std::copy_n(areaRect, 4, area.areaRects[0]);
    std::copy_n(outline, 4, area.outlineRects[0]);
    std::copy_n(areaRect, 4, area.areaRects[1]);
    area.paneInactive[1] = 1;
    struct Case {
        const char* name;
        int32_t pane;
        QPoint point, scroll;
        int32_t hit;
    };
    // In the scroll case 100,10 plus 10,10 is 110,20, the area's upper-right corner; unscrolled, y
    // = 10 would lie above it. The inactive pane's point 50,50 is well inside its area, so only
    // the flag can make it miss.
    const Case cases[] = {
        {"the outline's left edge", 0, {200, 50}, {}, 2},
        {"the outline's lower right corner", 0, {300, 120}, {}, 2},
        {"the area's right edge", 0, {110, 50}, {}, 1},
        {"the area's top edge", 0, {50, 20}, {}, 1},
        {"one pixel right of the area", 0, {111, 50}, {}, 0},
        {"one pixel below the outline", 0, {250, 121}, {}, 0},
        {"the scroll is added", 0, {100, 10}, {10, 10}, 1},
        {"an inactive pane", 1, {50, 50}, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editing::HitTestHighlightArea(c.pane, area, c.point, c.scroll.x(), c.scroll.y()), c.hit) << c.name;
    }
}

TEST_F(BlockSelectionTest, ACellIsScrolledIntoViewInShrinkingStepsUpToTheMaximum) {
    SIZELADINDEXARRAY(6, 60);
    const int32_t overlap = GETDISPLAYOVERLAPSIZE(0);
    // A cell and a pane width at which the cell lies 2,345 pixels past the comfortable place.
    Cell far{};
    int32_t width = 0;
    for (int32_t column = 20; column <= 60 && width == 0; ++column) {
        const PaneRect box = symbolBox(0, {2, 1, column});
        for (int32_t w = 500; w <= 900 && width == 0; ++w) {
            // Searches for a distance of exactly 2345. With an overlap of 20 and w = 600 this is
            // box.right + 270 - 560, so the cell's right edge would have to be 2635. Two more
            // pixels of width lower the result by one.
            if (box.right + (w - 3 * overlap) / 2 - (w - 2 * overlap) == 2345) width = w;
        }
        // Both loops stop once a width is found, so far keeps the column that matched.
        far = {2, 1, column};
    }
    ASSERT_GT(width, 0);
    pane()->setGeometry(0, 0, width, 480);
    QScrollBar* bar = m_window->HScrollWindow[0];
    std::vector<int> values;
    QObject::connect(bar, &QScrollBar::valueChanged, [&values](int value) { values.push_back(value); });
    // Leaves room beyond 2345, so the bar's own limit doesn't shorten the steps of the first run.
    bar->setMaximum(5000);

    editing::ScrollCellIntoView(0, 2, 1, 2);
    EXPECT_TRUE(values.empty()) << "a cell in the comfort rectangle scrolls nothing";

    editing::ScrollCellIntoView(0, far[0], far[1], far[2]);
    std::vector<int> steps;
    for (size_t k = 0; k < values.size(); ++k) steps.push_back(values[k] - (k == 0 ? 0 : values[k - 1]));
    // 2345 is covered as 3 x 500, 8 x 100, 4 x 10 and 5. After three large steps 845 remain, and
    // from there the steps are 100 although another 500 would still fit.
    std::vector<int> expected(3, 500);
    expected.insert(expected.end(), 8, 100);
    expected.insert(expected.end(), 4, 10);
    expected.push_back(5);
    EXPECT_EQ(steps, expected);

    values.clear();
    bar->setValue(0);
    // Moving the bar back to 0 reports a change itself, and that entry must not count as a step of
    // the next run.
    values.clear();
    bar->setMaximum(1200);
    editing::ScrollCellIntoView(0, far[0], far[1], far[2]);
    // The third step would reach 1500 but is held at 1200, and the scrolling ends there although
    // the cell has not reached its place.
    EXPECT_EQ(values, (std::vector<int>{500, 1000, 1200})) << "the maximum stops it";
}

TEST_F(BlockSelectionTest, TheBandScrollsAtTheRightEdgeKeepingItsStartAndThenDeleteRemovesTheBlock) {
    SIZELADINDEXARRAY(6, 60);
    testing_support::putWire(2, 1, 2);
    testing_support::putWire(2, 1, 3);
    QScrollBar* bar = m_window->HScrollWindow[0];
    bar->setMaximum(3000);
    std::vector<int> values;
    QObject::connect(bar, &QScrollBar::valueChanged, [&values](int value) { values.push_back(value); });
    const int32_t overlap = GETDISPLAYOVERLAPSIZE(0);
    const PaneRect first = symbolBox(0, {2, 1, 2});
    const QPoint start = emptyPointBefore({2, 1, 2});
    // The point lies one pixel inside the strip of overlap width at the pane's right side, and
    // both points share one height, so the drag moves sideways along it.
    const QPoint edge(pane()->width() - overlap - 1, first.bottom);
    const QPoint beyond(pane()->width() + 10, first.bottom);
    // Each pass of the band's drag loop reads the buttons once.
    play({{1, {}, pane(), start, 1}, {1, {}, pane(), edge, 4}, {1, {}, pane(), beyond, 1}, {1, {}, nullptr, {}, 2}});
    PanePoint corner1{}, corner2{};
    editing::TrackRubberBand(0, 0, start, 1, 0, 0, 32767, 32767, corner1, corner2);
    std::vector<int> steps;
    for (size_t k = 0; k < values.size(); ++k) steps.push_back(values[k] - (k == 0 ? 0 : values[k - 1]));
    // The first of the eight scripted reads, at the start point, scrolls nothing; the other seven
    // give these steps. They add up to 43, the scroll contained in the second corner below.
    EXPECT_EQ(steps, (std::vector<int>{3, 3, 3, 3, 25, 3, 3})) << "3 a pass on the edge, 25 past it, then the edge again";
    EXPECT_EQ(corner1.x, start.x()) << "the start corner keeps its diagram point";
    EXPECT_EQ(corner1.y, start.y());
    // Corners are diagram points: the pane point plus the scroll. The start was pressed at scroll
    // 0, so its pane point and diagram point are the same.
    EXPECT_EQ(corner2.x, edge.x() + bar->value());

    // A press on the edge scrolls at once: the band is given up and its corners are the start.
    bar->setValue(0);
    play({{1, {}, pane(), edge, 3}});
    editing::TrackRubberBand(0, 0, edge, 1, 0, 0, 32767, 32767, corner1, corner2);
    // Both corners still hold the previous drag's values before the call, so finding the pressed
    // point in them shows that they were written again.
    EXPECT_EQ(std::vector<int32_t>({corner1.x, corner1.y, corner2.x, corner2.y}),
              std::vector<int32_t>({edge.x(), edge.y(), edge.x(), edge.y()}));
    EXPECT_EQ(bar->value(), 0);

    // A band over the two wires, then Delete.
    bar->setValue(0);
    play({{1, {}, pane(), start, 2}, {1, {}, pane(), QPoint(symbolBox(0, {2, 1, 3}).right, first.bottom), 8}});
    tickThroughScript();
    ASSERT_EQ(Program().CurrentHighlightArea.set, 1);
    // Lets the Delete key go up as soon as events are processed, so a wait for its release ends on
    // the first pass.
    Program().seams.ProcessEvents = [] { platform::user::setKeyDown(VK_DELETE, false); };
    platform::user::setKeyDown(VK_DELETE, true);
    editing::TrackDiagramMouse();
    EXPECT_EQ(std::vector<int32_t>({GETLADINDEXSYMBOLPTR(2, 1, 2), GETLADINDEXSYMBOLPTR(2, 1, 3)}),
              std::vector<int32_t>({0, 0}));
}

} // namespace
