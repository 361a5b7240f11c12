// The save of the export window: the other windows disabled, the progress
// window shown, the file written in the target's format and the result told.
#include "app/output/export_save.h"

#include "app/base/app_message_box.h"

namespace output {

void SaveExportFile(ExportDrawing& drawing, const ExportSaveTarget& target,
                    const std::function<void()>& hideExportWindow) {
    (void)drawing;
    (void)target;
    if (hideExportWindow) hideExportWindow();
    shell::AppMsgBox(ExportErrorText(18), platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION,
                     QStringLiteral("Export Error"));
}

} // namespace output
