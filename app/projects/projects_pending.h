// Pending: the services of the projects and diagram-files subsystem that the
// shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else; OpenDiagram opens nothing.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Loads a project template file into the current template; an empty path
// gives the built-in project defaults.
void LoadProjectTemplate(const QString& path);
// Opens a diagram file over the new diagram.
void OpenDiagram(const QString& path);
void UpdateDiagramTitle(const QString& name);
void ClearDiagramModified();
// Hands the diagram's text styles to the panes.
void LoadDiagramTextStyles();
void RebuildRecentFilesMenu();
// Starts the autosave interval at the time of day in seconds.
void StartAutosaveInterval(double secondsOfDay);
// Switches on the option of the rung and column insertion window.
void EnableRungColumnInsertOption();
// Sizes the sound channels of the current project template (0..20).
void SizeTemplateSoundChannels();
// Asks for the diagram's password when it has one (askAnyway: also when
// asked before): 1 access granted, 254 or 255 cancelled, -1 refused.
// Pending: the answer a test set, else 1 (no password).
int CheckDiagramPassword(bool askAnyway);
// Saves the diagram under the folder and name, asking for them in the file
// browser when the name is empty; true when the diagram was NOT saved.
// Pending: saves nothing and gives the answer a test set, else true.
bool SaveCurrentDiagram(const QString& folder, const QString& name);
// Offers the last autosave copy in place of the diagram.
void RecoverAutosaveCopy();
// Saves the autosave copy when the interval has passed and the diagram changed.
void AutoSaveIfDue();
// The press that takes a diagram clip of the pane; pending, it only waits for the release.
void GrabDiagramClip(int32_t pane);
// The new-project wizard, modal: true when confirmed, with the path of the
// project template it chose. Pending: the template path a test set
// (Program().pendingWindows), else cancelled.
bool ShowNewProjectWizard(QString& templatePath);

} // namespace projects
