// What lies under the cursor of a pane, which pane a window is, and the
// outermost cells a pane shows, through the exports, with the cursor and the
// pane's window set as the program's event filter and layout set them.

#include "tests/engine/geometry/geometry_fixture.h"

#include "platform/user/input_state.h"
#include "platform/user/windows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace hot_areas_test {

namespace {

using geometry_testing::GeometryFixture;
using geometry_testing::kReferenceSizes;
using geometry_testing::ReferenceStyles;
using geometry_testing::textStyle;
using geometry_testing::values;

// Both values differ from zero and from each other, so a hit test that mixed up screen and client
// positions, or x and y, would miss its target.
constexpr platform::user::ScreenOrigin kClientOrigin{700, 300};

// The outputs of one GETHOTAREA call. hitAt fills them with -1 beforehand, which tells an output
// that was not written from the zeros reported when nothing is hot.
struct Hit {
    std::array<int32_t, 4> cellAndCode;  // rung, side, column, code
    PaneRect box;
};

// The text arguments default to -1, while the tests pass 0 for a text that should be found. Both
// lines are present, so each cell placed this way also offers its left/top and right/bottom line.
LadIndexCell cellOf(int32_t symbolPointer, int32_t description = -1, int32_t leftTopId = -1,
                    int32_t rightBottomId = -1) {
    LadIndexCell cell{};
    cell.symbolPointer = symbolPointer;
    cell.leftTopLine = 1;
    cell.rightBottomLine = 1;
    cell.descriptionText = description;
    cell.leftTopTerminalIdText = leftTopId;
    cell.rightBottomTerminalIdText = rightBottomId;
    cell.enabled = 1;
    return cell;
}

class HotAreas : public GeometryFixture {
protected:
    // The styles go in with setUpDiagram, which computes pane 2. The zoom of pane 0 is set after
    // that, because the tests then read pane 0's geometry. The window has to be registered before
    // the picture box entry, which stores its handle.
    void SetUp() override {
        GeometryFixture::SetUp();
        ReferenceStyles styles;
        styles.descriptions = textStyle({-40, -40, 40, 40}, {-30, 35, -30, 35}, {30, 30, 30, 30}, {12, 12, 12, 12});
        styles.terminalIds = textStyle({-20, 31, -20, 31}, {-12, -12, 31, 31}, {15, 15, 15, 15}, {10, 10, 10, 10});
        setUpDiagram(4, 4, styles);
        SETSCREENZOOMVALUE(0, 1.0f);
        auto window = std::make_unique<platform::user::Window>(platform::user::WindowKind::PictureBox);
        window->setClientOrigin(kClientOrigin);
        m_window = static_cast<int32_t>(platform::user::registerWindow(std::move(window)));
        SETDLLPICTUREBOXARRAY(0, 0, m_window, 800, 600);
        // Covers the whole 4 x 4 diagram, so a miss in these tests does not come from a cell being
        // outside the displayed range.
        const DisplayStartStop whole{1, 4, 0, 1, 1, 4, {}};
        SETDISPLAYSTARTSTOPSTRUCTURE(0, &whole);
        SIZEPOWERPOINTARRAY(4);
        SETGLBDISPLAYOUTLINES();
    }
    // The window was moved into the registry and m_window holds just its handle, so the entry has
    // to be removed here or it would stay for later tests.
    void TearDown() override { platform::user::unregisterWindow(static_cast<platform::Handle>(m_window)); }

    // Takes a position in the pane and adds the client origin, since the cursor is set in screen
    // coordinates: (10, 20) in the pane becomes (710, 320) on the screen. The two zeros at the end
    // of the call leave the pane unscrolled.
    Hit hitAt(int32_t x, int32_t y, int32_t powerState = 0) const {
        platform::user::setCursorPosition({kClientOrigin.x + x, kClientOrigin.y + y});
        Hit hit{{-1, -1, -1, -1}, {-1, -1, -1, -1}};
        GETHOTAREA(m_window, 0, powerState, &hit.cellAndCode[0], &hit.cellAndCode[1], &hit.cellAndCode[2],
                   &hit.cellAndCode[3], &hit.box, 0, 0);
        return hit;
    }

    static PaneRect box(int32_t rung, int32_t side, int32_t column) { return paneSymbolBox(0, rung, side, column); }

    // The kind decides the code of the symbol box at that cell: kind 1 gives 10 (supply) and kind
    // 4 gives 11 (transformer secondary). The entry must lie within the size given to
    // SIZEPOWERPOINTARRAY, here 4.
    static void addPoint(int32_t entry, int32_t kind, int32_t rung, int32_t side, int32_t column) {
        PowerPoint point{};
        point.kind = kind;
        point.rung = rung;
        point.side = side;
        point.column = column;
        SETPOWERPOINTSTRUCTURE(entry, &point);
    }

