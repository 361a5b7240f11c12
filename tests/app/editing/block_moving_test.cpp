// Dragging the highlighted block through the real pane with scripted input:
// what follows the cells, where the outline stops, a refused place and a
// press on its frame, and the block's own old cells.

#include "app/editing/block_moving.h"

#include "app/editing/assignments.h"
#include "app/editing/block_selection.h"
#include "app/editing/mouse_down.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/workbook_links.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using shell::Program;
using Cell = std::array<int32_t, 3>;

// Drags selected cells on the design pane, then checks the engine's cells, the relations, the
// workbook links and the highlight area. The helper middleOf() turns cells into pane points, and
// dragBlock() queues the mouse steps before it starts the drag. A block must be selected before
// dragBlock() is called, whereas MoveCellBlock() selects its own and the multi-cell symbol is
// picked up by the press itself. The highlight area is shared program state: it keeps its offset
// after a refused drop, and a second drag goes on from it.
class BlockMovingTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        SIZERUNGUSAGEARRAY();
        // Fills the library up to number 6, so symbols added by a test are numbered from 7 up. An
        // empty library would get "System 1" to "System 6"; one that already has six or more gets
        // none.
        while (GETUBLADSYMBOL() < 6) {
            testing_support::addLibrarySymbol("Default Library", "System " + std::to_string(GETUBLADSYMBOL() + 1), 1, 1);
        }
        // The window system's own mouse events would move the scripted cursor back to the press.
        Program().seams.ProcessEvents = [] {};
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        // A pane that shows every rung away from its edges, where a drag would scroll.
        m_window->picwindow[3]->setGeometry(0, 0, 1000, 1000);
        pane()->setGeometry(0, 0, 980, 980);
        // Done after the pane has its new size and before the redraw, so that the drawing is made
        // for the enlarged pane.
        shell::RecreateBitmapObject(0);
        shell::RedrawDiagram();
    }

    // Takes the cell's box from the engine for pane 0 instead of working it out, so the points
    // follow the current display and symbol sizes.
    static QPoint middleOf(const Cell& cell) {
        DisplayStructure display{};
        SymbolSizeStructure sizes{};
        GETDLLDISPLAYSTRUCTURE(&display, 0);
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
        PaneRect box{};
        GETSYMBOLBOXXY(&display, &sizes, cell[0], cell[1], cell[2], &box, 0, 0);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    // Gives 0 for an empty cell, -1 for a wire and otherwise the library number of the symbol.
    static int32_t at(const Cell& cell) { return GETLADINDEXSYMBOLPTR(cell[0], cell[1], cell[2]); }

    // Drags the highlighted block from one cell's middle to another's.
    void dragBlock(const Cell& from, const Cell& to) {
        // Queued first, because the drag has run to its end by the time DragHighlightedCells()
        // returns.
        play({{1, {}, pane(), middleOf(from), 2}, {1, {}, pane(), middleOf(to), 4}});
        editing::DragHighlightedCells(0, middleOf(from));
    }
    // A reference to the live area, so a value needed for comparison after a drag must be copied
    // beforehand, as outlineTop is further down.
    static const HighlightArea& area() { return Program().CurrentHighlightArea; }
};

// The block covers rungs 1 and 2, columns 2 and 3. Dropped two rungs lower, the coil goes from
// rung 1 to 3 and the contact from 2 to 4.
TEST_F(BlockMovingTest, TwoRungsDownTheCellsTheirRelationsAndTheSelectedObjectFollow) {
    const int32_t coil = testing_support::addLibrarySymbol("Default Library", "Coil", 7, 7);
    const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
    testing_support::putSymbol(1, 1, 2, coil);
    testing_support::putSymbol(2, 1, 2, contact);
    editing::CreateAssignments(1, 1, 2, {LadAssignment{2, 1, 2, 24, 0, {}, 0, 0}});
    // The object's corner lies in a cell that is part of the block but holds no symbol.
    const PanePoint objectCorner{middleOf({1, 1, 3}).x(), middleOf({1, 1, 3}).y()};
    const int32_t object = testing_support::addDrawingObject(3, objectCorner.x, objectCorner.y, objectCorner.x + 20,
                                                             objectCorner.y + 20);
    ASSERT_TRUE(editing::SelectCellBlock(1, 1, 2, 2, 1, 3));
    SETDRAWINGOBJECTSTATUS(0, object, tr10::kObjectSelectedWithHandles);
    DrawingObject before{};
    GETDRAWINGOBJECTSTRUCTURE(0, object, &before);
    documents::DocumentTextControl& workbook = testing_support::workbookControl();
    // The data comes in groups of five numbers, with the rung second and the column third. Thus
    // 7,1,2 becomes 7,3,2 and 10,2,2 becomes 10,4,2, while 10,5,5 lies outside the block and
    // stays.
    testing_support::appendLink(workbook, "block",
                                testing_support::actionLinkData("7,1,2,1,0,10,2,2,1,2,10,5,5,1,1"));

    dragBlock({1, 1, 2}, {3, 1, 2});
    EXPECT_EQ(at({3, 1, 2}), coil);
    EXPECT_EQ(at({4, 1, 2}), contact);
    EXPECT_EQ(at({1, 1, 2}), 0);
    LadAssignment record{};
    // Looked up by the child's new position, so the record has to carry rung 4 for the check to
    // hold.
    GETLADASSIGNMENTSTRUCTURE(GETASSIGNMENTINDEXFROMCHILDPOSITION(4, 1, 2), &record);
    EXPECT_EQ((Cell{record.rung, record.side, record.column}), (Cell{4, 1, 2})) << "the relation follows";
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    DrawingObject after{};
    GETDRAWINGOBJECTSTRUCTURE(0, object, &after);
    // One rung to the next is the cell height less 1, and the drag covers two rungs. The column
    // did not change, so the horizontal value must be the same as before.
    EXPECT_EQ(after.values[1] - before.values[1], 2 * (GETDISPLAYCELLSIZEY(2) - 1)) << "the object at 100 %";
    EXPECT_EQ(after.values[0], before.values[0]);
    EXPECT_EQ(testing_support::fieldData(workbook),
              std::vector<QString>{testing_support::actionLinkData("7,3,2,1,0,10,4,2,1,2,10,5,5,1,1")})
        << "the workbook's groups of the block's symbols go along";
    EXPECT_EQ(area().firstRung, 3) << "the block stays selected where it went";
    // firstRung already includes the move, so after an accepted drop the offset is back at 0.
    EXPECT_EQ(area().rungMoveOffset, 0);
    EXPECT_EQ(shell::Program().tables.UndoCaptions.currentKind, 11) << "the move's undo point";
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    shell::RedrawDiagram();
    // Neither the picture nor the result of save() is checked, so a file that cannot be written
    // does not fail the test.
    pane()->grab().save("/tmp/shots/moved-block.png");
}

