// Multi-cell symbols over the grid: the picture item each edge cell shows
// for the wires around the block, the outline at 100 %, and the objects
// placed in pane 0.

#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/model/multi_cell_symbols.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

// Its own namespace: the file is compiled in one unit with others.
namespace multi_cell_symbols_test {

namespace {

using geometry_testing::GeometryFixture;

constexpr uint8_t kLine = 0x01;
// This value contains the kLine bit as well, so testing that bit alone would take a shortened line
// for a wire.
constexpr uint8_t kShortenedLine = 0x09;

MultiCellSymbol blockAt(int32_t rung, int32_t column, int32_t width, int32_t height) {
    MultiCellSymbol symbol{};
    symbol.firstRung = rung;
    symbol.firstColumn = column;
    symbol.width = width;
    symbol.height = height;
    return symbol;
}

// Each test works on a 4 by 4 grid with one symbol. It places the block, sets lines in the
// neighbouring cells and picture items in the edge cells, runs one pass over the symbols and reads
// back what each cell shows. The pass does not run by itself, so everything must be set before it
// is called.
class MultiCellSymbols : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(4, 4);
    }

    static void place(const MultiCellSymbol& symbol) {
        // The array holds a single symbol, so a second call replaces the first one. The -4 marks
        // of the earlier block stay in the grid.
        ASSERT_EQ(SIZEMULTICELLSYMBOLARRAY(1, 0), 1);
        SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
        for (int32_t rung = symbol.firstRung; rung <= symbol.firstRung + symbol.height; ++rung) {
            for (int32_t column = symbol.firstColumn; column < symbol.firstColumn + symbol.width; ++column) {
                SETLADINDEXSYMBOLPTR(rung, 1, column, -4);
            }
            // The vertical cells of the first rung lie above the block and are not marked. On the
            // other rungs they run one column further than the side 1 cells.
            if (rung == symbol.firstRung) continue;
            for (int32_t column = symbol.firstColumn; column <= symbol.firstColumn + symbol.width; ++column) {
                SETLADINDEXSYMBOLPTR(rung, 0, column, -4);
            }
        }
    }

    // The plain, first-side, second-side and both-sides items of a cell, and the one it shows.
    static void setItems(int32_t rung, int32_t side, int32_t column, std::array<uint8_t, 4> items,
                         uint8_t current = 0) {
        // The cell is read first and written back whole, so that its -4 mark and its lines survive
        // the change of items.
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        cell.testPointPointers[0] = current;
        // Entry 0 is the item shown, so the four choices go to entries 1 to 4.
        for (size_t i = 0; i < items.size(); ++i) cell.testPointPointers[i + 1] = items[i];
        SETLADINDEX(rung, side, column, &cell);
    }

    static int32_t shownItem(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        return cell.testPointPointers[0];
    }
};

// The first side is the left or upper neighbour, the second the right or lower one. One row serves
// for both directions.
struct ItemCase {
    const char* name;
    uint8_t firstSideLine;
    uint8_t secondSideLine;
    std::array<uint8_t, 4> items;  // plain, first side, second side, both sides
    uint8_t shown;
};

// The tests preset the shown item to 7, which is why the row without items expects 7. With wires
// on both sides but no item for that, the first side's item 4 is shown. With a wire on the first
// side and an item for the second alone, the plain item 3 is shown.
const ItemCase kItemCases[] = {
    {"NoWire", 0, 0, {3, 4, 5, 6}, 3},
    {"FirstSide", kLine, 0, {3, 4, 5, 6}, 4},
    {"SecondSide", 0, kLine, {3, 4, 5, 6}, 5},
    {"BothSides", kLine, kLine, {3, 4, 5, 6}, 6},
    {"AShortenedLineIsNoWire", kShortenedLine, 0, {3, 4, 5, 6}, 3},
    {"OnlyAFirstSideItem", kLine, kLine, {3, 4, 0, 0}, 4},
    {"OnlyASecondSideItemWithoutItsWire", kLine, 0, {3, 0, 5, 0}, 3},
    {"NoItemsKeepWhatIsShown", kLine, kLine, {0, 0, 0, 0}, 7},
};

