// The simulation front end's windows that a symbol command opens for one
// cell, as editing reaches them (editing::SymbolSettingWindows): the
// assignment, delay, multi-position and sound-choice windows through the
// simulation's window port.
#pragma once

namespace simulation {

// Registers the simulation front end's implementation of editing::SymbolSettingWindows.
void RegisterSymbolSettingWindows();

} // namespace simulation