// The drag asks for one rung down and one column right. The rung part would push the lower wire to
// rung 7 and is dropped, while the column part still counts: 5,1,2 goes to 5,1,3 and 6,1,3 to
// 6,1,4.
TEST_F(BlockMovingTest, PastTheLastRungTheBlockStopsOnThatAxisOnly) {
    testing_support::putWire(5, 1, 2);
    testing_support::putWire(6, 1, 3);
    ASSERT_TRUE(editing::SelectCellBlock(5, 1, 2, 6, 1, 3));
    dragBlock({5, 1, 2}, {6, 1, 3});
    EXPECT_EQ(at({5, 1, 3}), -1) << "a column to the right, no rung down";
    EXPECT_EQ(at({6, 1, 4}), -1);
    EXPECT_EQ(area().firstRung, 5);
    EXPECT_EQ(area().firstColumn, 3);
}

// One occupied target is enough to refuse the whole block: 2,1,2 is free, but the second wire
// would land on 2,1,3, so neither moves.
TEST_F(BlockMovingTest, ARefusedPlaceMovesNothingAndAPressOnItsFrameDragsFromThere) {
    testing_support::putWire(1, 1, 2);
    testing_support::putWire(1, 1, 3);
    testing_support::putWire(2, 1, 3);  // outside the block, where it would land
    ASSERT_TRUE(editing::SelectCellBlock(1, 1, 2, 1, 1, 3));
    const int32_t outlineTop = area().outlineRects[0][1];
    // Cleared again after the wires and the selection, so that the read below speaks for the drag
    // alone.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    dragBlock({1, 1, 2}, {2, 1, 2});
    EXPECT_EQ(at({1, 1, 2}), -1) << "nothing moved";
    EXPECT_EQ(at({2, 1, 2}), 0);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "a refused move changes nothing";
    EXPECT_EQ(area().rungMoveOffset, 1) << "the frame keeps the refused place";
    EXPECT_EQ(area().outlineRects[0][1], outlineTop + GETDISPLAYCELLSIZEY(0) - 1);

    // A press inside the frame where it stayed drags the block on from there.
    const QPoint onFrame = middleOf({2, 1, 2});
    // The cells are still on rung 1, yet the hit test answers for rung 2, because it goes by the
    // frame with its kept offset.
    ASSERT_EQ(editing::HitTestHighlightArea(0, area(), onFrame, 0, 0), 2);
    play({{1, {}, pane(), onFrame, 2}, {1, {}, pane(), middleOf({2, 1, 5}), 4}});
    // The kept rung and the three columns of this drag add up: 1,1,2 lands on 2,1,5 and 1,1,3 on
    // 2,1,6.
    editing::PressOnHighlightedBlock(0, onFrame, 1, 2);
    EXPECT_EQ(at({2, 1, 5}), -1);
    EXPECT_EQ(at({2, 1, 6}), -1);
    EXPECT_EQ(at({1, 1, 2}), 0);
    EXPECT_EQ(at({2, 1, 3}), -1) << "the wire outside stays";
}

