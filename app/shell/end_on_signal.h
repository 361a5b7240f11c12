// The program's end when the system asks for it (SIGTERM, SIGINT, as at a
// log-out or from a service manager): run on the event loop, without a
// question, keeping changes not saved for the next start's recovery.
#pragma once

namespace shell {

// Watches the signals on the event loop, once the start-up has run: the
// program ends at the first one, or at once when one came during the
// start-up (the handlers may be installed before it, through
// platform::kernel::RouteEndSignalsToPipe; until they are, a signal has its
// default action).
void EndOnSignals();

} // namespace shell
