// Return and Escape in the program's dialogs: Return clicks the dialog's
// default button and Escape its cancel button, unless the control with the
// focus takes the key itself (a multi-line box takes Return).
#pragma once

class QDialog;
class QPushButton;

namespace shell {

// Marks the button that Return clicks and the one that Escape clicks. Without
// a cancel button Escape closes the dialog as its close box does; without a
// default button Return is left to the dialog.
void SetDialogKeyButtons(QDialog* dialog, QPushButton* defaultButton, QPushButton* cancelButton);

} // namespace shell
