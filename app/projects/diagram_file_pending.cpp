// The pending legend pictures: each notes its call.

#include "app/projects/diagram_file_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

void LoadLegendBitmap(int32_t slot, const QString& path) { shell::NotePendingCall("LoadLegendBitmap", slot, path); }

} // namespace projects
