// The windows the editing routines open, as the editing subsystem reaches
// them: one method per window routine, named as the routine. The editing
// windows implement it and start-up registers them; each routine of the same
// name passes its call on, doing nothing while no port is registered.
#pragma once

#include "app/editing/drawing_options.h"

#include <cstdint>

namespace editing {

class EditingWindowPort {
public:
    virtual ~EditingWindowPort() = default;

    // The Diagram Size window.
    virtual void ShowDiagramSizeWindow() = 0;

    // The Drawing Tool Options window.
    virtual void LoadDrawingOptionsWindow() = 0;
    virtual void PlaceDrawingOptionsWindow() = 0;
    virtual void InitializeDrawingOptionsWindow() = 0;
    virtual void DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid,
                                          int32_t autoAdjustSize) = 0;

    // The dialogs of a placed symbol.
    virtual void ShowSymbolConnectingLines(int32_t rung, int32_t side, int32_t column) = 0;
    virtual void ShowXfmrWireStyles(int32_t rung, int32_t side, int32_t column) = 0;
    virtual void ShowXfmrConnectionLabels(int32_t rung, int32_t side, int32_t column) = 0;
    virtual void SelectPowerPointColor(int32_t rung, int32_t side, int32_t column) = 0;
    virtual void SelectTransformerColor(int32_t rung, int32_t side, int32_t column) = 0;

    // The main window's toolbar band, which the diagram-clip mode moves.
    virtual void SetToolBarPosition(int32_t position) = 0;
};

// The main window's toolbar band: 0 moves it out of the way of a diagram
// clip, 1 puts it back below the command bars.
void SetToolBarPosition(int32_t position);

} // namespace editing
