// The "Rung Number Options" window: whether one rung-number symbol shows the
// grid's rung number or a fixed one, and the font size and justification of
// every rung number of the diagram.
#pragma once

#include "app/forms/projects/grid_dialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmSetRungNumber : public GridDialog {
    Q_OBJECT
public:
    frmSetRungNumber();

    void Setup(int32_t rung, int32_t side, int32_t column);
    void ApplySkin() override;

    // 1 from loading until the window unloads.
    int32_t PRV_FormLoaded = 0;

    QWidget* Picture1 = nullptr;
    std::array<QRadioButton*, 2> SSOption1{};
    QLineEdit* Text1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QComboBox* cmbTextSize = nullptr;
    std::array<QRadioButton*, 2> SSOption2{};
    std::array<QPushButton*, 2> Command1{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SSOption1_Click(int32_t index);
    // True when the box holds no more than the largest number; else tells so
    // and gives the box the focus again.
    bool Text1_LostFocus();
    void Command1_Click(int32_t index);

    int32_t m_rung = 0;
    int32_t m_side = 0;
    int32_t m_column = 0;
    // Set while the too-large message is shown, so leaving the box for it does not check again.
    bool m_telling = false;
};
