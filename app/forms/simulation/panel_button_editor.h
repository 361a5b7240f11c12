// The panel-button editor as the panel buttons window opens it.
#pragma once

#include <cstdint>

class QWidget;

// Opens the action editor for panel button 0..19 modally over the owner; on
// Ok the button's label and actions are stored in the diagram.
void EditPanelButton(int32_t button, QWidget* owner);
