// Waiting for what a later event brings about (a timer's turn, a layout, an
// activation) without depending on how long a step takes: the events are
// processed until the condition holds, up to the tests' deadline, so that a
// failing condition never hangs the test.
#pragma once

#include "tests/support/deadline.h"

#include <QTest>
#include <QTimer>

namespace testing_support {

// True once the condition holds; false when the deadline (the tests' own
// unless given) passed first.
template <class Condition>
bool waitUntil(Condition condition, int deadlineMs = kWaitDeadlineMs) {
    return QTest::qWaitFor(condition, deadlineMs);
}

// Lets every timer that falls due within the milliseconds from now have its
// turn: timers fire in the order they fall due, so they all have fired once
// a timer of this interval has, however late the loop turns.
inline bool waitPastTimersDueWithin(int milliseconds) {
    QTimer after;
    after.setTimerType(Qt::PreciseTimer);
    after.setSingleShot(true);
    bool fired = false;
    QObject::connect(&after, &QTimer::timeout, [&fired] { fired = true; });
    after.start(milliseconds);
    return waitUntil([&fired] { return fired; });
}

} // namespace testing_support
