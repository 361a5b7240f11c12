// The heavy routines on the benchmarks' diagrams (999 x 999 and a 200-rung
// ladder) give exactly what they gave before they were made fast: digests of
// the flow map, the test words, the cells and the wire labels, and of the
// tables a full-size file loads, taken once from the straightforward versions.

#include "bench/bench_diagrams.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/text_object_tables.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench_diagrams::Diagram;

// Hashes the units as raw bytes, so a change in a single unit, even in its padding, shows in the
// digest. The row and column counts are mixed in because equal bytes can belong to grids of
// different shape: 2 x 3 adds 2 * 31 ^ 3 = 61, while 3 x 2 adds 3 * 31 ^ 2 = 95.
template <class Unit>
size_t digestOfGrid(const tr10::state::MapGrid<Unit>& grid) {
    const std::string_view bytes(reinterpret_cast<const char*>(grid.data()), grid.units().size() * sizeof(Unit));
    return std::hash<std::string_view>{}(bytes) ^ static_cast<size_t>(grid.rows()) * 31 ^
           static_cast<size_t>(grid.columns());
}

// Every cell of the ladder index, byte for byte, and every description text.
size_t digestOfCellsAndTexts() {
    tr10::state::LadderIndex& ladder = tr10::state::ladderIndex();
    const LadIndexCellShort* first = ladder.cell(0, 0, 0);
    // The view below runs from cell (0, 0, 0) to this one, so this must be the cell at the highest
    // address of one contiguous block; the + 1 in the length takes in the last cell itself.
    const LadIndexCellShort* last = ladder.cell(ladder.upperBound(1), 1, ladder.upperBound(3));
    const std::string_view cells(reinterpret_cast<const char*>(first),
                                 static_cast<size_t>(last - first + 1) * sizeof(LadIndexCellShort));
    std::string texts;
    // The line break after each text keeps the boundaries in the hash: without it the texts "ab",
    // "c" and "a", "bc" would join to the same string.
    for (const std::string& text : tr10::state::textObjects().texts.descriptions) texts += text + '\n';
    return std::hash<std::string_view>{}(cells) ^ std::hash<std::string>{}(texts) * 3;
}

// Entries count from 1 up to and including the upper bound. The points are copied out, so the
// caller walks a fixed list even if a flood alters the stored structures.
std::vector<PowerPoint> placedTerminals() {
    std::vector<PowerPoint> terminals;
    for (int32_t entry = 1; entry <= GETUBPOWERPOINT(); ++entry) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(entry, &point);
        if (point.placed) terminals.push_back(point);
    }
    return terminals;
}

// The test array is reset once, ahead of the loop and not between terminals, so a round starts
// without the marks of the previous one while the floods of all terminals share one array.
void floodEveryTerminal() {
    RESETFLOWMAPTESTARRAY();
    for (const PowerPoint& point : placedTerminals()) FLOWPOWERINMAP(point.entryNumber, point.mapRow, point.mapColumn);
}

// Saves the diagram (whose cells' symbol must exist) and opens the file again.
void saveAndOpen() {
    // Resized only when too short, so an array that already reaches the contact symbol is left as
    // it is.
    if (GETUBLADSYMBOL() < bench_diagrams::kContactSymbol) SIZELADSYMBOLARRAY(bench_diagrams::kContactSymbol, 1);
    // Declared first so that the folder object outlives both the save and the load, whose paths
    // lie in it.
    const testing_support::TemporaryFolder folder;
    std::array<std::string, 3> documents = {folder.file("main.tmp"), folder.file("workbook.tmp"),
                                            folder.file("notes.tmp")};
    for (const std::string& document : documents) testing_support::writeBytes(document, "{\\rtf1 text}");
    std::string path = folder.file("full.lad");
    int32_t status = 0;
    // The exports write through data() and cannot lengthen a string, so this and the four buffers
    // for the load are given their full length beforehand.
    std::string errorText(250, ' ');
    SAVEDIAGRAM(path.c_str(), documents[0].c_str(), "", documents[1].c_str(), documents[2].c_str(), 0, &status,
                errorText.data());
    // A failed save ends this helper but not the test that called it, so the digest comparisons
    // still run and may report further mismatches.
    ASSERT_EQ(status, 0) << errorText;
    std::array<std::string, 4> buffers;
    buffers.fill(std::string(300, ' '));
    int32_t kind = 0;
    EXPECT_NE(LOADDIAGRAM(path.data(), &kind, 0, buffers[0].data(), buffers[1].data(), buffers[2].data(),
                          buffers[3].data(), &status, errorText.data()),
              0.0f)
        << errorText;
}

