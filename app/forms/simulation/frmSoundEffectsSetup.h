// The sound-effect channel setup window: the 20 channels with their library
// and sound, a sound chosen for a channel in the library browser or taken
// away, each change kept at once.
#pragma once

#include "app/base/form_dialog.h"
#include "app/simulation/sound_channel_setup.h"

#include <cstdint>

class QPushButton;
class QTableWidget;

class frmSoundEffectsSetup : public FormDialog {
    Q_OBJECT
public:
    frmSoundEffectsSetup();

    // Fills the grid from the diagram's channels (setup type 1) or the
    // project template's (0).
    void Setup(int32_t setupType);
    void SetButtonStates();
    void ApplySkin() override;

    // Columns "Channel Description", "Library Name", "Sound Effect Name"; row c - 1 is channel c.
    QTableWidget* ctList1 = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void QueryUnloadByCloseBox() override {}

private:
    void buildGrid();
    void buildButtons();
    void showRow(int32_t channel);
    int32_t selectedChannel() const;
    void cmdSelect_Click();
    void cmdRemove_Click();

    int32_t m_setupType = simulation::kDiagramChannels;
    // Set while a chosen sound is being applied: every button is disabled.
    bool m_applying = false;
};
