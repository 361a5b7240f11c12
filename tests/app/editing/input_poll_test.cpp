// The design-mode poll through the real main window, shown and active, with
// scripted input; the tests call the tick, never the timer, except where the
// timer's own guard is what they prove.

#include "app/editing/input_poll.h"

#include "app/base/event_handler.h"
#include "app/base/file_browser.h"
#include "app/base/input_filter.h"
#include "app/base/pending_calls.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/kernel/clock.h"
#include "platform/user/input_state.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/deadline.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::user::VK_DELETE;
using platform::user::VK_ESCAPE;
using platform::user::VK_RIGHT;
using platform::user::VK_SHIFT;
using shell::PendingCalls;
using shell::Program;
using testing_support::InputStep;

using InputPollTest = testing_support::DesignInputTest;

// A script step gives the button, the keys held, the widget, the point in it and the number of
// ticks it lasts. The first half holds button 1 over one cell for 50 ticks and expects a single
// used cell. The second half covers a press and release that are both over before a tick looks at
// the button.
TEST_F(InputPollTest, APressHeldOverManyTicksIsHandledOnceAndAClickShorterThanATickIsSeen) {
    const QPoint empty = pointOver(1);
    play({{1, {}, pane(), empty, 50}});
    tickThroughScript();
    EXPECT_EQ(usedCells(), 1) << "the library's symbol placed";
    EXPECT_EQ(Program().hover.PaneUnderMouse, 0);
    EXPECT_EQ(editing::CurrentPane(), 0);

    // The scripted button is let go and the placed cell erased, so the last count of 1 can come
    // only from the click and not from the symbol of the first half.
    m_input.reset();
    const std::array<int32_t, 4> placed = partAt(empty);
    ERASECELLSTRUCTURE(placed[0], placed[1], placed[2]);
    // This sends press and release together with no tick between them. By the first tick below the
    // button is up again, so a poll that read only the current state would miss the click.
    QTest::mouseClick(pane(), Qt::LeftButton, Qt::NoModifier, empty);
    editing::TrackDiagramMouse();
    editing::TrackDiagramMouse();
    EXPECT_EQ(usedCells(), 1) << "the latch keeps the click for the next tick";
}

// The housekeeping is observed through one flag: the test raises the library's redraw request, and
// a tick that gets as far as the housekeeping lowers it. A flag still up after three ticks
// therefore means that each of them returned early.
TEST_F(InputPollTest, APressBegunOutsideThePanesEndsEveryTickAtOnceUntilTheRelease) {
    m_window->ZoomPercentComboBox[0]->setFocus();
    const QPoint screen = pane()->mapToGlobal(pointOver(1));
    // Only the polled state changes here, the position and the button. The pane receives no press
    // event, so the poll sees a button down over a pane that never got the press, with the focus
    // in the zoom box.
    platform::user::setCursorPosition({screen.x(), screen.y()});
    platform::user::setKeyDown(platform::user::VK_LBUTTON, true);
    m_library->LibraryRedrawRequested = true;
    for (int n = 0; n < 3; ++n) editing::TrackDiagramMouse();
    EXPECT_EQ(PendingCalls(), std::vector<std::string>{}) << "no key, no hover";
    EXPECT_TRUE(m_library->LibraryRedrawRequested) << "no housekeeping";
    platform::user::setKeyDown(platform::user::VK_LBUTTON, false);
    // The release does more than end the blocked state. This same tick already runs the
    // housekeeping, and the press that ended places nothing in the cell under the cursor.
    editing::TrackDiagramMouse();
    EXPECT_FALSE(m_library->LibraryRedrawRequested) << "the housekeeping ran";
    EXPECT_EQ(usedCells(), 0);
}

