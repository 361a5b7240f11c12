// The start-up steps of the main window's text boxes and magnifier.

#include "app/shell/tool_window_startup.h"

#include "app/base/program_state.h"
#include "app/forms/shell/floating_tool_windows.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/in_place_text_boxes.h"

namespace shell {

namespace {

frmMain& mainForm() { return *Program().windows.MainWindow; }

} // namespace

void PlaceFormatTextBox() { mainForm().textEditing().PlaceFormatTextBox(); }

void GiveFormatTextBoxesToEngine() { mainForm().textEditing().GiveFormatTextBoxesToEngine(); }

void SetUpMagnifierPointer() { mainForm().toolWindows().SetUpMagnifierPointer(); }

void StartMagnifierPointer() { mainForm().toolWindows().StartMagnifierPointer(); }

} // namespace shell
