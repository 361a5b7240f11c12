// Work on the grid's full-size geometry runs at 100 %: the panes are zoomed
// to it for the work and back to what they showed afterwards.
#pragma once

#include <array>

namespace editing {

// Pane 0, and pane 1 while split or when hiddenPaneToo, go to 100 % as the
// zoom controls set it; the zooms before are returned.
std::array<float, 2> ZoomPanesToFullSize(bool hiddenPaneToo);
// The panes zoomed out before go back to their zooms.
void RestorePaneZooms(const std::array<float, 2>& zooms);

} // namespace editing
