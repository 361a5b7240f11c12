// The move step of drawing objects.

#include "app/editing/move_step.h"

#include "tr10.h"

namespace editing {

namespace move_step {
// Picks one of three steps: Ctrl wins over the snap grid, and a single pixel is the fallback.
constexpr int32_t kSnapX = 0;
constexpr int32_t kSnapY = 1;
} // namespace move_step

QPoint GetMoveStepSize(int32_t pane, bool ctrl, bool snap) {
    if (ctrl) {
        const int32_t symbol = GETSYMBOLSIZE(pane);
        // A line of 5 and a symbol of 20 give 10 + 20 - 1 = 29.
        return {2 * GETSYMBOLHORIZLINE(pane) + symbol - 1, 2 * GETSYMBOLVERTLINE(pane) + symbol - 1};
    }
    if (snap) {
        const float zoom = GETSCREENZOOMVALUE(pane);
        return {GETSNAPGRIDVALUE(move_step::kSnapX, zoom), GETSNAPGRIDVALUE(move_step::kSnapY, zoom)};
    }
    return {1, 1};
}

} // namespace editing
