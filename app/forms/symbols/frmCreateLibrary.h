// The create-library dialog: a file name and a description for a new symbol
// library, or a new description for the current one, checked against the
// libraries of the library folder before the library is written.
#pragma once

#include "app/base/form_dialog.h"

#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmCreateLibrary : public FormDialog {
    Q_OBJECT
public:
    frmCreateLibrary();

    void ApplySkin() override;
    // Setup type 1 renames the current library (its file name without
    // extension and its description given); any other creates a library.
    void Setup(int32_t setupType, const QString& fileName, const QString& description);

    int32_t PRV_FormLoaded = 1;

    QLabel* lblLibraryPath = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLineEdit* txtDescription = nullptr;
    QGroupBox* Frame2 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNameFrame();
    void buildListFrame();
    void showFolder();
    bool txtFileName_KeyPress(const QString& text, int key);
    bool txtDescription_KeyPress(int key);
    void txtDescription_LostFocus();
    void proposeFileName();
    void cmdOk_Click();
    void focusBox(QLineEdit* box, bool selectText);

    int32_t m_setupType = 0;
};
