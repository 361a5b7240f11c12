// Legend bitmaps as image entities of the exported drawing: each goes through
// a bitmap file in the instance's temporary folder, read in and deleted again.
#pragma once

#include "app/output/diagram_export.h"

#include <cstdint>

namespace output {

// The image of legend bitmap `number` on layer "Legend", standing on the
// object's bottom edge from left to right, its height keeping the bitmap's
// aspect; nothing for a slot without a picture. The drawing keeps the pixels,
// so the file is gone when this returns. A file that cannot be written throws
// ExportBuildError with the file layer's error number.
void ExportLegendBitmap(ExportBuild& build, int32_t number, int32_t left, int32_t right, int32_t bottom);

} // namespace output
