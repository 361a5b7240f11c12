// A relay or timer with assigned contacts on a small supplied ladder, and
// reading its state and the log back.

#include "tests/support/relay_ladder.h"

#include "engine/simulation/circuit_runs.h"
#include "tests/support/simulation_run.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {
namespace {

// Builds a four-rung ladder around one device and plays timed steps against it. The constructor
// registers symbols, places the rails, the feed rung, an optional partner and the contacts, then
// links the contacts to the device. Afterwards the ladder's methods read and change the engine's
// cells and flow map directly, so they act on whichever ladder the engine holds. A bench adds a
// powered-on run, and the beats drive it, comparing result, status, frame and log after each call
// of the family test.
constexpr int32_t kRightRail = 5;
constexpr int32_t kLastRung = 4;
constexpr int32_t kCentre = 1;
constexpr int32_t kWire = -1;
// The constructor uses these for both the contact symbols and their assignment records, so the two
// always agree on a contact's class.
constexpr int32_t kNcClass = 23;
constexpr int32_t kNoClass = 24;
// Every corner stub present and shortened, so that only test words set by
// the test reach the corners.
constexpr int32_t kShortenedStubs = 0xFF;
constexpr int32_t kFirstStubPart = 14;
constexpr int32_t kLeftTopStubPart = 12;
constexpr int32_t kRightBottomStubPart = 13;

// The two bars at x 10 and 20 leave a gap; a closed contact gets one more line bridging it at y
// 15.
std::vector<SymbolDraw> contactPicture(bool closed) {
    std::vector<SymbolDraw> picture = {drawCommand(2, {0, 15, 10, 15}), drawCommand(2, {10, 5, 10, 25}),
                                       drawCommand(2, {20, 5, 20, 25}), drawCommand(2, {20, 15, 30, 15})};
    if (closed) picture.push_back(drawCommand(2, {10, 15, 20, 15}));
    return picture;
}

// The last line ends at x 10 + 3 * frame, from 10 for frame 0 to 19 for frame 3, so that no two
// frames look alike.
std::vector<SymbolDraw> devicePicture(int32_t frame) {
    return {drawCommand(2, {0, 15, 6, 15}), drawCommand(5, {6, 5, 24, 25}), drawCommand(2, {24, 15, 30, 15}),
            drawCommand(2, {10, 10, 10 + 3 * frame, 20})};
}

// The first record names the device as parent; the appended ones name none, so the call with first
// set must come before the others.
void assign(const CellAt& child, int32_t symbolClass, int32_t key, bool first) {
    LadAssignment record{};
    record.rung = child.rung;
    record.side = child.side;
    record.column = child.column;
    record.symbolClass = symbolClass;
    record.key = key;
    const CellAt& parent = RelayLadder::kDevice;
    if (first) CREATEFIRSTASSIGNMENT(parent.rung, parent.side, parent.column, &record);
    else APPENDASSIGNMENT(&record);
}

// Translates a part of a ladder cell into its row and column in the flow map, where the switch
// flags and test words are kept.
std::pair<int32_t, int32_t> unitOf(int32_t part, const CellAt& at) {
    int32_t row = 0;
    int32_t column = 0;
    LADDERTOMAPPOS(part, at.rung, at.side, at.column, &row, &column);
    return {row, column};
}

} // namespace

