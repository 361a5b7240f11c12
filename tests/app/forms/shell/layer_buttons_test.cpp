/*
 * Presses the ribbon buttons of the main window and checks what follows: the layer flags, the
 * tips, the help topics, and the wire and drawing tools that depend on a layer. The four layer
 * buttons are driven from one table, while the reference boxes and the drawing tools have tests of
 * their own. A button acts both on a mouse click and on a value set by code, and its Tag can hold
 * that action back. The power switch and the permission flag are program-wide state, so a test
 * sets them before it presses.
 */
#include "app/forms/shell/layer_buttons.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/help/active_help_items.h"
#include "app/forms/shell/frmMain.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"
#include "tests/support/help_topics.h"
#include "tr10.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace layer_buttons_test {

using namespace shell;
using Calls = std::vector<std::string>;

class LayerButtonsTest : public testing_support::ToolbarWindowTest {
protected:
    Calls click(QWidget* button) {
        // A full press and release goes to the button, so its toggling and its click handling both
        // run, and the calls noted meanwhile are returned.
        return callsOf([button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
};

struct LayerButton {
    const char* name;
    // A pointer to member, because the table is static while each test has its own window; the
    // button is looked up through m_window when the row is used.
    RibbonButton* frmMain::*button;
    int32_t (*flag)();
    const char* tipPressed;
    const char* tipReleased;
};

// The order of the rows is a rule: a row's position is the number GetLayerButtonIndex must return
// for its button and the offset of its help topic. Grid lock is row 1, so its topic is 3771.
const LayerButton kLayerButtons[] = {
    {"grid visible", &frmMain::ribGridLayerVisible, GETGLBDISPLAYGRIDLAYER,
     "Grid Layer Visibility (Currently VISIBLE)", "Grid Layer Visibility (Currently HIDDEN)"},
    {"grid lock", &frmMain::ribGridLayerLock, GETGLBDISPLAYGRIDLAYERLOCK, "Grid Layer Lock (Currently LOCKED)",
     "Grid Layer Lock (Currently UNLOCKED)"},
    {"drawing visible", &frmMain::ribDrawingLayerVisible, GETGLBDISPLAYDRAWINGLAYER,
     "Drawing Layer Visibility (Currently VISIBLE)", "Drawing Layer Visibility (Currently HIDDEN)"},
    {"drawing lock", &frmMain::ribDrawingLayerLock, GETGLBDISPLAYDRAWINGLAYERLOCK,
     "Drawing Layer Lock (Currently LOCKED)", "Drawing Layer Lock (Currently UNLOCKED)"},
};

TEST_F(LayerButtonsTest, EachButtonSetsItsLayerItsTipAndShowsItsTopic) {
    const testing_support::ShownHelpTopics topics({3770, 3771, 3772, 3773});
    for (int32_t number = 0; number < 4; ++number) {
        const LayerButton& layer = kLayerButtons[number];
        SCOPED_TRACE(layer.name);
        RibbonButton* button = m_window.get()->*layer.button;
        // Two presses show both states whatever the layer's state was at the start, and leave it
        // as it was found.
        for (int32_t press = 0; press < 2; ++press) {
            click(button);
            EXPECT_EQ(layer.flag() != 0, button->Value());
            EXPECT_EQ(button->toolTip(), button->Value() ? layer.tipPressed : layer.tipReleased);
            EXPECT_EQ(topics.last(), testing_support::HelpTopicName(3770 + number));
        }
        EXPECT_EQ(documents::GetLayerButtonIndex(static_cast<int32_t>(button->hWnd())), number);
    }
    // A button that belongs to no layer, and a window handle of 0, give -1, since 0 is already the
    // number of the grid visibility button.
    EXPECT_EQ(documents::GetLayerButtonIndex(static_cast<int32_t>(m_window->ribReferenceBoxes->hWnd())), -1);
    EXPECT_EQ(documents::GetLayerButtonIndex(0), -1);
}

TEST_F(LayerButtonsTest, AValueSetUnderTheProgramsTagDoesNotAct) {
    for (const LayerButton& layer : kLayerButtons) {
        SCOPED_TRACE(layer.name);
        RibbonButton* button = m_window.get()->*layer.button;
        const int32_t flag = layer.flag();
        button->Tag = "-1";
        EXPECT_TRUE(callsOf([button] { button->setValue(!button->Value()); }).empty());
        EXPECT_EQ(layer.flag(), flag);
        // The value is put back while the tag still stands. Clearing the tag first would make this
        // change act like a press and switch the layer.
        button->setValue(!button->Value());
        button->Tag.clear();
    }
}

// A locked diagram keeps the wire controls off whatever the grid lock says.
TEST_F(LayerButtonsTest, ReleasingTheGridLockEnablesTheWireControlsOnlyOnAnUnlockedDiagram) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        ACCESSPERMISSIONFLAG(1, 1, locked ? 1 : 0);
        // Pressed first so that the next line is a real change: releasing the lock is what sets
        // the wire controls. The locked diagram comes first in the loop, so the unlocked pass must
        // switch on controls that were just seen off.
        m_window->ribGridLayerLock->setValue(true);
        m_window->ribGridLayerLock->setValue(false);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_window->comboWireStyles, m_window->ribLineStyle[0], m_window->ribLineStyle[1],
                 m_window->ribWires[0], m_window->ribWires[1], m_window->ribWires[3]}) {
            EXPECT_EQ(control->isEnabled(), !locked) << control->objectName().toStdString();
        }
    }
}

