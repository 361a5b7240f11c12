// The projects windows as the projects subsystem opens them: its window port,
// each method defined beside the window it opens.
#pragma once

#include "app/projects/projects_window_port.h"

namespace projects {

class ProjectsWindows : public ProjectsWindowPort {
public:
    bool AskDiagramPassword(int32_t mode) override;
    void ShowProjectOptionsWindow() override;
    void ShowSetRungNumber(int32_t rung, int32_t side, int32_t column) override;
    EnteredValue AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType,
                             int32_t entryType) override;
    shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner) override;
    void ShowDiagramOptionsWindow(int32_t page) override;
    std::unique_ptr<QDialog> LoadEnvironmentOptionsWindow() override;
    void ShowEnvironmentOptionsWindow(QDialog& window) override;
};

// Makes these windows the projects subsystem's window port; start-up calls it.
void RegisterProjectsWindows();

} // namespace projects
