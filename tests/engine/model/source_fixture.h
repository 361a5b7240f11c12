// A small grid for the tests of power sources, groups and assignments, made
// through the exports as the program makes a new diagram, with readers for
// the tables and cells the tests compare.
#pragma once

#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace source_fixture {

// A fresh engine with an empty grid, empty source tables and symbols 1..10.
inline void makeGrid(int16_t rungs, int16_t columns) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    const DiagramSize size{rungs, columns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(rungs, columns);
    SIZERUNGUSAGEARRAY();
    SIZEPOWERPOINTARRAY(0);
    SIZEXFMRARRAY(0);
    SIZELADSYMBOLARRAY(10, 0);
}

inline LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    return cell;
}

inline void putSymbol(int32_t rung, int32_t side, int32_t column, int32_t symbolPointer) {
    LadIndexCell cell{};
    cell.symbolPointer = symbolPointer;
    SETLADINDEX(rung, side, column, &cell);
}

// Every empty cell of the grid gets a wire.
inline void fillGrid() {
    for (int32_t rung = 1; rung <= GETUBLADINDEX(1); ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 1; column <= GETUBLADINDEX(3); ++column) {
                if (GETLADINDEXSYMBOLPTR(rung, side, column) == 0) putSymbol(rung, side, column, -1);
            }
        }
    }
}

inline PowerPoint entry(int32_t n) {
    PowerPoint point{};
    GETPOWERPOINTSTRUCTURE(n, &point);
    return point;
}

inline Xfmr transformer(int32_t n) {
    Xfmr record{};
    ACCESSXFMRSTRUCTURE(n, &record, 0);
    return record;
}

using Cell = std::array<int32_t, 3>;  // rung, side, column

inline Cell cellOf(const PowerPoint& point) { return {point.rung, point.side, point.column}; }
inline Cell middleOf(const Xfmr& record) { return {record.rung, record.side, record.column}; }

struct Placement {
    int32_t result = -9;
    int32_t rung = -9;
    int32_t column = -9;
};

inline Placement placeSupply(int32_t kind, int32_t rung = 1, int32_t column = 1, int32_t wireStyle = 3) {
    Placement placed;
    placed.result = SETPOWERPOINTS(kind, wireStyle, rung, column, nullptr, 1, 1, &placed.rung, &placed.column);
    return placed;
}

inline Placement placeTransformer(int32_t type, int32_t orientation, int32_t rung = 1, int32_t column = 1,
                                  int32_t labelling = 0, int32_t wireStyle = 3) {
    Placement placed;
    placed.result =
        SETXFMR(type, labelling, wireStyle, rung, orientation, column, 1, 0, &placed.rung, &placed.column);
    return placed;
}

} // namespace source_fixture
