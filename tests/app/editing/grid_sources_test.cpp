// Transformers and power points in the grid: the place test, drags of a
// transformer through the real pane, and the context commands that turn and
// delete a transformer or remove a power-point set.

#include "app/editing/grid_sources.h"

#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>

#include <array>
#include <vector>

namespace {

using shell::PendingCalls;
using shell::Program;
using testing_support::InputStep;
using namespace platform::user;
using Cell = std::array<int32_t, 3>;

// Runs on the design-input harness with empty transformer and power-point arrays. A transformer is
// known by the middle of its three cells, which is the cell its record holds. The cells lie one
// rung apart on side 1 and one column apart on side 0.
class GridSourcesTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // Every rung of the ladder in view, nothing to scroll.
        m_window->picwindow[3]->setGeometry(0, 150, 900, 1000);
        pane()->setGeometry(0, 0, 880, 980);
        // A range of 0 to 0 gives the bars no room to move, so a point found over a cell stays
        // over it during a drag.
        for (QScrollBar* bar : {m_window->HScrollWindow[0], m_window->VScrollWindow[0]}) bar->setRange(0, 0);
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        SIZEPOWERPOINTARRAY(0);
        SIZEXFMRARRAY(0);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }

    // A transformer of type 4 with its middle cell where asked: vertical
    // cells on side 1, horizontal ones on side 0.
    static void placeTransformer(const Cell& middle) {
        int32_t rung = 0, column = 0;
        const bool vertical = middle[1] == 1;
        // SETXFMR takes the first end cell, so the middle is stepped back by one: middle {3, 1, 3}
        // passes rung 2 and column 3, middle {3, 0, 3} passes rung 3 and column 2.
        ASSERT_EQ(SETXFMR(4, 0, 0, vertical ? middle[0] - 1 : middle[0], vertical ? 0 : 1,
                          vertical ? middle[2] : middle[2] - 1, 0, 0, &rung, &column),
                  0);
        // The upper bound is the number of the transformer just added. A failed ASSERT here leaves
        // only this helper, and the calling test goes on.
        ASSERT_EQ(middleOf(GETUBXFMR()), middle);
        shell::RedrawDiagram();
    }
    static Cell middleOf(int32_t transformer) {
        Xfmr record{};
        ACCESSXFMRSTRUCTURE(transformer, &record, 0);
        return {record.rung, record.side, record.column};
    }
    static Cell pointCell(int32_t entry) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(entry, &point);
        return {point.rung, point.side, point.column};
    }
    static int32_t symbolAt(const Cell& cell) { return GETLADINDEXSYMBOLPTR(cell[0], cell[1], cell[2]); }
    static int32_t enabledAt(const Cell& cell) {
        LadIndexCell record{};
        GETLADINDEX(cell[0], cell[1], cell[2], &record);
        return record.enabled;
    }

    // A point over the symbol, power-point or transformer area of the cell,
    // inside the pane's margin, where a drag does not scroll.
    QPoint pointOnCell(const Cell& cell) const {
        const int inside = GETDISPLAYOVERLAPSIZE(0) + 2;
        for (int y = inside; y < pane()->height() - inside; y += 3) {
            for (int x = inside; x < pane()->width() - inside; x += 3) {
                const std::array<int32_t, 4> part = partAt({x, y});
                // Which area a cell offers depends on what it holds, so all three are accepted: a
                // drag target may be empty or belong to the transformer itself.
                const bool wanted = part[3] == 1 || part[3] == 10 || part[3] == 11;
                if (wanted && part[0] == cell[0] && part[1] == cell[1] && part[2] == cell[2]) return {x, y};
            }
        }
        // ADD_FAILURE marks the test as failed without ending it, so the caller goes on with point
        // (0, 0).
        ADD_FAILURE() << "no point over cell " << cell[0] << ", " << cell[1] << ", " << cell[2];
        return {};
    }

    // Drags the first transformer from its middle cell to the point of the
    // pane, the button held there for the given reads; the pointers the
    // drag's passes left, each seen at the start of the next turn while the
    // drag holds the transformer (its middle cell disabled).
    std::vector<Qt::CursorShape> dragTransformerTo(const Cell& middle, QPoint to, int reads = 3) {
        // The press must land on part 11, the transformer's own area, for the drag to take hold of
        // it.
        const CellPart from = findPart(11, middle);
        std::vector<Qt::CursorShape> pointers;
        // The hook stands in for the event pump and so has to pump events itself, after it has
        // noted the pointer left by the pass before. It looks at transformer 1 only, so the
        // dragged one must be the first.
        Program().seams.ProcessEvents = [this, &pointers] {
            if (enabledAt(middleOf(1)) == 0) pointers.push_back(pane()->cursor().shape());
            QCoreApplication::processEvents();
        };
        // The button is down in both steps: two reads at the start, then the given number at the
        // target. More reads mean more passes of the drag, which the scrolling test needs.
        play({{1, {}, pane(), from.point, 2}, {1, {}, pane(), to, reads}});
        tickThroughScript();
        // The hook refers to the local vector, so it has to be removed before this function
        // returns.
        Program().seams.ProcessEvents = nullptr;
        m_input.reset();
        return pointers;
    }
    std::vector<Qt::CursorShape> dragTransformer(const Cell& middle, const Cell& target) {
        return dragTransformerTo(middle, pointOnCell(target));
    }
};

