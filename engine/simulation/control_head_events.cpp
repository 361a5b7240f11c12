// Push-button and multi-position control heads operated while the power is
// on: the contacts they move, in order, with the steps between.

#include "engine/simulation/control_head_events.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/contact_actions.h"
#include "engine/simulation/device_sounds.h"
#include "engine/simulation/event_steps.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/power_switch.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "tr10/constants.h"

namespace tr10::sim {
namespace {

using events::followMove;
using events::GridCell;
using events::ShortTest;


constexpr int32_t kPositionSound = 1;
constexpr int32_t kPressedSound = 1;
constexpr int32_t kReleasedSound = 2;

constexpr int32_t kNcHead = 31;  // opens its own path when pushed
constexpr int32_t kNoHead = 32;  // closes it
constexpr int32_t kHeadWithOwnPath = 44;  // closed in position 1 only
constexpr size_t kMaintainedWord = 1;  // property word 2
constexpr int32_t kInstantaneous = 0;  // only these contacts follow a push-button head

// What turning a head did to a path of its own.
enum class OwnPath { Unchanged, Closed, Opened };

// The head with a path of its own closes it in position 1 and opens it on
// leaving position 1 for 2.
OwnPath switchOwnPath(const GridCell& head, int32_t symbolClass, int32_t before, int32_t after) {
    // With the power off, or for another class, nothing is switched or repainted and the caller
    // sees Unchanged.
    if (symbolClass != kHeadWithOwnPath || powerSwitchState() != kPowerOn) return OwnPath::Unchanged;
    OwnPath path = OwnPath::Unchanged;
    // Frames count from 0, so position 1 is frame 0. Turning from frame 2 to 1 matches neither
    // case: the path stays as it is and only the test spots are repainted.
    if (after == 0) {
        events::closeOwnUnit(head);
        path = OwnPath::Closed;
    } else if (before == 0 && after == 1) {
        events::openOwnUnit(head);
        path = OwnPath::Opened;
    }
    if (path != OwnPath::Unchanged) events::recomputePowerFlow();
    events::repaintOwnTestSpots(head);
    return path;
}

// A direction other than 1 or 2 moves nothing, which the caller treats like a head that cannot
// turn further.
bool turnHead(int32_t direction, const GridCell& head) {
    if (direction == 1) return symbolPreviousFrame(head.rung, head.side, head.column);
    if (direction == 2) return symbolNextFrame(head.rung, head.side, head.column);
    return false;
}

// The contacts of the head's new position, in the order that opens paths
// before others close; false on a short.
bool setPositionContacts(const GridCell& head, int32_t position, OwnPath path) {
    const auto children = [&head] { events::repaintChildren(head); };
    // The zero-based frame doubles as the position bit. Turning from frame 0 to 1, an NO contact
    // with only bit 0 set has bit 1 clear and opens; one with only bit 1 set closes; one with both
    // is already closed, cannot step and does not count as moved.
    const auto move = [&](ContactMove contacts) { return moveMpContacts(head.rung, head.side, head.column, position, contacts) != 0; };
    if (move(ContactMove::DeactivateNo)) followMove(ShortTest::Skip, children);
    const bool ncClosed = move(ContactMove::DeactivateNc);
    // The head's own path was switched before this call, so its result is passed in to force the
    // follow-up even when no NC contact moved. A short here leaves the remaining two moves undone.
    if ((ncClosed || path == OwnPath::Closed) && !followMove(ShortTest::Ask, children)) return false;
    const bool ncOpened = move(ContactMove::ActivateNc);
    if (ncOpened || path == OwnPath::Opened) followMove(ShortTest::Skip, children);
    // Without an NO contact to close there is nothing to follow up, and that counts as success.
    return !move(ContactMove::ActivateNo) || followMove(ShortTest::Ask, children);
}

} // namespace

int32_t multiPositionHeadPositionChanged(int32_t direction, int32_t rung, int32_t side, int32_t column,
                                         int32_t& shorted) {
    shorted = 0;
    const GridCell head{rung, side, column};
    const LadSymbolShort* symbol = events::symbolAt(head);
    if (!symbol) return 0;
    // Taken before the turn, because turnHead overwrites the frame and switchOwnPath needs both
    // values.
    const int32_t before = events::cellAt(head)->frame;
    if (!turnHead(direction, head)) return 0;
    const LadIndexCellShort& cell = *events::cellAt(head);
    const int32_t position = cell.frame;
    startDeviceSound(cell.soundChannel, kPositionSound);
    events::logCellEvent(head, kLogChangedToPosition, position + 1);
    updateSymbolByLocation(rung, side, column);
    const OwnPath path = switchOwnPath(head, symbol->symbolClass, before, position);
    // On a short the head keeps its new frame, and the closing screen refresh is skipped.
    if (!setPositionContacts(head, position, path)) return events::reportShort(shorted, 0);
    events::refreshScreens();
    return 0;
}

int32_t pushButtonHeadPressed(int32_t rung, int32_t side, int32_t column, int32_t& shorted) {
    shorted = 0;
    const GridCell head{rung, side, column};
    const LadSymbolShort* symbol = events::symbolAt(head);
    if (!symbol) return kMomentaryHead;
    const LadIndexCellShort& cell = *events::cellAt(head);
    // A fault code makes even a momentary head stay pushed.
    const bool staysPushed = symbol->propertyWords[kMaintainedWord] != 0 || cell.faultCode != kDefectNone;
    if (staysPushed && cell.frame == 1) return kAlreadyPushed;
    const int32_t result = staysPushed ? kStaysPushed : kMomentaryHead;
    // A head that cannot step makes no sound and moves no contact, yet the caller still learns
    // which kind it is.
    if (!symbolNextFrame(rung, side, column)) return result;
    const int32_t headClass = symbol->symbolClass;
    startDeviceSound(cell.soundChannel, kPressedSound);
    events::logCellEvent(head, kLogPressed);
    setTestAllLatch();
    updateSymbolByLocation(rung, side, column);

    const auto children = [&head] { events::repaintChildren(head); };
    // Opening comes first: the head's own NC path and its NC contacts break, and the follow-up
    // runs before anything on the NO side closes.
    if (headClass == kNcHead) events::openOwnUnit(head);
    moveAuxContacts(rung, side, column, kInstantaneous, ContactMove::ActivateNc);
    followMove(ShortTest::Skip, children);

    if (headClass == kNoHead) events::closeOwnUnit(head);
    moveAuxContacts(rung, side, column, kInstantaneous, ContactMove::ActivateNo);
    // A short already standing is reported without recomputing; otherwise the flow is recomputed
    // with the newly closed paths. The push result is handed on either way.
    if (events::isCircuitShorted() || events::recomputeFindsShort()) return events::reportShort(shorted, result);
    events::repaintOwnTestSpots(head);
    children();
    events::refreshScreens();
    return result;
}

int32_t pushButtonHeadReleased(int32_t rung, int32_t side, int32_t column, int32_t& shorted) {
    shorted = 0;
    const GridCell head{rung, side, column};
    const LadSymbolShort* symbol = events::symbolAt(head);
    // A head already at its first frame ends here, so a second release has no effect.
    if (!symbol || !symbolPreviousFrame(rung, side, column)) return 0;
    const int32_t headClass = symbol->symbolClass;
    startDeviceSound(events::cellAt(head)->soundChannel, kReleasedSound);
    events::logCellEvent(head, kLogReleased);
    setTestAllLatch();
    updateSymbolByLocation(rung, side, column);
    // Used after both halves of the release, since either may have switched the head's own path.
    const auto headAndChildren = [&head] {
        events::repaintOwnTestSpots(head);
        events::repaintChildren(head);
    };

    // Opening the NO side asks for a short all the same.
    if (headClass == kNoHead) events::openOwnUnit(head);
    moveAuxContacts(rung, side, column, kInstantaneous, ContactMove::DeactivateNo);
    if (!followMove(ShortTest::Ask, headAndChildren)) return events::reportShort(shorted, 0);

    // The NC side closes only after the NO side has opened and been followed up, the reverse of
    // the push.
    if (headClass == kNcHead) events::closeOwnUnit(head);
    moveAuxContacts(rung, side, column, kInstantaneous, ContactMove::DeactivateNc);
    // A short from the first half has already returned, so only the recomputed flow is asked here.
    if (events::recomputeFindsShort()) return events::reportShort(shorted, 0);
    headAndChildren();
    events::refreshScreens();
    return 0;
}

} // namespace tr10::sim
