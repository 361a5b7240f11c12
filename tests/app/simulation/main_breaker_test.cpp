// The main-breaker trip on the real main window: a short found by a pass or
// at power-on trips it, the question offers the shorted area, and the reset
// switches the power off without a log line of its own.

#include "app/simulation/main_breaker.h"

#include "tests/app/simulation/power_ladder_fixture.h"

namespace {

using platform::user::IDNO;
using platform::user::IDYES;
using shell::Program;

// The short is reached along two paths: a timer's contact closes between two passes, or a wire
// joins the rails before the switch is clicked. The question is answered inside the call that
// finds the short, so each test queues its answer with answerNext before that call. Afterwards the
// switch state, the texts, the log and the pane's power-coloured pixels are read back; the pixels
// tell Yes from No.
constexpr char kQuestion[] =
    "The main breaker has tripped due to a short in the circuit. If you like, the shorted area can be isolated for "
    "viewing. Would you like to isolate and view the shorted area?";

// shortTheSupply replaces the timed contact in rung 6, whose other cells the fixture has already
// wired, so the rung joins both rails. It has to run before the click that switches on.
class MainBreakerTest : public testing_support::PowerLadderTest {
protected:
    // Rung 6 a plain wire between the rails: the supply is shorted before anything runs.
    static void shortTheSupply() { testing_support::putWire(kShortingContact.rung, 1, kShortingContact.column); }
};

TEST_F(MainBreakerTest, APassThatFindsTheShortTripsTheBreakerAndTheResetSwitchesOff) {
    clickSwitch();
    runQueuedEvents();
    simulation::SimulationPass();
    m_messages.answerNext(IDNO);
    // Timer TR2 is set to 5 s and its contact bridges the rails; 5100 ms takes it past that, so
    // the next pass finds the short.
    platform::kernel::advanceManualClock(5100);
    simulation::SimulationPass();

    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerTripped);
    EXPECT_EQ(logLinesWith("Main Breaker Tripped"), 1);
    EXPECT_EQ(powerCommandCaption(), "Powe&r Reset");
    EXPECT_EQ(status(), "Main breaker tripped");
    EXPECT_EQ(m_window->PowerSwitchImage->toolTip(), "Main Power Switch (Power Is OFF, Switch Is TRIPPED)");
    EXPECT_EQ(indicatorColour(), QColor(255, 255, 0));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    const platform::user::MessageBoxRequest& question = m_messages.requests()[0];
    EXPECT_EQ(question.text, kQuestion);
    EXPECT_EQ(question.style, platform::user::MB_YESNO | platform::user::MB_ICONASTERISK);
    EXPECT_EQ(question.caption, shell::kDefaultMessageTitle);
    EXPECT_EQ(powerColourPixels(), 0) << "No leaves no power colour";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // From the tripped state a click leads to off, not straight back to on.
    clickSwitch();
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff);
    EXPECT_EQ(logLinesWith("Circuit DeEnergized"), 0) << "the trip wrote its own line";
    EXPECT_EQ(powerCommandCaption(), "Powe&r On");
    EXPECT_FALSE(passesRunning());
}

TEST_F(MainBreakerTest, ASupplyShortedFromTheStartTripsInsideThePowerOn) {
    shortTheSupply();
    m_messages.answerNext(IDYES);
    clickSwitch();
    ASSERT_EQ(m_messages.requests().size(), 1u) << "asked before any pass";
    EXPECT_EQ(m_messages.requests()[0].text, kQuestion);
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerTripped);
    EXPECT_EQ(status(), "Main breaker tripped");
    EXPECT_GT(powerColourPixels(), 0) << "Yes shows the shorted area";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(passesRunning());
    // The newest line comes first: index 1 holds the power-on and index 0 the trip that followed.
    // The rfind from position 0 tests only how the line starts, so more text may follow.
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Circuit Energized");
    EXPECT_EQ(lines[0].rfind("Main Breaker Tripped", 0), 0u);
}

TEST_F(MainBreakerTest, NoTakesTheShortedAreaAway) {
    shortTheSupply();
    m_messages.answerNext(IDNO);
    clickSwitch();
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerTripped);
    EXPECT_EQ(powerColourPixels(), 0);
}

} // namespace