TEST_F(GridSourcesTest, ATransformerPlaceIsFreeOfAllButItsOwnCells) {
    const Cell middle{3, 1, 3};
    struct Case {
        const char* name;
        Cell target;
        std::vector<std::pair<Cell, int32_t>> others;  // cells and their codes
        int32_t expected;
    };
    // The target {3, 1, 5} covers rungs 2 to 4 of column 5, and {5, 0, 3} covers columns 2 to 4 of
    // rung 5. End cells on the other side count by direction: beside the upper end -2 blocks and
    // -3 does not, beside the left end it is the reverse. One rung over itself needs rungs 3 to 5
    // of column 3, of which 3 and 4 are its own and 5 is empty.
    const Case cases[] = {
        {"an empty place", {3, 1, 5}, {}, 1},
        {"one rung over itself", {4, 1, 3}, {}, 1},
        {"the target holds a symbol", {3, 1, 5}, {{{3, 1, 5}, 7}}, 0},
        {"an end cell holds a wire", {3, 1, 5}, {{{2, 1, 5}, -1}}, 0},
        {"a labelled middle cell beside the upper end", {3, 1, 5}, {{{3, 0, 5}, 4}}, 0},
        {"a middle cell of type 6 beside the lower end", {3, 1, 5}, {{{4, 0, 5}, 6}}, 0},
        {"a first end cell beside the upper end", {3, 1, 5}, {{{3, 0, 5}, -2}}, 0},
        {"a last end cell beside it stands aside", {3, 1, 5}, {{{3, 0, 5}, -3}}, 1},
        {"side 0: a last end cell beside the left end", {5, 0, 3}, {{{5, 1, 2}, -3}}, 0},
        {"side 0: a first end cell there stands aside", {5, 0, 3}, {{{5, 1, 2}, -2}}, 1},
        {"side 0: a middle cell beside the right end", {5, 0, 3}, {{{5, 1, 3}, 5}}, 0},
    };
    for (const Case& c : cases) {
        // Sizing the grid again drops the symbols of the case before. Otherwise the 7 put at {3,
        // 1, 5} would still block the later case that expects this place to be free.
        SIZELADINDEXARRAY(6, 6);
        // The transformer exists only as its three cell codes, with no record behind them: the
        // first end on rung 2, the middle on rung 3 and the last end on rung 4.
        testing_support::putSymbol(2, 1, 3, -2);
        testing_support::putSymbol(3, 1, 3, 4);
        testing_support::putSymbol(4, 1, 3, -3);
        for (const auto& [cell, code] : c.others) testing_support::putSymbol(cell[0], cell[1], cell[2], code);
        EXPECT_EQ(editing::IsTransformerPlaceFree(c.target[0], c.target[1], c.target[2], middle[0], middle[1],
                                                  middle[2]),
                  c.expected)
            << c.name;
    }
}

