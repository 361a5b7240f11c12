// The power-point and transformer tables through their exports: no table
// before the first sizing, sizing and resizing, the long form kept for
// power points and the short form for transformers; and the questions asked
// of placed sources (highlights, colours).

#include "tests/engine/model/source_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

// Checks how the power-point and transformer tables are sized and stored, then asks questions
// about sources placed in a grid. The sizing test runs one sequence over both tables through
// TableCase, whose functions mark a record and read the mark back. The later tests either store
// entries directly or let source_fixture place whole supplies and transformers, which take several
// table entries each. Entry numbers start at 1, so a lookup result of 0 means that nothing was
// found.
class PowerSources : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

// A power point or transformer numbered n, marked in its first field.
struct TableCase {
    const char* name;
    void (*size)(int32_t);
    void (*resize)(int32_t);
    int32_t (*upper)();
    void (*mark)(int32_t);
    int32_t (*markOf)(int32_t);
};

// The transformer table has one export for both directions, so lambdas give it the same shape as
// the power points: direction 1 stores and 0 reads. Reading into a zeroed record makes a
// transformer outside the table report 0.
const TableCase kTables[] = {
    {"power points", SIZEPOWERPOINTARRAY, RESIZEPOWERPOINTARRAY, GETUBPOWERPOINT,
     [](int32_t n) {
         PowerPoint point{};
         point.kind = n;
         SETPOWERPOINTSTRUCTURE(n, &point);
     },
     GETPOWERPOINTPOWERTYPE},
    {"transformers", SIZEXFMRARRAY, RESIZEXFMRARRAY, GETUBXFMR,
     [](int32_t n) {
         Xfmr transformer{};
         transformer.rung = n;
         ACCESSXFMRSTRUCTURE(n, &transformer, 1);
     },
     [](int32_t n) {
         Xfmr transformer{};
         ACCESSXFMRSTRUCTURE(n, &transformer, 0);
         return transformer.rung;
     }},
};

TEST_F(PowerSources, SizingAndResizing) {
    for (const TableCase& table : kTables) {
        EXPECT_EQ(table.upper(), -1) << table.name << ": no table before the first sizing";
        // There is no table yet, so this store has nowhere to go and just has to return.
        table.mark(0);
        table.size(4);
        for (int32_t i = 1; i <= 4; ++i) table.mark(i);
        // Growing from 4 to 6 keeps marks 1 to 4 and adds empty records 5 and 6. Shrinking to 2
        // afterwards keeps the records that still fit.
        table.resize(6);
        EXPECT_EQ(table.upper(), 6) << table.name;
        for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(table.markOf(i), i <= 4 ? i : 0) << table.name << ", " << i;
        table.resize(2);
        EXPECT_EQ(table.markOf(2), 2) << table.name;
        // A refused size must leave the table as it is, for sizing and resizing alike. INT_MAX
        // would also overflow if 1 were added to it before the range check.
        for (int32_t refused : {-1, 32768, INT_MAX}) {
            table.size(refused);
            table.resize(refused);
            EXPECT_EQ(table.upper(), 2) << table.name << ", " << refused;
        }
        table.size(2);
        EXPECT_EQ(table.markOf(2), 0) << table.name << ": sizing empties every record";
        table.mark(3);
        EXPECT_EQ(table.markOf(3), 0) << table.name << ": a record outside the table";
        EXPECT_EQ(table.upper(), 2) << table.name;
    }
}

