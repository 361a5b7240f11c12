// The simulation front end's windows that a symbol command opens for one
// cell, as editing reaches them (editing::SymbolSettingWindows): the
// assignment, delay and multi-position windows through the simulation's
// window port; the sound choice is still pending and only notes its call.
#pragma once

namespace simulation {

// Registers the simulation front end's implementation of editing::SymbolSettingWindows.
void RegisterSymbolSettingWindows();

} // namespace simulation
