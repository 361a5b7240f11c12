// What one piece of drawing sets in a device context for a scope: a pen,
// brush or font made for it (selected, then the previous object goes back
// and it is deleted), one such object kept for a run of drawings that ask
// for the same, the text colour and the text's background mode.
#pragma once

#include "platform/gdi/device_context.h"

#include <cstdint>
#include <optional>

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

// An object selected for a run of drawings: kept while each asks for the same
// key, replaced (the previous one put back and deleted) when the key changes.
template <class Key>
class ReusedSelection {
public:
    explicit ReusedSelection(platform::Handle deviceContext) : m_deviceContext(deviceContext) {}

    // Selects the object make() gives for the key, unless the object made
    // for the same key is selected already.
    template <class Make>
    void select(const Key& key, Make make) {
        if (m_key && *m_key == key) return;
        m_selection.reset();
        const platform::Handle made = make();
        m_selection.emplace(m_deviceContext, made);
        m_key = made != 0 ? std::optional<Key>(key) : std::nullopt;
    }

    // Puts the previous object back and deletes the kept one.
    void release() {
        m_selection.reset();
        m_key.reset();
    }

private:
    platform::Handle m_deviceContext;
    std::optional<ScopedSelection> m_selection;
    std::optional<Key> m_key;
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

class ScopedBackgroundMode {
public:
    ScopedBackgroundMode(platform::Handle deviceContext, int32_t mode)
        : m_deviceContext(deviceContext), m_previous(platform::gdi::setBkMode(deviceContext, mode)) {}
    ~ScopedBackgroundMode() {
        if (m_previous != 0) platform::gdi::setBkMode(m_deviceContext, m_previous);
    }
    ScopedBackgroundMode(const ScopedBackgroundMode&) = delete;
    ScopedBackgroundMode& operator=(const ScopedBackgroundMode&) = delete;

private:
    platform::Handle m_deviceContext;
    int32_t m_previous;
};

} // namespace tr10::render
