// Grid services through the exports: the scans for the used area, the
// rung-usage table, class-wide settings, occupancy and transformer tests,
// and the highlighted block (rubber band, clearing, upper left, measuring).

#include "engine/model/grid_services.h"
#include "engine/model/highlighted_block.h"
#include "engine/state/ladder_index.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace grid_services_test {
namespace {

constexpr int16_t kRungs = 6;
constexpr int16_t kColumns = 7;

using Cell = std::tuple<int32_t, int32_t, int32_t>;  // rung, side, column
using Cells = std::vector<Cell>;

// What makes a cell used: a symbol, or a connecting line at either end.
enum class Content { Symbol, LeftTopLine, RightBottomLine };

struct UsedSpec {
    Cell cell;
    Content content;
};

// Gives each test an empty grid of 6 rungs by 7 columns with a rung-usage table to match. Helpers
// write cells through the exports; the usage table does not follow those writes until
// SETRUNGUSAGEARRAY runs.
class GridServices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        const DiagramSize size{kRungs, kColumns};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZELADINDEXARRAY(kRungs, kColumns);
        // Takes no size of its own, so the diagram size has to be set before it.
        SIZERUNGUSAGEARRAY();
    }

    static void use(const UsedSpec& spec) {
        const auto [rung, side, column] = spec.cell;
        switch (spec.content) {
        case Content::Symbol: SETLADINDEXSYMBOLPTR(rung, side, column, 9); break;
        case Content::LeftTopLine: SETLADINDEXLTLINE(rung, side, column, 1); break;
        case Content::RightBottomLine: SETLADINDEXRBLINE(rung, side, column, 1); break;
        }
    }

    // Stores the pointer as given: 0 empties the cell again, -1 is a wire, and -2 and -3 serve as
    // transformer ends.
    static void putSymbol(const Cell& cell, int32_t symbolPointer) {
        SETLADINDEXSYMBOLPTR(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), symbolPointer);
    }

    static void highlight(const Cells& cells) {
        for (const auto& [rung, side, column] : cells) SETLADINDEXHIGHLIGHT(rung, side, column, 1);
    }

    // Every highlighted cell of the grid, rung by rung, side 0 then 1.
    static Cells highlightedCells() {
        // The loops run in the order in which the tuples compare, so the result is already sorted
        // and can be matched against any sorted list of cells.
        Cells cells;
        for (int32_t rung = 1; rung <= kRungs; ++rung) {
            for (int32_t side : {0, 1}) {
                for (int32_t column = 1; column <= kColumns; ++column) {
                    if (GETLADINDEXHIGHLIGHT(rung, side, column) == 1) cells.emplace_back(rung, side, column);
                }
            }
        }
        return cells;
    }
};

// ---- Used area ---------------------------------------------------------------

// A scan's answer: the position it returns and its two out-parameters.
using ScanResult = std::array<int32_t, 3>;

// The column scans answer column, rung, side and the rung scans rung, side, column, so the same
// cell reads differently in the two pairs. All zeros mean that no cell is used.
struct ScanCase {
    const char* name;
    std::vector<UsedSpec> used;
    ScanResult firstColumn;  // column, rung, side
    ScanResult lastColumn;   // column, rung, side
    ScanResult firstRung;    // rung, side, column
    ScanResult lastRung;     // rung, side, column
};

