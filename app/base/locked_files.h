// The program's own files held under their locks while they are read or
// changed: opening them again while the user asks to retry, and the backup
// copy of a held file, taken and put back through the handle that holds it.
#pragma once

#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>

namespace shell {

// Opens the file with the lock. When that fails, shows the message (warning,
// Retry and Cancel) and tries again for as long as the answer is Retry.
// ReadWrite opens only a file that exists (53 otherwise). 0, or the error
// number of the last try.
int32_t OpenFileAskingRetry(platform::kernel::ScopedFile& file, const QString& path,
                            platform::kernel::FileMode mode, platform::kernel::FileLock lock,
                            const QString& inUseMessage);

// The same without asking: 0 or the error number.
int32_t OpenLockedFile(platform::kernel::ScopedFile& file, const QString& path, platform::kernel::FileMode mode,
                       platform::kernel::FileLock lock);

// Writes the whole held file to the backup path, which is replaced only
// once the copy is complete. 0 or an error number.
int32_t BackUpHeldFile(platform::kernel::FileHandle handle, const QString& backupPath);

// Puts the backup's bytes back into the held file, in place, and cuts it to
// the backup's length. A file renamed over a held one would escape its
// lock, so the handle is written. 0 or an error number.
int32_t RestoreHeldFile(platform::kernel::FileHandle handle, const QString& backupPath);

} // namespace shell