// Every case uses the same point over a cell, and the expected shape depends on the layer, Shift
// and the block alone. With the grid hidden that point has nothing under it and gets the cross.
// With the grid shown it gets the arrow, unless a highlighted block covers it, which wins over the
// cell and gives the sizing cursor.
TEST_F(InputPollTest, ThePointerFollowsWhatIsUnderIt) {
    struct Case {
        const char* name;
        bool gridShown;
        bool shift;
        int32_t blockHit;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {"nothing under it", false, false, 0, Qt::CrossCursor},
        {"Shift over a cell", true, true, 0, Qt::ArrowCursor},
        {"a cell", true, false, 0, Qt::ArrowCursor},
        {"the highlighted block", true, false, 1, Qt::SizeAllCursor},
    };
    for (const Case& c : cases) {
        // With the grid layer off the cell at the point no longer counts as something under the
        // cursor, which is how the first case gets its empty place without moving.
        SETGLBDISPLAYGRIDLAYER(c.gridShown ? 1 : 0);
        // A block whose area is the whole pane.
        Program().CurrentHighlightArea = {};
        Program().CurrentHighlightArea.set = c.blockHit != 0 ? 1 : 0;
        // Elements 2 and 3 are the far corner and the other two keep their reset values, so the
        // rectangle reaches to 1000 in both directions and contains the test point.
        if (c.blockHit != 0) Program().CurrentHighlightArea.areaRects[0][2] = Program().CurrentHighlightArea.areaRects[0][3] = 1000;
        // The tip is set again for each case because a tick over nothing clears it. A tip left
        // empty by the first case would make the later checks fail.
        pane()->setToolTip("tip");
        std::vector<int32_t> keys;
        if (c.shift) keys.push_back(VK_SHIFT);
        play({{0, keys, pane(), pointOver(1), 1}});
        // The layer is set a second time after the script is built, so the tick itself runs with
        // the grid state of its case.
        SETGLBDISPLAYGRIDLAYER(c.gridShown ? 1 : 0);
        editing::TrackDiagramMouse();
        EXPECT_EQ(pane()->cursor().shape(), c.shape) << c.name;
        EXPECT_EQ(pane()->toolTip().isEmpty(), !c.gridShown) << c.name << ": the tips cleared only over nothing";
    }
}

// The count of cursor change events on the pane shows whether a tick sets a pointer that is
// already right. Three ticks over an empty place should give one event, for the step from arrow to
// cross, and none for the second and third tick.
TEST_F(InputPollTest, APointerIsSetOnlyOnChangeAndClipModeLeavesIt) {
    int changes = 0;
    HandleEvents(pane(), m_window.get(), [&changes](QEvent* event) {
        if (event->type() == QEvent::CursorChange) ++changes;
        return false;
    });
    pane()->setCursor(Qt::ArrowCursor);
    // Setting the arrow can raise a change event of its own, so the count starts again from zero
    // after it.
    changes = 0;
    SETGLBDISPLAYGRIDLAYER(0);
    play({{0, {}, pane(), QPoint(50, 50), 3}});
    for (int n = 0; n < 3; ++n) editing::TrackDiagramMouse();
    EXPECT_EQ(changes, 1);
    // The hand is none of the shapes the tick chooses in the pointer test above, so finding it
    // unchanged after a tick in clip mode means that the tick set no pointer at all.
    pane()->setCursor(Qt::PointingHandCursor);
    Program().session.DiagramClipMode = true;
    editing::TrackDiagramMouse();
    EXPECT_EQ(pane()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(InputPollTest, AShiftPressGoesToTheDispatchThoughCellsAreHighlighted) {
    // Without the drawing layer the dispatch goes on to the cell and places the library's symbol.
    SETGLBDISPLAYDRAWINGLAYER(0);
    // The block is marked as highlighted but gets no rectangle here, so the press over the cell
    // falls outside it. That is what lets the second half expect the block to be cleared.
    Program().CurrentHighlightArea.set = 1;
    play({{1, {VK_SHIFT}, pane(), pointOver(1), 3}});
    tickThroughScript();
    EXPECT_EQ(usedCells(), 1) << "the dispatch placed the library's symbol";
    EXPECT_EQ(Program().CurrentHighlightArea.set, 1);
    shell::ClearPendingCalls();
    // The same press at the same point, with Shift as the only difference. With Shift the block
    // survived and the cell was filled; without it the block takes the press and ends.
    play({{1, {}, pane(), pointOver(1), 3}});
    tickThroughScript();
    EXPECT_EQ(count("SetHoverCell(0, 0, 0, 0, 0)"), 0);
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0) << "without Shift the block takes it: a press off it clears it";
}

// The tool stays active throughout. A tick without a button shows that the hover work is skipped
// while the housekeeping still runs, and a press with a drag shows that the tool gets the input
// ahead of the cell beneath it.
TEST_F(InputPollTest, WithADrawingToolActiveTheToolGetsTheTickThenTheHousekeeping) {
    Program().designInput.DrawingToolKind = 3;
    const QPoint cell = pointOver(1);
    play({{0, {}, pane(), cell, 1}});
    m_library->LibraryRedrawRequested = true;
    editing::TrackDiagramMouse();
    EXPECT_TRUE(PendingCalls().empty()) << "no hover: " << ::testing::PrintToString(PendingCalls());
    EXPECT_FALSE(m_library->LibraryRedrawRequested) << "the library's redraw ran";
    // The button stays down across both steps: two ticks at the start point, then three ticks 30
    // pixels right and 20 down, so the tool sees a press, a drag and, when the script ends, a
    // release.
    play({{1, {}, pane(), cell, 2}, {1, {}, pane(), cell + QPoint(30, 20), 3}});
    tickThroughScript();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 1) << "the tool took the press over the cell";
    EXPECT_EQ(usedCells(), 0);
}

