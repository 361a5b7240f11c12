/*
 * Checks the window that edits the wires around one diagram cell: which wires it offers, where
 * their boxes, lists and pointers lie, and what reaches the cell on closing. Most tests store a
 * cell, open the window through the editing call, act on it inside a callback, and afterwards read
 * the cell back or compare a dump taken earlier. The layout tests build the window directly and
 * call Setup themselves. Wires count from 1 in the window's arrays but from 0 in the cell's styles
 * and dashed bits, so wire n belongs to index or bit n - 1.
 */
#include "app/forms/editing/frmSymbolConnectingLines.h"

#include "app/editing/symbol_dialogs.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/line_shape.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

using placed_symbol_fixture::PlacedSymbolDialogTest;

// A positive pointer makes the cell a symbol cell; the tests use -1 for a plain wire cell.
constexpr int32_t kSymbol = 7;

struct CellSpec {
    int32_t symbol = 0;
    // Non-zero gives the cell wire 5, and rightBottom does the same for wire 6.
    int32_t leftTop = 0;
    int32_t rightBottom = 0;
    // Not one bit per wire in sequence: bit 0 brings up wire 1, but bit 4 brings up wire 3.
    int32_t stubs = 0;
    // One bit per wire, unlike the stubs: 1 << 2 dots wire 3 and 1 << 4 dots wire 5.
    int32_t dashed = 0;
};

