// The signals that ask a process to end (SIGTERM, SIGINT, and SIGHUP when
// its terminal or session goes away), turned into data on a pipe that an
// event loop can watch: the handler only writes the signal's number there,
// which is safe inside a signal handler, and the loop ends the program at
// its own pace. A broken pipe (SIGPIPE) ends nothing: the write that met it
// fails and its caller decides.
#pragma once

namespace platform::kernel {

// Installs the handlers and ignores SIGPIPE (once per process; later calls
// give the same pipe) and gives the pipe's reading end, which does not block; -1 when no pipe
// could be made, in which case the signals keep their default action.
int RouteEndSignalsToPipe();

// The number of a signal waiting on the pipe, read from it; 0 when none waits.
int TakeEndSignal(int descriptor);

} // namespace platform::kernel
