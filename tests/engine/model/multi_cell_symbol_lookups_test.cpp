// Multi-cell symbols through their exports: the block's cells, coordinates
// for each placement type, one object, outlines, lookups by point, cell and
// text box, the room test and place search, highlight and position bits.

#include "tests/engine/geometry/geometry_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace multi_cell_symbol_lookups_test {

namespace {

using geometry_testing::GeometryFixture;

// Everything not set here stays zero, object ranges included, so the symbol has no objects until a
// test gives it some. Width counts cell columns, but height counts rungs below the first: height 1
// at rung 2 covers rungs 2 and 3.
MultiCellSymbol blockAt(int32_t rung, int32_t column, int32_t width, int32_t height) {
    MultiCellSymbol symbol{};
    symbol.firstRung = rung;
    symbol.firstColumn = column;
    symbol.width = width;
    symbol.height = height;
    return symbol;
}

// Side 0 is a rung's vertical cell, which lies above the side 1 cell of the same rung.
struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
};

std::string named(const Cell& c) {
    return "(" + std::to_string(c.rung) + "," + std::to_string(c.side) + "," + std::to_string(c.column) + ")";
}

// The fixture gives each test a grid of 6 rungs and 7 columns. A test places blocks, then asks the
// lookups about them. Expected pixels come from the cell box exports of the same pane instead of
// fixed numbers, so they follow the pane's zoom and sizes.
class MultiCellSymbolLookups : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(6, 7);
        // Pane 0 as the reference geometry at zoom 1.
        SETSCREENZOOMVALUE(0, 1.0f);
    }

    // Appends the symbol and marks its block's cells -4.
    static int32_t place(const MultiCellSymbol& symbol) {
        // Symbols are numbered from 1; the floor of 1 gives a valid first number even if the bound
        // of an empty array reads below 0.
        const int32_t n = std::max(GETUBMULTICELLSYMBOLS() + 1, 1);
        // The 1 keeps the symbols already there, which the tests with two blocks rely on.
        EXPECT_EQ(SIZEMULTICELLSYMBOLARRAY(n, 1), 1);
        SETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
        for (const Cell& c : cellsOf(symbol)) SETLADINDEXSYMBOLPTR(c.rung, c.side, c.column, -4);
        return n;
    }

    // The block in the walk's order.
    static std::vector<Cell> cellsOf(const MultiCellSymbol& s) {
        // The first rung gives no side 0 cells, as these lie above the block, and later rungs give
        // one more side 0 cell than side 1 cells. A block at (2, 3) of width 2 and height 1 gives
        // seven: (2,1,3), (2,1,4), (3,0,3), (3,0,4), (3,0,5), (3,1,3), (3,1,4).
        std::vector<Cell> cells;
        for (int32_t rung = s.firstRung; rung <= s.firstRung + s.height; ++rung) {
            if (rung != s.firstRung) {
                for (int32_t c = s.firstColumn; c <= s.firstColumn + s.width; ++c) cells.push_back({rung, 0, c});
            }
            for (int32_t c = s.firstColumn; c < s.firstColumn + s.width; ++c) cells.push_back({rung, 1, c});
        }
        return cells;
    }

    // The -7 filling shows when the export left the rectangle alone, as it does for a symbol that
    // does not exist.
    static PaneRect outline(int32_t pane, int32_t symbol) {
        PaneRect rect{-7, -7, -7, -7};
        GETMULTICELLSYMBOLOUTLINERECT(pane, symbol, &rect);
        return rect;
    }
};

TEST_F(MultiCellSymbolLookups, APositionBelongsToTheBlockThatHoldsTheCell) {
    place(blockAt(2, 3, 2, 1));
    for (const Cell& c : {Cell{2, 1, 3}, Cell{2, 1, 4}, Cell{3, 1, 3}, Cell{3, 1, 4}, Cell{3, 0, 3}, Cell{3, 0, 4},
                          Cell{3, 0, 5}}) {
        EXPECT_EQ(GETMULTICELLSYMBOLIDFROMPOSITION(c.rung, c.side, c.column), 1) << named(c);
    }
    // Near misses around the block: the vertical cells above rung 2, the columns and rungs next to
    // it, and a side 2 that no cell has.
    for (const Cell& c : {Cell{2, 0, 3}, Cell{2, 0, 4}, Cell{2, 1, 5}, Cell{3, 1, 5}, Cell{4, 0, 3}, Cell{3, 0, 6},
                          Cell{2, 1, 2}, Cell{3, 2, 3}, Cell{1, 1, 3}}) {
        EXPECT_EQ(GETMULTICELLSYMBOLIDFROMPOSITION(c.rung, c.side, c.column), 0) << named(c);
    }
}

