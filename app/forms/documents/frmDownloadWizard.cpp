// The pending download wizard.

#include "app/forms/documents/frmDownloadWizard.h"

#include "app/base/pending_calls.h"

frmDownloadWizard::frmDownloadWizard(QWidget* parent) : QDialog(parent) { setObjectName("frmDownloadWizard"); }

int frmDownloadWizard::exec() {
    shell::NotePendingCall("frmDownloadWizard.Show");
    return QDialog::Rejected;
}
