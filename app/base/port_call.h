// How the routines of a lower layer reach a port that a higher layer
// registers: the port's method of the same name, or nothing and the result's
// neutral value (0, false, null, a default record) while none is registered.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace shell {

template <auto Method, typename Port, typename... Args>
auto CallPort(Port* port, Args&&... args) {
    using Result = std::invoke_result_t<decltype(Method), Port&, Args&&...>;
    if (port == nullptr) return Result();
    return std::invoke(Method, *port, std::forward<Args>(args)...);
}

} // namespace shell