TEST_F(MultiCellSymbolLookups, OverlappingOutlinesGiveTheLowerSymbolEdgesAndScrollIncluded) {
    place(blockAt(2, 2, 2, 2));
    place(blockAt(3, 3, 2, 2));  // overlaps the first's lower right
    const PaneRect first = outline(0, 1);
    const PaneRect second = outline(0, 2);
    // The two checks prove that the outlines really overlap; without that, the points below could
    // not show which symbol wins.
    ASSERT_LT(second.left, first.right);
    ASSERT_LT(second.top, first.bottom);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, second.left, second.top, 0, 0), 1);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.right, first.bottom, 0, 0), 1);
    // One pixel past the first outline's right edge the lower number no longer holds the point, so
    // the second symbol is found.
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.right + 1, first.bottom, 0, 0), 2);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, second.right, second.bottom, 0, 0), 2);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, second.right + 1, second.bottom, 0, 0), 0);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.left, first.top, 0, 0), 1);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.left - 1, first.top, 0, 0), 0);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.left, first.top - 1, 0, 0), 0);
    // Scrolled by (30, 40) the outline lies 30 left and 40 up.
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.left - 30, first.top - 40, 30, 40), 1);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, first.left - 31, first.top - 40, 30, 40), 0);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(0, second.right - 30, second.bottom - 40, 30, 40), 2);
    EXPECT_EQ(GETMULTICELLSYMBOLIDFROMXY(5, first.left, first.top, 0, 0), 0) << "no such pane";
}

// x and y of each placement type against the cell boxes of the pane.
TEST_F(MultiCellSymbolLookups, CoordinatesFollowTheCellBoxesAtEachZoom) {
    for (const float zoom : {1.0f, 0.5f}) {
        SETSCREENZOOMVALUE(0, zoom);
        DisplayStructure d{};
        SymbolSizeStructure s{};
        // Both structures are read again after the zoom is set, because the cell boxes depend on
        // it.
        GETDLLDISPLAYSTRUCTURE(&d, 0);
        GETDLLSYMBOLSIZESTRUCTURE(&s, 0);
        const int32_t c = 2, w = 3, r = 2, h = 2, k = 2, p = 3;
        // zoom x p + base, halves to even.
        const auto at = [&](int32_t base) { return static_cast<int32_t>(std::nearbyint(zoom * p + base)); };
        const std::array<int32_t, 5> xs{GETSYMBOLLC(&d, &s, c + k - 1, 0), GETSYMBOLRC(&d, &s, c + k, 0),
                                        s.wireOffset + GETSYMBOLLC(&d, &s, c + k - 1, 1),
                                        GETSYMBOLLC(&d, &s, c, 0) +
                                            (GETSYMBOLRC(&d, &s, c + w, 0) - GETSYMBOLLC(&d, &s, c, 0)) / 2,
                                        0};
        // The rungs swap the sides: edges come from side 1 and the wire position from side 0. The
        // wire type also takes rung 2 + 2 = 4, where x takes column 3, since a rung's vertical
        // cell lies above it.
        const std::array<int32_t, 5> ys{GETSYMBOLUR(&d, &s, r + k - 1, 1), GETSYMBOLLR(&d, &s, r + k, 1),
                                        s.wireOffset + GETSYMBOLUR(&d, &s, r + k, 0),
                                        GETSYMBOLUR(&d, &s, r, 1) +
                                            (GETSYMBOLLR(&d, &s, r + h, 1) - GETSYMBOLUR(&d, &s, r, 1)) / 2,
                                        0};
        for (int32_t type = 1; type <= 5; ++type) {
            const size_t i = static_cast<size_t>(type - 1);
            // The fifth entry is tried with type 9, which stands for a type outside 1 to 4 and
            // must fall back to base 0.
            const int32_t placementType = type == 5 ? 9 : type;
            EXPECT_EQ(GETMULTICELLSYMBOLX(0, c, w, p, k, placementType), at(xs[i])) << zoom << " type " << type;
            EXPECT_EQ(GETMULTICELLSYMBOLY(0, r, h, p, k, placementType), at(ys[i])) << zoom << " type " << type;
        }
        if (zoom == 0.5f) {
            // 1.5 from an even and from an odd base: both go to the even neighbour.
            EXPECT_EQ(GETMULTICELLSYMBOLX(0, 1, 1, 3, 0, 0), 2);
            // 0.5 x 5 is 2.5 and gives 2; rounding halves up would give 3.
            EXPECT_EQ(GETMULTICELLSYMBOLX(0, 1, 1, 5, 0, 0), 2);
            EXPECT_EQ(GETMULTICELLSYMBOLY(0, 1, 1, -3, 0, 0), -2);
        }
    }
    EXPECT_EQ(GETMULTICELLSYMBOLX(3, 1, 1, 5, 1, 1), 0) << "no such pane";
}

