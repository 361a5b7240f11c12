// Push-button heads and push-to-test lamps pressed and held from pass to pass.

#include "app/simulation/held_presses.h"

#include "app/simulation/main_breaker.h"
#include "app/simulation/operation_codes.h"
#include "app/simulation/pass_holds.h"
#include "tr10.h"

namespace simulation {
namespace held_press_steps {

// What pressing a push-button head did: a momentary head went down, a head
// that stays pressed went down, or such a head was down already.
enum HeadPress : int32_t { kMomentaryHead = 0, kStaysPressed = 1, kAlreadyPressed = 2 };

std::optional<HeldPress>& heldPress() { return CurrentPassHolds().press; }

int32_t releaseHead(const OperatedCell& cell) {
    int32_t result = 0;
    PUSHBUTTONCONTROLHEADRELEASED(cell.rung, cell.side, cell.column, &result);
    return result;
}

void release(const HeldPress& press) {
    if (press.pushToTest) INDICATORPUSHTOTESTRELEASED(press.cell.rung, press.cell.side, press.cell.column);
    else TripOnShort(releaseHead(press.cell));
}

} // namespace held_press_steps

void OperatePushButton(int32_t rung, int32_t side, int32_t column, int32_t& result) {
    using namespace held_press_steps;
    const OperatedCell cell{rung, side, column};
    result = 0;
    const int32_t pressed = PUSHBUTTONCONTROLHEADPRESSED(rung, side, column, &result);
    if (result == kShortFound || pressed == kStaysPressed) return;
    if (pressed == kMomentaryHead) heldPress() = HeldPress{cell, false};
    else result = releaseHead(cell);
}

void OperatePushToTest(int32_t rung, int32_t side, int32_t column) {
    using namespace held_press_steps;
    if (INDICATORPUSHTOTESTPRESSED(rung, side, column) == 0) return;
    heldPress() = HeldPress{{rung, side, column}, true};
}

bool PressHeld() { return held_press_steps::heldPress().has_value(); }

void FollowHeldPress(int32_t button) {
    using namespace held_press_steps;
    std::optional<HeldPress>& press = heldPress();
    if (!press) return;
    if (GETGLBPOWERSWITCH() != tr10::kPowerOn) {
        press.reset();
        return;
    }
    // The step reports only the shorts its own sweeps make; one that stands
    // under the pressed head is asked for.
    if (!press->pushToTest && ISCIRCUITSHORTED() != 0) {
        press.reset();
        TripMainBreaker();
        return;
    }
    if (button != kNoButton) return;
    const HeldPress released = *press;
    press.reset();
    release(released);
}

void DropHeldPress() { held_press_steps::heldPress().reset(); }

} // namespace simulation
