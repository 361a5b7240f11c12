// The pending printing and export services: each notes its call.

#include "app/output/output_pending.h"

#include "app/base/pending_calls.h"

namespace output {

void FollowDefaultPrinter() { shell::NotePendingCall("FollowDefaultPrinter"); }
void PrintDiagram(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn) {
    shell::NotePendingCall("PrintDiagram", custom, firstRung, lastRung, firstColumn, lastColumn);
}

void ShowGenerateWireNumbers() { shell::NotePendingCall("frmGenerateWireNumbers.Show", 1); }

} // namespace output
