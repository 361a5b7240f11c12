// Copying between two open files in decimal chunks (10000, 1000, 100, 10 and
// 1 bytes), the way the engine's and the program's file formats copy data.
#pragma once

#include "platform/kernel/files.h"

#include <array>
#include <cstdint>
#include <functional>

namespace platform::kernel {

inline constexpr std::array<int64_t, 5> kCopyUnits{10000, 1000, 100, 10, 1};

// How many chunks of each unit a count needs, largest unit first; a count
// below 1 needs none.
std::array<int64_t, 5> copyUnitRepetitions(int64_t byteCount);

// Answers a failed read or write: true repeats it, false ends the copy.
using CopyErrorHandler = std::function<bool(int32_t error)>;

// Copies byteCount bytes (below 1: the rest of the source) from the source's
// current position to the destination's, each chunk read and then written
// before the next. Returns 0 or the error number that ended the copy.
int32_t copyInChunks(FileHandle source, FileHandle destination, int64_t byteCount,
                     const CopyErrorHandler& onError);

} // namespace platform::kernel
