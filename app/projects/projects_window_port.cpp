// The projects routines that open windows, passed on to the registered port.

#include "app/projects/projects_window_port.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/projects/diagram_password.h"
#include "app/projects/options_windows.h"

namespace projects {

namespace {

using shell::CallPort;

// Hands each window request to the registered port through CallPort, with its arguments unchanged.
// The port is looked up again on every call, so one registered or replaced later is used from the
// next call on. The pointer is only borrowed from the program state and must not be kept or
// deleted here.
ProjectsWindowPort* projectsWindows() { return shell::Program().windows.ProjectsWindows.get(); }

} // namespace

bool AskDiagramPassword(int32_t mode) {
    return CallPort<&ProjectsWindowPort::AskDiagramPassword>(projectsWindows(), mode);
}

void ShowProjectOptionsWindow() { CallPort<&ProjectsWindowPort::ShowProjectOptionsWindow>(projectsWindows()); }

void ShowSetRungNumber(int32_t rung, int32_t side, int32_t column) {
    CallPort<&ProjectsWindowPort::ShowSetRungNumber>(projectsWindows(), rung, side, column);
}

EnteredValue AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType, int32_t entryType) {
    return CallPort<&ProjectsWindowPort::AskForValue>(projectsWindows(), rung, side, column, setupType, entryType);
}

shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner) {
    return CallPort<&ProjectsWindowPort::LoadGetPositionWindow>(projectsWindows(), owner);
}

void ShowDiagramOptionsWindow(int32_t page) {
    CallPort<&ProjectsWindowPort::ShowDiagramOptionsWindow>(projectsWindows(), page);
}

// The caller owns the returned dialog and has to check it for null before passing it to
// ShowEnvironmentOptionsWindow, which takes a reference.
std::unique_ptr<QDialog> LoadEnvironmentOptionsWindow() {
    return CallPort<&ProjectsWindowPort::LoadEnvironmentOptionsWindow>(projectsWindows());
}

// Showing does not take ownership; the dialog stays with the caller.
void ShowEnvironmentOptionsWindow(QDialog& window) {
    CallPort<&ProjectsWindowPort::ShowEnvironmentOptionsWindow>(projectsWindows(), window);
}

} // namespace projects
