// Small file utilities other parts share: copying between open files in
// chunks, copying a picture file, and the names of export-symbol files.
#pragma once

#include "app/base/export_file_names.h"
#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>

namespace projects {

// Copies byteCount bytes (below 1: the rest of the source) from the source's
// current position to the target's. errorNumber stays as the caller set it
// on success; on failure it is the error's number (-1 for none). With
// showErrors a failed read or write asks Retry or Cancel, and Retry repeats it.
void CopyFileBytes(int32_t& errorNumber, platform::kernel::FileHandle source, platform::kernel::FileHandle target,
                   int64_t byteCount, bool showErrors);

// Copies a whole file to the target path, replacing it; errorNumber -1 on
// failure, when the target keeps what it held.
void CopyBitmapFile(int32_t& errorNumber, const QString& sourcePath, const QString& targetPath, bool showErrors);

// The export-symbol picture names live in the base layer, where the symbol
// windows reach them too.
using shell::GetExportFileName;
using shell::ParseExportFileNumber;

} // namespace projects
