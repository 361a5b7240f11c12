// Bitmaps made through the main window's hidden scratch picture picwindow(2),
// and the pictures bitmaps hold. Every use leaves the scratch picture empty
// at its rest size, 15 by 15 pixels.
#pragma once

#include "tr10.h"

#include <QImage>
#include <cstdint>
#include <optional>

namespace shell {

// A new bitmap of the picture's size holding the picture, made with
// CreateObjectBuffer and registered as object bitmap `slot` when slot is 0
// or more; none, and nothing registered, when it cannot be made.
std::optional<BitmapObject> BitmapFromPicture(const QImage& picture, int32_t slot);
// The picture a bitmap holds; none for a record without a bitmap.
std::optional<QImage> BitmapObjectPicture(const BitmapObject& object);
// Empties the scratch picture and gives it its rest size.
void ResetScratchPicture();

} // namespace shell
