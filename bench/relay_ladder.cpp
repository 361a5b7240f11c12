// The relay ladder: forty blocks of five rungs, each a start/stop circuit
// with a sealing contact, a delay timer and an interval relay driven by it,
// and a lamp; every other block is fed at rest.

#include "bench/relay_ladder.h"

#include "tr10.h"

#include <array>
#include <vector>

namespace bench_diagrams {
namespace {

using testing_support::cellOf;
using testing_support::DiagramFixture;
using testing_support::drawCommand;
using testing_support::textCommand;

constexpr int16_t kRungs = 200;
constexpr int16_t kColumns = 20;
constexpr int32_t kBlockRungs = 5;
constexpr int32_t kOutputColumn = kColumns - 1;
constexpr int32_t kPaneWidth = 1600;
constexpr int32_t kPaneHeight = 900;
constexpr int32_t kMiddleScroll = 4000;
constexpr int32_t kInstantaneous = 0;
constexpr int32_t kDelayed = 1;

// Class types and classes of the shipped class table.
struct SymbolKind {
    int32_t classType;
    int32_t symbolClass;
};
constexpr SymbolKind kNormallyClosedSwitch{2, 2};
constexpr SymbolKind kNormallyOpenSwitch{2, 3};
constexpr SymbolKind kLampKind{4, 5};
constexpr SymbolKind kRelayKind{7, 7};
constexpr SymbolKind kIntervalRelayKind{7, 10};
constexpr SymbolKind kNormallyClosedContact{10, 23};
constexpr SymbolKind kNormallyOpenContact{10, 24};

// Every picture has a dot at the test spots of its two line ends, apart from
// the leads so that each spot floods alone.
std::vector<SymbolDraw> withLeads(std::vector<SymbolDraw> body) {
    body.push_back(drawCommand(6, {1, 13, 5, 17}));
    body.push_back(drawCommand(6, {25, 13, 29, 17}));
    body.push_back(drawCommand(2, {7, 15, 11, 15}));
    body.push_back(drawCommand(2, {19, 15, 23, 15}));
    return body;
}

std::vector<SymbolDraw> contactPicture(bool closed, bool slashed) {
    std::vector<SymbolDraw> body = {drawCommand(2, {11, 6, 11, 24}), drawCommand(2, {19, 6, 19, 24})};
    if (closed) body.push_back(drawCommand(4, {13, 9, 17, 21}, testing_support::kGreen, testing_support::kGreen));
    if (slashed) body.push_back(drawCommand(2, {8, 24, 22, 6}));
    return withLeads(body);
}

std::vector<SymbolDraw> switchPicture(bool closed) {
    return withLeads({drawCommand(2, {11, 15, 19, closed ? 15 : 6}), drawCommand(6, {10, 14, 12, 16})});
}

std::vector<SymbolDraw> coilPicture(const char* label, bool energised) {
    const int32_t fill = energised ? testing_support::kRed : 0xFFFFFF;
    return withLeads({drawCommand(energised ? 6 : 5, {11, 6, 19, 24}, testing_support::kBlack, fill),
                      textCommand(11, 9, 19, 21, label, 6, testing_support::kBlue)});
}

std::vector<SymbolDraw> lampPicture(bool lit) {
    return withLeads({drawCommand(lit ? 6 : 5, {11, 8, 19, 22}, testing_support::kBlack, 0x00FFFF),
                      drawCommand(2, {12, 9, 18, 21}), drawCommand(2, {12, 21, 18, 9})});
}

struct LadderSymbols {
    int32_t enableSwitch;  // closed at rest
    int32_t startSwitch;   // open at rest
    int32_t normallyOpen;
    int32_t normallyClosed;
    int32_t relay;
    int32_t timer;
    int32_t intervalRelay;
    int32_t lamp;
};

int32_t addSymbol(DiagramFixture& fixture, SymbolKind kind, std::vector<std::vector<SymbolDraw>> frames) {
    return fixture.addSymbol({kind.classType, kind.symbolClass, std::move(frames)});
}

LadderSymbols addLadderSymbols(DiagramFixture& fixture) {
    LadderSymbols symbols{};
    symbols.enableSwitch = addSymbol(fixture, kNormallyClosedSwitch, {switchPicture(true), switchPicture(false)});
    symbols.startSwitch = addSymbol(fixture, kNormallyOpenSwitch, {switchPicture(false), switchPicture(true)});
    symbols.normallyOpen =
        addSymbol(fixture, kNormallyOpenContact, {contactPicture(false, false), contactPicture(true, false)});
    symbols.normallyClosed =
        addSymbol(fixture, kNormallyClosedContact, {contactPicture(true, true), contactPicture(false, false)});
    const auto coil = [&](SymbolKind kind, const char* label, int32_t frames) {
        std::vector<std::vector<SymbolDraw>> pictures{coilPicture(label, false)};
        while (static_cast<int32_t>(pictures.size()) < frames) pictures.push_back(coilPicture(label, true));
        return addSymbol(fixture, kind, pictures);
    };
    symbols.relay = coil(kRelayKind, "CR", 3);
    symbols.timer = coil(kRelayKind, "TR", 3);
    symbols.intervalRelay = coil(kIntervalRelayKind, "IR", 4);
    symbols.lamp = addSymbol(fixture, kLampKind, {lampPicture(false), lampPicture(true)});
    return symbols;
}

// A switch or contact on a rung; a contact also names its class and the key
// of its parent that moves it.
struct Device {
    int32_t column;
    int32_t symbol;
    int32_t symbolClass;
    int32_t key;
};

struct Cell {
    int32_t rung;
    int32_t column;
};

// The coil at a rung's output becomes the parent of the contacts (each on
// its rung), assigned as the program's assignment dialog does: the first
// child creates the parent.
void assignChildren(int32_t parentRung, const std::vector<std::pair<int32_t, Device>>& children) {
    bool first = true;
    for (const auto& [rung, child] : children) {
        LadAssignment record{};
        record.rung = rung;
        record.side = 1;
        record.column = child.column;
        record.symbolClass = child.symbolClass;
        record.key = child.key;
        if (first) CREATEFIRSTASSIGNMENT(parentRung, 1, kOutputColumn, &record);
        else APPENDASSIGNMENT(&record);
        first = false;
    }
    SORTASSIGNMENTS(GETLADINDEXASSIGNMENTPTR(parentRung, 1, kOutputColumn));
}

// A rung from the left rail to the output: the children and switches at
// their columns, wires between.
void placeRung(DiagramFixture& fixture, int32_t rung, const std::vector<Device>& devices, int32_t output) {
    for (int32_t column = 1; column <= kOutputColumn; ++column) fixture.placeCell(rung, 1, column, cellOf(-1));
    for (const Device& device : devices) fixture.placeCell(rung, 1, device.column, cellOf(device.symbol));
    fixture.placeCell(rung, 1, kOutputColumn, cellOf(output));
}

// Block b from rung r: the relay CR on r, sealed in on r + 1; the timer TR
// pulled in by CR on r + 2; TR's delayed contacts light the lamp on r + 3
// and, with CR, feed the interval relay IR on r + 4.
void placeBlock(DiagramFixture& fixture, const LadderSymbols& s, int32_t block, LadderTraffic traffic) {
    const int32_t r = block * kBlockRungs + 1;
    const bool fed = block % 2 == 0;
    const bool selfOpening = fed && traffic == LadderTraffic::Busy;

    const Device enable{1, fed ? s.enableSwitch : s.startSwitch, 0, 0};
    const Device stop{3, s.enableSwitch, 0, 0};
    const Device ownBreak{5, s.normallyClosed, kNormallyClosedContact.symbolClass, kInstantaneous};
    std::vector<Device> relayRung{enable, stop};
    if (selfOpening) relayRung.push_back(ownBreak);
    placeRung(fixture, r, relayRung, s.relay);

    const Device seal{1, s.normallyOpen, kNormallyOpenContact.symbolClass, kInstantaneous};
    fixture.placeCell(r + 1, 1, 1, cellOf(s.normallyOpen));
    fixture.placeCell(r + 1, 0, 2, cellOf(-1));

    const Device pullTimer{1, s.normallyOpen, kNormallyOpenContact.symbolClass, kInstantaneous};
    const Device relayBreak{7, s.normallyClosed, kNormallyClosedContact.symbolClass, kInstantaneous};
    placeRung(fixture, r + 2, {pullTimer}, s.timer);
    SETLADINDEXPROPERTY1(r + 2, 1, kOutputColumn, 0.5f + static_cast<float>(block % 4) * 0.5f);

    const Device timedMake{1, s.normallyOpen, kNormallyOpenContact.symbolClass, kDelayed};
    placeRung(fixture, r + 3, {timedMake, relayBreak}, s.lamp);

    const Device timedBreak{1, s.normallyClosed, kNormallyClosedContact.symbolClass, kDelayed};
    const Device relayMake{4, s.normallyOpen, kNormallyOpenContact.symbolClass, kInstantaneous};
    placeRung(fixture, r + 4, {timedBreak, relayMake}, s.intervalRelay);
    SETLADINDEXPROPERTY1(r + 4, 1, kOutputColumn, 2.0f);

    std::vector<std::pair<int32_t, Device>> relayChildren = {
        {r + 1, seal}, {r + 2, pullTimer}, {r + 3, relayBreak}, {r + 4, relayMake}};
    if (selfOpening) relayChildren.push_back({r, ownBreak});
    assignChildren(r, relayChildren);
    assignChildren(r + 2, {{r + 3, timedMake}, {r + 4, timedBreak}});
}

// The stop switch of a fed block near the top of the pane's view.
Cell visibleStopSwitch() {
    const PaneRect pane{0, 0, kPaneWidth, kPaneHeight};
    DisplayStartStop range{};
    GETDISPLAYSTARTEND(0, 0, 0, kMiddleScroll, &pane, &range, 1.0f);
    int32_t block = range.firstRung / kBlockRungs + 1;
    if (block % 2 != 0) ++block;
    return {block * kBlockRungs + 1, 3};
}

} // namespace

RelayLadder buildRelayLadder(LadderTraffic traffic) {
    RelayLadder ladder;
    ladder.fixture = std::make_unique<DiagramFixture>(testing_support::FixtureOptions{kRungs, kColumns, 1.0f});
    LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT");
    DiagramFixture& fixture = *ladder.fixture;
    const LadderSymbols symbols = addLadderSymbols(fixture);
    testing_support::placeSupplyRails(fixture);
    for (int32_t block = 0; block < kRungs / kBlockRungs; ++block) placeBlock(fixture, symbols, block, traffic);
    SIZELADXOVERARRAY(kRungs, kColumns);
    SETXOVERCONNECTION(1);  // junction dots
    SETXOVERSELECTIONS();
    SETDLLPICTUREBOXARRAY(0, fixture.windowContext(), 0, kPaneWidth, kPaneHeight);
    SETDLLHSCROLLGLOBALS(0, 0);
    SETDLLVSCROLLGLOBALS(kMiddleScroll, 0);
    const Cell stop = visibleStopSwitch();
    ladder.stopSwitchRung = stop.rung;
    ladder.stopSwitchColumn = stop.column;
    return ladder;
}

} // namespace bench_diagrams
