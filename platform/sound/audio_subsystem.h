// SDL's audio subsystem, started by each of the process's sound users (SDL
// counts them). It starts with SDL's own SIGINT and SIGTERM handlers off, so
// the program's own handling of those signals stays in place.
#pragma once

namespace platform::sound {

// True when the subsystem runs; each true answer is paired with a stop.
bool StartAudioSubsystem();
void StopAudioSubsystem();

} // namespace platform::sound
