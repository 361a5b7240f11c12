// A switch group operated through one of its members while the power is on:
// its NC members open, a step, then its NO members close, or the reverse.

#include "engine/simulation/simulation_log.h"
#include "engine/simulation/switch_group_events.h"

#include "engine/simulation/device_sounds.h"
#include "engine/simulation/event_steps.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/switch_actions.h"

namespace tr10::sim {
namespace {

using events::followMove;
using events::ShortTest;

constexpr int32_t kGroupActivatedSound = 2;
constexpr int32_t kGroupDeactivatedSound = 1;

} // namespace

int32_t switchGroupPressed(int32_t rung, int32_t side, int32_t column, int32_t& shorted) {
    shorted = 0;
    const LadIndexCellShort* cell = events::cellAt({rung, side, column});
    if (!cell) return 0;
    // Group, channel and frame are read before any move, because the moves below set the frames of
    // the group's switches, this member's included.
    const int32_t group = cell->secondAssignmentPointer;
    const int32_t channel = cell->soundChannel;
    const bool active = cell->frame != 0;
    events::logCellEvent({rung, side, column}, active ? kLogGroupDeActivated : kLogGroupActivated);

    // Contacts that are closed open before the others close: a member in frame 0 gives ActivateNc
    // then ActivateNo, one in frame 1 DeactivateNo then DeactivateNc.
    const ContactMove opening = active ? ContactMove::DeactivateNo : ContactMove::ActivateNc;
    const ContactMove closing = active ? ContactMove::DeactivateNc : ContactMove::ActivateNo;
    const auto repaintGroup = [group] { repaintSwitchGroupPowerFlow(group); };
    // Gathers bit 1 over both moves, whereas each return value tells of its own move alone and
    // decides whether a step follows.
    int32_t moved = 0;
    if (moveSwitchGroup(group, moved, opening) != 0) followMove(ShortTest::Skip, repaintGroup);
    // A false followMove means a short, and returning here skips the sound and refresh below.
    if (moveSwitchGroup(group, moved, closing) != 0 && !followMove(ShortTest::Ask, repaintGroup)) {
        return events::reportShort(shorted, moved);
    }

    // Played even when no member moved.
    startDeviceSound(channel, active ? kGroupDeactivatedSound : kGroupActivatedSound);
    if (moved != 0) events::refreshScreens();
    return moved;
}

} // namespace tr10::sim
