// Bit-block copies between device contexts with the raster operations the
// drawing code uses.
#pragma once

#include "platform/gdi/basics.h"

namespace platform::gdi {

// The source replaces the destination, or is combined with it bit by bit.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;

// Copies width x height pixels from (sourceX, sourceY) of the source to (x, y)
// of the destination, within the destination's clip region and the parts of
// both surfaces that exist. Source and destination may be the same bitmap and
// overlap: the result is as if the source had been copied out first. The
// destination block is mapped on a page or picture (stretched when the
// mapping changes its size); the source is read in its device pixels. A page
// can only be the destination of SRCCOPY; false for anything else, for an
// unknown raster operation and for invalid handles.
bool bitBlt(Handle destination, int32_t x, int32_t y, int32_t width, int32_t height, Handle source, int32_t sourceX,
            int32_t sourceY, uint32_t rasterOperation);

// Copies the source block (sourceWidth x sourceHeight at (sourceX, sourceY))
// onto the destination block (width x height at (x, y)), each destination
// pixel taking the nearest source pixel at or before its position: a whole
// factor repeats every source pixel exactly factor x factor times. Where
// the block reaches beyond the source nothing is copied; the destination
// clip holds. Bitmaps and window surfaces only: false for a page or picture,
// an unknown raster operation, invalid handles or an empty source block.
bool stretchBlt(Handle destination, int32_t x, int32_t y, int32_t width, int32_t height, Handle source,
                int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight, uint32_t rasterOperation);

} // namespace platform::gdi
