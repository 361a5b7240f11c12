// The "Environment Options" window: the program-wide settings (power switch,
// crossing wires, start-up, autosave, converter path, snap grid, zoom window,
// colour scheme and hue) on four pages, applied to memory at Ok.
#pragma once

#include "app/base/form_dialog.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <functional>

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SpinButton;

class frmSetup : public FormDialog {
    Q_OBJECT
public:
    frmSetup();

    void ApplySkin() override;
    // Hands the window's values to the program and the engine (Ok).
    void ApplyEnvironmentOptions();
    // Gives the engine and the screen the scheme of the opening again.
    void RestoreColorScheme();
    // The crossover options and pictures from the two choices; a call while
    // one runs does nothing.
    void ShowCrossoverChoices();
    // The grid dots of the width and height in the colour on the preview.
    void DrawSnapGridPreview(int32_t width, int32_t height, int32_t colour);
    // The colour dialog started on the grid colour: the colour chosen, -1 when cancelled.
    int32_t PickGridColor();

    // Asks for a colour, starting from the one given (0x00BBGGRR); -1 when
    // cancelled. The window's own asks the system's colour dialog; tests
    // answer in its place.
    std::function<int32_t(int32_t start)> ColorDialog;

    bool PRV_FormLoaded = false;

    QWidget* Picture4 = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    std::array<QWidget*, 4> Picture2{};
    std::array<QRadioButton*, 2> optPowerIndLight{};
    std::array<QRadioButton*, 2> optPowerSwtLabel{};
    std::array<QRadioButton*, 2> ssConnected{};
    std::array<QRadioButton*, 2> ssNotConnected{};
    // 0..3 beside the crossover options; 4 and 5 the hidden pictures that
    // Image1(3) takes: no connection unavailable, and plain crossing.
    std::array<PictureBox*, 6> Image1{};
    std::array<QRadioButton*, 2> ssLoadDiagram{};
    QLineEdit* txtFileNameExtension = nullptr;
    QCheckBox* chkAutoSaveEnabled = nullptr;
    shell::NumberBox* Text2 = nullptr;
    std::array<SpinButton*, 3> SpinButton1{};
    QLineEdit* Text3 = nullptr;
    std::array<QPushButton*, 5> Command1{};  // 4 "Browse..."
    std::array<shell::NumberBox*, 2> Text1{};  // 0 height, 1 width
    QPushButton* Command4 = nullptr;
    PictureBox* Picture1 = nullptr;
    QCheckBox* chkZoomEnable = nullptr;
    std::array<QRadioButton*, 3> optZoomSize{};
    QLineEdit* txtZoomDelay = nullptr;
    QWidget* Picture3 = nullptr;
    QComboBox* ctComboSchemes = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::array<QGroupBox*, 16> ssFrame1{};
    std::array<QPushButton*, 2> Command2{};

protected:
    void QueryUnloadByCloseBox() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGeneralPage();
    void buildPowerSwitchFrame(QWidget* page);
    void buildCrossoverFrame(QWidget* page);
    void buildFilesFrames(QWidget* page);
    void buildSnapGridPage();
    void buildZoomWindowPage();
    void buildColorsPage();
    void drawCrossoverPictures();
    void loadValues();
    void loadSchemeList();
    void buildPageStrip();
    void ArrangePageButtons();

    void Option1_Click(int32_t page);
    void Image1_Click(int32_t index);
    void Text2_LostFocus();
    void stepAutoSaveMinutes(int32_t step);
    void takeSnapGridValue(int32_t index);
    void stepSnapGridValue(int32_t index, int32_t step);
    void Command4_Click();
    void browseForConverter();
    void previewScheme();
    void showScreenScheme();
    void readSchemeOrDefault(const QString& name, SchemeInfo& scheme);
    void redrawSnapGridBitmaps();
    void lowerCrossoverMarks();
    void Command2_Click(int32_t index);

    int32_t m_connection = 0;
    int32_t m_noConnection = 0;
    bool m_showingCrossovers = false;
    int32_t m_gridWidth = 5;
    int32_t m_gridHeight = 5;
    int32_t m_gridColor = 0;
    int32_t m_autoSaveMinutes = 5;
    SchemeInfo m_workingScheme{};
    SchemeInfo m_openingScheme{};
};
