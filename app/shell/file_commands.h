// The File menu's commands of the diagram and document views, the two
// reports and the start of a new project, as the command rows run them.
#pragma once

#include <cstdint>

namespace shell {

// A File command while the diagram is shown: 1 open, 4 save as, 5 save, 6
// export, 8 load the last auto save, 9 print, 10..14 printer set-up of the
// diagram, document, labels, workbook and notes printers, 15 exit. Any other
// code does nothing.
void FileMenuCommand(int32_t code);
// A File command while a document is shown: 1 open, 4 save as, 5 save, 6
// export the document, 8 load the last auto save, 10 page set-up, 11 exit.
void DocumentFileCommand(int32_t code);
// Starts a new project once the user confirms, 0 with the default project
// template, -1 with the wizard's.
void NewProjectCommand(int32_t useWizard);
// Asks to save the changes, lets the user choose a diagram and opens it.
void OpenProjectCommand();
// 0 the technical report, 1 the general report, on the default printer.
void PrintReportCommand(int32_t code);

} // namespace shell