// Cells are addressed by rung, side and column; put writes one and at reads it back, so a test can
// compare the record from before and after the window.
class ConnectingWiresTest : public PlacedSymbolDialogTest {
public:
    // The cell with the fields the window reads, its styles 1..6 and some it must keep.
    static LadIndexCell put(int32_t rung, int32_t side, int32_t column, const CellSpec& spec) {
        LadIndexCell cell{};
        cell.symbolPointer = spec.symbol;
        cell.leftTopLine = spec.leftTop;
        cell.rightBottomLine = spec.rightBottom;
        cell.lineShortBits = spec.stubs;
        cell.lineStyleBits = spec.dashed;
        // The window has no control for these two values. They are non-zero so that a store which
        // rebuilt the cell instead of changing it would show up in the byte comparison.
        cell.descriptionText = 5;
        cell.flags = 1;
        // Wire n starts with style n, so a style read from the wrong index gives a wrong number
        // instead of passing unnoticed.
        for (uint8_t i = 0; i < 6; ++i) cell.wireStyles[i] = static_cast<uint8_t>(i + 1);
        SETLADINDEX(rung, side, column, &cell);
        return cell;
    }
    static LadIndexCell at(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        return cell;
    }
    // The pane is marked before the window opens, so that paneRedrawn can tell afterwards whether
    // closing it drew the diagram again. The action has to close the window itself, through a
    // button or close().
    void open(int32_t rung, int32_t side, int32_t column, const std::function<void(frmSymbolConnectingLines&)>& action) {
        markPane();
        whileShown<frmSymbolConnectingLines>([=] { editing::ShowSymbolConnectingLines(rung, side, column); }, action);
    }
    static std::vector<int32_t> shownBoxes(const frmSymbolConnectingLines& window) {
        std::vector<int32_t> shown;
        // The window's arrays are used from index 1, to match the wire numbers.
        for (int32_t i = 1; i <= 6; ++i) {
            if (window.picConnectingLine[i]->isVisible()) shown.push_back(i);
        }
        return shown;
    }
    static std::vector<int32_t> shownLists(const frmSymbolConnectingLines& window) {
        std::vector<int32_t> shown;
        for (int32_t i = 1; i <= 6; ++i) {
            if (window.picComboWireStyle[i]->isVisible()) shown.push_back(i);
        }
        return shown;
    }
    // A double click as the window system sends it: a click, then the second
    // press (with or without a press event of its own) as a double click.
    static void doubleClick(QWidget* box, bool secondPress) {
        const QPoint at(10, 4);
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        if (secondPress) QTest::mousePress(box, Qt::LeftButton, {}, at);
        QTest::mouseDClick(box, Qt::LeftButton, {}, at);
        QTest::mouseRelease(box, Qt::LeftButton, {}, at);
    }
    // Picks a style as a user would. setCurrentIndex alone does not emit activated, which Qt keeps
    // for user choices, so the signal is sent by hand. The style must be in the list: findData
    // gives -1 for one that is not, and that would clear the selection.
    static void choose(QComboBox& list, int32_t style) {
        const int index = list.findData(style);
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
};

// Setup reports -1 for a rung or column of 0, -2 for an empty cell and 0 when there is something
// to edit. A wire cell shows two halves but a single list, since both halves share one style; a
// symbol's wires 5 and 6 have a list each.
TEST_F(ConnectingWiresTest, SetupPreparesWhatTheCellHas) {
    put(3, 1, 3, {-1, 1, 1, 0, 0});
    put(3, 1, 5, {kSymbol, 1, 1, 0, 0});
    put(4, 1, 3, {kSymbol, 0, 0, 1 << 0 | 1 << 4, 0});
    using Shown = std::vector<int32_t>;
    const struct {
        const char* name;
        int32_t rung, side, column;
        int32_t result;
        Shown boxes;
        Shown lists;
        bool middle;  // the wire cell's middle segment
        bool symbol;
    } cases[] = {
        {"rung 0", 0, 1, 3, -1, {}, {}, false, false},
        {"column 0", 3, 1, 0, -1, {}, {}, false, false},
        {"an empty cell", 5, 1, 5, -2, {}, {}, false, false},
        {"a wire cell", 3, 1, 3, 0, {5, 6}, {5}, true, false},
        {"a symbol without stubs", 3, 1, 5, 0, {5, 6}, {5, 6}, false, true},
        {"stubs 1 and 3", 4, 1, 3, 0, {1, 3}, {1, 3}, false, true},
    };
    for (const auto& c : cases) {
        frmSymbolConnectingLines window;
        EXPECT_EQ(window.Setup(c.rung, c.side, c.column), c.result) << c.name;
        // Child widgets report isVisible as false until their window is shown, so this has to come
        // before the checks.
        window.show();
        EXPECT_EQ(shownBoxes(window), c.boxes) << c.name;
        EXPECT_EQ(shownLists(window), c.lists) << c.name;
        EXPECT_EQ(window.lineLineSymbol->isVisible(), c.middle) << c.name;
        EXPECT_EQ(window.picSymbol->isVisible(), c.symbol) << c.name;
    }
}

// The expected numbers follow from centring. In a 630 x 270 area a 32 pixel symbol box starts at
// (630 - 32) / 2 = 299 and (270 - 32) / 2 = 119. Wire 1's box is 50 wide and ends where the symbol
// begins, 249 + 50 = 299. Its pointer ends two pixels before the box, at 247, on the box's middle
// row, 146 + 4 = 150.
TEST_F(ConnectingWiresTest, BoxesPointersAndListsLieWhereTheCellsSideWantsThem) {
    put(4, 1, 3, {kSymbol, 0, 0, 1 << 0 | 1 << 4, 0});
    put(4, 0, 3, {kSymbol, 0, 0, 1 << 0 | 1 << 4, 0});
    put(3, 1, 3, {-1, 1, 1, 0, 0});
    struct Wire {
        int32_t i;
        QRect box;
        // Start and end go from left to right in the rung cell, so the end that touches the wire
        // is the end point for wire 1 and the start point for wire 3. In the column cell both
        // pointers start at the wire.
        QPoint pointerStart, pointerEnd;
        // The list's top lies 10 pixels above the outer end of its pointer: 175 - 10 = 165 in the
        // rung cell, 103 - 10 = 93 for wire 1 of the column cell.
        QPoint list;
    };
    const struct {
        const char* name;
        int32_t rung, side, column;
        QPoint symbol;
        std::vector<Wire> wires;
    } cases[] = {
        // 680 x 400 pixels: the drawing area 630 x 270, the symbol box at (299, 119).
        {"rung cell", 4, 1, 3, {299, 119},
         {{1, {249, 146, 50, 9}, {197, 175}, {247, 150}, {26, 165}},
          {3, {330, 146, 50, 9}, {382, 150}, {432, 175}, {432, 165}}}},
        // 600 x 520 pixels: the drawing area 550 x 390, the symbol box at (259, 179).
        {"column cell", 4, 0, 3, {259, 179},
         {{1, {255, 129, 9, 50}, {259, 127}, {235, 103}, {64, 93}},
          {3, {255, 210, 9, 50}, {259, 262}, {235, 286}, {64, 276}}}},
    };
    for (const auto& c : cases) {
        frmSymbolConnectingLines window;
        window.Setup(c.rung, c.side, c.column);
        EXPECT_EQ(window.picSymbol->pos(), c.symbol) << c.name;
        for (const Wire& wire : c.wires) {
            EXPECT_EQ(window.picConnectingLine[wire.i]->geometry(), wire.box) << c.name << " wire " << wire.i;
            EXPECT_EQ(window.lineWireStylePointer[wire.i]->Start(), wire.pointerStart) << c.name << " wire " << wire.i;
            EXPECT_EQ(window.lineWireStylePointer[wire.i]->End(), wire.pointerEnd) << c.name << " wire " << wire.i;
            EXPECT_EQ(window.picComboWireStyle[wire.i]->pos(), wire.list) << c.name << " wire " << wire.i;
        }
    }
    // 400 x 300 pixels: the drawing area 350 x 170; halves 40 pixels apart.
    frmSymbolConnectingLines window;
    // The halves lie evenly about the centre of the area, x = 175: the left one covers 105 to 154,
    // the right one starts at 195, and the middle segment fills the gap on row 81 + 4 = 85.
    window.Setup(3, 1, 3);
    EXPECT_EQ(window.picConnectingLine[5]->geometry(), QRect(105, 81, 50, 9));
    EXPECT_EQ(window.picConnectingLine[6]->geometry(), QRect(195, 81, 50, 9));
    EXPECT_EQ(window.picComboWireStyle[5]->pos(), QPoint(90, 20));
    EXPECT_EQ(window.lineLineSymbol->Start(), QPoint(155, 85));
    EXPECT_EQ(window.lineLineSymbol->End(), QPoint(195, 85));
}

TEST_F(ConnectingWiresTest, PressesToggleAWireAndOneDottedHalfDotsTheMiddle) {
    put(3, 1, 3, {-1, 1, 1, 0, 0});
    open(3, 1, 3, [](frmSymbolConnectingLines& window) {
        DrawingBox* half = window.picConnectingLine[6];
        EXPECT_FALSE(window.Line1[6]->Dotted());
        EXPECT_FALSE(window.lineLineSymbol->Dotted());
        QTest::mouseClick(half, Qt::LeftButton, {}, QPoint(10, 4));
        EXPECT_TRUE(window.Line1[6]->Dotted());
        // Only half 6 is dotted and half 5 is still solid, so one half is enough to dot the
        // middle.
        EXPECT_TRUE(window.lineLineSymbol->Dotted()) << "one dotted half";
        window.grab().save("/tmp/shots/connecting-wires-wire-cell.png");
        // Both event sequences must amount to two toggles, dotted to solid and back. When a press
        // event precedes the double click event, the two together may therefore count only once.
        for (const bool secondPress : {true, false}) {
            doubleClick(half, secondPress);
            EXPECT_TRUE(window.Line1[6]->Dotted()) << "a double click toggles twice; second press " << secondPress;
        }
        QTest::mouseClick(half, Qt::RightButton, {}, QPoint(10, 4));
        EXPECT_FALSE(window.Line1[6]->Dotted()) << "any button";
        EXPECT_FALSE(window.lineLineSymbol->Dotted());
        window.Command1[1]->click();
    });
}

// Wires 1, 3 and 5 are shown here. A press on wire 1 sets bit 0, wire 3 keeps its bit 2, and bit 1
// of the hidden wire 2 has to survive, so the dashed bits go from 6 to 7.
TEST_F(ConnectingWiresTest, OkStoresTheShownWiresOnly) {
    // A symbol cell with stubs 1 and 3 and its left line; wire 2's dashed bit is set though it has no wire 2.
    const LadIndexCell symbol = put(4, 1, 3, {kSymbol, 1, 0, 1 << 0 | 1 << 4, 1 << 1 | 1 << 2});
    put(3, 1, 3, {-1, 1, 1, 0, 1 << 4});
    const auto before = dump();
    // A kind other than 0, so that the reset to 0 after Ok can be seen.
    shell::Program().tables.UndoCaptions.currentKind = 2;
    open(4, 1, 3, [](frmSymbolConnectingLines& window) {
        EXPECT_EQ(window.comboWireStyles[3]->currentData().toInt(), 3);
        EXPECT_EQ(window.Line1[3]->BorderColor(), styleColour(3));
        EXPECT_TRUE(window.Line1[3]->Dotted());
        QTest::mouseClick(window.picConnectingLine[1], Qt::LeftButton, {}, QPoint(10, 4));
        choose(*window.comboWireStyles[3], 11);
        EXPECT_EQ(window.Line1[3]->BorderColor(), styleColour(11));
        window.grab().save("/tmp/shots/connecting-wires-symbol.png");
        window.Command1[0]->click();
    });
    LadIndexCell expected = symbol;
    expected.lineStyleBits = 1 << 0 | 1 << 1 | 1 << 2;
    expected.wireStyles[2] = 11;
    const LadIndexCell stored = at(4, 1, 3);
    // Compares the whole record, so the fields the window does not edit are covered as well.
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof expected), 0);
    EXPECT_TRUE(paneRedrawn());
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(shell::Program().tables.UndoCaptions.currentKind, 0) << "the change ends undo";
    // The old cell is put back and the modified flags are cleared before comparing, so a
    // difference that remains must come from something else the window touched.
    SETLADINDEX(4, 1, 3, &symbol);
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    EXPECT_EQ(difference(before), "") << "no other cell";

    // Half 5 was dotted from the start and the press dots half 6, which gives bits 4 and 5. The
    // one list, number 5, writes its style to both halves, so indexes 4 and 5 both become 9.
    open(3, 1, 3, [](frmSymbolConnectingLines& window) {
        QTest::mouseClick(window.picConnectingLine[6], Qt::LeftButton, {}, QPoint(10, 4));
        choose(*window.comboWireStyles[5], 9);
        EXPECT_EQ(window.Line1[6]->BorderColor(), styleColour(9));
        EXPECT_EQ(window.lineLineSymbol->BorderColor(), styleColour(9));
        window.Command1[0]->click();
    });
    const LadIndexCell wire = at(3, 1, 3);
    EXPECT_EQ(wire.lineStyleBits, 1 << 4 | 1 << 5);
    EXPECT_EQ(wire.wireStyles[4], 9);
    EXPECT_EQ(wire.wireStyles[5], 9);
    EXPECT_EQ(wire.wireStyles[0], 1);
}

