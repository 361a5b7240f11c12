// The legend's picture files and emptying the legend.

#include "app/projects/legend_files.h"

#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "tr10.h"

#include <QFile>

namespace projects {

QString LegendBitmapFileName(int32_t slot) { return QStringLiteral("bitmap_%1.tmp").arg(slot); }

int32_t DeleteLegendBitmapFile(int32_t slot) {
    const QString& folder = shell::Program().ApplicationFolders.TempFolder;
    // Without a temporary folder there is no such file, and a bare name would name one elsewhere.
    if (folder.trimmed().isEmpty()) return -1;
    return QFile::remove(shell::CombinePath(folder, LegendBitmapFileName(slot))) ? 0 : -1;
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

} // namespace projects
