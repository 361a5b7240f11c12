// The design-mode poll through the real main window, shown and active, with
// scripted input; the tests call the tick, never the timer, except where the
// timer's own guard is what they prove.

#include "app/editing/input_poll.h"

#include "app/base/event_handler.h"
#include "app/base/input_filter.h"
#include "app/base/pending_calls.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/kernel/clock.h"
#include "platform/user/input_state.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/exported_tables.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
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

TEST_F(InputPollTest, APressHeldOverManyTicksIsHandledOnceAndAClickShorterThanATickIsSeen) {
    const QPoint empty = pointOver(1);
    play({{1, {}, pane(), empty, 50}});
    tickThroughScript();
    EXPECT_EQ(usedCells(), 1) << "the library's symbol placed";
    EXPECT_EQ(count("SetHoverCell(0, 0, 0, 0, 0)"), 1) << "the press reached the dispatch once";
    EXPECT_EQ(Program().hover.PaneUnderMouse, 0);
    EXPECT_EQ(editing::CurrentPane(), 0);

    m_input.reset();
    const std::array<int32_t, 4> placed = partAt(empty);
    ERASECELLSTRUCTURE(placed[0], placed[1], placed[2]);
    QTest::mouseClick(pane(), Qt::LeftButton, Qt::NoModifier, empty);
    editing::TrackDiagramMouse();
    editing::TrackDiagramMouse();
    EXPECT_EQ(usedCells(), 1) << "the latch keeps the click for the next tick";
}

TEST_F(InputPollTest, APressBegunOutsideThePanesEndsEveryTickAtOnceUntilTheRelease) {
    m_window->ZoomPercentComboBox[0]->setFocus();
    const QPoint screen = pane()->mapToGlobal(pointOver(1));
    platform::user::setCursorPosition({screen.x(), screen.y()});
    platform::user::setKeyDown(platform::user::VK_LBUTTON, true);
    for (int n = 0; n < 3; ++n) editing::TrackDiagramMouse();
    EXPECT_EQ(PendingCalls(), std::vector<std::string>{}) << "no key, no hover, no housekeeping";
    platform::user::setKeyDown(platform::user::VK_LBUTTON, false);
    editing::TrackDiagramMouse();
    EXPECT_EQ(count("frmSymbolLibrary.CheckForUpdate"), 1) << "the housekeeping ran";
    EXPECT_EQ(usedCells(), 0);
}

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
        SETGLBDISPLAYGRIDLAYER(c.gridShown ? 1 : 0);
        Program().CurrentHighlightArea.set = c.blockHit != 0 ? 1 : 0;
        shell::SetPendingAnswer("HitTestHighlightArea", c.blockHit);
        pane()->setToolTip("tip");
        std::vector<int32_t> keys;
        if (c.shift) keys.push_back(VK_SHIFT);
        play({{0, keys, pane(), pointOver(1), 1}});
        SETGLBDISPLAYGRIDLAYER(c.gridShown ? 1 : 0);
        editing::TrackDiagramMouse();
        EXPECT_EQ(pane()->cursor().shape(), c.shape) << c.name;
        EXPECT_EQ(pane()->toolTip().isEmpty(), !c.gridShown) << c.name << ": the tips cleared only over nothing";
    }
}

