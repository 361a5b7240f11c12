// The motors through whole simulation steps, with the motor channel loaded
// from the standard sound-effect library on the manual clock, so that play
// positions and buffer lengths are the sound library's own and every call
// made to it is asserted exactly.

#include "engine/simulation/motor_tests.h"
#include "outside/sound/include/tr10se.h"
#include "tests/support/contact_ladder.h"
#include "tests/support/fed_device.h"
#include "tests/support/simulation_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
using Calls = std::vector<std::string>;

constexpr int32_t kChannel = 5;
constexpr int32_t kMotorRecord = 18;
constexpr int32_t kMotorType = 18;

std::string call(const std::string& name, std::initializer_list<int32_t> values) {
    std::string text = name + "(";
    for (int32_t value : values) text += std::to_string(value) + ",";
    text.back() = ')';
    return text;
}
std::string start(int32_t sound, int32_t at = 0) { return call("STARTSOUND", {kChannel, sound, at}); }
std::string stop(int32_t sound) { return call("STOPSOUND", {kChannel, sound}); }
std::string position(int32_t sound) { return call("GETSOUNDPOSITION", {kChannel, sound}); }
std::string status(int32_t sound) { return call("GETSOUNDSTATUS", {kChannel, sound}); }
std::string bufferBytes(int32_t sound) { return call("GETCHANNELBUFFERBYTES", {kChannel, sound}); }

// Motors on a diagram of the fixture, powered on, with sound effects on and
// the channel holding the standard motor sounds.
class MotorRun {
public:
    MotorRun() : m_run(m_fixture), m_log(m_run) {
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        EXPECT_EQ(loadStandardSound(SOUND_LIBRARY_FOLDER, kChannel, kMotorRecord), "");
        enableSoundEffects();
    }
    ~MotorRun() {
        tr10seRecordCalls(0);
        enableSoundEffects(false);
        CLEARALLSOUNDEFFECTCHANNELS(2);
    }

    void setChannel(const CellAt& at, int32_t channel) {
        LadIndexCell cell = cellRecord(at);
        cell.soundChannel = channel;
        setCell(at, cell);
    }
    void powerOn() {
        EXPECT_EQ(m_run.powerOn(), 0);
        takeSoundCalls();
    }
    // One step: the sound library's calls it made.
    Calls step(uint32_t after = 0) {
        EXPECT_EQ(m_run.stepAfter(after), 0);
        return takeSoundCalls();
    }

    DiagramFixture m_fixture{{5, 5, 1.0f}};
    SimulationRun m_run;
    LogEvents m_log;
};

// Normally open reaction switches (class 3) of a motor, each of its key and
// acting after its delay.
struct ReactionSwitch {
    CellAt at;
    int32_t key;
    float delay;
};
void assignReactionSwitches(DiagramFixture& fixture, const CellAt& motor,
                            const std::vector<ReactionSwitch>& switches) {
    const int32_t symbol = addContactSymbols(fixture).noSwitch;
    std::vector<AssignedChild> children;
    for (const ReactionSwitch& s : switches) {
        LadIndexCell cell = cellOf(symbol);
        cell.property1 = s.delay;
        fixture.placeCell(s.at.rung, s.at.side, s.at.column, cell);
        children.push_back({s.at.rung, s.at.side, s.at.column, 3, s.key});
    }
    assignChildren(motor.rung, motor.side, motor.column, children);
}

// A three-phase motor in the device cell on the phases of rungs 1 to 3.
class ThreePhaseMotor : public MotorRun {
public:
    explicit ThreePhaseMotor(int32_t symbolClass = 36, int32_t stubs = kLeftBottomStub | kLeftTopStub) {
        const int32_t symbol = addDeviceSymbol(m_fixture, kMotorType, symbolClass, 2);
        placeFedDevice(m_fixture, symbol, stubs, {});
        describeCell(kDevice, "M1");
        setChannel(kDevice, kChannel);
    }
};

