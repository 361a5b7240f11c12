// The File menu's commands of the diagram and document views, the two
// reports, the start of a new project and the question that guards every
// command replacing the current diagram.
#pragma once

#include <cstdint>

namespace shell {

// Pending: a File command while the diagram is shown (1 open, 4 save as,
// 5 save, 6 export, 8 load the last auto save, 9 print, 10..14 printer set-up,
// 15 exit). The placeholder does nothing.
void FileMenuCommand(int32_t code);
// Pending: a File command while a document is shown. The placeholder does nothing.
void DocumentFileCommand(int32_t code);
// Pending: starts a new project, 0 with the default settings, -1 with the
// wizard. The placeholder starts nothing.
void NewProjectCommand(int32_t useWizard);
// Pending: 0 the technical report, 1 the general report. The placeholder prints nothing.
void PrintReportCommand(int32_t code);
// Pending: asks to save the changes: 0 nothing saved, 1 saved, -1 cancelled.
// The placeholder asks nothing and gives the answer a test set (0 unless set).
int32_t PromptSaveChanges();

} // namespace shell
