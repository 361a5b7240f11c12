// One registry of 32-bit handles for every object the layer hands out
// (windows, device contexts, bitmaps, pens, brushes, fonts, regions), so that
// handles fit the 32-bit fields of stored records and never expose pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace platform {

using Handle = int32_t;

// The branches of objects that look-ups tell apart by a tag instead of a
// run-time cast. A branch's base class names its tag as kFamily and itself
// as FamilyBase; Other is for the rest.
enum class HandleFamily : uint8_t { Other, Window, DeviceContext, DrawingObject };

class HandleObject {
public:
    explicit HandleObject(HandleFamily family = HandleFamily::Other) : m_family(family) {}
    virtual ~HandleObject() = default;
    HandleFamily family() const { return m_family; }

private:
    HandleFamily m_family;
};

class HandleRegistry {
public:
    // Takes ownership and returns a new non-zero handle.
    Handle add(std::unique_ptr<HandleObject> object);

    // The object behind a handle if it is of type T, else null.
    template <class T>
    T* find(Handle handle) const {
        const auto it = m_objects.find(handle);
        if (it == m_objects.end()) return nullptr;
        HandleObject* object = it->second.get();
        if constexpr (requires { T::kFamily; }) {
            if (object->family() != T::kFamily) return nullptr;
            if constexpr (std::is_same_v<T, typename T::FamilyBase>) return static_cast<T*>(object);
        }
        // Most look-ups name the object's own class, which a type comparison settles.
        if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
        return dynamic_cast<T*>(object);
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
