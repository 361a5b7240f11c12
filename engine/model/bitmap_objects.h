// Releasing off-screen bitmaps: the legend-bitmap slots the program fills and
// the engine frees on request, also when the last object showing one goes.
#pragma once

#include "engine/state/text_object_tables.h"
#include "tr10/records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Selects the saved object back into the bitmap's device context, deletes
// the context, deletes the bitmap and sets all three handles to 0.
void releaseBitmapObject(BitmapObject& object);

// Releases one legend slot; nothing for slot 0, which is never used, or for a
// slot outside the table.
void releaseLegendBitmap(std::vector<BitmapObject>& legendSlots, int32_t slot);

// Releases slots 1 to 9 in order (those the table has).
void releaseAllLegendBitmaps(std::vector<BitmapObject>& legendSlots);

// Bitmap object n (kind 13) of the objects shows no slot afterwards. Returns
// the slot it showed; 0 when it showed none or n is no bitmap object.
int32_t clearBitmapSlot(state::DrawingObjects& objects, int32_t n);

// Clears the slot of bitmap object n; when no other bitmap object of the
// objects shows that slot any more, releases the slot and deletes its
// temporary file (slots 1 to 9 only have one).
void deleteBitmapReference(state::DrawingObjects& objects, int32_t n, std::vector<BitmapObject>& legendSlots);

} // namespace tr10::model