// The shorted ladder with a wire down column line 11 over the rungs, every
// other crossing hopped, isolated: cuts whose clearing passes over crossings.
void isolateTheShortOverCrossings() {
    LadIndexCell wire{};
    wire.symbolPointer = -1;
    wire.mapValue = 1;
    wire.leftTopLine = 1;
    wire.rightBottomLine = 1;
    wire.enabled = 1;
    // Starts at rung 2 and hops the odd rungs: 2 is plain, 3 hopped, 4 plain, 5 hopped. The wire
    // cell goes to column 11 on side 0, while its crossover is set with column 10.
    for (int32_t rung = 2; rung <= bench_diagrams::kLadderRungs; ++rung) {
        SETLADINDEX(rung, 0, 11, &wire);
        if (rung % 2 == 1) SETLADXOVER(rung, 10, 1);
    }
    // ensureDiagram built the flow map before these wires existed, so the usage, the map and the
    // terminals' map positions are redone from the changed cells. This has to come before the
    // flood, which starts from each point's mapRow and mapColumn.
    SETRUNGUSAGEARRAY(0, 0);
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    SETMAPDLL(0);
    SETALLPOWERPOINTMAPPOSITIONS();
    floodEveryTerminal();
    HIGHLIGHTSHORTEDAREA();
}

// The ladder numbered, every fifth labelled wire cell's label locked, and
// numbered again in letters without cutting at junctions.
void numberAroundLockedLabels() {
    GENERATEWIRENUMBERS(1, "W", "", "", 2, 1, 1);
    int32_t labelled = 0;
    for (int32_t rung = 1; rung <= bench_diagrams::kLadderRungs; ++rung) {
        for (int32_t column = 1; column <= bench_diagrams::kLadderColumns; ++column) {
            // The order of rung, column and side decides which labels count as the fifth, tenth
            // and so on, so changing the loops would lock other labels and change the recorded
            // digests.
            for (int32_t side : {0, 1}) {
                LadIndexCell cell{};
                GETLADINDEX(rung, side, column, &cell);
                // The count rises only when both tests before it are false, so cells that are no
                // wire or have no label are not counted. Labels 5, 10, 15 and so on get past this
                // line.
                if (cell.symbolPointer != -1 || cell.descriptionText <= 0 || ++labelled % 5 != 0) continue;
                // Bit 0 is the lock; it is or-ed in so the cell's other flags survive.
                cell.flags |= 1;
                SETLADINDEX(rung, side, column, &cell);
            }
        }
    }
    // Fewer than five labels would lock none, and the second numbering would then run without the
    // obstacle this case is about.
    ASSERT_GE(labelled, 5) << "some labels to lock";
    GENERATEWIRENUMBERS(3, "", "", "-", 1, 0, 0);
}

// Kept as three numbers so that a mismatch tells whether the map, the test words or the cells with
// their texts went wrong. They come from std::hash, whose values differ between standard
// libraries, so the recorded ones hold for a library with the same hash.
struct Digests {
    size_t flowMap;
    size_t tests;
    size_t cellsAndTexts;
};

Digests digestsNow() {
    const tr10::state::FlowMapState& maps = tr10::state::flowMaps();
    return {digestOfGrid(maps.flowMap), digestOfGrid(maps.tests), digestOfCellsAndTexts()};
}

// The routine is a plain function pointer, so the table takes both the helpers above and lambdas
// without captures. The name becomes part of the test's name and must be unique, made of letters,
// digits or underscores.
struct RoutineCase {
    const char* name;
    Diagram diagram;
    void (*run)();
    Digests expected;
};

