// Pending: the sound-effect volume window. Until the simulation front end is
// built this placeholder is only the floating window itself; its loading,
// its set-up and its skin note their calls (shell::NotePendingCall) and
// nothing else happens: it has no volume controls yet.
#pragma once

#include "app/base/skins.h"

#include <QWidget>
#include <cstdint>

class frmSoundEffectsVolume : public QWidget, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    explicit frmSoundEffectsVolume(QWidget* owner);

    // Pending: prepares the window for the diagram's sound channels (setup type 1).
    void Setup(int32_t setupType);
    // Pending: refreshes the sliders from the channel records.
    void UpdateVolumeControlSettings();
    // Pending: the window's skin.
    void ApplySkin() override;
};
