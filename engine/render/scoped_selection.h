// A pen, brush or font made for one piece of drawing: selected into a device
// context for a scope, then the previous object goes back and it is deleted.
#pragma once

#include "platform/gdi/device_context.h"

namespace tr10::render {

class ScopedSelection {
public:
    // An object that could not be made (0) or selected leaves the device
    // context as it was; one that could not be selected is deleted at once.
    ScopedSelection(platform::Handle deviceContext, platform::Handle object)
        : m_deviceContext(deviceContext), m_object(object),
          m_previous(object != 0 ? platform::gdi::selectObject(deviceContext, object) : 0) {}
    ~ScopedSelection() {
        if (m_previous != 0) platform::gdi::selectObject(m_deviceContext, m_previous);
        platform::gdi::deleteObject(m_object);
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    platform::Handle m_deviceContext;
    platform::Handle m_object;
    platform::Handle m_previous;
};

} // namespace tr10::render
