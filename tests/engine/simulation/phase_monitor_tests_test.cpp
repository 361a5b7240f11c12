// The phase monitors through whole simulation steps: a monitor in cell
// (2, 1, 3) on the three phases of rungs 1 to 3, whose feeds the test opens
// to lose a phase, with an instantaneous and a delayed contact, its log,
// frames, sounds, delays and the reset link of the latching class.

#include "engine/simulation/phase_monitor_tests.h"
#include "outside/sound/include/tr10se.h"
#include "tests/support/fed_device.h"
#include "tests/support/simulation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace phase_monitor_tests_test {

namespace {

using namespace testing_support;

// Both contacts are children of the monitor; the last figure of their assignments, 0 or 1, makes
// the first instantaneous and the second delayed.
constexpr CellAt kInstantContact{4, 1, 2};
constexpr CellAt kDelayedContact{4, 1, 4};
constexpr CellAt kLinkSwitch{1, 1, 4};
constexpr int32_t kChannel = 3;
constexpr int32_t kRelayClickRecord = 6;  // suits class type 7, which monitors count as

// Tests fill this by position, as in {64, 0.0f, 2.0f, start}, so the order of the fields must stay
// as it is.
struct MonitorSetup {
    int32_t symbolClass = 64;
    float onDelay = 0.0f;
    float offDelay = 0.0f;
    platform::kernel::LocalTimeOfDay start{12, 0, 0, 0};
};

class MonitorLadder {
public:
    explicit MonitorLadder(const MonitorSetup& setup) : m_run(m_fixture, setup.start), m_log(m_run) {
        // The constructor uses EXPECT throughout because the ASSERT macros return from the
        // function, which a constructor does not allow; a failed load is therefore reported but
        // the setup goes on.
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        EXPECT_EQ(loadStandardSound(SOUND_LIBRARY_FOLDER, kChannel, kRelayClickRecord), "");
        enableSoundEffects();
        const int32_t symbol = addDeviceSymbol(m_fixture, 21, setup.symbolClass, 4);
        placeFedDevice(m_fixture, symbol, kLeftBottomStub | kLeftTopStub | kRightTopStub, {});
        // The reset link: from the right-top stub up column line 4, along
        // rung 1 through the link switch, down column line 5 and back along
        // rung 2 to the right line.
        placeWire(m_fixture, {2, 0, 4}, kFullLine, kShortLine);
        // The link switch is a plain wire cell that setWireClosed opens and closes.
        placeWire(m_fixture, kLinkSwitch);
        placeWire(m_fixture, {2, 0, 5});
        placeWire(m_fixture, {2, 1, 4});
        // The record is read, changed and written back, so what placeFedDevice put in the cell is
        // kept. The delays are in seconds.
        LadIndexCell monitor = cellRecord(kDevice);
        monitor.property1 = setup.onDelay;
        monitor.property2 = setup.offDelay;
        monitor.soundChannel = kChannel;
        setCell(kDevice, monitor);
        describeCell(kDevice, "PM");
        const int32_t contact = addContactSymbols(m_fixture).noContact;
        for (const CellAt& at : {kInstantContact, kDelayedContact}) {
            m_fixture.placeCell(at.rung, at.side, at.column, cellOf(contact));
        }
        assignChildren(kDevice.rung, kDevice.side, kDevice.column,
                       {{kInstantContact.rung, 1, kInstantContact.column, 24, 0},
                        {kDelayedContact.rung, 1, kDelayedContact.column, 24, 1}});
        // Powering on comes last, when cells, delays and children are all in place.
        m_run.powerOn();
        // Drops the calls gathered during setup, so that a test's first check sees only the sounds
        // of its own steps.
        takeSoundCalls();
    }
    // The sound settings are global and must be undone here: one test builds two ladders in turn,
    // and the second has to start from silent, empty channels.
    ~MonitorLadder() {
        tr10seRecordCalls(0);
        enableSoundEffects(false);
        CLEARALLSOUNDEFFECTCHANNELS(2);
    }

    // One step after the feed change: its events, the monitor's frame and
    // the two contacts' frames.
    void expectStep(std::vector<std::string> events, int32_t frame, int32_t instant, int32_t delayed,
                    uint32_t after = 0) {
        // The time is moved on by this many milliseconds before the step runs.
        EXPECT_EQ(m_run.stepAfter(after), 0);
        // Hands out only the lines added since the previous call, so every step has to be checked,
        // even one that should log nothing.
        EXPECT_EQ(m_log.next(), events);
        EXPECT_EQ(frameOf(kDevice), frame);
        EXPECT_EQ(frameOf(kInstantContact), instant);
        EXPECT_EQ(frameOf(kDelayedContact), delayed);
    }