class BenchmarkDiagram : public ::testing::TestWithParam<RoutineCase> {
protected:
    // Runs after a failed test too, so a diagram changed by a routine does not stay behind for the
    // next one.
    void TearDown() override { bench_diagrams::forgetDiagram(); }
};

TEST_P(BenchmarkDiagram, GivesTheResultsOfTheStraightforwardRoutines) {
    const RoutineCase& routine = GetParam();
    // Forgetting before ensuring makes the routine start from a newly built diagram, whatever ran
    // earlier in the process.
    bench_diagrams::forgetDiagram();
    bench_diagrams::ensureDiagram(routine.diagram);
    routine.run();
    const Digests now = digestsNow();
    EXPECT_EQ(now.flowMap, routine.expected.flowMap);
    EXPECT_EQ(now.tests, routine.expected.tests);
    EXPECT_EQ(now.cellsAndTexts, routine.expected.cellsAndTexts);
}

// Rows can be read against each other. The empty first routine records what building alone leaves;
// flooding the same grid changes just the test words, from 7967007630637693643 to
// 8501334864237087637, while the map and cell digests stay equal.
const RoutineCase kRoutineCases[] = {
    {"BuildTheFlowMapOfTheGrid", Diagram::Generated, [] {}, {14600573986112552767u, 7967007630637693643u, 9816998134971256430u}},
    {"FloodTheGridFromEverySupply", Diagram::Generated, floodEveryTerminal, {14600573986112552767u, 8501334864237087637u, 9816998134971256430u}},
    // Floods of a map that stays as it is go by its regions once walks have covered it.
    {"FloodTheGridFromEverySupplyRoundAfterRound", Diagram::Generated,
     [] {
         // Each round resets the test words first, so four rounds must end with the very digests
         // of the single round above.
         for (int round = 0; round < 4; ++round) floodEveryTerminal();
     },
     {14600573986112552767u, 8501334864237087637u, 9816998134971256430u}},
    {"FloodTheGridFromEveryPowerPoint", Diagram::GeneratedWithSources, [] { FLOWMAPALLPOWERPOINTS(); }, {9117384056343160811u, 1166101160116280723u, 2632383524618961001u}},
    {"IsolateTheShortOfTheLadder", Diagram::ShortedLadder,
     [] {
         // The flood comes first, as in isolateTheShortOverCrossings. Both cases end with equal
         // test words, though their maps and cells differ.
         floodEveryTerminal();
         HIGHLIGHTSHORTEDAREA();
     },
     {6549161423599854856u, 11640796491323212632u, 10986767406180620964u}},
    {"IsolateTheShortOverCrossings", Diagram::ShortedLadder, isolateTheShortOverCrossings,
     {5080956993268135308u, 11640796491323212632u, 15086625885420914648u}},
    {"NumberTheWiresOfTheGrid", Diagram::Generated, [] { GENERATEWIRENUMBERS(1, "W", "", "", 2, 1, 1); }, {17353344194435123456u, 5361572467482778102u, 2844308137438777231u}},
    {"NumberTheWiresOfTheLadder", Diagram::Ladder, [] { GENERATEWIRENUMBERS(1, "W", "", "", 2, 1, 1); },
     {8589837896672325902u, 9344517691699740318u, 10692747931812773411u}},
    {"NumberTheWholeWiresOfTheLadder", Diagram::Ladder, [] { GENERATEWIRENUMBERS(0, "L", "100", "", 0, 0, 0); },
     {13465584007388110051u, 13816333965072595726u, 5309097165106373264u}},
    {"NumberTheLadderAroundLockedLabels", Diagram::Ladder, numberAroundLockedLabels,
     {13465584007388110051u, 3346505070682011281u, 7505473277212725974u}},
    {"SaveAndOpenTheFullFile", Diagram::FullFile, saveAndOpen,
     {4118891590019397459u, 7967007630637693643u, 6950754849342742181u}},
};

INSTANTIATE_TEST_SUITE_P(Routines, BenchmarkDiagram, ::testing::ValuesIn(kRoutineCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
