// The sound-effect library browser: the libraries of the library folder, the
// records of the chosen one that suit a list of class types, a sample played,
// and one record chosen.
#pragma once

#include "app/base/form_dialog.h"

#include <QString>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

class frmSoundEffectLibraryBrowser : public FormDialog {
    Q_OBJECT
public:
    frmSoundEffectLibraryBrowser();

    // Lists the libraries and selects the one last chosen (else the first);
    // its records are listed when they suit one of the comma-separated class
    // types (all of them for an empty text).
    void Setup(const QString& classTypes);
    // "Select" and "Play Sound Effect" are enabled exactly while a sound is selected.
    void SetButtonStates();
    void ApplySkin() override;

    // -1 when the user cancelled.
    int32_t PRV_Canceled = 0;
    // The chosen library without ".sel", the sound's name as listed and its
    // record number in the library (from 1).
    QString PRV_LibraryName;
    QString PRV_SoundEffectName;
    int32_t PRV_SoundEffectIndex = 0;

    QLabel* lblLibraries = nullptr;
    QListWidget* lstLibraries = nullptr;
    QLabel* lblSoundEffects = nullptr;
    QListWidget* lstSoundEffects = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPlay = nullptr;

protected:
    void QueryUnloadByCloseBox() override;
    // Unloading keeps the selected library's name for the next time.
    void done(int result) override;

private:
    void buildLists();
    void buildButtons();
    void lstLibraries_Click();
    void cmdSelect_Click();
    void cmdCancel_Click();
    void cmdPlay_Click();
    QString selectedLibrary() const;

    QString m_classTypes;
};
