// The current project template: loading it from a template file (or the
// built-in defaults) and saving it as one.
#pragma once

#include <QString>

namespace projects {

// Fills the current project template from the file, checked whole; a path
// that names no readable, valid template file gives the built-in defaults.
// Never reports. The file as read is kept beside it.
void LoadProjectTemplate(const QString& path);
// Writes the current project template to the file in the folder and returns
// the file name written; with a blank folder or name both are asked for in
// the file browser first; what the load's check emptied and nothing changed
// since is written as it was read. "" when nothing was written (cancelled, or
// a failure that was reported); any old file of that name is then as it was.
// The folder written to goes to writtenFolder when one is given.
QString SaveProjectTemplate(const QString& folder, const QString& fileName, QString* writtenFolder = nullptr);
// The current template's channel array made anew as elements 0..20, all zero.
void SizeTemplateSoundChannels();

} // namespace projects
