// Bit-block copies.

#include "platform/gdi/blit.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/page.h"
#include "platform/gdi/region.h"

#include <algorithm>

namespace platform::gdi {
namespace {

bool isKnown(uint32_t operation) { return operation == SRCCOPY || operation == SRCAND || operation == SRCINVERT; }

QRgb combine(QRgb destination, QRgb source, uint32_t operation) {
    switch (operation) {
    case SRCAND: return destination & source;
    case SRCINVERT: return (destination ^ source) | 0xFF000000u;
    default: return source;
    }
}

int32_t saturated(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

} // namespace

bool bitBlt(Handle destination, int32_t x, int32_t y, int32_t width, int32_t height, Handle source, int32_t sourceX,
            int32_t sourceY, uint32_t rasterOperation) {
    DeviceContext* target = findDeviceContext(destination);
    const DeviceContext* origin = findDeviceContext(source);
    const QImage* sourceImage = origin ? targetImage(*origin) : nullptr;
    if (!target || !sourceImage || !isKnown(rasterOperation)) return false;
    if (target->page && rasterOperation != SRCCOPY) return false;
    if (width <= 0 || height <= 0) return true;
    // Destination pixel (u, v) takes source pixel (u - shiftX, v - shiftY).
    const int64_t shiftX = int64_t{x} - sourceX;
    const int64_t shiftY = int64_t{y} - sourceY;
    const Rect requested{x, y, saturated(int64_t{x} + width), saturated(int64_t{y} + height)};
    const Rect sourceInTarget{saturated(shiftX), saturated(shiftY), saturated(shiftX + sourceImage->width()),
                              saturated(shiftY + sourceImage->height())};
    const Rect area = intersect(intersect(requested, sourceInTarget), drawableArea(*target));
    if (area.isEmpty()) return true;
    const int32_t areaWidth = area.right - area.left;
    const int32_t areaHeight = area.bottom - area.top;
    // Copied out first, so that a copy within one bitmap may overlap itself.
    const QImage pixels = sourceImage->copy(static_cast<int>(area.left - shiftX), static_cast<int>(area.top - shiftY),
                                            areaWidth, areaHeight);
    if (target->page) {
        page::drawImage(*target, area, pixels, {0, 0});
        return true;
    }
    QImage& image = *targetImage(*target);
    for (int32_t row = 0; row < areaHeight; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(area.top + row)) + area.left;
        for (int32_t column = 0; column < areaWidth; ++column) to[column] = combine(to[column], from[column], rasterOperation);
    }
    return true;
}

} // namespace platform::gdi