TEST_F(PowerSources, PowerPointsAreKeptWhole) {
    SIZEPOWERPOINTARRAY(2);
    PowerPoint point{};
    // The array has to be at least as large as a PowerPoint, since the copy below takes the
    // record's size from it. Its first word, 1000, lands in the field that the power-type getter
    // reads.
    int32_t values[14];
    for (int32_t i = 0; i < 14; ++i) values[i] = 1000 + i;  // none fits the stored bytes
    std::memcpy(&point, values, sizeof point);
    SETPOWERPOINTSTRUCTURE(2, &point);
    PowerPoint read{};
    GETPOWERPOINTSTRUCTURE(2, &read);
    EXPECT_EQ(std::memcmp(&read, &point, sizeof point), 0);
    EXPECT_EQ(GETPOWERPOINTPOWERTYPE(2), 1000);
    EXPECT_EQ(GETPOWERPOINTCOLORINDEX(2), point.colorIndex);

    SETPOWERPOINTCOLORINDEX(2, 300);
    EXPECT_EQ(GETPOWERPOINTCOLORINDEX(2), 300);
    GETPOWERPOINTSTRUCTURE(2, &read);
    point.colorIndex = 300;
    EXPECT_EQ(std::memcmp(&read, &point, sizeof point), 0) << "only the colour index changed";
    // Entry 3 is past the table of 2, so the store is dropped and the read gives 0.
    SETPOWERPOINTCOLORINDEX(3, 5);
    EXPECT_EQ(GETPOWERPOINTCOLORINDEX(3), 0);
}

TEST_F(PowerSources, TransformersAreKeptShort) {
    SIZEXFMRARRAY(1);
    Xfmr transformer{};
    std::memset(transformer.terminalLabels, ' ', sizeof transformer.terminalLabels);
    // Four characters are offered and two are kept, so X1X2 comes back as X1 and two blanks.
    std::memcpy(transformer.terminalLabels[0], "X1X2", 4);
    std::memcpy(transformer.terminalLabels[6], "H1", 2);
    // 260 is 256 + 4 and keeps 4 in a byte; 70000 - 65536 leaves 4464 in 16 bits.
    transformer.type = 260;
    transformer.column = 70000;
    ACCESSXFMRSTRUCTURE(1, &transformer, -5);  // any direction but 0 stores

    Xfmr read{};
    ACCESSXFMRSTRUCTURE(1, &read, 0);
    EXPECT_EQ(read.type, 4) << "a byte field keeps its low 8 bits";
    EXPECT_EQ(read.column, 4464) << "a 16-bit field keeps its low 16 bits";
    EXPECT_EQ(std::memcmp(read.terminalLabels[0], "X1  ", 4), 0) << "a label keeps two characters";
    EXPECT_EQ(std::memcmp(read.terminalLabels[6], "H1  ", 4), 0);
}

TEST_F(PowerSources, SuppliesAndSecondariesPlacedInACellAreToldApart) {
    SIZEPOWERPOINTARRAY(6);
    // Entries are written directly, without a grid. Kind 1 stands for a supply and kind 5 for a
    // transformer secondary, and entry 3 is left empty.
    const auto place = [](int32_t entry, int32_t kind, int32_t rung, int32_t side, int32_t column) {
        PowerPoint point{};
        point.kind = kind;
        point.placed = 1;
        point.rung = rung;
        point.side = side;
        point.column = column;
        SETPOWERPOINTSTRUCTURE(entry, &point);
    };
    place(1, 1, 1, 0, 1);
    place(2, 1, 1, 0, 3);
    place(4, 5, 2, 1, 2);
    place(5, 5, 3, 1, 2);
    place(6, 5, 1, 0, 3);  // a later secondary entry in the supply's cell
    // Entries 2 and 6 share this cell, and each lookup must pass over the other's kind and return
    // its own entry number.
    EXPECT_EQ(ISCELLPOWERPOINT(1, 0, 3), 2);
    EXPECT_EQ(ISCELLXFMR(1, 0, 3), 6);
    EXPECT_EQ(ISCELLPOWERPOINT(3, 1, 2), 0);
    EXPECT_EQ(ISCELLXFMR(3, 1, 2), 5);
    EXPECT_EQ(ISCELLXFMR(1, 0, 1), 0);
    EXPECT_EQ(ISCELLPOWERPOINT(2, 1, 1), 0);
}

