// The value entry window: one whole number for a counter's start value or
// preset, or for the simulation log's line limit.
#pragma once

#include "app/forms/projects/grid_dialog.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

class frmGetValues : public GridDialog {
    Q_OBJECT
public:
    frmGetValues();

    // Setup type 1 a counter counting down, 2 counting up (both from the
    // cell), 3 the log's line limit; any other leaves the window unprepared.
    // Entry type 1 also takes "-".
    void Setup(int32_t rung, int32_t side, int32_t column, int32_t setupType, int32_t entryType);
    void ApplySkin() override;

    bool PRV_FormCanceled = false;
    // The entered number when the window unloaded, 0 after Cancel.
    int32_t PRV_TextBoxValue = 0;
    int32_t PRV_FormLoaded = 0;

    QWidget* Picture1 = nullptr;
    // Label1(0) the field label, Label1(1) the explanation.
    std::array<QLabel*, 2> Label1{};
    QLineEdit* Text1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override { PRV_FormCanceled = true; }
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Picture1_Resize();
    void Command1_Click(int32_t index);

    int32_t m_setupType = 0;
    int32_t m_entryType = 0;
};
