// The "Display Properties" dialog of the symbol editor: whether the selected
// drawing objects show while editing, running and printing, whether they turn
// with the symbol, their colours, and a text box's text and font size.
#pragma once

#include "app/base/form_dialog.h"
#include "app/base/palette_grid.h"
#include "app/symbols/symbol_editor_display_flags.h"

#include <QString>
#include <array>
#include <cstdint>

class PictureBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSymbolObjectProperties : public FormDialog {
    Q_OBJECT
public:
    // The load: controls, font, skin, the loaded flag.
    frmSymbolObjectProperties();

    void ApplySkin() override;

    // The four flag values are 0 "Yes", 1 "No" or -1 neither; the palette is
    // given in pixels at 15 twips to the pixel. The Text frame shows when
    // showText is not 0, the Font Size frame when showFontSize is true.
    void Setup(int32_t edit, int32_t run, int32_t print, int32_t rotate, int32_t paletteLeft, int32_t paletteTop,
               int32_t borderColor, int32_t colors, int32_t cellsPerRow, int32_t rows, int32_t cellWidth,
               int32_t gapX, int32_t cellHeight, int32_t gapY, int32_t showText, const QString& text,
               bool showFontSize, int32_t fontSize);
    // The shown colours; fill kind 1 offers both, any other the border alone.
    void SetColorLabels(int32_t foreColor, int32_t fillColor, int32_t fillKind);
    void SetPalette();
    // The background and the seven frames in the skin's colour 0.
    void ApplyDialogColours();

    // Results: -1 leaves a value unchanged, "   " the text.
    int32_t PRV_RetEdit = -1;
    int32_t PRV_RetRun = -1;
    int32_t PRV_RetPrint = -1;
    int32_t PRV_RetRotate = -1;
    int32_t PRV_ForeColor = -1;
    int32_t PRV_FillColor = -1;
    int32_t PRV_FontSize = -1;
    QString PRV_TextboxText = symbols::kUnchangedText;
    // 1 while the dialog is loaded.
    int32_t PRV_FormLoaded = 0;

    // ---- Controls ----
    // The background.
    QWidget* Picture2 = nullptr;
    QGroupBox* fraEditing = nullptr;
    QGroupBox* fraRunning = nullptr;
    QGroupBox* fraPrinting = nullptr;
    QGroupBox* fraRotate = nullptr;
    // 0 "Yes", 1 "No".
    std::array<QRadioButton*, 2> optEditing{};
    std::array<QRadioButton*, 2> optRunning{};
    std::array<QRadioButton*, 2> optPrinting{};
    std::array<QRadioButton*, 2> optRotate{};
    QGroupBox* fraColors = nullptr;
    std::array<PictureBox*, 1> Picture1{};
    QLabel* lblInstructions = nullptr;
    // The "Border" (0) and "Fill" (1) caption panels and their swatches.
    std::array<QLabel*, 2> SSPanel1{};
    std::array<QLabel*, 2> Label1{};
    QGroupBox* fraText = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* fraFontSize = nullptr;
    QComboBox* cmbFontSize = nullptr;
    // 0 "Ok", 1 "Cancel".
    std::array<QPushButton*, 2> Command1{};

protected:
    // The close box is Cancel.
    void QueryUnloadByCloseBox() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOptionFrames();
    void buildColorsFrame();
    void buildTextFrames();
    void Command1_Click(int32_t index);
    // Every result -1 and the text unchanged.
    void clearResults();
    void Picture1_MouseDown(Qt::MouseButton button, const QPoint& point);
    void Picture1_MouseUp(Qt::MouseButton button);
    // Each swatch shows its colour when it has one.
    void ShowChosenColours();

    shell::PaletteLayout m_layout{};
    bool m_fillShown = true;
};
