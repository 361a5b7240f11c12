/*
 * Tests the palette window that gives a power point another colour, opened through
 * SelectPowerPointColor for a cell of the diagram. The fixture places two supplies, reads back
 * where one terminal landed and opens the window on that cell while a step acts as the user.
 * Presses are aimed with the same layout and hit test that divide the palette into cells. What
 * counts afterwards is the shared program state: the terminal's colour, the modified flag, the
 * undo state and whether the pane was redrawn.
 */
#include "app/forms/editing/frmColorPalette.h"

#include "app/editing/symbol_dialogs.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/palette_box.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"
#include "tests/support/deadline.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using placed_symbol_fixture::PlacedSymbolDialogTest;
using shell::PendingCalls;
using shell::Program;

class PowerPointColourTest : public PlacedSymbolDialogTest {
public:
    // Two two-terminal supplies; the cell of set 2's first terminal, colour 3.
    void SetUp() override {
        PlacedSymbolDialogTest::SetUp();
        int32_t rung = 0, column = 0;
        ASSERT_EQ(SETPOWERPOINTS(1, 1, 1, 1, nullptr, 0, 0, &rung, &column), 0);
        ASSERT_EQ(SETPOWERPOINTS(1, 1, 1, 4, nullptr, 0, 0, &rung, &column), 0);
        SETPOWERPOINTCOLORINDEX(kTerminal, 3);
        PowerPoint point{};
        // The cell is read back from the stored point, so the tests do not depend on where the
        // placing put it.
        GETPOWERPOINTSTRUCTURE(kTerminal, &point);
        m_cell = {point.rung, point.side, point.column};
        shell::ClearPendingCalls();
    }
    void open(const std::function<void(frmColorPalette&)>& action) {
        // The pane is marked before the window opens, so that paneRedrawn() can tell afterwards
        // whether it was drawn again.
        markPane();
        whileShown<frmColorPalette>([this] { editing::SelectPowerPointColor(m_cell[0], m_cell[1], m_cell[2]); },
                                    action);
    }
    // The middle of palette cell n.
    static QPoint cellMiddle(const frmColorPalette& window, int32_t n) {
        QRect box;
        for (int y = 0; y < window.Picture1->height(); ++y) {
            for (int x = 0; x < window.Picture1->width(); ++x) {
                if (shell::GetPaletteCellAtPoint(x, y, kLayout, box) == n) return box.center();
            }
        }
        return {};
    }
    static void press(frmColorPalette& window, int32_t n) {
        QTest::mousePress(window.Picture1, Qt::LeftButton, {}, cellMiddle(window, n));
        QTest::mouseRelease(window.Picture1, Qt::LeftButton, {}, cellMiddle(window, n));
    }

    static constexpr int32_t kTerminal = 4;
    static inline const shell::PaletteLayout kLayout = PowerFlowPaletteLayout(15, 15, 24);
    std::array<int32_t, 3> m_cell{};
};

// The table fits 45 / twips for the corner and cell pixels x 15 / twips for the cell. At 12 twips
// that is 3.75, so 4, and 30; at 10 the corner's 4.5 goes to 4, and at 18 its 2.5 goes to 2, the
// even neighbour both times.
TEST(PowerFlowPaletteLayoutTest, CellsAndCornerScaleWithTheScreensTwipsToTheNearestEvenHalf) {
    const struct {
        double twips;
        int32_t cellPixels;
        int32_t corner;
        int32_t cell;
    } cases[] = {{15, 24, 3, 24}, {12, 24, 4, 30}, {15, 12, 3, 12}, {10, 24, 4, 36}, {18, 12, 2, 10}};
    for (const auto& c : cases) {
        const shell::PaletteLayout layout = PowerFlowPaletteLayout(c.twips, c.twips, c.cellPixels);
        EXPECT_EQ(layout.left, c.corner) << c.twips;
        EXPECT_EQ(layout.top, c.corner) << c.twips;
        EXPECT_EQ(layout.cellWidth, c.cell) << c.twips;
        EXPECT_EQ(layout.cellHeight, c.cell) << c.twips;
        EXPECT_EQ(layout.cellCount, 16);
        EXPECT_EQ(layout.cellsPerRow, 8);
    }
}

TEST_F(PowerPointColourTest, TheWindowNamesTheTerminalAndShowsItsColour) {
    open([](frmColorPalette& window) {
        EXPECT_EQ(window.windowTitle(), "Power Flow Color Selection");
        EXPECT_EQ(window.SSPanel1[0]->text(), "Power Point: 2A");
        EXPECT_EQ(window.Label1[0]->palette().color(QPalette::Window), QColor(0, 128, 128)) << "standard colour 3";
        EXPECT_FALSE(window.SSPanel1[2]->isEnabled());
        // A picture for looking at; the result of save() is not checked, so a missing folder fails
        // nothing.
        window.grab().save("/tmp/shots/color-palette.png");
        window.Command1[1]->click();
    });
}

