// Auto-scroll steps at a pane's edges and snapping to the snap grid.

#include "engine/geometry/drag_steps.h"

#include "engine/geometry/display_geometry.h"
#include "platform/user/input_state.h"
#include "platform/user/windows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tr10::geometry {
namespace {

// Added to the scroll position in pane pixels while the pointer rests exactly on the last inside
// pixel; going beyond it switches to the larger step below.
constexpr int32_t kEdgeStep = 3;
constexpr int32_t kPastEdgeStep = 25;

int32_t heldToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A step that would take the position below 0 or past the maximum stops there.
int32_t withinScrollRange(int32_t step, int32_t position, int32_t maximum) {
    // Widened to 64 bits so that negating or adding cannot overflow. At position 10 a step of -25
    // becomes -10 and lands on 0; at 990 of 1000 a step of 25 becomes 10.
    if (step < 0 && -int64_t{step} > position) return heldToInt32(-int64_t{position});
    if (step > 0 && int64_t{position} + step > maximum) return heldToInt32(int64_t{maximum} - position);
    return step;
}

// An axis's step and its pointer, pulled back inside when it reached a margin.
struct AxisStep {
    int32_t step = 0;
    int32_t pointer = 0;
    bool pulled = false;
};

AxisStep autoScrollStep(const ScrollAxis& axis, int32_t pointer) {
    // A size of 200 with margin 10 gives 189 and 11. The far side is tested first, so it wins
    // where a small pane makes the two limits cross.
    const int64_t farInside = int64_t{axis.size} - axis.margin - 1;
    const int64_t nearInside = int64_t{axis.margin} + 1;
    AxisStep result{0, pointer, false};
    if (pointer == farInside) {
        result.step = kEdgeStep;
    } else if (pointer > farInside) {
        // The pointer handed back lies on the inside pixel itself, so asking again with it
        // unchanged gives the small step instead of this one.
        result = {kPastEdgeStep, heldToInt16(farInside), true};
    } else if (pointer == nearInside) {
        result.step = -kEdgeStep;
    } else if (pointer < nearInside) {
        result = {-kPastEdgeStep, heldToInt16(nearInside), true};
    }
    // Only the step depends on the permission; the pointer is still pulled back on an axis that
    // may not scroll.
    result.step = axis.allowed ? withinScrollRange(result.step, axis.position, axis.maximum) : 0;
    return result;
}

} // namespace

// Saturates where a bare cast would wrap: 40000 becomes 32767, not -25536.
int16_t heldToInt16(int64_t value) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

AutoScroll autoScroll(platform::Handle window, int32_t& x, int32_t& y, const ScrollAxis& horizontal,
                      const ScrollAxis& vertical) {
    const AxisStep across = autoScrollStep(horizontal, x);
    const AxisStep down = autoScrollStep(vertical, y);
    x = across.pointer;
    y = down.pointer;
    // Converted in copies, because the caller's x and y must stay client coordinates. One pulled
    // axis is enough to move the cursor, and a failed conversion skips only that move.
    int32_t screenX = x, screenY = y;
    if ((across.pulled || down.pulled) && platform::user::clientToScreen(window, screenX, screenY)) {
        platform::user::moveCursor({screenX, screenY});
    }
    return {across.step, down.step};
}

int32_t snapToGrid(int32_t pane, int32_t minimum, int32_t maximum, int32_t step, int32_t value, int32_t addend) {
    // The range test comes first because paneGeometry accepts only 0..2.
    if (!isPaneOrReference(pane) || !hasPaneGeometry(pane)) return 0;
    const int64_t origin = paneGeometry(pane).origin;
    const int64_t unit = std::max(step, 1);
    const int64_t distance = value - origin;
    int64_t steps = distance / unit;
    // With origin 5 and step 10, value 31 is 26 away: 2 steps, remainder 6, so 3 steps and a
    // result of 35 before the addend. A remainder of 5 would stay at 2 steps.
    if (distance % unit > unit / 2) ++steps;
    // The limits apply after snapping, so the result can lie off the grid when a limit is no
    // multiple of the step. The maximum wins if the two contradict each other.
    const int64_t snapped = std::min<int64_t>(std::max<int64_t>(unit * steps, minimum), maximum);
    return heldToInt32(origin + snapped + addend);
}

} // namespace tr10::geometry
