// Logical to device conversion of the mapping modes.

#include "platform/gdi/device_scale.h"

#include "platform/gdi/surfaces.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {
namespace {

// The nearest whole number, held within the 32-bit range (a huge scale
// saturates rather than overflows).
int32_t nearest(double value) {
    // Halves round up, towards positive infinity, on both sides of zero: 2.5 gives 3 and -2.5
    // gives -2, so the rounding does not change direction where coordinates turn negative.
    const double rounded = std::floor(value + 0.5);
    // The test is negated so that NaN, which fails every comparison, also returns here; converting
    // it to an integer would be undefined.
    if (!(rounded > INT32_MIN)) return INT32_MIN;
    if (rounded >= INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

// The window extent must not be 0; Mapping starts with extents of 1 and the extent setters refuse
// zero sides.
double ratio(int32_t viewport, int32_t window) { return static_cast<double>(viewport) / window; }

// The isotropic mode shrinks the larger scale to the smaller one, so that
// shapes keep their proportions; each axis keeps its direction.
void makeIsotropic(DeviceScale& scale) {
    // With scales 2 and -3 the common size is 2, giving 2 and -2.
    const double common = std::min(std::abs(scale.x), std::abs(scale.y));
    scale.x = std::copysign(common, scale.x);
    scale.y = std::copysign(common, scale.y);
}

} // namespace

bool paintsOnPage(const DeviceContext& context) { return context.page || context.paintsAsPage; }

Point DeviceScale::point(Point logical) const {
    // The difference is taken in 64 bits because two 32-bit coordinates can lie further apart than
    // 32 bits hold. Only the scaled distance is rounded: with window origin 10, viewport origin
    // 100 and scale 0.5, logical 15 gives 100 + nearest(2.5) = 103.
    return {saturated(int64_t{viewportOrigin.x} + nearest((int64_t{logical.x} - windowOrigin.x) * x)),
            saturated(int64_t{viewportOrigin.y} + nearest((int64_t{logical.y} - windowOrigin.y) * y))};
}

// Each corner is converted by itself, so rectangles that share a logical edge share the device
// edge too, while a width can differ from what length() gives.
Rect DeviceScale::rect(const Rect& logical) const {
    const Point a = point({logical.left, logical.top});
    const Point b = point({logical.right, logical.bottom});
    return ordered(a.x, a.y, b.x, b.y);
}

int32_t DeviceScale::length(int32_t logical) const { return nearest(logical * factor()); }

Rect DeviceScale::logicalRect(const Rect& device) const {
    const auto toLogical = [](int32_t pixel, int32_t viewport, int32_t window, double scale) {
        return saturated(int64_t{window} + nearest((int64_t{pixel} - viewport) / scale));
    };
    const int32_t left = toLogical(device.left, viewportOrigin.x, windowOrigin.x, x);
    const int32_t right = toLogical(device.right, viewportOrigin.x, windowOrigin.x, x);
    const int32_t top = toLogical(device.top, viewportOrigin.y, windowOrigin.y, y);
    const int32_t bottom = toLogical(device.bottom, viewportOrigin.y, windowOrigin.y, y);
    return ordered(left, top, right, bottom);
}

double DeviceScale::factor() const { return std::min(std::abs(x), std::abs(y)); }

DeviceScale deviceScale(const DeviceContext& context) {
    if (!paintsOnPage(context)) return {};
    const Mapping& mapping = context.mapping;
    // The origins count in MM_TEXT as well; only the scale stays at 1.
    DeviceScale scale{1.0, 1.0, mapping.windowOrigin, mapping.viewportOrigin};
    if (mapping.mode == MM_ISOTROPIC) {
        scale.x = ratio(mapping.viewportExtent.width, mapping.windowExtent.width);
        scale.y = ratio(mapping.viewportExtent.height, mapping.windowExtent.height);
        makeIsotropic(scale);
    }
    return scale;
}

} // namespace platform::gdi