TEST_F(PowerPointColourTest, ActivationResetsTheLibrarysToolTip) {
    m_library->Timer1->start();
    open([](frmColorPalette& window) {
        // The tool tip's timer is stopped by the activation, which arrives as an event, so the
        // test waits for it before closing the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
        window.Command1[1]->click();
    });
    EXPECT_FALSE(m_library->Timer1->isActive());
}

TEST_F(PowerPointColourTest, APressFramesItsCellWhiteUntilTheRelease) {
    open([](frmColorPalette& window) {
        const QImage& surface = window.Picture1->Surface();
        const QRgb frame = surface.pixel(kLayout.left, kLayout.top);
        // Cells lie one pixel apart. The first covers 3 to 26 across, so x = 27 hits the gap
        // between it and the next.
        QPoint gap(kLayout.left + kLayout.cellWidth, kLayout.top + 5);
        const QImage before = surface.copy();
        QTest::mousePress(window.Picture1, Qt::LeftButton, {}, gap);
        EXPECT_EQ(window.New_Color_Index, -1) << "between cells nothing happens";
        EXPECT_EQ(surface, before);
        QTest::mouseRelease(window.Picture1, Qt::LeftButton, {}, gap);

        const QPoint middle = cellMiddle(window, 9);
        QTest::mousePress(window.Picture1, Qt::LeftButton, {}, middle);
        // Cells count from 0 with eight in a row, so 9 is the second cell of the second row. Its
        // frame starts at 3 + 25 = 28 both ways.
        const int32_t left = kLayout.left + (kLayout.cellWidth + 1);
        const int32_t top = kLayout.top + kLayout.cellHeight + 1;
        EXPECT_EQ(surface.pixel(left, top), 0xFFFFFFFFu) << "the pressed cell's frame";
        EXPECT_EQ(window.New_Color_Index, 9);
        EXPECT_TRUE(window.SSPanel1[2]->isEnabled());
        window.grab().save("/tmp/shots/color-palette-pressed.png");
        QTest::mouseRelease(window.Picture1, Qt::LeftButton, {}, middle);
        EXPECT_EQ(surface.pixel(left, top), frame);
        window.Command1[1]->click();
    });
}

TEST_F(PowerPointColourTest, OnlyOkWithAnotherColourWritesItAndRedraws) {
    const struct {
        const char* name;
        int32_t pick;  // -1 none
        const char* close;
        int32_t colour;
    } cases[] = {
        {"Ok without a pick", -1, "ok", 3},
        {"Ok with the same colour", 3, "ok", 3},
        {"Cancel after a pick", 9, "cancel", 3},
        {"the close box after a pick", 9, "close", 3},
        {"Ok with another colour", 9, "ok", 9},
    };
    for (const auto& c : cases) {
        // Each case starts from colour 3, a cleared modified flag and an undo kind of 2, so that a
        // change made by one case cannot pass for the result of the next.
        SETPOWERPOINTCOLORINDEX(kTerminal, 3);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        shell::ClearPendingCalls();
        Program().tables.UndoCaptions.currentKind = 2;
        // Taken after the resets, which would otherwise show up as differences.
        const auto before = dump();
        open([&c](frmColorPalette& window) {
            if (c.pick >= 0) press(window, c.pick);
            if (std::string(c.close) == "ok") window.Command1[0]->click();
            else if (std::string(c.close) == "cancel") window.Command1[1]->click();
            else window.close();
        });
        EXPECT_EQ(GETPOWERPOINTCOLORINDEX(kTerminal), c.colour) << c.name;
        const bool changed = c.colour != 3;
        EXPECT_EQ(paneRedrawn(), changed) << c.name;
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, changed ? 0 : 2) << c.name << ": a change ends undo";
        // The argument 0 above clears the flag; 2 here only asks for it.
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), changed ? 1 : 0) << c.name;
        if (!changed) {
            // Where nothing was to change, the whole dumped state is compared, not just the
            // colour.
            EXPECT_EQ(difference(before), "") << c.name;
        }
    }
}

TEST_F(PowerPointColourTest, ACellWithoutAPowerPointChangesNothing) {
    const auto before = dump();
    markPane();
    // No power point lies in this cell, so the call must return without opening the palette at
    // all.
    withoutWindow([] { editing::SelectPowerPointColor(10, 1, 10); });
    EXPECT_EQ(difference(before), "");
    EXPECT_FALSE(paneRedrawn());
}

} // namespace
