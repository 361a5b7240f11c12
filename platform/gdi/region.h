// Rectangular regions and the clip region of a device context. Selecting a
// clip region copies it, so the region object stays free to be deleted.
#pragma once

#include "platform/gdi/basics.h"

namespace platform::gdi {

class DeviceContext;

class Region : public GdiObject {
public:
    explicit Region(const Rect& rectangle) : box(rectangle) {}
    ObjectKind kind() const override { return ObjectKind::Region; }
    Rect box;
};

// What a region operation reports: failure, an empty region, one rectangle.
constexpr int32_t RGN_ERROR = 0;
constexpr int32_t NULLREGION = 1;
constexpr int32_t SIMPLEREGION = 2;

// A region of the rectangle; corners in any order.
Handle createRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);

// Makes a copy of the region the clip region; region 0 removes the clip.
// Regions are in device pixels whatever the mapping.
int32_t selectClipRgn(Handle deviceContext, Handle region);

// Makes the rectangle (corners in any order) the clip region, as selecting a
// region of it would, without a region object to create and delete.
int32_t selectClipBox(Handle deviceContext, const Rect& box);

// The smallest rectangle around what can be drawn: the clip region within the
// surface, or the whole surface without a clip region; in logical units.
int32_t getClipBox(Handle deviceContext, Rect* box);

// The part of the surface that drawing may change, in device pixels.
Rect drawableArea(const DeviceContext& context);

} // namespace platform::gdi
