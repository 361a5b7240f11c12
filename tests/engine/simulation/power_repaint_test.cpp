// Repainting changed power flow on small ladders powered on as the program
// does it: lines and spots in their source's colour, nothing redrawn without
// a change, a line losing power, wire cells redrawn whole, the panes shown,
// spots below 100 %, a rotated common point, a crossing reached from the
// right, and redrawing one symbol (as a whole redraw draws it), a switch
// group or a parent's children on request.

#include "engine/geometry/cell_boxes.h"
#include "platform/gdi/basics.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::buildSampleLadder;
using testing_support::cellOf;
using testing_support::changedPixels;
using testing_support::ColourRef;
using testing_support::DiagramFixture;
using testing_support::drawCommand;
using testing_support::Pixel;
using testing_support::PixelSet;
using testing_support::placeSupplyRails;
using testing_support::screenEntry;
using testing_support::SimulationRun;

// The supply of placeSupplyRails: point 1 on the left rail, point 2 on the right.
constexpr int32_t kLeftRailColour = 13 + 4;
constexpr int32_t kRightRailColour = 13 + 1;
constexpr uint32_t kLeftRailBit = 1u << 1;
constexpr uint32_t kRightRailBit = 1u << 2;
constexpr int32_t kUnpowered = 13;
constexpr ColourRef kMarker = 0x00FF00;

// Where a horizontal cell's six test spots lie in its 31-unit box.
constexpr std::array<std::array<int32_t, 2>, 6> kHorizontalSpots = {{{3, 27}, {3, 3}, {27, 27}, {27, 3}, {3, 15},
                                                                      {27, 15}}};

void loadClassTable() { ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1); }

// A contact's bars and leads with a dot at each test spot, apart from the
// leads so that every spot floods alone.
std::vector<SymbolDraw> dottedPicture() {
    std::vector<SymbolDraw> picture = {drawCommand(2, {8, 15, 11, 15}), drawCommand(2, {11, 6, 11, 24}),
                                       drawCommand(2, {19, 6, 19, 24}), drawCommand(2, {19, 15, 22, 15})};
    for (const auto& [x, y] : kHorizontalSpots) picture.push_back(drawCommand(6, {x - 2, y - 2, x + 2, y + 2}));
    return picture;
}

int32_t addDottedSymbol(DiagramFixture& fixture, int32_t classType, int32_t symbolClass) {
    return fixture.addSymbol({classType, symbolClass, {dottedPicture(), dottedPicture()}});
}

QImage& paneImage(DiagramFixture& fixture, int32_t pane) {
    return pane == 0 ? fixture.buffer() : fixture.secondBuffer();
}

ColourRef pixelAt(const QImage& image, Pixel at) { return platform::gdi::fromPixel(image.pixel(at.first, at.second)); }

PaneRect symbolBoxIn(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, pane);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, rung, side, column, &box, 0, 0);
    return box;
}

// The right/bottom connecting line of a cell.
PaneRect rightBottomLine(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    return tr10::geometry::lineBox(sizes, side, tr10::geometry::kRightBottomEnd,
                                   symbolBoxIn(pane, rung, side, column), 0);
}

// Spot k of the cell in pane 0 at the zoom.
Pixel spotPixel(int32_t rung, int32_t side, int32_t column, int32_t spot, float zoom) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    const PaneRect box = symbolBoxIn(0, rung, side, column);
    std::array<SymbolTestSpot, 7> spots{};
    GETSYMBOLTESTSPOTS(0, side, &box, &cell, spots.data(), zoom);
    return {spots[static_cast<size_t>(spot)].x, spots[static_cast<size_t>(spot)].y};
}

bool shows(const QImage& image, const PaneRect& area, ColourRef colour) {
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (pixelAt(image, {x, y}) == colour) return true;
        }
    }
    return false;
}

bool shows(DiagramFixture& fixture, const PaneRect& area, int32_t entry) {
    return shows(fixture.buffer(), area, screenEntry(entry));
}

void paint(QImage& image, const PaneRect& area, ColourRef colour) {
    QPainter painter(&image);
    painter.fillRect(area.left, area.top, area.right - area.left + 1, area.bottom - area.top + 1,
                     QColor::fromRgb(platform::gdi::toPixel(colour)));
}

