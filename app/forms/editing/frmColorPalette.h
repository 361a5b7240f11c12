// The "Color Palette" window: the power-flow colour of one terminal of a
// power-point set, picked from the 16 standard colours.
#pragma once

#include "app/base/palette_grid.h"
#include "app/forms/editing/placed_symbol_dialog.h"

#include <array>
#include <cstdint>

class DrawingBox;
class QLabel;
class QPushButton;

class frmColorPalette : public PlacedSymbolDialog {
    Q_OBJECT
public:
    frmColorPalette();

    // The caption, the terminal's name, the palette's layout and the colour
    // index the terminal has.
    void Setup(const QString& caption, const QString& label, const shell::PaletteLayout& layout, int32_t colorIndex);
    // Draws the palette.
    void SetPalette();
    void ApplySkin() override;

    // The picked colour, -1 until one is picked.
    int32_t New_Color_Index = -1;
    int32_t Current_Color_Index = 0;
    // 1 after Cancel or the close box.
    // 1 from loading until the close box was used.
    int32_t Form_Loaded = 0;

    QWidget* Picture2 = nullptr;
    std::array<QLabel*, 3> SSPanel1{};
    std::array<QLabel*, 2> Label1{};
    DrawingBox* Picture1 = nullptr;
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Picture1_MouseDown(int32_t x, int32_t y);

    shell::PaletteLayout m_layout;
};
