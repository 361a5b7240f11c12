// The program's end when the system asks for it (SIGTERM, SIGINT, SIGHUP, as
// at a log-out, from a service manager or when the terminal goes away) or
// when the display goes away: without a question, keeping changes not saved
// for the next start's recovery.
#pragma once

namespace shell {

// Watches the signals on the event loops from now on, the modal windows' own
// included; main starts the watch before the start-up's first message. A
// signal during the start-up ends it at once, whatever it shows
// (EndStartUpOnSignal). Later, from the signal on no window asks anything,
// every wait for a release or a key ends and no press held starts anything;
// the windows that run a loop of their own (an open menu, a modal window, a
// message box, which answers as its close box) are closed first, then the
// main loop is left where it is about to wait for events, and the main
// window unloads without asking once RunEventLoop's loop has returned, so
// that no code that was running meets its windows unloaded. A window that
// will not close within a while is not waited for: every loop is left,
// innermost first, before anything is unloaded.
void EndOnSignals();

// The program's main event loop, run once a process until the program ends,
// and the end a signal asked for; the loop's exit code. Should the process
// be ended from inside the loop (the window system's library does so when
// the display goes away), changes not saved are kept as the recovery copy
// on the way out, from the diagram's data alone.
int RunEventLoop();

} // namespace shell
