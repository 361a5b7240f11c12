// What the export's writers report when a file cannot be written.
#pragma once

#include <QString>

#include <cstdint>

namespace output {

// What a writer reports: the export error code (0 for none), the file it was
// writing and, when the file itself failed, the kernel layer's error number.
struct ExportFailure {
    int32_t code = 0;
    QString path;
    int32_t fileError = 0;
    explicit operator bool() const { return code != 0; }
};

// The failure of writing the path with the kernel layer's file error number;
// none for no error.
ExportFailure ExportFailureOfFileError(int32_t fileError, const QString& path);

} // namespace output
