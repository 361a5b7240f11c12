// The main window as opening and saving diagrams reach it: the title panel,
// the document text controls, the zoom combos, the scroll bars, the layer
// buttons and the wire-style list. Registered while it lives.
#pragma once

#include "app/projects/diagram_file_window.h"

class frmMain;

class DiagramFileViews : public projects::DiagramFileWindow {
public:
    explicit DiagramFileViews(frmMain& window);
    ~DiagramFileViews() override;
    DiagramFileViews(const DiagramFileViews&) = delete;
    DiagramFileViews& operator=(const DiagramFileViews&) = delete;

    QWidget* MainWindowWidget() override;
    QLabel* TitlePanel() override;
    documents::DocumentTextControl* DocumentControl(int32_t kind) override;
    void ShowZoomValues() override;
    void ResetScrollBars() override;
    void ShowLayersShownAndUnlocked() override;
    void ShowWireStyles(std::span<const DiagramWireStyle> styles, int32_t selected) override;

private:
    frmMain& m_window;
};