TEST_F(MultiCellSymbolLookups, OneObjectIsPlacedForAnyPane) {
    // The panes now differ in zoom, so a result computed for the wrong pane would show.
    SETSCREENZOOMVALUE(1, 0.5f);
    MultiCellSymbol symbol = blockAt(2, 2, 2, 1);
    symbol.objectRanges[0] = {1, 1};
    symbol.objectRanges[3] = {2, 2};
    place(symbol);
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 2), 1);
    ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(2, 0), 1);
    // The first four entries are x1, y1, x2 and y2. For a body object each holds an offset, a cell
    // number within the block and a placement type, in the order the coordinate exports take them:
    // {4, 1, 1} is offset 4 in cell 1 with type 1.
    const MultiCellSymbolObjectInfo body{{4, 1, 1}, {0, 1, 1}, {-4, 2, 2}, {0, 1, 2}, 0};
    // For an item the same triples mean pixels, cell sizes and line lengths. {4, 0, -1} is 4
    // scaled pixels less one horizontal line length, and {3, 1, 0} is one cell height plus 3
    // scaled pixels.
    const MultiCellSymbolObjectInfo item{{4, 0, -1}, {3, 1, 0}, {-2, 0, 0}, {0, 0, 0}, 1};
    for (const auto& [n, info] : {std::pair{1, body}, std::pair{2, item}}) {
        DrawingObject object{};
        object.kind = 3;
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
    }
    const auto corners = [](int32_t n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        return std::array{object.values[0], object.values[1], object.values[2], object.values[3]};
    };
    for (const int32_t pane : {0, 1, 2}) {
        // The last argument selects the reading of the triples: 0 places the object against the
        // block, 1 relative to a cell. The corners overwrite those of the previous pane, so they
        // are checked before the next call.
        SETMULTICELLSYMBOLOBJECTVALUES(pane, 1, 1, 0);
        EXPECT_EQ(corners(1),
                  (std::array{GETMULTICELLSYMBOLX(pane, 2, 2, 4, 1, 1), GETMULTICELLSYMBOLY(pane, 2, 1, 0, 1, 1),
                              GETMULTICELLSYMBOLX(pane, 2, 2, -4, 2, 2), GETMULTICELLSYMBOLY(pane, 2, 1, 0, 1, 2)}))
            << pane;
        SETMULTICELLSYMBOLOBJECTVALUES(pane, 1, 2, 1);
        DisplayStructure d{};
        SymbolSizeStructure s{};
        GETDLLDISPLAYSTRUCTURE(&d, pane);
        GETDLLSYMBOLSIZESTRUCTURE(&s, pane);
        const float zoom = GETSCREENZOOMVALUE(pane);
        const auto round = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
        const int32_t x1 = round(zoom * 4.0 - s.horizontalLineLength), x2 = round(zoom * -2.0);
        const int32_t y1 = round(d.cellHeight + zoom * 3.0), y2 = 0;
        // The corners are expected sorted, because a kind 3 object has its first corner top-left.
        // Here y1 is positive and y2 is 0, so the two y values change places.
        EXPECT_EQ(corners(2), (std::array{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}))
            << pane;
    }
    // These are the corners left by the last pass, for pane 2. Each call below has one number out
    // of range and must not touch them.
    const std::array<int32_t, 4> before = corners(1);
    SETMULTICELLSYMBOLOBJECTVALUES(0, 2, 1, 0);  // no symbol 2
    SETMULTICELLSYMBOLOBJECTVALUES(0, 1, 3, 0);  // no object 3
    SETMULTICELLSYMBOLOBJECTVALUES(4, 1, 1, 0);  // no pane 4
    EXPECT_EQ(corners(1), before);
}

