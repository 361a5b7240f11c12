/*
 * Checks that a PollPause stops a timer while it lives and on destruction restarts it only if it
 * was running before.
 */
#include "app/base/poll_pause.h"

#include "tests/support/widget_application.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(PollPause, StopsThePollForItsLifeAndLeavesItAsItWas) {
    testing_support::ensureWidgetApplication();
    for (const bool running : {true, false}) {
        QTimer poll;
        poll.setInterval(10);
        if (running) poll.start();
        {
            const shell::PollPause pause(&poll);
            EXPECT_FALSE(poll.isActive()) << running;
        }
        EXPECT_EQ(poll.isActive(), running);
    }
    // A null timer must be accepted, at construction and destruction alike.
    const shell::PollPause noTimer(nullptr);
}

} // namespace
