// The panel buttons window: a small floating window of the main window with
// the diagram's 20 panel buttons, four to a row in five rows. While the power
// is off it shows every button and a click edits one; while it is on it shows
// only the buttons with actions, cut to their rows, and a click runs one.
// Closing it only hides it.
#pragma once

#include "app/base/power_run_memory.h"
#include "app/base/registered_window.h"
#include "app/base/skins.h"
#include "platform/handles/handle_registry.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QPushButton;

class frmPanelButtons : public QWidget, public shell::SkinColouredWindow, public shell::RegisteredWindow {
    Q_OBJECT
public:
    // Loaded in the interface font and the skin, in the display mode of the
    // power switch's state; the panel buttons window of the program state
    // while it is loaded.
    explicit frmPanelButtons(QWidget* owner);
    ~frmPanelButtons() override;

    QWidget& Widget() override { return *this; }

    platform::Handle hWnd() const { return m_handle; }

    // Mode 0: every button and the window's five rows. Mode 1: only the
    // buttons with actions, the window cut below the lowest row holding one.
    void SetDisplayMode(int32_t mode);
    // Each button's caption from its record, repainted at once.
    void RefreshLabels();
    void ApplySkin() override;

    // Button n of the window is panel button n of the diagram.
    std::array<QPushButton*, shell::kPanelButtonCount> pnlPanelButton{};

protected:
    bool event(QEvent* event) override;
    // The close box hides the window as the View menu's command does.
    void closeEvent(QCloseEvent* event) override;

private:
    platform::Handle m_handle = 0;
};
