// Box and point helpers: corner ordering, quarter turns and mirrors inside a
// box, and the point-in-rectangle test.

#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <utility>

namespace {

template <class Value>
void orderPair(Value* low, Value* high) {
    if (low != nullptr && high != nullptr && *low > *high) std::swap(*low, *high);
}

int16_t clampTo16(int32_t value, int32_t low, int32_t high) {
    return static_cast<int16_t>(std::clamp(value, low, high));
}

} // namespace

TR10_API_CONVERT void SETBOXXYORDER(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                                    int32_t* width, int32_t* height) {
    orderPair(left, right);
    orderPair(top, bottom);
    if (width != nullptr && left != nullptr && right != nullptr) *width = *right - *left;
    if (height != nullptr && top != nullptr && bottom != nullptr) *height = *bottom - *top;
}

TR10_API_CONVERT void SETSHORTBOXXYORDER(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2) {
    orderPair(x1, x2);
    orderPair(y1, y2);
}

// With u = x - left and v = y - top, a clockwise quarter turn (y downwards)
// takes (u, v) to (height - v, u) and a counter-clockwise one to
// (v, width - u); in a square box each undoes the other.
TR10_API_CONVERT void ROTATEPOINT(int32_t direction, int16_t* x, int16_t* y, int32_t left, int32_t top,
                                  int32_t right, int32_t bottom) {
    if (x == nullptr || y == nullptr) return;
    if (direction != tr10convert::kClockwise && direction != tr10convert::kCounterClockwise) return;
    orderPair(&left, &right);
    orderPair(&top, &bottom);
    const int32_t u = *x - left;
    const int32_t v = *y - top;
    const bool clockwise = direction == tr10convert::kClockwise;
    const int32_t turnedX = left + (clockwise ? (bottom - top) - v : v);
    const int32_t turnedY = top + (clockwise ? u : (right - left) - u);
    *x = clampTo16(turnedX, left, right);
    *y = clampTo16(turnedY, top, bottom);
}

TR10_API_CONVERT void FLIPPOINT(int32_t /*axis*/, int16_t* coordinate, int32_t maximum) {
    if (coordinate == nullptr || maximum < 0) return;
    *coordinate = clampTo16(maximum - std::clamp<int32_t>(*coordinate, 0, maximum), 0, maximum);
}

TR10_API_CONVERT int32_t PTINRECTSHORT(const ShortRect* rectangle, const ShortPoint* point) {
    if (rectangle == nullptr || point == nullptr) return 0;
    const auto [left, right] = std::minmax(rectangle->left, rectangle->right);
    const auto [top, bottom] = std::minmax(rectangle->top, rectangle->bottom);
    return point->x >= left && point->x <= right && point->y >= top && point->y <= bottom ? 1 : 0;
}
