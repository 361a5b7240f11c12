// The pending editing services of the Edit, Insert and Options commands.

#include "app/editing/selection_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

using shell::NotePendingCall;
using shell::PendingAnswer;



// Records each template, paste or size-window request with its arguments through NotePendingCall
// and leaves the diagram alone; the template call reports -1 through its status, and the paste
// call returns its pending answer, 0 by default.
void InsertTemplate(int32_t& status, const QString& folder, const QString& name, int32_t rung, int32_t column,
                    int32_t mode) {
    NotePendingCall("InsertTemplate", folder, name, rung, column, mode);
    status = -1;
}

int32_t PasteFromFile(const QString& path, int32_t kind, int32_t rung, int32_t column, int32_t mode, int32_t force) {
    NotePendingCall("PasteFromFile", path, kind, rung, column, mode, force);
    return PendingAnswer("PasteFromFile", 0);
}


void ShowDiagramSizeWindow() { NotePendingCall("frmPreviewSize.Show"); }

} // namespace editing
