// The layer buttons, the reference-box button and the drawing-tool buttons
// of the band: each press sets the engine's layer flag or starts or ends a
// drawing tool, and the tool tips tell the state the engine holds.
#pragma once

#include <QObject>
#include <cstdint>

class frmMain;
class RibbonButton;

class LayerButtons : public QObject {
public:
    // Connects and enables the buttons and registers the layer buttons' handles.
    explicit LayerButtons(frmMain& window);
    ~LayerButtons() override;

    void ribReferenceBoxes_Click(bool value);
    void ribGridLayerVisible_Click(bool value);
    void ribGridLayerLock_Click(bool value);
    void ribDrawingLayerVisible_Click(bool value);
    void ribDrawingLayerLock_Click(bool value);
    void ribDrawingTool_Click(int32_t index, bool value);

    // The tool tips from the engine's layer and reference-box flags.
    void SetToolBarLayerButtonsTagText();
    void SetToolBarReferenceBoxesTagText();

private:
    // The tool tips, the redraw and the button's help topic after a layer change.
    void layerChanged(const RibbonButton* button);

    frmMain& m_window;
};