TEST_F(InputPollTest, APointerIsSetOnlyOnChangeAndClipModeLeavesIt) {
    int changes = 0;
    HandleEvents(pane(), m_window.get(), [&changes](QEvent* event) {
        if (event->type() == QEvent::CursorChange) ++changes;
        return false;
    });
    pane()->setCursor(Qt::ArrowCursor);
    changes = 0;
    SETGLBDISPLAYGRIDLAYER(0);
    play({{0, {}, pane(), QPoint(50, 50), 3}});
    for (int n = 0; n < 3; ++n) editing::TrackDiagramMouse();
    EXPECT_EQ(changes, 1);
    pane()->setCursor(Qt::PointingHandCursor);
    Program().session.DiagramClipMode = true;
    editing::TrackDiagramMouse();
    EXPECT_EQ(pane()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(InputPollTest, AShiftPressGoesToTheDispatchThoughCellsAreHighlighted) {
    Program().CurrentHighlightArea.set = 1;
    play({{1, {VK_SHIFT}, pane(), pointOver(1), 3}});
    tickThroughScript();
    EXPECT_EQ(count("SetHoverCell(0, 0, 0, 0, 0)"), 1);
    EXPECT_EQ(count("PressOnHighlightedBlock"), 0);
    shell::ClearPendingCalls();
    play({{1, {}, pane(), pointOver(1), 3}});
    tickThroughScript();
    EXPECT_EQ(count("PressOnHighlightedBlock(0, "), 1) << "without Shift the block takes it";
}

TEST_F(InputPollTest, WithADrawingToolActiveTheToolGetsTheTickThenTheHousekeeping) {
    Program().designInput.DrawingToolKind = 3;
    play({{0, {}, pane(), pointOver(1), 1}});
    editing::TrackDiagramMouse();
    ASSERT_EQ(PendingCalls().size(), 2u) << ::testing::PrintToString(PendingCalls());
    EXPECT_EQ(PendingCalls()[0].rfind("DrawingLayerMouseDown(0, 0, ", 0), 0u) << "no hover before the tool";
    EXPECT_EQ(PendingCalls()[1], "frmSymbolLibrary.CheckForUpdate");
}

TEST_F(InputPollTest, AHeldShiftArrowStepsAtOnceThenAfterTheDelayOnEveryTick) {
    // Early in the day, where a single-precision time of day still holds milliseconds.
    platform::kernel::useManualClock(1000, {0, 0, 1, 0});
    play({{0, {VK_SHIFT, VK_RIGHT}, pane(), QPoint(50, 50), 100}});
    struct Step {
        const char* name;
        uint32_t advance;
        int nudges;
    };
    const Step steps[] = {
        {"at once", 0, 1}, {"0.1 s", 100, 1}, {"0.149 s", 49, 1}, {"0.151 s", 2, 2}, {"next tick", 0, 3}, {"and the next", 0, 4},
    };
    for (const Step& step : steps) {
        platform::kernel::advanceManualClock(step.advance);
        editing::TrackDiagramMouse();
        EXPECT_EQ(count("NudgeDrawingObjects(4)"), step.nudges) << step.name;
    }
    m_input.reset();
    editing::TrackDiagramMouse();
    EXPECT_EQ(Program().designInput.Poll.RepeatStart, 0.0f) << "the release resets the repeat";
}

TEST_F(InputPollTest, EscCommitsAnOpenTextFirstAndUnselectsOnTheSecondPress) {
    Program().CurrentHighlightArea.set = 1;
    Program().textEdits.FocusedTextBox = 0;
    platform::user::setKeyDown(VK_ESCAPE, true);
    editing::TrackDiagramMouse();
    EXPECT_EQ(count("UnselectAndRedraw"), 0) << "the first Esc only commits";
    platform::user::setKeyDown(VK_ESCAPE, false);
    Program().textEdits.FocusedTextBox = -1;
    platform::user::setKeyDown(VK_ESCAPE, true);
    releaseOnWaitTurn(VK_ESCAPE, 3);
    editing::TrackDiagramMouse();
    EXPECT_EQ(count("UnselectAndRedraw"), 1);
    EXPECT_EQ(m_waitTurns, 3) << "it waited for Esc's release";
}

TEST_F(InputPollTest, EscEndsTheFirstThingThatApplies) {
    struct Case {
        const char* name;
        bool clipMode;
        bool highlighted;
        int32_t tool;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"clip mode", true, true, 3, {"EndDiagramClipMode"}},
        {"a block", false, true, 3, {"UnselectAndRedraw", "SetCrosshairCursor"}},
        {"a tool", false, false, 3,
         {"CancelDrawingTool(1)", "ShowDrawingToolOptions(0, -1, -1)", "SetDrawingToolButtons(0)"}},
    };
    for (const Case& c : cases) {
        Program().session.DiagramClipMode = c.clipMode;
        Program().CurrentHighlightArea.set = c.highlighted ? 1 : 0;
        Program().designInput.DrawingToolKind = c.tool;
        platform::user::setKeyDown(VK_ESCAPE, true);
        releaseOnWaitTurn(VK_ESCAPE, 1);
        shell::ClearPendingCalls();
        editing::PollDiagramKeys();
        platform::user::setKeyDown(VK_ESCAPE, false);
        EXPECT_EQ(PendingCalls(), c.calls) << c.name;
    }
}

TEST_F(InputPollTest, APressGoesToExactlyOneHandler) {
    struct Case {
        const char* name;
        bool clipMode;
        bool highlighted;
        bool shift;
        const char* handler;
    };
    const Case cases[] = {
        {"clip mode", true, true, false, "GrabDiagramClip(0)"},
        {"a highlighted block", false, true, false, "PressOnHighlightedBlock(0, "},
        {"Shift over a highlighted block", false, true, true, "SetHoverCell(0, 0, 0, 0, 0)"},
        {"no block", false, false, false, "SetHoverCell(0, 0, 0, 0, 0)"},
    };
    const std::vector<std::string> handlers = {"GrabDiagramClip", "PressOnHighlightedBlock", "SetHoverCell(0, 0, 0, 0, 0)"};
    const QPoint cell = pointOver(1);
    for (const Case& c : cases) {
        Program().session.DiagramClipMode = c.clipMode;
        Program().CurrentHighlightArea.set = c.highlighted ? 1 : 0;
        shell::ClearPendingCalls();
        std::vector<int32_t> keys;
        if (c.shift) keys.push_back(VK_SHIFT);
        play({{1, keys, pane(), cell, 3}});
        tickThroughScript();
        int reached = 0;
        for (const std::string& handler : handlers) reached += count(handler);
        EXPECT_EQ(reached, 1) << c.name;
        EXPECT_EQ(count(c.handler), 1) << c.name;
    }
}

TEST_F(InputPollTest, CtrlTabSelectsTheNextDrawingObjectOnceAndWaitsForTabsRelease) {
    using namespace platform::user;
    platform::user::setKeyDown(VK_CONTROL, true);
    platform::user::setKeyDown(VK_TAB, true);
    releaseOnWaitTurn(VK_TAB, 2);
    editing::PollDiagramKeys();
    editing::PollDiagramKeys();
    EXPECT_EQ(count("SelectNextDrawingObject(0, 0, 0)"), 1);
    EXPECT_EQ(m_waitTurns, 2);
}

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
    const QPoint empty(400, 300);
    const QPoint other(420, 300);
    play({{0, {}, pane(), empty, 3}, {0, {}, pane(), other, 1}, {0, {}, pane(), other, 2}});
    for (int n = 0; n < 6; ++n) editing::TrackDiagramMouse();
    EXPECT_EQ(count("ResetHoverOutsideGrid(0)"), 2);
}

