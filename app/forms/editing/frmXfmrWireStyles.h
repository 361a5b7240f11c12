// The "Transformer Wire Styles" window: the wire styles of the terminal
// wires of a transformer's three cells, each list drawing its wire over the
// turned pictures of the windings in the chosen style's colour.
#pragma once

#include "app/forms/editing/placed_symbol_dialog.h"
#include "app/forms/editing/xfmr_wire_style_layout.h"
#include "platform/handles/handle_registry.h"
#include "tr10.h"

#include <array>
#include <cstdint>

class DrawingBox;
class QComboBox;
class QFrame;
class QPushButton;

class frmXfmrWireStyles : public PlacedSymbolDialog {
    Q_OBJECT
public:
    frmXfmrWireStyles();

    // Prepares the window for the transformer whose middle cell is (r, h, c);
    // a cell that is no transformer's middle cell leaves it empty.
    void Setup(int32_t r, int32_t h, int32_t c);
    void ApplySkin() override;
    // The style index of each list's selection, 0 for a list without one.
    std::array<int32_t, 6> ChosenStyles() const;

    // 1 from the first activation until the window unloads.
    int32_t Form_Loaded = 0;

    std::array<QPushButton*, 2> Command1{};
    QWidget* Picture2 = nullptr;
    QFrame* SSFrame1 = nullptr;
    std::array<DrawingBox*, 2> picLoadPicture{};
    std::array<DrawingBox*, 6> picLine{};
    std::array<QWidget*, 6> picComboWireStyle{};
    std::array<QComboBox*, 6> comboWireStyles{};
    // The lines of each wire box, in its pixels.
    std::array<WireBoxSegmentPair, 6> WireBoxSegments{};

protected:
    void Activated() override { Form_Loaded = 1; }
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void makeWire(int32_t k);
    void layOut();
    void tagList(int32_t k) { m_tagged[static_cast<size_t>(k)] = true; }
    void loadPictures(const Xfmr& transformer, XfmrLayoutCase layoutCase);
    void placeControls(XfmrLayoutCase layoutCase);
    void selectStyles(const Xfmr& transformer);
    void selectStyle(int32_t k, int32_t style);
    void SetWireBoxSegments(int32_t k, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                            int32_t x4, int32_t y4);
    void DrawWireBoxSegments(platform::Handle deviceContext, int32_t k, int32_t colour);
    void comboWireStyles_Click(int32_t k);

    std::array<bool, 6> m_tagged{};
};
