// The small file helpers the diagram writer and reader share: joining a
// folder and a file name, and copying data between open files in chunks.
#pragma once

#include "platform/kernel/files.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tr10::file {

using platform::kernel::makeFullPath;

// Copies byteCount bytes (below 1: the rest of the source) from the source's
// current position to the destination's. Returns 0 or the first error number;
// with showMessage set an error is also shown in a message box.
int32_t copyFileData(platform::kernel::FileHandle source, platform::kernel::FileHandle destination,
                     int64_t byteCount, bool showMessage);

} // namespace tr10::file
