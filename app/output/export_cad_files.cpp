// The files around a DXF or DWG export: the drawing's images as JPEG files
// beside it, the old ones found and deleted, and the DXF itself.
#include "app/output/export_cad_files.h"

#include "app/base/file_helpers.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/output/dxf_format.h"
#include "app/output/dxf_writer.h"
#include "app/output/export_picture_writers.h"
#include "app/output/export_save.h"
#include "platform/kernel/errors.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <set>
#include <variant>

namespace output {

namespace {

constexpr int32_t kImageQuality = 100;

QString oldImagePattern() { return QLatin1String(kExportImagePrefix) + QStringLiteral("*.jpg"); }

// The image an entity shows, by its file name in the image table; none when
// the entity is no image or its picture did not load.
const CadImageEntry* shownImage(const CadDocument& drawing, const CadEntity& entity) {
    const auto* image = std::get_if<CadImage>(&entity.geometry);
    if (image == nullptr) return nullptr;
    const CadImageEntry* entry = drawing.findImage(image->imageName);
    return entry != nullptr && !entry->pixels.isNull() ? entry : nullptr;
}

// Writes one image as a new file of the folder; the file's full path, or ""
// with the error code set.
QString writeImageFile(CadDocument& drawing, const QImage& pixels, const QString& folder, ExportFailure& error) {
    const QString name = MakeExportImageName(drawing, QStringLiteral("jpg"), QLatin1String(kExportImagePrefix), folder);
    const QString path = shell::CombinePath(folder, name);
    error = WriteExportPicture(pixels, QStringLiteral("jpg"), kImageQuality, path);
    if (error) return {};
    drawing.addImage({path, pixels});
    return path;
}

bool versionHoldsImages(int32_t versionCode) {
    const DxfVersion* version = FindDxfVersion(versionCode);
    return version != nullptr && version->lightPolylines;
}

} // namespace

bool HasOldExportImages(const QString& folder) {
    return !QDir(folder).entryList({oldImagePattern()}, QDir::Files).isEmpty();
}

void DeleteOldExportImages(const QString& folder) {
    shell::DeleteFiles(shell::CombinePath(folder, oldImagePattern()));
}

ExportFailure WriteExportImages(CadDocument& drawing, int32_t versionCode, const QString& folder) {
    if (!versionHoldsImages(versionCode)) return {};
    std::set<QString> replaced;
    for (int32_t i = 0; i < drawing.count(); ++i) {
        const CadImageEntry* entry = shownImage(drawing, drawing.at(i));
        if (entry == nullptr) continue;
        const QString oldName = entry->name;
        const QImage pixels = entry->pixels;
        ExportFailure error;
        const QString path = writeImageFile(drawing, pixels, folder, error);
        if (error) return error;
        std::get<CadImage>(drawing.at(i).geometry).imageName = path;
        replaced.insert(oldName);
    }
    for (const QString& name : replaced) drawing.removeImage(name);
    return {};
}

ExportFailure WriteExportDxf(const CadDocument& drawing, int32_t versionCode, const QString& path) {
    return ExportFailureOfFileError(WriteDxfFile(drawing, versionCode, path), path);
}

ExportFailure MoveExportFileOver(const QString& finished, const QString& target) {
    if (std::rename(shell::localPath(finished).c_str(), shell::localPath(target).c_str()) == 0) return {};
    return ExportFailureOfFileError(platform::kernel::errorFromErrno(errno), target);
}

} // namespace output
