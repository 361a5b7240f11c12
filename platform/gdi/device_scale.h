// Logical units to device pixels for the device contexts that follow their
// mapping (pages and pictures); every other device context converts 1:1.
#pragma once

#include "platform/gdi/basics.h"

namespace platform::gdi {

class DeviceContext;

// Whether a device context draws through QPainter as a page does and follows
// its mapping: page device contexts and pictures. Screen buffers and bitmaps
// keep their exact rasteriser in device pixels.
bool paintsOnPage(const DeviceContext& context);

// How one device context turns logical units into device pixels: device
// point = viewport origin + (logical point - window origin) x scale, rounded
// to the nearest pixel. Each axis keeps the sign of its extents.
struct DeviceScale {
    double x = 1.0;
    double y = 1.0;
    Point windowOrigin;
    Point viewportOrigin;

    Point point(Point logical) const;
    // The device rectangle of a logical one, corners put in order again
    // (a negative scale swaps them).
    Rect rect(const Rect& logical) const;
    // A logical length in device pixels (the scale's size, both axes alike).
    int32_t length(int32_t logical) const;
    // The logical rectangle that covers a device one.
    Rect logicalRect(const Rect& device) const;
    // Device pixels per logical unit, whatever the signs.
    double factor() const;
};

// The scale a device context draws with: its mapping for pages and pictures,
// one unit one pixel for the rest.
DeviceScale deviceScale(const DeviceContext& context);

} // namespace platform::gdi
