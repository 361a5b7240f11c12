// Panel-button runs on the running circuit through the real main window,
// with records stored in the engine as the action editor stores them: the
// contact actions, a switch group pressed once a turn, a push-button action
// held while the mouse button is down, the right button's repeat, a press
// that comes meanwhile, and a short that trips at once.

#include "app/simulation/panel_buttons.h"

#include "app/base/program_state.h"
#include "app/documents/links/action_links.h"
#include "app/documents/document_controls.h"
#include "tests/app/simulation/operated_ladder_fixture.h"
#include "tests/support/workbook_links.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

using platform::user::setKeyDown;
using platform::user::VK_LBUTTON;
using platform::user::VK_RBUTTON;
using shell::Program;

class PanelButtonRunsTest : public testing_support::OperatedLadderTest {
protected:
    struct Action {
        Cell target;
        int32_t classType;
        int32_t code;
    };
    static constexpr int32_t kContacts = 10;
    static constexpr int32_t kSwitches = 2;
    static constexpr int32_t kPushButtons = 14;
    static constexpr int32_t kToggle = 0;
    static constexpr int32_t kDeactivate = 1;
    static constexpr int32_t kActivate = 2;
    static constexpr int32_t kPressButton = 2;

    void SetUp() override {
        OperatedLadderTest::SetUp();
        switchOn();
    }

    static PanelButtonStructure record(std::initializer_list<Action> actions) {
        PanelButtonStructure button{};
        std::memset(button.label, ' ', sizeof button.label);
        int32_t slot = 0;
        for (const Action& action : actions) {
            ++slot;
            button.rungs[slot] = action.target.rung;
            button.sides[slot] = action.target.side;
            button.columns[slot] = action.target.column;
            button.classTypes[slot] = action.classType;
            button.actionCodes[slot] = action.code;
        }
        button.actionCount = slot;
        return button;
    }
    static void store(int32_t button, std::initializer_list<Action> actions) {
        const PanelButtonStructure stored = record(actions);
        SETPANELBUTTONSTRUCTURE(button, &stored);
    }
    // What the panel window does for a press in state 1: every busy flag
    // set, then the run.
    static void pressPanelButton(int32_t button) {
        Program().powerRun.PanelButtonBusy.fill(1);
        simulation::StartPanelButtonRun(button);
    }
    static bool busy() {
        const auto& flags = Program().powerRun.PanelButtonBusy;
        return std::all_of(flags.begin(), flags.end(), [](int32_t flag) { return flag != 0; });
    }
    static bool idle() {
        const auto& flags = Program().powerRun.PanelButtonBusy;
        return std::all_of(flags.begin(), flags.end(), [](int32_t flag) { return flag == 0; });
    }
};

