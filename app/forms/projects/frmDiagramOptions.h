// The "Ladder Diagram Options" window: the diagram's three text styles on the
// page "Fonts" and its legend on the page "Legend", edited on copies taken
// when the window opens and handed to the engine in one step at Ok.
#pragma once

#include "app/base/form_dialog.h"
#include "app/base/palette_grid.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

class frmDiagramOptions : public FormDialog {
    Q_OBJECT
public:
    frmDiagramOptions();

    void ApplySkin() override;
    // Hands the styles and the legend to the engine (Ok).
    void SetupApply();
    // Selects page 1 "Fonts" or 2 "Legend".
    void Option1_Click(int32_t page);

    // The palettes' layout at the screen's twips per pixel.
    static shell::PaletteLayout TextColorPaletteLayout(double twipsPerPixel);

    // The sizes a font offers (entries 1..n); the window asks the system's
    // font list, tests answer in its place.
    std::function<std::vector<int32_t>(const QString& font)> FontSizes;

    bool PRV_FormLoaded = false;
    bool PRV_Canceled = false;

    QWidget* Picture4 = nullptr;
    std::array<QRadioButton*, 3> Option1{};  // 1..2
    std::array<QWidget*, 3> Picture3{};      // 1..2
    std::array<QGroupBox*, 3> SSFrame3{};
    std::array<QComboBox*, 4> cmbTextFont{};  // 3 the hidden template
    std::array<QComboBox*, 3> cmbTextSize{};
    std::array<QToolButton*, 3> ribTextBold{};
    std::array<QToolButton*, 3> ribTextItalic{};
    std::array<QToolButton*, 3> ribTextUnderline{};
    std::array<PictureBox*, 3> Picture2{};
    std::array<QLabel*, 3> lblDiagramTextColorBox{};
    std::array<QWidget*, 3> picSample{};
    std::array<QLabel*, 3> SSPanel3{};
    std::array<QPushButton*, 7> Command2{};

    // The styles being edited: 0 descriptions, 1 wire numbers, 2 terminal ids.
    std::array<FontOptions, 3> TextStyles{};

protected:
    void QueryUnloadByCloseBox() override;
    void Activated() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPageStrip();
    void buildFontsPage();
    void buildStyleFrame(int32_t kind);
    void createFontLists();
    void ReadDiagramOptionsFromEngine();
    void ShowTextStyle(int32_t kind);
    void FillTextSizeList(QComboBox* list, const QString& font);
    void StoreTextStyle(int32_t kind);
    void ShowSampleTexts();
    void drawPalettes();
    void paletteMouseDown(int32_t kind, int32_t x, int32_t y);
    void cmbTextFont_Click(int32_t kind);
    void styleChanged(int32_t kind);
    void Command2_Click(int32_t index);

    bool m_busy = false;
    bool m_changed = false;
    std::array<int32_t, 3> m_colorIndex{};
    SymbolSizeStructure m_symbolSize100{};
    shell::PaletteLayout m_paletteLayout{};
};
