// The mapping state of device contexts.

#include "platform/gdi/mapping.h"

#include "platform/gdi/surfaces.h"

namespace platform::gdi {
namespace {

// The pointer to member lets the extent and origin setters share one lookup and one exchange. An
// unknown handle leaves *previous untouched.
template <typename Value>
bool replace(Handle deviceContext, Value Mapping::*member, Value value, Value* previous) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    if (previous) *previous = context->mapping.*member;
    context->mapping.*member = value;
    return true;
}

} // namespace

int32_t setMapMode(Handle deviceContext, int32_t mode) {
    DeviceContext* context = findDeviceContext(deviceContext);
    // A refused mode leaves the current one in place. Both accepted modes are nonzero, so a result
    // of 0 can only mean failure.
    if (!context || (mode != MM_TEXT && mode != MM_ISOTROPIC)) return 0;
    const int32_t previous = context->mapping.mode;
    context->mapping.mode = mode;
    return previous;
}

int32_t getMapMode(Handle deviceContext) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    return context ? context->mapping.mode : 0;
}

bool setWindowExtEx(Handle deviceContext, int32_t width, int32_t height, Size* previous) {
    // A zero window extent would be a divisor in deviceScale, and a zero viewport extent would
    // give a scale of 0, which logicalRect divides by. Negative extents pass, as they mirror an
    // axis.
    if (width == 0 || height == 0) return false;
    return replace(deviceContext, &Mapping::windowExtent, Size{width, height}, previous);
}

bool setViewportExtEx(Handle deviceContext, int32_t width, int32_t height, Size* previous) {
    if (width == 0 || height == 0) return false;
    return replace(deviceContext, &Mapping::viewportExtent, Size{width, height}, previous);
}

bool setWindowOrgEx(Handle deviceContext, int32_t x, int32_t y, Point* previous) {
    // An origin has no forbidden value, so only an unknown handle fails here. Origins shift
    // drawing in both modes, unlike extents, which count in MM_ISOTROPIC only.
    return replace(deviceContext, &Mapping::windowOrigin, Point{x, y}, previous);
}

bool setViewportOrgEx(Handle deviceContext, int32_t x, int32_t y, Point* previous) {
    return replace(deviceContext, &Mapping::viewportOrigin, Point{x, y}, previous);
}

} // namespace platform::gdi