void setTestWord(int32_t part, int32_t rung, int32_t side, int32_t column, uint32_t word) {
    int32_t row = 0;
    int32_t mapColumn = 0;
    LADDERTOMAPPOS(part, rung, side, column, &row, &mapColumn);
    SETFLOWMAPTESTS(row, mapColumn, static_cast<int32_t>(word));
}

TEST(PowerRepaint, PowerOnDrawsEachPoweredLineInItsSourcesColour) {
    DiagramFixture fixture;
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    EXPECT_TRUE(shows(fixture, rightBottomLine(0, 2, 0, 1), kLeftRailColour));
    EXPECT_TRUE(shows(fixture, rightBottomLine(0, 2, 0, 5), kRightRailColour));
    EXPECT_FALSE(shows(fixture, rightBottomLine(0, 2, 0, 5), kLeftRailColour));
}

TEST(PowerRepaint, WithoutAChangeNoLineOrSpotIsRedrawn) {
    DiagramFixture fixture;
    loadClassTable();
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    paint(fixture.buffer(), rightBottomLine(0, 2, 0, 1), kMarker);
    const auto [x, y] = spotPixel(1, 1, 1, 5, 1.0f);  // on the powered lead of the start button
    ASSERT_EQ(pixelAt(fixture.buffer(), {x, y}), screenEntry(kLeftRailColour));
    paint(fixture.buffer(), {x - 1, y - 1, x + 1, y + 1}, kMarker);
    const QImage before = fixture.buffer().copy();
    REPAINTCHANGEDPOWERFLOWAREAS();
    EXPECT_TRUE(changedPixels(before, fixture.buffer()).empty());
}

TEST(PowerRepaint, ALineLosingPowerTurnsTheUnpoweredColour) {
    DiagramFixture fixture;
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    PowerPoint point{};
    GETPOWERPOINTSTRUCTURE(2, &point);
    point.placed = 0;
    SETPOWERPOINTSTRUCTURE(2, &point);
    REPAINTMAJORPOWERFLOWAREAS();
    EXPECT_TRUE(shows(fixture, rightBottomLine(0, 2, 0, 5), kUnpowered));
    EXPECT_FALSE(shows(fixture, rightBottomLine(0, 2, 0, 5), kRightRailColour));
    EXPECT_TRUE(shows(fixture, rightBottomLine(0, 2, 0, 1), kLeftRailColour));
}

// Rung 2 from the left rail: a contact of the class, then two wire cells
// whose far end is left open.
void placeContactBeforeTwoWires(DiagramFixture& fixture, int32_t contactClass) {
    loadClassTable();
    placeSupplyRails(fixture);
    fixture.placeCell(2, 1, 1, cellOf(addDottedSymbol(fixture, 10, contactClass)));
    fixture.placeCell(2, 1, 2, cellOf(-1));
    fixture.placeCell(2, 1, 3, cellOf(-1));
}

// The contact is closed at rest: powering on changes every line of the rung.
TEST(PowerRepaint, BelowFullSizeOnlyWireCellsGetTheirSpotsRepainted) {
    for (const float zoom : {1.0f, 0.9f}) {
        DiagramFixture fixture({4, 5, zoom});
        placeContactBeforeTwoWires(fixture, 23);
        SimulationRun run(fixture);
        run.powerOn();
        const ColourRef powered = screenEntry(kLeftRailColour);
        EXPECT_EQ(pixelAt(fixture.buffer(), spotPixel(2, 1, 1, 5, zoom)) == powered, zoom == 1.0f) << zoom;
        EXPECT_EQ(pixelAt(fixture.buffer(), spotPixel(2, 1, 2, 5, zoom)), powered) << zoom;
    }
}

// The contact is open at rest: as it closes and opens again, each wire cell
// is redrawn whole, its middle in the colour of its ends.
TEST(PowerRepaint, AWireCellIsRepaintedWholeInThePowerItCarries) {
    for (const float zoom : {1.0f, 0.9f}) {
        DiagramFixture fixture({4, 5, zoom});
        placeContactBeforeTwoWires(fixture, 24);
        SimulationRun run(fixture);
        run.powerOn();
        for (const auto& [step, entry] : {std::pair{"closed", kLeftRailColour}, std::pair{"opened", kUnpowered}}) {
            testing_support::toggleContact(2, 1, 1);
            REPAINTMAJORPOWERFLOWAREAS();
            for (const int32_t column : {2, 3}) {
                const PaneRect box = fixture.symbolBox(2, 1, column);
                const int32_t y = box.top + fixture.sizes().wireOffset;
                for (const int32_t x : {box.left, (box.left + box.right) / 2, box.right}) {
                    EXPECT_EQ(pixelAt(fixture.buffer(), {x, y}), screenEntry(entry))
                        << "zoom " << zoom << ", contact " << step << ", column " << column << ", x " << x - box.left;
                }
            }
        }
    }
}

