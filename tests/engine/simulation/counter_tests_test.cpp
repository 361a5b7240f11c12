// The counters through whole simulation steps: a counter in cell (2, 1, 3)
// whose inputs the test switches by opening and closing the feed wires of
// rungs 1 to 3, with its log lines, its shown count, its frame and the
// contacts it operates.

#include "engine/simulation/counter_tests.h"
#include "tests/support/fed_device.h"
#include "tests/support/simulation_run.h"
#include "tools/symbol_library/shipped_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace counter_tests_test {

namespace {

using namespace testing_support;

constexpr int32_t kUpFeed = 1;     // up/down counters: count up (terminal 2)
constexpr int32_t kCountFeed = 2;  // standard count, up/down count down (terminal 5)
constexpr int32_t kResetFeed = 3;  // terminal 1
// Rung, side and column of the contact the counter operates. Its frame is 1 while the counter is
// tripped and 0 after a reset.
constexpr CellAt kContact{4, 1, 2};
const std::string kDefaultLibrary = TRELLISANDE_DOCUMENTS_FOLDER "/Symbol Libraries/Default Library.SLB";

// The defaults give an up counter of class 55 that counts while its reset input is powered. Reset
// type 1 makes it count while that input is unpowered, and direction 1 makes it count down from
// the preset. Class 56 is the up/down counter.
struct CounterSetup {
    int32_t symbolClass = 55;
    int32_t resetType = 0;
    int32_t direction = 0;
    // With 2.5 the counter trips at the third count, since 2 is still below it.
    float preset = 3.0f;
    // A library symbol's option words, which replace the reset type and
    // direction above, as the program hands them to the engine.
    std::optional<std::array<int16_t, 5>> options = std::nullopt;
};

// One step after switching feeds, and what it must show.
struct Step {
    // Applied in list order before the step. A feed that is not named keeps its state, so an empty
    // list runs a step with nothing switched.
    std::vector<std::pair<int32_t, bool>> feeds;
    std::vector<std::string> events;
    std::optional<int32_t> shown = std::nullopt;
    int32_t frame = -1;  // -1: not looked at
};

class CounterLadder {
public:
    explicit CounterLadder(const CounterSetup& setup) : m_run(m_fixture), m_log(m_run) {
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        const int32_t symbol = addDeviceSymbol(m_fixture, 20, setup.symbolClass, 2);
        LadSymbol record{};
        GETLADSYMBOLSTRUCTURE(symbol, &record);
        record.propertyWords[1] = setup.resetType;
        record.propertyWords[2] = setup.direction;
        // Copies five words from index 0, so words 1 and 2 written just above are replaced as
        // well.
        if (setup.options) std::copy(setup.options->begin(), setup.options->end(), record.propertyWords);
        SETLADSYMBOLSTRUCTURE(symbol, &record);
        placeFedDevice(m_fixture, symbol, kLeftBottomStub | kLeftTopStub, {1, {0, 0, 0}, 1});
        placeSupplyPoint(2, 1, {2, 1, 4});
        LadIndexCell counter = cellRecord(kDevice);
        counter.property1 = setup.preset;
        setCell(kDevice, counter);
        describeCell(kDevice, "C1");
        m_fixture.placeCell(kContact.rung, kContact.side, kContact.column,
                            cellOf(addContactSymbols(m_fixture).noContact));
        // Lists the contact as a child of the counter, which is what lets a trip or a reset change
        // the contact's frame.
        assignChildren(kDevice.rung, kDevice.side, kDevice.column, {{kContact.rung, 1, kContact.column, 24, 0}});
        m_run.powerOn();
        // All three feeds start open, so with reset type 0 a test has to close the reset feed
        // before anything counts.
        for (int32_t feed : {kUpFeed, kCountFeed, kResetFeed}) setFeed(feed, false);
    }

    // Runs the steps on the same ladder, so feeds, count and trip state carry over from one call
    // to the next and a test can look at the contact in between. The step number in a failure
    // message starts again at 0 with each call.
    void expectSteps(const std::vector<Step>& steps) {
        for (size_t n = 0; n < steps.size(); ++n) {
            const Step& step = steps[n];
            for (const auto& [feed, closed] : step.feeds) setFeed(feed, closed);
            EXPECT_EQ(m_run.step(), 0);
            EXPECT_EQ(m_log.next(), step.events) << "step " << n;
            // Tests whether a value is given, not whether it is nonzero, so an expected count of 0
            // is checked too.
            if (step.shown) {
                EXPECT_TRUE(shows(*step.shown)) << "step " << n << " shows " << *step.shown;
            }
            if (step.frame >= 0) {
                EXPECT_EQ(frameOf(kDevice), step.frame) << "step " << n;
            }
        }
    }

