// Pending: the documents' table dialog. Until the documents are built,
// showing it notes the call and returns at once; the text control it is
// given is not touched.
#pragma once

#include <QDialog>

class QTextEdit;

class frmMainDocumentTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmMainDocumentTableDialog(QWidget* parent = nullptr);

    int exec() override;

    // The document's text control, set before the dialog is shown.
    QTextEdit* TextControl = nullptr;
};