// The clock moves only when the test advances it, so the delay can be checked to within 2 ms. Late
// in the day a single-precision count of seconds moves in steps of about 8 ms, too coarse to tell
// 149 ms from 151 ms.
TEST_F(InputPollTest, AHeldShiftArrowStepsAtOnceThenAfterTheDelayOnEveryTick) {
    // Early in the day, where a single-precision time of day still holds milliseconds.
    platform::kernel::useManualClock(1000, {0, 0, 1, 0});
    // A selected object that each step moves one pixel to the right.
    testing_support::addDrawingObject(3, 100, 100, 140, 140);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    // The object starts with its left edge at 100 and each step moves it one pixel, so the
    // distance from 100 is the number of steps taken so far.
    const auto nudges = [] {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, 1, &record);
        return record.values[0] - 100;
    };
    // The keys stay down for 100 ticks, far more than the six the loop uses, so the script never
    // ends the hold before the release made below.
    play({{0, {VK_SHIFT, VK_RIGHT}, pane(), QPoint(50, 50), 100}});
    struct Step {
        const char* name;
        uint32_t advance;
        int nudges;
    };
    // The advances add up: 0, 100, 149 and 151 ms after the first tick. The first tick steps at
    // once, those at 100 and 149 ms do nothing, and the one at 151 ms makes the second step. From
    // then on each tick steps even though the clock stands still, which gives 3 and 4.
    const Step steps[] = {
        {"at once", 0, 1}, {"0.1 s", 100, 1}, {"0.149 s", 49, 1}, {"0.151 s", 2, 2}, {"next tick", 0, 3}, {"and the next", 0, 4},
    };
    for (const Step& step : steps) {
        platform::kernel::advanceManualClock(step.advance);
        editing::TrackDiagramMouse();
        EXPECT_EQ(nudges(), step.nudges) << step.name;
    }
    m_input.reset();
    // The repeat start is reset by a tick that finds the keys up, not by the release itself, so
    // one more tick has to run before the check.
    editing::TrackDiagramMouse();
    EXPECT_EQ(Program().designInput.Poll.RepeatStart, 0.0f) << "the release resets the repeat";
}

// A text box number of 0 or more means a text is open and -1 means none. While one is open, Esc
// belongs to the text and must leave the highlighted block alone; only a new press with no text
// open reaches the block.
TEST_F(InputPollTest, EscCommitsAnOpenTextFirstAndUnselectsOnTheSecondPress) {
    Program().CurrentHighlightArea.set = 1;
    Program().textEdits.FocusedTextBox = 0;
    platform::user::setKeyDown(VK_ESCAPE, true);
    editing::TrackDiagramMouse();
    EXPECT_EQ(Program().CurrentHighlightArea.set, 1) << "the first Esc only commits";
    platform::user::setKeyDown(VK_ESCAPE, false);
    // The box is closed by hand, so the second press starts with no open text whatever the first
    // tick left in this field. The key goes up and down around it, which makes it a new press
    // rather than a longer hold.
    Program().textEdits.FocusedTextBox = -1;
    platform::user::setKeyDown(VK_ESCAPE, true);
    // The release is arranged before the tick because the tick does not return while Esc is down.
    // It keeps waiting, and the key goes up on the third turn of that wait.
    releaseOnWaitTurn(VK_ESCAPE, 3);
    editing::TrackDiagramMouse();
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0) << "the second unselects";
    EXPECT_EQ(m_waitTurns, 3) << "it waited for Esc's release";
}

