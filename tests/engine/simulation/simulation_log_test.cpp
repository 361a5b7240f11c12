// The simulation log on in-memory windows and the manual clock: the text of
// its lines, the line limit, pausing and the status label.

#include "platform/kernel/clock.h"
#include "platform/user/windows.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::user::Window;
using platform::user::WindowKind;
using Lines = std::vector<std::string>;

// The fixture registers a list box and a label, hands their handles to the log and then reads back
// what the log wrote there. ADDLINETOLOG composes a line from a component, an event, a value and
// two times, and puts it at the top of the list. The first time counts from RESETLOGTIMER, the
// second from the previous line. Since the manual clock moves only through advance, the expected
// times are exact.
constexpr int32_t kNoComponent = -1;
// Index 0 writes the placeholder "<No Component Description>", whereas -1 leaves the component out
// of the line altogether.
constexpr int32_t kNoDescription = 0;
// With this event time the log reads the clock itself; the tests that pass a time of day get that
// time instead.
constexpr float kNow = -1.0f;

class SimulationLog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        m_list = platform::user::registerWindow(std::make_unique<Window>(WindowKind::ListBox));
        m_label = platform::user::registerWindow(std::make_unique<Window>(WindowKind::Label));
        SETLOGHWNDS(m_list, m_label);
        SETLOGMAXLINES(100);
        platform::kernel::useManualClock(0, {10, 0, 0, 0});
        // The power switch comes before SETLOGENABLED because only the latter rewrites the label,
        // using the switch value it finds. The timer is reset last, after the manual clock is set,
        // so that every test starts at 0 on both times.
        SETGLBPOWERSWITCH(1);
        SETLOGENABLED(-1);
        RESETLOGTIMER();
    }
    void TearDown() override {
        platform::kernel::useSystemClock();
        platform::user::unregisterWindow(m_list);
        platform::user::unregisterWindow(m_label);
    }

    const Lines& lines() const { return platform::user::findWindow(m_list)->lines(); }
    // An empty list reads as an empty string, since front() on an empty vector is undefined.
    std::string topLine() const { return lines().empty() ? "" : lines().front(); }
    std::string label() const { return platform::user::findWindow(m_label)->text(); }
    static void advance(uint32_t milliseconds) { platform::kernel::advanceManualClock(milliseconds); }

    // Description indexes start at 1, so texts[0] becomes component 1.
    static void setDescriptions(const std::vector<std::string>& texts) {
        SIZEDESCRIPTIONTEXTARRAY(static_cast<int32_t>(texts.size()));
        for (size_t n = 0; n < texts.size(); ++n) SETDESCRIPTIONTEXT(static_cast<int32_t>(n) + 1, texts[n].c_str());
    }

    int32_t m_list = 0;
    int32_t m_label = 0;
};

TEST_F(SimulationLog, ALineNamesTheComponentTheEventAndBothTimes) {
    setDescriptions({"PUMP 1"});
    advance(2000);
    // This line shows no times but still counts as the previous line: the next one is 2 + 3.25 =
    // 5.25 s after the start and 3.25 s after this.
    ADDLINETOLOG(kNoComponent, 0, 0, 0, kNow);
    advance(3250);
    ADDLINETOLOG(1, 1, 0, 1, kNow);
    EXPECT_EQ(topLine(), "PUMP 1, Energized, h0:m0:s5.25 / h0:m0:s3.25");
}

TEST_F(SimulationLog, LinesAreBuiltFromTheirParts) {
    setDescriptions({"START\r\nPB", "A  B", "A   B", "  "});
    struct Case {
        const char* name;
        int32_t description;
        int32_t event;
        int32_t value;
        int32_t withTimes;
        std::string line;
    };
    // The clock stands still throughout the table, so both times stay 0 for every case.
    const std::string times = ", h0:m0:s0.0 / h0:m0:s0.0";
    // Blanks are removed in pairs from the left: two between A and B vanish, while of three one is
    // left. A description of two blanks thus becomes empty and brings no separator. A value of 2
    // is written after a blank, but -3 follows the text directly. An unknown event code still
    // leaves its separator, unlike event 0.
    const Case cases[] = {
        {"trip line", kNoComponent, 10, 0, 1, "Main Breaker Tripped" + times},
        {"times alone", kNoComponent, 0, 0, 1, times},
        {"no description", kNoDescription, 6, 0, 0, "<No Component Description>, Pressed"},
        {"line break becomes one blank", 1, 3, 0, 0, "START PB, Closed"},
        {"double blanks are removed", 2, 4, 0, 0, "AB, Opened"},
        {"removed pairwise from the left", 3, 0, 0, 0, "A B"},
        {"a component left empty takes no separator", 4, 7, 0, 0, "Released"},
        {"an index past the table has no component", 5, 8, 0, 0, "Circuit Energized"},
        {"delay value", kNoComponent, 35, 5, 0, "Delay Cycle Started [ 5 Seconds ]"},
        {"position value", kNoComponent, 5, 2, 0, "Changed To Position 2"},
        {"negative value", kNoComponent, 5, -3, 0, "Changed To Position-3"},
        {"last event code", kNoComponent, 36, 0, 0, "Delay Cycle Completed"},
        {"unknown event code", 2, 37, 0, 0, "AB, "},
        {"no event", 2, 0, 0, 0, "AB"},
    };
    for (const Case& c : cases) {
        ADDLINETOLOG(c.description, c.event, c.value, c.withTimes, kNow);
        EXPECT_EQ(topLine(), c.line) << c.name;
    }
}