TEST_F(MultiCellSymbolLookups, OutlinesInEachPaneAndAt100Percent) {
    SETSCREENZOOMVALUE(1, 0.5f);
    place(blockAt(2, 3, 2, 1));
    for (const int32_t pane : {0, 1, 2}) {
        DisplayStructure d{};
        SymbolSizeStructure s{};
        GETDLLDISPLAYSTRUCTURE(&d, pane);
        GETDLLSYMBOLSIZESTRUCTURE(&s, pane);
        const PaneRect r = outline(pane, 1);
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
                  (std::array{GETSYMBOLLC(&d, &s, 3, 0), GETSYMBOLUR(&d, &s, 2, 1), GETSYMBOLRC(&d, &s, 5, 0),
                              GETSYMBOLLR(&d, &s, 3, 1)}))
            << pane;
    }
    const PaneRect untouched = outline(0, 2);
    EXPECT_EQ(untouched.left, -7) << "no symbol 2";

    place(blockAt(4, 1, 1, 1));
    SETMULTICELLSYMBOLOUTLINERECT(2);
    MultiCellSymbol first{}, second{};
    GETMULTICELLSYMBOLSTRUCTURE(1, &first);
    GETMULTICELLSYMBOLSTRUCTURE(2, &second);
    // The outline of symbol 1 was asked for above in three panes, yet its stored one is still 0:
    // that export hands out a rectangle without storing it.
    EXPECT_EQ(first.outline[0], 0) << "only the symbol asked for";
    // Pane 2 is the reference for the stored outline, whatever zoom the other panes have.
    const PaneRect reference = outline(2, 2);
    EXPECT_EQ((std::array{second.outline[0], second.outline[1], second.outline[2], second.outline[3]}),
              (std::array{reference.left, reference.top, reference.right, reference.bottom}));
    EXPECT_EQ(second.outlineCopy[3], reference.bottom);
    SETALLMULTICELLSYMBOLOUTLINERECTS();
    // The structure is a copy taken earlier, so it must be fetched again to show the new outline.
    GETMULTICELLSYMBOLSTRUCTURE(1, &first);
    EXPECT_EQ(first.outline[2], outline(2, 1).right);
}

TEST_F(MultiCellSymbolLookups, TheTextBoxUnderThePointIsTheFirstFramedOne) {
    MultiCellSymbol symbol = blockAt(2, 2, 2, 2);
    // The ranges are inclusive. The boxes of range 0 are placed against the block, the one of
    // range 1 relative to a cell.
    symbol.objectRanges[0] = {1, 3};
    symbol.objectRanges[1] = {4, 4};
    place(symbol);
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 4), 1);
    ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(4, 0), 1);
    // 1: an unframed box, 2: a rectangle, 3: a framed box over the same
    // place, 4: a framed item box at cell-relative (0, 0)..(20, 10).
    const MultiCellSymbolObjectInfo whole{{0, 1, 1}, {0, 1, 1}, {0, 2, 2}, {0, 2, 2}, 0};
    const MultiCellSymbolObjectInfo small{{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {10, 0, 0}, 0};
    // Each row gives object number, kind, frame value and placement. Objects 1 and 2 lie over the
    // same place as 3 but must be passed over: 1 has no frame, and 2 has one but is not of kind
    // 10.
    const std::tuple<int32_t, int32_t, int32_t, MultiCellSymbolObjectInfo> objects[] = {
        {1, 10, 0, whole}, {2, 3, 1, whole}, {3, 10, 1, whole}, {4, 10, 1, small}};
    for (const auto& [n, kind, frame, info] : objects) {
        DrawingObject object{};
        object.kind = kind;
        object.values[9] = frame;
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
    }
    const PaneRect r = outline(0, 1);
    // This is the block's top left corner, so a point 5 pixels in lies inside the three large
    // boxes.
    const int32_t x = GETMULTICELLSYMBOLX(0, 2, 2, 0, 1, 1), y = GETMULTICELLSYMBOLY(0, 2, 2, 0, 1, 1);
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 1, x + 5, y + 5, 0, 0), 3);
    // The scroll is added to the point: x - 5 + 10 is again x + 5.
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 1, x - 5, y - 5, 10, 10), 3) << "scrolled";
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 1, r.right, r.bottom, 0, 0), 3) << "edges included";
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 1, r.right + 1, r.bottom, 0, 0), 0);
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 1, 20, 10, 0, 0), 4) << "an item box is cell-relative";
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 1, 21, 10, 0, 0), 0);
    EXPECT_EQ(GETMULTICELLSYMBOLTEXTBOXID(0, 2, x + 5, y + 5, 0, 0), 0) << "no symbol 2";
}

