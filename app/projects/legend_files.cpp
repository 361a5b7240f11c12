// The legend's picture files, the bitmaps made from them, and emptying the legend.

#include "app/projects/legend_files.h"

#include "app/base/app_message_box.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/picture_files.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/projects/file_utilities.h"
#include "platform/kernel/errors.h"
#include "tr10.h"

#include <QFile>

namespace projects {
namespace {

namespace kernel = platform::kernel;

int32_t copyIntoSlotFile(kernel::FileHandle legendFile, int64_t length, const QString& path) {
    if (path.isEmpty()) return kernel::kPathNotFound;
    kernel::ReplacingFile target(shell::localPath(path));
    if (const int32_t error = target.open()) return error;
    int32_t error = 0;
    // A count of 0 would copy the rest of the legend file: an empty picture stays empty.
    if (length > 0) CopyFileBytes(error, legendFile, target.handle(), length, false);
    return error != 0 ? error : target.commit();
}

void reportUnextractedPicture(int32_t slot) {
    shell::AppMsgBox("An error has occured while loading one or more of the legends picture boxes. Some of the "
                     "picture boxes may not appear correctly because of this problem.",
                     platform::user::MB_ICONEXCLAMATION);
    SETALLLEGENDBITMAPOBJECTSWITHPTRVALUETOVALUE(slot, 0);
}

bool isLegendSlot(int32_t slot) { return slot >= 1 && slot <= kLegendBitmapSlots; }

} // namespace

QString LegendBitmapFileName(int32_t slot) { return QStringLiteral("bitmap_%1.tmp").arg(slot); }

QString LegendBitmapPath(int32_t slot) {
    const QString& folder = shell::Program().ApplicationFolders.TempFolder;
    // Without a temporary folder there is no such file, and a bare name would name one elsewhere.
    if (folder.trimmed().isEmpty()) return {};
    return shell::CombinePath(folder, LegendBitmapFileName(slot));
}

int32_t DeleteLegendBitmapFile(int32_t slot) {
    const QString path = LegendBitmapPath(slot);
    return !path.isEmpty() && QFile::remove(path) ? 0 : -1;
}

void DeleteLegendBitmapFiles() {
    for (int32_t slot = 1; slot <= kLegendBitmapSlots; ++slot) DeleteLegendBitmapFile(slot);
}

void ClearLegend() {
    DeleteLegendBitmapFiles();
    DELETEALLBITMAPOBJECTBITMAPS();
    SIZEDLLBITMAPOBJECTARRAY(kLegendBitmapSlots);
    SIZELEGENDOBJECTARRAY(0);
    SIZELEGENDTEXTARRAY(0);
    SIZELEGENDFONTTABLEARRAY(0);
    // The legend's width, height, left and top.
    for (int32_t type = 1; type <= 4; ++type) ACCESSLEGENDSIZE(1, type, 0);
}

void LoadLegendBitmap(int32_t slot, const QString& path) {
    if (!isLegendSlot(slot)) return;
    const std::optional<QImage> picture = shell::LoadPictureFile(path);
    if (!picture) return;
    const std::optional<BitmapObject> bitmap = shell::BitmapFromPicture(*picture, -1);
    if (!bitmap) return;
    DELETEBITMAPOBJECTBITMAP(slot);
    SETDLLBITMAPOBJECTARRAY(slot, &*bitmap);
}

int32_t ExtractLegendPicture(kernel::FileHandle legendFile, int64_t length, int32_t slot, QString& picturePath) {
    picturePath = LegendBitmapPath(slot);
    DeleteLegendBitmapFile(slot);
    if (copyIntoSlotFile(legendFile, length, picturePath) == kernel::kNoError) return 0;
    reportUnextractedPicture(slot);
    DeleteLegendBitmapFile(slot);
    return -1;
}

int32_t WriteLegendBitmapFiles() {
    for (int32_t slot = 1; slot <= kLegendBitmapSlots; ++slot) {
        BitmapObject bitmap{};
        GETDLLBITMAPOBJECTARRAY(slot, &bitmap);
        const std::optional<QImage> picture = shell::BitmapObjectPicture(bitmap);
        if (!picture || picture->width() < 1 || picture->height() < 1) continue;
        // The file is replaced whole, so a failed write keeps the picture it held.
        if (LegendBitmapPath(slot).isEmpty()) return -1;
        if (shell::SavePictureFile(*picture, LegendBitmapPath(slot)) != kernel::kNoError) return -1;
    }
    return 0;
}

} // namespace projects
