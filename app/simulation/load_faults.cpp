// Faults and settings a press puts into loads while the power is on.

#include "app/simulation/load_faults.h"

#include "app/simulation/operation_codes.h"
#include "tr10.h"

#include <algorithm>
#include <iterator>

namespace simulation {
namespace load_fault_steps {

// The state bit the latching-relay test reads as the reset request.
constexpr int32_t kResetRequestBit = 1 << 10;
// An energised alternating relay's move to its first or second position.
constexpr int32_t kToFirstPositionBit = 1 << 16;
constexpr int32_t kToSecondPositionBit = 1 << 15;
// The bit-property bits that hold an alternating relay in one position.
constexpr int32_t kFirstPositionChosen = 1 << 0;
constexpr int32_t kSecondPositionChosen = 1 << 1;
// Motor status events.
constexpr int32_t kOverloadCleared = 3;
constexpr int32_t kLockedRotorCleared = 4;
constexpr int32_t kStalled = 5;
constexpr int32_t kOverloaded = 6;
constexpr int32_t kNoEvent = 0;
constexpr int32_t kAnyOtherDefect = -1;

// One row of the motor faults: the button, whether the motor runs and its
// defect before; the defect after, the status event, and which of the
// reaction switches' start times (properties 1 and 2) take the time now.
struct MotorFaultRow {
    int32_t button;
    bool energised;
    int32_t before;
    int32_t after;
    int32_t statusEvent;
    bool stampsProperty1;
    bool stampsProperty2;
};

using enum tr10::DefectCode;

constexpr MotorFaultRow kMotorFaults[] = {
    {1, false, kDefectOverloaded, kDefectNone, kNoEvent, false, false},
    {1, false, kAnyOtherDefect, kDefectOverloaded, kNoEvent, false, false},
    {1, true, kDefectOverloaded, kDefectNone, kOverloadCleared, false, true},
    {1, true, kDefectLockedRotor, kDefectOverloaded, kOverloaded, true, false},
    {1, true, kAnyOtherDefect, kDefectOverloaded, kOverloaded, false, true},
    {2, false, kDefectLockedRotor, kDefectNone, kNoEvent, false, false},
    {2, false, kAnyOtherDefect, kDefectLockedRotor, kNoEvent, false, false},
    {2, true, kDefectLockedRotor, kDefectNone, kLockedRotorCleared, true, true},
    {2, true, kDefectOverloaded, kDefectLockedRotor, kStalled, true, false},
    {2, true, kAnyOtherDefect, kDefectLockedRotor, kStalled, true, true},
};

// The first row for the press, null for a button without rows; the last of
// each button's rows takes any other defect.
const MotorFaultRow* motorFaultRow(int32_t button, bool energised, int32_t before) {
    const auto row = std::find_if(std::begin(kMotorFaults), std::end(kMotorFaults), [&](const MotorFaultRow& r) {
        return r.button == button && r.energised == energised && (r.before == before || r.before == kAnyOtherDefect);
    });
    return row != std::end(kMotorFaults) ? row : nullptr;
}

// A fault taken away leaves no remaining-delay box; a fault given shows its label.
void showDefect(const OperatedCell& cell, int32_t defect) {
    if (defect == kDefectNone) ERASERUNNINGSTATUSBOX(cell.rung, cell.side, cell.column);
    else UPDATEALLACTIVESYMBOLSTATUS();
}

void setDefect(const OperatedCell& cell, int32_t defect) {
    SETLADINDEXDEFECTIVE(cell.rung, cell.side, cell.column, defect);
}

} // namespace load_fault_steps

int32_t ToggleLoadDefect(const OperatedCell& cell, const LadIndexCell& record, int32_t code) {
    using namespace load_fault_steps;
    const int32_t defect = record.faultCode == code ? kDefectNone : code;
    setDefect(cell, defect);
    showDefect(cell, defect);
    return ApplyCellChange(cell);
}

void ToggleMotorFault(const OperatedCell& cell, const LadIndexCell& record, int32_t button) {
    using namespace load_fault_steps;
    const bool energised = (record.runTimeStatus & kEnergisedBit) != 0;
    const MotorFaultRow* row = motorFaultRow(button, energised, record.faultCode);
    if (row == nullptr) return;
    setDefect(cell, row->after);
    if (row->statusEvent != kNoEvent) SETMOTORSTATUSBITSPROCEDURE(cell.rung, cell.side, cell.column, row->statusEvent);
    const float now = TIMERDLL(nullptr);
    if (row->stampsProperty1) SETLADINDEXPROPERTY1(cell.rung, cell.side, cell.column, now);
    if (row->stampsProperty2) SETLADINDEXPROPERTY2(cell.rung, cell.side, cell.column, now);
    showDefect(cell, row->after);
}

void RequestLatchReset(const OperatedCell& cell) {
    using namespace load_fault_steps;
    LadIndexCell record = ReadCell(cell);
    record.runTimeStatus |= kResetRequestBit;
    SETLADINDEX(cell.rung, cell.side, cell.column, &record);
}

void ChooseAlternatingPosition(const OperatedCell& cell, int32_t button) {
    using namespace load_fault_steps;
    const bool first = button == kLeftButton;
    const int32_t chosen = first ? kFirstPositionChosen : kSecondPositionChosen;
    const int32_t other = first ? kSecondPositionChosen : kFirstPositionChosen;
    LadIndexCell record = ReadCell(cell);
    record.optionBits = (record.optionBits & ~other) ^ chosen;
    SETLADINDEX(cell.rung, cell.side, cell.column, &record);
    if ((record.optionBits & chosen) == 0) {
        ERASERUNNINGSTATUSBOX(cell.rung, cell.side, cell.column);
        return;
    }
    if ((record.runTimeStatus & kEnergisedBit) != 0) {
        record.runTimeStatus |= first ? kToFirstPositionBit : kToSecondPositionBit;
        SETLADINDEX(cell.rung, cell.side, cell.column, &record);
    }
    UPDATEALLACTIVESYMBOLSTATUS();
}

} // namespace simulation