// The cases run from the highest priority to the lowest, each with every lower choice still
// available. In clip mode both block and tool stay (1 and 3), a block is cleared while the tool
// stays (0 and 3), and the tool is put away only when nothing comes before it (0 and 0).
TEST_F(InputPollTest, EscEndsTheFirstThingThatApplies) {
    struct Case {
        const char* name;
        bool clipMode;
        bool highlighted;
        int32_t tool;
        std::vector<std::string> calls;
        int32_t highlightAfter;
        int32_t toolAfter;
    };
    const Case cases[] = {
        {"clip mode", true, true, 3, {}, 1, 3},
        {"a block", false, true, 3, {}, 0, 3},
        {"a tool", false, false, 3, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Program().session.DiagramClipMode = c.clipMode;
        Program().CurrentHighlightArea.set = c.highlighted ? 1 : 0;
        Program().designInput.DrawingToolKind = c.tool;
        platform::user::setKeyDown(VK_ESCAPE, true);
        releaseOnWaitTurn(VK_ESCAPE, 1);
        shell::ClearPendingCalls();
        // Only the keys are polled, not the whole tick, so the pointer handling of a tick has no
        // part in the cursor checked below.
        editing::PollDiagramKeys();
        // The key is lifted here as well, so the next case starts with a fresh press even where
        // nothing waited for the release.
        platform::user::setKeyDown(VK_ESCAPE, false);
        EXPECT_EQ(PendingCalls(), c.calls) << c.name;
        EXPECT_EQ(Program().CurrentHighlightArea.set, c.highlightAfter) << c.name;
        EXPECT_EQ(Program().designInput.DrawingToolKind, c.toolAfter) << c.name;
        if (!c.clipMode) {
            EXPECT_EQ(pane()->cursor().shape(), Qt::CrossCursor) << c.name;
        }
    }
}

// Three traces are added up for each press: the block cleared, clip mode ended, and a cell filled.
// A sum of 0 means the press was lost and 2 means two handlers took it. With Shift over a block,
// for example, the block stays, clip mode is off and one cell is filled, which gives 1.
TEST_F(InputPollTest, APressGoesToExactlyOneHandler) {
    struct Case {
        const char* name;
        bool clipMode;
        bool highlighted;
        bool shift;
        const char* handler;
    };
    const Case cases[] = {
        {"clip mode", true, true, false, ""},
        {"a highlighted block: a press off it clears it", false, true, false, ""},
        {"Shift over a highlighted block: the dispatch places the symbol", false, true, true, ""},
        {"no block: the dispatch places the symbol", false, false, false, ""},
    };
    const QPoint cell = pointOver(1);
    const std::array<int32_t, 4> part = partAt(cell);
    SETGLBDISPLAYDRAWINGLAYER(0);
    for (const Case& c : cases) {
        // The cell is emptied before each case, since a symbol left by an earlier one would be
        // counted as this press reaching the dispatch.
        ERASECELLSTRUCTURE(part[0], part[1], part[2]);
        Program().session.DiagramClipMode = c.clipMode;
        Program().CurrentHighlightArea.set = c.highlighted ? 1 : 0;
        shell::ClearPendingCalls();
        std::vector<int32_t> keys;
        if (c.shift) keys.push_back(VK_SHIFT);
        play({{1, keys, pane(), cell, 3}});
        tickThroughScript();
        // The block counts as having taken the press only if it was highlighted before and is not
        // afterwards, so cases without a block add nothing here.
        const bool blockTookIt = c.highlighted && Program().CurrentHighlightArea.set == 0;
        // The dispatch places the library's symbol in the empty cell.
        const bool clipTookIt = c.clipMode && !Program().session.DiagramClipMode;
        int reached = (blockTookIt ? 1 : 0) + (clipTookIt ? 1 : 0) + usedCells();
        EXPECT_EQ(reached, 1) << c.name;
        if (*c.handler != '\0') {
            EXPECT_EQ(count(c.handler), 1) << c.name;
        }
    }
}

// The selection goes round, so with two objects a second step would undo the first and look like
// no step at all. The statuses of both objects are checked for that reason.
TEST_F(InputPollTest, CtrlTabSelectsTheNextDrawingObjectOnceAndWaitsForTabsRelease) {
    using namespace platform::user;
    testing_support::addDrawingObject(3, 100, 100, 140, 140);
    testing_support::addDrawingObject(3, 200, 100, 240, 140);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    platform::user::setKeyDown(VK_CONTROL, true);
    platform::user::setKeyDown(VK_TAB, true);
    // Only Tab is released, on the second turn of the wait. Ctrl stays down, so the second poll
    // finds Ctrl alone and must neither step nor wait again, which keeps the turns at 2.
    releaseOnWaitTurn(VK_TAB, 2);
    editing::PollDiagramKeys();
    editing::PollDiagramKeys();
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, 2), 1) << "the next object, once: a second step would go back to the first";
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, 1), 0);
    EXPECT_EQ(m_waitTurns, 2);
}