TEST_F(LayerButtonsTest, WhileTheSimulationRunsTheDrawingLayerLeavesToolsAndSelectionAlone) {
    for (const int32_t power : {tr10::kPowerOn, tr10::kPowerTripped}) {
        SETGLBPOWERSWITCH(power);
        // The tool is enabled and pressed before the click, so a drawing layer button that still
        // touched the tools would show up in the two checks at the end of the loop.
        m_window->ribDrawingTool[3]->setEnabled(true);
        m_window->ribDrawingTool[3]->setValue(true);
        ClearPendingCalls();
        const Calls calls = click(m_window->ribDrawingLayerVisible);
        EXPECT_EQ(GETGLBDISPLAYDRAWINGLAYER() != 0, m_window->ribDrawingLayerVisible->Value()) << power;
        EXPECT_EQ(m_window->ribDrawingLayerVisible->toolTip(),
                  m_window->ribDrawingLayerVisible->Value() ? "Drawing Layer Visibility (Currently VISIBLE)"
                                                            : "Drawing Layer Visibility (Currently HIDDEN)");
        EXPECT_TRUE(m_window->ribDrawingTool[3]->isEnabled()) << power;
        EXPECT_TRUE(m_window->ribDrawingTool[3]->Value()) << power;
    }
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    // The tool is still pressed from the loop, so with the power off this same click must now let
    // it go.
    click(m_window->ribDrawingLayerVisible);
    EXPECT_FALSE(m_window->ribDrawingTool[3]->Value()) << "the tools are released";
}

TEST_F(LayerButtonsTest, TheReferenceBoxesFollowTheirButton) {
    // The boxes are shown at the start, so the first click hides them and the second brings them
    // back.
    for (const bool shown : {false, true}) {
        click(m_window->ribReferenceBoxes);
        EXPECT_EQ(GETGLBDISPLAYOUTLINES() != 0, shown);
        EXPECT_EQ(m_window->ribReferenceBoxes->toolTip(), shown ? "Reference Boxes Are ON" : "Reference Boxes Are OFF");
    }
}

TEST_F(LayerButtonsTest, ADrawingToolButtonStartsAndEndsItsToolButIgnoresOneClickUnderItsTag) {
    RibbonButton* tool = m_window->ribDrawingTool[2];
    tool->setEnabled(true);
    // A tag of "1" swallows one click and is cleared by it. The button itself still goes down, so
    // the second click brings it up and ends a tool, leaving the kind at 0, and only the third
    // starts the circle.
    tool->Tag = "1";
    EXPECT_TRUE(click(tool).empty());
    EXPECT_TRUE(tool->Tag.isEmpty());
    EXPECT_EQ(Program().designInput.DrawingToolKind, 0);
    EXPECT_TRUE(click(tool).empty());
    EXPECT_EQ(Program().designInput.DrawingToolKind, 0);
    const int32_t toolTopic = GETACTIVEHELPID(5, 0, 17, 0, 0);
    // Collected from here on, so the list holds just the topic of the click that starts the tool.
    const testing_support::ShownHelpTopics topics({toolTopic});
    EXPECT_TRUE(click(tool).empty());
    EXPECT_EQ(topics.shown(), std::vector<std::string>{testing_support::HelpTopicName(toolTopic)});
    EXPECT_EQ(Program().designInput.DrawingToolKind, tr10::kObjectCircle);
}

} // namespace layer_buttons_test
