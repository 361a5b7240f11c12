// Pending: the simulation front end's windows that a symbol command opens for
// one cell. Until they are built each notes its Setup calls
// (shell::NotePendingCall), shows nothing and changes nothing.
#pragma once

namespace simulation {

// Registers the simulation front end's implementation of editing::SymbolSettingWindows.
void RegisterSymbolSettingWindows();

} // namespace simulation
