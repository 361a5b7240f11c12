// The entry point of every test program: tests run headless and silent
// unless the caller chose otherwise.

#include <gtest/gtest.h>

#include <cstdlib>

// Settings for the sanitizer runtimes, when a build has them (each reads its
// hook before main; without the runtime nothing calls them). Undefined
// behaviour stops the test as an address error does, with the calls that led
// there, and leaks are reported but for those of the platform libraries
// listed in the suppressions file.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions='" TRELLISANDE_LEAK_SUPPRESSIONS "'"; }

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
