// What the help pane names under a resting cursor, through the real main
// window with the second pane on Active Help: the first pane's symbols,
// cells, texts, lines, drawing objects and block selection in their order,
// and the cursor hook's timer, which never keeps an event from its widget.

#include "app/documents/help/active_help.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/editing/block_selection.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/help_topics.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

namespace active_help_cursor_test {

using shell::Program;
using testing_support::HelpTopicName;
using Cell = std::array<int32_t, 3>;

// The topic shown before each rest: a rest that names nothing leaves it.
constexpr int32_t kTopicBefore = 1;
// Outline topics start at 4030 and add the object's kind. A rectangle is kind 3 (its selected
// topic 4060 + 3 is expected below as 4063), so this is 4033.
constexpr int32_t kRectangleOutline = 4030 + tr10::kObjectRectangle;

// Holds the main window with Active Help in the second pane, a recorder of the topics shown and
// one cell that the tests fill, cover or select. Nothing waits for real time: a test rests the
// cursor and fires the pane's timer itself.
class ActiveHelpCursorTest : public testing_support::DesignInputTest {
protected:
    // The split comes first because it moves pane 0, which is then put back. The arrays are
    // emptied before the redraw, so the cell found at the end belongs to a diagram without power
    // points or transformers.
    void SetUp() override {
        DesignInputTest::SetUp();
        m_window->SetSplitMode(1);
        m_window->ShowSecondPane(shell::kActiveHelpPane);
        // Pane 0 back where the fixture puts it, over what the split moved.
        m_window->picwindow[3]->setGeometry(0, 150, 700, 500);
        m_window->picwindow[3]->raise();
        pane()->setGeometry(0, 0, 680, 480);
        // A failed load returns from here with m_topics still empty. GoogleTest then skips the
        // test body but still runs TearDown, where resetting an empty optional does nothing.
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // Cells give symbols 1 to 6 other meanings: library symbols come after them.
        SIZELADSYMBOLARRAY(6, 0);
        SIZEPOWERPOINTARRAY(0);
        SIZEXFMRARRAY(0);
        shell::RedrawDiagram();
        // Holds the topic shown before each rest and each topic that the tests in this file
        // expect. A test that expects a further topic should add its id here.
        m_topics.emplace(std::vector<int32_t>{kTopicBefore, 1000, 1007, 2007, 3102, 3200, 3820, 3830, 3831, 3832,
                                              3833, 3834, 3773, kRectangleOutline, 4060 + tr10::kObjectRectangle});
        m_cell = findPart(tr10::kPartSymbol);
    }
    // Power switch, grid layer, drawing objects and highlighted cells are program-wide, so they
    // would carry over into the next test. They are reset here and not at the end of the tests
    // because a failed ASSERT leaves a test body early.
    void TearDown() override {
        m_topics.reset();
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        SETGLBDISPLAYGRIDLAYER(1);
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        editing::UnhighlightCells();
        m_window->SetSplitMode(0);
        DesignInputTest::TearDown();
    }

    QTimer& timer() const { return *m_window->Documents->timerActiveHelp; }
    // The order is rung, side, column, the same as in the LADINDEX calls and in the lambdas that
    // index c[0], c[1], c[2].
    Cell cell() const { return {m_cell.rung, m_cell.side, m_cell.column}; }

