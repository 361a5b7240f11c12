// Releasing off-screen bitmaps through the platform's device contexts.

#include "engine/model/bitmap_objects.h"

#include "engine/state/table_access.h"
#include "platform/gdi/device_context.h"

namespace tr10::model {
namespace {

constexpr int32_t kFirstLegendSlot = 1;
constexpr int32_t kLastLegendSlot = 9;

} // namespace

void releaseBitmapObject(BitmapObject& object) {
    namespace gdi = platform::gdi;
    gdi::selectObject(object.memoryDc, object.previousObject);
    gdi::deleteDC(object.memoryDc);
    gdi::deleteObject(object.bitmap);
    object = BitmapObject{};
}

void releaseLegendBitmap(std::vector<BitmapObject>& legendSlots, int32_t slot) {
    if (slot < kFirstLegendSlot) return;
    if (BitmapObject* object = state::recordAt(legendSlots, slot)) releaseBitmapObject(*object);
}

void releaseAllLegendBitmaps(std::vector<BitmapObject>& legendSlots) {
    for (int32_t slot = kFirstLegendSlot; slot <= kLastLegendSlot; ++slot) releaseLegendBitmap(legendSlots, slot);
}

} // namespace tr10::model
