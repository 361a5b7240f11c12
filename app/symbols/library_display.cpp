// The display list, the filter bits and the cell geometry of the library browser.

#include "app/symbols/library_display.h"

#include "outside/convert/tr10convert.h"

#include <QPoint>
#include <cmath>

namespace symbols {
namespace {

bool hasBit(int32_t filter, int32_t bit) { return EXAMINEBIT(&filter, bit) != 0; }

// Appends matches in library order. Entry 0 is skipped as a placeholder, and count must stay below
// entries.size(), which the caller sees to.
void appendClassType(const std::vector<shell::LibraryIndexEntry>& entries, int32_t count, int32_t classType,
                     std::vector<int32_t>& list) {
    for (int32_t entry = 1; entry <= count; ++entry) {
        if (entries[static_cast<size_t>(entry)].classType == classType) list.push_back(entry);
    }
}

} // namespace

// Element 0 is a filler so that display positions start at 1. With class types 2, 10, 0, 2 for
// entries 1 to 4, the whole library gives {0, 1, 2, 4}, while the categories view gives {0, 1, 4,
// 2}, since it groups by class type.
std::vector<int32_t> BuildLibraryDisplayList(const std::vector<shell::LibraryIndexEntry>& entries, int32_t count,
                                             int32_t filter) {
    std::vector<int32_t> list{0};
    // Element 0 is not a symbol, hence the minus 1; an empty vector gives -1 and no loop below
    // runs.
    const int32_t known = std::min<int32_t>(count, static_cast<int32_t>(entries.size()) - 1);
    if (hasBit(filter, kWholeLibraryBit)) {
        for (int32_t entry = 1; entry <= known; ++entry) {
            if (entries[static_cast<size_t>(entry)].classType > 0) list.push_back(entry);
        }
        return list;
    }
    // A class type absent from LibraryClassTypeOrder, such as 6 or 11, is listed only in the
    // whole-library view, even when its own bit is set.
    for (const int32_t classType : LibraryClassTypeOrder) {
        if (hasBit(filter, classType) || hasBit(filter, kCategoriesBit))
            appendClassType(entries, known, classType, list);
    }
    return list;
}

int32_t ChangeLibraryDisplayFilter(int32_t filter, bool set, int32_t bit) {
    // set is ignored for the two view bits, so clearing one of them selects that view all the
    // same. For class types, filter 1 with bit 10 set becomes 1024, setting bit 2 then gives 1028,
    // and clearing bit 10 leaves 4.
    if (bit == kWholeLibraryBit) return 1;
    int32_t changed = 0;
    if (bit == kCategoriesBit) {
        SETBIT(&changed, kCategoriesBit);
        return changed;
    }
    changed = filter;
    CLEARBIT(&changed, kWholeLibraryBit);
    CLEARBIT(&changed, kCategoriesBit);
    if (set) {
        SETBIT(&changed, bit);
    } else {
        CLEARBIT(&changed, bit);
    }
    return changed;
}

// The default rounding mode rounds halves to even, as CLng does.
int32_t LibraryCellSize(float zoom) { return static_cast<int32_t>(std::lrint(kLibraryCellAtFullZoom * zoom)); }
// At zoom 0.5 this is 15.5, rounded to the even 16, inside a cell of 19.
int32_t LibraryPictureSize(float zoom) { return static_cast<int32_t>(std::lrint(31 * zoom)); }

// An extent of 200 with cells of 38 gives 5 and a remainder of 10. An extent of 30 still gives 1,
// with all 30 as remainder, so callers never get zero cells.
int32_t CalcLibCells(int32_t extent, int32_t cell, int32_t& remainder) {
    if (cell <= 0) {
        remainder = extent;
        return 1;
    }
    remainder = extent % cell;
    return std::max(extent / cell, 1);
}

// Seven items in rows of 4 take (7 + 3) / 4 = 2 rows, and nine take 3.
int32_t CalcCellTotalHeight(int32_t n, int32_t across) {
    if (across <= 0) return 0;
    return (n + across - 1) / across;
}

int32_t GetLibraryCellAtPoint(const LibraryBrowserState& state, int32_t x, int32_t y) {
    const int32_t cell = state.PRV_GridCellBoxSize;
    if (cell <= 0 || x < 0 || y < 0) return 0;
    if (x > state.LibraryCellsAcross * cell - 1 || y > state.LibraryRowsShown * cell - 1) return 0;
    if (x % cell == cell - 1 || y % cell == cell - 1) return 0;
    const int32_t column = x / cell + 1;
    const int32_t row = y / cell + 1;
    // With cells of 38, 5 across and first position 6, the point (80, 40) is column 3, row 2, so
    // position 6 + 5 + 3 - 1 = 13. If the list ends at 12 the result is -13, which tells an empty
    // cell from a miss.
    const int32_t position = state.FirstShownPosition + (row - 1) * state.LibraryCellsAcross + column - 1;
    return position > state.LibraryDisplayCount ? -position : position;
}

// The reverse of GetLibraryCellAtPoint: with the same numbers, position 13 is in row 3, column 3,
// and one row is scrolled off, giving (76, 38). A position above the first shown row gets a
// negative y.
QPoint LibraryCellOrigin(const LibraryBrowserState& state, int32_t position) {
    const int32_t across = std::max(state.LibraryCellsAcross, 1);
    const int32_t row = CalcCellTotalHeight(position, across);
    const int32_t column = position - (row - 1) * across;
    const int32_t topRow = state.FirstShownPosition > 0 ? (state.FirstShownPosition - 1) / across : 0;
    const int32_t cell = state.PRV_GridCellBoxSize;
    return {(column - 1) * cell, (row - 1 - topRow) * cell};
}

// A result of 0 means either not shown or entry 0 itself, which matches the filler at position 0.
int32_t GetLibraryDisplayIndexFromArrayIndex(const LibraryBrowserState& state, int32_t entry) {
    for (int32_t position = 0; position <= state.LibraryDisplayCount; ++position) {
        if (state.LibraryDisplayList[static_cast<size_t>(position)] == entry) return position;
    }
    return 0;
}

int32_t FindLibraryDisplayPosition(const LibraryBrowserState& state, int32_t entry) {
    for (int32_t position = 1; position <= state.LibraryDisplayCount; ++position) {
        if (state.LibraryDisplayList[static_cast<size_t>(position)] == entry) return position;
    }
    return 0;
}

int32_t LibraryRowOfPositionOnPage(const LibraryBrowserState& state, int32_t position) {
    return CalcCellTotalHeight(position - state.FirstShownPosition + 1, state.LibraryCellsAcross);
}

int32_t FindFirstShownLibrarySymbol(const std::vector<shell::LibraryIndexEntry>& entries, int32_t start,
                                    int32_t filter) {
    for (int32_t entry = std::max(start, 1); entry < static_cast<int32_t>(entries.size()); ++entry) {
        const int32_t classType = entries[static_cast<size_t>(entry)].classType;
        if (classType > 0 && (hasBit(filter, classType) || hasBit(filter, kWholeLibraryBit))) return entry;
    }
    return -1;
}

// With 5 across, 3 rows shown, 5 rows in total and 22 positions, a first position of 18 moves back
// to 16. Positions 16 to 22 use only 2 rows, so the first goes back one more row to 11 and the
// last stays 22; the scroll value is 10 / 5 = 2. LibraryRowsTotal is only read here and must be up
// to date before the call.
int32_t AlignShownPositions(LibraryBrowserState& state) {
    const int32_t across = std::max(state.LibraryCellsAcross, 1);
    const int32_t page = across * state.LibraryRowsShown;
    if (state.FirstShownPosition > 0) {
        state.FirstShownPosition = (state.FirstShownPosition - 1) / across * across + 1;
        state.LastShownPosition = std::min(state.FirstShownPosition + page - 1, state.LibraryDisplayCount);
        const int32_t rowsUsed = CalcCellTotalHeight(state.LastShownPosition - state.FirstShownPosition + 1, across);
        if (rowsUsed < state.LibraryRowsShown) {
            state.FirstShownPosition =
                std::max(state.FirstShownPosition - (state.LibraryRowsShown - rowsUsed) * across, 1);
            state.LastShownPosition = std::min(state.FirstShownPosition + page - 1, state.LibraryDisplayCount);
        }
    }
    if (state.LibraryRowsShown >= state.LibraryRowsTotal) return -1;
    return (state.FirstShownPosition - 1) / across;
}

QString LibraryCaption(const QString& fileName, const QString& description, int32_t percentFull) {
    if (fileName.isEmpty()) return QStringLiteral("Symbol Library (No Library Loaded)");
    // The second percent sign after the 2 has no digit behind it, so arg() leaves it as plain
    // text.
    return QStringLiteral("Symbol Library - %1,  %2% Full").arg(description.trimmed()).arg(percentFull);
}

} // namespace symbols