TEST_F(InputPollTest, OverAContainerOrTheScratchPictureOnlyTheKeysAndTheHousekeepingRun) {
    const std::pair<QWidget*, QPoint> places[] = {{m_window->picwindow[3], QPoint(690, 490)},
                                                  {m_window->picwindow[2], QPoint(2, 2)}};
    for (const auto& [place, point] : places) {
        shell::ClearPendingCalls();
        place->show();
        place->raise();
        play({{0, {}, place, point, 1}});
        editing::TrackDiagramMouse();
        EXPECT_EQ(editing::CurrentPane(), -1) << place->objectName().toStdString();
        const std::vector<std::string> housekeeping = {"frmSymbolLibrary.CheckForUpdate"};
        EXPECT_EQ(PendingCalls(), housekeeping) << place->objectName().toStdString();
    }
}

TEST_F(InputPollTest, AMessageBoxOfAHandlerKeepsTheTimerOutUntilItIsAnswered) {
    const auto ticks = [] {
        return static_cast<int>(std::count(PendingCalls().begin(), PendingCalls().end(), "frmSymbolLibrary.CheckForUpdate"));
    };
    int ticksDuringBox = -1;
    // The dispatch's first step stands for a handler whose message box is answered after 200 ms.
    shell::ReactToPendingCall("SetHoverCell(0, 0, 0, 0, 0)", [&ticksDuringBox, &ticks] {
        const int before = ticks();
        QEventLoop answered;
        QTimer::singleShot(200, &answered, &QEventLoop::quit);
        answered.exec();
        ticksDuringBox = ticks() - before;
    });
    play({{1, {}, pane(), pointOver(1), 5}});
    QTimer* poll = m_window->Timer2[0];
    poll->start();
    QElapsedTimer clock;
    clock.start();
    while (ticksDuringBox < 0 && clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticksDuringBox, 0) << "no tick entered while the box was open";
    EXPECT_EQ(count("SetHoverCell(0, 0, 0, 0, 0)"), 1) << "one tick entered the dispatch";
    EXPECT_TRUE(poll->isActive());
    poll->stop();
}

TEST_F(InputPollTest, ALockedDiagramIsEditedByNoRouteOfThePoll) {
    const QPoint empty = pointOver(1);
    const std::vector<std::string> editing = {"DrawingLayerMouseDown", "PressOnHighlightedBlock",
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
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    for (const bool lockedByLayer : {false, true}) {
        ACCESSPERMISSIONFLAG(1, 1, lockedByLayer ? 0 : 1);
        SETGLBDISPLAYGRIDLAYERLOCK(lockedByLayer ? 1 : 0);
        SETGLBDISPLAYDRAWINGLAYERLOCK(lockedByLayer ? 1 : 0);
        for (const Route& route : routes) {
            shell::ClearPendingCalls();
            Program().designInput.DrawingToolKind = route.tool;
            Program().CurrentHighlightArea.set = route.highlighted ? 1 : 0;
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

TEST_F(InputPollTest, TheHoverStatusShowsInItsPanelsUntilTheTipsAreCleared) {
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (const int panel : {8, 6, 7}) {
            shown.push_back(static_cast<QLabel*>(m_window->pnlstatus[panel])->text().toStdString());
        }
        return shown;
    };
    editing::ShowHoverStatus("Rectangle", 12, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Rectangle", "12", ""})) << "a column of 0 shows as nothing";
    QDir().mkpath("/tmp/shots");
    m_window->pnlstatus[2]->grab().save("/tmp/shots/hover_status.png");
    pane()->setToolTip("tip");
    editing::ClearWindowTips();
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(pane()->toolTip().isEmpty());
}

} // namespace
