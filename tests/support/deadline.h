// The one deadline every test waits with, for a condition, a window or a
// child process: far beyond what any step takes on a busy machine, so that it
// only ends a wait that would otherwise hang, never one that is merely slow.
#pragma once

namespace testing_support {

constexpr int kWaitDeadlineMs = 60000;

} // namespace testing_support
