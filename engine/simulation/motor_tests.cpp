// The motor family of the simulation step. A motor's turn: its power result
// from its class and leads, then starting, running, stopping or standing,
// each asking at most one sound that is played (or stopped) at the end of the
// turn, while the immediate hand-overs between sounds happen on the way; and
// the sweeps that carry out the pending reaction-switch work.

#include "engine/simulation/motor_tests.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_cell.h"
#include "engine/simulation/device_sounds.h"
#include "engine/simulation/flow_map_builder.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/simulation/switch_actions.h"
#include "outside/convert/tr10convert.h"
#include "outside/sound/include/tr10se.h"
#include "tr10/constants.h"

namespace tr10::sim {
namespace {

using namespace motor_sound;

constexpr int32_t kTwoTerminalMotor = 35;
constexpr int32_t kThreePhaseMotor = 36;
constexpr int32_t kSixLeadMotor = 62;

constexpr int32_t kAllPhases = 3;
constexpr int32_t kPhaseLost = 2;

// Motor events, each setting the reaction-switch work it means.
enum MotorEvent : int32_t { kStart = 1, kStop = 2, kStallCleared = 4, kStall = 5, kOverload = 6 };

// ---- Power --------------------------------------------------------------------

bool isThreePhase(int32_t symbolClass) { return symbolClass == kThreePhaseMotor || symbolClass == kSixLeadMotor; }

// The winding ends of a six-lead motor: each winding joins a line lead
// (terminals 1, 2, 5) to its end (3, 4, 6). Joined unpowered ends make a
// star; ends on three different phases, none its own lead's, a delta.
bool leadsConnected(const DeviceCell& motor, const std::array<uint32_t, 6>& words) {
    constexpr std::array<int32_t, 3> kLeads{1, 2, 5};
    constexpr std::array<int32_t, 3> kEnds{3, 4, 6};
    std::array<uint32_t, 3> ends{};
    for (size_t k = 0; k < 3; ++k) {
        const uint32_t lead = terminalWord(motor, words, kLeads[k]);
        ends[k] = terminalWord(motor, words, kEnds[k]);
        if (lead != 0 && ends[k] == lead) return false;  // a bridged winding
    }
    if (ends[0] == 0 && ends[1] == 0 && ends[2] == 0) {
        return unitsJoined(unitOf(motor, {7, 1}), {unitOf(motor, {7, 3}), unitOf(motor, {7, 5})});
    }
    if (ends[0] == ends[1] && ends[1] == ends[2]) return true;
    return ends[0] != 0 && ends[1] != 0 && ends[2] != 0 && ends[0] != ends[1] && ends[1] != ends[2] &&
           ends[0] != ends[2];
}

// 1 a fed two-terminal motor; 3 all three phases, 2 a phase lost; else 0.
int32_t powerResult(const DeviceCell& motor) {
    const std::array<uint32_t, 6> words = cellWords(motor);
    switch (motor.symbol->symbolClass) {
    case kTwoTerminalMotor:
        return reachesTwoPhases(words[4], words[5]) ? 1 : 0;
    case kThreePhaseMotor:
    case kSixLeadMotor: {
        const int32_t phases = threePointResult(terminalWord(motor, words, 1), terminalWord(motor, words, 2),
                                                terminalWord(motor, words, 5), true);
        if (motor.symbol->symbolClass == kSixLeadMotor && phases >= kPhaseLost && !leadsConnected(motor, words)) {
            return 0;
        }
        return phases;
    }
    default:
        return 0;
    }
}

// ---- Sounds -------------------------------------------------------------------

// The motor's channel; a motor without one (channel 0) makes no call of the
// sound library at all, and its sounds read as standing still.
class MotorChannel {
public:
    MotorChannel(int32_t channel, int32_t index) : m_channel(channel), m_index(index) {}

