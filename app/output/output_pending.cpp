// The pending printing and export services: each notes its call.

#include "app/output/output_pending.h"

#include "app/base/pending_calls.h"

namespace output {

void ShowExportWindow() { shell::NotePendingCall("ShowExportWindow"); }

} // namespace output
