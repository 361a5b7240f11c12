// One registry of 32-bit handles for every object the layer hands out
// (windows, device contexts, bitmaps, pens, brushes, fonts, regions), so that
// handles fit the 32-bit fields of stored records and never expose pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

using Handle = int32_t;

class HandleObject {
public:
    virtual ~HandleObject() = default;
};

class HandleRegistry {
public:
    // Takes ownership and returns a new non-zero handle.
    Handle add(std::unique_ptr<HandleObject> object);

    // The object behind a handle if it is of type T, else null.
    template <class T>
    T* find(Handle handle) const {
        const auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // Destroys the object; false when the handle is unknown.
    bool remove(Handle handle);

    bool contains(Handle handle) const { return m_objects.count(handle) != 0; }
    size_t size() const { return m_objects.size(); }

private:
    std::unordered_map<Handle, std::unique_ptr<HandleObject>> m_objects;
    Handle m_next = 1;
};

// The process's registry.
HandleRegistry& handles();

} // namespace platform