    int32_t position(int16_t sound) const { return m_channel != 0 ? GETSOUNDPOSITION(m_channel, sound) : 0; }
    int32_t bufferBytes(int16_t sound) const { return m_channel != 0 ? GETCHANNELBUFFERBYTES(m_channel, sound) : 0; }
    bool finished(int16_t sound) const { return m_channel == 0 || GETSOUNDSTATUS(m_channel, sound) == 0; }
    void stop(int16_t sound) const {
        if (m_channel != 0) STOPSOUND(m_channel, sound);
    }
    // Several motors on one channel share its sounds: another motor whose
    // sound it still is keeps it playing.
    bool sharedByOthers(int16_t sound) const {
        return totalRunEntriesOnChannel(kMotors, sound, m_channel, m_index) != 0;
    }
    void stopShared(int16_t sound) const {
        if (!sharedByOthers(sound)) stop(sound);
    }
    void start(int16_t sound, int32_t startByte) const {
        if (m_channel != 0) STARTSOUND(m_channel, sound, startByte);
    }

private:
    int32_t m_channel;
    int32_t m_index;
};

// The sound a motor's turn asks for.
struct SoundRequest {
    int16_t sound = kNone;
    int32_t startByte = 0;
    bool stop = false;
};

// ---- A motor's turn -------------------------------------------------------------

struct Motor {
    Motor(const DeviceCell& motorCell, int32_t index)
        : device(motorCell), channel(motorCell.cell->soundChannel, index) {}

    DeviceCell device;
    MotorChannel channel;
    int32_t power = 0;
    bool phaseLoss = false;
    float now = 0.0f;
    SoundRequest request;
    bool changed = false;
    bool pending = false;

