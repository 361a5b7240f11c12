// The "Table Attributes" window: the rows and columns of a new table, which
// Ok inserts at the caret of the text control it was given.
#pragma once

#include "app/base/form_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace documents {
class DocumentTextControl;
}

class frmMainDocumentTableDialog : public FormDialog {
    Q_OBJECT
public:
    explicit frmMainDocumentTableDialog(QWidget* parent = nullptr);

    void ApplySkin() override;

    // The text control that gets the table, set before the window is shown.
    documents::DocumentTextControl* tx = nullptr;

    QLabel* lblRows = nullptr;
    QLabel* lblColumns = nullptr;
    // "1" to "100" and "1" to "12", both on "2" at first; only the listed numbers are taken.
    QComboBox* cboRows = nullptr;
    QComboBox* cboColumns = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void QueryUnloadByCloseBox() override {}
    void showEvent(QShowEvent* event) override;

private:
    void btnOK_Click();
};
