// The hooks' table of installed routines.

#include "app/shell/hooks.h"

#include "app/base/pending_calls.h"

#include <map>

namespace shell {
namespace {

// A local static is built on first use, so a hook can be set even while other files' globals are
// being initialised.
std::map<std::string, std::function<void()>>& installed() {
    static std::map<std::string, std::function<void()>> routines;
    return routines;
}

} // namespace

void CallHook(const std::string& name) {
    // Uses find because operator[] would add an empty routine under an unknown name, and calling
    // that throws.
    const auto found = installed().find(name);
    if (found == installed().end()) {
        NotePendingCall(name.c_str());
        return;
    }
    found->second();
}

void SetHook(const std::string& name, std::function<void()> routine) {
    if (routine) {
        installed()[name] = std::move(routine);
    } else {
        installed().erase(name);
    }
}

void ClearHooks() { installed().clear(); }

} // namespace shell
