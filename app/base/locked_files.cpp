// Opening with retries, and whole-file backups through a held handle.

#include "app/base/locked_files.h"

#include "app/base/app_message_box.h"
#include "app/base/local_path.h"
#include "platform/kernel/errors.h"

#include <string>

namespace shell {
namespace {

using namespace platform::kernel;

// The whole file behind the handle; an error number when it cannot be read.
int32_t readWhole(FileHandle handle, std::string& bytes) {
    const int64_t length = fileLength(handle);
    if (length < 0) return kBadFileNameOrNumber;
    bytes.assign(static_cast<size_t>(length), '\0');
    // The handle may stand anywhere in the file after earlier use, so reading begins with a seek
    // to the start; the handle's position is not put back.
    const int32_t error = seekFile(handle, 0);
    return error != kNoError ? error : readFile(handle, bytes.data(), length);
}

} // namespace

int32_t OpenLockedFile(ScopedFile& file, const QString& path, FileMode mode, FileLock lock) {
    const std::string local = localPath(path);
    // A missing file ends a ReadWrite request here, before open is tried; the other modes go
    // straight to open.
    if (mode == FileMode::ReadWrite && !fileExists(pathAsOnDisk(local))) return kFileNotFound;
    return file.open(local, mode, lock);
}

int32_t OpenFileAskingRetry(ScopedFile& file, const QString& path, FileMode mode, FileLock lock,
                            const QString& inUseMessage) {
    for (;;) {
        const int32_t error = OpenLockedFile(file, path, mode, lock);
        if (error == kNoError) return error;
        const uint32_t style = platform::user::MB_RETRYCANCEL | platform::user::MB_ICONEXCLAMATION;
        // Any error brings up the message, a missing file included, and each Retry repeats the
        // existence check as well as the open.
        if (AppMsgBox(inUseMessage, style) != platform::user::IDRETRY) return error;
    }
}

int32_t BackUpHeldFile(FileHandle handle, const QString& backupPath) {
    std::string bytes;
    if (const int32_t error = readWhole(handle, bytes); error != kNoError) return error;
    ReplacingFile backup(localPath(backupPath));
    int32_t error = backup.open();
    if (error == kNoError) error = writeFile(backup.handle(), bytes.data(), static_cast<int64_t>(bytes.size()));
    // commit is reached only after a complete write; an earlier error returns without it, so the
    // previous backup stays in place.
    return error != kNoError ? error : backup.commit();
}

int32_t RestoreHeldFile(FileHandle handle, const QString& backupPath) {
    ScopedFile backup;
    int32_t error = backup.open(localPath(backupPath), FileMode::Read);
    std::string bytes;
    // The whole backup is in memory before the held file is touched, so a backup that cannot be
    // opened or read leaves that file as it was.
    if (error == kNoError) error = readWhole(backup.handle(), bytes);
    if (error == kNoError) error = seekFile(handle, 0);
    if (error == kNoError) error = writeFile(handle, bytes.data(), static_cast<int64_t>(bytes.size()));
    // Cuts off what the write did not cover: restoring 100 bytes into a file of 150 overwrites the
    // first 100, and this drops the last 50.
    if (error == kNoError) error = truncateFile(handle, static_cast<int64_t>(bytes.size()));
    return error;
}

} // namespace shell
