// The unit-wise file copy.

#include "engine/file/file_copy.h"

#include "engine/state/fixed_values.h"
#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"

#include <algorithm>
#include <vector>

namespace tr10::file {
namespace {

void showCopyError(int32_t error) {
    platform::user::showMessageBox(std::string(platform::kernel::runtimeErrorText(error)),
                                   state::fixed().errorCaption, platform::user::MB_ICONEXCLAMATION);
}

} // namespace

std::array<int64_t, 5> copyUnitRepetitions(int64_t byteCount) {
    std::array<int64_t, 5> repetitions{};
    int64_t remaining = std::max<int64_t>(byteCount, 0);
    for (size_t i = 0; i < kCopyUnits.size(); ++i) {
        repetitions[i] = remaining / kCopyUnits[i];
        remaining -= repetitions[i] * kCopyUnits[i];
    }
    return repetitions;
}

int32_t copyFileData(platform::kernel::FileHandle source, platform::kernel::FileHandle destination,
                     int64_t byteCount, bool showMessage) {
    namespace kernel = platform::kernel;
    if (byteCount < 1) byteCount = kernel::fileLength(source) - kernel::filePosition(source);
    if (byteCount < 1) return kernel::kNoError;

    const std::array<int64_t, 5> repetitions = copyUnitRepetitions(byteCount);
    std::vector<char> buffer(static_cast<size_t>(kCopyUnits[0]));
    for (size_t unit = 0; unit < kCopyUnits.size(); ++unit) {
        for (int64_t i = 0; i < repetitions[unit]; ++i) {
            int32_t error = kernel::readFile(source, buffer.data(), kCopyUnits[unit]);
            if (error == kernel::kNoError) error = kernel::writeFile(destination, buffer.data(), kCopyUnits[unit]);
            if (error != kernel::kNoError) {
                if (showMessage) showCopyError(error);
                return error;
            }
        }
    }
    return kernel::kNoError;
}

} // namespace tr10::file
