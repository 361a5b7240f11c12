// Run-time error numbers of the file layer and their descriptions.
// Callers see the classic numbers (53 file not found, 62 input past end, ...).
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::kernel {

enum RuntimeError : int32_t {
    kNoError = 0,
    kIllegalFunctionCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kDeviceIoError = 57,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadFileName = 64,
    kTooManyFiles = 67,
    kPermissionDenied = 70,
    kRenameAcrossDisks = 74,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

// Maps a POSIX errno value to the run-time error number callers expect.
int32_t errorFromErrno(int errnoValue);

// The description of a run-time error number; an empty view for an unknown one.
std::string_view runtimeErrorText(int32_t number);

} // namespace platform::kernel