class PictureItems : public MultiCellSymbols, public ::testing::WithParamInterface<ItemCase> {};

// A block one column wide and one rung high at rung 2, column 2: its left
// column sees the wires on both sides, its top row those above and below.
TEST_P(PictureItems, FollowTheWiresAroundTheBlock) {
    const ItemCase& c = GetParam();
    place(blockAt(2, 2, 1, 1));
    // The cell at (2, 1, 2) finds its first side in the right line of column 1 and its second side
    // in the left line of column 3.
    SETLADINDEXRBLINE(2, 1, 1, c.firstSideLine);
    SETLADINDEXLTLINE(2, 1, 3, c.secondSideLine);
    setItems(2, 1, 2, c.items, 7);
    // The vertical cell at (3, 0, 3) looks the same way up and down: at the lower line of rung 2
    // and the upper line of rung 4.
    SETLADINDEXRBLINE(2, 0, 3, c.firstSideLine);
    SETLADINDEXLTLINE(4, 0, 3, c.secondSideLine);
    setItems(3, 0, 3, c.items, 7);

    tr10::model::setAllMultiCellSymbolPictureItemPtrs();

    EXPECT_EQ(shownItem(2, 1, 2), c.shown) << "left column";
    EXPECT_EQ(shownItem(3, 0, 3), c.shown) << "top row";
}

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Wires, PictureItems, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiCellSymbols, TheFarColumnAndRowLookOutwardOnly) {
    // The block covers columns 2 and 3 and rungs 1 to 3. Its right column is therefore 3 with its
    // outer neighbour in column 4, and its bottom row is rung 3 with its outer neighbour in rung
    // 4.
    place(blockAt(1, 2, 2, 2));
    setItems(2, 1, 3, {3, 0, 5, 0});  // right column
    SETLADINDEXLTLINE(2, 1, 4, kLine);
    setItems(3, 0, 2, {3, 0, 5, 0});  // bottom row
    SETLADINDEXLTLINE(4, 0, 2, kLine);
    setItems(1, 1, 2, {3, 4, 5, 6});  // left column, one rung higher
    SETLADINDEXLTLINE(1, 1, 3, kLine);  // a wire inside the block is not the second side

    tr10::model::setAllMultiCellSymbolPictureItemPtrs();

    EXPECT_EQ(shownItem(2, 1, 3), 5);
    EXPECT_EQ(shownItem(3, 0, 2), 5);
    // The line at (1, 1, 3) belongs to a cell of the block, so neither side has a wire and the
    // plain item is shown.
    EXPECT_EQ(shownItem(1, 1, 2), 3);
}

TEST_F(MultiCellSymbols, ABlockOnTheLastRungKeepsItsBottomRowAndOneOutsideTheGridIsLeftAlone) {
    place(blockAt(2, 1, 1, 2));
    setItems(4, 0, 1, {3, 0, 5, 0}, 9);
    SETLADINDEXRBLINE(2, 1, 0, kLine);  // left of column 1: never looked at
    setItems(2, 1, 1, {3, 4, 0, 0}, 9);

    tr10::model::setAllMultiCellSymbolPictureItemPtrs();
    // The block ends on rung 2 + 2 = 4, the last of the grid. There is no rung 5 to look at, so
    // the preset 9 stays.
    EXPECT_EQ(shownItem(4, 0, 1), 9);
    // The change from 9 to 3 shows that the symbol itself was handled. The line at column 0 did
    // not count, otherwise the item would be 4.
    EXPECT_EQ(shownItem(2, 1, 1), 3);

    place(blockAt(3, 1, 1, 2));  // rung lines 3 to 5 of a grid of 4
    setItems(3, 1, 1, {3, 0, 0, 0}, 9);
    tr10::model::setAllMultiCellSymbolPictureItemPtrs();
    // 3 + 2 = 5 is beyond the grid, so the whole symbol is passed over, even its cells on rungs
    // that exist.
    EXPECT_EQ(shownItem(3, 1, 1), 9);
}

