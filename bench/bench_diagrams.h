// The diagrams the engine benchmarks run on: a large generated grid and a
// realistic 200-rung ladder, built through the exports. The relay ladder the
// simulation runs on needs the tests' diagram fixture: bench/relay_ladder.h.
#pragma once

#include <cstdint>

namespace bench_diagrams {

// LadderWithRoomBelow is the ladder in a diagram one rung longer, so that
// the whole ladder can move down a rung. FullFile is a 999 x 999 diagram with
// as many used cells as a diagram file holds.
enum class Diagram {
    None,
    Generated,
    Ladder,
    ShortedLadder,
    GeneratedWithSources,
    LadderWithSources,
    LadderWithRoomBelow,
    FullFile
};

// The size of the ladder diagrams: rungs of the ladder itself, and columns.
constexpr int32_t kLadderRungs = 200;
constexpr int32_t kLadderColumns = 20;

// The symbol the diagrams' contacts and loads point to.
constexpr int32_t kContactSymbol = 7;

// Makes the diagram the engine's one diagram with its flow map built, unless
// it is so already.
void ensureDiagram(Diagram wanted);

// The 200 x 20 ladder's cells and supply on a grid of that size that exists
// already.
void placeLadderCells();

// After a benchmark changed the diagram: the next ensureDiagram builds anew.
void forgetDiagram();

} // namespace bench_diagrams
