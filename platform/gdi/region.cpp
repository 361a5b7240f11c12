// Rectangular regions and clipping.

#include "platform/gdi/region.h"

#include "platform/gdi/device_scale.h"
#include "platform/gdi/surfaces.h"

#include <algorithm>
#include <memory>

namespace platform::gdi {
namespace {

// Keeps a device context's clip as one optional rectangle in device pixels and reports each change
// with a region code. Both ways of selecting a clip end in the same step, which stores even an
// empty rectangle. drawableArea later cuts the surface down to the stored clip, and getClipBox
// reports that area in logical units.
int32_t selectClip(DeviceContext& context, const Rect& box) {
    context.clip = box;
    return box.isEmpty() ? NULLREGION : SIMPLEREGION;
}

} // namespace

Handle createRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return handles().add(std::make_unique<Region>(ordered(left, top, right, bottom)));
}

int32_t selectClipRgn(Handle deviceContext, Handle region) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return RGN_ERROR;
    // Tested before the lookup, because 0 asks for no clip and is not a bad handle.
    if (region == 0) {
        context->clip.reset();
        return SIMPLEREGION;
    }
    const Region* clip = handles().find<Region>(region);
    if (!clip) return RGN_ERROR;
    return selectClip(*context, clip->box);
}

int32_t selectClipBox(Handle deviceContext, const Rect& box) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return RGN_ERROR;
    return selectClip(*context, ordered(box.left, box.top, box.right, box.bottom));
}

int32_t getClipBox(Handle deviceContext, Rect* box) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    if (!context || !box) return RGN_ERROR;
    *box = deviceScale(*context).logicalRect(drawableArea(*context));
    return box->isEmpty() ? NULLREGION : SIMPLEREGION;
}

Rect drawableArea(const DeviceContext& context) {
    const Rect bounds = deviceBounds(context);
    // A surface 0..30 wide with a clip of 10..50 leaves 10..30.
    return context.clip ? intersect(bounds, *context.clip) : bounds;
}

} // namespace platform::gdi
