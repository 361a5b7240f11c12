// The boxes of a cell: symbol box edges, connecting lines, crossover mark,
// identifier and description boxes, and the edge-inclusive intersection.

#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/geometry/cell_boxes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace geometry_testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Rect = std::array<int32_t, 4>;

namespace {

// Cells 91 x 81 with margins of 95: column line c lies at x = 110 + 90 (c - 1)
// and rung line r at y = 95 + 80 r.
constexpr DisplayStructure kDisplay{91, 81, 0, 0, 95, 95, 95, 95, 95};

// The symbol boxes of the horizontal and the vertical cell of rung 2, column 2.
constexpr PaneRect kHorizontalBox{230, 240, 260, 270};
constexpr PaneRect kVerticalBox{185, 200, 215, 230};

TEST(SymbolBox, EdgesOfEachSide) {
    struct Case {
        int32_t position;  // column for x, rung for y
        int32_t side;
        int32_t left, right, top, bottom;
    };
    const Case cases[] = {
        {1, 0, 95, 125, 120, 150},
        {1, 1, 140, 170, 160, 190},
        {2, 0, 185, 215, 200, 230},
        {2, 1, 230, 260, 240, 270},
        {0, 0, 5, 35, 40, 70},       // column 0 and rung 0 lie before the first
        {2, 2, 230, 260, 240, 270},  // any side but 0 is horizontal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " side " << c.side);
        EXPECT_EQ(GETSYMBOLLC(&kDisplay, &kReferenceSizes, c.position, c.side), c.left);
        EXPECT_EQ(GETSYMBOLRC(&kDisplay, &kReferenceSizes, c.position, c.side), c.right);
        EXPECT_EQ(GETSYMBOLUR(&kDisplay, &kReferenceSizes, c.position, c.side), c.top);
        EXPECT_EQ(GETSYMBOLLR(&kDisplay, &kReferenceSizes, c.position, c.side), c.bottom);
    }
}

TEST(SymbolBox, ScrollsMoveTheBox) {
    PaneRect box{};
    GETSYMBOLBOXXY(&kDisplay, &kReferenceSizes, 2, 1, 3, &box, 50, 20);
    EXPECT_THAT(values(box), ElementsAre(270, 220, 300, 250));
}

TEST(SymbolBox, NullRecordsAreRefused) {
    PaneRect box{1, 2, 3, 4};
    EXPECT_EQ(GETSYMBOLLC(nullptr, &kReferenceSizes, 1, 0), 0);
    GETSYMBOLBOXXY(&kDisplay, nullptr, 2, 1, 3, &box, 0, 0);
    GETLINEXYFROMSYMXY(&kReferenceSizes, 1, 0, nullptr, &box, 0);
    EXPECT_THAT(values(box), ElementsAre(1, 2, 3, 4));
    GETSYMBOLBOXXY(&kDisplay, &kReferenceSizes, 2, 1, 3, nullptr, 0, 0);
}

TEST(CellBoxes, ConnectingLines) {
    struct Case {
        int32_t side, end, widen;
        Rect expected;
    };
    const Case cases[] = {
        {1, 0, 0, {200, 255, 229, 255}},  // ends on the column line at x 200
        {1, 1, 2, {261, 253, 290, 257}},  // to the next column line, widened
        {0, 0, 0, {245, 215, 245, 239}},
        {0, 1, 1, {244, 271, 246, 295}},
    };
    for (const Case& c : cases) {
        PaneRect line{};
        GETLINEXYFROMSYMXY(&kReferenceSizes, c.side, c.end, &kHorizontalBox, &line, c.widen);
        EXPECT_THAT(values(line), ElementsAreArray(c.expected)) << "side " << c.side << " end " << c.end;
    }
}

TEST(CellBoxes, CrossoverMarkCentredOnTheGridPoint) {
    // The grid point right of the horizontal cell is (290, 255).
    struct Case {
        int32_t markSize;
        Rect expected;
    };
    const Case cases[] = {
        {15, {283, 248, 297, 262}},
        {8, {286, 251, 293, 258}},  // the extra pixel goes right and down
        {1, {290, 255, 290, 255}},
    };
    for (const Case& c : cases) {
        PaneRect mark{};
        GETXOVERXYFROMSYMXY(&kReferenceSizes, c.markSize, &kHorizontalBox, &mark);
        EXPECT_THAT(values(mark), ElementsAreArray(c.expected)) << "mark " << c.markSize;
    }
}

TEST(CellBoxes, IdentifierBoxesOfEachSideAndEnd) {
    const FontOptions style = textStyle({-20, 25, 3, 4}, {1, 2, 5, 7}, {30, 9, 11, 13}, {15, 17, 19, 21});
    const PaneRect symbol{100, 200, 130, 230};
    PaneRect box{};
    GETLTBOXIDXYFROMSYMXY(&style, 0, &symbol, &box);
    EXPECT_THAT(values(box), ElementsAre(80, 201, 109, 215));
    GETRBBOXIDXYFROMSYMXY(&style, 0, &symbol, &box);
    EXPECT_THAT(values(box), ElementsAre(125, 202, 133, 218));
    GETLTBOXIDXYFROMSYMXY(&style, 1, &symbol, &box);
    EXPECT_THAT(values(box), ElementsAre(103, 205, 113, 223));
    GETRBBOXIDXYFROMSYMXY(&style, 1, &symbol, &box);
    EXPECT_THAT(values(box), ElementsAre(104, 207, 116, 227));
}

TEST(IntersectRectShort, EdgesCountAndOrderDoesNot) {
    struct Case {
        const char* name;
        PaneRect a;
        PaneRect b;
        int32_t expected;
    };
    const Case cases[] = {
        {"inside", {2, 2, 4, 4}, {0, 0, 10, 10}, -1},
        {"around", {0, 0, 10, 10}, {2, 2, 4, 4}, -1},
        {"sharing the right edge", {0, 0, 10, 10}, {10, 0, 20, 10}, -1},
        {"sharing the bottom edge", {0, 0, 10, 10}, {5, 10, 8, 20}, -1},
        {"one pixel apart across", {0, 0, 10, 10}, {11, 0, 20, 10}, 0},
        {"one pixel apart down", {0, 0, 10, 10}, {5, 11, 8, 20}, 0},
        {"zero-width line inside", {5, 0, 5, 10}, {0, 0, 10, 10}, -1},
        {"zero-width line on the edge", {0, 3, 10, 7}, {10, 0, 10, 20}, -1},
        {"crossing bars", {0, 4, 10, 6}, {4, 0, 6, 10}, -1},
        {"corners given reversed", {10, 10, 0, 0}, {6, 6, 5, 5}, -1},
        {"reversed and apart", {10, 10, 0, 0}, {20, 20, 11, 11}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(INTERSECTRECTSHORT(&c.a, &c.b), c.expected) << c.name;
        EXPECT_EQ(INTERSECTRECTSHORT(&c.b, &c.a), c.expected) << c.name << ", swapped";
    }
    EXPECT_EQ(INTERSECTRECTSHORT(nullptr, &cases[0].b), 0);
}

TEST(IntersectRectShort, PlatformIntersectionLeavesOutRightAndBottom) {
    using tr10::geometry::rectanglesMeet;
    const PaneRect clip{0, 0, 10, 10};
    EXPECT_TRUE(rectanglesMeet({9, 9, 20, 20}, clip));
    EXPECT_FALSE(rectanglesMeet({10, 0, 20, 10}, clip));
    EXPECT_FALSE(rectanglesMeet({5, 0, 5, 10}, clip));   // no width
    EXPECT_FALSE(rectanglesMeet({6, 6, 2, 2}, clip));    // reversed is empty
}

// One description-box case: the cell's side and rung, its neighbours, the
// symbol sizes and the expected box.
struct DescriptionCase {
    const char* name;
    int32_t layout;
    int32_t side;
    int32_t rung;
    tr10::geometry::DescriptionNeighbours cells;
    Rect expected;
    SymbolSizeStructure sizes = kReferenceSizes;
};

class DescriptionBox : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionBox, PlacedByLayoutAndNeighbours) {
    const DescriptionCase& c = GetParam();
    const PaneRect symbol = c.side == 0 ? kVerticalBox : kHorizontalBox;
    const PaneRect previous{1, 111, 2, 222};
    const PaneRect box = tr10::geometry::descriptionBox(c.layout, c.sizes, c.rung, c.side, c.cells, symbol, previous);
    EXPECT_THAT(values(box), ElementsAreArray(c.expected));
}

// Neighbours: (r, 1, c), (r - 1, 1, c), (r, 0, c), (r, 0, c + 1), last column.
constexpr int32_t W = -1;  // wire cell
constexpr int32_t S = 7;   // a symbol

INSTANTIATE_TEST_SUITE_P(
    HorizontalCell, DescriptionBox,
    ::testing::Values(
        DescriptionCase{"layout0_wire", 0, 1, 2, {W, 0, 0, 0, false}, {218, 231, 270, 252}},
        DescriptionCase{"layout0_symbol_grows_to_12", 0, 1, 2, {S, 0, 0, 0, false}, {218, 225, 270, 237}},
        DescriptionCase{"layout0_both_ends_wire", 0, 1, 2, {W, 0, W, W, false}, {203, 231, 286, 252}},
        DescriptionCase{"layout0_left_end_wire", 0, 1, 2, {W, 0, W, 0, false}, {203, 231, 270, 252}},
        DescriptionCase{"layout0_right_end_wire", 0, 1, 2, {W, 0, 0, W, false}, {218, 231, 286, 252}},
        DescriptionCase{"layout0_last_column_grown", 0, 1, 2, {S, 0, 0, 0, true}, {218, 225, 288, 237}},
        DescriptionCase{"layout0_last_column_not_grown", 0, 1, 2, {W, 0, 0, 0, true}, {203, 231, 288, 252}},
        DescriptionCase{"layout0_last_column_grown_wire_end", 0, 1, 2, {S, 0, W, 0, true}, {203, 225, 288, 237}},
        DescriptionCase{"layout0_height_12_stays", 0, 1, 2, {W, 0, 0, 0, true}, {203, 240, 288, 252},
                        {31, 30, 16, 15}},
        DescriptionCase{"layout0_height_11_grows_by_1", 0, 1, 2, {W, 0, 0, 0, true}, {218, 240, 288, 252},
                        {31, 30, 15, 15}},
        DescriptionCase{"layout1_full_height", 1, 1, 2, {W, 0, 0, 0, false}, {218, 192, 270, 251}},
        DescriptionCase{"layout1_half_under_a_symbol", 1, 1, 2, {S, W, S, 0, false}, {218, 207, 270, 236}},
        DescriptionCase{"layout1_first_rung_under_end_cell", 1, 1, 1, {W, S, -3, 0, false}, {218, 177, 270, 251}},
        DescriptionCase{"other_layout_keeps_height", 2, 1, 2, {W, 0, 0, 0, false}, {218, 111, 270, 222}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    VerticalCell, DescriptionBox,
    ::testing::Values(
        DescriptionCase{"layout0_wire_below", 0, 0, 2, {W, 0, 0, 0, false}, {218, 193, 270, 230}},
        DescriptionCase{"layout0_symbol_below_wire_above", 0, 0, 2, {S, W, 0, 0, false}, {218, 178, 270, 224}},
        DescriptionCase{"layout0_first_rung", 0, 0, 1, {W, S, 0, 0, false}, {218, 178, 270, 230}},
        DescriptionCase{"layout0_wire_with_wire_next", 0, 0, 2, {W, 0, W, W, false}, {203, 193, 286, 230}},
        DescriptionCase{"layout0_wire_alone", 0, 0, 2, {W, 0, W, 0, false}, {203, 193, 270, 230}},
        DescriptionCase{"layout0_wire_next", 0, 0, 2, {W, 0, 0, W, false}, {218, 193, 286, 230}},
        DescriptionCase{"layout0_last_column_wire", 0, 0, 2, {W, 0, W, 0, true}, {203, 193, 288, 230}},
        DescriptionCase{"layout0_last_column", 0, 0, 2, {W, 0, 0, 0, true}, {218, 193, 288, 230}},
        DescriptionCase{"layout1_empty_below", 1, 0, 2, {0, 0, 0, 0, false}, {218, 193, 270, 231}},
        DescriptionCase{"layout1_end_cells", 1, 0, 2, {-2, -3, 0, 0, false}, {218, 178, 270, 231}},
        DescriptionCase{"layout1_wire_below", 1, 0, 2, {W, W, 0, 0, false}, {218, 178, 270, 214}},
        DescriptionCase{"layout1_symbols", 1, 0, 2, {S, S, 0, 0, false}, {218, 193, 270, 214}},
        DescriptionCase{"layout1_first_rung", 1, 0, 1, {S, S, 0, 0, false}, {218, 178, 270, 206}},
        DescriptionCase{"other_layout_keeps_height", 5, 0, 2, {W, 0, 0, 0, false}, {218, 111, 270, 222}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
