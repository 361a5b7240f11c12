/*
 * Checks the arithmetic behind the symbol library browser: which entries are listed, how cells are
 * sized and laid out, and which page is shown. A display filter picks entries into a display list,
 * and the browser state turns positions in that list into cells and rows. Entries and positions
 * both count from 1, with element 0 as a filler, so 0 can mean nothing found. Each test fills only
 * the state fields it needs.
 */
#include "app/symbols/library_display.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using symbols::LibraryBrowserState;

// The first class type given becomes entry 1, since entry 0 is an unused filler.
std::vector<shell::LibraryIndexEntry> entriesOfClassTypes(const std::vector<int16_t>& classTypes) {
    std::vector<shell::LibraryIndexEntry> entries(1);
    for (const int16_t classType : classTypes) {
        shell::LibraryIndexEntry entry{};
        entry.classType = classType;
        entries.push_back(entry);
    }
    return entries;
}

// Makes a filter with the given bits set. The shifting is done unsigned because bit 31 is the sign
// bit of the result.
int32_t bits(std::initializer_list<int32_t> set) {
    uint32_t value = 0;
    for (const int32_t bit : set) value |= 1u << bit;
    return static_cast<int32_t>(value);
}

// A position is the first shown one plus 4 for each row down and 1 for each column across. The
// point 0, 38 gives 1 + 4 + 0 = 5. The point 76, 38 gives 1 + 4 + 2 = 7, past the 6 listed, and
// comes back negative. The last pixel of a cell, 37, is its edge line and hits nothing.
TEST(LibraryCellAtPoint, FindsThePositionOfTheShownCells) {
    LibraryBrowserState state;
    state.PRV_GridCellBoxSize = 38;
    state.LibraryCellsAcross = 4;
    state.LibraryRowsShown = 2;
    state.LibraryDisplayCount = 6;
    state.FirstShownPosition = 1;
    struct Case {
        const char* name;
        int32_t x, y, position;
    };
    for (const Case& c : std::vector<Case>{{"first cell", 0, 0, 1},
                                           {"its right edge line", 37, 0, 0},
                                           {"second cell", 38, 0, 2},
                                           {"second row", 0, 38, 5},
                                           {"past the list", 76, 38, -7},
                                           {"right of the cells", 152, 0, 0},
                                           {"below the rows", 0, 76, 0},
                                           {"left of the cells", -1, 0, 0}}) {
        EXPECT_EQ(symbols::GetLibraryCellAtPoint(state, c.x, c.y), c.position) << c.name;
    }
    state.FirstShownPosition = 5;
    EXPECT_EQ(symbols::GetLibraryCellAtPoint(state, 38, 0), 6) << "scrolled one row";
}

