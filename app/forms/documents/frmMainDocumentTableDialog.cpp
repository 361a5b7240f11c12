// The pending table dialog.

#include "app/forms/documents/frmMainDocumentTableDialog.h"

#include "app/base/pending_calls.h"

frmMainDocumentTableDialog::frmMainDocumentTableDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmMainDocumentTableDialog");
}

int frmMainDocumentTableDialog::exec() {
    shell::NotePendingCall("frmMainDocumentTableDialog.Show");
    return QDialog::Rejected;
}
