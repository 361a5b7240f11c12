// The pending sound-effect volume window.

#include "app/forms/simulation/frmSoundEffectsVolume.h"

#include "app/base/pending_calls.h"

namespace {

constexpr int kVolumeWindowWidth = 360;
constexpr int kVolumeWindowHeight = 160;

} // namespace

frmSoundEffectsVolume::frmSoundEffectsVolume(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("frmSoundEffectsVolume");
    setWindowTitle("Sound Effect Volume Controls");
    resize(kVolumeWindowWidth, kVolumeWindowHeight);
    shell::NotePendingCall("frmSoundEffectsVolume.Load");
}

void frmSoundEffectsVolume::Setup(int32_t setupType) {
    shell::NotePendingCall("frmSoundEffectsVolume.Setup", setupType);
}

void frmSoundEffectsVolume::UpdateVolumeControlSettings() {
    shell::NotePendingCall("frmSoundEffectsVolume.UpdateVolumeControlSettings");
}

void frmSoundEffectsVolume::ApplySkin() { shell::NotePendingCall("frmSoundEffectsVolume.ApplySkin"); }