// The filter 1 is the normal view. Otherwise the bits name class types, and bit 31 stands for a
// view of its own, which here lists types 2, 10 and 18 in that order. Entries of one type keep
// their order, so 3 comes before 8.
TEST(LibraryDisplayList, NormalViewDropsClassTypeZeroAndCategoriesFollowTheirOrder) {
    const auto entries = entriesOfClassTypes({18, 0, 10, 6, 11, 15, 2, 10});
    EXPECT_EQ(symbols::BuildLibraryDisplayList(entries, 8, 1), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(symbols::BuildLibraryDisplayList(entries, 8, bits({31})), (std::vector<int32_t>{0, 7, 3, 8, 1}));
    EXPECT_EQ(symbols::BuildLibraryDisplayList(entries, 8, bits({18, 10})), (std::vector<int32_t>{0, 3, 8, 1}))
        << "contacts before motors, whatever the order they were chosen in";
    // Even an empty library gives a list with its filler at 0.
    EXPECT_EQ(symbols::BuildLibraryDisplayList(entries, 0, 1), std::vector<int32_t>{0});
}

// Bits 0 and 31 are whole views and exclude all else. Adding category 7 to the normal view leaves
// only 7, and taking 7 out of 31, 7 and 8 drops 31 as well, leaving 8.
TEST(LibraryDisplayFilter, WholeViewsReplaceTheFilterAndCategoriesLeaveThem) {
    EXPECT_EQ(symbols::ChangeLibraryDisplayFilter(bits({4, 9}), true, 0), 1);
    EXPECT_EQ(symbols::ChangeLibraryDisplayFilter(bits({4, 9}), true, 31), bits({31}));
    EXPECT_EQ(symbols::ChangeLibraryDisplayFilter(1, true, 7), bits({7}));
    EXPECT_EQ(symbols::ChangeLibraryDisplayFilter(bits({31, 7, 8}), false, 7), bits({8}));
}

TEST(LibraryCellSize, RoundsThirtyEightTimesTheZoomHalvesToEven) {
    EXPECT_EQ(symbols::LibraryCellSize(1.0f), 38);
    // 38 times 0.7 is 26.6, which rounds to 27.
    EXPECT_EQ(symbols::LibraryCellSize(0.7f), 27);
    EXPECT_EQ(symbols::LibraryCellSize(0.5f), 19);
    EXPECT_EQ(symbols::LibraryCellSize(0.25f), 10) << "9.5 goes to the even 10";
    EXPECT_EQ(symbols::LibraryPictureSize(0.5f), 16) << "15.5 goes to the even 16";
}

TEST(LibraryCells, FitAtLeastOneAndCountRowsRoundedUp) {
    int32_t remainder = -1;
    // Four cells take 152 of the 160, leaving 8. A width of 20 holds no whole cell, yet one is
    // still given and the remainder is the full 20.
    EXPECT_EQ(symbols::CalcLibCells(160, 38, remainder), 4);
    EXPECT_EQ(remainder, 8);
    EXPECT_EQ(symbols::CalcLibCells(20, 38, remainder), 1);
    EXPECT_EQ(remainder, 20);
    EXPECT_EQ(symbols::CalcCellTotalHeight(9, 4), 3);
    EXPECT_EQ(symbols::CalcCellTotalHeight(8, 4), 2);
}

TEST(LibraryShownPositions, KeepTheLastPageFull) {
    LibraryBrowserState state;
    state.LibraryCellsAcross = 4;
    state.LibraryRowsShown = 2;
    state.LibraryDisplayCount = 10;
    state.LibraryRowsTotal = 3;
    // Position 10 lies in the third and last row. Starting there would leave the second shown row
    // empty, so the page moves up to start at row 2, position 5. Its 8 cells would end at 12,
    // which is cut to the 10 listed.
    state.FirstShownPosition = 10;
    EXPECT_EQ(symbols::AlignShownPositions(state), 1);
    EXPECT_EQ(state.FirstShownPosition, 5);
    EXPECT_EQ(state.LastShownPosition, 10);
    state.LibraryRowsShown = 3;
    EXPECT_EQ(symbols::AlignShownPositions(state), -1) << "everything fits: no scrolling";
    EXPECT_EQ(state.FirstShownPosition, 1);
}

TEST(LibraryDisplayPositions, AreFoundByEntry) {
    LibraryBrowserState state;
    state.LibraryDisplayList = {0, 7, 3, 8};
    state.LibraryDisplayCount = 3;
    state.LibraryCellsAcross = 2;
    state.FirstShownPosition = 3;
    // Entry 8 stands at position 3 of the list. Entry 5 is not listed and gives 0.
    EXPECT_EQ(symbols::GetLibraryDisplayIndexFromArrayIndex(state, 8), 3);
    EXPECT_EQ(symbols::GetLibraryDisplayIndexFromArrayIndex(state, 5), 0);
    EXPECT_EQ(symbols::FindLibraryDisplayPosition(state, 3), 2);
    // Rows on the page count from 1. With position 3 first and two cells across, 3 and 4 are in
    // row 1 and 5 begins row 2.
    EXPECT_EQ(symbols::LibraryRowOfPositionOnPage(state, 4), 1);
    EXPECT_EQ(symbols::LibraryRowOfPositionOnPage(state, 5), 2);
    const auto entries = entriesOfClassTypes({0, 6, 10, 18});
    // The search runs through the entries from 1 and gives an entry number, not a display
    // position. The normal view skips entry 1 for its class type 0, and -1 means that no entry
    // passes the filter.
    EXPECT_EQ(symbols::FindFirstShownLibrarySymbol(entries, 1, bits({18})), 4);
    EXPECT_EQ(symbols::FindFirstShownLibrarySymbol(entries, 1, 1), 2);
    EXPECT_EQ(symbols::FindFirstShownLibrarySymbol(entries, 1, bits({4})), -1);
}

TEST(LibraryCaption, NamesTheLibraryAndHowFullItIs) {
    // An empty file name alone decides that no library is loaded; the description and the
    // percentage are then ignored.
    EXPECT_EQ(symbols::LibraryCaption("", "Default Library", 5), "Symbol Library (No Library Loaded)");
    // The padding of the description is trimmed, and a one-digit percentage gets an extra space in
    // front.
    EXPECT_EQ(symbols::LibraryCaption("SYS_LIB.SLB", "Default Library   ", 5),
              "Symbol Library - Default Library,  5% Full");
}

} // namespace
