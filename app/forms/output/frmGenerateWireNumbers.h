// The " Generate Wire Numbers" window: the number format, prefix, base,
// suffix and separator with a sample, how connection points are numbered,
// and the run that numbers every wire; it keeps its choices when it closes.
#pragma once

#include "app/base/form_dialog.h"
#include "app/output/wire_number_generator.h"

#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmGenerateWireNumbers : public FormDialog {
    Q_OBJECT
public:
    // Loads the window from the settings; the caller shows it modally.
    frmGenerateWireNumbers();

    void ApplySkin() override;
    // The choices as the controls hold them.
    output::WireNumberOptions ChosenOptions() const;

    QFrame* picOuterPanel = nullptr;
    QFrame* picFormatPanel = nullptr;
    QFrame* picOptionPanel = nullptr;
    QComboBox* comboFormatTypes = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtBase = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QComboBox* comboSeparator = nullptr;
    QLabel* lblBase = nullptr;
    QLabel* lblSample = nullptr;
    std::array<QRadioButton*, 2> optConnectionType{};
    std::array<QRadioButton*, 2> optOneWireExtraLabels{};
    std::array<QLabel*, 3> picConnectionType{};
    // Generate, Cancel.
    std::array<QPushButton*, 2> Command1{};

protected:
    void QueryUnloadByCloseBox() override {}
    // Unloading keeps the choices in the settings, whatever closed the window.
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFormatPanel();
    void buildTextFields();
    void buildOptionPanel();
    void buildPictures();
    void buildButtons();
    void connectEvents();
    void showOptions(const output::WireNumberOptions& options);

    void comboFormatTypes_Click();
    void optConnectionType_Click();
    void optOneWireExtraLabels_Click(size_t index);
    void UpdateSampleText();
    void Command1_Click(size_t index);
    // A text field left: trimmed, the base in its format's case.
    void textField_LostFocus(QLineEdit* field);
};
