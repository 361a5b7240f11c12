// Pending: the services of the projects and diagram-files subsystem that the
// shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Switches on the option of the rung and column insertion window.
void EnableRungColumnInsertOption();

} // namespace projects