    // The topic shown after the cursor rests at the widget's point and the timer runs out.
    std::string restOn(QWidget* widget, QPoint point) {
        // Showing a known topic first makes "nothing named" visible: if the rest changes nothing,
        // last() still gives this topic and not the result of an earlier rest.
        documents::ShowActiveHelpTopic(kTopicBefore);
        const QPoint screen = widget->mapToGlobal(point);
        platform::user::setCursorPosition({screen.x(), screen.y()});
        // QTimer's timeout is a private signal that can't be emitted directly, so it is invoked by
        // name. On the same thread the call is direct: its slots have finished before the last
        // topic is read, and the 250 ms interval is never waited for.
        QMetaObject::invokeMethod(&timer(), "timeout");
        return m_topics->last();
    }
    std::string restOnPane(QPoint point) { return restOn(pane(), point); }
    std::optional<testing_support::ShownHelpTopics> m_topics;
    CellPart m_cell;
};

// Every case uses the same cell: fill it, redraw, find the part's point, rest there, then put the
// cell back. Symbol topics are 1000 plus the class with the power off and 2000 plus the class with
// it on, so class 7 gives 1007 and 2007.
TEST_F(ActiveHelpCursorTest, TheFirstPaneNamesWhatLiesUnderTheCursor) {
    // The texts are needed as well as the symbol: the description and terminal-id cases look for
    // boxes that belong to them.
    const auto relay = [](const Cell& c) {
        testing_support::putSymbol(c[0], c[1], c[2], testing_support::addLibrarySymbol("Lib", "Relay", 7, 7));
        testing_support::putTexts(c[0], c[1], c[2], "CR1", "T1", "T2");
    };
    const auto wire = [](const Cell& c) { testing_support::putLockedNumberedWire(c[0], c[1], c[2], "101"); };
    const auto empty = [](const Cell&) {};
    const std::string unchanged = HelpTopicName(kTopicBefore);
    const struct {
        const char* name;
        std::function<void(const Cell&)> fill;
        int32_t part;
        int32_t power;
        std::string topic;
    } cases[] = {
        {"a symbol of class 7", relay, tr10::kPartSymbol, tr10::kPowerOff, "topic 1007"},
        {"the same with the power on", relay, tr10::kPartSymbol, tr10::kPowerOn, "topic 2007"},
        {"an empty cell", empty, tr10::kPartSymbol, tr10::kPowerOff, "topic 1000"},
        {"an empty cell with the power on", empty, tr10::kPartSymbol, tr10::kPowerOn, unchanged},
        {"a wire-number box", wire, tr10::kPartWireNumber, tr10::kPowerOff, "topic 3832"},
        {"a description box", relay, tr10::kPartDescription, tr10::kPowerOff, "topic 3831"},
        {"a terminal-id box", relay, tr10::kPartLeftTopTerminalId, tr10::kPowerOff, "topic 3834"},
        {"a symbol's connecting line", relay, tr10::kPartLeftTopLine, tr10::kPowerOff, "topic 3830"},
        {"an empty cell's connecting line", empty, tr10::kPartRightBottomLine, tr10::kPowerOff, "topic 3833"},
    };
    SETGLBDISPLAYOUTLINES();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell's content before the fill is kept and written back at the end of the pass.
        // Without that, "an empty cell" would still hold the relay of the case before it.
        LadIndexCell before{};
        GETLADINDEX(m_cell.rung, m_cell.side, m_cell.column, &before);
        c.fill(cell());
        shell::RedrawDiagram();
        // The point is looked up after the redraw and while the power is still off. Only then is
        // the power switched, without another redraw, so the power-on cases rest on the same kind
        // of point as the power-off ones.
        const QPoint point = findPart(c.part, cell()).point;
        SETGLBPOWERSWITCH(c.power);
        EXPECT_EQ(restOnPane(point), c.topic);
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        SETLADINDEX(m_cell.rung, m_cell.side, m_cell.column, &before);
    }
}

TEST_F(ActiveHelpCursorTest, APowerPointAndATransformerNameTheirKinds) {
    const Cell first{1, 1, 1};
    // Three cells in a row, each as rung, side, column: columns 1, 2 and 3 of rung 1, side 1. The
    // first triple is the cell that the expectation looks up.
    const std::array<int32_t, 9> cells = {1, 1, 1, 1, 1, 2, 1, 1, 3};
    int32_t rung = 0, column = 0;
    ASSERT_EQ(SETPOWERPOINTS(2, 0, -1, 0, cells.data(), 0, 1, &rung, &column), 0);
    // The transformer's cells along rung 2 from column 1, its middle in column 2.
    ASSERT_EQ(SETXFMR(6, 0, 0, 2, 1, 1, 0, 0, &rung, &column), 0);
    // SetUp emptied the transformer array, so the record at its upper bound is the one just added.
    // Its stored cell is used for the lookup, which keeps the test free of its own sum for the
    // middle.
    Xfmr transformer{};
    ACCESSXFMRSTRUCTURE(GETUBXFMR(), &transformer, 0);
    shell::RedrawDiagram();
    EXPECT_EQ(restOnPane(findPart(tr10::kPartPowerPoint, first).point), "topic 3102");
    const Cell middle{transformer.rung, transformer.side, transformer.column};
    EXPECT_EQ(restOnPane(findPart(tr10::kPartTransformer, middle).point), "topic 3200");
}

