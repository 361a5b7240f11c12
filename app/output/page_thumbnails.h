// A reduced picture of one page for the preview's overview, drawn through
// the same page drawing as printing into a picture device context.
#pragma once

#include "app/output/preview_pages.h"

#include <cstdint>

namespace output {

// Draw page (row, column) into a picture of W x zoom by H x zoom pixels;
// left and top move the page within it (0 in every call). A failed drawing
// is reported; the thumbnail stays as far as it was drawn.
void DrawIndividualThumbnail(const PreviewPages& pages, int32_t deviceContext, int32_t row, int32_t column,
                             int32_t pageWidth, int32_t pageHeight, int32_t left, int32_t top, float scale,
                             float zoom);
void DrawCombinedThumbnail(const PreviewPages& pages, int32_t deviceContext, int32_t row, int32_t column,
                           int32_t pageWidth, int32_t pageHeight, int32_t left, int32_t top, float scale, float zoom);

} // namespace output