TEST_F(GridSourcesTest, ATransformerDraggedOneRungDownTakesItsCellsAndSecondaryPoints) {
    placeTransformer({3, 1, 3});
    // Read before the drag: the secondary points are three entries in a row from this index, and
    // the same entries must later lie on rungs 3, 4 and 5.
    const int32_t first = [] {
        Xfmr record{};
        ACCESSXFMRSTRUCTURE(1, &record, 0);
        return record.firstSecondary;
    }();
    const int32_t middleCode = symbolAt({3, 1, 3});
    // The old cells are rungs 2 to 4 and the new ones 3 to 5, so rungs 3 and 4 change their role
    // in place and only rung 2 becomes empty.
    dragTransformer({3, 1, 3}, {4, 1, 3});
    EXPECT_EQ(middleOf(1), (Cell{4, 1, 3}));
    const std::array<Cell, 3> cells = {Cell{3, 1, 3}, Cell{4, 1, 3}, Cell{5, 1, 3}};
    EXPECT_EQ(symbolAt(cells[0]), -2);
    EXPECT_EQ(symbolAt(cells[1]), middleCode);
    EXPECT_EQ(symbolAt(cells[2]), -3);
    EXPECT_EQ(symbolAt({2, 1, 3}), 0) << "the old upper cell is free";
    // A transformer at rest has its middle cell enabled and both ends disabled. During a drag the
    // middle is disabled too, so the 1 also shows that the drag has let go.
    EXPECT_EQ(std::vector<int32_t>({enabledAt(cells[0]), enabledAt(cells[1]), enabledAt(cells[2])}),
              std::vector<int32_t>({0, 1, 0}));
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(pointCell(first + i), cells[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo is cleared";
}

TEST_F(GridSourcesTest, ATransformerIsRefusedWhereItsCellsWouldLeaveTheGrid) {
    struct Case {
        const char* name;
        Cell middle;
        Cell target;
    };
    // Each target would put one end outside the 6 by 6 grid: a middle on rung 1 needs rung 0, one
    // on rung 6 needs rung 7, and columns work the same way.
    const Case cases[] = {
        {"vertical on rung 1", {3, 1, 3}, {1, 1, 3}},
        {"vertical on the last rung", {3, 1, 3}, {6, 1, 3}},
        {"horizontal in column 1", {3, 0, 3}, {3, 0, 1}},
        {"horizontal in the last column", {3, 0, 3}, {3, 0, 6}},
    };
    for (const Case& c : cases) {
        // The arrays are emptied for each case because the drag and the checks look at transformer
        // 1. With the old one still there, the new transformer would get the next number.
        SIZEXFMRARRAY(0);
        SIZEPOWERPOINTARRAY(0);
        SIZELADINDEXARRAY(6, 6);
        shell::RedrawDiagram();
        placeTransformer(c.middle);
        const std::vector<Qt::CursorShape> pointers = dragTransformer(c.middle, c.target);
        // An empty list means the drag never took hold of the transformer. It has to stop the
        // test, since back() on an empty vector is undefined.
        ASSERT_FALSE(pointers.empty()) << c.name;
        // Earlier passes may still have been over the start, so only the last pointer is taken as
        // the one for the target.
        EXPECT_EQ(pointers.back(), Qt::ForbiddenCursor) << c.name;
        EXPECT_EQ(middleOf(1), c.middle) << c.name;
    }
}

TEST_F(GridSourcesTest, ATransformerHeldPastThePanesBottomEdgeScrollsThePaneAndFollowsThePointer) {
    // With 40 rungs the ladder is taller than the reduced pane, so there is something to scroll
    // to.
    SIZELADINDEXARRAY(40, 6);
    m_window->picwindow[3]->setGeometry(0, 150, 700, 500);
    pane()->setGeometry(0, 0, 680, 480);
    QScrollBar* bar = m_window->VScrollWindow[0];
    // The fixture fixed the range at 0, which would keep the bar from moving at all.
    bar->setMaximum(3000);
    bar->setValue(0);
    shell::RedrawDiagram();
    placeTransformer({3, 1, 3});
    // The transformer's own x is kept, so the pointer moves straight down and stays in column 3.
    const int x = findPart(11, Cell{3, 1, 3}).point.x();
    int32_t side = 0;
    // Taken before anything scrolls: the last rung above the pane's lower margin. Ending below it
    // is possible only if the pane scrolled.
    const int32_t lastRungInView = GETRUNGFROMY(0, pane()->height() - GETDISPLAYOVERLAPSIZE(0) - 1, 0, &side);
    // The transformer starts on rung 3, which must be in view, or its final place below the view
    // would prove nothing.
    ASSERT_GE(lastRungInView, 3);

    // Past the edge the cursor is put back on the edge pixel, where each pass scrolls a little.
    dragTransformerTo({3, 1, 3}, {x, pane()->height() + 10}, 50);
    EXPECT_GT(bar->value(), 0) << "the pane scrolled down";
    EXPECT_GT(middleOf(1)[0], lastRungInView) << "the transformer went below the rungs first in view";
    EXPECT_EQ(enabledAt(middleOf(1)), 1);
}

TEST_F(GridSourcesTest, RotateAndDeleteActOnTheMiddleCellFromAnyCellOfTheTransformer) {
    // The middle comes first, then the upper and the lower end. For an end cell the commands have
    // to find the middle themselves.
    for (const Cell& pressed : {Cell{3, 1, 3}, Cell{2, 1, 3}, Cell{4, 1, 3}}) {
        SIZEXFMRARRAY(0);
        SIZEPOWERPOINTARRAY(0);
        SIZELADINDEXARRAY(6, 6);
        // One supply goes in before the transformer and one after it. Deleting the transformer
        // takes its own points out from between them, so the supply on rung 6 must end as set 2.
        ASSERT_EQ(testing_support::putPowerPoints({1, 1, 1}, {1, 1, 2}), 0);
        placeTransformer({3, 1, 3});
        ASSERT_EQ(testing_support::putPowerPoints({6, 1, 1}, {6, 1, 2}), 0);
        Xfmr before{};
        ACCESSXFMRSTRUCTURE(1, &before, 0);
        // Emptied here so that the check after the rotation sees only calls the rotation itself
        // would leave.
        shell::ClearPendingCalls();
        editing::RotateTransformer(pressed[0], pressed[1], pressed[2]);
        Xfmr turned{};
        ACCESSXFMRSTRUCTURE(1, &turned, 0);
        EXPECT_NE(turned.rotated, before.rotated) << pressed[0];
        EXPECT_EQ(PendingCalls(), std::vector<std::string>{});
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo is cleared";

        editing::DeleteTransformer(pressed[0], pressed[1], pressed[2]);
        EXPECT_EQ(GETUBXFMR(), 0) << pressed[0];
        EXPECT_EQ(symbolAt({3, 1, 3}), 0) << pressed[0];
        int32_t entry = 0, set = 0, terminal = 0;
        GETPOWERPOINTNUMBER(6, 1, 1, &entry, &set, &terminal);
        EXPECT_EQ(set, 2) << "the later supply moved down";
    }
}

TEST_F(GridSourcesTest, RemovingAPowerPointSetAsksFirst) {
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 1}, {2, 1, 2}), 0);
    // The answer is queued first because the question is asked and answered inside the call below.
    m_messages.answerNext(IDNO);
    // The set is named by its second point, yet both of its cells must become empty once the
    // answer is Yes.
    editing::RemovePowerPointSet(2, 1, 2);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "Are you sure you want to remove this power point set?");
    // MB_DEFBUTTON2 makes No the default, so pressing Enter without reading keeps the set.
    EXPECT_EQ(m_messages.requests()[0].style, static_cast<uint32_t>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(symbolAt({2, 1, 1}), 1) << "No keeps the set";
    m_messages.answerNext(IDYES);
    editing::RemovePowerPointSet(2, 1, 2);
    EXPECT_EQ(symbolAt({2, 1, 1}), 0);
    EXPECT_EQ(symbolAt({2, 1, 2}), 0);
}

} // namespace
