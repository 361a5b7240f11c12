// The symbol library browser's arithmetic: which entries the display list
// holds under a filter, how many cells fit, where a display position lies and
// which position a point of the cell area hits.
#pragma once

#include "app/symbols/library_browser_state.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace symbols {

// Filter bit 0: the whole library as it is; bit 31: the whole library by
// categories; bit k (1 to 21): class type k.
inline constexpr int32_t kWholeLibraryBit = 0;
inline constexpr int32_t kCategoriesBit = 31;

// The class types the categories view shows, in its order.
inline constexpr std::array<int32_t, 16> LibraryClassTypeOrder = {1,  2,  3,  4,  5,  7,  8,  9,
                                                                  10, 12, 13, 14, 18, 19, 20, 21};

// A category item of the Display menu and the class types it stands for.
struct LibraryCategory {
    int32_t id;
    const char* caption;
    std::array<int32_t, 3> classTypes;  // 0 after the last
    int32_t classTypeCount;
};
inline constexpr std::array<LibraryCategory, 13> LibraryDisplayCategories = {{
    {64, "Multi-Position Control Heads", {19}, 1},
    {65, "Pushbutton Control Heads", {14}, 1},
    {66, "Contacts", {10}, 1},
    {67, "Switches", {2}, 1},
    {68, "Indicator Lights", {4}, 1},
    {69, "Horns/Buzzers", {3}, 1},
    {70, "Relays, Coils, Solenoids", {7, 8, 9}, 3},
    {71, "Counters", {20}, 1},
    {72, "Motors", {18}, 1},
    {73, "Common Points", {5}, 1},
    {74, "Inactive Symbols", {1}, 1},
    {75, "Phase Monitors", {21}, 1},
    {76, "Miscellaneous", {12, 13}, 2},
}};

// The display list (element 0 holds 0) of entries 1 to count.
std::vector<int32_t> BuildLibraryDisplayList(const std::vector<shell::LibraryIndexEntry>& entries, int32_t count,
                                             int32_t filter);
// The filter after setting or clearing a bit: bit 0 gives 1, bit 31 bit 31
// alone, any other bit clears 0 and 31 first.
int32_t ChangeLibraryDisplayFilter(int32_t filter, bool set, int32_t bit);

// CLng(38 x zoom), halves to even.
int32_t LibraryCellSize(float zoom);
// CLng(31 x zoom): the side of a symbol's picture.
int32_t LibraryPictureSize(float zoom);
// Whole cells that fit the extent, at least 1; the remainder is the extent modulo the cell.
int32_t CalcLibCells(int32_t extent, int32_t cell, int32_t& remainder);
// n / across rounded up.
int32_t CalcCellTotalHeight(int32_t n, int32_t across);

// The display position under (x, y) of the cell area: 0 outside the shown
// cells or on a cell's last pixel column or row, the negative position past
// the display list.
int32_t GetLibraryCellAtPoint(const LibraryBrowserState& state, int32_t x, int32_t y);
// The top-left pixel of the position's cell in the cell area.
QPoint LibraryCellOrigin(const LibraryBrowserState& state, int32_t position);

// The display position of the entry, 0 when it is not shown.
int32_t GetLibraryDisplayIndexFromArrayIndex(const LibraryBrowserState& state, int32_t entry);
int32_t FindLibraryDisplayPosition(const LibraryBrowserState& state, int32_t entry);
// The row of the position counted from FirstShownPosition.
int32_t LibraryRowOfPositionOnPage(const LibraryBrowserState& state, int32_t position);
// The first entry from start on whose class type is above 0 and whose bit
// (or bit 0) the filter holds; -1 when none.
int32_t FindFirstShownLibrarySymbol(const std::vector<shell::LibraryIndexEntry>& entries, int32_t start,
                                    int32_t filter);

// The first and last shown positions and the scroll value after the list or
// the cells changed: the first position at the start of its row, the last
// page full. Value -1 when the list fits without scrolling.
int32_t AlignShownPositions(LibraryBrowserState& state);

// "Symbol Library (No Library Loaded)" or "Symbol Library - <name>,  <n>% Full".
QString LibraryCaption(const QString& fileName, const QString& description, int32_t percentFull);

} // namespace symbols
