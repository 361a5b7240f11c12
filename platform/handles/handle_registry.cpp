// The handle registry.

#include "platform/handles/handle_registry.h"

#include <climits>
#include <cstdint>
#include <utility>

namespace platform {

Handle HandleRegistry::add(std::unique_ptr<HandleObject> object) {
    // Ids count up from 1, wrap back to 1, and skip ids still in use.
    const auto advance = [](Handle id) { return id == INT32_MAX ? 1 : id + 1; };
    while (m_objects.count(m_next) != 0) m_next = advance(m_next);
    const Handle handle = m_next;
    m_next = advance(m_next);
    m_objects.emplace(handle, std::move(object));
    return handle;
}

bool HandleRegistry::remove(Handle handle) { return m_objects.erase(handle) != 0; }

HandleRegistry& handles() {
    static HandleRegistry registry;
    return registry;
}

} // namespace platform