    // The order of these members matters: the run is constructed from the fixture and the log
    // reader from the run, and they are destroyed in reverse.
    DiagramFixture m_fixture;
    SimulationRun m_run;
    LogEvents m_log;
};

const std::string kVariant1 = "STARTSOUND(3,1,0)";
const std::string kVariant2 = "STARTSOUND(3,2,0)";

// Frame 0 stands for no phase at all, 2 for energised and 3 for a lost phase; frame 1 appears only
// while a delay is timing.
TEST(PhaseMonitor, EnergisesOnThreePhasesDropsOnAPhaseLossAndEnergisesAgain) {
    MonitorLadder ladder({});
    ladder.expectStep({"Energized"}, 2, 1, 1);
    EXPECT_EQ(takeSoundCalls(), std::vector<std::string>{kVariant1});
    ladder.expectStep({}, 2, 1, 1);
    setFeed(1, false);
    ladder.expectStep({"Phase Loss"}, 3, 0, 0);
    EXPECT_EQ(takeSoundCalls(), std::vector<std::string>{kVariant2});
    ladder.expectStep({}, 3, 0, 0);
    setFeed(1, true);
    ladder.expectStep({"Energized"}, 2, 1, 1);
    EXPECT_EQ(takeSoundCalls(), std::vector<std::string>{kVariant1});
    // Losing all three phases counts as being switched off, not as a phase loss, hence another log
    // text and frame 0.
    for (int32_t rung : {1, 2, 3}) setFeed(rung, false);
    ladder.expectStep({"DeEnergized"}, 0, 0, 0);
    EXPECT_EQ(takeSoundCalls(), std::vector<std::string>{kVariant2});
}

TEST(PhaseMonitor, WithAResetLinkStaysInPhaseLossUntilTheLinkIsFoundBroken) {
    MonitorLadder ladder({65});
    ladder.expectStep({"Energized"}, 2, 1, 1);
    setFeed(3, false);
    ladder.expectStep({"Phase Loss"}, 3, 0, 0);
    // The phase is back, but the closed link holds the monitor in frame 3 through both steps.
    // Opening the link releases it, and closing it again does not drop the monitor.
    setFeed(3, true);
    ladder.expectStep({}, 3, 0, 0);
    ladder.expectStep({}, 3, 0, 0);
    setWireClosed(kLinkSwitch, false);
    ladder.expectStep({"Energized"}, 2, 1, 1);
    setWireClosed(kLinkSwitch, true);
    ladder.expectStep({}, 2, 1, 1);
}

TEST(PhaseMonitor, AnOffDelayReleasesTheInstantContactsAtOnceAndTheDelayedOnesWhenItHasRunAcrossMidnightToo) {
    // The second start lets the two seconds end at 00:00:01, where a plain difference of times of
    // day would turn negative.
    for (const platform::kernel::LocalTimeOfDay start : {platform::kernel::LocalTimeOfDay{12, 0, 0, 0},
                                                         platform::kernel::LocalTimeOfDay{23, 59, 59, 0}}) {
        SCOPED_TRACE(start.hour);
        MonitorLadder ladder({64, 0.0f, 2.0f, start});
        ladder.expectStep({"Energized"}, 2, 1, 1);
        setFeed(2, false);
        ladder.expectStep({"Phase Loss", "Delay Cycle Started [ 2 Seconds ]"}, 1, 0, 1);
        // This extra call happens with no time gone by and must neither log anything nor end the
        // delay, as the next step's empty event list confirms.
        EXPECT_EQ(TESTPHASEMONITORS(), 2) << "timing";
        ladder.expectStep({}, 1, 0, 1, 1000);
        ladder.expectStep({}, 1, 0, 1, 900);
        // 1000 + 900 = 1900 ms leaves the delay running; another 100 make exactly 2000, which is
        // enough to complete it.
        ladder.expectStep({"Delay Cycle Completed"}, 3, 0, 0, 100);
        EXPECT_EQ(takeSoundCalls(), (std::vector<std::string>{kVariant1, kVariant2}));
    }
}

TEST(PhaseMonitor, AnOnDelayEnergisesTheDelayedContactsWhenItHasRunAndAPhaseLossMeanwhileDropsAll) {
    MonitorLadder ladder({64, 1.0f, 0.0f});
    ladder.expectStep({"Energized", "Delay Cycle Started [ 1 Seconds ]"}, 1, 1, 0);
    ladder.expectStep({"Delay Cycle Completed"}, 2, 1, 1, 1000);
    EXPECT_EQ(takeSoundCalls(), std::vector<std::string>{kVariant1});
    for (int32_t rung : {1, 2, 3}) setFeed(rung, false);
    ladder.expectStep({"DeEnergized"}, 0, 0, 0);
    for (int32_t rung : {1, 2, 3}) setFeed(rung, true);
    ladder.expectStep({"Energized", "Delay Cycle Started [ 1 Seconds ]"}, 1, 1, 0);
    setFeed(1, false);
    // A phase loss during the on delay logs nothing, neither the loss nor an end of the cycle, yet
    // the frame and both contacts change.
    ladder.expectStep({}, 3, 0, 0);
    // One call each for the power-down and the phase loss. The second energising adds no variant
    // 1, because its delay never completed.
    EXPECT_EQ(takeSoundCalls(), (std::vector<std::string>{kVariant2, kVariant2}));
}

} // namespace

} // namespace phase_monitor_tests_test
