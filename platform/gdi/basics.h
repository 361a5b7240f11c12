// The small types every part of the drawing layer shares: colours, points,
// rectangles and the base of the objects a device context selects.
#pragma once

#include "platform/handles/handle_registry.h"

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

// A colour as the engine stores it: 0x00BBGGRR.
using ColorRef = uint32_t;

// What a colour query answers for a pixel it cannot read.
constexpr ColorRef CLR_INVALID = 0xFFFFFFFF;

constexpr ColorRef rgb(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The pixel value of a colour in a 32-bit bitmap, 0xFFRRGGBB as a QRgb holds
// it (the top byte of the colour is ignored).
constexpr uint32_t toPixel(ColorRef colour) {
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

constexpr ColorRef fromPixel(uint32_t pixel) {
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// A coordinate computed in 64 bits, clamped into the 32-bit range.
constexpr int32_t saturated(int64_t value) {
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle whose right and bottom edges lie outside it.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The common part of two rectangles; empty when they do not meet.
Rect intersect(const Rect& a, const Rect& b);
// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(const Rect& a, const Rect& b);
// The rectangle between two corners given in any order.
Rect ordered(int32_t left, int32_t top, int32_t right, int32_t bottom);

// Kinds of drawing object; the first kObjectKinds have a selection slot in
// every device context.
enum class ObjectKind { Bitmap, Pen, Brush, Font, Region };
constexpr size_t kObjectKinds = 4;

class GdiObject : public HandleObject {
public:
    static constexpr HandleFamily kFamily = HandleFamily::DrawingObject;
    using FamilyBase = GdiObject;

    GdiObject() : HandleObject(kFamily) {}
    virtual ObjectKind kind() const = 0;
    // Number of device contexts this object is selected into.
    int selectedCount = 0;
    // Stock objects belong to the layer and are never deleted.
    bool stock = false;
};

// How a flood passes from pixel to pixel: through the four side neighbours
// (as GDI's flood fill), or also through the four corners, so that a
// one-pixel diagonal line carries the flood along its length.
enum class FloodReach { FourWay, EightWay };

} // namespace platform::gdi
