// The "Ladder Diagram Options" window: the diagram's three text styles on the
// page "Fonts" and its legend on the page "Legend", edited on copies taken
// when the window opens and handed to the engine in one step at Ok.
#pragma once

#include "app/base/form_dialog.h"
#include "app/base/palette_grid.h"
#include "app/projects/legend_file.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

class PictureBox;
class QComboBox;
class QPlainTextEdit;
class QScrollBar;
class ucAnimatedBorder;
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

    // Replaces the legend being edited by the legend file's (the legend page).
    void LoadLegendInDiagramProcedure(const QString& folder, const QString& name);
    // The text without one final CR LF (or LF CR), else without one final CR
    // or LF.
    static QString RemoveTextEndLineFeedCharacters(const QString& text);
    void SizeLegendCanvas(int32_t width, int32_t height);
    void BuildLegendView();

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

    // The legend page.
    std::array<PictureBox*, 2> Picture1{};  // 0 the view, 1 the canvas
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    std::vector<PictureBox*> picPictureBox;  // 0 the hidden template
    std::vector<QLabel*> pnlTextBox;         // 0 the hidden template
    QPlainTextEdit* txtTextInput = nullptr;
    ucAnimatedBorder* ucAnimatedBorder1 = nullptr;
    // The picture box the selection frame shows; 0 for none.
    int32_t SelectedPicture = 0;

    // The styles being edited: 0 descriptions, 1 wire numbers, 2 terminal ids.
    std::array<FontOptions, 3> TextStyles{};

protected:
    void QueryUnloadByCloseBox() override;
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

    void buildLegendPage();
    void readEngineLegend();
    void showEditedLegend();
    bool legendEvent(QObject* watched, QEvent* event);
    void applyLegend();
    void selectPictureAt(int32_t x, int32_t y);
    void HidePictureSelection();
    void setLegendButtons();
    void UnloadTextPanels();
    void UnloadPictureBoxes();
    void ClearEditorBitmaps();
    void loadTextPanel(const DrawingObject& object, int32_t panel);
    void loadPictureBox(const DrawingObject& object, int32_t box);
    void drawPageCountField(const DrawingObject& object);
    void startTextEdit(int32_t panel);
    void endTextEdit();
    void clearCanvas();
    void addLegend();
    void removeLegend();
    void saveLegendAs();
    void clearPicture();
    void changePicture();
    bool placePicture(const QImage& picture, int32_t box);
    projects::LegendEditorState editorStateForWriting();

    bool m_busy = false;
    bool m_changed = false;
    std::array<int32_t, 3> m_colorIndex{};
    SymbolSizeStructure m_symbolSize100{};
    shell::PaletteLayout m_paletteLayout{};
    // The legend being edited: its objects, fonts, sizes and picture
    // rectangles; the texts live in the text panels while the page shows them.
    projects::LegendEditorState m_legend;
    // The pictures of slots 1..9 at 0..8, from the engine or a legend file.
    std::array<std::optional<QImage>, projects::kLegendPictureSlots> m_slotPictures;
    bool m_editingText = false;
    // The page-count fields, drawn above the text panels and the editor.
    std::vector<QWidget*> m_pageCountFields;
};
