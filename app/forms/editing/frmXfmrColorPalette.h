// The "Transformer Power Flow Colors" window: the power-flow colours of a
// transformer's three secondary terminals, each picked from its own palette
// under the pictures of the transformer's windings.
#pragma once

#include "app/base/palette_grid.h"
#include "app/forms/editing/placed_symbol_dialog.h"

#include <array>
#include <cstdint>

class DrawingBox;
class QFrame;
class QLabel;
class QPushButton;

class frmXfmrColorPalette : public PlacedSymbolDialog {
    Q_OBJECT
public:
    frmXfmrColorPalette();

    // The caption, the palettes' layout, the three terminals' colour indexes,
    // the transformer's type and its primary winding type.
    void Setup(const QString& caption, const shell::PaletteLayout& layout, const std::array<int32_t, 3>& colours,
               int32_t xfmrStyle, int32_t primaryWindingType);
    // Draws palette 0, 1 or 2.
    void SetPalette(int32_t index);
    void ApplySkin() override;

    // The three colour indexes when the window unloaded.
    int32_t Ret_ColorIndex1 = 0;
    int32_t Ret_ColorIndex2 = 0;
    int32_t Ret_ColorIndex3 = 0;
    // 1 from the first activation until the window unloads.
    int32_t Form_Loaded = 0;

    QWidget* Picture2 = nullptr;
    QFrame* SSFrame1 = nullptr;
    std::array<DrawingBox*, 2> picLoadPicture{};
    std::array<QFrame*, 3> Picture3{};
    std::array<QLabel*, 3> SSPanel1{};
    std::array<QLabel*, 3> SSPanel2{};
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 3> Label2{};
    std::array<DrawingBox*, 3> Picture1{};
    std::array<QPushButton*, 2> Command1{};

protected:
    void Activated() override { Form_Loaded = 1; }
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void makeTerminalFrame(int32_t i);
    void loadPictures(int32_t xfmrStyle, int32_t primaryWindingType);
    void Picture1_MouseDown(int32_t i, int32_t x, int32_t y);

    shell::PaletteLayout m_layout;
    std::array<int32_t, 3> m_colours{};
};
