// Releasing off-screen bitmaps: the legend-bitmap slots the program fills and
// the engine frees on request.
#pragma once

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

} // namespace tr10::model