// The targets, columns 3 to 5, overlap the old columns 2 to 4. The block's own wires must not
// count as obstacles, and only column 2 ends up empty.
TEST_F(BlockMovingTest, ABlockMayLandOnItsOwnOldCells) {
    for (const int32_t column : {2, 3, 4}) testing_support::putWire(2, 1, column);
    ASSERT_TRUE(editing::SelectCellBlock(2, 1, 2, 2, 1, 4));
    documents::DocumentTextControl& workbook = testing_support::workbookControl();
    // Updating the links cell by cell could take the first group from column 2 to 3 and then on to
    // 4 when column 3 has its turn. Expected is 2 to 3 and 3 to 4.
    testing_support::appendLink(workbook, "row", testing_support::actionLinkData("10,2,2,1,0,10,2,3,1,2"));
    dragBlock({2, 1, 2}, {2, 1, 3});
    EXPECT_EQ(std::vector<int32_t>({at({2, 1, 2}), at({2, 1, 3}), at({2, 1, 4}), at({2, 1, 5})}),
              std::vector<int32_t>({0, -1, -1, -1}));
    EXPECT_EQ(testing_support::fieldData(workbook),
              std::vector<QString>{testing_support::actionLinkData("10,2,3,1,0,10,2,4,1,2")})
        << "each group moves once, also onto a cell the block still held";
}

TEST_F(BlockMovingTest, AMultiCellSymbolDraggedByItsBodyMovesWhole) {
    // This test needs a diagram of another size, so the cell index and the displays of both panes
    // are set again after the size changes.
    const DiagramSize size{8, 8};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(8, 8);
    for (const int32_t pane : {0, 1}) SETDISPLAYSTRUCTURE(pane, 1);
    const std::string strip = TRELLISANDE_DATA_FOLDER "/Terminal Strips/6 Position Terminal Strip.TIO";
    int32_t symbol = 0, firstRung = 0, firstColumn = 0;
    ASSERT_EQ(LOADMULTICELLSYMBOLDATAFILE(strip.c_str(), 2, 1, 1, &symbol, &firstRung, &firstColumn), 0);
    const auto partsOnRung = [](int32_t rung) {
        std::vector<int32_t> parts;
        for (int32_t column = 1; column <= 8; ++column) parts.push_back(GETLADINDEXSYMBOLPTR(rung, 1, column));
        return parts;
    };
    const std::vector<int32_t> firstRow = partsOnRung(firstRung);
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    const int32_t recordRung = record.firstRung;
    shell::RedrawDiagram();
    PaneRect outline{};
    GETMULTICELLSYMBOLOUTLINERECT(0, symbol, &outline);
    // Grabbed by the body, away from its text boxes, and dropped a rung lower.
    QPoint press;
    // A null point means that nothing has been found yet, so the first match ends both loops.
    for (int32_t y = outline.top; y <= outline.bottom && press.isNull(); ++y) {
        for (int32_t x = outline.left; x <= outline.right && press.isNull(); ++x) {
            if (GETMULTICELLSYMBOLIDFROMXY(0, x, y, 0, 0) == symbol &&
                GETMULTICELLSYMBOLTEXTBOXID(0, symbol, x, y, 0, 0) == 0) {
                press = QPoint(x, y);
            }
        }
    }
    ASSERT_FALSE(press.isNull());
    const QPoint drop = press + QPoint(0, GETDISPLAYCELLSIZEY(0) - 1);
    play({{1, {}, pane(), press, 2}, {1, {}, pane(), drop, 4}});
    // No block is selected beforehand: the press has to find the symbol and take all its cells
    // along.
    editing::DiagramMouseDown(0, press, 1, false);
    // The strip covers six rungs, firstRung to firstRung + 5, so one rung lower it reaches
    // firstRung + 6. The check expects the same parts there as the first rung held.
    EXPECT_EQ(partsOnRung(firstRung + 6), firstRow) << "its last rung went one further";
    EXPECT_EQ(partsOnRung(firstRung), std::vector<int32_t>(8, 0)) << "its first rung is free";
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    EXPECT_EQ(record.firstRung, recordRung + 1) << "the symbol's record moves with its cells";
}

// The first six arguments are the two corner cells, the last two the rungs and columns to move by.
// With 1 and 1, the wires at 2,1,2 and 2,1,3 go to 3,1,3 and 3,1,4, and the answer is 1.
TEST_F(BlockMovingTest, MoveCellBlockSelectsTheBlockBetweenTwoCellsAndGivesTheEnginesAnswer) {
    testing_support::putWire(2, 1, 2);
    testing_support::putWire(2, 1, 3);
    testing_support::putWire(4, 1, 3);
    EXPECT_EQ(editing::MoveCellBlock(2, 1, 2, 2, 1, 3, 1, 1), 1);
    EXPECT_EQ(std::vector<int32_t>({at({2, 1, 2}), at({3, 1, 3}), at({3, 1, 4})}), std::vector<int32_t>({0, -1, -1}));
    // Drops the selection left by the first move, so the second call starts without a highlighted
    // block.
    RESETALLHIGHLIGHTEDCELLS(&Program().CurrentHighlightArea);
    // One rung down, 3,1,3 would land on the wire at 4,1,3, so the answer is 0 and the block
    // stays.
    EXPECT_EQ(editing::MoveCellBlock(3, 1, 3, 3, 1, 4, 1, 0), 0) << "a wire sits where it would go";
    EXPECT_EQ(at({3, 1, 3}), -1);
}

} // namespace