// The tick that deletes waits inside itself for the key to come up, here on the fifth turn. The
// second tick then finds Delete released and has nothing to do.
TEST_F(InputPollTest, DeleteHeldWithABlockDeletesOnce) {
    Program().CurrentHighlightArea.set = 1;
    platform::user::setKeyDown(VK_DELETE, true);
    releaseOnWaitTurn(VK_DELETE, 5);
    editing::TrackDiagramMouse();
    editing::TrackDiagramMouse();
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 1) << "the delete's undo point";
    EXPECT_GE(m_waitTurns, 5) << "the wait processed events until the release";
}

TEST_F(InputPollTest, TheRestHandlingRunsOnceEachTimeTheCursorComesToRest) {
    // Two places outside every cell.
    const QPoint empty(400, 300);
    const QPoint other(600, 450);
    // The last two steps name the same place, so the cursor stays there for three ticks, as it
    // does at the first place. Six ticks with two stays make two resets, not six.
    play({{0, {}, pane(), empty, 3}, {0, {}, pane(), other, 1}, {0, {}, pane(), other, 2}});
    int resets = 0;
    for (int n = 0; n < 6; ++n) {
        // A hover cell only the reset forgets: the hover information sees the same empty place.
        Program().hover.Hover = {0, 0, 0, 0, 7};
        editing::TrackDiagramMouse();
        // A reset leaves the pane at -1. The hover cell is planted again before each tick, because
        // a value of -1 left by an earlier reset would otherwise be counted a second time.
        resets += Program().hover.Hover.pane == -1 ? 1 : 0;
    }
    EXPECT_EQ(resets, 2);
}

// Neither widget is a diagram pane, so the current pane is -1 and no handler call is recorded. The
// housekeeping does not depend on a pane and still lowers the redraw request.
TEST_F(InputPollTest, OverAContainerOrTheScratchPictureOnlyTheKeysAndTheHousekeepingRun) {
    const std::pair<QWidget*, QPoint> places[] = {{m_window->picwindow[3], QPoint(690, 490)},
                                                  {m_window->picwindow[2], QPoint(2, 2)}};
    for (const auto& [place, point] : places) {
        shell::ClearPendingCalls();
        // The widget is shown and brought to the front, so that it is the one found under the
        // point and no sibling covers it.
        place->show();
        place->raise();
        play({{0, {}, place, point, 1}});
        m_library->LibraryRedrawRequested = true;
        editing::TrackDiagramMouse();
        EXPECT_EQ(editing::CurrentPane(), -1) << place->objectName().toStdString();
        EXPECT_FALSE(m_library->LibraryRedrawRequested) << place->objectName().toStdString();
        EXPECT_EQ(PendingCalls(), std::vector<std::string>{}) << place->objectName().toStdString();
    }
}

// A file browser that stays open 200 ms, letting events run meanwhile, as a modal window does.
class SlowClipBrowser : public shell::FileBrowser {
public:
    explicit SlowClipBrowser(std::function<void()> whileOpen) : m_whileOpen(std::move(whileOpen)) {}
    void CustomSettings(const shell::BrowserCustomSettings&) override {}
    // The callback runs inside this call, so the handler that opened the browser stays suspended
    // until the callback returns. The browser then ends as cancelled, with the file name left as
    // it was passed in.
    void Setup(int32_t, int32_t, QString&, const QString&, bool, bool) override {
        m_whileOpen();
        PRV_Cancel = true;
    }

private:
    std::function<void()> m_whileOpen;
};