// Two-terminal motors in column 2 of rungs 1 and 2 between two rails; each
// rung's feed switches its motor.
class TwoMotorsOnOneChannel : public MotorRun {
public:
    TwoMotorsOnOneChannel() {
        const int32_t symbol = addDeviceSymbol(m_fixture, kMotorType, 35, 2);
        placeSupplyPoint(1, 1, {1, 0, 1}, 0, kFullLine);
        placeSupplyPoint(2, 1, {1, 0, 4}, 0, kFullLine);
        for (int32_t column : {1, 4}) placeWire(m_fixture, {2, 0, column});
        for (int32_t rung : {1, 2}) {
            placeWire(m_fixture, {rung, 1, 1});
            m_fixture.placeCell(rung, 1, 2, cellOf(symbol));
            placeWire(m_fixture, {rung, 1, 3});
            setChannel({rung, 1, 2}, kChannel);
        }
    }
    static void feed(int32_t rung, bool on) { setWireClosed({rung, 1, 1}, on); }
    // Rung 3 joins the rails through a switch in its column 1 when that closes.
    void placeShortingRung() {
        for (int32_t column : {1, 4}) placeWire(m_fixture, {3, 0, column});
        for (int32_t column : {2, 3}) placeWire(m_fixture, {3, 1, column});
    }
};

// The stall (event 5) releases the key-0 switches and operates the key-1
// ones; the returning phase (event 4) the other way round; the stop
// (event 2) releases both. The work of an event sent to a motor that
// already runs is found pending, and carried out, in the next step.
TEST(Motor, OnTwoPhasesStartsStalledAndTheReturningPhaseHandsOverToTheRunningSound) {
    ThreePhaseMotor motor;
    constexpr CellAt kKey0{4, 1, 2};
    constexpr CellAt kKey1{4, 1, 4};
    assignReactionSwitches(motor.m_fixture, kDevice, {{kKey0, 0, 0.0f}, {kKey1, 1, 0.0f}});
    motor.powerOn();
    setFeed(1, false);
    EXPECT_EQ(motor.step(), Calls{start(7)});
    EXPECT_EQ(motor.m_log.next(), std::vector<std::string>{"Energized"});
    EXPECT_EQ(frameOf(kDevice), 1);
    EXPECT_EQ(frameOf(kKey0), 0);
    EXPECT_EQ(frameOf(kKey1), 1);
    setFeed(1, true);
    EXPECT_EQ(motor.step(), Calls{stop(7)});
    EXPECT_EQ(frameOf(kKey1), 1);
    EXPECT_EQ(motor.step(), (Calls{stop(7), start(2)})) << "no starting sound";
    EXPECT_EQ(frameOf(kKey0), 1);
    EXPECT_EQ(frameOf(kKey1), 0);
    EXPECT_EQ(motor.step(), Calls{});
    EXPECT_EQ(motor.m_log.next(), std::vector<std::string>{});
    EXPECT_EQ(TESTMOTORS(), 0) << "no work left";
    for (int32_t rung : {1, 2, 3}) setFeed(rung, false);
    motor.step();
    EXPECT_EQ(frameOf(kKey0), 0);
    EXPECT_EQ(frameOf(kKey1), 0);
}

TEST(Motor, AReactionSwitchWaitingForItsDelayKeepsTheMotorTestAt2UntilItMoves) {
    ThreePhaseMotor motor;
    motor.setChannel(kDevice, 0);
    constexpr CellAt kSwitch{4, 1, 2};
    assignReactionSwitches(motor.m_fixture, kDevice, {{kSwitch, 0, 1.0f}});
    motor.powerOn();
    motor.step();
    EXPECT_EQ(TESTMOTORS(), 2);
    motor.step(500);
    EXPECT_EQ(frameOf(kSwitch), 0);
    EXPECT_EQ(TESTMOTORS(), 2);
    motor.step(500);
    EXPECT_EQ(frameOf(kSwitch), 1);
    EXPECT_EQ(TESTMOTORS(), 0);
}