    LadIndexCellShort& cell() { return *device.cell; }
    int16_t& running() { return device.entry->runningFlag; }
    int16_t previousPower() const { return device.entry->familyFlag; }
    void send(MotorEvent event) { setMotorStatusBits(*device.cell, event); }
    void ask(int16_t sound, int32_t startByte = 0) {
        request = {sound, startByte, false};
        running() = sound;
    }
    void stampSwitchStarts() {
        cell().property1 = now;
        cell().property2 = now;
    }
};

// Where a starting sound begins: where it stands, or, when it is not playing
// but its stopping sound is, the mirror of the stopping sound's position,
// which is stopped.
int32_t resumePosition(const Motor& motor, int16_t starting, int16_t stopping) {
    const int32_t at = motor.channel.position(starting);
    if (at != 0) return at;
    const int32_t stoppingAt = motor.channel.position(stopping);
    if (stoppingAt <= 0) return 0;
    motor.channel.stop(stopping);
    return motor.channel.bufferBytes(starting) - stoppingAt;
}

void start(Motor& motor) {
    logDeviceEvent(motor.device, kLogEnergised);
    const int32_t fault = motor.cell().faultCode;
    if (fault == kDefectLockedRotor || motor.phaseLoss) {
        motor.send(kStall);
        if (motor.running() != kStalled) motor.ask(kStalled);
    } else if (fault == kDefectOverloaded) {
        motor.send(kOverload);
        if (motor.running() != kStartingOverloaded) {
            motor.ask(kStartingOverloaded, resumePosition(motor, kStartingOverloaded, kStoppingOverloaded));
        }
    } else {
        motor.send(kStart);
        if (motor.running() != kStarting) motor.ask(kStarting, resumePosition(motor, kStarting, kStopping));
    }
    motor.cell().runTimeStatus |= coil::kEnergised;
    motor.stampSwitchStarts();
    symbolNextFrame(motor.device.rung, motor.device.side, motor.device.column);
    repaintDevice(motor.device);
    motor.changed = true;
}

// The sounds of running normally or overloaded: the running sound follows
// the finished starting sound or takes over from the others' running or
// stalled sound; a starting sound hands over to its twin where it stands.
struct RunningSounds {
    int16_t starting;
    int16_t running;
    int16_t twinStarting;
    int16_t otherRunning;
};
constexpr RunningSounds kNormal{kStarting, kRunning, kStartingOverloaded, kRunningOverloaded};
constexpr RunningSounds kOverloaded{kStartingOverloaded, kRunningOverloaded, kStarting, kRunning};

void settleRunning(Motor& motor, const RunningSounds& sounds) {
    const int16_t running = motor.running();
    const bool replaced = running == sounds.otherRunning || running == kStalled;
    if (replaced) motor.channel.stopShared(running);
    if (running == sounds.twinStarting) {
        const int32_t at = motor.channel.position(sounds.twinStarting);
        motor.channel.stop(sounds.twinStarting);
        motor.ask(sounds.starting, at);
    } else if (replaced || (running == sounds.starting && motor.channel.finished(sounds.starting))) {
        motor.ask(sounds.running);
    }
}

void keepRunning(Motor& motor) {
    if (motor.cell().runTimeStatus > 1) motor.pending = true;
    const int32_t fault = motor.cell().faultCode;
    const int16_t running = motor.running();
    if (motor.phaseLoss) {
        if (motor.previousPower() == kPhaseLost || running == kStalled) return;
        motor.send(kStall);
        if (running == kRunning || running == kRunningOverloaded) motor.channel.stopShared(running);
        motor.ask(kStalled);
        if (fault == 0) motor.stampSwitchStarts();
    } else if (motor.power == kAllPhases && isThreePhase(motor.device.symbol->symbolClass) &&
               motor.previousPower() == kPhaseLost) {
        if (running != kStalled) return;
        motor.send(kStallCleared);
        motor.channel.stopShared(kStalled);
        motor.cell().property2 = motor.now;
        if (fault == kDefectOverloaded) motor.send(kOverload);
        else if (fault == kDefectLockedRotor) motor.send(kStall);
    } else if (fault == kDefectOverloaded && running != kRunningOverloaded) {
        settleRunning(motor, kOverloaded);
    } else if (fault == kDefectLockedRotor && running != kStalled) {
        if (running == kRunning || running == kRunningOverloaded) motor.channel.stopShared(running);
        motor.ask(kStalled);
    } else if (fault == 0 && running != kRunning) {
        settleRunning(motor, kNormal);
    }
}

// A starting sound cut short hands over to its stopping sound at the mirrored
// position, unless another motor on the channel still starts with it.
void stopWhileStarting(Motor& motor, int16_t starting, int16_t stopping) {
    motor.ask(stopping);
    const int32_t at = motor.channel.position(starting);
    if (at > 0 && !motor.channel.sharedByOthers(starting)) {
        motor.channel.stop(starting);
        motor.request.startByte = motor.channel.bufferBytes(stopping) - at;
    }
}

void stop(Motor& motor) {
    logDeviceEvent(motor.device, kLogDeEnergised);
    motor.send(kStop);
    motor.cell().runTimeStatus &= ~coil::kEnergised;
    motor.stampSwitchStarts();
    symbolPreviousFrame(motor.device.rung, motor.device.side, motor.device.column);
    repaintDevice(motor.device);
    motor.changed = true;
    switch (motor.running()) {
    case kStarting:
        stopWhileStarting(motor, kStarting, kStopping);
        break;
    case kRunning:
        motor.channel.stopShared(kRunning);
        motor.ask(kStopping);
        break;
    case kStartingOverloaded:
        stopWhileStarting(motor, kStartingOverloaded, kStoppingOverloaded);
        break;
    case kRunningOverloaded:
        motor.channel.stopShared(kRunningOverloaded);
        motor.ask(kStoppingOverloaded);
        break;
    case kStalled:
        motor.request = {kStalled, 0, true};
        motor.running() = kNone;
        break;
    default:
        break;
    }
}

void testMotor(Motor& motor) {
    motor.power = powerResult(motor.device);
    motor.phaseLoss = motor.power == kPhaseLost && isThreePhase(motor.device.symbol->symbolClass);
    const bool fed = motor.power != 0 && !isOpenOrShorted(motor.cell());
    const bool runs = (motor.cell().runTimeStatus & coil::kEnergised) != 0;
    if (fed && !runs) start(motor);
    else if (fed) keepRunning(motor);
    else if (runs) stop(motor);
    else if (motor.cell().runTimeStatus > 1) motor.pending = true;

    const SoundRequest& request = motor.request;
    if (request.sound != kNone && soundEffectsEnabled()) {
        if (request.stop) motor.channel.stop(request.sound);
        else motor.channel.start(request.sound, request.startByte);
    }
    motor.device.entry->familyFlag = static_cast<int16_t>(motor.power);
}

// ---- Switch sweeps ---------------------------------------------------------------

// Reaction-switch results: bit 0 a switch still waits, bit 1 a switch moved.
constexpr int32_t kStillWaiting = 1;
constexpr int32_t kMoved = 2;

// A pending bit of the run-time status and the move of the reaction switches
// that carries it out.
struct SwitchWork {
    int32_t bit;
    ContactMove move;
};
// For one key: the first work, else the second.
struct KeyWork {
    SwitchWork first;
    SwitchWork second;
};
using SweepWork = std::array<KeyWork, 2>;  // keys 0 and 1

constexpr SweepWork kOpening{{
    {{coil::kActivateNc, ContactMove::ActivateNc}, {coil::kDeactivateNo, ContactMove::DeactivateNo}},
    {{coil::kActivateNcDelayed, ContactMove::ActivateNc}, {coil::kDeactivateNoDelayed, ContactMove::DeactivateNo}},
}};
constexpr SweepWork kClosing{{
    {{coil::kActivateNo, ContactMove::ActivateNo}, {coil::kDeactivateNc, ContactMove::DeactivateNc}},
    {{coil::kActivateNoDelayed, ContactMove::ActivateNo}, {coil::kDeactivateNcDelayed, ContactMove::DeactivateNc}},
}};

// Runs the sweep over every motor; true when a switch moved. The results of
// the two keys are carried from motor to motor, a motor without work for a
// key leaving the last one standing.
bool sweepMotorSwitches(const SweepWork& sweep) {
    std::array<int32_t, 2> results{};
    bool moved = false;
    forEachDevice(kMotors, [&](const DeviceCell& motor, int32_t) {
        const float now = timeOfDay();
        const int32_t pending = motor.cell->runTimeStatus;
        for (int32_t key = 0; key < 2; ++key) {
            const KeyWork& work = sweep[static_cast<size_t>(key)];
            const SwitchWork* chosen = (pending & work.first.bit) ? &work.first
                                       : (pending & work.second.bit) ? &work.second
                                                                       : nullptr;
            if (!chosen) continue;
            int32_t& result = results[static_cast<size_t>(key)];
            result = moveReactionSwitches(motor.rung, motor.side, motor.column, key, now, chosen->move);
            if ((result & kStillWaiting) == 0) motor.cell->runTimeStatus &= ~chosen->bit;
        }
        if (results[0] >= kMoved || results[1] >= kMoved) {
            repaintMajorPowerFlow();
            repaintAuxiliaryContactPowerFlow(motor.cell->assignmentPointer);
            moved = true;
        }
    });
    return moved;
}

} // namespace

int32_t testMotors() {
    bool changed = false;
    bool pending = false;
    forEachDevice(kMotors, [&](const DeviceCell& device, int32_t index) {
        Motor motor(device, index);
        motor.now = timeOfDay();
        testMotor(motor);
        changed |= motor.changed;
        pending |= motor.pending;
    });
    return familyResult(changed, pending);
}

int32_t openMotorSwitches() { return sweepMotorSwitches(kOpening) ? 1 : 0; }

int32_t closeMotorSwitches(int32_t& shorted) {
    shorted = 0;
    // Any move of the sweep may have closed into a short, not only the last
    // motor's, so the test follows every move.
    const bool moved = sweepMotorSwitches(kClosing);
    if (moved) shorted = firstShortedSet();
    return moved ? 1 : 0;
}

} // namespace tr10::sim