TEST_F(InputPollTest, AMessageBoxOfAHandlerKeepsTheTimerOutUntilItIsAnswered) {
    // The value -1 means that no browser has finished yet and keeps the loop below running.
    // Afterwards it is 0 or 1, a flag for whether a tick ran during the wait and not a count.
    int ticksDuringBox = -1;
    int browsersOpened = 0;
    // The clip press stands for a handler whose modal window is answered after 200 ms; a
    // tick's housekeeping would run the library's pending redraw.
    Program().session.DiagramClipMode = true;
    Program().seams.LoadFileBrowser = [this, &ticksDuringBox, &browsersOpened] {
        return std::make_unique<SlowClipBrowser>([this, &ticksDuringBox, &browsersOpened] {
            ++browsersOpened;
            // The request is raised once the handler is already inside the browser. A tick let in
            // during the 200 ms would run the housekeeping and lower it, so a request still up at
            // the end shows that the timer was kept out.
            m_library->LibraryRedrawRequested = true;
            QEventLoop answered;
            QTimer::singleShot(200, &answered, &QEventLoop::quit);
            // This nested loop delivers timer events while the handler is still on the stack.
            // Without it the timer could not fire during the wait and the test would prove
            // nothing.
            answered.exec();
            ticksDuringBox = m_library->LibraryRedrawRequested ? 0 : 1;
        });
    };
    const QPoint start = pointOver(1);
    play({{1, {}, pane(), start, 2}, {1, {}, pane(), start + QPoint(30, 20), 3}});
    // The window's own timer drives the ticks here, since a direct call of the tick would go past
    // the guard being tested.
    QTimer* poll = m_window->Timer2[0];
    poll->start();
    QElapsedTimer clock;
    clock.start();
    while (ticksDuringBox < 0 && clock.elapsed() < testing_support::kWaitDeadlineMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticksDuringBox, 0) << "no tick entered while the box was open";
    EXPECT_EQ(browsersOpened, 1) << "one tick entered the dispatch";
    EXPECT_TRUE(poll->isActive());
    // The timer stops and the factory is removed before the test returns. The factory holds
    // references to local variables, so a later tick must not be able to call it.
    poll->stop();
    Program().seams.LoadFileBrowser = nullptr;
}

TEST_F(InputPollTest, ALockedDiagramIsEditedByNoRouteOfThePoll) {
    const QPoint empty = pointOver(1);
    const std::vector<std::string> editing = {"DrawingLayerMouseDown", "SaveUndoSnapshot",
                                              "SelectNextDrawingObject", "NudgeDrawingObjects"};
    struct Route {
        const char* name;
        int32_t tool;
        bool highlighted;
        int32_t button;
        std::vector<int32_t> keys;
    };
    using namespace platform::user;
    const Route routes[] = {
        {"a press on a cell", 0, false, 1, {}},    {"a tool's press", 3, false, 1, {}},
        {"a press on the block", 0, true, 1, {}},  {"Delete", 0, true, 0, {VK_DELETE}},
        {"Ctrl+Tab", 0, false, 0, {VK_CONTROL, VK_TAB}}, {"Shift+Right", 0, false, 0, {VK_SHIFT, VK_RIGHT}},
    };
    // The tables are copied before the routes run and compared after the last one, which also
    // catches a change made without any of the recorded handler names.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    for (const bool lockedByLayer : {false, true}) {
        // The two rounds lock the diagram in different ways: first by the permission flag with
        // both layers unlocked, then by the two layer locks with the flag off. Either one alone
        // must stop every route.
        ACCESSPERMISSIONFLAG(1, 1, lockedByLayer ? 0 : 1);
        SETGLBDISPLAYGRIDLAYERLOCK(lockedByLayer ? 1 : 0);
        SETGLBDISPLAYDRAWINGLAYERLOCK(lockedByLayer ? 1 : 0);
        for (const Route& route : routes) {
            shell::ClearPendingCalls();
            Program().designInput.DrawingToolKind = route.tool;
            Program().CurrentHighlightArea.set = route.highlighted ? 1 : 0;
            // The input is cleared before and after each route, so a key or button held by one
            // cannot become part of the next.
            m_input.reset();
            play({{route.button, route.keys, pane(), empty, 3}});
            // A wait for a release sees everything released at once.
            Program().seams.ProcessEvents = [] { platform::user::resetInputState(); };
            tickThroughScript(10);
            m_input.reset();
            for (const std::string& name : editing) EXPECT_EQ(count(name), 0) << route.name << " reached " << name;
            EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << route.name << " took an undo point";
        }
    }
    SETGLBDISPLAYGRIDLAYERLOCK(0);
    SETGLBDISPLAYDRAWINGLAYERLOCK(0);
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
}

