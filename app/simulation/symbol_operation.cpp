// The decision table of a press on a symbol while the power is on.

#include "app/simulation/symbol_operation.h"

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/editing/hover_info.h"
#include "app/simulation/cell_operations.h"
#include "app/simulation/held_presses.h"
#include "app/simulation/load_faults.h"
#include "app/simulation/operation_codes.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <optional>

namespace simulation {
namespace symbol_operation_steps {

using shell::Program;

// Option 2 of a push-button head: "Maintained".
constexpr size_t kMaintainedOption = 1;
constexpr int32_t kHeldDownFrame = 1;

// A press on a symbol: its cell, the button and Shift, what the menus know of
// the cell, the cell itself and the press counter.
struct Press {
    OperatedCell cell;
    int32_t button;
    bool shift;
    shell::CellInfo info;
    LadIndexCell record;
    int32_t& counter;
};

bool plain(const Press& p, MouseButton button) { return !p.shift && p.button == button; }
bool leftOrRight(const Press& p) { return p.button == kLeftButton || p.button == kRightButton; }
bool selectorHead(const Press& p) { return ISSYMBOLACLASSOF(kSelectorHeadClasses, p.info.symbolClass) != 0; }
bool contact(const Press& p) { return ISANYTYPEOFCONTACTCLASSTYPE(p.info.classType, p.info.symbolClass) != 0; }
bool pushButtonHead(const Press& p) { return ISSYMBOLACLASSOF(kPushButtonHeadClasses, p.info.symbolClass) != 0; }
bool load(const Press& p) { return ISSYMBOLACLASSOF(kLoadTypes, p.info.classType) != 0; }
bool pushToTestLight(const Press& p) { return p.info.symbolClass == kPushToTestLightClass; }
bool locked(const Press& p) { return p.record.faultCode == tr10::kDefectLocked; }
bool groupedSwitch(const Press& p) { return p.info.classType == kSwitchType && p.record.secondAssignmentPointer != 0; }
bool momentaryHead(const Press& p) {
    return p.info.classType == kPushButtonHeadType && p.info.properties.options[kMaintainedOption] == 0;
}
// Shift with a load's own buttons: a motor's faults only on a press's first
// pass; any Shift press, or the middle button, asks a latching relay for its reset.
bool motorFaultPress(const Press& p) {
    return p.info.classType == kMotorType && p.counter == kNewPress && p.shift && leftOrRight(p);
}
bool latchResetPress(const Press& p) {
    return p.info.symbolClass == kTwoWireLatchingRelayClass && (p.shift || p.button == kMiddleButton);
}
bool alternationPress(const Press& p) {
    return p.info.symbolClass == kThreeWireAlternatingRelayClass && p.shift && leftOrRight(p);
}
// A contact locks when its class type allows it and something could move
// it: a parent, the user's hand on a momentary head, or its switch group.
bool lockable(const Press& p) {
    return ISALOCKABLECONTACT(p.info.classType) != 0 &&
           (p.record.assignmentPointer != 0 || momentaryHead(p) || groupedSwitch(p));
}

void turnHead(Press& p) { TripOnShort(TurnSelectorHead(p.cell, p.button)); }

void pressHead(Press& p) {
    int32_t result = 0;
    OperatePushButton(p.cell.rung, p.cell.side, p.cell.column, result);
    TripOnShort(result);
}

void stepFrame(Press& p) { TripOnShort(StepContactFrame(p.cell, FrameStep::Toggle)); }
void pressGroup(Press& p) { TripOnShort(PressSwitchGroup(p.cell)); }

// A locked contact keeps its position whatever its parent does; unlocking a
// push-button head that the lock held down lets it up.
void lockOrUnlock(Press& p) {
    const OperatedCell& c = p.cell;
    if (p.record.faultCode == tr10::kDefectNone) {
        SETLADINDEXDEFECTIVE(c.rung, c.side, c.column, tr10::kDefectLocked);
    } else {
        SETLADINDEXDEFECTIVE(c.rung, c.side, c.column, tr10::kDefectNone);
        if (pushButtonHead(p) && p.record.frame == kHeldDownFrame) {
            int32_t result = 0;
            OperatePushButton(c.rung, c.side, c.column, result);
            if (TripOnShort(result)) return;
        }
        ERASERUNNINGSTATUSBOX(c.rung, c.side, c.column);
    }
    UPDATEALLACTIVESYMBOLSTATUS();
}

void testLamp(Press& p) {
    OperatePushToTest(p.cell.rung, p.cell.side, p.cell.column);
    TripOnShort(ApplyCellChange(p.cell));
}

void openLoad(Press& p) { TripOnShort(ToggleLoadDefect(p.cell, p.record, tr10::kDefectOpen)); }
void shortLoad(Press& p) { TripOnShort(ToggleLoadDefect(p.cell, p.record, tr10::kDefectShorted)); }
void motorFault(Press& p) { ToggleMotorFault(p.cell, p.record, p.button); }

// The request is stored again on every pass while the button is held.
void latchReset(Press& p) {
    RequestLatchReset(p.cell);
    p.counter = kRepeatedPress;
}

void alternate(Press& p) { ChooseAlternatingPosition(p.cell, p.button); }
void nothing(Press&) {}

// One row of the decision table; the first whose test passes acts.
struct Row {
    bool (*applies)(const Press&);
    void (*act)(Press&);
};

const Row kRows[] = {
    {[](const Press& p) { return selectorHead(p); }, turnHead},
    {[](const Press& p) { return contact(p) && pushButtonHead(p) && plain(p, kLeftButton); }, pressHead},
    {[](const Press& p) { return contact(p) && plain(p, kLeftButton) && (!groupedSwitch(p) || locked(p)); },
     stepFrame},
    {[](const Press& p) { return contact(p) && plain(p, kLeftButton); }, pressGroup},
    {[](const Press& p) { return contact(p) && plain(p, kRightButton) && lockable(p); }, lockOrUnlock},
    {[](const Press& p) { return contact(p); }, nothing},
    {[](const Press& p) { return load(p) && pushToTestLight(p) && plain(p, kLeftButton); }, testLamp},
    {[](const Press& p) { return load(p) && plain(p, kLeftButton); }, openLoad},
    {[](const Press& p) { return load(p) && !pushToTestLight(p) && plain(p, kRightButton); }, shortLoad},
    {motorFaultPress, motorFault},
    {latchResetPress, latchReset},
    {alternationPress, alternate},
};

void operate(Press& press) {
    for (const Row& row : kRows) {
        if (!row.applies(press)) continue;
        row.act(press);
        return;
    }
}

// The cell part under the cursor in the pane, kept as the hover cell; none when nothing is hit.
struct HotPart {
    OperatedCell cell;
    int32_t code = 0;
};

std::optional<HotPart> hotPartUnderCursor(int32_t pane) {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    if (window == nullptr || pane < 0 || pane > 1) return std::nullopt;
    const QPoint scroll = window->PaneScroll(pane);
    HotPart part;
    PaneRect box{};
    GETHOTAREA(window->WindowHandle(window->DiagramPicture(pane)), pane, tr10::kPowerOn, &part.cell.rung,
               &part.cell.side, &part.cell.column, &part.code, &box, scroll.x(), scroll.y());
    editing::SetHoverCell(pane, part.cell.rung, part.cell.side, part.cell.column, part.code);
    if (part.code == 0) return std::nullopt;
    return part;
}

} // namespace symbol_operation_steps

void OperateSymbolUnderMouse(int32_t pane, QPoint, int32_t button, int32_t shift, int32_t& pressCounter) {
    using namespace symbol_operation_steps;
    if (pane == -1 || pressCounter == kHandledPress) return;
    const std::optional<HotPart> part = hotPartUnderCursor(pane);
    if (!part) return;
    const OperatedCell& cell = part->cell;
    shell::CellInfo& info = Program().hover.MenuCellInfo;
    info = editing::GetCellInfo(cell.rung, cell.side, cell.column);
    if (info.symbolNumber < 1) return;
    if (part->code == tr10::kPartSymbol) {
        Press press{cell, button, shift != 0, info, ReadCell(cell), pressCounter};
        operate(press);
    }
    if (pressCounter == kNewPress) pressCounter = kHandledPress;
}

} // namespace simulation