TEST_F(MultiCellSymbols, TheOutlineRunsFromTheFirstToTheLastCellsAt100Percent) {
    place(blockAt(1, 2, 2, 3));

    tr10::model::setAllMultiCellSymbolOutlineRects();

    MultiCellSymbol symbol{};
    GETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    const DisplayStructure reference = display(2);
    const SymbolSizeStructure sizes = symbolSizes(2);
    const std::array<int32_t, 4> expected{GETSYMBOLLC(&reference, &sizes, 2, 0), GETSYMBOLUR(&reference, &sizes, 1, 1),
                                          GETSYMBOLRC(&reference, &sizes, 4, 0), GETSYMBOLLR(&reference, &sizes, 4, 1)};
    EXPECT_EQ((std::array{symbol.outline[0], symbol.outline[1], symbol.outline[2], symbol.outline[3]}), expected);
    EXPECT_EQ((std::array{symbol.outlineCopy[0], symbol.outlineCopy[1], symbol.outlineCopy[2], symbol.outlineCopy[3]}),
              expected);
}

TEST_F(MultiCellSymbols, ObjectsArePlacedForPaneZero) {
    const DisplayStructure reference = display(2);
    const SymbolSizeStructure sizes = symbolSizes(2);
    SETSCREENZOOMVALUE(0, 1.0f);
    // Pane 0 takes over the sizes of pane 2, so the expected corners can be worked out from the
    // one set of structures.
    SETDLLDISPLAYSTRUCTURE(&reference, 0);
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    MultiCellSymbol symbol = blockAt(1, 2, 2, 1);
    symbol.objectRanges[0] = {1, 1};
    symbol.objectRanges[1] = {2, 3};
    symbol.objectRanges[2] = {3, 4};  // beyond the three objects
    place(symbol);
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 3), 1);
    ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(3, 0), 1);
    const MultiCellSymbolObjectInfo body{{2, 1, 1}, {3, 1, 1}, {-2, 2, 2}, {-3, 1, 2}, 0};
    // A picture item's x: cell widths, pixels and line lengths.
    const MultiCellSymbolObjectInfo item{{4, 1, 1}, {0, 0, 0}, {-4, 0, 0}, {9, 0, 0}, 0};
    // Objects 2 and 3 share one placement and differ in kind alone, 3 against 2, so a difference
    // in their corners comes from the kind.
    for (const auto& [n, kind, info] : {std::tuple{1, 3, body}, std::tuple{2, 3, item}, std::tuple{3, 2, item}}) {
        DrawingObject object{};
        object.kind = kind;
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
    }

    tr10::model::setAllMultiCellSymbolObjectValues();

    const auto corners = [](int32_t n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        return std::array{object.values[0], object.values[1], object.values[2], object.values[3]};
    };
    EXPECT_EQ(corners(1), (std::array{GETSYMBOLLC(&reference, &sizes, 2, 0) + 2,
                                      GETSYMBOLUR(&reference, &sizes, 1, 1) + 3,
                                      GETSYMBOLRC(&reference, &sizes, 4, 0) - 2,
                                      GETSYMBOLLR(&reference, &sizes, 2, 1) - 3}));
    // The x entry {4, 1, 1} is one cell width, 4 pixels and one line length, at zoom 1.
    const int32_t itemX = reference.cellWidth + 4 + sizes.horizontalLineLength;
    EXPECT_EQ(corners(2), (std::array{-4, 0, itemX, 9})) << "a box has its first corner top-left";
    EXPECT_EQ(corners(3), (std::array{itemX, 0, -4, 9})) << "a line keeps its direction";
    MultiCellSymbol placed{};
    GETMULTICELLSYMBOLSTRUCTURE(1, &placed);
    // The range 3 to 4 reaches past the three objects and is reset to 0, 0 in the stored symbol,
    // while the valid range 2 to 3 stays as it was.
    EXPECT_EQ((std::array{placed.objectRanges[2].first, placed.objectRanges[2].last}), (std::array{0, 0}));
    EXPECT_EQ((std::array{placed.objectRanges[1].first, placed.objectRanges[1].last}), (std::array{2, 3}));
}

} // namespace

} // namespace multi_cell_symbols_test
