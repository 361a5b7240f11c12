// A small diagram geometry set up through the engine's exports, as the main
// program does: reference symbol sizes, 100 % text styles, diagram size and
// an empty ladder index.
#pragma once

#include "tr10.h"

#include <gtest/gtest.h>

#include <array>

namespace geometry_testing {

// The reference symbol sizes: a 31-pixel symbol box, lines of 30 (across)
// and 25 (down), the wire 15 pixels into the box.
constexpr SymbolSizeStructure kReferenceSizes{31, 30, 25, 15};

using Boxes = std::array<int32_t, 4>;

// A text style with the given boxes 0..3 and otherwise recognisable values.
inline FontOptions textStyle(Boxes x, Boxes y, Boxes widths, Boxes heights) {
    FontOptions style{};
    style.font = 3;
    style.size = 8.25f;
    style.color = 12;
    style.style = 1;
    for (size_t box = 0; box < 4; ++box) {
        style.xOffsets[box] = x[box];
        style.yOffsets[box] = y[box];
        style.widths[box] = widths[box];
        style.heights[box] = heights[box];
    }
    style.value1 = 5;
    style.value2 = 7;
    style.lineHeight = 13;
    return style;
}

// Records as arrays of their values, so that a failure prints every field.
inline std::array<int32_t, 4> values(const PaneRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline std::array<int32_t, 4> values(const SymbolSizeStructure& s) {
    return {s.symbolSize, s.horizontalLineLength, s.verticalLineLength, s.wireOffset};
}
inline std::array<int32_t, 9> values(const DisplayStructure& d) {
    return {d.cellWidth, d.cellHeight, d.totalWidth, d.totalHeight, d.leftMargin,
            d.upperMargin, d.rightMargin, d.lowerMargin, d.overlap};
}

struct ReferenceStyles {
    FontOptions descriptions{};
    FontOptions wireIds{};
    FontOptions terminalIds{};
};

class GeometryFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Stores the reference geometry and computes the reference display
    // structure for a grid of rungs x columns.
    static void setUpDiagram(int16_t rungs, int16_t columns, const ReferenceStyles& styles = {}) {
        const DiagramSize size{rungs, columns};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZELADINDEXARRAY(rungs, columns);
        SETDLLSYMBOLSIZESTRUCTURE(&kReferenceSizes, 2);
        SETDLLDESCRIPTIONZOOM100STRUCTURE(&styles.descriptions);
        SETDLLWIREIDZOOM100STRUCTURE(&styles.wireIds);
        SETDLLTERMINALIDZOOM100STRUCTURE(&styles.terminalIds);
        SETDISPLAYSTRUCTURE(2, 0);
    }

    static DisplayStructure display(int32_t pane) {
        DisplayStructure record{};
        GETDLLDISPLAYSTRUCTURE(&record, pane);
        return record;
    }

    static SymbolSizeStructure symbolSizes(int32_t pane) {
        SymbolSizeStructure record{};
        GETDLLSYMBOLSIZESTRUCTURE(&record, pane);
        return record;
    }

    // A cell's symbol box in the pane's geometry, unscrolled.
    static PaneRect paneSymbolBox(int32_t pane, int32_t rung, int32_t side, int32_t column) {
        const DisplayStructure geometry = display(pane);
        const SymbolSizeStructure sizes = symbolSizes(pane);
        PaneRect rectangle{};
        GETSYMBOLBOXXY(&geometry, &sizes, rung, side, column, &rectangle, 0, 0);
        return rectangle;
    }
};

} // namespace geometry_testing