    static void place(int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell) {
        SETLADINDEX(rung, side, column, &cell);
    }

    int32_t m_window = 0;
};

TEST_F(HotAreas, SymbolBoxesArePlainSupplyOrTransformerSecondary) {
    place(2, 1, 2, cellOf(7));
    // Supply and secondary have the same symbol pointer, so the different codes 10 and 11 can come
    // only from the power points added below. The pointer -4 marks the cell that must be passed
    // over.
    const LadIndexCell supply = cellOf(1), secondary = cellOf(1), multiCell = cellOf(-4);
    SETLADINDEX(3, 1, 2, &supply);
    SETLADINDEX(3, 1, 3, &secondary);
    SETLADINDEX(1, 1, 1, &multiCell);
    addPoint(1, 1, 3, 1, 2);
    addPoint(2, 4, 3, 1, 3);
    const struct {
        const char* name;
        std::array<int32_t, 3> cell;
        int32_t code;
    } cases[] = {{"symbol", {2, 1, 2}, 1}, {"supply", {3, 1, 2}, 10}, {"transformer secondary", {3, 1, 3}, 11}};
    for (const auto& c : cases) {
        const PaneRect symbol = box(c.cell[0], c.cell[1], c.cell[2]);
        // Symbol boxes are hot in both power states, unlike the texts and lines tested further
        // down.
        for (const int32_t power : {0, 1}) {
            // The right top corner is the last pixel column and the first row, so this also checks
            // that the box includes its edges.
            const Hit hit = hitAt(symbol.right, symbol.top, power);
            EXPECT_EQ(hit.cellAndCode, (std::array{c.cell[0], c.cell[1], c.cell[2], c.code})) << c.name << power;
            EXPECT_EQ(values(hit.box), values(symbol)) << c.name;
        }
    }
    const PaneRect skipped = box(1, 1, 1);
    const Hit none = hitAt(skipped.left + 5, skipped.top + 5);
    EXPECT_EQ(none.cellAndCode, (std::array{0, 0, 0, 0})) << "a multi-cell cell is never hot";
    EXPECT_EQ(values(none.box), (std::array{0, 0, 0, 0}));
}

TEST_F(HotAreas, AWireCellIsASymbolOnlyInTheMiddleBandOfItsBox) {
    const LadIndexCell wire = cellOf(-1);
    SETLADINDEX(2, 1, 2, &wire);
    // With a box of 31 pixels the band is rows 13 to 17, five rows around the middle row 15. With
    // 26 pixels no row of the box counts as the wire's symbol.
    for (const int32_t size : {31, 26}) {
        SymbolSizeStructure sizes = kReferenceSizes;
        sizes.symbolSize = size;
        SETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);
        // The order matters: the new symbol size is stored for pane 2, the display structure is
        // computed from it, and the zoom call then brings pane 0 up to date before its box is
        // read.
        SETDISPLAYSTRUCTURE(2, 0);
        SETSCREENZOOMVALUE(0, 1.0f);
        const PaneRect symbol = box(2, 1, 2);
        for (int32_t y = symbol.top; y <= symbol.bottom; ++y) {
            const bool inBand = size == 31 && y >= symbol.top + 13 && y <= symbol.top + 17;
            // Power state 1 keeps texts, lines and the crossover from being hot, so each row shows
            // the answer for the symbol alone.
            const bool wireHit = hitAt(symbol.left + 3, y, 1).cellAndCode == std::array{2, 1, 2, 1};
            EXPECT_EQ(wireHit, inBand) << size << " " << y - symbol.top;
        }
    }
}

