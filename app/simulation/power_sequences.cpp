// The power-on and power-off sequences in the order the engine needs them.

#include "app/simulation/power_sequences.h"

#include "app/base/command_states.h"
#include "app/base/design_input.h"
#include "app/base/list_box_window.h"
#include "app/base/pane_buffers.h"
#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/base/status_texts.h"
#include "app/base/symbol_menu_icon.h"
#include "app/base/tool_windows.h"
#include "app/editing/object_selection.h"
#include "app/editing/text_edits.h"
#include "app/simulation/log_lines.h"
#include "app/simulation/main_breaker.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/power_switch.h"
#include "app/simulation/power_switch_window.h"
#include "app/simulation/screen_cursor.h"
#include "app/simulation/simulation_passes.h"
#include "app/simulation/sound_effects.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>

namespace simulation {
namespace {

using shell::CallPort;
using shell::Program;

// Switches the circuit on or off at a press on the power switch. The handler blocks input, picks
// one of two sequences by the engine's switch state, gives input back and then hands over to
// FollowPowerSwitchState. Power-on compiles the diagram before it sets the engine's state to on,
// and power-off clears the run arrays and flow maps. Program().powerRun carries the visibility of
// the tool windows from one sequence to the other.
constexpr int32_t kDesignStatus = 0;
constexpr int32_t kEnergisedStatus = 1;
constexpr int32_t kCompilingStatus = 6;
constexpr int32_t kContactLocationType = 13;
constexpr int32_t kProgressStyle = 1;
constexpr int32_t kProgressWidth = 6000;
// Beyond this many used cells the progress window is kept on top.
constexpr int32_t kLargeDiagramCells = 20000;

// Cells are addressed by rung, side and column, so dimension 1 bounds the rungs and dimension 3
// the columns.
int32_t diagramRungs() { return GETUBLADINDEX(1); }
int32_t diagramColumns() { return GETUBLADINDEX(3); }

QWidget* mainWindowWidget() {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    return window != nullptr ? window->MainWindowWidget() : nullptr;
}

QWidget* symbolLibraryWindow() {
    shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    return library != nullptr ? library->LibraryWindow() : nullptr;
}

bool shown(const QWidget* window) { return window != nullptr && window->isVisible(); }

void setRungColumnWindowVisible(bool visible) {
    if (QWidget* window = shell::WidgetOf(Program().windows.RungColumnWindow)) window->setVisible(visible);
}

// The switch takes presses again once the events that came meanwhile are
// handled: a press made during the sequence finds it still disabled.
void enableSwitchAfterPendingEvents() {
    const auto enable = [] { CallPort<&PowerSwitchWindow::SetSwitchEnabled>(PowerWindow(), true); };
    // With no application object there is no event queue to wait for, so the switch is enabled at
    // once.
    if (QCoreApplication::instance() == nullptr) enable();
    else QMetaObject::invokeMethod(QCoreApplication::instance(), enable, Qt::QueuedConnection);
}

// Step 2: nothing else takes input while the sequence runs.
void beginOperation() {
    PowerSwitchWindow* window = PowerWindow();
    HoldInputPollUntilPassesEnd(CallPort<&PowerSwitchWindow::InputPoll>(window));
    CallPort<&PowerSwitchWindow::SetSwitchEnabled>(window, false);
    CallPort<&PowerSwitchWindow::SetPanesEnabled>(window, false);
    editing::HideTextEditBoxes();
    shell::HideSymbolMenuIcon();
    ShowBusyScreenCursor();
}

// Step 6.
void endOperation() {
    CallPort<&PowerSwitchWindow::SetPanesEnabled>(PowerWindow(), true);
    ShowDefaultScreenCursor();
    enableSwitchAfterPendingEvents();
    SETTESTALLFLAG();
}

void hideToolWindows() {
    shell::PowerRunMemory& memory = Program().powerRun;
    QWidget* options = shell::WidgetOf(Program().windows.DrawingOptionsWindow);
    // Noted before the window is hidden, because showToolWindowsAgain brings back only what was
    // visible here; a missing window counts as not visible.
    memory.DrawingToolOptionsWereVisible = shown(options);
    if (options != nullptr) options->hide();
    memory.SymbolLibraryWasVisible = shown(symbolLibraryWindow());
    shell::ShowSymbolLibrary(false);
}

void showToolWindowsAgain() {
    const shell::PowerRunMemory& memory = Program().powerRun;
    if (memory.SymbolLibraryWasVisible) shell::ShowSymbolLibrary(true);
    QWidget* options = shell::WidgetOf(Program().windows.DrawingOptionsWindow);
    // The window is looked up again and may be gone by now, whatever the memory says.
    if (memory.DrawingToolOptionsWereVisible && options != nullptr) options->show();
}

std::unique_ptr<shell::ProgressWindow> showCompilingProgress() {
    std::unique_ptr<shell::ProgressWindow> progress = shell::LoadProgressWindow();
    progress->SetStyle(kProgressStyle);
    progress->SetWidth(kProgressWidth);
    progress->SetCaption("Compiling Circuit...");
    progress->UseSkinColors();
    progress->SetCurrentValue(10, 0);
    progress->CenterForm(mainWindowWidget());
    // The limit itself still counts as small: ends of 200 and 100 give 20000 and the normal
    // display, while 201 and 100 give 20100 and a window shown without activation.
    if (GETRUNGUSAGEEND(0, 0) * GETRUNGUSAGEEND(0, 1) > kLargeDiagramCells) progress->ShowWithoutActivation();
    else progress->SetFormVisible(true, 0, mainWindowWidget());
    return progress;
}

// Step 14: the log starts afresh, its times counted from the power-on line.
void startLog() {
    const shell::ProgramSettings& settings = Program().Settings;
    // Old lines go only when the setting asks for it; otherwise the new run's lines follow them.
    if (settings.simulationLogClear != 0) shell::EmptyListBox(Program().windows.SimulationLogList);
    SETLOGENABLED(settings.simulationLogEnabled);
    ADDLINETOLOG(kNoComponent, kCircuitEnergizedEvent, 0, kWithoutTimes, kNow);
    RESETLOGTIMER();
}

// Steps 9 to 11: the diagram compiled into a circuit that can run.
void compileCircuit(shell::ProgressWindow& progress) {
    SETTESTALLFLAG();
    GENERATERUNGNUMBERS();
    SETALLINITIALMAPVALUES(0);
    SETALLPROPERTY1(kContactLocationType, 0);
    SETALLTESTPOINTPTRS();
    GENERATECONTACTLOCATIONS();
    progress.SetCurrentValue(50, 0);
    BUILDALLCIRCUITRUNARRAYS();
    progress.SetCurrentValue(75, 0);
    SETALLPOWERPOINTMAPPOSITIONS();
    ResetFlowMaps();
    Program().powerRun.PanelButtonBusy = {};
    progress.SetCurrentValue(100, 0);
}

void powerOn() {
    shell::SetStatusText(kCompilingStatus);
    SetPanelButtonsDisplayMode(kPanelButtonsWithActions);
    hideToolWindows();
    LoadSoundEffectChannels();
    CallPort<&PowerSwitchWindow::SetPanePointersToArrow>(PowerWindow());
    std::unique_ptr<shell::ProgressWindow> progress = showCompilingProgress();
    editing::UnhighlightAll();
    progress->SetCurrentValue(25, 0);
    RESETLOADSTATUSTOOFF(diagramRungs(), diagramColumns());
    REMOVEINVALIDSOUNDEFFECTASSIGNMENT(diagramRungs(), diagramColumns());
    RESETINVALIDXOVERS();
    SETLADINDEXRESETVALUES();
    // Only the display changes here: picture, colour and caption show the power as on while the
    // engine's state is still the old one during the compile.
    ShowPowerCommandAndSwitch(tr10::kPowerOn);
    compileCircuit(*progress);
    // Set only once the circuit is compiled, because panel-button runs test this state and must
    // not start on a half-built circuit.
    SETGLBPOWERSWITCH(tr10::kPowerOn);
    // The command states read the engine's state, so they follow it only now.
    shell::UpdateCommandStates(tr10::kPowerOn, 0);
    // Closes the progress window before the redraw; left to its owner, it would stay until the
    // function returns.
    progress.reset();
    shell::RedrawDiagram();
    setRungColumnWindowVisible(false);
    REPAINTMAJORPOWERFLOWAREAS();
    shell::SetStatusText(kEnergisedStatus);
    startLog();
    // Needs the state to be on, and follows startLog so that anything it logs comes after the
    // power-on line.
    CheckShortCircuit();
    // Cleared a second time, so that a button flagged busy since the compile does not stay busy.
    Program().powerRun.PanelButtonBusy = {};
}

// Also the way out of a trip. The log line depends on the old state and on logging still being
// enabled, so it has to come before both are switched off.
void powerOff() {
    // A trip wrote its own line, so a reset writes none.
    if (GETGLBPOWERSWITCH() == tr10::kPowerOn) ADDLINETOLOG(kNoComponent, kCircuitDeEnergizedEvent, 0, kWithTimes, kNow);
    ERASEFLOWMAPARRAY();
    ERASEFLOWMAPTESTARRAY();
    RESETALLCIRCUITRUNARRAYS();
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    SETLOGENABLED(0);
    ShowPowerCommandAndSwitch(tr10::kPowerOff);
    shell::SetStatusText(kDesignStatus);
    // As at power-on, the command states are refreshed only after the engine's state has changed.
    shell::UpdateCommandStates(tr10::kPowerOff, 0);
    SetPanelButtonsDisplayMode(kAllPanelButtons);
    RESETLADINDEXRESETVALUES();
    RESETLOADSTATUSTOOFF(diagramRungs(), diagramColumns());
    showToolWindowsAgain();
    shell::RedrawDiagram();
    setRungColumnWindowVisible(true);
}

} // namespace

void PowerSwitchImage_MouseDown(int32_t, int32_t, int32_t, int32_t, int32_t) {
    const PowerSwitchWindow* window = PowerWindow();
    // With no window registered, only the disabled state blocks the press, and the sequence still
    // runs on the engine.
    if (GETGLBPOWERSWITCH() == tr10::kPowerDisabled || (window != nullptr && !window->SwitchEnabled())) return;
    beginOperation();
    // Anything but off leads to off: a tripped switch (2) is first reset to 0, and it takes
    // another press to power on.
    if (GETGLBPOWERSWITCH() != tr10::kPowerOff) powerOff();
    else powerOn();
    endOperation();
    // Comes last, so that it meets the state the whole sequence has left behind.
    FollowPowerSwitchState();
}

// Synchronizing stays at the end, once all three arrays have been reset.
void ResetFlowMaps() {
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    RESETFLOWMAPTESTMODIFIEDARRAY();
    SETMAPDLL(0);
    SYNCHRONIZEFLOWMAPTESTS();
}

} // namespace simulation
