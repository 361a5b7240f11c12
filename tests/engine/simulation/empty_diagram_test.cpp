// Every flow-map export on a diagram without used cells: nothing is read or
// written outside the arrays, which then hold no units.

#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

// Its own namespace: the file is compiled in one unit with others.
namespace empty_diagram_test {

namespace {

using namespace flow_testing;

// Units at the corners of any map, on both sides of its edges, and far away.
constexpr std::array<Unit, 6> kProbes = {Unit{1, 1}, Unit{0, 0}, Unit{2, 1}, Unit{-1, 5}, Unit{INT_MAX, INT_MAX},
                                         Unit{INT_MIN, 3}};

void callEveryExport() {
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    RESETFLOWMAPTESTMODIFIEDARRAY();
    SETMAPDLL(0);
    SETMAPDLL(-1);
    SYNCHRONIZEFLOWMAPTESTS();
    COPYFLOWMAPTESTID(1, 2);
    RESETINVALIDXOVERS();
    SETLADINDEXRESETVALUES();
    RESETLADINDEXRESETVALUES();
    for (const auto& [row, column] : kProbes) {
        SETFLOWMAPFLAG(row, column, 255);
        SETFLOWMAPTESTS(row, column, -1);
        EXPECT_EQ(GETFLOWMAPFLAGVALUE(row, column), 0);
        EXPECT_EQ(GETFLOWMAPTESTVALUE(row, column), 0);
        FLOWPOWERINMAP(1, row, column);
        ERASEPOWERINMAP(-1, row, column);
        RESETPOWERINMAP(1, row, column);
        std::array<int32_t, 7> words{};
        GETPOWERFLOWFLAGS(row, 1, column, words.data());
        EXPECT_EQ(words, (std::array<int32_t, 7>{}));
        EXPECT_EQ(CELLINTERSECTLT(row, 0, column), 0);
        EXPECT_EQ(CELLINTERSECTRB(row, 1, column), 0);
        const LadIndexCell cell = cellRecord({.symbolPointer = 7, .mapValue = 254, .stubs = 0x55});
        for (int32_t kind : {2, 3, 9, 10, 254}) {
            LadIndexCell multiWire = cell;
            multiWire.mapValue = kind;
            SETMULTIWIREDYNAMICMAPVALUES(&multiWire, row, 1, column, 1, 1);
        }
        SETMOTORSTATUSBITSPROCEDURE(row, 1, column, 6);
        EXPECT_EQ(ISCELLPOWERPOINT(row, 1, column), 0);
    }
    EXPECT_EQ(ISCIRCUITSHORTED(), 0);
    EXPECT_EQ(ISPOWERPOINTSHORTED(1, 1), 0);
    EXPECT_EQ(ISPOWERPOINTSHORTED(INT_MAX, INT_MIN), 0);
    EXPECT_EQ(GET3PTPOWERSOURCERESULT(-1, -1, -1, 1), 0);
    SETMULTIWIREDYNAMICMAPVALUES(nullptr, 1, 1, 1, 1, 1);
    GETPOWERFLOWFLAGS(1, 1, 1, nullptr);
    LADDERTOMAPPOS(1, 1, 1, 1, nullptr, nullptr);
    GETFLOWMAPTESTUBOUNDS(nullptr, nullptr);
}

TEST(EmptyDiagram, NoExportTouchesAUnit) {
    // Before any table is sized.
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    callEveryExport();
    EXPECT_EQ(GETFLOWMAPTESTSARRAYMAXX(), 0);
    EXPECT_EQ(GETFLOWMAPTESTSARRAYMAXY(), 0);

    // A sized diagram without used cells, with a power point aimed at unit (1, 1).
    makeDiagram(4, 5);
    SIZEPOWERPOINTARRAY(3);
    PowerPoint point{};
    point.kind = 1;
    point.placed = 1;
    point.mapRow = 1;
    point.mapColumn = 1;
    SETPOWERPOINTSTRUCTURE(1, &point);
    SETRUNGUSAGEARRAY(0, 0);
    callEveryExport();
    int32_t rows = -1;
    int32_t columns = -1;
    GETFLOWMAPTESTUBOUNDS(&rows, &columns);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);
}

} // namespace

} // namespace empty_diagram_test