// In the second case column 2 holds rung 1 side 1 and rung 4 side 0. A column scan takes side 0
// over all rungs before side 1, so the first is {2, 4, 0} and, read backwards, the last {2, 1, 1}.
// In the fourth, the last-rung scan takes side 1 before side 0 and so finds column 4, not 7.
const ScanCase kScanCases[] = {
    {"empty grid", {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {"side 0 of a lower rung comes first in a column",
     {{{1, 1, 2}, Content::Symbol}, {{4, 0, 2}, Content::Symbol}},
     {2, 4, 0}, {2, 1, 1}, {1, 1, 2}, {4, 0, 2}},
    {"lines alone make a cell used",
     {{{2, 0, 1}, Content::LeftTopLine}, {{3, 1, 6}, Content::RightBottomLine}},
     {1, 2, 0}, {6, 3, 1}, {2, 0, 1}, {3, 1, 6}},
    {"side 1 of a rung comes first from the end",
     {{{5, 0, 1}, Content::Symbol}, {{5, 1, 4}, Content::Symbol}, {{5, 0, 7}, Content::Symbol}},
     {1, 5, 0}, {7, 5, 0}, {5, 0, 1}, {5, 1, 4}},
};

TEST_F(GridServices, EachScanKeepsItsOwnOrder) {
    for (const ScanCase& c : kScanCases) {
        SIZELADINDEXARRAY(kRungs, kColumns);
        for (const UsedSpec& spec : c.used) use(spec);
        ScanResult found{};
        found[0] = GETFIRSTUSEDCOL(&found[1], &found[2]);
        EXPECT_EQ(found, c.firstColumn) << c.name << ": first column";
        found[0] = GETLASTUSEDCOL(&found[1], &found[2]);
        EXPECT_EQ(found, c.lastColumn) << c.name << ": last column";
        found[0] = GETFIRSTUSEDRUNG(&found[1], &found[2]);
        EXPECT_EQ(found, c.firstRung) << c.name << ": first rung";
        // Starting from -1 shows that this scan writes its zeros for an empty grid instead of
        // leaving the out-parameters alone.
        found = {-1, -1, -1};
        found[0] = GETLASTUSEDRUNG(&found[1], &found[2]);
        EXPECT_EQ(found, c.lastRung) << c.name << ": last rung";
    }
}

// ---- Rung usage --------------------------------------------------------------

// A rung record as the getters give it: lowest, highest, first 0, first 1,
// last 0, last 1.
using UsageRecord = std::array<int32_t, 6>;
// Record 0: top rung, leftmost column, bottom rung, rightmost column.
using UsageSummary = std::array<int32_t, 4>;

UsageRecord usageOf(int32_t rung) {
    return {GETRUNGUSAGEMIN(rung),        GETRUNGUSAGEMAX(rung),        GETRUNGUSAGESTART(rung, 0),
            GETRUNGUSAGESTART(rung, 1),   GETRUNGUSAGEEND(rung, 0),     GETRUNGUSAGEEND(rung, 1)};
}

// Record 0 uses the fields of a rung record for something else: the side 0 fields give rungs, the
// side 1 fields columns.
UsageSummary summary() {
    return {GETRUNGUSAGESTART(0, 0), GETRUNGUSAGESTART(0, 1), GETRUNGUSAGEEND(0, 0), GETRUNGUSAGEEND(0, 1)};
}

// A side without cells has first 0 and last -1, so its last lies below its first and a loop from
// one to the other does not run.
constexpr UsageRecord kEmptyRung{0, 0, 0, 0, -1, -1};

struct UsageCase {
    const char* name;
    Cells symbols;
    std::vector<std::pair<int32_t, UsageRecord>> usedRungs;  // every other rung is empty
    UsageSummary summary;
};

// In the third case rung 2 has columns 3 and 4 on side 0 and column 6 on side 1, which gives span
// 3 to 6, firsts 3 and 6, lasts 4 and 6. Rung 4 has only column 2 on side 1, so side 0 keeps 0 and
// -1. The summary joins both: rungs 2 to 4, columns 2 to 6.
const UsageCase kUsageCases[] = {
    {"empty grid", {}, {}, {0, 0, -1, -1}},
    {"one horizontal cell in column 5", {{3, 1, 5}}, {{3, {5, 5, 0, 5, -1, 5}}}, {3, 5, 3, 5}},
    {"both sides, two rungs",
     {{2, 0, 3}, {2, 0, 4}, {2, 1, 6}, {4, 1, 2}},
     {{2, {3, 6, 3, 6, 4, 6}}, {4, {2, 2, 0, 2, -1, 2}}},
     {2, 2, 4, 6}},
    {"the last rung and column", {{kRungs, 0, kColumns}}, {{kRungs, {7, 7, 7, 0, 7, -1}}}, {kRungs, 7, kRungs, 7}},
};

TEST_F(GridServices, RecomputingTheWholeTable) {
    for (const UsageCase& c : kUsageCases) {
        SIZELADINDEXARRAY(kRungs, kColumns);
        for (const Cell& cell : c.symbols) putSymbol(cell, 9);
        SETRUNGUSAGEARRAY(0, 0);
        for (int32_t rung = 1; rung <= kRungs; ++rung) {
            UsageRecord expected = kEmptyRung;
            for (const auto& [usedRung, record] : c.usedRungs) {
                if (usedRung == rung) expected = record;
            }
            EXPECT_EQ(usageOf(rung), expected) << c.name << ", rung " << rung;
        }
        EXPECT_EQ(summary(), c.summary) << c.name;
        // The four getters lift a negative to 0: on an empty grid the summary's -1 for the bottom
        // rung and the rightmost column comes back as 0.
        EXPECT_EQ(GETTOPRUNG(), std::max(c.summary[0], 0)) << c.name;
        EXPECT_EQ(GETABSLEFTCOL(), std::max(c.summary[1], 0)) << c.name;
        EXPECT_EQ(GETBOTTOMRUNG(), std::max(c.summary[2], 0)) << c.name;
        EXPECT_EQ(GETABSRIGHTCOL(), std::max(c.summary[3], 0)) << c.name;
    }
    EXPECT_EQ(GETRUNGUSAGEARRAYUBOUND(), kRungs);
}

TEST_F(GridServices, RecomputingOneRungSideKeepsTheOtherSideAsStored) {
    putSymbol({2, 0, 4}, 9);
    putSymbol({2, 1, 6}, 9);
    SETRUNGUSAGEARRAY(0, 0);
    putSymbol({2, 0, 4}, 0);
    putSymbol({2, 0, 1}, 9);
    putSymbol({2, 1, 3}, 9);

    // Side 1 is read again as 3 to 6, while side 0 keeps its stored 4, so the span is 3 to 6 and
    // the leftmost column 3, although side 0's symbol now stands in column 1.
    SETRUNGUSAGEARRAY(2, 1);
    EXPECT_EQ(usageOf(2), (UsageRecord{3, 6, 4, 3, 4, 6})) << "side 0 stays stale, the span follows it";
    EXPECT_EQ(summary(), (UsageSummary{2, 3, 2, 6}));
    EXPECT_EQ(GETLEFTCOL(2, 0), 1) << "read from the cells";
    EXPECT_EQ(GETRIGHTCOL(2, 0), 1);
    EXPECT_EQ(GETLEFTCOL(3, 1), 0) << "an empty rung side";

    SETRUNGUSAGEARRAY(2, 0);
    EXPECT_EQ(usageOf(2), (UsageRecord{1, 6, 1, 3, 1, 6}));
    EXPECT_EQ(summary(), (UsageSummary{2, 1, 2, 6}));
}

// Side 2 and rung 7 are ignored when writing. Reading them gives plain zeros, unlike an empty
// rung, whose lasts are -1.
TEST_F(GridServices, UsageArgumentsOutsideTheTableChangeAndReadNothing) {
    putSymbol({2, 1, 3}, 9);
    SETRUNGUSAGEARRAY(0, 0);
    const UsageRecord before = usageOf(2);
    SETRUNGUSAGEARRAY(2, 2);
    SETRUNGUSAGEARRAY(kRungs + 1, 0);
    EXPECT_EQ(usageOf(2), before);
    EXPECT_EQ(usageOf(kRungs + 1), (UsageRecord{}));
    EXPECT_EQ(GETRUNGUSAGESTART(2, 2), 0);
    EXPECT_EQ(GETRUNGUSAGEEND(-1, 0), 0);
}

// ---- Class-wide settings -----------------------------------------------------

TEST_F(GridServices, ClassWideSettingsTouchOnlyRecordedCellsOfTheClassType) {
    SIZELADSYMBOLARRAY(8, 0);
    SETLADSYMBOLCLASSTYPE(7, 13);
    SETLADSYMBOLCLASSTYPE(8, 12);
    const Cells ofClass13{{1, 1, 2}, {2, 0, 3}, {4, 1, 7}};
    const Cell ofClass12{2, 1, 4};
    const Cell wire{3, 1, 1};
    const Cell placedLater{5, 1, 1};  // after the last recomputation
    for (const Cell& cell : ofClass13) putSymbol(cell, 7);
    putSymbol(ofClass12, 8);
    putSymbol(wire, -1);
    // Gives all cells 2.5, so a cell that a class-wide call leaves alone can be told from one set
    // to 0 or 4.
    for (int32_t rung = 1; rung <= kRungs; ++rung) {
        for (int32_t side : {0, 1}) {
            for (int32_t column = 1; column <= kColumns; ++column) SETLADINDEXPROPERTY1(rung, side, column, 2.5f);
        }
    }

    // The symbols are placed, but the usage table is still empty, and the class-wide call looks
    // only where that table records cells.
    SETALLPROPERTY1(13, 0);
    float property = -1.0f;
    GETLADINDEXPROPERTY1(1, 1, 2, &property);
    EXPECT_EQ(property, 2.5f) << "nothing is recorded as used yet";

    SETRUNGUSAGEARRAY(0, 0);
    // The recorded area ends at rung 4, so this symbol of the right class in rung 5 is passed over
    // until the table is recomputed.
    putSymbol(placedLater, 7);
    SETALLPROPERTY1(13, 4);
    tr10::model::setAllCellStatusOfClass(12, 9);
    auto propertyAt = [](const Cell& cell) {
        float value = -1.0f;
        GETLADINDEXPROPERTY1(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), &value);
        return value;
    };
    auto statusAt = [](const Cell& cell) {
        LadIndexCell record{};
        GETLADINDEX(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), &record);
        return record.runTimeStatus;
    };
    for (const Cell& cell : ofClass13) EXPECT_EQ(propertyAt(cell), 4.0f);
    EXPECT_EQ(propertyAt(ofClass12), 2.5f);
    EXPECT_EQ(propertyAt(wire), 2.5f);
    EXPECT_EQ(propertyAt(placedLater), 2.5f) << "outside the recorded used area";
    EXPECT_EQ(statusAt(ofClass12), 9);
    EXPECT_EQ(statusAt(ofClass13[0]), 0);
}

