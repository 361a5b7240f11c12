// Zooming the panes to 100 % for full-size work and back.

#include "app/editing/full_size_zoom.h"

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "tr10.h"

#include <cstdint>

namespace editing {
namespace {

constexpr float kSmallestZoom = 0.1f;

} // namespace

std::array<float, 2> ZoomPanesToFullSize(bool hiddenPaneToo) {
    std::array<float, 2> zooms{};
    for (int32_t pane = 0; pane <= 1; ++pane) {
        zooms[pane] = GETSCREENZOOMVALUE(pane);
        const bool shown = pane == 0 || hiddenPaneToo || shell::Program().views.SplitMode != 0;
        if (shown && zooms[pane] < 1.0f) shell::ZoomDiagramPane(pane, 1.0f);
    }
    return zooms;
}

// A pane never zoomed yet (below the smallest zoom) stays at 100 %.
void RestorePaneZooms(const std::array<float, 2>& zooms) {
    for (int32_t pane = 0; pane <= 1; ++pane) {
        const bool zoomedOut = zooms[pane] >= kSmallestZoom && zooms[pane] < 1.0f;
        if (zoomedOut && GETSCREENZOOMVALUE(pane) != zooms[pane]) shell::ZoomDiagramPane(pane, zooms[pane]);
    }
}

} // namespace editing
