// Pending: the services of the projects and diagram-files subsystem that the
// shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Loads a project template file into the current template; an empty path
// gives the built-in project defaults.
void LoadProjectTemplate(const QString& path);
// Fills the symbol library window's list from the folder.
void LoadSymbolLibraryList(const QString& folder);
// Switches on the option of the rung and column insertion window.
void EnableRungColumnInsertOption();
// Sizes the sound channels of the current project template (0..20).
void SizeTemplateSoundChannels();
// The press that takes a diagram clip of the pane; pending, it only waits for the release.
void GrabDiagramClip(int32_t pane);
// The new-project wizard, modal: true when confirmed, with the path of the
// project template it chose. Pending: the template path a test set
// (Program().pendingWindows), else cancelled.
bool ShowNewProjectWizard(QString& templatePath);

} // namespace projects
