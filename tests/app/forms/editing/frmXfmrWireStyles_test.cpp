/*
 * Drives the transformer wire style window against a diagram in the engine: a transformer is
 * placed and its three cells styled, the window is opened on the first cell, and the outcome is
 * read while it is shown or from the cells after it closes. place must run before styleCells,
 * since the cells are found from the transformer it returns, and open marks the pane so that a
 * later paneRedrawn reports on that opening. The action given to open has to close the window
 * itself: Command1[0] stores the styles, while Command1[1] and the close box leave the diagram as
 * it was.
 */
#include "app/forms/editing/frmXfmrWireStyles.h"

#include "app/editing/placed_symbol_edits.h"
#include "app/editing/symbol_dialogs.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/transformer_pictures.h"
#include "platform/gdi/basics.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using placed_symbol_fixture::PlacedSymbolDialogTest;

class TransformerWireStylesTest : public PlacedSymbolDialogTest {
public:
    // A transformer of the type in rung cells (side 1) or column cells (side 0), turned when asked.
    Xfmr place(int32_t type, int32_t side, bool rotated, int32_t winding = 0) {
        // The tables are emptied first, so the transformer placed here is number 1, the index read
        // below, even when a test calls place several times.
        SIZEXFMRARRAY(0);
        SIZEPOWERPOINTARRAY(0);
        SIZELADINDEXARRAY(12, 12);
        int32_t rung = 0, column = 0;
        EXPECT_EQ(SETXFMR(type, winding, 2, 3, side == 1 ? 0 : 1, 3, 0, 0, &rung, &column), 0);
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        EXPECT_EQ(transformer.side, side);
        if (rotated) ROTATEXFMR(transformer.rung, transformer.side, transformer.column);
        // Read again because turning may rewrite the stored record, and the cells are looked up
        // from this copy.
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        // Placing has effects of its own, so the modified flag and the pending calls are cleared
        // last.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        shell::ClearPendingCalls();
        return transformer;
    }
    // Styles 7 and 8 in the first cell, 9 and 10 in the middle one, 11 and 12 in the last.
    static void styleCells(const Xfmr& transformer) {
        uint8_t style = 7;
        for (const editing::CellPlace& place : editing::TransformerCells(transformer)) {
            // The stored cell is read before it is written, since SETLADINDEX takes a whole cell
            // and a blank one would lose what placing put there.
            LadIndexCell cell = at(place);
            cell.wireStyles[4] = style++;
            cell.wireStyles[5] = style++;
            SETLADINDEX(place.rung, place.side, place.column, &cell);
        }
    }
    static LadIndexCell at(const editing::CellPlace& place) {
        LadIndexCell cell{};
        GETLADINDEX(place.rung, place.side, place.column, &cell);
        return cell;
    }
    void open(const Xfmr& transformer, const std::function<void(frmXfmrWireStyles&)>& action) {
        markPane();
        const editing::CellPlace cell = editing::TransformerCells(transformer)[0];
        whileShown<frmXfmrWireStyles>([cell] { editing::ShowXfmrWireStyles(cell.rung, cell.side, cell.column); },
                                      action);
    }
    // Must run while the window is on screen, as isVisible is false for the children of a closed
    // window. It also expects a list and its line picture to be shown or hidden together.
    static std::vector<int32_t> shownLists(const frmXfmrWireStyles& window) {
        std::vector<int32_t> shown;
        for (int32_t k = 0; k < 6; ++k) {
            EXPECT_EQ(window.picLine[k]->isVisible(), window.picComboWireStyle[k]->isVisible()) << k;
            if (window.picComboWireStyle[k]->isVisible()) shown.push_back(k);
        }
        return shown;
    }
    static void choose(QComboBox& list, int32_t style) {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand. A style missing from the list gives index -1, which clears the
        // selection.
        const int index = list.findData(style);
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
};

TEST_F(TransformerWireStylesTest, EveryWayATransformerLiesShowsItsListsPicturesAndWires) {
    using Lists = std::vector<int32_t>;
    // Type 6 shows six lists, type 5 lacks list 2 and type 4 lacks lists 2 and 3. The turn follows
    // side and rotation: side 1 gives 90, or 270 when rotated; side 0 gives 0, or 180.
    const struct {
        const char* name;
        int32_t type;
        int32_t side;
        bool rotated;
        Lists lists;
        int32_t turn;
    } cases[] = {
        {"A", 6, 1, true, {0, 1, 2, 3, 4, 5}, 270},     {"B", 6, 1, false, {0, 1, 2, 3, 4, 5}, 90},
        {"C", 6, 0, true, {0, 1, 2, 3, 4, 5}, 180},     {"D", 6, 0, false, {0, 1, 2, 3, 4, 5}, 0},
        {"A-centre-tap", 5, 1, true, {0, 1, 3, 4, 5}, 270}, {"B-centre-tap", 5, 1, false, {0, 1, 3, 4, 5}, 90},
        {"C-centre-tap", 5, 0, true, {0, 1, 3, 4, 5}, 180}, {"D-two-wire", 4, 0, false, {0, 1, 4, 5}, 0},
        {"A-two-wire", 4, 1, true, {0, 1, 4, 5}, 270},
    };
    for (const auto& c : cases) {
        const Xfmr transformer = place(c.type, c.side, c.rotated);
        styleCells(transformer);
        open(transformer, [&c](frmXfmrWireStyles& window) {
            EXPECT_EQ(shownLists(window), c.lists) << c.name;
            const std::array<int32_t, 2> bitmaps = {PrimaryPictureOf(c.type, 0), SecondaryPictureOf(c.type)};
            for (size_t k = 0; k < 2; ++k) {
                // Turned first, then recoloured with scheme colours 29 and 45, and compared as a
                // whole image with what the window drew.
                QImage expected = TurnedPicture(TransformerPicture(bitmaps[k]), c.turn);
                RecolourPicture(expected, shell::Program().ColorSchemes[0].colors[29],
                                shell::Program().ColorSchemes[0].colors[45]);
                EXPECT_EQ(window.picLoadPicture[k]->Surface(), expected) << c.name << " picture " << k;
            }
            if (c.type == 5) {
                // styleCells left 9 in wireStyles[4] and 10 in wireStyles[5] of the middle cell,
                // so the value shown tells which of the two entries the list was filled from.
                EXPECT_EQ(window.comboWireStyles[3]->currentData().toInt(), c.rotated ? 9 : 10)
                    << c.name << ": the centre tap's style, in index 5 once the transformer is turned";
            }
            // A centre tap has no list 2, and once turned its box 3 lies exactly where the hidden
            // box 2 is.
            if (c.type == 5 && c.rotated) {
                EXPECT_EQ(window.picLine[3]->geometry(), window.picLine[2]->geometry()) << c.name;
                EXPECT_EQ(window.picComboWireStyle[3]->pos(), window.picComboWireStyle[2]->pos()) << c.name;
            }
            // Each shown list's wire is drawn in its style's colour where the case's lines begin.
            for (const int32_t k : c.lists) {
                // Styles 13 to 18 differ from the 7 to 12 already in the cells, so the pixel shows
                // the new choice: list 2 gets style 15, colour 0x0F0F.
                choose(*window.comboWireStyles[k], 13 + k);
                const WireBoxSegment& line = window.WireBoxSegments[static_cast<size_t>(k)][0];
                const QRgb colour = platform::gdi::toPixel(static_cast<platform::gdi::ColorRef>(styleColour(13 + k)));
                EXPECT_EQ(window.picLine[k]->Surface().pixel(line.x1, line.y1), colour) << c.name << " box " << k;
            }
            window.grab().save(QString("/tmp/shots/wire-styles-%1.png").arg(c.name));
            window.Command1[1]->click();
        });
    }
}

TEST_F(TransformerWireStylesTest, OkStoresTheChosenStylesInTheThreeCells) {
    const struct {
        const char* name;
        int32_t type;
        int32_t list2;  // 0: leave it empty
        int32_t list3;
        // Expected wireStyles[4] and wireStyles[5] of the middle cell. styleCells had put 9 and 10
        // there, so the zeros of the two-wire row mean that the old styles are cleared.
        uint8_t middle5, middle6;
    } cases[] = {
        {"two-wire: nothing in the middle cell", 4, 0, 0, 0, 0},
        {"centre tap: list 3 in both", 5, 0, 17, 17, 17},
        {"three phase, list 2 empty", 6, -1, 18, 18, 18},
        {"three phase, both chosen", 6, 16, 18, 16, 18},
    };
    for (const auto& c : cases) {
        const Xfmr transformer = place(c.type, 1, false);
        styleCells(transformer);
        const std::array<editing::CellPlace, 3> cells = editing::TransformerCells(transformer);
        const std::array<LadIndexCell, 3> before = {at(cells[0]), at(cells[1]), at(cells[2])};
        open(transformer, [&c](frmXfmrWireStyles& window) {
            choose(*window.comboWireStyles[0], 1);
            choose(*window.comboWireStyles[5], 21);
            if (c.list2 > 0) choose(*window.comboWireStyles[2], c.list2);
            // Index -1 deselects, so list 2 has no style to give and the 18 of list 3 is expected
            // in both entries of the middle cell.
            if (c.list2 < 0) window.comboWireStyles[2]->setCurrentIndex(-1);
            if (c.list3 > 0) choose(*window.comboWireStyles[3], c.list3);
            window.Command1[0]->click();
        });
        // Starts from the cells as they were, so the whole-cell comparison also catches a byte
        // changed by mistake: entry 5 of the first cell must still be 8 and entry 4 of the last
        // still 11.
        std::array<LadIndexCell, 3> expected = before;
        expected[0].wireStyles[4] = 1;
        expected[1].wireStyles[4] = c.middle5;
        expected[1].wireStyles[5] = c.middle6;
        expected[2].wireStyles[5] = 21;
        for (size_t n = 0; n < 3; ++n) {
            const LadIndexCell stored = at(cells[n]);
            EXPECT_EQ(std::memcmp(&stored, &expected[n], sizeof stored), 0) << c.name << " cell " << n;
        }
        EXPECT_TRUE(paneRedrawn()) << c.name;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1) << c.name;
    }
}

TEST_F(TransformerWireStylesTest, CancelAndTheCloseBoxChangeNothingAndDoNotRedraw) {
    const Xfmr transformer = place(6, 0, true);
    styleCells(transformer);
    // One transformer serves both passes, since neither may change it.
    for (const bool closeBox : {false, true}) {
        const auto before = dump();
        open(transformer, [closeBox](frmXfmrWireStyles& window) {
            choose(*window.comboWireStyles[1], 3);
            if (closeBox) window.close(); else window.Command1[1]->click();
        });
        EXPECT_EQ(difference(before), "") << closeBox;
        EXPECT_FALSE(paneRedrawn()) << closeBox;
    }
}

TEST_F(TransformerWireStylesTest, ACellOfNoTransformerChangesNothing) {
    place(6, 1, false);
    const auto before = dump();
    markPane();
    // Cell 11, 11 is away from the transformer, which was placed at 2, 3. withoutWindow fails the
    // test if a window opens all the same.
    withoutWindow([] { editing::ShowXfmrWireStyles(11, 1, 11); });
    EXPECT_EQ(difference(before), "");
    EXPECT_FALSE(paneRedrawn());
}

} // namespace
