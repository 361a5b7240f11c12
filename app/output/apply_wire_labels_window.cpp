// The label dialog as the toolbar reaches it. Until the dialog is built it
// notes its call and answers as a cancelled dialog does, unless a test set
// the answers "ShowApplyWireNumberLabels" (1: confirmed) and its ".column"
// and ".row".

#include "app/output/apply_wire_labels.h"

#include "app/base/pending_calls.h"

namespace output {

WireLabelStart ShowApplyWireNumberLabels() {
    shell::NotePendingCall("ShowApplyWireNumberLabels");
    WireLabelStart start;
    start.cancelled = shell::PendingAnswer("ShowApplyWireNumberLabels", 0) != 1;
    start.column = shell::PendingAnswer("ShowApplyWireNumberLabels.column", 1);
    start.row = shell::PendingAnswer("ShowApplyWireNumberLabels.row", 1);
    return start;
}

} // namespace output