// A style colour of 0 is not drawn as black but replaced by the scheme's wire colour, entry 45.
// The rule must hold both when the window opens and after a choice, and for the middle segment
// too.
TEST_F(ConnectingWiresTest, ABlackStyleShowsInTheSchemesWireColourAsTheDiagramDrawsIt) {
    // Style 5 black, on a scheme whose wires are light.
    static constexpr int32_t kLightWires = 0xD0D0D0;
    shell::Program().ColorSchemes[0].colors[45] = kLightWires;
    shell::Program().tables.DefaultWireStyles[5].color = 0;
    // The diagram keeps its own style records, so the changed default has to be passed on to it
    // before the window opens.
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 5, &shell::Program().tables.DefaultWireStyles[5]);
    put(3, 1, 3, {-1, 1, 1, 0, 0});
    open(3, 1, 3, [](frmSymbolConnectingLines& window) {
        EXPECT_EQ(window.Line1[5]->BorderColor(), kLightWires) << "the cell's style as it opens";
        EXPECT_EQ(window.Line1[6]->BorderColor(), styleColour(6));
        choose(*window.comboWireStyles[5], 5);
        EXPECT_EQ(window.Line1[6]->BorderColor(), kLightWires) << "the style chosen";
        EXPECT_EQ(window.lineLineSymbol->BorderColor(), kLightWires);
        window.Command1[1]->click();
    });
}