// ---- Occupancy ---------------------------------------------------------------

TEST_F(GridServices, SymbolPointerUses) {
    putSymbol({1, 0, 1}, 7);
    putSymbol({3, 1, 7}, 7);
    putSymbol({6, 0, 4}, 7);
    putSymbol({2, 1, 2}, 8);
    putSymbol({2, 1, 3}, -1);
    // Symbol 7 stands in three cells across both sides. The values 0 and -1 are no symbols: they
    // answer 0 although the grid has empty cells and a wire.
    const std::pair<int32_t, int32_t> cases[] = {{7, 3}, {8, 1}, {9, 0}, {0, 0}, {-1, 0}};
    for (const auto& [pointer, uses] : cases) EXPECT_EQ(SYMBOLPTREXIST(pointer), uses) << "pointer " << pointer;
}

TEST_F(GridServices, OccupancyCountsUsedCellsAndOptionallyAnchors) {
    use({{2, 0, 3}, Content::Symbol});
    use({{5, 0, 3}, Content::LeftTopLine});
    use({{5, 1, 3}, Content::RightBottomLine});
    use({{5, 1, 6}, Content::Symbol});
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 2), 1);
    GridReference first{};
    first.rungs[0] = 5;
    first.rungs[1] = 5;
    first.columns[0] = 3;
    first.columns[1] = 6;
    // This object has a column for its second point but no rung, and still counts for column 3.
    GridReference second{};
    second.columns[1] = 3;
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(1, &first);
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(2, &second);

    struct Case {
        const char* name;
        int32_t withoutObjects;
        int32_t withObjects;
        // Lambdas without captures convert to a plain function pointer, so one table can hold
        // calls of both exports, which take the side in different places.
        int32_t (*count)(int32_t withObjects);
    };
    // Column 3 has two used cells on side 0; the first object's first point and the second
    // object's second point add 2, making 4. On side 1 the same two points are added to one cell,
    // so the side of an anchor does not matter. Rung 5 gains 2 from a single object, as each of
    // its ends counts.
    const Case cases[] = {
        {"column 3, side 0", 2, 4, [](int32_t objects) { return ISCOLUMNOCCUPIED(0, 3, objects); }},
        {"column 3, side 1", 1, 3, [](int32_t objects) { return ISCOLUMNOCCUPIED(1, 3, objects); }},
        {"column 4", 0, 0, [](int32_t objects) { return ISCOLUMNOCCUPIED(0, 4, objects); }},
        {"rung 5, side 1", 2, 4, [](int32_t objects) { return ISRUNGOCCUPIED(5, 1, objects); }},
        {"rung 2, side 0", 1, 1, [](int32_t objects) { return ISRUNGOCCUPIED(2, 0, objects); }},
        {"rung 2, side 1", 0, 0, [](int32_t objects) { return ISRUNGOCCUPIED(2, 1, objects); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count(0), c.withoutObjects) << c.name;
        EXPECT_EQ(c.count(-1), c.withObjects) << c.name;
    }
}

