/*
 * Starts and stops SDL's audio, setting the signal hint first because SDL reads it while starting.
 */
#include "platform/sound/audio_subsystem.h"

#include <SDL.h>

namespace platform::sound {

bool StartAudioSubsystem() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void StopAudioSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

} // namespace platform::sound