TEST_F(ConnectingWiresTest, AWireWhoseStyleIsNotListedKeepsItWhenNothingIsPicked) {
    LadIndexCell cell = put(4, 1, 3, {kSymbol, 1, 1, 0, 0});
    cell.wireStyles[4] = 30;
    SETLADINDEX(4, 1, 3, &cell);
    open(4, 1, 3, [](frmSymbolConnectingLines& window) {
        // Style 30 has no entry in the list, so nothing is selected. Ok must not turn that -1 into
        // a style; it leaves the stored 30 alone.
        EXPECT_EQ(window.comboWireStyles[5]->currentIndex(), -1);
        window.Command1[0]->click();
    });
    EXPECT_EQ(at(4, 1, 3).wireStyles[4], 30);
    EXPECT_EQ(at(4, 1, 3).wireStyles[5], 6);
}

// The window opens for an empty cell too, although Setup reports -2 for it, and Ok still redraws
// the diagram.
TEST_F(ConnectingWiresTest, AnEmptyCellShowsNothingAndOkStoresItUnchanged) {
    const auto before = dump();
    open(5, 1, 5, [](frmSymbolConnectingLines& window) {
        EXPECT_TRUE(shownBoxes(window).empty());
        EXPECT_FALSE(window.picSymbol->isVisible());
        window.Command1[0]->click();
    });
    EXPECT_EQ(difference(before), "");
    EXPECT_TRUE(paneRedrawn());
}

TEST_F(ConnectingWiresTest, CancelAndTheCloseBoxChangeNothingButTheDiagramIsRedrawn) {
    put(4, 1, 3, {kSymbol, 1, 1, 1 << 0, 0});
    for (const bool closeBox : {false, true}) {
        // Taken anew on each pass, after the cell was put, so that it holds the state just before
        // the window opens.
        const auto before = dump();
        bool cancelled = false;
        open(4, 1, 3, [&](frmSymbolConnectingLines& window) {
            QTest::mouseClick(window.picConnectingLine[1], Qt::LeftButton, {}, QPoint(10, 4));
            choose(*window.comboWireStyles[5], 12);
            if (closeBox) window.close(); else window.Command1[1]->click();
            // Read inside the action, while the window is sure to exist. close() has to set the
            // flag just as the Cancel button does.
            cancelled = window.PRV_Cancel;
        });
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(difference(before), "") << closeBox;
        EXPECT_TRUE(paneRedrawn()) << closeBox;
        EXPECT_TRUE(shell::PendingCalls().empty());
    }
}

} // namespace
