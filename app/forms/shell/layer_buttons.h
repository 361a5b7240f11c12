// The layer buttons, the reference-box button and the drawing-tool buttons
// of the band: each press sets the engine's layer flag or starts or ends a
// drawing tool, and the tool tips tell the state the engine holds. The View
// menu's toggles set the same flags through the setters below, which leave
// the buttons showing the new state.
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

    // The View menu's toggles and the buttons' presses: set the engine's flag,
    // do what follows from it, and show it on the button without its acting.
    void SetReferenceBoxes(bool shown);
    void SetGridLayerVisible(bool visible);
    void SetDrawingLayerVisible(bool visible);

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
    static void showValue(RibbonButton* button, bool value);
    // The tool tips, the redraw and the button's help topic after a layer change.
    void layerChanged(const RibbonButton* button);

    frmMain& m_window;
};
