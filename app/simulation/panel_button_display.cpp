// The panel buttons' captions and rows from their engine records, and the
// routines that pass on to the panel buttons window.

#include "app/simulation/panel_button_display.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/simulation/simulation_window_port.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <cstring>
#include <string>

namespace simulation {
namespace {

// Answers questions about captions and rows from the engine's records, read afresh on each call,
// so no copy here can go stale. Loading, refreshing and switching the window instead go through
// the registered window port, and the page and press flags are reset directly in the program's run
// memory.
PanelButtonStructure panelButtonRecord(int32_t button) {
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(button, &record);
    return record;
}

// The length is bounded by the array, since a full label may have no closing zero. Trimming makes
// a label of blanks empty, which PanelButtonCaption relies on.
QString trimmedPanelButtonLabel(const PanelButtonStructure& record) {
    return platform::text::fromCp1252(std::string(record.label, strnlen(record.label, sizeof record.label)))
        .trimmed();
}

SimulationWindowPort* simulationWindowPort() { return shell::Program().windows.SimulationWindows.get(); }

} // namespace

bool PanelButtonHasActions(int32_t button) { return panelButtonRecord(button).actionCount > 0; }

QString PanelButtonCaption(int32_t button) {
    const PanelButtonStructure record = panelButtonRecord(button);
    const QString label = trimmedPanelButtonLabel(record);
    if (!label.isEmpty()) return label;
    if (record.actionCount > 0) return "[No Button Label Set]";
    return QString("(Panel Button %1)").arg(button + 1);
}

int32_t PanelButtonRowsShown(int32_t mode) {
    if (mode == kAllPanelButtons) return kPanelButtonRows;
    // The search runs from the last button back, so the first hit lies in the lowest row needed.
    // Button 9 gives 9 / 4 + 1 = 3 rows.
    for (int32_t button = shell::kPanelButtonCount - 1; button >= 0; --button) {
        if (PanelButtonHasActions(button)) return button / kPanelButtonsPerRow + 1;
    }
    return 1;
}

shell::LoadedToolWindow LoadPanelButtonsWindow(QWidget* owner) {
    return shell::CallPort<&SimulationWindowPort::LoadPanelButtonsWindow>(simulationWindowPort(), owner);
}

void RefreshPanelButtonLabels() {
    shell::CallPort<&SimulationWindowPort::RefreshPanelButtonLabels>(simulationWindowPort());
}

void SetPanelButtonsDisplayMode(int32_t mode) {
    shell::CallPort<&SimulationWindowPort::SetPanelButtonsDisplayMode>(simulationWindowPort(), mode);
}

void ResetPanelButtonPresses() {
    // This is a reference, so the two assignments change the program's own state; the window
    // itself is not told.
    shell::PowerRunMemory& run = shell::Program().powerRun;
    run.PanelButtonPage = 0;
    run.PanelButtonPressed = {};
}

} // namespace simulation