    // Whether the count box shows the value: drawing it again changes nothing.
    bool shows(int32_t value) {
        // The redraw goes into the same buffer, so the picture before it has to be a deep copy.
        const QImage before = m_fixture.buffer().copy();
        SHOWCOUNTERCOUNTVALUE(kDevice.rung, kDevice.side, kDevice.column, value, 0);
        return changedPixels(before, m_fixture.buffer()).empty();
    }

    // Declaration order matters: m_run is built on m_fixture and m_log on m_run.
    DiagramFixture m_fixture;
    SimulationRun m_run;
    LogEvents m_log;
};

const std::pair<int32_t, bool> countOn{kCountFeed, true};
const std::pair<int32_t, bool> countOff{kCountFeed, false};
const std::pair<int32_t, bool> upOn{kUpFeed, true};
const std::pair<int32_t, bool> upOff{kUpFeed, false};
const std::pair<int32_t, bool> resetOn{kResetFeed, true};
const std::pair<int32_t, bool> resetOff{kResetFeed, false};

// Three counts up to the preset, each input rise counting once.
std::vector<Step> countToThree() {
    // Expects a count of 0, the reset input in its counting state and the count feed open. The
    // empty step holds the input closed and must not count again. After the trip a fourth rise is
    // logged as energized, but the count stays at 3. The count feed is left closed, so steps that
    // follow have to open it before the next rise.
    return {
        {{countOn}, {"Count Up Energized", "Counting Up"}, 1, 0},
        {{countOff}, {"DeEnergized"}},
        {{countOn}, {"Count Up Energized", "Counting Up"}, 2, 0},
        {{}, {}},
        {{countOff}, {"DeEnergized"}},
        {{countOn}, {"Count Up Energized", "Counting Up", "Counter Tripped"}, 3, 1},
        {{countOff}, {"DeEnergized"}},
        {{countOn}, {"Count Up Energized"}, 3, 1},
    };
}

std::vector<Step> joined(std::vector<Step> first, const std::vector<Step>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(StandardCounter, CountsRisesWhileItsResetInputIsPoweredTripsAtThePresetAndResetsWhenItIsLost) {
    // A preset that is not whole trips at the next whole count.
    for (float preset : {3.0f, 2.5f}) {
        SCOPED_TRACE(preset);
        CounterLadder ladder({55, 0, 0, preset});
        ladder.expectSteps(joined({{{resetOn}, {"Reset Energized"}}}, countToThree()));
        EXPECT_EQ(frameOf(kContact), 1) << "the tripped counter operates its contact";
        ladder.expectSteps({{{resetOff}, {"Reset DeEnergized", "Counter Reset"}, 0, 0}});
        EXPECT_EQ(frameOf(kContact), 0);
    }
}

TEST(StandardCounter, WithResetType1CountsWhileItsResetInputIsUnpoweredAndResetsWhenItIsPowered) {
    CounterLadder ladder({55, 1, 0, 3.0f});
    ladder.expectSteps(joined({{{}, {}}}, countToThree()));
    EXPECT_EQ(frameOf(kContact), 1);
    // A rise under a powered reset is logged but not counted. Releasing the reset while the count
    // input is still closed does not count either; the input has to open and close again before
    // the count becomes 1.
    ladder.expectSteps({
        {{resetOn}, {"Reset Energized", "Counter Reset"}, 0, 0},
        {{countOff}, {"DeEnergized"}},
        {{countOn}, {"Count Up Energized"}, 0, 0},
        {{resetOff}, {"Reset DeEnergized"}},
        {{countOff}, {"DeEnergized"}},
        {{countOn}, {"Count Up Energized", "Counting Up"}, 1, 0},
    });
    EXPECT_EQ(frameOf(kContact), 0);
}

TEST(StandardCounter, ADownCounterShowsWhatIsLeftAndTripsAfterItsPresetOfCounts) {
    CounterLadder ladder({55, 0, 1, 5.0f});
    // The reset puts the count at the preset, so 5 is shown. The reset input is then powered again
    // because counting needs it.
    std::vector<Step> steps = {
        {{resetOn}, {"Reset Energized"}},
        {{resetOff}, {"Reset DeEnergized", "Counter Reset"}, 5, 0},
        {{resetOn}, {"Reset Energized"}},
    };
    for (int32_t left = 4; left >= 0; --left) {
        std::vector<std::string> events{"Count Down Energized", "Counting Down"};
        if (left == 0) events.push_back("Counter Tripped");
        steps.push_back({{countOn}, events, left, left == 0 ? 1 : 0});
        steps.push_back({{countOff}, {"DeEnergized"}});
    }
    ladder.expectSteps(steps);
}

TEST(StandardCounter, TheShippedUpAndDownCountersCountTheirWayWhileTheirResetInputIsPowered) {
    std::string error;
    const auto library = shipped_symbols::readShippedSymbols(kDefaultLibrary, error);
    ASSERT_TRUE(library) << error;
    for (const bool down : {false, true}) {
        const std::string name = down ? "Down Counter" : "Up Counter";
        SCOPED_TRACE(name);
        const auto shipped = std::find_if(library->begin(), library->end(),
                                          [&name](const shipped_symbols::ShippedSymbol& s) { return s.name == name; });
        ASSERT_NE(shipped, library->end());
        std::array<int16_t, 5> options{};
        std::copy(std::begin(shipped->block.properties.options), std::end(shipped->block.properties.options),
                  options.begin());
        // Reset type and direction are both passed as 0, so the down counter can get its direction
        // only from the library's option words.
        CounterLadder ladder({55, 0, 0, 3.0f, options});
        using Events = std::vector<std::string>;
        const Events counted = down ? Events{"Count Down Energized", "Counting Down"}
                                    : Events{"Count Up Energized", "Counting Up"};
        std::vector<Step> steps = {{{resetOn}, {"Reset Energized"}}};
        for (int32_t count = 1; count <= 3; ++count) {
            Events events = counted;
            if (count == 3) events.push_back("Counter Tripped");
            // For counts 1, 2 and 3 the up counter shows 1, 2, 3 and the down counter 2, 1, 0. No
            // reset comes first, so the down counter must start from its preset after power-on.
            steps.push_back({{countOn}, events, down ? 3 - count : count, count == 3 ? 1 : 0});
            steps.push_back({{countOff}, {"DeEnergized"}});
        }
        ladder.expectSteps(steps);
    }
}

TEST(UpDownCounter, CountsUpBeforeDownInOneStepUntripsWhenCountedDownAndStopsAtZero) {
    CounterLadder ladder({56, 0, 0, 2.0f});
    const std::pair<int32_t, bool> downOn{kCountFeed, true};
    const std::pair<int32_t, bool> downOff{kCountFeed, false};
    // When both inputs rise together, the first step handles only the up input. The next step logs
    // the down input but takes nothing off, so the count stays at 1. The releases are logged one
    // per step in the same order.
    ladder.expectSteps({
        {{resetOn}, {"Reset Energized"}},
        {{upOn, downOn}, {"Count Up Energized", "Counting Up"}, 1, 0},
        {{}, {"Count Down Energized"}, 1},
        {{upOff, downOff}, {"Count Up DeEnergized"}},
        {{}, {"Count Down DeEnergized"}},
        {{upOn}, {"Count Up Energized", "Counting Up", "Counter Tripped"}, 2, 1},
    });
    EXPECT_EQ(frameOf(kContact), 1);
    // The trip is not latched: one count down from 2 to 1 falls below the preset and returns the
    // counter to frame 0.
    ladder.expectSteps({
        {{upOff}, {"Count Up DeEnergized"}},
        {{downOn}, {"Count Down Energized", "Counting Down"}, 1, 0},
    });
    EXPECT_EQ(frameOf(kContact), 0) << "un-tripped";
    ladder.expectSteps({
        {{downOff}, {"Count Down DeEnergized"}},
        {{downOn}, {"Count Down Energized", "Counting Down"}, 0, 0},
        {{downOff}, {"Count Down DeEnergized"}},
        {{downOn}, {"Count Down Energized"}, 0, 0},
    });
}

TEST(Counters, ACounterWithPreset0IsNotTested) {
    for (int32_t symbolClass : {55, 56}) {
        CounterLadder ladder({symbolClass, 0, 0, 0.0f});
        // With preset 0 even the closing of the inputs goes unlogged, for both classes.
        ladder.expectSteps({{{resetOn, countOn, upOn}, {}}, {{resetOff}, {}}});
        EXPECT_EQ(cellRecord(kDevice).runTimeStatus, 0);
    }
}

} // namespace

} // namespace counter_tests_test
