// Chunked copies, picture-file copies and export-symbol file names.

#include "app/projects/file_utilities.h"

#include "app/base/app_message_box.h"
#include "app/base/file_helpers.h"
#include "app/base/local_path.h"
#include "platform/kernel/chunked_copy.h"
#include "platform/kernel/errors.h"


namespace projects {
namespace {

namespace kernel = platform::kernel;
using platform::user::IDRETRY;

// Copies bytes between open files and whole picture files. CopyBitmapFile hands trimmed paths to
// copyWholeFile, which opens both files and passes their handles to CopyFileBytes; that function
// copies in chunks and puts failures to askRetry when errors are to be shown. Error numbers travel
// back up until CopyBitmapFile reduces them to -1.
bool askRetry(int32_t error) {
    return shell::AppMsgBox(shell::ErrorDescription(error), platform::user::MB_RETRYCANCEL | platform::user::MB_ICONEXCLAMATION) == IDRETRY;
}

int32_t copyWholeFile(const QString& sourcePath, const QString& targetPath, bool showErrors) {
    kernel::ScopedFile source;
    if (const int32_t error = source.open(shell::localPath(sourcePath), kernel::FileMode::Read)) return error;
    // What is written reaches the target path only through commit below, so an early return leaves
    // the old file in place.
    kernel::ReplacingFile target(shell::localPath(targetPath));
    if (const int32_t error = target.open()) return error;
    int32_t error = 0;
    // A count of 0 copies the rest of the source, here the whole file. CopyFileBytes leaves error
    // alone on success, hence its start at 0.
    CopyFileBytes(error, source.handle(), target.handle(), 0, showErrors);
    return error != 0 ? error : target.commit();
}

} // namespace

void CopyFileBytes(int32_t& errorNumber, kernel::FileHandle source, kernel::FileHandle target, int64_t byteCount,
                   bool showErrors) {
    // Without showErrors the callback yields false at once, so no box appears and the copy gives
    // up at the first failure.
    const int32_t error = kernel::copyInChunks(source, target, byteCount,
                                               [showErrors](int32_t failure) { return showErrors && askRetry(failure); });
    if (error != kernel::kNoError) errorNumber = error;
}

void CopyBitmapFile(int32_t& errorNumber, const QString& sourcePath, const QString& targetPath, bool showErrors) {
    if (copyWholeFile(sourcePath.trimmed(), targetPath.trimmed(), showErrors) == kernel::kNoError) return;
    if (showErrors) {
        shell::AppMsgBox("An unknown error has occured while copying the bitmap file.",
                         platform::user::MB_ICONEXCLAMATION);
    }
    errorNumber = -1;
}

} // namespace projects