TEST_F(GridServices, TransformerIntersections) {
    // A vertical transformer down column 4 (end, middle, end) and a
    // horizontal end cell, which lies on side 1 and is never looked at.
    putSymbol({2, 0, 4}, -2);
    // The middle cell has a positive pointer like an ordinary symbol, yet rung 3 answers 2, while
    // symbol 7 in rung 5 leads to 0. Rungs 2 to 4 answer 1, 2 and 3 for the upper end, middle and
    // lower end.
    putSymbol({3, 0, 4}, 3);
    putSymbol({4, 0, 4}, -3);
    putSymbol({5, 1, 2}, -2);
    putSymbol({5, 0, 6}, 7);
    const std::array<std::pair<int32_t, int32_t>, 4> columns{{{4, 1}, {2, 0}, {6, 0}, {kColumns + 1, 0}}};
    for (const auto& [column, code] : columns) EXPECT_EQ(DOESCOLUMNINTERSECTXFMRS(column), code) << "column " << column;
    const std::array<std::pair<int32_t, int32_t>, 5> rungs{{{2, 1}, {3, 2}, {4, 3}, {5, 0}, {0, 0}}};
    for (const auto& [rung, code] : rungs) EXPECT_EQ(DOESRUNGINTERSECTXFMRS(rung), code) << "rung " << rung;
}