TEST_F(PowerSources, TransformerIsEntireWhenItsOtherTwoCellsAreHighlighted) {
    using namespace source_fixture;
    struct Case {
        const char* name;
        int32_t orientation;
        std::array<Cell, 3> cells;
    };
    const Case cases[] = {
        {"horizontal", 0, {Cell{1, 1, 1}, Cell{2, 1, 1}, Cell{3, 1, 1}}},
        {"vertical", 1, {Cell{1, 0, 1}, Cell{1, 0, 2}, Cell{1, 0, 3}}},
    };
    for (const Case& c : cases) {
        makeGrid(5, 5);
        ASSERT_EQ(placeTransformer(5, c.orientation).result, 0);
        for (size_t asked = 0; asked < 3; ++asked) {
            const auto [rung, side, column] = c.cells[asked];
            for (size_t k = 0; k < 3; ++k) {
                const Cell& cell = c.cells[k];
                // The cell being asked about is left without a highlight, so the answer of 1 rests
                // on the other two. All three cells are written on each round, which also removes
                // the 2 left by the round before.
                SETLADINDEXHIGHLIGHT(cell[0], cell[1], cell[2], k == asked ? 0 : 1);
            }
            EXPECT_EQ(ISENTIREXFMRHIGHLIGHTED(rung, side, column), 1) << c.name << ", cell " << asked;
            const Cell& other = c.cells[(asked + 1) % 3];
            // A highlight of 2 does not count as 1, so one such cell is enough to turn the answer
            // to 0.
            SETLADINDEXHIGHLIGHT(other[0], other[1], other[2], 2);
            EXPECT_EQ(ISENTIREXFMRHIGHLIGHTED(rung, side, column), 0) << c.name << ", cell " << asked;
        }
    }
}

TEST_F(PowerSources, OnlySuppliesPartlyInTheBlockAreReported) {
    using namespace source_fixture;
    makeGrid(5, 5);
    // The transformer is placed first and takes entries 1 to 3. The two supplies then start at
    // entries 4 and 7, the numbers expected below.
    ASSERT_EQ(placeTransformer(6, 1, 1, 1).result, 0);
    ASSERT_EQ(placeSupply(1, 2, 1).result, 0);
    ASSERT_EQ(placeSupply(3, 3, 1).result, 0);
    SETLADINDEXHIGHLIGHT(1, 0, 1, 1);  // part of the transformer: not a supply
    EXPECT_EQ(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 0);
    SETLADINDEXHIGHLIGHT(2, 0, 1, 1);
    SETLADINDEXHIGHLIGHT(2, 0, 2, 1);  // the whole two-terminal supply
    EXPECT_EQ(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 0);
    // One of the second supply's cells is highlighted and its others are not, so its first entry,
    // 7, is reported.
    SETLADINDEXHIGHLIGHT(3, 0, 3, 1);
    EXPECT_EQ(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 7);
    // Now both supplies are partly highlighted, and the one with the lower entry number is
    // returned.
    SETLADINDEXHIGHLIGHT(2, 0, 2, 0);
    EXPECT_EQ(ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(), 4);
}

TEST_F(PowerSources, ColourUseCountsPlacedEntriesOnly) {
    using namespace source_fixture;
    makeGrid(5, 5);
    ASSERT_EQ(placeSupply(1).result, 0);           // 12, 11, unplaced 12
    ASSERT_EQ(placeTransformer(4, 0, 1, 5).result, 0);  // 12, unplaced 11, 11
    ASSERT_EQ(placeSupply(3, 4, 1).result, 0);     // 9, 9, 9
    // Colour 12 is found once in the first supply and once in the transformer; the supply's
    // unplaced 12 is left out. Colour 11 likewise gives 2 without the transformer's unplaced
    // entry, and the last supply has three placed entries of 9.
    EXPECT_EQ(TESTFORPOWERFLOWCOLOR(12), 2);
    EXPECT_EQ(TESTFORPOWERFLOWCOLOR(11), 2);
    EXPECT_EQ(TESTFORPOWERFLOWCOLOR(9), 3);
    EXPECT_EQ(TESTFORPOWERFLOWCOLOR(0), 0);
}

} // namespace
