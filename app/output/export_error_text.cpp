// The export's error codes: their texts, the codes of the file layer's errors,
// and the names of the image files a DXF export writes beside the drawing.
#include "app/output/export_save.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/errors.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace output {

namespace {

struct ExportErrorEntry {
    int32_t code;
    const char* text;
};

constexpr std::array<ExportErrorEntry, 20> kExportErrorTexts{{
    {0, ""},
    {2, "The file could not be found."},
    {3, "All or part of the path is invalid."},
    {4, "The permitted number of open files was exceeded."},
    {5, "The file could not be accessed."},
    {6, "Invalid file handle."},
    {9, "There was an error trying to set the file pointer."},
    {10, " There was a hardware error."},
    {11, "The file is locked."},
    {12, "The file is already locked."},
    {13, "The disk is full."},
    {14, "The end of file was reached."},
    {16, "Memory allocation error."},
    {17, "General automation error."},
    {18, "Unsupported file type."},
    {20, "Cannot create temporary folder"},
    {21, "Cannot initialize functionality for the specific file format."},
    {22, "Cannot create file."},
    {25, "The file is locked for reading and cannot be written to."},
    {26, "The file is locked for writing and cannot be read."},
}};

bool IsImageNameTaken(const CadDocument& drawing, const QString& name, const QString& folder) {
    if (drawing.findImage(name) != nullptr) return true;
    return !folder.isEmpty() && QFileInfo::exists(folder + QLatin1Char('/') + name);
}

} // namespace

QString ExportErrorText(int32_t code) {
    for (const ExportErrorEntry& entry : kExportErrorTexts) {
        if (entry.code == code) return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("An unspecified error occurred.");
}

// Counts up from the tick count while the name is taken, so that a stopped
// clock still gives a free name and no old file is ever overwritten.
QString MakeExportImageName(const CadDocument& drawing, const QString& extension, const QString& prefix,
                            const QString& folder) {
    const QString start = prefix.trimmed();
    const QString where = folder.trimmed();
    uint32_t tick = platform::kernel::tickCount();
    auto nameOf = [&start, &extension](uint32_t n) {
        return start + QString::number(n) + QLatin1Char('.') + extension;
    };
    while (IsImageNameTaken(drawing, nameOf(tick), where)) ++tick;
    return nameOf(tick);
}

ExportFailure ExportFailureOfFileError(int32_t fileError, const QString& path) {
    namespace kernel = platform::kernel;
    switch (fileError) {
    case kernel::kNoError: return {};
    case kernel::kPathNotFound:
    case kernel::kFileNotFound: return {kExportErrorPathInvalid, path, fileError};
    case kernel::kPermissionDenied:
    case kernel::kPathFileAccessError: return {kExportErrorAccess, path, fileError};
    case kernel::kDiskFull: return {kExportErrorDiskFull, path, fileError};
    default: return {kExportErrorCannotCreate, path, fileError};
    }
}

} // namespace output
