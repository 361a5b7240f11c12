// The "Project Options" window: the diagram's owner text, its permissions
// and its password with hint and mode, on three pages.
#pragma once

#include "app/base/form_dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmProjectOptions : public FormDialog {
    Q_OBJECT
public:
    frmProjectOptions();

    void ApplySkin() override;
    // Writes the window's settings to the diagram; with restricted access only
    // the changed mark and the command states.
    void SetupApply();

    bool PRV_FormLoaded = false;
    bool PRV_Canceled = false;

    QWidget* Picture4 = nullptr;
    std::array<QRadioButton*, 4> Option1{};  // 1..3
    std::array<QWidget*, 4> Picture3{};      // 1..3
    QPlainTextEdit* txtInformation = nullptr;
    std::array<QGroupBox*, 7> ssframeSettings{};
    std::vector<QRadioButton*> optionSaving, optionDiagram, optionMainDocument, optionWireLabels, optionWorkbook,
        optionNotes, optionSimulation;
    QCheckBox* chkUsePassword = nullptr;
    QGroupBox* ssframePassword = nullptr;
    std::array<QLineEdit*, 2> txtPassword{};
    QLineEdit* txtHint = nullptr;
    std::array<QRadioButton*, 2> optionPassword{};
    QCheckBox* chkPasswordPrompt = nullptr;
    std::array<QPushButton*, 2> Command2{};

protected:
    void QueryUnloadByCloseBox() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOwnerPage();
    void buildPermissionPage();
    void buildPasswordPage();
    std::vector<QRadioButton*> addPermissionFrame(int32_t index, const QStringList& captions, bool marksChange);
    void fillFromDiagram();
    void Option1_Click(int32_t page);
    void EnablePasswordControls();
    void ShowPasswordMatch();
    bool passwordsAccepted();
    void Command2_Click(int32_t index);

    bool m_changed = false;
    // The password stored when the window opened; the boxes start empty.
    bool m_hadPassword = false;
    // The user typed in a password box.
    bool m_passwordTyped = false;
};