TEST_F(HotAreas, TextsLinesAndCrossoversAreHotOnlyWhileEditing) {
    // Horizontal cell (2, 1, 1) ends at a crossing of four lines.
    place(2, 1, 1, cellOf(7, 0, 0, 0));
    // These three cells complete the crossing: the right end of (2, 1, 1) meets the bottom of (2,
    // 0, 2), the left end of (2, 1, 2) and the top of (3, 0, 2). The crossover mark needs all of
    // these lines.
    place(2, 0, 2, cellOf(-1));
    place(2, 1, 2, cellOf(-1));
    place(3, 0, 2, cellOf(-1));
    // A wire cell with a description text. The same text box that gives code 2 on a symbol gives
    // code 5, the wire number, here.
    place(4, 1, 3, cellOf(-1, 0));
    const PaneRect symbol = box(2, 1, 1), wire = box(4, 1, 3);
    const SymbolSizeStructure sizes = symbolSizes(0);
    const int32_t layout = ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0);
    // Read from pane 0 after the zoom was set, so the id boxes below are computed with the same
    // style as the pane uses.
    const FontOptions ids = [] {
        FontOptions style{};
        GETDLLTERMINALIDSTRUCTURE(0, &style);
        return style;
    }();
    // The expected areas come from the engine's own box functions, so this test checks which area
    // wins and when, not the pixel positions themselves.
    PaneRect description{}, wireNumber{}, leftId{}, rightId{}, leftLine{}, rightLine{}, mark{};
    GETDESCBOXXY(layout, &sizes, 2, 1, 1, &symbol, &description);
    GETDESCBOXXY(layout, &sizes, 4, 1, 3, &wire, &wireNumber);
    GETLTBOXIDXYFROMSYMXY(&ids, 1, &symbol, &leftId);
    GETRBBOXIDXYFROMSYMXY(&ids, 1, &symbol, &rightId);
    GETLINEXYFROMSYMXY(&sizes, 1, 0, &symbol, &leftLine, 2);
    GETLINEXYFROMSYMXY(&sizes, 1, 1, &symbol, &rightLine, 2);
    GETXOVERXYFROMSYMXY(&sizes, GETXOVERBOXSIZE(0), &symbol, &mark);
    const struct {
        const char* name;
        PaneRect area;
        int32_t code;
        bool needsOutlines;
    } cases[] = {
        {"description", description, 2, true}, {"left/top id", leftId, 3, true},
        {"right/bottom id", rightId, 4, true}, {"wire number", wireNumber, 5, true},
        {"left/top line", leftLine, 7, false}, {"right/bottom line", rightLine, 8, false},
        {"crossover", mark, 9, false},
    };
    for (const auto& c : cases) {
        // The last pixel of the area in its own right; lines reach it only up to the crossover's half.
        const int32_t x = c.code == 9 ? (mark.left + mark.right) / 2 : c.area.left, y = c.area.bottom;
        for (const int32_t power : {0, 1, 2, 3}) {
            for (const bool outlines : {true, false}) {
                outlines ? SETGLBDISPLAYOUTLINES() : RESETGLBDISPLAYOUTLINES();
                // Power states 0 and 3 allow editing. Texts also need the outlines switched on,
                // while lines and the crossover do not: in state 3 without outlines the crossover
                // is still hot but the description is not.
                const bool hot = (power == 0 || power == 3) && (outlines || !c.needsOutlines);
                // Compares the code alone and asks for equality with hot, because another area may
                // lie under the same pixel when this one is switched off.
                EXPECT_EQ(hitAt(x, y, power).cellAndCode[3] == c.code, hot)
                    << c.name << " power " << power << " outlines " << outlines;
            }
        }
    }
}

TEST_F(HotAreas, PanesAreKnownByTheirWindows) {
    // No window is registered under this handle. The lookup must work from the handle stored for
    // the pane, and a handle that no pane has gives -1.
    SETDLLPICTUREBOXARRAY(1, 0, m_window + 1000, 800, 600);
    EXPECT_EQ(GETINDEXFROMHWND(m_window), 0);
    EXPECT_EQ(GETINDEXFROMHWND(m_window + 1000), 1);
    EXPECT_EQ(GETINDEXFROMHWND(m_window + 2000), -1) << "the main window";
    EXPECT_EQ(GETINDEXFROMHWND(0), -1);
}

TEST_F(HotAreas, TheVisibleEdgesFindTheOutermostCellParts) {
    // The pane shows up to the middle of column 3's horizontal symbol box.
    const PaneRect third = box(1, 1, 3);
    SETDLLPICTUREBOXARRAY(0, 0, m_window, third.left + 10, 2000);
    // The codes are those of GETHOTAREA: 1 for the symbol box, 7 for the left/top line, 8 for the
    // right/bottom line. The right edge cuts column 3 ten pixels into its box, hence {3, 1}, while
    // the left edge shows column 1 from its left line on, hence {1, 7}.
    int32_t index = -1, code = -1;
    GETRIGHTVISIBLEHORIZONTALCELLAREA(0, &index, &code);
    EXPECT_EQ((std::array{index, code}), (std::array{3, 1}));
    GETLEFTVISIBLEHORIZONTALCELLAREA(0, &index, &code);
    EXPECT_EQ((std::array{index, code}), (std::array{1, 7}));
    GETBOTTOMVISIBLEVERTICALCELLAREA(0, &index, &code);
    EXPECT_EQ((std::array{index, code}), (std::array{4, 8}));
    GETTOPVISIBLEVERTICALCELLAREA(0, &index, &code);
    EXPECT_EQ((std::array{index, code}), (std::array{1, 7}));

    // The last values lie below the first ones, so the range holds no cell. Index and code still
    // hold 1 and 7 from the call above, so the zeros expected below must really have been written.
    const DisplayStartStop empty{0, -1, 0, 0, 0, -1, {}};
    SETDISPLAYSTARTSTOPSTRUCTURE(0, &empty);
    GETRIGHTVISIBLEHORIZONTALCELLAREA(0, &index, &code);
    EXPECT_EQ((std::array{index, code}), (std::array{0, 0}));
}

} // namespace

} // namespace hot_areas_test
