// Releasing off-screen bitmaps through the platform's device contexts, and
// the picture files of legend slots no object shows any more.

#include "engine/model/bitmap_objects.h"

#include "engine/model/drawing_objects.h"
#include "engine/model/temporary_files.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/device_context.h"
#include "tr10/constants.h"

#include <unistd.h>

namespace tr10::model {
namespace {

// Frees off-screen bitmaps and lets go of legend slots, which are numbered from 1. Dropping an
// object's reference zeroes its slot number first, then counts the objects still showing that
// slot, and releases the bitmap and removes its picture file only when none is left.
constexpr int32_t kFirstLegendSlot = 1;

} // namespace

void releaseBitmapObject(BitmapObject& object) {
    namespace gdi = platform::gdi;
    // A bitmap cannot be deleted while selected into a device context, so the previous object goes
    // back in first.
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
    for (int32_t slot = kFirstLegendSlot; slot <= kLastLegendBitmapSlot; ++slot) releaseLegendBitmap(legendSlots, slot);
}

int32_t clearBitmapSlot(state::DrawingObjects& objects, int32_t n) {
    // Index 0, an index outside the table and an object of another kind all return 0, the same as
    // a bitmap object without a slot.
    DrawingObjectShort* object = n >= 1 ? state::recordAt(objects, n) : nullptr;
    if (object == nullptr || object->kind != kObjectBitmap) return 0;
    const int32_t slot = object->values[kValueBitmapSlot];
    object->values[kValueBitmapSlot] = 0;
    return slot;
}

void deleteBitmapReference(state::DrawingObjects& objects, int32_t n, std::vector<BitmapObject>& legendSlots) {
    const int32_t slot = clearBitmapSlot(objects, n);
    // If objects 2 and 5 share slot 4, dropping 2 leaves one user and the bitmap stays.
    if (slot == 0 || countBitmapObjects(&objects, slot) > 0) return;
    releaseLegendBitmap(legendSlots, slot);
    if (const std::string file = legendPictureFilePath(slot); !file.empty()) ::unlink(file.c_str());
}

} // namespace tr10::model