TEST(Motor, StoppedPartWayThroughItsStartItStopsFromTheMirroredPointAndRestartsFromTheMirrorOfThat) {
    ThreePhaseMotor motor;
    motor.powerOn();
    EXPECT_EQ(motor.step(), (Calls{position(1), position(3), start(1)}));
    EXPECT_EQ(motor.m_log.next(), std::vector<std::string>{"Energized"});
    EXPECT_EQ(motor.step(1000), Calls{status(1)}) << "still starting";

    const int32_t startReached = GETSOUNDPOSITION(kChannel, 1);
    const int32_t stopLength = GETCHANNELBUFFERBYTES(kChannel, 3);
    ASSERT_GT(startReached, 0);
    takeSoundCalls();
    for (int32_t rung : {1, 2, 3}) setFeed(rung, false);
    EXPECT_EQ(motor.step(), (Calls{position(1), stop(1), bufferBytes(3), start(3, stopLength - startReached)}));
    EXPECT_EQ(motor.m_log.next(), std::vector<std::string>{"DeEnergized"});
    EXPECT_EQ(frameOf(kDevice), 0);

    SimulationRun::advance(500);
    const int32_t stopReached = GETSOUNDPOSITION(kChannel, 3);
    const int32_t startLength = GETCHANNELBUFFERBYTES(kChannel, 1);
    ASSERT_GT(stopReached, 0);
    takeSoundCalls();
    for (int32_t rung : {1, 2, 3}) setFeed(rung, true);
    EXPECT_EQ(motor.step(),
              (Calls{position(1), position(3), stop(3), bufferBytes(1), start(1, startLength - stopReached)}));
}

TEST(Motor, TwoMotorsOnOneChannelShareItsRunningSound) {
    TwoMotorsOnOneChannel motors;
    motors.powerOn();
    const int32_t justStarted = 2;  // a sound that plays has handed its first frame over
    EXPECT_EQ(motors.step(), (Calls{position(1), position(3), start(1), position(1), start(1, justStarted)}));
    EXPECT_EQ(motors.step(3000), (Calls{status(1), start(2), status(1), start(2)}));
    TwoMotorsOnOneChannel::feed(1, false);
    EXPECT_EQ(motors.step(), Calls{start(3)}) << "the other motor keeps sound 2";
    EXPECT_EQ(GETSOUNDSTATUS(kChannel, 2), 1);
    takeSoundCalls();
    TwoMotorsOnOneChannel::feed(2, false);
    EXPECT_EQ(motors.step(), (Calls{stop(2), start(3)}));
}

// The first motor's switch closes into a short while the second motor's
// switch still waits, which the closing sweep reports all the same.
TEST(Motor, ASwitchClosingIntoAShortIsFoundWhileALaterMotorsSwitchStillWaits) {
    TwoMotorsOnOneChannel motors;
    constexpr CellAt kShorting{3, 1, 1};
    assignReactionSwitches(motors.m_fixture, {1, 1, 2}, {{kShorting, 0, 0.0f}});
    assignReactionSwitches(motors.m_fixture, {2, 1, 2}, {{{4, 1, 2}, 0, 1.0f}});
    motors.placeShortingRung();
    motors.powerOn();
    EXPECT_EQ(motors.m_run.step(), -1);
    EXPECT_EQ(frameOf(kShorting), 1);
}

TEST(Motor, WithSoundEffectsOffNothingPlaysButTheSoundSchemeMovesOn) {
    ThreePhaseMotor motor;
    motor.powerOn();
    enableSoundEffects(false);
    EXPECT_EQ(motor.step(), (Calls{position(1), position(3)})) << "starting";
    EXPECT_EQ(motor.step(3000), Calls{status(1)}) << "running from now on";
    EXPECT_EQ(motor.step(), Calls{});
    for (int32_t rung : {1, 2, 3}) setFeed(rung, false);
    EXPECT_EQ(motor.step(), Calls{stop(2)}) << "stopping";
    for (int32_t rung : {1, 2, 3}) setFeed(rung, true);
    EXPECT_EQ(motor.step(), (Calls{position(1), position(3)})) << "starting again";
}