// ---- Rubber band -------------------------------------------------------------

// Pane 0 at zoom 1 with a 31-pixel symbol box: the horizontal cells of rung
// 2 lie at y 240..270 and x 140..170, 230..260, 320..350, ...; the vertical
// cells of rung 1 at y 120..150 and x 95..125, 185..215, ...
class RubberBand : public GridServices {
protected:
    void SetUp() override {
        GridServices::SetUp();
        const SymbolSizeStructure reference{31, 30, 25, 15};
        SETDLLSYMBOLSIZESTRUCTURE(&reference, 2);
        SETSCREENZOOMVALUE(0, 1.0f);
        DisplayStructure display{};
        SymbolSizeStructure sizes{};
        GETDLLDISPLAYSTRUCTURE(&display, 0);
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
        PaneRect box{};
        GETSYMBOLBOXXY(&display, &sizes, 2, 1, 1, &box, 0, 0);
        // Pins the geometry behind the pixel numbers in kBandCases. If the box lay elsewhere, the
        // test would stop here instead of failing later with puzzling lists of cells.
        ASSERT_EQ((std::array<int32_t, 4>{box.left, box.top, box.right, box.bottom}),
                  (std::array<int32_t, 4>{140, 240, 170, 270}));
    }
};

struct BandCase {
    const char* name;
    PaneRect corners;  // x1, y1, x2, y2
    Cells expected;
};

