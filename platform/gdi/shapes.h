// Lines, shapes, pixels and fills, drawn with the pen and brush selected into
// a device context, its mix mode, background mode and clip region.
//
// Pixel rules: a line covers its first point and not its last; a shape given
// by (left, top, right, bottom) covers the pixels left..right-1 and
// top..bottom-1, its outline drawn by the pen and its inside by the brush;
// with the null pen the brush covers one pixel less on the right and bottom.
// Wide pens (width above 1) are round-capped and round-joined and centred on
// the path. Each pixel is painted once per call, so with R2_NOT drawing the
// same thing twice restores the picture. Pages and pictures take logical
// units and map them first (mapping.h); a shape's pixel rules then hold in
// device pixels.
#pragma once

#include "platform/gdi/basics.h"

#include <span>

namespace platform::gdi {

// A line from the current position to (x, y), which becomes the current position.
bool lineTo(Handle deviceContext, int32_t x, int32_t y);

// Lines through the points, each without its last pixel; a patterned pen's
// pattern runs on from one line to the next. The current position is not used.
bool polyline(Handle deviceContext, std::span<const Point> points);

// Corners in any order.
bool rectangle(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool ellipse(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom);
// Corners rounded by quarters of an ellipse of the given width and height.
bool roundRect(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
               int32_t cornerHeight);

// The part of the ellipse of the box that runs counter-clockwise from the ray
// through the start point to the ray through the end point (the whole ellipse
// when both rays are the same). Drawn by the pen only.
bool arc(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
         int32_t startY, int32_t endX, int32_t endY);

// Sets one pixel whatever the mix mode; returns the colour set, CLR_INVALID
// outside the clip region or the surface.
ColorRef setPixel(Handle deviceContext, int32_t x, int32_t y, ColorRef colour);

// CLR_INVALID outside the clip region or the surface, and on a page.
ColorRef getPixel(Handle deviceContext, int32_t x, int32_t y);

// Fills the rectangle (right and bottom outside) with a brush, without the
// pen and whatever the mix mode.
bool fillRect(Handle deviceContext, const Rect& rectangle, Handle brush);

// Fills with the selected brush the area around (x, y) that is bounded by
// pixels of the border colour and by the clip region; false when (x, y) is
// of the border colour or cannot be drawn on (pages cannot be flood-filled).
// GDI's fill is four-way; the eight-way reach lets the flood follow
// one-pixel diagonals, as the symbol picture tests need.
bool floodFill(Handle deviceContext, int32_t x, int32_t y, ColorRef border,
               FloodReach reach = FloodReach::FourWay);

} // namespace platform::gdi
