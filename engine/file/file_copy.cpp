// The engine's chunked file copy, which shows its error in the engine's caption.

#include "engine/file/file_copy.h"

#include "engine/state/fixed_values.h"
#include "platform/kernel/chunked_copy.h"
#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"

#include <string>

namespace tr10::file {
namespace {

// Looks up the run-time text of the error number and shows it under the engine's fixed error
// caption.
void showCopyError(int32_t error) {
    platform::user::showEngineMessageBox(std::string(platform::kernel::runtimeErrorText(error)),
                                         state::fixed().errorCaption, platform::user::MB_ICONEXCLAMATION);
}

} // namespace

int32_t copyFileData(platform::kernel::FileHandle source, platform::kernel::FileHandle destination,
                     int64_t byteCount, bool showMessage) {
    // The handler answers false whether or not it shows a message, so showMessage affects only
    // what the user sees, not how the copy proceeds.
    return platform::kernel::copyInChunks(source, destination, byteCount, [showMessage](int32_t error) {
        if (showMessage) showCopyError(error);
        return false;
    });
}

} // namespace tr10::file