// A cell is taken as soon as the band overlaps its box: x 245 to 335 only cuts into columns 2 and
// 3. A band starting at x 169 still meets the box 140..170, one starting at 170 does not. In the
// last case y 140 cuts the vertical cells of rung 1 and y 250 the horizontal cells of rung 2, so
// the rows between are taken too.
const BandCase kBandCases[] = {
    {"two horizontal cells", {245, 250, 335, 260}, {{2, 1, 2}, {2, 1, 3}}},
    {"the box's last column of pixels", {169, 250, 200, 260}, {{2, 1, 1}}},
    {"the box's right edge is outside it", {170, 250, 200, 260}, {}},
    {"a band without height", {245, 255, 335, 255}, {}},
    {"top and left above the grid origin", {-50, -50, 150, 130}, {{1, 0, 1}}},
    {"a block over two rungs",
     {100, 140, 240, 250},
     {{1, 0, 1}, {1, 0, 2}, {1, 1, 1}, {1, 1, 2}, {2, 0, 1}, {2, 0, 2}, {2, 1, 1}, {2, 1, 2}}},
};

TEST_F(RubberBand, SelectsTheSameCellsFromEitherCorner) {
    for (const BandCase& c : kBandCases) {
        const PaneRect& r = c.corners;
        const std::array<PaneRect, 3> orders{
            {r, {r.right, r.bottom, r.left, r.top}, {r.left, r.bottom, r.right, r.top}}};
        for (const PaneRect& band : orders) {
            HighlightArea area{};
            // The band adds to the highlight, so cells of the round before would otherwise be
            // found again.
            RESETALLHIGHLIGHTEDCELLS(&area);
            const int32_t count = SETCELLSINRUBBERBAND(0, &area, band.left, band.top, band.right, band.bottom);
            EXPECT_EQ(highlightedCells(), c.expected) << c.name << " from (" << band.left << ", " << band.top << ")";
            EXPECT_EQ(count, static_cast<int32_t>(c.expected.size())) << c.name;
        }
    }
}

TEST_F(RubberBand, SetsTheAreaFlagsOnlyWhenCellsMeetTheBand) {
    highlight({{5, 1, 5}});
    HighlightArea area{};
    area.paneInactive[0] = 1;
    area.paneInactive[1] = 1;
    area.rows = 7;

    // The band from x 175 to 225 falls into the gap between columns 1 and 2, whose boxes end at
    // 170 and begin at 230, so neither the flags nor the highlight change.
    EXPECT_EQ(SETCELLSINRUBBERBAND(0, &area, 175, 250, 225, 260), 0);
    EXPECT_EQ(area.set, 0);
    EXPECT_EQ(area.paneInactive[0], 1);
    EXPECT_EQ(SETCELLSINRUBBERBAND(2, &area, 245, 250, 335, 260), 0) << "not a diagram pane";
    EXPECT_EQ(highlightedCells(), (Cells{{5, 1, 5}}));

    EXPECT_EQ(SETCELLSINRUBBERBAND(0, &area, 245, 250, 335, 260), 2);
    EXPECT_EQ(area.set, 1);
    EXPECT_EQ(area.paneInactive[0], 0);
    EXPECT_EQ(area.paneInactive[1], 0);
    EXPECT_EQ(area.rows, 7) << "the block is measured separately";
    EXPECT_EQ(highlightedCells(), (Cells{{2, 1, 2}, {2, 1, 3}, {5, 1, 5}})) << "earlier cells stay highlighted";
}

