// Projects' side of what editing reaches of it: the autosave and the
// value-entry window, registered in the program state at start-up.
#pragma once

namespace projects {

// Registers projects' implementation of editing::ProjectServices.
void RegisterEditingServices();

} // namespace projects
