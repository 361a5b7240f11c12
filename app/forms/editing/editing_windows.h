// The editing windows as the editing subsystem opens them: its window port,
// each method defined beside the window it opens. The main window's toolbar
// band is left to the shell, which registers the port with it.
#pragma once

#include "app/editing/editing_window_port.h"

namespace editing {

class EditingWindows : public EditingWindowPort {
public:
    void ShowDiagramSizeWindow() override;
    void LoadDrawingOptionsWindow() override;
    void PlaceDrawingOptionsWindow() override;
    void InitializeDrawingOptionsWindow() override;
    void DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid, int32_t autoAdjustSize) override;
    void ShowSymbolConnectingLines(int32_t rung, int32_t side, int32_t column) override;
    void ShowXfmrWireStyles(int32_t rung, int32_t side, int32_t column) override;
    void ShowXfmrConnectionLabels(int32_t rung, int32_t side, int32_t column) override;
    void SelectPowerPointColor(int32_t rung, int32_t side, int32_t column) override;
    void SelectTransformerColor(int32_t rung, int32_t side, int32_t column) override;
};

} // namespace editing
