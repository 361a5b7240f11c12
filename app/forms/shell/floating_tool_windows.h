// The floating tool windows beside the main window and the main window's two
// cursor views: showing and hiding the symbol library, the panel buttons and
// the volume window with their View menu captions and saved visible flags,
// placing the library, unloading the closed insertion position window, and
// setting up the zoom window VistrelV101 and the magnifier LupexaV101.
#pragma once

#include "app/base/tool_windows.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>

class frmMain;

class FloatingToolWindows : public shell::ToolWindows {
public:
    // Makes the zoom window (owned by the main window, hidden) and the
    // magnifier in pnlToolBar(6); registered while it lives.
    explicit FloatingToolWindows(frmMain& window);
    ~FloatingToolWindows() override;
    FloatingToolWindows(const FloatingToolWindows&) = delete;
    FloatingToolWindows& operator=(const FloatingToolWindows&) = delete;

    void ShowSymbolLibrary(bool show) override;
    void ShowPanelButtons(bool show) override;
    void ShowVolumeControls(bool show) override;
    void SetDrawingToolOptionsWindowVisible(int32_t visible);
    void PlaceSymbolLibraryWindow(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void CloseGetPosition() override;
    void SetupVistrelControl() override;
    // The magnifier placed, coloured and given the panes and their boxes,
    // still inactive; started at the end of start-up.
    void SetUpMagnifierPointer();
    void StartMagnifierPointer();

private:
    QWidget* findWindow(int32_t handle) const;
    void focusMainWindow();

    frmMain& m_window;
    QPointer<QWidget> m_panelButtons;
    QPointer<QWidget> m_volumeControls;
};
