// Hooks for the steps that call routines of the shell still to be built (layout,
// menus, toolbars, skins, tool windows, ...). Each hook is named after the
// routine it stands for and does nothing but note its call (as the pending
// placeholders do) until its routine is installed; tests install spies.
#pragma once

#include <functional>
#include <string>

namespace shell {

// Runs the routine installed under the name, else notes the call.
void CallHook(const std::string& name);

// Installs a routine under the name; an empty one removes it.
void SetHook(const std::string& name, std::function<void()> routine);
void ClearHooks();

} // namespace shell
