// Escape as the cancel button of a dialog, and Return through its default
// button.

#include "app/base/dialog_keys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace shell {

namespace {

// Escape's answer: the cancel button's click, or the close box's close.
void cancelDialog(QDialog* dialog, const QPointer<QPushButton>& cancel) {
    if (cancel.isNull()) {
        dialog->close();
    } else if (cancel->isVisible() && cancel->isEnabled()) {
        cancel->click();
    }
}

// An Escape that reaches the dialog itself, which QDialog would take as a
// bare reject: the shortcut misses it while the dialog is not yet the active
// window.
class EscapeAsCancel : public QObject {
public:
    EscapeAsCancel(QDialog* dialog, QPushButton* cancel) : QObject(dialog), m_dialog(dialog), m_cancel(cancel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_dialog || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        cancelDialog(m_dialog, m_cancel);
        return true;
    }

private:
    QDialog* m_dialog;
    QPointer<QPushButton> m_cancel;
};

} // namespace

// Escape is the dialog's shortcut, so that it reaches the cancel button
// before any control's key handling, as a number box drops every key but digits.
void SetDialogKeyButtons(QDialog* dialog, QPushButton* defaultButton, QPushButton* cancelButton) {
    if (defaultButton != nullptr) defaultButton->setDefault(true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog);
    QObject::connect(escape, &QShortcut::activated, dialog, [dialog, cancel = QPointer<QPushButton>(cancelButton)] {
        cancelDialog(dialog, cancel);
    });
    dialog->installEventFilter(new EscapeAsCancel(dialog, cancelButton));
}

} // namespace shell