TEST_F(ActiveHelpCursorTest, ObjectsAndTheBlockComeBeforeTheCellsAndStayWithTheGridHidden) {
    // The rectangle starts 4 pixels inside the cell's box and ends 40 pixels beyond it. Its left
    // edge therefore crosses the cell, while the cell's centre lies well inside the rectangle, so
    // one cell offers both an outline point and an inside point.
    const QRect box = testing_support::SymbolBoxOfCell(cell());
    const int32_t object = testing_support::addDrawingObject(tr10::kObjectRectangle, box.left() + 4, box.top() + 4,
                                                             box.right() + 40, box.bottom() + 40);
    shell::RedrawDiagram();
    const QPoint outline(box.left() + 4, box.center().y());
    EXPECT_EQ(restOnPane(outline), HelpTopicName(kRectangleOutline));
    EXPECT_EQ(restOnPane(box.center()), "topic 1000") << "a rectangle's inside is not its outline";

    SETGLBDISPLAYGRIDLAYER(0);
    EXPECT_EQ(restOnPane(box.center()), HelpTopicName(kTopicBefore)) << "no cells while the grid is hidden";
    EXPECT_EQ(restOnPane(outline), HelpTopicName(kRectangleOutline)) << "objects still";
    SETGLBDISPLAYGRIDLAYER(1);

    // Both corners are the same cell, so the block is that single cell and its centre is the point
    // already used for the empty cell.
    ASSERT_TRUE(editing::SelectCellBlock(m_cell.rung, m_cell.side, m_cell.column, m_cell.rung, m_cell.side,
                                         m_cell.column));
    shell::RedrawDiagram();
    EXPECT_EQ(restOnPane(box.center()), "topic 3820");
    // No redraw follows, so the changed status alone must turn 3820 into 4063, which is 4060 plus
    // the rectangle's kind 3.
    SETDRAWINGOBJECTSTATUS(0, object, tr10::kObjectSelectedWithHandles);
    EXPECT_EQ(restOnPane(box.center()), "topic 4063") << "the selected object wins over the block beneath it";
}

TEST_F(ActiveHelpCursorTest, TheSecondPaneAndAPlainWidgetNameNothing) {
    m_window->ShowSecondPane(0);
    // Pane 1 over pane 0, where no other window covers it.
    m_window->picwindow[4]->setGeometry(0, 150, 700, 500);
    m_window->picwindow[4]->raise();
    m_window->picwindow[1]->setGeometry(0, 0, 680, 480);
    // Checked first because an unchanged topic would also result if some other widget covered the
    // pane at this point.
    ASSERT_EQ(QApplication::widgetAt(m_window->picwindow[1]->mapToGlobal(QPoint(100, 100))), m_window->picwindow[1]);
    EXPECT_EQ(restOn(m_window->picwindow[1], {100, 100}), HelpTopicName(kTopicBefore));
    EXPECT_EQ(restOn(m_window->lblToolbarSecondWindow, {2, 2}), HelpTopicName(kTopicBefore));
}

// A main-window control is matched as the widget it is, not by a handle.
TEST_F(ActiveHelpCursorTest, ALayerButtonNamesItsItem) {
    QWidget* lock = m_window->ribDrawingLayerLock;
    // The window and then the button are raised so that the button is the topmost widget at its
    // centre. The ASSERT below stops the test if something still covers it.
    lock->window()->raise();
    lock->raise();
    const QPoint centre = lock->rect().center();
    ASSERT_EQ(QApplication::widgetAt(lock->mapToGlobal(centre)), lock);
    EXPECT_EQ(restOn(lock, centre), HelpTopicName(3773));
}

TEST_F(ActiveHelpCursorTest, EveryMouseEventRestartsTheTimerOnlyWhileThePaneMayFollow) {
    QPushButton button("Press", m_window.get());
    button.setGeometry(900, 40, 60, 24);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    const struct {
        const char* name;
        std::function<void(shell::DesignInputState&)> state;
        bool restarted;
    } cases[] = {
        {"at rest", [](shell::DesignInputState&) {}, true},
        {"a drawing tool chosen", [](shell::DesignInputState& s) { s.DrawingToolKind = tr10::kObjectLine; }, false},
        {"objects dragged", [](shell::DesignInputState& s) { s.DrawingObjectMoving = true; }, false},
        {"an object resized", [](shell::DesignInputState& s) { s.DrawingObjectResizing = true; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared input state, so only the one field it sets can hold the
        // timer back.
        Program().designInput = {};
        c.state(Program().designInput);
        // Stopping the timer before the move and starting it before the click tests both
        // directions. At rest the move must start it; with a tool chosen the move must leave it
        // stopped and the click must stop the running timer.
        timer().stop();
        QTest::mouseMove(&button, {5, 5});
        EXPECT_EQ(timer().isActive(), c.restarted) << "a move";
        timer().start();
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(timer().isActive(), c.restarted) << "a click";
        EXPECT_EQ(timer().interval(), 250);
    }
    EXPECT_EQ(clicks, 4) << "every click still reached its button";
    Program().designInput = {};

    // The input state was cleared just above, so only the changed pane can keep the timer off. The
    // last case left it stopped, and this click must not start it, yet must still reach the button
    // as the fifth.
    m_window->ShowSecondPane(2);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(timer().isActive()) << "off while the pane shows something else";
    EXPECT_EQ(clicks, 5);
}

} // namespace active_help_cursor_test
