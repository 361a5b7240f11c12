// The Qt images behind device-context and bitmap handles: the bitmap object,
// a device context's drawing state, window surfaces. Code that only draws
// through handles includes device_context.h instead and parses no Qt.
#pragma once

#include "platform/gdi/changed_areas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/mapping.h"

#include <QColor>
#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPainter;

namespace platform::gdi {

class Bitmap : public GdiObject {
public:
    explicit Bitmap(QImage picture) : image(std::move(picture)) {}
    ObjectKind kind() const override { return ObjectKind::Bitmap; }
    QImage image;
    ChangedAreas changes;
};

class DeviceContext : public HandleObject {
public:
    static constexpr HandleFamily kFamily = HandleFamily::DeviceContext;
    using FamilyBase = DeviceContext;

    DeviceContext();
    ~DeviceContext() override;

    // The handle of the object of each kind currently selected.
    std::array<Handle, kObjectKinds> selected{};
    // The objects behind those handles: a selected object cannot be
    // deleted, so the pointers stay valid while they are selected.
    std::array<GdiObject*, kObjectKinds> selectedObjects{};
    int32_t backgroundMode = OPAQUE;
    ColorRef backgroundColour = rgb(255, 255, 255);
    ColorRef textColour = rgb(0, 0, 0);
    int32_t rasterOp = R2_COPYPEN;
    Point position;
    // Where hatch patterns start: a hatched fill's pixel (x, y) is that of
    // the pattern at (x - origin x, y - origin y).
    Point brushOrigin;
    // No clip region: the whole surface is drawn on.
    std::optional<Rect> clip;
    // The pixels of a window, shared with the window that shows them.
    std::shared_ptr<QImage> surface;
    // Told after every write to the surface of the area written, so that the
    // window puts it on the screen.
    std::function<void(const Rect&)> surfaceWritten;
    // The painter open on the device of a page device context.
    std::unique_ptr<QPainter> page;
    // How logical units become device pixels; screen buffers ignore it.
    Mapping mapping;
    // A picture: a surface that is drawn on as a page is, and read as a surface.
    bool paintsAsPage = false;
};

// Gives a new device context the stock objects and a handle.
Handle registerDeviceContext(std::unique_ptr<DeviceContext> context);

// A device context that draws into a window's surface, a 32-bit image the
// window shows, telling `written` of the area of every write; 0 for a null
// surface or one of another pixel format.
Handle createSurfaceDC(std::shared_ptr<QImage> surface, std::function<void(const Rect&)> written = {});

// A device context over a picture: the same surface, drawn on as a page is
// (mapping, clip and pens as on a page), and copied from as a surface is.
Handle createPictureDC(std::shared_ptr<QImage> surface, std::function<void(const Rect&)> written = {});

DeviceContext* findDeviceContext(Handle deviceContext);

// The bitmap selected into a device context; null when there is none.
Bitmap* selectedBitmap(Handle deviceContext);

// The image a device context draws into; null for a page device context.
QImage* targetImage(const DeviceContext& context);
// The bitmap a device context draws into; null when it draws on a window's
// surface or a page.
Bitmap* targetBitmap(const DeviceContext& context);

// Notes a write inside `area` to what a device context draws into: for a
// bitmap in its changed areas while the note lives, for a window's surface by
// telling the window of the area when the note ends.
class WriteNote {
public:
    WriteNote(const DeviceContext& context, const Rect& area);
    ~WriteNote();
    WriteNote(const WriteNote&) = delete;
    WriteNote& operator=(const WriteNote&) = delete;

    // Only this part of the area was written after all (a copy that took
    // only what had changed); an empty part means nothing was.
    void writtenOnly(const Rect& part) { m_area = intersect(m_area, part); }

private:
    Bitmap* m_bitmap;
    const DeviceContext* m_surfaceContext;
    Rect m_area;
};

// The whole surface of a device context, before clipping.
Rect deviceBounds(const DeviceContext& context);

inline QColor qtColour(ColorRef colour) { return QColor::fromRgb(toPixel(colour)); }

} // namespace platform::gdi
