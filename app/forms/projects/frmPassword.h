// The "Password" window: the entry of a protected diagram's password, checked
// by the engine, which keeps only a hash of it.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPassword : public FormDialog {
    Q_OBJECT
public:
    frmPassword();

    // Mode 1: the file cannot be loaded without the password; 0: it loads
    // with restrictions without it.
    void Setup(int32_t mode);
    void ApplySkin() override;

    // Set by Cancel and the close box.
    bool PRV_Canceled = false;

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 2> Label2{};
    QLineEdit* Text1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Text1_Change();
    void Command1_Click(int32_t index);
};
