// The windows the projects routines open, as the projects subsystem reaches
// them: one method per window routine, named as the routine. The projects
// windows implement it and start-up registers them; each routine of the same
// name passes its call on, doing nothing (Cancel, no window) while no port is
// registered.
#pragma once

#include "app/projects/grid_windows.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QWidget;

namespace projects {

class ProjectsWindowPort {
public:
    virtual ~ProjectsWindowPort() = default;

    // The password and project options windows.
    virtual bool AskDiagramPassword(int32_t mode) = 0;
    virtual void ShowProjectOptionsWindow() = 0;

    // The small grid windows.
    virtual void ShowSetRungNumber(int32_t rung, int32_t side, int32_t column) = 0;
    virtual EnteredValue AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType,
                                     int32_t entryType) = 0;
    virtual shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner) = 0;

    // The options windows.
    virtual void ShowDiagramOptionsWindow(int32_t page) = 0;
    virtual std::unique_ptr<QDialog> LoadEnvironmentOptionsWindow() = 0;
    virtual void ShowEnvironmentOptionsWindow(QDialog& window) = 0;
};

} // namespace projects