// Keys typed into a text entry are its own: a document over the diagram or a
// box keeps the focus, and the diagram's selection stays as it was; so too
// while no window is active, where the keys typed over the main window go to
// its focus widget (no window manager activates it again after a modal window).
TEST_F(InputPollTest, KeysTypedIntoATextEntryLeaveTheDiagramAlone) {
    using namespace platform::user;
    auto* box = new QLineEdit(m_window.get());
    auto* document = new documents::DocumentTextControl(m_window.get());
    // A widget can take the focus only while it is visible, so both entries are shown before the
    // loops give them the focus.
    for (QWidget* entry : {static_cast<QWidget*>(box), static_cast<QWidget*>(document)}) entry->show();
    testing_support::addDrawingObject(3, 100, 100, 140, 140);
    testing_support::addDrawingObject(3, 200, 100, 240, 140);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    // The copy is taken after both objects are added and one is selected. Any nudge, deletion or
    // change of selection by a key then shows up as a difference.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    const struct {
        const char* name;
        std::vector<int32_t> keys;
    } routes[] = {{"Shift+Left", {VK_SHIFT, VK_LEFT}}, {"Ctrl+Right", {VK_CONTROL, VK_RIGHT}}, {"Delete", {VK_DELETE}},
                  {"Ctrl+Tab", {VK_CONTROL, VK_TAB}}, {"Esc", {VK_ESCAPE}}};
    for (const bool mainWindowActive : {true, false}) {
        for (QWidget* entry : {static_cast<QWidget*>(document), static_cast<QWidget*>(box)}) {
            QApplication::setActiveWindow(m_window.get());
            entry->setFocus();
            ASSERT_TRUE(entry->hasFocus());
            // The order matters. A widget reports the focus only while its window is active, so
            // the entry gets the focus and is checked first, and the window is deactivated
            // afterwards. The window still remembers the entry as its focus widget.
            if (!mainWindowActive) QApplication::setActiveWindow(nullptr);
            for (const auto& route : routes) {
                SCOPED_TRACE(std::string(entry->metaObject()->className()) + ": " + route.name +
                             (mainWindowActive ? "" : ", no window active"));
                // The block is highlighted again for each route, so Delete and Esc would have
                // something to act on if they reached the diagram.
                Program().CurrentHighlightArea.set = 1;
                for (const int32_t key : route.keys) setKeyDown(key, true);
                Program().seams.ProcessEvents = [] { platform::user::resetInputState(); };
                editing::PollDiagramKeys();
                platform::user::resetInputState();
                EXPECT_EQ(m_window->focusWidget(), entry) << "the entry keeps the focus";
                EXPECT_EQ(Program().CurrentHighlightArea.set, 1) << "the block neither deleted nor cleared";
                EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
            }
        }
    }
    QApplication::setActiveWindow(m_window.get());
}

TEST_F(InputPollTest, TheHoverStatusShowsInItsPanelsUntilTheTipsAreCleared) {
    const auto texts = [this] {
        std::vector<std::string> shown;
        // Panels 8, 6 and 7 are read in the order of the arguments given below: the name, then the
        // two numbers. The cast to a label is unchecked, so each index must stay that of a label.
        for (const int panel : {8, 6, 7}) {
            shown.push_back(static_cast<QLabel*>(m_window->pnlstatus[panel])->text().toStdString());
        }
        return shown;
    };
    editing::ShowHoverStatus("Rectangle", 12, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Rectangle", "12", ""})) << "a column of 0 shows as nothing";
    QDir().mkpath("/tmp/shots");
    // The picture is taken while the texts are still showing. No check depends on it or on whether
    // it could be saved.
    m_window->pnlstatus[2]->grab().save("/tmp/shots/hover_status.png");
    pane()->setToolTip("tip");
    // One call empties both places where hover information shows, the three panels and the tool
    // tip of the pane.
    editing::ClearWindowTips();
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(pane()->toolTip().isEmpty());
}

} // namespace
