// The passes of the run loop and the tripped loop on one timer.

#include "app/simulation/simulation_passes.h"

#include "app/base/design_input.h"
#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/poll_pause.h"
#include "app/base/program_state.h"
#include "app/documents/help/active_help.h"
#include "app/editing/diagram_clip.h"
#include "app/editing/hover_info.h"
#include "app/editing/symbol_commands.h"
#include "app/simulation/held_presses.h"
#include "app/simulation/main_breaker.h"
#include "app/simulation/operation_codes.h"
#include "app/simulation/panel_button_runs.h"
#include "app/simulation/pass_holds.h"
#include "app/simulation/symbol_operation.h"
#include "tr10.h"

#include <QTimer>
#include <optional>

namespace simulation {

// What a loop keeps for its own duration: the pane under the cursor (-1 over
// none), the cursor on the screen now and at the previous pass, whether the
// hover was reset while the mouse rests, and the press counter.
struct LoopPlace {
    int32_t pane = -1;
    QPoint cursor;
    QPoint lastCursor;
    bool resting = false;
    int32_t pressCounter = 0;
};

class SimulationPasses {
public:
    SimulationPasses() {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(kPassInterval);
        QObject::connect(&timer, &QTimer::timeout, &timer, [] { SimulationPass(); });
    }

    // A timer given no delay fires every 10 ms.
    static constexpr int32_t kPassInterval = 10;
    QTimer timer;
    std::optional<shell::PollPause> pollHold;
    // The loop the passes run: the power-switch state it runs in, 0 for none.
    int32_t mode = tr10::kPowerOff;
    LoopPlace loop;
    PassHolds holds;
    bool inPass = false;
};

namespace {

using shell::Program;

constexpr int32_t kShowEmptyCells = 1;

SimulationPasses& passes() {
    std::shared_ptr<SimulationPasses>& kept = Program().simulationPasses;
    if (!kept) kept = std::make_shared<SimulationPasses>();
    return *kept;
}

bool runsPasses(int32_t state) { return state == tr10::kPowerOn || state == tr10::kPowerTripped; }

// Both loops begin by letting the engine paint the run into the panes directly.
void givePanesToEngine() {
    const shell::DiagramPaneWindows* windows = shell::CurrentDiagramPaneWindows();
    if (windows == nullptr) return;
    for (const int32_t pane : {0, 1}) {
        const shell::PictureWindow box = windows->pictureWindow(pane).value_or(shell::PictureWindow{});
        SETDLLPICTUREBOXARRAY(pane, box.deviceContext, box.window, box.scaleWidth, box.scaleHeight);
    }
}

void enterLoop(int32_t state) {
    SimulationPasses& kept = passes();
    if (kept.mode == state) return;
    kept.mode = state;
    kept.loop = {};
    givePanesToEngine();
}

// A press held and a panel-button run last only while the power is on.
void dropHolds() {
    DropHeldPress();
    EndPanelButtonRun();
}

void endPasses(int32_t state) {
    dropHolds();
    SimulationPasses& kept = passes();
    kept.timer.stop();
    kept.mode = tr10::kPowerOff;
    kept.loop = {};
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kPowerSwitchHelp, 0, state, 0, 0));
    kept.pollHold.reset();
}

void findPane(LoopPlace& loop) {
    const shell::CursorPlace place = shell::CursorAndWindowUnderIt();
    loop.cursor = place.screen;
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    loop.pane = window != nullptr ? GETINDEXFROMHWND(window->WindowHandle(place.window)) : -1;
}

void leaveClipModeOnEscape() {
    if (Program().session.DiagramClipMode && GETESCKEY() == 1) editing::EndDiagramClipMode();
}

// A press in clip mode over a pane takes the clip; false when it did not.
bool grabClip(const LoopPlace& loop) {
    if (!Program().session.DiagramClipMode || loop.pane == -1) return false;
    editing::GrabDiagramClip(loop.pane);
    return true;
}

// The hover follows a moving cursor; once the cursor rests, the hover is
// reset when it rests over no cell.
void followHover(LoopPlace& loop) {
    if (loop.cursor != loop.lastCursor) {
        loop.lastCursor = loop.cursor;
        editing::ShowHoverInfo(loop.pane, loop.cursor, kShowEmptyCells);
        loop.resting = false;
    } else if (!loop.resting) {
        editing::ResetHoverOutsideGrid(loop.pane);
        loop.resting = true;
    }
}

void operateUnderMouse(LoopPlace& loop, int32_t button) {
    if (grabClip(loop) || loop.pressCounter >= kHandledPress) return;
    OperateSymbolUnderMouse(loop.pane, loop.cursor, button, shell::ShiftKeyDown() ? 1 : 0, loop.pressCounter);
    if (shell::DiagramInputWindow* window = Program().windows.InputWindow) window->RefreshMagnifier();
}

} // namespace

void HoldInputPollUntilPassesEnd(QTimer* poll) {
    SimulationPasses& kept = passes();
    if (!kept.pollHold) kept.pollHold.emplace(poll);
}

void FollowPowerSwitchState() {
    const int32_t state = GETGLBPOWERSWITCH();
    if (!runsPasses(state)) {
        endPasses(state);
        return;
    }
    enterLoop(state);
    if (!passes().timer.isActive()) passes().timer.start();
}

void SimulationPass() {
    SimulationPasses& kept = passes();
    if (kept.inPass) return;
    kept.inPass = true;
    const int32_t state = GETGLBPOWERSWITCH();
    if (!runsPasses(state)) {
        endPasses(state);
    } else {
        enterLoop(state);
        if (state == tr10::kPowerOn) SimulationRunLoop();
        else TrippedLoop();
    }
    kept.inPass = false;
}

bool SimulationPassesRunning() {
    const std::shared_ptr<SimulationPasses>& kept = Program().simulationPasses;
    return kept && kept->timer.isActive();
}

void SimulationRunLoop() {
    LoopPlace& loop = passes().loop;
    findPane(loop);
    TestCircuit();
    shell::LetGoOfReleasesNeverHeard();
    const int32_t button = GETMOUSEBUTTON();
    FollowHeldPress(button);
    FollowPanelButtonRun(button);
    leaveClipModeOnEscape();
    if (button != 0) {
        operateUnderMouse(loop, button);
        return;
    }
    loop.pressCounter = 0;
    followHover(loop);
}

void TrippedLoop() {
    dropHolds();
    LoopPlace& loop = passes().loop;
    findPane(loop);
    shell::LetGoOfReleasesNeverHeard();
    const int32_t button = GETMOUSEBUTTON();
    leaveClipModeOnEscape();
    if (button != 0) grabClip(loop);
    else followHover(loop);
}

PassHolds& CurrentPassHolds() { return passes().holds; }

void DropSimulationPasses() { Program().simulationPasses.reset(); }

} // namespace simulation