// Spot 1's corner stub carries the left rail's point and spot 2's the right
// rail's; the centre changes, so the spots are repainted.
TEST(PowerRepaint, ARotatedCommonPointShowsSpotOneInTheColourOfSpotTwo) {
    struct Case {
        int32_t classType;
        int32_t symbolClass;
        int32_t rotation;
        int32_t spotOneColour;
    };
    const Case cases[] = {{5, 6, 2, kRightRailColour}, {5, 6, 0, kLeftRailColour}, {10, 24, 2, kLeftRailColour}};
    for (const Case& c : cases) {
        DiagramFixture fixture;
        loadClassTable();
        placeSupplyRails(fixture);
        LadIndexCell cell = cellOf(addDottedSymbol(fixture, c.classType, c.symbolClass), false);
        cell.lineShortBits = 0x05;  // the corner stubs of spots 1 and 2
        cell.rotation = c.rotation;
        fixture.placeCell(2, 1, 3, cell);
        SimulationRun run(fixture);
        run.powerOn();
        setTestWord(1, 2, 1, 3, kLeftRailBit);
        setTestWord(14, 2, 1, 3, kLeftRailBit);
        setTestWord(15, 2, 1, 3, kRightRailBit);
        REPAINTCHANGEDPOWERFLOWAREAS();
        const std::string label = "class " + std::to_string(c.symbolClass) + " rotation " + std::to_string(c.rotation);
        EXPECT_EQ(pixelAt(fixture.buffer(), spotPixel(2, 1, 3, 1, 1.0f)), screenEntry(c.spotOneColour)) << label;
        EXPECT_EQ(pixelAt(fixture.buffer(), spotPixel(2, 1, 3, 2, 1.0f)), screenEntry(kRightRailColour)) << label;
    }
}

// Rung 2 hops over a column wire at column line 3 and is fed only from the
// right rail, through a contact at column 4 that opens at rest. Closing it
// changes the cells right of the crossing and the one left of it, whose
// right line ends at the crossing.
TEST(PowerRepaint, ACrossingsMarkIsRedrawnWhenItsRungGainsPowerFromTheRight) {
    DiagramFixture fixture;
    loadClassTable();
    placeSupplyRails(fixture);
    fixture.placeCell(2, 1, 2, cellOf(-1));
    fixture.placeCell(2, 1, 3, cellOf(-1));
    fixture.placeCell(2, 1, 4, cellOf(addDottedSymbol(fixture, 10, 24)));
    fixture.placeCell(2, 0, 3, cellOf(-1));
    fixture.placeCell(3, 0, 3, cellOf(-1));
    SIZELADXOVERARRAY(fixture.options().rungs, fixture.options().columns);
    SETXOVERCONNECTION(1);
    SETXOVERNOCONNECTION(0);
    SETXOVERSELECTIONS();
    SETLADXOVER(2, 2, 1);  // the rung hops
    SimulationRun run(fixture);
    run.powerOn();

    const PaneRect cell = fixture.symbolBox(2, 1, 2);
    const SymbolSizeStructure sizes = fixture.sizes();
    PaneRect box{};
    GETXOVERXYFROMSYMXY(&sizes, GETXOVERBOXSIZE(0), &cell, &box);
    const PaneRect mark{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};  // what the mark covers
    EXPECT_FALSE(shows(fixture, mark, kRightRailColour));
    paint(fixture.buffer(), mark, kMarker);
    testing_support::toggleContact(2, 1, 4);
    REPAINTMAJORPOWERFLOWAREAS();
    EXPECT_TRUE(shows(fixture, mark, kRightRailColour));
    EXPECT_FALSE(shows(fixture.buffer(), mark, kMarker));
}

