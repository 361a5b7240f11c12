// The chunked copy between open files.

#include "platform/kernel/chunked_copy.h"

#include "platform/kernel/errors.h"

#include <algorithm>
#include <vector>

namespace platform::kernel {
namespace {

// Runs the step until it succeeds or the handler gives up.
int32_t withRetries(const std::function<int32_t()>& step, const CopyErrorHandler& onError) {
    // An empty handler makes the first error final: it is tested before the call because calling
    // an empty std::function throws.
    int32_t error = step();
    while (error != kNoError && onError && onError(error)) error = step();
    return error;
}

} // namespace

// Takes as many of each unit as fit, largest first: 12345 gives {1, 2, 3, 4, 5}. The last unit is
// 1, so nothing is left over.
std::array<int64_t, 5> copyUnitRepetitions(int64_t byteCount) {
    std::array<int64_t, 5> repetitions{};
    int64_t remaining = std::max<int64_t>(byteCount, 0);
    for (size_t i = 0; i < kCopyUnits.size(); ++i) {
        repetitions[i] = remaining / kCopyUnits[i];
        remaining -= repetitions[i] * kCopyUnits[i];
    }
    return repetitions;
}

int32_t copyInChunks(FileHandle source, FileHandle destination, int64_t byteCount,
                     const CopyErrorHandler& onError) {
    // A source already at its end leaves 0 here, so no chunk is copied and the result is kNoError.
    if (byteCount < 1) byteCount = fileLength(source) - filePosition(source);
    const std::array<int64_t, 5> repetitions = copyUnitRepetitions(byteCount);
    std::vector<char> buffer(static_cast<size_t>(kCopyUnits[0]));
    for (size_t unit = 0; unit < kCopyUnits.size(); ++unit) {
        const int64_t size = kCopyUnits[unit];
        for (int64_t i = 0; i < repetitions[unit]; ++i) {
            // A step can be repeated because readFile and writeFile move the position only after
            // the full count succeeds, so a retry handles the same bytes at the same place.
            int32_t error = withRetries([&] { return readFile(source, buffer.data(), size); }, onError);
            if (error == kNoError) {
                error = withRetries([&] { return writeFile(destination, buffer.data(), size); }, onError);
            }
            // Chunks written before the error stay in the destination.
            if (error != kNoError) return error;
        }
    }
    return kNoError;
}

} // namespace platform::kernel
