// The entry point of every test program: tests run headless and silent
// unless the caller chose otherwise.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The PDF printers only: no test waits on a print service.
    setenv("TRELLISANDE_PRINTERS", "pdf", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