TEST(PowerRepaint, TheSecondPaneIsRepaintedOnlyWhileSplit) {
    for (const int32_t split : {0, 1}) {
        DiagramFixture fixture;
        buildSampleLadder(fixture);
        fixture.addSecondPane();
        SETDLLSPLITSCREENTYPE(split);
        const QImage second = fixture.secondBuffer().copy();
        SimulationRun run(fixture);
        run.powerOn();
        if (split == 0) {
            EXPECT_TRUE(changedPixels(second, fixture.secondBuffer()).empty());
        } else {
            EXPECT_TRUE(shows(fixture.secondBuffer(), rightBottomLine(1, 2, 0, 1), screenEntry(kLeftRailColour)));
        }
    }
}

// Below 100 % a cell's spots are not repainted; its symbol is when asked.
TEST(PowerRepaint, AtNinetyPercentTestSpotsAreLeftAndTheSymbolRedrawnWhenAsked) {
    DiagramFixture fixture({4, 5, 0.9f});
    buildSampleLadder(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    paint(fixture.buffer(), fixture.symbolBox(1, 1, 4), kMarker);
    const QImage marked = fixture.buffer().copy();
    REPAINTTESTSPOTSINALLWINDOWS(1, 1, 4, 0, 1);
    EXPECT_TRUE(changedPixels(marked, fixture.buffer()).empty());
    REPAINTTESTSPOTSINALLWINDOWS(1, 1, 4, 1, 1);
    EXPECT_FALSE(changedPixels(marked, fixture.buffer()).empty());
}

// A picture with a red line drawn only while editing and a blue one drawn
// only while running, redrawn over a marked box in both panes.
TEST(PowerRepaint, UpdatingASymbolRedrawsItOnTheBackgroundInThePowerSwitchsLook) {
    constexpr int32_t kSkippedWhileEditing = 1;
    constexpr int32_t kSkippedWhileRunning = 2;
    for (const int32_t powerSwitch : {0, 1, 2}) {
        DiagramFixture fixture;
        fixture.addSecondPane();
        const int32_t symbol = fixture.addSymbol(
            {1, 46,
             {{drawCommand(2, {5, 10, 25, 10}, testing_support::kRed, testing_support::kRed, kSkippedWhileRunning),
               drawCommand(2, {5, 20, 25, 20}, testing_support::kBlue, testing_support::kBlue,
                           kSkippedWhileEditing)}}});
        fixture.placeCell(2, 1, 2, cellOf(symbol));
        for (const int32_t pane : {0, 1}) paint(paneImage(fixture, pane), symbolBoxIn(pane, 2, 1, 2), kMarker);
        SETGLBPOWERSWITCH(powerSwitch);
        UPDATESYMBOLBYLOCATION(2, 1, 2);
        SETGLBPOWERSWITCH(0);
        const bool running = powerSwitch != 0;
        for (const int32_t pane : {0, 1}) {
            const QImage& image = paneImage(fixture, pane);
            const PaneRect box = symbolBoxIn(pane, 2, 1, 2);
            const std::string label = "power " + std::to_string(powerSwitch) + " pane " + std::to_string(pane);
            EXPECT_FALSE(shows(image, box, kMarker)) << label;
            EXPECT_EQ(pixelAt(image, {box.left + 15, box.top + 10}) == screenEntry(13 + 4), !running) << label;
            EXPECT_EQ(pixelAt(image, {box.left + 15, box.top + 20}) == screenEntry(13 + 1), running) << label;
        }
    }
}

// Rung 2 from rail to rail: a wire, a coil whose right lead reaches a pixel
// past its box onto its connecting line, as the shipped pictures' leads do,
// and two wires. Redrawn on request, the coil leaves the pane as a whole
// redraw draws it: its powered line stays whole.
TEST(PowerRepaint, ARedrawnSymbolLeavesThePaneAsAWholeRedrawDrawsIt) {
    const std::vector<SymbolDraw> coil = {drawCommand(2, {0, 15, 8, 15}), drawCommand(5, {8, 8, 24, 24}),
                                          drawCommand(2, {23, 15, 31, 15})};
    DiagramFixture fixture;
    loadClassTable();
    placeSupplyRails(fixture);
    for (const int32_t column : {1, 3, 4}) fixture.placeCell(2, 1, column, cellOf(-1));
    fixture.placeCell(2, 1, 2, cellOf(fixture.addSymbol({7, 7, {coil, coil, coil}})));
    SimulationRun run(fixture);
    run.powerOn();
    const HighlightArea none{};
    DISPLAYSCREEN(0, 0, &none);
    const QImage whole = fixture.buffer().copy();
    const std::pair<const char*, std::function<void()>> redraws[] = {
        {"test spots with the symbol", [] { REPAINTTESTSPOTSINALLWINDOWS(2, 1, 2, 1, 1); }},
        {"the symbol by location, then its spots",
         [] {
             UPDATESYMBOLBYLOCATION(2, 1, 2);
             REPAINTTESTSPOTSINALLWINDOWS(2, 1, 2, 0, 1);
         }},
    };
    for (const auto& [redraw, draw] : redraws) {
        draw();
        EXPECT_EQ(changedPixels(whole, fixture.buffer()), PixelSet{}) << redraw;
    }
}

// Rung 1: a contact of the relay coil at its end (parent 1). Rung 2: a
// switch that is also the relay's child, grouped with the switch of rung 3.
// Rung 4: a contact of no one. Each starts at the left rail.
void buildAssignedSwitches(DiagramFixture& fixture) {
    loadClassTable();
    placeSupplyRails(fixture);
    const int32_t contact = addDottedSymbol(fixture, 10, 24);
    const int32_t switchSymbol = addDottedSymbol(fixture, 2, 3);
    for (const int32_t rung : {1, 4}) fixture.placeCell(rung, 1, 1, cellOf(contact));
    for (const int32_t rung : {2, 3}) {
        LadIndexCell grouped = cellOf(switchSymbol);
        grouped.secondAssignmentPointer = 1;
        fixture.placeCell(rung, 1, 1, grouped);
    }
    fixture.placeCell(1, 1, 4, cellOf(addDottedSymbol(fixture, 7, 7)));
    LadAssignment child{1, 1, 1, 24, 0, {}, 0.0f, 0};
    CREATEFIRSTASSIGNMENT(1, 1, 4, &child);
    child = {2, 1, 1, 3, 0, {}, 0.0f, 0};
    APPENDASSIGNMENT(&child);
    SIZELADSWITCHGROUPARRAY(2, 0);
    const LadSwitchGroup members[2] = {{3, 2, 1, 1}, {3, 3, 1, 1}};
    for (int32_t n = 1; n <= 2; ++n) SETLADSWITCHGROUPSTRUCTURE(n, &members[n - 1]);
    SIZELADSWITCHGROUPPTRSARRAY(1, 0);
    const LadSwitchGroupPtrs group{1, 2};
    SETLADSWITCHGROUPPTRSSTRUCTURE(1, &group);
}

TEST(PowerRepaint, SwitchGroupsAndAParentsChildrenGetTheirSpotsRepainted) {
    struct Case {
        const char* name;
        std::function<void()> repaint;
        std::set<int32_t> repaintedRungs;
    };
    const Case cases[] = {
        {"switch group 1", [] { REPAINTSWITCHGROUPPOWERFLOW(1); }, {2, 3}},
        {"switch group 0", [] { REPAINTSWITCHGROUPPOWERFLOW(0); }, {}},
        {"children of parent 1", [] { REPAINTAUXILIARYCONTACTPOWERFLOW(1); }, {1, 2, 3}},
        {"children of parent 0", [] { REPAINTAUXILIARYCONTACTPOWERFLOW(0); }, {}},
    };
    DiagramFixture fixture;
    buildAssignedSwitches(fixture);
    SimulationRun run(fixture);
    run.powerOn();
    for (const Case& c : cases) {
        for (int32_t rung = 1; rung <= 4; ++rung) {
            const auto [x, y] = spotPixel(rung, 1, 1, 5, 1.0f);
            paint(fixture.buffer(), {x - 2, y - 2, x + 2, y + 2}, kMarker);
        }
        c.repaint();
        for (int32_t rung = 1; rung <= 4; ++rung) {
            const ColourRef expected = c.repaintedRungs.count(rung) ? screenEntry(kLeftRailColour) : kMarker;
            EXPECT_EQ(pixelAt(fixture.buffer(), spotPixel(rung, 1, 1, 5, 1.0f)), expected)
                << c.name << ", rung " << rung;
        }
    }
}

} // namespace
