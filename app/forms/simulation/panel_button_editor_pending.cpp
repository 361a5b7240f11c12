// Pending: the panel-button editor notes its call.

#include "app/forms/simulation/panel_button_editor.h"

#include "app/base/pending_calls.h"

void EditPanelButton(int32_t button, QWidget*) { shell::NotePendingCall("EditPanelButton", button); }
