/*
 * Checks the window that picks the power flow colours of a transformer's three secondary
 * terminals. A test places one transformer, opens the window from one of its cells, presses
 * palette cells and closes it with Ok, Cancel or the close box. It then reads the colours back
 * from the three consecutive power points that start at firstSecondary. Ok stores and redraws,
 * while the other ways out leave both the colours and the pane alone.
 */
#include "app/forms/editing/frmXfmrColorPalette.h"

#include "app/editing/placed_symbol_edits.h"
#include "app/editing/symbol_dialogs.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/palette_box.h"
#include "app/forms/editing/transformer_pictures.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using placed_symbol_fixture::PlacedSymbolDialogTest;

// The helpers count on a single transformer in the diagram, because place reads back record 1.
class TransformerColourTest : public PlacedSymbolDialogTest {
public:
    // A transformer of the type in column cells; its secondary terminals get colours 1, 2, 3.
    Xfmr place(int32_t type, int32_t winding = 0) {
        int32_t rung = 0, column = 0;
        EXPECT_EQ(SETXFMR(type, winding, 1, 2, 1, 2, 0, 0, &rung, &column), 0);
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        // Three different start colours, so that a swapped or overwritten terminal can be told
        // from an untouched one.
        for (int32_t k = 0; k < 3; ++k) SETPOWERPOINTCOLORINDEX(transformer.firstSecondary + k, k + 1);
        // Drops the calls that placing the transformer may have queued, so they cannot mix with
        // those of the window.
        shell::ClearPendingCalls();
        return transformer;
    }
    static std::array<int32_t, 3> colours(const Xfmr& transformer) {
        const int32_t first = transformer.firstSecondary;
        return {GETPOWERPOINTCOLORINDEX(first), GETPOWERPOINTCOLORINDEX(first + 1), GETPOWERPOINTCOLORINDEX(first + 2)};
    }
    void open(const editing::CellPlace& cell, const std::function<void(frmXfmrColorPalette&)>& action) {
        markPane();
        whileShown<frmXfmrColorPalette>(
            [cell] { editing::SelectTransformerColor(cell.rung, cell.side, cell.column); }, action);
    }
    // Presses and releases the middle of cell n of palette i.
    static void pick(frmXfmrColorPalette& window, int32_t i, int32_t n) {
        // These arguments must give the layout the window itself uses, or the press lands on
        // another colour.
        const shell::PaletteLayout layout = PowerFlowPaletteLayout(15, 15, 12);
        const int32_t x = layout.left + (n % 8) * (layout.cellWidth + 1) + layout.cellWidth / 2;
        const int32_t y = layout.top + (n / 8) * (layout.cellHeight + 1) + layout.cellHeight / 2;
        QTest::mousePress(window.Picture1[i], Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(window.Picture1[i], Qt::LeftButton, {}, QPoint(x, y));
    }
};

TEST_F(TransformerColourTest, OkWritesAllThreeColoursAndRedrawsFromAnyOfItsCells) {
    const Xfmr transformer = place(6);
    // The window may be opened from any cell the transformer covers, and each has to lead to the
    // same three terminals.
    for (const editing::CellPlace& cell : editing::TransformerCells(transformer)) {
        // The pass before left colour 12 on the third terminal, so without this reset a later pass
        // could succeed without writing anything.
        for (int32_t k = 0; k < 3; ++k) SETPOWERPOINTCOLORINDEX(transformer.firstSecondary + k, k + 1);
        open(cell, [](frmXfmrColorPalette& window) {
            EXPECT_EQ(window.windowTitle(), "Transformer Power Flow Color Selection");
            EXPECT_TRUE(window.Picture3[1]->isVisible());
            pick(window, 2, 12);
            // A pick enables the panel of its own palette; the panel of an untouched palette stays
            // disabled.
            EXPECT_TRUE(window.SSPanel2[2]->isEnabled());
            EXPECT_FALSE(window.SSPanel2[0]->isEnabled());
            window.grab().save("/tmp/shots/transformer-colors.png");
            window.Command1[0]->click();
        });
        EXPECT_EQ(colours(transformer), (std::array<int32_t, 3>{1, 2, 12})) << cell.rung;
        EXPECT_TRUE(paneRedrawn());
    }
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    open(editing::TransformerCells(transformer)[1], [](frmXfmrColorPalette& window) { window.Command1[0]->click(); });
    EXPECT_TRUE(paneRedrawn()) << "Ok redraws also when nothing was picked";
}

// With no middle wire there is nothing to pick for the second terminal. Ok must still leave its
// colour at 2, so picking 14 in the first palette gives 14, 2, 3.
TEST_F(TransformerColourTest, ATwoWireTransformerHidesTheMiddlePaletteAndKeepsItsColour) {
    const Xfmr transformer = place(4, 2);
    open({transformer.rung, transformer.side, transformer.column}, [](frmXfmrColorPalette& window) {
        EXPECT_FALSE(window.Picture3[1]->isVisible());
        EXPECT_TRUE(window.Picture3[0]->isVisible());
        EXPECT_TRUE(window.Picture3[2]->isVisible());
        pick(window, 0, 14);
        window.grab().save("/tmp/shots/transformer-colors-two-wire.png");
        window.Command1[0]->click();
    });
    EXPECT_EQ(colours(transformer), (std::array<int32_t, 3>{14, 2, 3}));
}

TEST_F(TransformerColourTest, ThePicturesAreTheWindingsInTheScreensColours) {
    const Xfmr transformer = place(5, 1);
    open({transformer.rung, transformer.side, transformer.column}, [](frmXfmrColorPalette& window) {
        const int32_t background = shell::Program().ColorSchemes[0].colors[29];
        const int32_t wire = shell::Program().ColorSchemes[0].colors[45];
        for (const auto& [k, bitmap] : {std::pair{0, 4}, std::pair{1, 6}}) {
            QImage expected = TransformerPicture(bitmap);
            // The expected picture goes through the same recolouring with the scheme's background
            // and wire colours, so the comparison is exact to the pixel.
            RecolourPicture(expected, background, wire);
            EXPECT_EQ(window.picLoadPicture[k]->Surface(), expected) << bitmap;
            EXPECT_TRUE(window.picLoadPicture[k]->isVisible());
        }
        const QRect primary = window.picLoadPicture[0]->geometry();
        // The primary picture is centred in the frame, with 278 as its width.
        EXPECT_EQ(primary.left(), (window.SSFrame1->width() - 278) / 2);
        EXPECT_EQ(primary.top(), 25);
        // QRect::bottom() is the last row inside the rectangle, so adding 2 leaves one free row
        // between the pictures.
        EXPECT_EQ(window.picLoadPicture[1]->pos(), QPoint(primary.left() - 4, primary.bottom() + 2));
        window.Command1[1]->click();
    });
}

// Unlike the connecting lines window, this one does not redraw the diagram when it is cancelled.
TEST_F(TransformerColourTest, CancelAndTheCloseBoxWriteNothingAndDoNotRedraw) {
    const Xfmr transformer = place(6);
    for (const bool closeBox : {false, true}) {
        const auto before = dump();
        open({transformer.rung, transformer.side, transformer.column}, [closeBox](frmXfmrColorPalette& window) {
            pick(window, 0, 9);
            if (closeBox) window.close(); else window.Command1[1]->click();
        });
        EXPECT_EQ(colours(transformer), (std::array<int32_t, 3>{1, 2, 3}));
        EXPECT_FALSE(paneRedrawn());
        EXPECT_EQ(difference(before), "");
    }
}

TEST_F(TransformerColourTest, ACellOfNoTransformerChangesNothing) {
    place(6);
    const auto before = dump();
    markPane();
    // A transformer does exist, but not at this cell, so the call has to return without opening a
    // window.
    withoutWindow([] { editing::SelectTransformerColor(10, 1, 10); });
    EXPECT_EQ(difference(before), "");
    EXPECT_FALSE(paneRedrawn());
}

} // namespace
