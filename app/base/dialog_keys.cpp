// Escape as the cancel button of a dialog, and Return through its default
// button.

#include "app/base/dialog_keys.h"

#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace shell {

// Escape is the dialog's shortcut, so that it reaches the cancel button
// before any control's key handling, as a number box drops every key but digits.
void SetDialogKeyButtons(QDialog* dialog, QPushButton* defaultButton, QPushButton* cancelButton) {
    if (defaultButton != nullptr) defaultButton->setDefault(true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog);
    QObject::connect(escape, &QShortcut::activated, dialog, [dialog, cancel = QPointer<QPushButton>(cancelButton)] {
        if (cancel.isNull()) {
            dialog->close();
        } else if (cancel->isVisible() && cancel->isEnabled()) {
            cancel->click();
        }
    });
}

} // namespace shell
