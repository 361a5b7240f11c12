// The pending printing and export services: each notes its call.

#include "app/output/output_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"


namespace output {

void ShowExportWindow() { shell::NotePendingCall("ShowExportWindow"); }

void PrintDiagramTechnicalInformation() { shell::NotePendingCall("PrintDiagramTechnicalInformation"); }
void PrintDiagramGeneralInformation() { shell::NotePendingCall("PrintDiagramGeneralInformation"); }

bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page) {
    shell::NotePendingCall("ShowWireLabelPageOptions", measurementScale);
    const auto& answer = shell::Program().pendingWindows.WireLabelPage;
    if (answer) page = *answer;
    return answer.has_value();
}
void ShowGenerateWireNumbers() { shell::NotePendingCall("frmGenerateWireNumbers.Show", 1); }

} // namespace output
