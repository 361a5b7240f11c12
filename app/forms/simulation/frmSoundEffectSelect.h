// The sound choice for a placed symbol: the diagram's channels whose sounds
// suit the symbol's class type, "<No Sound Effect>" first, a sample of the
// selected channel, and the chosen channel as the result.
#pragma once

#include "app/base/form_dialog.h"

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

class frmSoundEffectSelect : public FormDialog {
    Q_OBJECT
public:
    frmSoundEffectSelect();

    // Lists the channels that suit the class type and selects the present
    // channel (0 none) when it is among them; with no channel suiting, the
    // explanatory text stays in view.
    void Setup(int32_t classType, int32_t currentChannel);
    void ApplySkin() override;

    // -1 when the window was cancelled.
    int32_t PRV_Canceled = 0;
    // The chosen channel, 0 for no sound.
    int32_t PRV_RetChannelIndex = 0;

    QListWidget* List1 = nullptr;
    QLabel* lblExplanation = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdPlaySample = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void QueryUnloadByCloseBox() override { PRV_Canceled = -1; }

private:
    void SetButtonStates();
    int32_t selectedChannel() const;
    void SelectClick();
    void CancelClick();
    void PlaySampleClick();
};