// (A shorted motor shorts its supply, which the power-on finds.)
TEST(Motor, FaultsChooseTheStallAndOverloadSoundsAndAnOpenMotorDoesNotRun) {
    struct Case {
        int32_t fault;
        Calls startCalls;
        bool runs;
    };
    const Case cases[] = {
        {4, {start(7)}, true},
        {5, {position(4), position(6), start(4)}, true},
        {6, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ThreePhaseMotor motor;
        LadIndexCell cell = cellRecord(kDevice);
        cell.faultCode = static_cast<uint8_t>(c.fault);
        setCell(kDevice, cell);
        motor.powerOn();
        EXPECT_EQ(motor.step(), c.startCalls);
        EXPECT_EQ(frameOf(kDevice), c.runs ? 1 : 0);
    }
}

TEST(Motor, AnOverloadWhileRunningSwitchesToTheOverloadedRunningSoundAndBack) {
    ThreePhaseMotor motor;
    motor.powerOn();
    motor.step();
    EXPECT_EQ(motor.step(3000), (Calls{status(1), start(2)}));
    LadIndexCell cell = cellRecord(kDevice);
    cell.faultCode = 5;
    setCell(kDevice, cell);
    EXPECT_EQ(motor.step(), (Calls{stop(2), start(5)}));
    cell.faultCode = 0;
    setCell(kDevice, cell);
    EXPECT_EQ(motor.step(), (Calls{stop(5), start(2)}));
    cell.faultCode = 6;
    setCell(kDevice, cell);
    EXPECT_EQ(motor.step(), (Calls{stop(2), start(3)}));
    EXPECT_EQ(motor.m_log.next(), (std::vector<std::string>{"Energized", "DeEnergized"}));
}

// The winding ends of a six-lead motor (right-top, right line, right-bottom)
// wired on the right of its cell.
TEST(SixLeadMotor, RunsInStarAndInDeltaButNotWithEndsOnOnePhaseOrABridgedWinding) {
    struct Case {
        const char* name;
        std::function<void(DiagramFixture&)> wireEnds;
        bool runs;
    };
    const Case cases[] = {
        {"star: ends joined, unpowered",
         [](DiagramFixture& f) {
             placeWire(f, {2, 0, 4}, kShortLine, kFullLine);
             placeWire(f, {3, 0, 4}, kFullLine, kShortLine);
         },
         true},
        {"star with one end left open",
         [](DiagramFixture& f) { placeWire(f, {2, 0, 4}, kShortLine, kFullLine); }, false},
        {"delta: each end on a phase of its own",
         [](DiagramFixture&) {
             placeSupplyPoint(4, 3, {2, 0, 4}, kShortLine, kShortLine);
             placeSupplyPoint(5, 3, {3, 0, 4}, kShortLine, kShortLine);
             placeSupplyPoint(6, 3, {2, 1, 4});
         },
         true},
        {"two ends on one phase",
         [](DiagramFixture&) {
             placeSupplyPoint(4, 3, {2, 0, 4}, kShortLine, kFullLine);
             placeSupplyPoint(5, 3, {3, 0, 4}, kShortLine, kShortLine);
         },
         false},
        {"a winding bridged to its own lead's phase",
         [](DiagramFixture& f) {
             placeWire(f, {1, 1, 3});
             placeWire(f, {2, 0, 4}, kFullLine, kShortLine);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreePhaseMotor motor(62, kLeftBottomStub | kLeftTopStub | kRightBottomStub | kRightTopStub);
        motor.setChannel(kDevice, 0);
        c.wireEnds(motor.m_fixture);
        motor.powerOn();
        EXPECT_EQ(motor.step(), Calls{}) << "a motor without a channel makes no sound call";
        EXPECT_EQ(frameOf(kDevice), c.runs ? 1 : 0);
        EXPECT_EQ(motor.m_log.next(), c.runs ? std::vector<std::string>{"Energized"} : std::vector<std::string>{});
    }
}

} // namespace
