#include "platform/kernel/end_signals.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

// In a process of its own, as the handlers are the whole process's: once
// routed, an end signal waits on the pipe as its number, and a write whose
// reader has gone fails with EPIPE where SIGPIPE would have killed the
// process (as when a program's display server ends under it).
TEST(EndSignals, WaitOnThePipeAndABrokenPipeKillsNothing) {
    EXPECT_EXIT(
        {
            const int descriptor = platform::kernel::RouteEndSignalsToPipe();
            int broken[2];
            if (descriptor < 0 || ::pipe(broken) != 0) std::_Exit(2);
            ::close(broken[0]);
            const bool failed = ::write(broken[1], "x", 1) == -1 && errno == EPIPE;
            std::raise(SIGTERM);
            const bool waits = platform::kernel::TakeEndSignal(descriptor) == SIGTERM;
            std::_Exit(failed && waits ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