TEST_F(SimulationLog, TimesAreWrittenWithoutLeadingZeros) {
    struct Case {
        uint32_t sinceStart;  // milliseconds, also since the previous line
        std::string times;
    };
    // 3,725,500 ms are 1 h, 2 min and 5.5 s, with 50 hundredths. Hundredths are not padded, so
    // 5.05 s appears as "s5.5".
    const Case cases[] = {
        {3'725'500, "h1:m2:s5.50 / h1:m2:s5.50"},
        {5050, "h0:m0:s5.5 / h0:m0:s5.5"},
        {60'000, "h0:m1:s0.0 / h0:m1:s0.0"},
    };
    for (const Case& c : cases) {
        // The reset restarts both times, which is why the two halves of each expected text are
        // equal.
        RESETLOGTIMER();
        advance(c.sinceStart);
        ADDLINETOLOG(kNoComponent, 0, 0, 1, kNow);
        EXPECT_EQ(topLine(), ", " + c.times);
    }
}

TEST_F(SimulationLog, AnEventTimeGivenIsUsedAndKeptAsTheLastLineTime) {
    const float start = TIMERDLL(nullptr);
    // The clock never moves in this test, so the times can only come from the argument. The second
    // line is 4.0 s after the start and 4.0 - 2.5 = 1.5 s after the first.
    ADDLINETOLOG(kNoComponent, 1, 0, 1, start + 2.5f);
    EXPECT_EQ(topLine(), "Energized, h0:m0:s2.50 / h0:m0:s2.50");
    ADDLINETOLOG(kNoComponent, 2, 0, 1, start + 4.0f);
    EXPECT_EQ(topLine(), "DeEnergized, h0:m0:s4.0 / h0:m0:s1.50");
}

TEST_F(SimulationLog, TimesOfALogStartedBeforeMidnightCountOnPastIt) {
    platform::kernel::useManualClock(0, {23, 59, 59, 0});
    RESETLOGTIMER();
    // The clock now reads 2.5 s, against a start of 86399. The difference is -86396.5, and adding
    // a day of 86400 gives the 3.5 expected.
    advance(3500);
    ADDLINETOLOG(kNoComponent, 0, 0, 1, kNow);
    EXPECT_EQ(topLine(), ", h0:m0:s3.50 / h0:m0:s3.50");
}

TEST_F(SimulationLog, NewLinesGoOnTopAndTheListKeepsOneMoreThanTheMaximum) {
    SETLOGMAXLINES(3);
    EXPECT_EQ(GETLOGMAXLINES(), 3);
    // Six events against a maximum of 3 leave four lines, events 6 down to 3.
    for (int32_t event = 1; event <= 6; ++event) ADDLINETOLOG(kNoComponent, event, 0, 0, kNow);
    EXPECT_EQ(lines(), (Lines{"Pressed", "Changed To Position 0", "Opened", "Closed"}));

    // A lowered maximum: each new line still removes only one.
    SETLOGMAXLINES(1);
    ADDLINETOLOG(kNoComponent, 7, 0, 0, kNow);
    EXPECT_EQ(lines(), (Lines{"Released", "Pressed", "Changed To Position 0", "Opened"}));
}

TEST_F(SimulationLog, APausedLogWritesNothingAndKeepsTheLastLineTime) {
    advance(1000);
    ADDLINETOLOG(kNoComponent, 1, 0, 1, kNow);
    SETLOGENABLED(0);
    EXPECT_EQ(GETLOGENABLED(), 0);
    advance(1000);
    // This line is dropped and does not move the last line time, so the next one, at 3 s, counts 2
    // s back to the line written at 1 s.
    ADDLINETOLOG(kNoComponent, 2, 0, 1, kNow);
    EXPECT_EQ(lines().size(), 1u);
    SETLOGENABLED(1);
    advance(1000);
    ADDLINETOLOG(kNoComponent, 3, 0, 1, kNow);
    EXPECT_EQ(topLine(), "Closed, h0:m0:s3.0 / h0:m0:s2.0");
}

TEST_F(SimulationLog, TheLabelShowsThePowerAndTheLogState) {
    struct Case {
        int32_t powerSwitch;
        int32_t enabled;
        const char* label;
    };
    // Only switch value 1 counts as power on, and missing power takes precedence over the enabled
    // state.
    const Case cases[] = {
        {1, -1, "Log Is Running"},
        {1, 0, "Log Is Paused"},
        {0, -1, "Power Is Off - Log is Paused"},
        {2, -1, "Power Is Off - Log is Paused"},
        {3, 1, "Power Is Off - Log is Paused"},
        {0, 0, "Power Is Off - Log is Paused"},
    };
    for (const Case& c : cases) {
        SETGLBPOWERSWITCH(c.powerSwitch);
        SETLOGENABLED(c.enabled);
        EXPECT_EQ(label(), c.label) << c.powerSwitch << ", " << c.enabled;
    }
    SETLOGSTATUSLABEL();
    EXPECT_EQ(label(), "Power Is Off - Log is Paused");
    // The last case left the log disabled, so once the power is back a refreshed label says
    // paused, not running.
    SETGLBPOWERSWITCH(1);
    EXPECT_EQ(label(), "Power Is Off - Log is Paused") << "the switch leaves the label alone";
    SETLOGSTATUSLABEL();
    EXPECT_EQ(label(), "Log Is Paused");
}

TEST_F(SimulationLog, WithoutWindowsNothingIsShownAndNothingFails) {
    // Only the log loses its handles; both windows stay registered, so lines() and label() can
    // still look at them.
    SETLOGHWNDS(0, 0);
    ADDLINETOLOG(kNoComponent, 1, 0, 1, kNow);
    SETLOGSTATUSLABEL();
    SETLOGENABLED(-1);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(label(), "Log Is Running") << "set before the windows were taken away";
}

} // namespace