RelayLadder::RelayLadder(DiagramFixture& fixture, const RelaySetup& setup) {
    if (LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT") != 1) throw std::runtime_error("no class table");
    // The two contacts hold the same pictures in opposite order: frame 0 is open for the normally
    // open one and closed for the normally closed one.
    const int32_t normallyOpen = fixture.addSymbol({10, kNoClass, {contactPicture(false), contactPicture(true)}});
    const int32_t normallyClosed = fixture.addSymbol({10, kNcClass, {contactPicture(true), contactPicture(false)}});
    const std::vector<std::vector<SymbolDraw>> frames = {devicePicture(0), devicePicture(1), devicePicture(2),
                                                         devicePicture(3)};
    const int32_t device = fixture.addSymbol({setup.classType, setup.symbolClass, frames});

    fixture.addPowerPoint(1, 1, 0, 1, 4);
    fixture.addPowerPoint(2, 1, 0, kRightRail, 1);
    // Both rails run down side 0 from rung 1 to rung 4, at the columns of the two supply points.
    for (int32_t column : {1, kRightRail}) {
        LadIndexCell top = cellOf(1);
        top.leftTopLine = 0;
        fixture.placeCell(1, 0, column, top);
        for (int32_t rung = 2; rung <= kLastRung; ++rung) fixture.placeCell(rung, 0, column, cellOf(kWire));
    }

    LadIndexCell deviceCell = cellOf(device);
    deviceCell.lineShortBits = kShortenedStubs;
    deviceCell.property1 = setup.firstDelay;
    deviceCell.property2 = setup.secondDelay;
    deviceCell.optionBits = setup.optionBits;
    deviceCell.soundChannel = static_cast<uint8_t>(setup.soundChannel);
    deviceCell.faultCode = setup.faultCode;
    fixture.placeCell(kFeed.rung, kFeed.side, kFeed.column, cellOf(normallyOpen));
    fixture.placeCell(1, 1, 2, cellOf(kWire));
    fixture.placeCell(kDevice.rung, kDevice.side, kDevice.column, deviceCell);
    fixture.placeCell(1, 1, 4, cellOf(kWire));

    if (setup.partnerClass != 0) {
        const int32_t partner = fixture.addSymbol({setup.classType, setup.partnerClass, frames});
        // Wire fills the partner's rung from rail to rail except at column 3, so no contact stands
        // between the partner and the supply.
        for (int32_t column = 1; column < kRightRail; ++column) {
            LadIndexCell cell = cellOf(column == kPartner.column ? partner : kWire);
            cell.lineShortBits = column == kPartner.column ? kShortenedStubs : 0;
            fixture.placeCell(kPartner.rung, kPartner.side, column, cell);
        }
    }
    for (const CellAt& at : {kNoInstant, kNoDelayed}) fixture.placeCell(at.rung, at.side, at.column, cellOf(normallyOpen));
    for (const CellAt& at : {kNcInstant, kNcDelayed}) fixture.placeCell(at.rung, at.side, at.column, cellOf(normallyClosed));
    // Key 0 marks the instant contacts and key 1 the delayed ones.
    assign(kNoInstant, kNoClass, 0, true);
    assign(kNcInstant, kNcClass, 0, false);
    assign(kNoDelayed, kNoClass, 1, false);
    assign(kNcDelayed, kNcClass, 1, false);
}

// Changing the flag alone moves no power; the repaint after it does, and it also replaces words
// given through setWord.
void RelayLadder::setFeed(bool closed) {
    const auto [row, column] = unitOf(kCentre, kFeed);
    SETFLOWMAPFLAG(row, column, closed ? 1 : 0);
    REPAINTMAJORPOWERFLOWAREAS();
}

void RelayLadder::setWord(int32_t n, uint32_t word) {
    // Words 1 to 4 lie on consecutive parts, so word 3 is part 14 + 3 - 1 = 16; words 5 and 6 have
    // parts 12 and 13.
    const int32_t part = n <= 4 ? kFirstStubPart + n - 1 : (n == 5 ? kLeftTopStubPart : kRightBottomStubPart);
    const auto [row, column] = unitOf(part, kDevice);
    SETFLOWMAPTESTS(row, column, static_cast<int32_t>(word));
}

LadIndexCell RelayLadder::cell(const CellAt& at) {
    LadIndexCell record{};
    GETLADINDEX(at.rung, at.side, at.column, &record);
    return record;
}

void RelayLadder::setStatus(int32_t status) {
    // The whole record is read and written back, so that only the status changes.
    LadIndexCell record = cell(kDevice);
    record.runTimeStatus = status;
    SETLADINDEX(kDevice.rung, kDevice.side, kDevice.column, &record);
}

std::array<int32_t, 4> RelayLadder::childFrames() {
    return {cell(kNoInstant).frame, cell(kNcInstant).frame, cell(kNoDelayed).frame, cell(kNcDelayed).frame};
}

// Searches the families in turn, since the device's class decides which array holds it; an index
// of 0 or less means not found there.
const tr10::state::CircuitRunEntry& RelayLadder::entry() {
    for (int32_t family = 1; family <= tr10::state::kCircuitRunFamilies; ++family) {
        const int32_t index = tr10::sim::circuitRunIndex(family, kDevice.rung, kDevice.side, kDevice.column);
        if (index > 0) return (*tr10::sim::circuitRunArray(family))[static_cast<size_t>(index)];
    }
    throw std::logic_error("the device is in no circuit-run array");
}

// The log is read newest first, so each event goes in at the front. A line "<No Component
// Description>, Delay Cycle Started [ 5 Seconds ], ..." yields "Delay Cycle Started [ 5 Seconds
// ]".
std::vector<std::string> eventsSincePowerOn(const SimulationRun& run) {
    std::vector<std::string> events;
    const std::string component = "<No Component Description>, ";
    for (const std::string& line : run.logLines()) {
        if (line.rfind(component, 0) != 0) break;  // the power-on line, or older
        const std::string rest = line.substr(component.size());
        events.insert(events.begin(), rest.substr(0, rest.find(", ")));
    }
    return events;
}

// Members are built in declaration order: fixture, ladder, run. Power comes on last, when all
// cells and assignments are in place.
RelayBench::RelayBench(const RelaySetup& setup, platform::kernel::LocalTimeOfDay start)
    : ladder(fixture, setup), run(fixture, start) {
    run.powerOn();
}

void playBeats(RelayBench& bench, int32_t (*familyTest)(), const std::vector<Beat>& beats) {
    // Kept across beats: a trigger stays applied until a later beat gives another, so releasing it
    // takes a beat with zero words.
    std::optional<std::array<uint32_t, 2>> trigger;
    for (const Beat& beat : beats) {
        SimulationRun::advance(beat.afterMs);
        if (beat.feed != kKeepFeed) bench.ladder.setFeed(beat.feed == 1);
        if (beat.trigger) trigger = beat.trigger;
        if (trigger) {  // a new flood of the power has replaced them
            RelayLadder::setWord(1, (*trigger)[0]);
            RelayLadder::setWord(3, (*trigger)[1]);
        }
        if (beat.addStatus != 0) RelayLadder::setStatus(RelayLadder::status() | beat.addStatus);
        // Counted after the beat's preparations, so that only events logged by the family test
        // itself are compared.
        const size_t before = eventsSincePowerOn(bench.run).size();
        EXPECT_EQ(familyTest(), beat.result) << beat.what;
        EXPECT_EQ(RelayLadder::status(), beat.status) << beat.what;
        EXPECT_EQ(RelayLadder::frame(), beat.frame) << beat.what;
        const std::vector<std::string> events = eventsSincePowerOn(bench.run);
        EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(before), events.end()),
                  beat.events)
            << beat.what;
        if (beat.children) {
            EXPECT_EQ(RelayLadder::childFrames(), *beat.children) << beat.what;
        }
    }
}

void playScenario(const Scenario& scenario, int32_t (*familyTest)()) {
    SCOPED_TRACE(scenario.name);
    RelayBench bench(scenario.setup, scenario.start);
    playBeats(bench, familyTest, scenario.beats);
}

// The text stays plural for one second too: 1 gives "Delay Cycle Started [ 1 Seconds ]".
std::string delayStarted(int32_t seconds) {
    return "Delay Cycle Started [ " + std::to_string(seconds) + " Seconds ]";
}

} // namespace testing_support