TEST_F(MultiCellSymbolLookups, RoomNeedsTheWholeBlockInTheGridAndEmpty) {
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(1, 1, 6, 5), -1);
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(1, 1, 7, 5), 0) << "column line C+W beyond the grid";
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(1, 1, 6, 6), 0) << "rung line R+H beyond the grid";
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(0, -3, 6, 5), -1) << "rung and column below 1 count as 1";
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(2, 2, 6, 1), 0);
    SETLADINDEXLTLINE(3, 0, 5, 1);  // a vertical cell inside a block at (2, 3, 2, 1)
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(2, 3, 2, 1), 0);
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(2, 3, 1, 1), -1) << "column line 5 is outside a width of 1";
    // The line at (3, 0, 5) is still set, but with rung 3 as its first rung the block no longer
    // takes in that cell.
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(3, 3, 2, 1), -1) << "the vertical cells of rung R lie above";
    SETLADINDEXRBLINE(4, 1, 4, 1);
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(3, 3, 2, 1), 0);
    // The line is cleared first, so that the symbol pointer set next is the sole reason for the
    // refusal.
    SETLADINDEXRBLINE(4, 1, 4, 0);
    SETLADINDEXSYMBOLPTR(3, 1, 4, 7);
    EXPECT_EQ(ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(3, 3, 2, 1), 0);
}

TEST_F(MultiCellSymbolLookups, ThePlaceSearchLooksForwardThenBack) {
    // The start values lie outside the grid, so a place that was never written would be noticed.
    int32_t rung = -9, column = -9;
    EXPECT_EQ(GETSTARTINGPOSITIONFORMULTICELLSYMBOL(2, 3, 2, 1, &rung, &column), 1);
    EXPECT_EQ((std::array{rung, column}), (std::array{2, 3}));
    // Something at (2, 1, 3) pushes the block one column on.
    SETLADINDEXSYMBOLPTR(2, 1, 3, 7);
    // Columns 3 and 4 are no longer free together, while 4 and 5 are.
    EXPECT_EQ(GETSTARTINGPOSITIONFORMULTICELLSYMBOL(2, 3, 2, 1, &rung, &column), 1);
    EXPECT_EQ((std::array{rung, column}), (std::array{2, 4}));
    // From the last place that fits forward, a full rung sends it back up.
    for (int32_t c = 1; c <= 7; ++c) SETLADINDEXSYMBOLPTR(5, 1, c, 7);
    // (rung lines 4 and 5 of a block at rung 4 reach it too).
    EXPECT_EQ(GETSTARTINGPOSITIONFORMULTICELLSYMBOL(5, 5, 2, 1, &rung, &column), 1);
    // A block of height 1 at rung 4 or 5 touches the full rung 5, and one at rung 6 would need
    // rung 7, so rung 3 is the nearest that fits. Column 5 can stay, as 5 + 2 is the last column
    // line, 7.
    EXPECT_EQ((std::array{rung, column}), (std::array{3, 5}));
    // A start beyond the grid searches back from the grid's end.
    EXPECT_EQ(GETSTARTINGPOSITIONFORMULTICELLSYMBOL(40, 40, 2, 1, &rung, &column), 1);
    EXPECT_EQ((std::array{rung, column}), (std::array{3, 5}));
}

TEST_F(MultiCellSymbolLookups, ThePlaceSearchOnAFullDiagramLeavesTheOutsAlone) {
    // Filling the side 1 cells is enough, since every block takes at least one of them in its
    // first rung.
    for (int32_t r = 1; r <= 6; ++r) {
        for (int32_t c = 1; c <= 7; ++c) SETLADINDEXSYMBOLPTR(r, 1, c, -1);
    }
    int32_t rung = 17, column = 19;
    EXPECT_EQ(GETSTARTINGPOSITIONFORMULTICELLSYMBOL(1, 1, 1, 1, &rung, &column), 0);
    EXPECT_EQ((std::array{rung, column}), (std::array{17, 19}));
    EXPECT_EQ(GETSTARTINGPOSITIONFORMULTICELLSYMBOL(1, 1, 9, 9, &rung, &column), 0) << "too large for the grid";
    EXPECT_EQ((std::array{rung, column}), (std::array{17, 19}));
}

