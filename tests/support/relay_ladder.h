// One relay or timer on a small supplied ladder, built through the exports:
// its coil fed from the rails through a contact the test opens and closes,
// two contacts of each key assigned to it, and its corner-stub test words
// set directly for the triggers and reset coils of the multi-wire relays.
#pragma once

#include "engine/state/simulation_state.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/simulation_run.h"

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Power words of the two supply points: one phase each.
constexpr uint32_t kPhaseA = 1u << 1;
constexpr uint32_t kPhaseB = 1u << 2;

// What the device cell starts with.
struct RelaySetup {
    int32_t classType = 7;
    int32_t symbolClass = 7;
    float firstDelay = 0.0f;
    float secondDelay = 0.0f;
    int32_t optionBits = 0;
    int32_t soundChannel = 0;
    int32_t faultCode = 0;
    // Not 0: a second device of this class on rung 4, fed from the rails
    // without a switch, with no delays and no contacts.
    int32_t partnerClass = 0;
};

class RelayLadder {
public:
    // The device on rung 1 (1, 1, 3) between the feed contact (1, 1, 1) and
    // the right rail; its children: NO and NC of key 0 on rung 2, of key 1 on
    // rung 3, wired to the left rail only. Fixtures of 4 rungs and 5 columns.
    static constexpr CellAt kDevice{1, 1, 3};
    static constexpr CellAt kFeed{1, 1, 1};
    static constexpr CellAt kNoInstant{2, 1, 1};
    static constexpr CellAt kNcInstant{2, 1, 2};
    static constexpr CellAt kNoDelayed{3, 1, 1};
    static constexpr CellAt kNcDelayed{3, 1, 2};
    static constexpr CellAt kPartner{4, 1, 3};

    RelayLadder(DiagramFixture& fixture, const RelaySetup& setup);

    // Closes or opens the feed as an operator's switch would, and floods the
    // power anew.
    void setFeed(bool closed);
    // Gives the device's test word n (1..6) a value, as if power had flooded
    // there; the next recompute of the power replaces it.
    static void setWord(int32_t n, uint32_t word);

    static LadIndexCell cell(const CellAt& at);
    // Replaces the device's run-time status, as the program does for its
    // operator's requests.
    static void setStatus(int32_t status);
    static int32_t status() { return cell(kDevice).runTimeStatus; }
    static int32_t frame() { return cell(kDevice).frame; }
    // The frames of the four children: NO and NC of key 0, then of key 1.
    static std::array<int32_t, 4> childFrames();
    // The device's circuit-run entry.
    static const tr10::state::CircuitRunEntry& entry();
};

// The event texts of the log written since power-on, oldest first, without
// the component and the times.
std::vector<std::string> eventsSincePowerOn(const SimulationRun& run);

// The ladder powered on at a time of day, its feed open.
struct RelayBench {
    explicit RelayBench(const RelaySetup& setup, platform::kernel::LocalTimeOfDay start = {12, 0, 0, 0});

    DiagramFixture fixture;
    RelayLadder ladder;
    SimulationRun run;
};

// One call of a family test and what it must leave: first the clock moves
// on, the feed and the trigger words (1 and 3) change, status bits are added;
// then the test runs.
constexpr int32_t kKeepFeed = -1;
struct Beat {
    const char* what;
    uint32_t afterMs = 0;
    int32_t feed = kKeepFeed;  // 1 closed, 0 open
    std::optional<std::array<uint32_t, 2>> trigger{};
    int32_t addStatus = 0;
    int32_t result = 0;
    int32_t status = 0;
    int32_t frame = 0;
    std::vector<std::string> events{};  // written by this call
    std::optional<std::array<int32_t, 4>> children{};  // the children's frames, when given
};

// Plays the beats in order on the bench with the family test (or the whole
// step, whose result is 0), checking each.
void playBeats(RelayBench& bench, int32_t (*familyTest)(), const std::vector<Beat>& beats);

// A named run of beats on a fresh bench.
struct Scenario {
    const char* name;
    RelaySetup setup;
    std::vector<Beat> beats;
    platform::kernel::LocalTimeOfDay start{12, 0, 0, 0};
};
void playScenario(const Scenario& scenario, int32_t (*familyTest)());

// The log's event text of a delay started.
std::string delayStarted(int32_t seconds);

} // namespace testing_support
