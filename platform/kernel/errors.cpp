// Run-time error numbers: the errno mapping and the description table.

#include "platform/kernel/errors.h"

#include <array>
#include <cerrno>
#include <utility>

namespace platform::kernel {

// Several errno values share one number, so the original cause cannot be recovered from the
// result. Callers that need a finer answer test errno first: openFile turns ENOENT into
// kPathNotFound when the folder is missing, and writeFile turns EBADF into kBadFileMode.
int32_t errorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case 0: return kNoError;
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENAMETOOLONG:
    case EINVAL: return kBadFileName;
    case EBADF: return kBadFileNameOrNumber;
    case EEXIST: return kFileAlreadyExists;
    case EXDEV: return kRenameAcrossDisks;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return kPathFileAccessError;
    case ENOMEM: return kOutOfMemory;
    // Any errno without a case still becomes an error, so an unexpected failure never reads as
    // kNoError.
    default: return kDeviceIoError;
    }
}

// Searches the table in order for an exact match. It also describes numbers that RuntimeError does
// not name, such as 11. The returned view points at a string literal, so it stays valid for the
// whole run.
std::string_view runtimeErrorText(int32_t number) {
    static constexpr std::array<std::pair<int32_t, std::string_view>, 29> kTexts{{
        {5, "Illegal function call"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript/Pointer out of range"},
        {11, "Division by zero"},
        {24, "Device timeout"},
        {51, "Internal error"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File is open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end"},
        {63, "Bad record number"},
        {64, "Bad file name"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {69, "Comm error"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {72, "Disk media error"},
        {74, "Rename across disks"},
        {75, "Path/file access error"},
        {76, "Path not found"},
        {99, "Object error"},
        {241, "Global memory corrupt"},
        {242, "String space corrupt"},
    }};
    for (const auto& [code, text] : kTexts) {
        if (code == number) return text;
    }
    // Zero has no entry either, so kNoError gives an empty view just as an unknown number does.
    return {};
}

} // namespace platform::kernel
