// Small file utilities other parts share: copying between open files in
// chunks, copying a picture file, and the names of export-symbol files.
#pragma once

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

// "Export_" & n & ".vdf" for n above 0, else "".
QString GetExportFileName(int32_t n);
// n for a path whose base name is "Export_" and a number of at least 1
// (rounded, any letter case), else 0.
int32_t ParseExportFileNumber(const QString& path);

} // namespace projects
