// The power-switch operation through the real main window: a click switches
// the ladder on and off again, what the run changed goes back, presses that
// come while the switch works are dropped, and a disabled switch does nothing.

#include "app/simulation/power_sequences.h"

#include "app/shell/command_dispatch.h"
#include "app/simulation/sound_effects.h"
#include "tests/app/simulation/power_ladder_fixture.h"
#include "tests/support/help_topics.h"
#include "tests/app/simulation/sound_library_fixture.h"

namespace {

using shell::PendingCalls;
using shell::Program;

// Clicks the main window's power switch and reads back the switch state, captions, log lines,
// timers and windows that the click leaves. A click does its main work before it returns but
// leaves the switch image disabled; runQueuedEvents() handles the waiting events and enables it
// again, so a test calls that before it clicks a second time. The ladder cells and the helpers
// come from PowerLadderTest, while Program() holds the state and the seams that the tests share
// with the code they drive.
class PowerSequencesTest : public testing_support::PowerLadderTest {};

TEST_F(PowerSequencesTest, AClickSwitchesTheLadderOnAndHidesTheToolWindows) {
    shell::ShowSymbolLibrary(true);
    shell::WidgetOf(Program().windows.DrawingOptionsWindow)->show();
    // The poll has to run beforehand, or finding it stopped after the click would prove nothing.
    // The same goes for the two windows shown above.
    m_window->Timer2[0]->start();
    clickSwitch();
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
    EXPECT_EQ(powerCommandCaption(), "Powe&r Off");
    EXPECT_EQ(status(), "Circuit energized");
    EXPECT_EQ(m_window->PowerSwitchImage->toolTip(), "Main Power Switch (Power Is ON)");
    EXPECT_EQ(indicatorColour(), QColor(255, 0, 0)) << "red while on with the Red/Green indicator";
    EXPECT_EQ(logLines(), std::vector<std::string>{"Circuit Energized"});
    EXPECT_FALSE(m_library->isVisible());
    EXPECT_FALSE(optionsWindowShown());
    EXPECT_FALSE(m_window->commandbarMainMenu->find(2)->isEnabled()) << "editing is off while the power is on";
    EXPECT_TRUE(passesRunning());
    EXPECT_FALSE(pollRunning());
    // Qt returns null only when no override cursor is set, so a busy cursor set while switching
    // must have been taken back by now.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(m_window->PowerSwitchImage->isEnabled()) << "until the events that came meanwhile are handled";
    runQueuedEvents();
    EXPECT_TRUE(m_window->PowerSwitchImage->isEnabled());
    EXPECT_TRUE(pane()->isEnabled());
}

TEST_F(PowerSequencesTest, SwitchingOffPutsBackWhatTheRunChangedAndOnlyTheToolWindowsShownBefore) {
    shell::WidgetOf(Program().windows.DrawingOptionsWindow)->show();
    shell::ShowSymbolLibrary(false);
    m_window->Timer2[0]->start();
    // Read before the power goes on, because the check after switching off compares with the
    // lamp's own resting frame and not with a fixed number.
    const LadIndexCell lampAtRest = cell(kLampOne);
    clickSwitch();
    runQueuedEvents();
    simulation::SimulationPass();
    ASSERT_EQ(cell(kLampOne).frame, 1) << "lit";
    // The fault on the coil and the new frame on the contact are changes made during the run; the
    // second click must bring both back to 0.
    SETLADINDEXDEFECTIVE(kRelay.rung, kRelay.side, kRelay.column, 6);
    changeCell(kContact, [](LadIndexCell& contact) { contact.frame = 1; });
    shell::ClearPendingCalls();
    const testing_support::ShownHelpTopics topics({3780});

    clickSwitch();
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff);
    EXPECT_EQ(logLinesWith("Circuit DeEnergized"), 1);
    EXPECT_EQ(cell(kRelay).faultCode, 0);
    EXPECT_EQ(cell(kContact).frame, 0);
    EXPECT_EQ(cell(kLampOne).frame, lampAtRest.frame) << "loads at rest";
    EXPECT_EQ(cell(kLampOne).runTimeStatus, 0);
    EXPECT_FALSE(m_library->isVisible()) << "hidden before, so it stays hidden";
    EXPECT_TRUE(optionsWindowShown());
    EXPECT_EQ(powerCommandCaption(), "Powe&r On");
    EXPECT_EQ(status(), "Ladder Diagram Design");
    EXPECT_EQ(indicatorColour(), QColor(0, 255, 0));
    EXPECT_TRUE(m_window->commandbarMainMenu->find(2)->isEnabled());
    EXPECT_FALSE(passesRunning());
    EXPECT_TRUE(pollRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(topics.shown(), std::vector<std::string>{"topic 3780"});
}

// The sound channels load with events running between them: a press that
// comes meanwhile is handled then, and finds the switch still disabled.
TEST_F(PowerSequencesTest, AClickQueuedWhileThePowerGoesOnIsDropped) {
    Program().ApplicationFolders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
    // Channels load only while sound effects are both on and started, and it is this loading that
    // lets events run in the middle of the switching.
    simulation::WriteSoundEffectsInfo({simulation::kSoundEffectsOn, 1});
    simulation::SoundChannelSet channels{};
    channels[0] = testing_support::soundChannel("Standard Library.sel", 1);
    simulation::SetSoundEffectChannels(channels);
    int32_t passes = 0;
    Program().seams.ProcessEvents = [this, &passes] {
        // Only the first turn posts a press. Without the counter every turn would queue another
        // one.
        if (passes++ == 0) {
            // The queue takes ownership of a posted event and deletes it after delivery, so
            // nothing here frees it.
            QCoreApplication::postEvent(m_window->PowerSwitchImage,
                                        new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                        m_window->PowerSwitchImage->mapToGlobal(QPointF(5, 5)),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        }
        // Delivers the press while clickSwitch() is still on the stack, which is the moment the
        // test is about.
        QCoreApplication::sendPostedEvents();
    };
    clickSwitch();
    EXPECT_NE(+testing_support::readChannel(1).state, 0) << "the channel loaded";
    simulation::WriteSoundEffectsInfo({0, 0});
    CLEARALLSOUNDEFFECTCHANNELS(2);
    runQueuedEvents();
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
    // A press that got through would have switched the power off again and logged this line.
    EXPECT_EQ(logLinesWith("Circuit DeEnergized"), 0);
    EXPECT_TRUE(m_window->PowerSwitchImage->isEnabled());
}

TEST_F(PowerSequencesTest, ADisabledSwitchIgnoresClicksAndThePowerCommand) {
    simulation::SetPowerSwitch(tr10::kPowerDisabled);
    clickSwitch();
    shell::Execute({3, "Powe&r On", {}});
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerDisabled);
    EXPECT_TRUE(logLines().empty());
    EXPECT_FALSE(passesRunning());
    // Nothing may be queued for later either, or the refused command could still take effect on a
    // later turn.
    EXPECT_TRUE(PendingCalls().empty());
}

} // namespace
