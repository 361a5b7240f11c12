// A small bitmap in a memory device context for the drawing-layer tests, a
// guard that selects a drawing object for one scope, the colours they draw
// in, and the font of the text tests.
#pragma once

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/surfaces.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace gdi_testing {

using platform::Handle;
using namespace platform::gdi;

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

constexpr ColorRef kWhite = rgb(255, 255, 255);
constexpr ColorRef kBlack = rgb(0, 0, 0);
constexpr ColorRef kGreen = rgb(0, 160, 0);

class Canvas {
public:
    Canvas(int width, int height, ColorRef background = rgb(255, 255, 255))
        : dc(createCompatibleDC(0)), m_bitmap(createCompatibleBitmap(dc, width, height)) {
        m_original = selectObject(dc, m_bitmap);
        fill(background);
    }
    ~Canvas() {
        selectObject(dc, m_original);
        deleteDC(dc);
        deleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QImage& image() { return selectedBitmap(dc)->image; }
    void fill(ColorRef colour) { image().fill(toPixel(colour)); }
    ColorRef at(int x, int y) { return fromPixel(image().pixel(x, y)); }

    PixelSet pixelsOf(ColorRef colour) {
        PixelSet found;
        for (int y = 0; y < image().height(); ++y) {
            for (int x = 0; x < image().width(); ++x) {
                if (at(x, y) == colour) found.insert({x, y});
            }
        }
        return found;
    }

    PixelSet changedFrom(const QImage& before) {
        PixelSet changed;
        for (int y = 0; y < image().height(); ++y) {
            for (int x = 0; x < image().width(); ++x) {
                if (image().pixel(x, y) != before.pixel(x, y)) changed.insert({x, y});
            }
        }
        return changed;
    }

    const Handle dc;

private:
    Handle m_bitmap;
    Handle m_original = 0;
};

// Selects an object into a device context for one scope, then selects the
// previous one back and deletes the object.
class Selected {
public:
    Selected(Handle dc, Handle object) : m_dc(dc), m_object(object), m_previous(selectObject(dc, object)) {}
    ~Selected() {
        selectObject(m_dc, m_previous);
        deleteObject(m_object);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    Handle m_dc;
    Handle m_object;
    Handle m_previous;
};

// Fonts need a GUI application; one is made once for the whole test program.
inline void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "gdi_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives until the program ends
}

// Arial of a character height (negative) or cell height in pixels.
inline FontSpec arial(int32_t height) {
    FontSpec spec;
    spec.face = "Arial";
    spec.height = height;
    return spec;
}

// The smallest rectangle holding every pixel of the set.
inline Rect extentOf(const PixelSet& pixels) {
    Rect extent{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& [x, y] : pixels) {
        extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x + 1),
                  std::max(extent.bottom, y + 1)};
    }
    return extent;
}

inline PixelSet box(int left, int top, int right, int bottom) {
    PixelSet pixels;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) pixels.insert({x, y});
    }
    return pixels;
}

} // namespace gdi_testing