TEST_F(PanelButtonRunsTest, ContactActionsStepTheFrameTheirWay) {
    struct Row {
        const char* name;
        int32_t code;
        int32_t before;
        int32_t after;
    };
    const Row rows[] = {
        {"Toggle at rest", kToggle, 0, 1},          {"Toggle operated", kToggle, 1, 0},
        {"Activate at rest", kActivate, 0, 1},      {"Activate operated", kActivate, 1, 1},
        {"Deactivate operated", kDeactivate, 1, 0}, {"Deactivate at rest", kDeactivate, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (frameOf(kLooseContact) != row.before) click(kLooseContact);
        ASSERT_EQ(frameOf(kLooseContact), row.before);
        store(3, {{kLooseContact, kContacts, row.code}});
        pressPanelButton(3);
        EXPECT_EQ(frameOf(kLooseContact), row.after);
        EXPECT_TRUE(idle()) << "nothing held: the flags are cleared at once";
        passes(1);
    }
}

TEST_F(PanelButtonRunsTest, ASwitchGroupIsPressedOnceATurn) {
    store(0, {{kOpenSwitch, kSwitches, kToggle}, {kClosedSwitch, kSwitches, kToggle}});
    pressPanelButton(0);
    EXPECT_EQ(frameOf(kOpenSwitch), 1);
    EXPECT_EQ(frameOf(kClosedSwitch), 1);
    EXPECT_EQ(logLinesWith("Group Activated"), 1);

    store(1, {{kOpenSwitch, kSwitches, kActivate}});
    pressPanelButton(1);
    EXPECT_EQ(logLinesWith("Group DeActivated"), 0) << "Activate on an active member does nothing";
    EXPECT_EQ(frameOf(kOpenSwitch), 1);

    store(2, {{kOpenSwitch, kSwitches, kToggle}});
    pressPanelButton(2);
    EXPECT_EQ(logLinesWith("Group DeActivated"), 1) << "Toggle always presses the group";
    EXPECT_EQ(frameOf(kOpenSwitch), 0);
    EXPECT_EQ(frameOf(kClosedSwitch), 0);
}

// The click's button stays down: the head stays pressed and the run waits
// with every busy flag set; another button's press meanwhile is ignored; the
// first pass with the button up releases the head and the run goes on.
TEST_F(PanelButtonRunsTest, APushButtonActionIsHeldWhileTheMouseButtonIsDown) {
    store(0, {{kStartButton, kPushButtons, kPressButton}, {kLooseContact, kContacts, kToggle}});
    store(1, {{kOpenSwitch, kSwitches, kToggle}});
    setKeyDown(VK_LBUTTON, true);
    pressPanelButton(0);
    passes(3);
    EXPECT_EQ(frameOf(kStartButton), 1);
    EXPECT_NE(frameOf(kStartLamp), 0);
    EXPECT_EQ(frameOf(kLooseContact), 0) << "the later action waits for the release";
    EXPECT_TRUE(busy());

    simulation::StartPanelButtonRun(1);
    EXPECT_EQ(frameOf(kOpenSwitch), 0) << "a press meanwhile is ignored";

    setKeyDown(VK_LBUTTON, false);
    simulation::SimulationPass();
    EXPECT_EQ(frameOf(kStartButton), 0);
    EXPECT_EQ(frameOf(kLooseContact), 1);
    EXPECT_TRUE(idle());
}

TEST_F(PanelButtonRunsTest, TheRightButtonHeldAfterTheClickRepeatsTheRunOnEachPass) {
    store(0, {{kLooseContact, kContacts, kToggle}});
    setKeyDown(VK_LBUTTON, true);
    pressPanelButton(0);
    EXPECT_EQ(frameOf(kLooseContact), 1);
    simulation::SimulationPass();
    EXPECT_EQ(frameOf(kLooseContact), 1) << "the click's own button does not repeat";
    EXPECT_TRUE(busy());

    setKeyDown(VK_RBUTTON, true);
    setKeyDown(VK_LBUTTON, false);
    for (const int32_t frame : {0, 1, 0}) {
        simulation::SimulationPass();
        EXPECT_EQ(frameOf(kLooseContact), frame);
    }
    setKeyDown(VK_RBUTTON, false);
    passes(3);
    EXPECT_EQ(frameOf(kLooseContact), 0);
    EXPECT_TRUE(idle());
}

// M2 is shorted by a right click behind the open C1: closing C1 shorts the
// supply, which trips the breaker before the run's next action.
TEST_F(PanelButtonRunsTest, AShortFromAnyActionTripsAtOnce) {
    click(kStoppedMotor, kRight);
    ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
    m_messages.answerNext(platform::user::IDNO);
    simulation::RunPanelButtonActions(record({{kLooseContact, kContacts, kToggle}, {kOpenSwitch, kSwitches, kToggle}}));
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerTripped);
    EXPECT_EQ(frameOf(kOpenSwitch), 0) << "the run ended at the short";
    EXPECT_EQ(logLinesWith("Main Breaker Tripped"), 1);
}

// A clicked action link runs its actions as a panel button does, then marks
// its target: once for a plain click, again on each pass while the right
// button is held; it sets no busy flag, and a click while it runs does not
// start another run.
TEST_F(PanelButtonRunsTest, AClickedActionLinkRunsLikeAPanelButtonAndMarksItsTargetAfterEachRun) {
    // The click lets pending events run; only the test's own passes may run the circuit.
    shell::Program().seams.ProcessEvents = [] {};
    const auto& marks = m_window->Documents->ucAnimatedBorderSimulationActionLink;
    const Cell& c = kLooseContact;
    const QString data =
        testing_support::actionLinkData(QString("%1,%2,%3,%4,%5").arg(kContacts).arg(c.rung).arg(c.column).arg(c.side).arg(kToggle));
    documents::DocumentLinkClicked(2, data);
    EXPECT_EQ(frameOf(c), 1);
    EXPECT_EQ(marks.size(), 2u) << "the target marked after the run";
    passes(2);
    EXPECT_EQ(frameOf(c), 1) << "a plain click runs once";

    setKeyDown(VK_RBUTTON, true);
    documents::DocumentLinkClicked(2, data);
    EXPECT_EQ(frameOf(c), 0);
    documents::DocumentLinkClicked(2, data);
    EXPECT_EQ(frameOf(c), 0) << "a click while the run goes on does not nest";
    for (const int32_t frame : {1, 0, 1}) {
        documents::ClearActionLinkTargets();
        simulation::SimulationPass();
        EXPECT_EQ(frameOf(c), frame);
        EXPECT_EQ(marks.size(), 2u) << "marked again after each run";
    }
    EXPECT_TRUE(idle()) << "the panel buttons' busy flags stay clear";
    setKeyDown(VK_RBUTTON, false);
    passes(3);
    EXPECT_EQ(frameOf(c), 1);
    documents::DocumentLinkClicked(2, data);
    EXPECT_EQ(frameOf(c), 0) << "the run ended with the release: the next click runs";
}

} // namespace
