// What one piece of drawing sets in a device context for a scope: a pen,
// brush or font made for it (selected, then the previous object goes back
// and it is deleted), and the text colour.
#pragma once

#include "platform/gdi/device_context.h"

#include <cstdint>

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

class ScopedTextColour {
public:
    ScopedTextColour(platform::Handle deviceContext, int32_t colour)
        : m_deviceContext(deviceContext),
          m_previous(platform::gdi::setTextColor(deviceContext, static_cast<platform::gdi::ColorRef>(colour))) {}
    ~ScopedTextColour() {
        if (m_previous != platform::gdi::CLR_INVALID) platform::gdi::setTextColor(m_deviceContext, m_previous);
    }
    ScopedTextColour(const ScopedTextColour&) = delete;
    ScopedTextColour& operator=(const ScopedTextColour&) = delete;

private:
    platform::Handle m_deviceContext;
    platform::gdi::ColorRef m_previous;
};

} // namespace tr10::render
