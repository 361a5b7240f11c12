// The main window as the design-mode poll reads it: the panes take the focus
// on a click, and the poll reaches the panes, the zoom window, the magnifier
// and the hover status panels through this object, registered while it lives.
#pragma once

#include "app/base/design_input.h"

class frmMain;
class RibbonButton;

class DiagramInput : public shell::DiagramInputWindow {
public:
    explicit DiagramInput(frmMain& window);
    ~DiagramInput() override;
    DiagramInput(const DiagramInput&) = delete;
    DiagramInput& operator=(const DiagramInput&) = delete;

    QWidget* MainWindowWidget() override;
    QWidget* DiagramPicture(int32_t index) override;
    int32_t WindowHandle(const QWidget* window) override;
    QPoint PaneScroll(int32_t pane) override;
    QPoint PaneScrollMaximum(int32_t pane) override;
    void SetPaneScroll(int32_t pane, QPoint scroll) override;
    int32_t ScratchDeviceContext() override;
    void SetCutCopyButtonsEnabled(bool enabled) override;
    void SetPasteButtonEnabled(bool enabled) override;
    int32_t SelectedWireStyle() override;
    bool ZoomWindowBusy() override;
    bool ZoomWindowHasFirstPoint() override;
    void RefreshMagnifier() override;
    bool DrawingToolButtonDown(int32_t button) override;
    void SetDrawingToolButtonDown(int32_t button, bool down) override;
    void SetZoomWindowMember(int32_t member, int32_t value) override;
    void BindZoomWindowMember(int32_t member, const int32_t* source) override;
    int32_t ZoomWindowMember(int32_t member) override;
    QString StatusPanelText(int32_t index) override;
    void SetStatusPanelText(int32_t index, const QString& text) override;

private:
    RibbonButton* drawingToolButton(int32_t button);

    frmMain& m_window;
};
