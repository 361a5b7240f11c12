// The pending printing and export services: each notes its call.

#include "app/output/output_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

#include <QWidget>

namespace output {

void FollowDefaultPrinter() { shell::NotePendingCall("FollowDefaultPrinter"); }
void PrintDiagram(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn) {
    shell::NotePendingCall("PrintDiagram", custom, firstRung, lastRung, firstColumn, lastColumn);
}

void ShowExportWindow() { shell::NotePendingCall("ShowExportWindow"); }

bool ShowPrinterSetupDialog(shell::PrinterSettings& printer, QWidget* owner) {
    shell::NotePendingCall("ShowPrinterSetupDialog", printer.name, owner);
    return shell::PendingAnswer("ShowPrinterSetupDialog", 0) != 0;
}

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