// ---- Clearing and finding the highlight ----------------------------------------

TEST_F(GridServices, ResetClearsHighlightsAndSavedLineCodes) {
    highlight({{1, 0, 1}, {3, 1, 4}, {kRungs, 1, kColumns}});
    // Only the upper four bits of a line code are cleared: 0x35 becomes 0x05 and 0xF1 becomes
    // 0x01. The second cell is not highlighted, so the reset also reaches a cell outside the
    // highlight.
    SETLADINDEXLTLINE(3, 1, 4, 0x35);
    SETLADINDEXRBLINE(2, 0, 2, 0xF1);
    HighlightArea area{};
    area.set = 1;
    area.firstRung = 3;

    RESETALLHIGHLIGHTEDCELLS(&area);
    EXPECT_TRUE(highlightedCells().empty());
    EXPECT_EQ(GETLADINDEXLTLINE(3, 1, 4), 0x05);
    EXPECT_EQ(GETLADINDEXRBLINE(2, 0, 2), 0x01);
    EXPECT_EQ(area.set, 0);
    EXPECT_EQ(area.firstRung, 3) << "the rest of the record stays";
}

TEST_F(GridServices, UpperLeftOfAGroup) {
    highlight({{2, 1, 3}, {3, 0, 2}, {3, 1, 1}});
    LadIndexCell cell{};
    GETLADINDEX(3, 0, 2, &cell);
    cell.groupNumber = 5;
    SETLADINDEX(3, 0, 2, &cell);
    SETLADINDEXHIGHLIGHT(1, 0, 1, 2);  // a highlight byte other than 1 does not count

    struct Case {
        int32_t group;
        Cell expected;
    };
    // Group 0 takes highlighted cells of any group and finds the first by rung, not the leftmost:
    // column 3 of rung 2 wins over column 1 of rung 3. An unknown group leaves the caller's -7
    // values.
    const Case cases[] = {{0, {2, 1, 3}}, {5, {3, 0, 2}}, {9, {-7, -7, -7}}};
    for (const Case& c : cases) {
        Cell found{-7, -7, -7};
        GETHIGHLIGHTEDAREAUPPERLEFT(c.group, &std::get<0>(found), &std::get<1>(found), &std::get<2>(found));
        EXPECT_EQ(found, c.expected) << "group " << c.group;
    }
}

// ---- Measuring the block -------------------------------------------------------

// Values 1 to 9 of the record: first rung, first column, first side, column
// offset, column count, rung count, cells per row of side 0 and of side 1,
// row count.
using BlockValues = std::array<int32_t, 9>;

BlockValues blockValues(const HighlightArea& a) {
    return {a.firstRung, a.firstColumn, a.firstSide, a.columnOffset, a.width,
            a.height,    a.side0CellsPerRow, a.side1CellsPerRow, a.rows};
}

struct MeasureCase {
    const char* name;
    Cells cells;
    BlockValues expected;
};

