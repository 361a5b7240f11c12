// Legend bitmaps to image entities through a temporary bitmap file, which the
// drawing reads in whole before the file is deleted.

#include "app/output/export_legend_bitmaps.h"

#include "app/base/error_description.h"
#include "app/base/paths.h"
#include "app/base/picture_files.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "platform/kernel/errors.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <optional>

namespace output {

namespace export_legend_bitmaps {

QString temporaryBitmapPath(int32_t number) {
    const QString& folder = shell::Program().ApplicationFolders.TempFolder;
    return shell::CombinePath(folder, QStringLiteral("_temp_export_bitmap_%1.bmp").arg(number));
}

// The picture written as a bitmap file; a failure stops the build.
void writeTemporaryBitmap(const QImage& picture, const QString& path) {
    const int32_t error = shell::Program().ApplicationFolders.TempFolder.isEmpty()
                              ? platform::kernel::kPathNotFound
                              : shell::SavePictureFile(picture, path);
    if (error == platform::kernel::kNoError) return;
    throw ExportBuildError{error, QStringLiteral("%1: the legend picture could not be written to %2")
                                      .arg(shell::ErrorDescription(error), QDir::toNativeSeparators(path))};
}

} // namespace export_legend_bitmaps

void ExportLegendBitmap(ExportBuild& build, int32_t number, int32_t left, int32_t right, int32_t bottom) {
    BitmapObject bitmap{};
    GETDLLBITMAPOBJECTARRAY(number, &bitmap);
    const std::optional<QImage> picture = shell::BitmapObjectPicture(bitmap);
    if (!picture || picture->width() < 1 || picture->height() < 1) return;
    const QString path = export_legend_bitmaps::temporaryBitmapPath(number);
    export_legend_bitmaps::writeTemporaryBitmap(*picture, path);
    // The object gives only its bottom edge: the height keeps the picture's aspect.
    const double width = right - left;
    const double height = width * picture->height() / picture->width();
    build.drawing.AddVDImage(path, left, bottom, width, height, QStringLiteral("Legend"), true);
    QFile::remove(path);
}

} // namespace output