TEST_F(MultiCellSymbolLookups, AWholeSymbolIsHighlightedOnlyWhenEveryCellIs) {
    const MultiCellSymbol symbol = blockAt(2, 2, 2, 2);
    place(symbol);
    const std::vector<Cell> cells = cellsOf(symbol);
    for (const Cell& c : cells) SETLADINDEXHIGHLIGHT(c.rung, c.side, c.column, 1);
    EXPECT_EQ(ISENTIREMULTICELLSYMBOLHIGHLIGHTED(1), -1);
    // One cell at a time is cleared and then restored, so each of the twelve cells, vertical ones
    // included, is shown to count by itself.
    for (const Cell& c : cells) {
        SETLADINDEXHIGHLIGHT(c.rung, c.side, c.column, 0);
        EXPECT_EQ(ISENTIREMULTICELLSYMBOLHIGHLIGHTED(1), 0) << named(c);
        SETLADINDEXHIGHLIGHT(c.rung, c.side, c.column, 1);
    }
    EXPECT_EQ(ISENTIREMULTICELLSYMBOLHIGHLIGHTED(2), 0) << "no symbol 2";
    MultiCellSymbol outside = blockAt(5, 6, 4, 4);
    SETMULTICELLSYMBOLSTRUCTURE(1, &outside);
    EXPECT_EQ(ISENTIREMULTICELLSYMBOLHIGHLIGHTED(1), 0) << "cells beyond the grid are not highlighted";
}

TEST_F(MultiCellSymbolLookups, PositionBitsCountTheFarLinesAsMiddle) {
    place(blockAt(2, 2, 3, 3));  // columns 2..4 (lines 2..5), rung lines 2..5
    int32_t symbol = -1;
    // The low bits give the column: 0x01 first, 0x02 middle, 0x04 last. The next three give the
    // rung: 0x08 first, 0x10 middle, 0x20 last. In this block the last column is 4 and the last
    // rung 4; the lines at 5 count as middle.
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(2, 1, 2, &symbol), 0x01 | 0x08);
    EXPECT_EQ(symbol, 1);
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(2, 1, 4, &symbol), 0x04 | 0x08);
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(4, 1, 3, &symbol), 0x02 | 0x20);
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(3, 0, 5, &symbol), 0x02 | 0x10) << "column line C+W";
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(5, 0, 2, &symbol), 0x01 | 0x10) << "rung R+H";
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(5, 1, 2, &symbol), 0x01 | 0x10);
    // The reset shows that a cell outside the block leaves the output as it was.
    symbol = -1;
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(2, 0, 2, &symbol), 0) << "above the block";
    EXPECT_EQ(symbol, -1);
    SETLADINDEXSYMBOLPTR(1, 1, 6, -4);  // a -4 cell in no block
    // The -4 mark alone is enough for an answer: with no block to measure against, both directions
    // read as middle and the symbol number is set to 0.
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(1, 1, 6, &symbol), 0x02 | 0x10);
    EXPECT_EQ(symbol, 0);
    // The symbol output may be null; the bits are the same as in the first check.
    EXPECT_EQ(ISCELLPARTOFMULTICELLSYMBOL(2, 1, 2, nullptr), 0x09);

    symbol = -1;
    // The two answers for column 3 differ in the rung bits. Side 0 cells of the block begin at
    // rung 3, a middle rung, while side 1 cells begin at rung 2, its first.
    EXPECT_EQ(DOESCOLUMNINTERSECTMULTICELLSYMBOL(3, 0, &symbol), 0x02 | 0x10);
    EXPECT_EQ(symbol, 1);
    EXPECT_EQ(DOESCOLUMNINTERSECTMULTICELLSYMBOL(3, 1, &symbol), 0x02 | 0x08);
    EXPECT_EQ(DOESCOLUMNINTERSECTMULTICELLSYMBOL(7, 0, &symbol), 0);
    // A rung meets the block first at column 2, hence the first-column bit in both answers. Rung 4
    // is the last, R + H - 1, and gives 0x20.
    EXPECT_EQ(DOESRUNGINTERSECTMULTICELLSYMBOL(3, 0, &symbol), 0x01 | 0x10);
    EXPECT_EQ(DOESRUNGINTERSECTMULTICELLSYMBOL(4, 1, &symbol), 0x01 | 0x20);
    EXPECT_EQ(DOESRUNGINTERSECTMULTICELLSYMBOL(6, 1, &symbol), 0);
}

} // namespace

} // namespace multi_cell_symbol_lookups_test