// In the fifth case the vertical cells start at column 4 and the horizontal ones at 3. The first
// column is the leftmost, 3, not that of the first cell; the offset is 4 - 3 = 1, and columns 3 to
// 5 make the width 3. Rows count the two sides apart: the three rungs of the seventh case hold 1 +
// 2 + 2 = 5.
const MeasureCase kMeasureCases[] = {
    {"nothing highlighted", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"three horizontal cells", {{2, 1, 4}, {2, 1, 5}, {2, 1, 6}}, {2, 4, 1, 0, 3, 1, 0, 3, 1}},
    {"vertical cells over horizontal cells",
     {{2, 0, 4}, {2, 0, 5}, {2, 0, 6}, {2, 0, 7}, {2, 1, 4}, {2, 1, 5}, {2, 1, 6}},
     {2, 4, 0, 0, 4, 1, 4, 3, 2}},
    {"horizontal cells, then vertical cells one column right",
     {{2, 1, 3}, {2, 1, 4}, {2, 1, 5}, {3, 0, 4}, {3, 0, 5}, {3, 0, 6}},
     {2, 3, 1, 1, 4, 2, 3, 3, 2}},
    {"vertical cells right of horizontal ones",
     {{2, 0, 4}, {2, 0, 5}, {2, 1, 3}, {2, 1, 4}},
     {2, 3, 0, 1, 3, 1, 2, 2, 2}},
    {"two rungs from a vertical row",
     {{1, 0, 2}, {1, 0, 3}, {1, 1, 2}, {2, 0, 2}, {2, 0, 3}, {2, 1, 2}},
     {1, 2, 0, 0, 2, 2, 2, 1, 4}},
    {"horizontal rows over three rungs, vertical rows at the same column",
     {{1, 1, 5}, {1, 1, 6}, {2, 0, 5}, {2, 1, 5}, {2, 1, 6}, {3, 0, 5}, {3, 1, 5}, {3, 1, 6}},
     {1, 5, 1, 0, 2, 3, 1, 2, 5}},
    {"a vertical column of cells alone", {{3, 0, 7}, {4, 0, 7}, {5, 0, 7}}, {3, 7, 0, 0, 1, 3, 1, 0, 3}},
    {"a horizontal row at the last rung", {{kRungs, 1, 6}, {kRungs, 1, 7}}, {kRungs, 6, 1, 0, 2, 1, 0, 2, 1}},
};

TEST_F(GridServices, MeasuresTheHighlightedBlock) {
    for (const MeasureCase& c : kMeasureCases) {
        RESETALLHIGHLIGHTEDCELLS(nullptr);
        highlight(c.cells);
        HighlightArea area{};
        area.set = 1;
        area.paneInactive[1] = 1;
        // The 99s must be overwritten even when nothing is highlighted, where the expected values
        // are zeros.
        area.firstRung = area.firstColumn = area.width = area.rows = 99;
        GETHIGHLIGHTEDAREASIZE(0, &area);
        EXPECT_EQ(blockValues(area), c.expected) << c.name;
        EXPECT_EQ(area.set, 1) << c.name;
        EXPECT_EQ(area.paneInactive[1], 1) << c.name;

        // Walking the measured block visits exactly the highlighted cells.
        Cells walked;
        tr10::model::forEachBlockCell(tr10::state::ladderIndex(), area,
                                      [&](int32_t rung, int32_t side, int32_t column) {
                                          walked.emplace_back(rung, side, column);
                                      });
        // The walk's own order is not under test, so it is sorted into the order highlightedCells
        // gives.
        std::sort(walked.begin(), walked.end());
        EXPECT_EQ(walked, highlightedCells()) << c.name;
    }
}

// The cell in rung 1 is highlighted too but is not in group 3, so measuring starts at rung 4,
// column 2 and counts two columns, one rung and one row.
TEST_F(GridServices, MeasuringAGroupStartsAtItsFirstCell) {
    highlight({{1, 1, 1}, {4, 1, 2}, {4, 1, 3}});
    for (const Cell& cell : Cells{{4, 1, 2}, {4, 1, 3}}) {
        LadIndexCell record{};
        GETLADINDEX(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), &record);
        record.groupNumber = 3;
        SETLADINDEX(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), &record);
    }
    HighlightArea area{};
    GETHIGHLIGHTEDAREASIZE(3, &area);
    EXPECT_EQ(blockValues(area), (BlockValues{4, 2, 1, 0, 2, 1, 0, 2, 1}));
}

} // namespace
} // namespace grid_services_test
