// The program's end when the system asks for it (SIGTERM, SIGINT, as at a
// log-out or from a service manager): run on the event loop, without a
// question, keeping changes not saved for the next start's recovery.
#pragma once

namespace shell {

// Watches the signals on the event loops from now on, the modal windows' own
// included; main starts the watch before the start-up's first message. A
// signal during the start-up ends it at once, whatever it shows
// (EndStartUpOnSignal). Later, the windows that run a loop of their own (an
// open menu, a modal window, a message box, which answers as its close box)
// are closed first, then the main window unloads without asking, once the
// main event loop is about to wait again, so that no code that was running
// meets its windows unloaded.
void EndOnSignals();

} // namespace shell
