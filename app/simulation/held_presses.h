// Pressing push-button heads and push-to-test lamps while the power is on: a
// press that must be held lasts from pass to pass until the mouse button is
// let go, each pass testing the circuit.
#pragma once

#include <cstdint>

namespace simulation {

// Presses a push-button control head. A momentary head stays pressed until
// the first pass with no mouse button down; a maintained head, or one with a
// fault, stays pressed, and pressing it again releases it at once. result
// -1 when a short was found (the caller trips), else 0.
void OperatePushButton(int32_t rung, int32_t side, int32_t column, int32_t& result);
// Presses the test button of an indicator light with push-to-test, held
// until the first pass with no mouse button down; nothing when it is held already.
void OperatePushToTest(int32_t rung, int32_t side, int32_t column);
// A press is held.
bool PressHeld();
// A pass's turn for the held press, given the button the pass read: a
// short standing under a held head trips the breaker and ends the hold
// without a release; with no button down the press is released.
void FollowHeldPress(int32_t button);
// Ends the hold without a release: the power left state 1.
void DropHeldPress();

} // namespace simulation
