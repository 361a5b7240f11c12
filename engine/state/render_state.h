// The renderer's own settings in the engine state: the display flags, the
// snap-grid steps, the view of the simulation it draws from and the counts
// and remaining times the running circuit shows.
#pragma once

#include "tr10/pane_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tr10::render {
class PowerView;
}

namespace tr10::state {

// A count or a remaining time shown beside a cell while the power is on, in
// standard colour n, which a whole redraw draws again.
struct RunningOverlay {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    std::string text;
    int32_t standardColour = 0;
};

// Every value is 0 when the engine is loaded.
struct RenderState {
    int32_t outlines = 0;
    int32_t snapGridVisible = 0;
    int32_t snapGridEnabled = 0;
    int32_t snapGridColour = 0;
    SnapGridValue snapSteps{};  // at 100 %
    const render::PowerView* powerView = nullptr;  // not owned; null: the engine's own
    std::vector<RunningOverlay> runningOverlays;   // one per cell at most
};

RenderState& rendering();

} // namespace tr10::state
