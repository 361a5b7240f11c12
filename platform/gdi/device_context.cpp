// Device contexts, bitmaps, object selection and the drawing state.

#include "platform/gdi/device_context.h"

#include "platform/gdi/objects.h"
#include "platform/gdi/surfaces.h"

#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <memory>
#include <utility>

namespace platform::gdi {
namespace {

// Keeps the state that drawing works on: device contexts, the objects selected into them and the
// surface each one draws to. Each context holds its selection twice, as handles to give back to
// callers and as pointers for drawing, and the two must change together. An object's selectedCount
// follows every selection: registering a context raises it, selectObject moves it and deleteDC
// lowers it, while deleteObject relies on it to refuse objects still in use. Drawing code finds
// its pixels through targetImage, which picks the context's own surface or its selected bitmap.
size_t slotOf(ObjectKind kind) { return static_cast<size_t>(kind); }

// Largest side of a bitmap; beyond it allocation is refused rather than tried.
constexpr int kMaxBitmapSide = 32767;

// Built once, on the first call, and shared by all contexts as their initial bitmap. The stock
// flag exempts it from the one-context limit in selectObject and makes deleteObject refuse it.
Handle stockBitmap() {
    static const Handle bitmap = [] {
        auto picture = std::make_unique<Bitmap>(QImage(1, 1, QImage::Format_RGB32));
        picture->image.fill(0);
        picture->stock = true;
        return handles().add(std::move(picture));
    }();
    return bitmap;
}

// A context with its own surface or page never draws to its bitmap slot, although that slot is
// still filled.
bool drawsIntoBitmaps(const DeviceContext& context) { return !context.surface && !context.page; }

} // namespace

Rect intersect(const Rect& a, const Rect& b) {
    const Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    // Rectangles that merely touch, such as columns 0 to 10 and 10 to 20, give the all-zero
    // rectangle, so empty results compare equal.
    return common.isEmpty() ? Rect{} : common;
}

Rect unite(const Rect& a, const Rect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Rect ordered(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

DeviceContext::DeviceContext() : HandleObject(kFamily) {}
DeviceContext::~DeviceContext() = default;

Handle stockObject(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Bitmap: return stockBitmap();
    case ObjectKind::Pen: return getStockObject(StockObject::BlackPen);
    case ObjectKind::Brush: return getStockObject(StockObject::WhiteBrush);
    case ObjectKind::Font: return getStockObject(StockObject::SystemFont);
    case ObjectKind::Region: break;
    }
    return 0;
}

// Fills every slot with a stock object before the context gets its handle, so the first
// selectObject has a previous object to return. The loop turns slot numbers into kinds, which ties
// the slots to the order of ObjectKind.
Handle registerDeviceContext(std::unique_ptr<DeviceContext> context) {
    for (size_t slot = 0; slot < kObjectKinds; ++slot) {
        const Handle initial = stockObject(static_cast<ObjectKind>(slot));
        context->selected[slot] = initial;
        context->selectedObjects[slot] = handles().find<GdiObject>(initial);
        if (GdiObject* object = context->selectedObjects[slot]) ++object->selectedCount;
    }
    return handles().add(std::move(context));
}

Handle createCompatibleDC(Handle /*deviceContext*/) { return registerDeviceContext(std::make_unique<DeviceContext>()); }

Handle createSurfaceDC(std::shared_ptr<QImage> surface, std::function<void(const Rect&)> written) {
    // Pixel rows are read and written as 32-bit QRgb values elsewhere, so other image formats are
    // refused here with 0.
    if (!surface || surface->isNull() || surface->format() != QImage::Format_RGB32) return 0;
    auto context = std::make_unique<DeviceContext>();
    context->surface = std::move(surface);
    context->surfaceWritten = std::move(written);
    return registerDeviceContext(std::move(context));
}

// Differs from a surface context only in the paintsAsPage flag, which makes stretchBlt refuse it
// as a destination. A surface that createSurfaceDC refuses gives 0 here too.
Handle createPictureDC(std::shared_ptr<QImage> surface, std::function<void(const Rect&)> written) {
    const Handle handle = createSurfaceDC(std::move(surface), std::move(written));
    if (DeviceContext* context = findDeviceContext(handle)) context->paintsAsPage = true;
    return handle;
}

Handle createCompatibleBitmap(Handle /*deviceContext*/, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide) return 0;
    QImage picture(width, height, QImage::Format_RGB32);
    // An image within the side limit can still fail to allocate; Qt then hands back a null image.
    if (picture.isNull()) return 0;
    picture.fill(0);
    return handles().add(std::make_unique<Bitmap>(std::move(picture)));
}

// Puts the object in the slot for its kind and returns the handle it replaces, so the caller can
// select that one again later. A 0 means nothing changed.
Handle selectObject(Handle deviceContext, Handle object) {
    DeviceContext* context = findDeviceContext(deviceContext);
    auto* selecting = handles().find<GdiObject>(object);
    if (!context || !selecting || slotOf(selecting->kind()) >= kObjectKinds) return 0;
    const bool isBitmap = selecting->kind() == ObjectKind::Bitmap;
    if (isBitmap && !drawsIntoBitmaps(*context)) return 0;
    // A bitmap can be selected into only one device context at a time.
    Handle& slot = context->selected[slotOf(selecting->kind())];
    // Must come before the count check below: a bitmap already selected here has a count of 1 and
    // would otherwise be refused by its own context.
    if (slot == object) return object;
    if (isBitmap && selecting->selectedCount > 0 && !selecting->stock) return 0;
    const Handle previous = slot;
    GdiObject*& selectedObject = context->selectedObjects[slotOf(selecting->kind())];
    // Replacing a pen used only here takes its count from 1 to 0, after which deleteObject accepts
    // it.
    if (selectedObject) --selectedObject->selectedCount;
    ++selecting->selectedCount;
    slot = object;
    selectedObject = selecting;
    return previous;
}

// Region has no slot, so asking for it gives 0, just as an invalid context does.
Handle currentObject(Handle deviceContext, ObjectKind kind) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    return context && slotOf(kind) < kObjectKinds ? context->selected[slotOf(kind)] : 0;
}

