// What opening and saving a diagram reach of the main window: its title
// panel, its document text controls and the controls that show the view.
// The main window registers one while it lives (Program().windows.DiagramFiles).
#pragma once

#include "tr10.h"

#include <cstdint>
#include <span>

class QLabel;
class QWidget;

namespace documents {
class DocumentTextControl;
}

namespace projects {

class DiagramFileWindow {
public:
    virtual ~DiagramFileWindow() = default;
    virtual QWidget* MainWindowWidget() = 0;
    // The title panel pnlToolBar(3).
    virtual QLabel* TitlePanel() = 0;
    // txMainDocument(kind): 0 main document, 1 wire labels, 2 workbook, 3 notes.
    virtual documents::DocumentTextControl* DocumentControl(int32_t kind) = 0;
    // The zoom combos of both panes show the engine's zoom values.
    virtual void ShowZoomValues() = 0;
    virtual void ResetScrollBars() = 0;
    // Both layers shown and unlocked on the layer buttons, without their click actions.
    virtual void ShowLayersShownAndUnlocked() = 0;
    // comboWireStyles refilled from the styles (entries 1..n) with the entry selected.
    virtual void ShowWireStyles(std::span<const DiagramWireStyle> styles, int32_t selected) = 0;
};

// The registered window; null while there is none.
DiagramFileWindow* FileWindow();

} // namespace projects
