// Mapping modes: how the logical units of drawing calls become device pixels.
// Page and picture device contexts follow the mapping; screen buffers keep
// one unit one pixel whatever is set, so that their rasteriser stays exact.
#pragma once

#include "platform/gdi/basics.h"

namespace platform::gdi {

// One logical unit one device pixel; and one scale for both axes, the smaller
// of the two the extents give, so that shapes keep their proportions.
constexpr int32_t MM_TEXT = 1;
constexpr int32_t MM_ISOTROPIC = 7;

// A device context's mapping: logical point p lands on device pixel
// viewportOrigin + (p - windowOrigin) x k, rounded. With MM_TEXT k is 1 (the
// extents are kept but unused); with MM_ISOTROPIC k is the smaller of
// |viewportExtent / windowExtent| of the two axes, each axis keeping the sign
// of its own extents. Pen widths above 0 and font sizes scale by |k|.
struct Mapping {
    int32_t mode = MM_TEXT;
    Point windowOrigin;
    Point viewportOrigin;
    Size windowExtent{1, 1};
    Size viewportExtent{1, 1};
};

// The previous mode; 0 for an invalid handle or a mode other than the two.
int32_t setMapMode(Handle deviceContext, int32_t mode);
int32_t getMapMode(Handle deviceContext);
// Each setter puts the old value into *previous when given; false for an
// invalid handle, and for an extent with a zero side.
bool setWindowExtEx(Handle deviceContext, int32_t width, int32_t height, Size* previous);
bool setViewportExtEx(Handle deviceContext, int32_t width, int32_t height, Size* previous);
bool setWindowOrgEx(Handle deviceContext, int32_t x, int32_t y, Point* previous);
bool setViewportOrgEx(Handle deviceContext, int32_t x, int32_t y, Point* previous);

} // namespace platform::gdi
