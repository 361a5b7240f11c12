// Running the actions of a panel button or an action link on the running
// circuit, across passes where a push button is held or the right button repeats.

#include "app/simulation/panel_button_runs.h"

#include "app/base/program_state.h"
#include "app/simulation/cell_operations.h"
#include "app/simulation/held_presses.h"
#include "app/simulation/main_breaker.h"
#include "app/simulation/operation_codes.h"
#include "app/simulation/panel_buttons.h"
#include "app/simulation/pass_holds.h"
#include "tr10.h"

#include <algorithm>

namespace simulation {
namespace panel_run_steps {

constexpr int32_t kLastSlot = 10;

// Where a run stands after a turn of its slots.
enum class RunState { WaitsOnPress, Done, Ended };

std::optional<PanelButtonRun>& currentRun() { return CurrentPassHolds().run; }

bool powerOn() { return GETGLBPOWERSWITCH() == tr10::kPowerOn; }

void clearBusyFlags() { shell::Program().powerRun.PanelButtonBusy.fill(0); }

int32_t stepFrame(const OperatedCell& cell, int32_t action) {
    switch (action) {
    case kToggle: return StepContactFrame(cell, FrameStep::Toggle);
    case kDeactivate: return StepContactFrame(cell, FrameStep::Back);
    case kActivate: return StepContactFrame(cell, FrameStep::Forward);
    default: return 0;
    }
}

// A switch group is pressed once a turn: Toggle always, Deactivate only
// while the target is active, Activate only while it is at rest.
int32_t pressGroupOnce(PanelButtonRun& run, const OperatedCell& cell, int32_t group, int32_t action) {
    std::vector<int32_t>& pressed = run.pressedGroups;
    if (std::find(pressed.begin(), pressed.end(), group) != pressed.end()) return 0;
    pressed.push_back(group);
    const int32_t frame = GETLADINDEXFRAME(cell.rung, cell.side, cell.column);
    const bool presses =
        action == kToggle || (action == kDeactivate && frame == 1) || (action == kActivate && frame == 0);
    return presses ? PressSwitchGroup(cell) : 0;
}

int32_t pressHead(const OperatedCell& cell) {
    int32_t result = 0;
    OperatePushButton(cell.rung, cell.side, cell.column, result);
    return result;
}

// The slot's action as its recorded class type says. 0, or -1 for a short.
int32_t performAction(PanelButtonRun& run, int32_t slot) {
    const PanelButtonStructure& record = run.record;
    const OperatedCell cell{record.rungs[slot], record.sides[slot], record.columns[slot]};
    const int32_t type = record.classTypes[slot];
    const int32_t action = record.actionCodes[slot];
    const int32_t group = GETLADINDEXASSIGNMENT2PTR(cell.rung, cell.side, cell.column);
    if (type == kContactType || (type == kSwitchType && group == 0)) return stepFrame(cell, action);
    if (type == kPushButtonHeadType) return pressHead(cell);
    if (type == kSelectorHeadType) return TurnSelectorHead(cell, action);
    if (type == kSwitchType) return pressGroupOnce(run, cell, group, action);
    return 0;
}

// A circuit test after an action; a short it finds has tripped the breaker.
bool testedAfterAction() {
    TestCircuit();
    return powerOn();
}

RunState turnOfSlots(PanelButtonRun& run) {
    while (run.nextSlot <= kLastSlot) {
        const int32_t slot = run.nextSlot++;
        if (run.record.classTypes[slot] <= 0) continue;
        if (TripOnShort(performAction(run, slot)) || !powerOn()) return RunState::Ended;
        if (PressHeld()) {
            run.waitsOnPress = true;
            return RunState::WaitsOnPress;
        }
        if (!testedAfterAction()) return RunState::Ended;
    }
    return RunState::Done;
}

// Runs the slots from where the run stands until all have run, a short
// ends it or a push button is held; a run that got through is followed by
// its afterEachRun.
RunState runSlots(PanelButtonRun& run) {
    run.turning = true;
    const RunState state = turnOfSlots(run);
    run.turning = false;
    if (state != RunState::WaitsOnPress && run.afterEachRun) run.afterEachRun();
    return state;
}

// The record's actions once more from the first slot.
RunState runAgain(PanelButtonRun& run) {
    run.nextSlot = 1;
    run.pressedGroups.clear();
    return runSlots(run);
}

// The run after a turn of its slots, given the mouse button down: it ends
// unless it waits on a held press, or is a repeating run whose actions are
// done while a button is still down (the right one repeats it).
void endOrWait(RunState state, int32_t button) {
    const bool repeats = currentRun()->repeats && button != kNoButton;
    if (state == RunState::Ended || (state == RunState::Done && !repeats)) EndPanelButtonRun();
}

// A panel button's run and a link's repeat under the right button; a link's
// run is followed by its afterEachRun.
void startRun(const PanelButtonStructure& record, bool fromPanelButton, bool repeats,
              const std::function<void()>& afterEachRun = {}) {
    PanelButtonRun& run = currentRun().emplace();
    run.record = record;
    run.fromPanelButton = fromPanelButton;
    run.repeats = repeats;
    run.afterEachRun = afterEachRun;
    const RunState state = runSlots(run);
    const bool mayRepeat = state == RunState::Done && run.repeats;
    endOrWait(state, mayRepeat ? GETMOUSEBUTTON() : kNoButton);
}

} // namespace panel_run_steps

void RunPanelButtonActions(const PanelButtonStructure& record) {
    using namespace panel_run_steps;
    if (powerOn() && !currentRun()) startRun(record, false, false);
}

void StartActionLinkRun(const PanelButtonStructure& record, const std::function<void()>& afterEachRun) {
    using namespace panel_run_steps;
    if (powerOn() && !currentRun()) startRun(record, false, true, afterEachRun);
}

void StartPanelButtonRun(int32_t button) {
    using namespace panel_run_steps;
    if (currentRun()) return;
    if (!powerOn() || button < 0 || button >= shell::kPanelButtonCount) {
        clearBusyFlags();
        return;
    }
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(button, &record);
    startRun(record, true, true);
}

void FollowPanelButtonRun(int32_t button) {
    using namespace panel_run_steps;
    std::optional<PanelButtonRun>& run = currentRun();
    if (!run) return;
    if (!powerOn()) {
        EndPanelButtonRun();
        return;
    }
    if (run->waitsOnPress) {
        if (PressHeld()) return;
        run->waitsOnPress = false;
        endOrWait(testedAfterAction() ? runSlots(*run) : RunState::Ended, button);
        return;
    }
    if (button == kRightButton) endOrWait(runAgain(*run), button);
    else endOrWait(RunState::Done, button);
}

void EndPanelButtonRun() {
    using namespace panel_run_steps;
    std::optional<PanelButtonRun>& run = currentRun();
    if (!run || run->turning) return;
    if (run->fromPanelButton) clearBusyFlags();
    run.reset();
}

} // namespace simulation
