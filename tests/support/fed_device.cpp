// The fed device of the device-family tests, supply points, the feed
// wires the tests switch, and assigned contacts.

#include "tests/support/fed_device.h"

#include "outside/sound/include/tr10se.h"

#include <cstring>

namespace testing_support {
namespace {

// Wires a device into the ladder on rungs 1 to 3 and lets a test switch each feed. Cells go into
// the engine's ladder index through place, fed either by one supply point on a rail or by a point
// per rung. The wire in kFeedColumn of each rung then serves as its switch: setFeed changes its
// unit and has the power flow repainted. LogEvents hands out the log events that came since its
// last call.
constexpr int32_t kWire = -1;
constexpr int32_t kPowerPointSymbol = 1;
constexpr int32_t kFeedColumn = 2;

LadIndexCell withLines(int32_t symbolPointer, int32_t leftTop, int32_t rightBottom) {
    LadIndexCell cell = cellOf(symbolPointer);
    cell.leftTopLine = leftTop;
    cell.rightBottomLine = rightBottom;
    return cell;
}

// Marks the rung as used along with the write; setCell writes the record alone.
void place(const CellAt& at, const LadIndexCell& cell) {
    SETLADINDEX(at.rung, at.side, at.column, &cell);
    SETRUNGUSAGEARRAY(at.rung, at.side);
}

} // namespace

int32_t addDeviceSymbol(DiagramFixture& fixture, int32_t classType, int32_t symbolClass, int32_t frames) {
    SymbolDefinition symbol{classType, symbolClass, {}};
    for (int32_t frame = 0; frame < frames; ++frame) {
        // The second coordinate moves with the frame, so no two frames have the same picture:
        // frame 0 starts at (4, 4), frame 2 at (4, 6).
        symbol.frames.push_back({drawCommand(3, {4, 4 + frame, 26, 26})});
    }
    return fixture.addSymbol(symbol);
}

void placeSupplyPoint(int32_t entry, int32_t kind, const CellAt& at, int32_t leftTop, int32_t rightBottom) {
    if (GETUBPOWERPOINT() < entry) RESIZEPOWERPOINTARRAY(entry);
    PowerPoint point{};
    point.kind = kind;
    // Entries are numbered in threes for either kind: entry 5 is position 2 of set 2, and a
    // two-point set also leaves its third number unused.
    point.setNumber = (entry - 1) / 3 + 1;
    point.position = (entry - 1) % 3 + 1;
    point.pointsInSet = kind == 1 ? 2 : 3;
    point.entryNumber = entry;
    point.displayId = point.setNumber;
    point.placed = 1;
    point.colorIndex = point.position;
    point.rung = at.rung;
    point.side = at.side;
    point.column = at.column;
    SETPOWERPOINTSTRUCTURE(entry, &point);
    place(at, withLines(kPowerPointSymbol, leftTop, rightBottom));
}

void placeWire(DiagramFixture&, const CellAt& at, int32_t leftTop, int32_t rightBottom) {
    place(at, withLines(kWire, leftTop, rightBottom));
}

void placeFedDevice(DiagramFixture& fixture, int32_t symbol, int32_t stubs, const Feeds& feeds) {
    LadIndexCell device = cellOf(symbol);
    device.lineShortBits = static_cast<uint8_t>(stubs);
    place(kDevice, device);
    if (feeds.railEntry != 0) {
        placeSupplyPoint(feeds.railEntry, feeds.kind, {2, 0, 1});
        placeWire(fixture, {3, 0, 1});
    }
    for (int32_t rung = 1; rung <= 3; ++rung) {
        const int32_t entry = feeds.rungEntries[static_cast<size_t>(rung - 1)];
        // A rail entry overrides the rung entries. Without one, entries {1, 0, 3} put supply
        // points on rungs 1 and 3 and a plain wire on rung 2, which stays without a source of its
        // own.
        if (feeds.railEntry == 0 && entry != 0) placeSupplyPoint(entry, feeds.kind, {rung, 1, 1});
        else placeWire(fixture, {rung, 1, 1});
        placeWire(fixture, {rung, 1, kFeedColumn});
    }
    // Column line 3 carries rungs 1 and 3 to the corner stubs, short of rung 2.
    placeWire(fixture, {2, 0, kDevice.column}, kFullLine, kShortLine);
    placeWire(fixture, {3, 0, kDevice.column}, kShortLine, kFullLine);
}

void setWireClosed(const CellAt& at, bool closed) {
    setSymbolUnit(at.rung, at.side, at.column, closed ? 1 : 0);
    REPAINTMAJORPOWERFLOWAREAS();
}

void setFeed(int32_t rung, bool closed) { setWireClosed({rung, 1, kFeedColumn}, closed); }

void describeCell(const CellAt& at, const std::string& text) {
    // Each call appends a text, growing the array before the write; the cell is read back first so
    // that its other fields survive.
    const int32_t n = GETUBDESCRIPTIONTEXT() + 1;
    RESIZEDESCRIPTIONTEXTARRAY(n);
    SETDESCRIPTIONTEXT(n, text.c_str());
    LadIndexCell cell = cellRecord(at);
    cell.descriptionText = n;
    setCell(at, cell);
}

std::vector<std::string> LogEvents::next() {
    const std::vector<std::string>& lines = m_run.logLines();
    std::vector<std::string> events;
    // New lines stand at the front of the log, newest first, so walking down to 0 returns events
    // oldest first. With 5 lines and 3 seen, k takes 1, then 0.
    for (size_t k = lines.size() - m_seen; k-- > 0;) {
        const std::string& line = lines[k];
        const size_t from = line.find(", ");
        const size_t to = line.rfind(", h");
        // Keeps what lies between the first ", " and the last ", h": "1, start, h3" gives "start".
        // Lines without both marks in that order are skipped but still count as seen.
        if (from != std::string::npos && to != std::string::npos && to > from) {
            events.push_back(line.substr(from + 2, to - from - 2));
        }
    }
    m_seen = lines.size();
    return events;
}

void setCell(const CellAt& at, const LadIndexCell& cell) { SETLADINDEX(at.rung, at.side, at.column, &cell); }

} // namespace testing_support
