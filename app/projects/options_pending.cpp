// The pending options windows, insertion window and module files.

#include "app/projects/options_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

using shell::NotePendingCall;

void ShowDiagramOptionsWindow(int32_t page) { NotePendingCall("frmDiagramOptions.Show", page); }
void LoadEnvironmentOptionsWindow() { NotePendingCall("frmSetup.Load"); }
void ShowEnvironmentOptionsWindow() { NotePendingCall("frmSetup.Show"); }

shell::LoadedToolWindow LoadGetPositionWindow(QWidget*) {
    NotePendingCall("frmGetPosition.Setup");
    return {};
}

int32_t InsertMultiCellDataFile(const QString& folder, const QString& name, int32_t kind, int32_t rung,
                                int32_t column, int32_t& symbol, int32_t& symbolRung, int32_t& symbolColumn) {
    NotePendingCall("InsertMultiCellDataFile", folder, name, kind, rung, column);
    symbol = 0;
    symbolRung = 0;
    symbolColumn = 0;
    return shell::PendingAnswer("InsertMultiCellDataFile", 0);
}

} // namespace projects
