// Device contexts, bitmaps and object selection.

#include "platform/gdi/device_context.h"

#include <memory>
#include <utility>

namespace platform::gdi {
namespace {

size_t slotOf(ObjectKind kind) { return static_cast<size_t>(kind); }

// Largest side of a bitmap; beyond it allocation is refused rather than tried.
constexpr int kMaxBitmapSide = 32767;

} // namespace

Handle stockObject(ObjectKind kind) {
    static const Handle bitmap = [] {
        auto picture = std::make_unique<Bitmap>(QImage(1, 1, QImage::Format_RGB32));
        picture->image.fill(0);
        picture->stock = true;
        return handles().add(std::move(picture));
    }();
    return kind == ObjectKind::Bitmap ? bitmap : 0;
}

Handle createCompatibleDC(Handle /*deviceContext*/) {
    auto context = std::make_unique<DeviceContext>();
    for (size_t slot = 0; slot < kObjectKinds; ++slot) {
        const Handle initial = stockObject(static_cast<ObjectKind>(slot));
        context->selected[slot] = initial;
        if (auto* object = handles().find<GdiObject>(initial)) ++object->selectedCount;
    }
    return handles().add(std::move(context));
}

Handle createCompatibleBitmap(Handle /*deviceContext*/, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide) return 0;
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) return 0;
    picture.fill(0);
    return handles().add(std::make_unique<Bitmap>(std::move(picture)));
}

Handle selectObject(Handle deviceContext, Handle object) {
    DeviceContext* context = findDeviceContext(deviceContext);
    auto* selecting = handles().find<GdiObject>(object);
    if (!context || !selecting) return 0;
    // A bitmap can be selected into only one device context at a time.
    Handle& slot = context->selected[slotOf(selecting->kind())];
    if (slot == object) return object;
    if (selecting->kind() == ObjectKind::Bitmap && selecting->selectedCount > 0 && !selecting->stock) return 0;
    const Handle previous = slot;
    if (auto* replaced = handles().find<GdiObject>(previous)) --replaced->selectedCount;
    ++selecting->selectedCount;
    slot = object;
    return previous;
}

bool deleteDC(Handle deviceContext) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    for (Handle selected : context->selected) {
        if (auto* object = handles().find<GdiObject>(selected)) --object->selectedCount;
    }
    return handles().remove(deviceContext);
}

bool deleteObject(Handle object) {
    const auto* target = handles().find<GdiObject>(object);
    if (!target || target->stock || target->selectedCount > 0) return false;
    return handles().remove(object);
}

DeviceContext* findDeviceContext(Handle deviceContext) { return handles().find<DeviceContext>(deviceContext); }

Bitmap* selectedBitmap(Handle deviceContext) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    return context ? handles().find<Bitmap>(context->selected[slotOf(ObjectKind::Bitmap)]) : nullptr;
}

} // namespace platform::gdi
