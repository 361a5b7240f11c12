// The "Print Options" dialog: page usage with page clipping, legend and
// border placement and the border style, each border style drawn beside its
// option; the choices are read back from its PRV_ results.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>

class PictureBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmDiagramPrintOptions : public FormDialog {
    Q_OBJECT
public:
    frmDiagramPrintOptions();

    // Stores the five values as the results, selects the controls from them
    // and draws the border samples; the skin was applied when it loaded.
    void Setup(int32_t pageUsage, int32_t clipDrawing, int32_t printLegend, int32_t printBorder, int32_t borderType);
    // Selects the options and the check box from the results, then enables
    // the controls by the page usage and the diagram's legend.
    void SetControls();
    void ApplySkin() override;

    int32_t PRV_FormLoaded = 0;
    int32_t PRV_OptionsCanceled = 0;
    int32_t PRV_OptionsPageUsage = 0;
    int32_t PRV_OptionsClipDrawing = 0;
    int32_t PRV_OptionsLegend = 0;
    int32_t PRV_OptionsBorder = 0;
    int32_t PRV_OptionsBorderType = 0;

    // "Page Usage", "Legend", "Border".
    std::array<QGroupBox*, 3> fraOptions{};
    // Indexed by page usage value: Individual, Combined.
    std::array<QRadioButton*, 2> optPageUsage{};
    std::array<QLabel*, 2> lblPageUsage{};
    QCheckBox* chkClipDrawing = nullptr;
    // Indexed by legend value; "None" has no description.
    std::array<QRadioButton*, 3> optLegend{};
    std::array<QLabel*, 3> lblLegend{};
    // Indexed by border value; "None" has no description.
    std::array<QRadioButton*, 3> optBorder{};
    std::array<QLabel*, 3> lblBorder{};
    QLabel* lblBorderStyles = nullptr;
    // Indexed by border type, each beside its sample.
    std::array<QRadioButton*, 8> optBorderType{};
    PictureBox* picBorderStyles = nullptr;
    // Ok, Cancel.
    std::array<QPushButton*, 2> Command1{};

protected:
    // The close box counts as Ok.
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;

private:
    void buildPageUsage();
    void buildLegend();
    void buildBorder();
    void buildBorderStyles(QGroupBox* frame);
    void buildButtons();
    void connectChoices();
    void applyEnablingRules();
    void drawBorderSamples();
};
