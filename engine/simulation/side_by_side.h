// Running parts of one piece of work on threads side by side, for the passes
// over a large diagram's cells.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace tr10::sim {

// A pass over this many cells or more is split into parts run side by side.
constexpr int64_t kCellsWorthThreads = int64_t{1} << 16;
constexpr int32_t kMostThreads = 4;

// How many parts a pass over this many cells is split into.
inline size_t partsFor(size_t cells) {
    if (cells < static_cast<size_t>(kCellsWorthThreads)) return 1;
    const auto cores = static_cast<int32_t>(std::thread::hardware_concurrency());
    return static_cast<size_t>(std::clamp(cores, 1, kMostThreads));
}

// Runs work(0) .. work(count - 1), each but the first on a thread of its own
// where one can be started, and returns when all are done.
template <class Work>
void runSideBySide(size_t count, const Work& work) {
    std::vector<std::thread> threads;
    threads.reserve(count);
    size_t started = 1;
    try {
        for (; started < count; ++started) threads.emplace_back(work, started);
    } catch (const std::system_error&) {
    }
    for (size_t rest = started; rest < count; ++rest) work(rest);
    work(0);
    for (std::thread& thread : threads) thread.join();
}

} // namespace tr10::sim
