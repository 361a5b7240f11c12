// A window's minimum size and on-screen rule.

#include "app/base/window_position_rule.h"

#include <algorithm>

namespace shell {
namespace {

// Corrects a proposed window rectangle in place, size before position, because the left limit
// depends on the final width.
constexpr int32_t kWiderThanScreen = 8;
constexpr int32_t kVisibleAtLeft = 100;
constexpr int32_t kCornerInside = 50;

} // namespace

void ApplyWindowPositionRule(WindowPlacement& proposal, bool maximised, int32_t screenWidth, int32_t screenHeight,
                             int32_t minimumWidth, int32_t minimumHeight) {
    if (proposal.cx == 0 || proposal.cy == 0) return;
    proposal.cx = std::max(proposal.cx, minimumWidth);
    proposal.cy = std::max(proposal.cy, minimumHeight);
    // Applied after the minimum, so the screen wins: 500 pixels across with a minimum of 550 gives
    // 508.
    proposal.cx = std::min(proposal.cx, screenWidth + kWiderThanScreen);
    if (maximised) {
        proposal.x = 0;
        proposal.y = 0;
        proposal.cy = std::min(proposal.cy, screenHeight - 1);
    }
    // A window 550 wide may start at -450, which leaves 100 pixels showing.
    proposal.x = std::max(proposal.x, kVisibleAtLeft - proposal.cx);
    proposal.y = std::max(proposal.y, 0);
    proposal.x = std::min(proposal.x, screenWidth - kCornerInside);
    proposal.y = std::min(proposal.y, screenHeight - kCornerInside);
}

} // namespace shell
