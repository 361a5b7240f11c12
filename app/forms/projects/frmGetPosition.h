// The Insert/Delete Rungs And Columns window: a small modeless tool window of
// the main window that inserts or deletes a rung or column by its number and
// stays open for the next.
#pragma once

#include "app/base/form_dialog.h"
#include "app/base/registered_window.h"
#include "platform/handles/handle_registry.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmGetPosition : public FormDialog, public shell::RegisteredWindow {
    Q_OBJECT
public:
    // Loads the window as a tool window owned by the owner; it is the rung
    // and column window of the program state while it is loaded.
    explicit frmGetPosition(QWidget* owner);
    // The unload: the position-window value asks for closing, the skin goes.
    ~frmGetPosition() override;

    QWidget& Widget() override { return *this; }

    platform::Handle hWnd() const { return m_handle; }

    // The instruction, the caption, the remembered options and the
    // drawing-object setting, and the captions that follow from them.
    void Setup();
    void ApplySkin() override;

    QWidget* Picture1 = nullptr;
    // SSPanel1(0) the instruction, (1) "Number:", (2) the maximum.
    std::array<QLabel*, 3> SSPanel1{};
    // SSFrame1(0) holds the rung and column options, (1) insert and delete.
    std::array<QGroupBox*, 2> SSFrame1{};
    std::array<QRadioButton*, 2> optInsertDelete{};
    std::array<QRadioButton*, 2> optColRung{};
    QLineEdit* Text1 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateCaptions();
    // The largest number the box takes: rungs or columns less one.
    int32_t Maximum() const;
    void Command1_Click(int32_t index);

    platform::Handle m_handle = 0;
};
