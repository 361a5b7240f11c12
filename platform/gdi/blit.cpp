// Bit-block copies.

#include "platform/gdi/blit.h"

#include "platform/gdi/device_scale.h"
#include "platform/gdi/page.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surfaces.h"

#include <QPainter>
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

// Combines the area of `image` with the same-sized block of `source` at `from`.
void combineRows(QImage& image, const Rect& area, const QImage& source, QPoint from, uint32_t operation) {
    const int32_t width = area.right - area.left;
    for (int32_t row = 0; row < area.bottom - area.top; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(from.y() + row)) + from.x();
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(area.top + row)) + area.left;
        if (operation == SRCCOPY) {
            std::copy_n(in, width, out);
            continue;
        }
        for (int32_t column = 0; column < width; ++column) out[column] = combine(out[column], in[column], operation);
    }
}

// Combines the area of `image` with the source's pixels `shift` away. A plain
// copy from a bitmap takes only what changed since the bitmap's last copy
// of that block to this image. Returns the box around what was written.
Rect copyRows(QImage& image, const Rect& area, const DeviceContext& source, Shift shift, uint32_t operation) {
    const QImage& pixels = *targetImage(source);
    const auto from = [&](const Rect& part) {
        return QPoint(static_cast<int>(part.left - shift.x), static_cast<int>(part.top - shift.y));
    };
    Bitmap* bitmap = targetBitmap(source);
    if (!bitmap || operation != SRCCOPY) {
        combineRows(image, area, pixels, from(area), operation);
        return area;
    }
    Rect written;
    bitmap->changes.copyBlock(pixels, image, area, shift, [&](const Rect& part) {
        combineRows(image, part, pixels, from(part), operation);
        written = unite(written, part);
    });
    return written;
}

QPainter::CompositionMode compositionOf(uint32_t operation) {
    switch (operation) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// A block copied onto a page or picture whose mapping gives it another size
// than the source block: stretched, each device pixel taking the nearest
// source pixel.
void stretchBlock(DeviceContext& target, const Rect& area, const QImage& source, const Rect& block, uint32_t operation) {
    const QImage pixels = source.copy(block.left, block.top, block.right - block.left, block.bottom - block.top);
    page::Painting painting(target);
    painting.painter().setCompositionMode(compositionOf(operation));
    painting.painter().drawImage(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top), pixels);
}

// Combines each pixel of the area with the source pixel that the stretch
// puts there: destination (x + u, y + v) takes block (u x block width /
// width, v x block height / height), rounded down. Pixels whose source lies
// outside the source image are left alone.
void stretchRows(QImage& image, const Rect& area, const QImage& source, const Rect& block, QPoint origin, QSize size,
                 uint32_t operation) {
    const int64_t blockWidth = block.right - block.left;
    const int64_t blockHeight = block.bottom - block.top;
    for (int32_t row = area.top; row < area.bottom; ++row) {
        const int64_t sy = block.top + (int64_t{row} - origin.y()) * blockHeight / size.height();
        if (sy < 0 || sy >= source.height()) continue;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(sy)));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int32_t column = area.left; column < area.right; ++column) {
            const int64_t sx = block.left + (int64_t{column} - origin.x()) * blockWidth / size.width();
            if (sx < 0 || sx >= source.width()) continue;
            out[column] = combine(out[column], in[sx], operation);
        }
    }
}

} // namespace

bool stretchBlt(Handle destination, int32_t x, int32_t y, int32_t width, int32_t height, Handle source,
                int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight, uint32_t rasterOperation) {
    DeviceContext* target = findDeviceContext(destination);
    const DeviceContext* origin = findDeviceContext(source);
    const QImage* sourceImage = origin ? targetImage(*origin) : nullptr;
    QImage* image = target ? targetImage(*target) : nullptr;
    if (!image || target->page || target->paintsAsPage || !sourceImage || !isKnown(rasterOperation)) return false;
    if (sourceWidth <= 0 || sourceHeight <= 0) return false;
    if (width <= 0 || height <= 0) return true;
    const Rect requested{x, y, saturated(int64_t{x} + width), saturated(int64_t{y} + height)};
    const Rect area = intersect(requested, drawableArea(*target));
    if (area.isEmpty()) return true;
    const Rect block{sourceX, sourceY, saturated(int64_t{sourceX} + sourceWidth),
                     saturated(int64_t{sourceY} + sourceHeight)};
    // A stretch within one bitmap reads the source as it was before.
    const QImage pixels = image == sourceImage ? sourceImage->copy() : QImage();
    WriteNote note(*target, area);
    stretchRows(*image, area, pixels.isNull() ? *sourceImage : pixels, block, QPoint(x, y), QSize(width, height),
                rasterOperation);
    return true;
}

bool bitBlt(Handle destination, int32_t x, int32_t y, int32_t width, int32_t height, Handle source, int32_t sourceX,
            int32_t sourceY, uint32_t rasterOperation) {
    DeviceContext* target = findDeviceContext(destination);
    const DeviceContext* origin = findDeviceContext(source);
    const QImage* sourceImage = origin ? targetImage(*origin) : nullptr;
    if (!target || !sourceImage || !isKnown(rasterOperation)) return false;
    if (target->page && rasterOperation != SRCCOPY) return false;
    if (width <= 0 || height <= 0) return true;
    // A page or picture maps the destination block; the source block is
    // read in the source's device pixels.
    const Rect mapped = deviceScale(*target).rect({x, y, saturated(int64_t{x} + width), saturated(int64_t{y} + height)});
    if (mapped.right - mapped.left != width || mapped.bottom - mapped.top != height) {
        if (!mapped.isEmpty()) {
            stretchBlock(*target, mapped, *sourceImage, {sourceX, sourceY, sourceX + width, sourceY + height}, rasterOperation);
        }
        return true;
    }
    x = mapped.left;
    y = mapped.top;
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
    const QPoint from(static_cast<int>(area.left - shiftX), static_cast<int>(area.top - shiftY));
    QImage* image = targetImage(*target);
    WriteNote note(*target, area);
    if (image && image != sourceImage) {
        note.writtenOnly(copyRows(*image, area, *origin, {shiftX, shiftY}, rasterOperation));
        return true;
    }
    // Copied out first, so that a copy within one bitmap may overlap itself.
    const QImage pixels = sourceImage->copy(from.x(), from.y(), areaWidth, areaHeight);
    if (target->page) page::drawImage(*target, area, pixels, {0, 0});
    else combineRows(*image, area, pixels, {0, 0}, rasterOperation);
    return true;
}

} // namespace platform::gdi
