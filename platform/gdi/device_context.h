// Device contexts and the drawing objects selected into them. A memory device
// context draws into the 32-bit bitmap selected into it; selecting an object
// returns the one it replaces, and an object that is selected somewhere
// cannot be deleted.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QImage>
#include <array>
#include <utility>

namespace platform::gdi {

enum class ObjectKind { Bitmap, Pen, Brush, Font };
constexpr size_t kObjectKinds = 4;

class GdiObject : public HandleObject {
public:
    virtual ObjectKind kind() const = 0;
    // Number of device contexts this object is selected into.
    int selectedCount = 0;
    // Stock objects belong to the layer and are never deleted.
    bool stock = false;
};

class Bitmap : public GdiObject {
public:
    explicit Bitmap(QImage picture) : image(std::move(picture)) {}
    ObjectKind kind() const override { return ObjectKind::Bitmap; }
    QImage image;
};

class DeviceContext : public HandleObject {
public:
    // The handle of the object of each kind currently selected.
    std::array<Handle, kObjectKinds> selected{};
};

// The objects a new device context starts with (as stock objects they are
// never deleted): a 1 x 1 bitmap, and those the drawing layer adds.
Handle stockObject(ObjectKind kind);

// A memory device context compatible with another (0: with the screen).
Handle createCompatibleDC(Handle deviceContext);

// A 32-bit bitmap of the given size, cleared to black; 0 for a size below 1
// or one too large to allocate.
Handle createCompatibleBitmap(Handle deviceContext, int width, int height);

// Selects an object into a device context and returns the handle of the object
// of the same kind it replaces; 0 when either handle is not valid.
Handle selectObject(Handle deviceContext, Handle object);

// Deletes a device context; the objects selected into it are released, not deleted.
bool deleteDC(Handle deviceContext);

// Deletes a pen, brush, font or bitmap; false while it is selected into a
// device context, and for stock objects and unknown handles.
bool deleteObject(Handle object);

DeviceContext* findDeviceContext(Handle deviceContext);

// The bitmap selected into a device context; null when there is none.
Bitmap* selectedBitmap(Handle deviceContext);

} // namespace platform::gdi
