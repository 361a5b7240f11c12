// The projects windows registered as the projects subsystem's window port.

#include "app/forms/projects/projects_windows.h"

#include "app/base/program_state.h"

#include <memory>

namespace projects {

void RegisterProjectsWindows() {
    shell::Program().windows.ProjectsWindows = std::make_shared<ProjectsWindows>();
}

} // namespace projects
