// The diagrams the engine benchmarks run on: a large generated grid and a
// realistic 200-rung ladder, built through the exports. The relay ladder the
// simulation runs on needs the tests' diagram fixture: bench/relay_ladder.h.
#pragma once

#include <cstdint>

namespace bench_diagrams {

// LadderWithRoomBelow is the ladder in a diagram one rung longer, so that
// the whole ladder can move down a rung.
enum class Diagram {
    None,
    Generated,
    Ladder,
    ShortedLadder,
    GeneratedWithSources,
    LadderWithSources,
    LadderWithRoomBelow
};

// The size of the ladder diagrams: rungs of the ladder itself, and columns.
constexpr int32_t kLadderRungs = 200;
constexpr int32_t kLadderColumns = 20;

// Makes the diagram the engine's one diagram with its flow map built, unless
// it is so already.
void ensureDiagram(Diagram wanted);

// The 200 x 20 ladder's cells and supply on a grid of that size that exists
// already (symbol 7 is its contact).
void placeLadderCells();

// After a benchmark changed the diagram: the next ensureDiagram builds anew.
void forgetDiagram();

} // namespace bench_diagrams
