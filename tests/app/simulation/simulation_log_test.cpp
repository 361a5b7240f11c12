// The simulation log as the power switch runs it, driven from the log pane's
// toolbar: logging paused and resumed while the circuit runs with its times
// still counted from the power-on, and the list emptied at power-on only
// when the toolbar says so.

#include "app/simulation/simulation_log.h"

#include "app/base/ini_values.h"
#include "app/base/list_box_window.h"
#include "app/forms/shell/simulation_log_pane.h"
#include "tests/app/simulation/power_ladder_fixture.h"
#include "tests/support/temporary_folder.h"

#include <QAction>

namespace {

using shell::Program;
using Lines = std::vector<std::string>;

// Runs the log together with the real power switch and presses the log pane's toolbar items by
// these ids. The fixture points the main ini file into a temporary folder, so a test can read back
// what a toolbar click stored. Time moves only when a test advances the manual clock, and log
// lines appear when the switch is thrown or a simulation pass is called, so the expected texts and
// times are exact.
constexpr int32_t kStart = 6;
constexpr int32_t kStop = 7;
constexpr int32_t kClearAtPowerOn = 8;

class SimulationLogTest : public testing_support::PowerLadderTest {
protected:
    void SetUp() override {
        PowerLadderTest::SetUp();
        // Set after the base SetUp() and cleared again in TearDown(), because Program() outlives
        // the fixture while the folder goes with it.
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
    }
    void TearDown() override {
        Program().ApplicationFolders.MainIniFile.clear();
        PowerLadderTest::TearDown();
    }

    void click(int32_t id) const { m_window->simulationLog().item(id)->trigger(); }
    QString logStatus() const { return m_window->pnlSimulationLogStatus->text(); }
    // Reads the file and not the setting in memory, so it shows that a click was really stored.
    QString storedEnabled() const {
        return shell::ReadFixedINIText(Program().ApplicationFolders.MainIniFile, "Simulation Log", "Enabled");
    }
    // The switch stays disabled until the queued events have run; without that turn the next click
    // would be dropped.
    void switchOver() {
        clickSwitch();
        runQueuedEvents();
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(SimulationLogTest, StoppedWhileRunningItPausesAndStartedAgainItResumesWithTimesFromThePowerOn) {
    switchOver();
    EXPECT_EQ(logStatus(), "Log Is Running");
    click(kStop);
    EXPECT_EQ(logStatus(), "Log Is Paused");
    EXPECT_EQ(storedEnabled(), "0") << "written at once";
    // This pass runs at 0 ms with the log paused. The relay is energised and the delay begins, yet
    // no line may appear.
    simulation::SimulationPass();
    ASSERT_TRUE(energised(kRelay));
    EXPECT_EQ(logLines(), Lines{"Circuit Energized"}) << "the pass started TR1's delay but logged nothing";

    platform::kernel::advanceManualClock(1000);
    click(kStart);
    EXPECT_EQ(logStatus(), "Log Is Running");
    EXPECT_EQ(storedEnabled(), "-1");
    // 1000 ms while paused and 1100 ms after resuming make 2100 ms, shown as s2.10. Had the count
    // begun again at the resume, it would show 1.10. The newest line stands first in the list.
    platform::kernel::advanceManualClock(1100);
    simulation::SimulationPass();
    EXPECT_EQ(logLines(), (Lines{"L2, Energized, h0:m0:s2.10 / h0:m0:s0.0",
                                 "TR1, Delay Cycle Completed, h0:m0:s2.10 / h0:m0:s2.10", "Circuit Energized"}))
        << "2.1 s after the power-on, and after the power-on line";
}

TEST_F(SimulationLogTest, PowerOnEmptiesTheListOnlyWhenTheToolbarSaysSo) {
    struct Case {
        const char* name;
        bool clearAtPowerOn;
        bool logging;
        Lines lines;
        const char* status;
    };
    // The cases run one after another on the same window, so each sets up what it needs. The last
    // one shows that the list is emptied even while the log is stopped, with no new line added.
    const Case cases[] = {
        {"checked", true, true, {"Circuit Energized"}, "Log Is Running"},
        {"unchecked", false, true, {"Circuit Energized", "From an earlier run"}, "Log Is Running"},
        {"checked, stopped", true, false, {}, "Log Is Paused"},
    };
    for (const Case& c : cases) {
        // A click flips the setting, so it is made only when the current value differs from the
        // wanted one.
        if ((Program().Settings.simulationLogClear != 0) != c.clearAtPowerOn) click(kClearAtPowerOn);
        click(c.logging ? kStart : kStop);
        shell::EmptyListBox(Program().windows.SimulationLogList);
        // One known line is planted in an emptied list: it is gone after a power-on that clears,
        // and stands below the new line otherwise.
        platform::user::listBoxInsertLine(Program().windows.SimulationLogList, 0, "From an earlier run");
        switchOver();
        EXPECT_EQ(logLines(), c.lines) << c.name;
        EXPECT_EQ(logStatus(), c.status) << c.name;
        switchOver();
        // Each case must begin with the power off, or its first switchOver() would switch off
        // instead of on.
        ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff) << c.name;
    }
}

} // namespace
