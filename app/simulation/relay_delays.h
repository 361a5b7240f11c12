// Storing a timing relay's two times as the delay settings window leaves
// them: an edit of the diagram that undo cannot take back.
#pragma once

#include <cstdint>

namespace simulation {

// The relay cell's property 1 takes the first time and property 2 the second
// (seconds, single precision; a recycling relay's first time is negative when
// it begins with its on cycle). The diagram is marked modified and undo and
// redo are cleared, since their snapshots no longer fit.
void StoreRelayDelays(int32_t rung, int32_t side, int32_t column, float first, float second);

} // namespace simulation
