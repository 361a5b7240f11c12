// The pending sound-effect set-up.

#include "app/simulation/sound_pending.h"

#include "app/base/pending_calls.h"

namespace simulation {

void ShowSoundEffectsSetup(int32_t setupType) { shell::NotePendingCall("frmSoundEffectsSetup.Setup", setupType); }

} // namespace simulation
