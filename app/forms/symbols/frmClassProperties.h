// The "Symbol Properties" dialog of the symbol editor: the part numbers, the
// part cost, the export picture and the options of the symbol's class, edited
// in the handover's working property record.
#pragma once

#include "app/base/form_dialog.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmClassProperties : public FormDialog {
    Q_OBJECT
public:
    // The load: the common controls, font, skin and the loaded flag.
    frmClassProperties();

    void ApplySkin() override;
    // The background, the label panels, the frames, the options, the check
    // box and the export box in the skin's colour 0.
    void ApplyDialogColours();

    // Shows the record for the class type and class, the class's controls
    // and the layout; the caption takes the class name.
    void Setup(const SymbolProperties& properties, int32_t classType, int32_t symbolClass, const QString& className);

    // The "Ok" step: the boxes and options written into the record.
    void StoreSymbolProperties(SymbolProperties& properties) const;

    // Set when Ok stored the record; Cancel and the close box leave it false.
    bool PRV_Stored = false;
    SymbolProperties PRV_Properties{};
    // 1 while the dialog is loaded.
    int32_t PRV_FormLoaded = 0;

    // ---- Controls ----
    // The background.
    QWidget* Picture1 = nullptr;
    // The label panels: 0 "OEM Part Number", 1 "Company Part Number",
    // 2 "Part Cost", 3 the whole-number box's (class type 14), 4 "Export File
    // Name".
    std::array<QLabel*, 5> SSPanel1{};
    std::array<QLineEdit*, 2> txtAll{};
    std::array<QLineEdit*, 1> txtCurrency{};
    std::array<QLineEdit*, 1> txtWhole{};
    QLineEdit* txtExportFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    // The class's style options and their pictures.
    std::vector<QRadioButton*> optStyle;
    std::vector<QLabel*> picStyle;
    QCheckBox* chkMaintained = nullptr;
    // The counter frames and their options: 0 the first, 1 the second.
    QGroupBox* fraResetType = nullptr;
    QGroupBox* fraDirection = nullptr;
    std::array<QRadioButton*, 2> optResetType{};
    std::array<QRadioButton*, 2> optDirection{};
    // 0 "Ok", 1 "Cancel".
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override;
    void done(int result) override;

private:
    void buildCommonControls();
    void buildStyles(int32_t chosen);
    void buildMaximumAuxiliaryContacts(const SymbolProperties& properties);
    void buildCounterFrames(const SymbolProperties& properties);
    // A counter frame right of the cost box with its two options, the second
    // set when the stored value is not 0.
    QGroupBox* buildCounterFrame(const QString& name, const QString& optionName, const QString& caption, int32_t left,
                                 int32_t width, const std::array<const char*, 2>& captions, int32_t optionWidth,
                                 int32_t chosen, std::array<QRadioButton*, 2>& options);
    // Places the export row, the buttons and the window below the lowest
    // class control.
    void LayoutControls();
    void cmdBrowse_Click();
    void Command1_Click(int32_t index);

    int32_t m_classType = 0;
    int32_t m_class = 0;
    // The controls whose bottom edges the layout places the export row under.
    std::vector<QWidget*> m_layoutControls;
};
