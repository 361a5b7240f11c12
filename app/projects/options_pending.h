// Pending: the projects subsystem's windows and services behind the Options
// and Insert commands: the options windows, the rung and
// column insertion window and module data files. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: no window is shown and
// nothing is inserted or deleted.
#pragma once

#include "app/base/tool_windows.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace projects {

// The ladder diagram options window frmDiagramOptions, modal, on the page
// its option button Option1(page) selects: 1 "Fonts", 2 "Legend".
void ShowDiagramOptionsWindow(int32_t page);
// The environment options window frmSetup: loading it, then showing it modally.
void LoadEnvironmentOptionsWindow();
void ShowEnvironmentOptionsWindow();
// Loads the rung and column insertion window frmGetPosition for the owner
// and runs its Setup. Pending: none is loaded.
shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner);
// Loads a module data file of the kind (1 PLC I/O, 2 terminal strip, 3
// variable-speed drive, 4 soft starter) into free cells: 1 when the file was
// taken, 0 when refused; the outs give the new symbol and its cell, 0 when
// nothing was placed. Pending: the answer a test set, else 0, nothing placed.
int32_t InsertMultiCellDataFile(const QString& folder, const QString& name, int32_t kind, int32_t rung,
                                int32_t column, int32_t& symbol, int32_t& symbolRung, int32_t& symbolColumn);

} // namespace projects