bool deleteDC(Handle deviceContext) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    // The counts are lowered while the context still exists. Without this, its objects would count
    // as selected for good and deleteObject would keep refusing them.
    for (GdiObject* object : context->selectedObjects) {
        if (object) --object->selectedCount;
    }
    return handles().remove(deviceContext);
}

bool deleteObject(Handle object) {
    const auto* target = handles().find<GdiObject>(object);
    // Contexts hold plain pointers to their selected objects, so removing one still in use would
    // leave those pointers dangling. Callers first select something else or delete the context.
    if (!target || target->stock || target->selectedCount > 0) return false;
    return handles().remove(object);
}

DeviceContext* findDeviceContext(Handle deviceContext) { return handles().find<DeviceContext>(deviceContext); }

// Returns whatever is in the bitmap slot, even for a surface or page context, where it is the
// stock bitmap and not what drawing changes. targetBitmap gives null there. The cast holds because
// selectObject files objects by kind.
Bitmap* selectedBitmap(Handle deviceContext) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    return context ? static_cast<Bitmap*>(context->selectedObjects[slotOf(ObjectKind::Bitmap)]) : nullptr;
}

// The surface comes first. A page context without one gives null, so callers must handle pages
// separately.
QImage* targetImage(const DeviceContext& context) {
    if (context.surface) return context.surface.get();
    Bitmap* bitmap = targetBitmap(context);
    return bitmap ? &bitmap->image : nullptr;
}

Bitmap* targetBitmap(const DeviceContext& context) {
    if (!drawsIntoBitmaps(context)) return nullptr;
    return static_cast<Bitmap*>(context.selectedObjects[slotOf(ObjectKind::Bitmap)]);
}

Rect deviceBounds(const DeviceContext& context) {
    if (const QImage* image = targetImage(context)) return {0, 0, image->width(), image->height()};
    // A page without a device falls through to the empty rectangle.
    if (context.page && context.page->device()) {
        const QPaintDevice* device = context.page->device();
        return {0, 0, device->width(), device->height()};
    }
    return {};
}

int32_t setBkMode(Handle deviceContext, int32_t mode) {
    DeviceContext* context = findDeviceContext(deviceContext);
    // An unknown mode leaves the current one in place, and 0 reports the failure.
    if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(context->backgroundMode, mode);
}

ColorRef setBkColor(Handle deviceContext, ColorRef colour) {
    DeviceContext* context = findDeviceContext(deviceContext);
    // Failure cannot be reported as 0, because 0 is black and may be the real previous colour.
    return context ? std::exchange(context->backgroundColour, colour) : CLR_INVALID;
}

ColorRef setTextColor(Handle deviceContext, ColorRef colour) {
    DeviceContext* context = findDeviceContext(deviceContext);
    return context ? std::exchange(context->textColour, colour) : CLR_INVALID;
}

int32_t setROP2(Handle deviceContext, int32_t mode) {
    DeviceContext* context = findDeviceContext(deviceContext);
    // Only these two modes can be stored, so getROP2 returns 0 for an invalid context alone,
    // provided neither constant is 0.
    if (!context || (mode != R2_NOT && mode != R2_COPYPEN)) return 0;
    return std::exchange(context->rasterOp, mode);
}

int32_t getROP2(Handle deviceContext) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    return context ? context->rasterOp : 0;
}

bool moveToEx(Handle deviceContext, int32_t x, int32_t y, Point* previous) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    // The old position is copied out before it is overwritten. With an invalid context, previous
    // is left untouched.
    if (previous) *previous = context->position;
    context->position = {x, y};
    return true;
}

bool setBrushOrgEx(Handle deviceContext, int32_t x, int32_t y, Point* previous) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    // The caller may pass null when it does not need the old origin; otherwise it can hand the
    // saved point back later to restore it.
    if (previous) *previous = context->brushOrigin;
    context->brushOrigin = {x, y};
    return true;
}

} // namespace platform::gdi
