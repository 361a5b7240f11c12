// The class colour key: one row per class type that the library window can
// colour, each a circle in the class type's colour and the type's name.
#pragma once

#include "app/base/form_dialog.h"

#include <array>

class QLabel;
class QPushButton;

class frmColorDescriptions : public FormDialog {
    Q_OBJECT
public:
    // The load: controls, the circles coloured from the class-type table.
    frmColorDescriptions();

    void ApplySkin() override;

    static constexpr int32_t kRows = 13;

    QWidget* Picture1 = nullptr;
    // Shape1(i) and SSPanel1(i) share a row; the rows' order is not the indexes'.
    std::array<QWidget*, kRows> Shape1{};
    std::array<QLabel*, kRows> SSPanel1{};
    QPushButton* Command1 = nullptr;

protected:
    void QueryUnloadByCloseBox() override {}
    void resizeEvent(QResizeEvent* event) override;
};
