// Choosing and ending drawing tools through the main window's tool buttons.

#include "app/editing/drawing_tools.h"

#include "app/base/color_schemes.h"
#include "app/forms/shell/band_controls.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace drawing_tools_test {

using testing_support::Program;

// Works the tool buttons with simulated mouse clicks and checks two things that must agree: the
// kind of the running tool, 0 for none, and which of the buttons 1 to 8 are down.
class DrawingToolsTest : public testing_support::DesignInputTest {
protected:
    RibbonButton* button(int32_t n) const { return m_window->ribDrawingTool[static_cast<size_t>(n)]; }
    void click(int32_t n) const { QTest::mouseClick(button(n), Qt::LeftButton); }
    std::vector<int32_t> buttonsDown() const {
        std::vector<int32_t> down;
        for (int32_t n = 1; n <= 8; ++n) {
            if (button(n)->Value()) down.push_back(n);
        }
        return down;
    }
    static int32_t kind() { return Program().designInput.DrawingToolKind; }
};

TEST_F(DrawingToolsTest, TheToolTableAnswersBothWays) {
    const std::vector<int32_t> kinds = {2, 17, 5, 15, 3, 19, 8, 10};
    for (int32_t n = 1; n <= 8; ++n) {
        EXPECT_EQ(editing::ToolFromToolButton(n), kinds[static_cast<size_t>(n - 1)]) << n;
        EXPECT_EQ(editing::ToolButtonFromKind(kinds[static_cast<size_t>(n - 1)]), n) << n;
    }
    for (const int32_t other : {0, 9, -1}) EXPECT_EQ(editing::ToolFromToolButton(other), 0) << other;
    // Kinds outside the table above give 0, so this lookup alone does not find the button for a
    // filled twin.
    for (const int32_t twin : {4, 6, 9, 16, 18, 20, 0, 1, 7}) EXPECT_EQ(editing::ToolButtonFromKind(twin), 0) << twin;
}

TEST_F(DrawingToolsTest, AClickedButtonStartsItsToolAndReleasesTheOthersAndAFilledTwinKeepsItsButtonDown) {
    click(5);
    EXPECT_EQ(kind(), tr10::kObjectRectangle);
    EXPECT_EQ(buttonsDown(), (std::vector<int32_t>{5}));
    EXPECT_EQ(pane()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(m_window->picwindow[1]->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(optionsWindowShown());

    Program().designInput.DrawingTool.FillOption = 1;
    click(2);
    EXPECT_EQ(kind(), tr10::kObjectFilledCircle) << "the circle's filled twin";
    EXPECT_EQ(buttonsDown(), (std::vector<int32_t>{2})) << "the circle's button stays down, the rectangle's goes up";
    // FillOption is still 1 here, but buttons 1 and 8 start the plain kinds 2 and 10 all the same.
    for (const int32_t plain : {1, 8}) {
        click(plain);
        EXPECT_EQ(kind(), editing::ToolFromToolButton(plain)) << "no twin for button " << plain;
    }

    // The loop above ended with button 8 down, so this second click on it is a release.
    click(8);
    EXPECT_EQ(kind(), 0) << "releasing the pressed button ends the tool";
    EXPECT_TRUE(buttonsDown().empty());
    EXPECT_FALSE(optionsWindowShown());
}

TEST_F(DrawingToolsTest, TheMenuCommandPressesItsButtonAndAPressedButtonStillTakesItsNextClick) {
    // The command counts tools from 0 and the buttons count from 1: 6 presses button 7, and 8
    // would be a ninth button, which does not exist.
    editing::SelectDrawingToolButton(6);
    EXPECT_EQ(kind(), tr10::kObjectRoundedRectangle);
    EXPECT_EQ(buttonsDown(), (std::vector<int32_t>{7}));
    // Unlike a click, choosing the same tool again does not toggle it: the button was down and
    // stays down.
    editing::SelectDrawingToolButton(6);
    EXPECT_EQ(kind(), tr10::kObjectRoundedRectangle) << "chosen again from the menu: its button was already down";
    click(7);
    EXPECT_EQ(kind(), 0) << "the click after it releases the button and ends the tool";
    editing::SelectDrawingToolButton(8);
    EXPECT_EQ(kind(), 0) << "no ninth tool";
}

TEST_F(DrawingToolsTest, StartingAToolDropsTheSelectionAndShowsTheSnapGridWhenSnapping) {
    testing_support::addDrawingObject(3, 10, 10, 40, 40);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    SETSNAPGRIDENABLED(-1);
    click(3);
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, 1), 0);
    EXPECT_NE(GETSNAPGRIDVISIBLE(), 0);
    // The grid goes away with the tool although snapping itself stays enabled until the last line.
    editing::CancelDrawingTool(1);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 0);
    EXPECT_EQ(kind(), 0);
    SETSNAPGRIDENABLED(0);
}

TEST_F(DrawingToolsTest, TheInitialSettingsAreBlackOnWhiteInTheDefaultFontAnchoredAndSizedAutomatically) {
    // Both are set to something else first so that the reset to 0 can be seen.
    Program().designInput.DrawingToolKind = 3;
    Program().designInput.DrawingTool.FillOption = 1;
    shell::SetPrintSchemeInfo();
    editing::SetInitialDrawingToolSettings();
    const shell::DrawingToolSettings& tool = Program().designInput.DrawingTool;
    EXPECT_EQ(kind(), 0);
    EXPECT_EQ(tool.FillOption, 0);
    EXPECT_EQ(tool.LineColor, 0x000000);
    EXPECT_EQ(tool.TextColor, 0x000000);
    EXPECT_EQ(tool.FillColor, 0xFFFFFF);
    EXPECT_EQ(tool.LineStyleIndex, 0);
    EXPECT_EQ(tool.FontName, "Arial");
    EXPECT_EQ(tool.FontSize, 10);
    EXPECT_EQ(tool.FontFlags, 0);
    EXPECT_GT(tool.TextHeight, 0);
    EXPECT_EQ(tool.AnchorToGrid, 1);
    EXPECT_EQ(tool.AutoAdjustSize, 1);
}

TEST_F(DrawingToolsTest, OnlyALineMayBeEmpty) {
    EXPECT_TRUE(editing::IsNewObjectSizeValid(2, 5, 5, 5, 5));
    EXPECT_FALSE(editing::IsNewObjectSizeValid(3, 5, 5, 5, 9));
    EXPECT_FALSE(editing::IsNewObjectSizeValid(10, 5, 5, 9, 5));
    // The corners are given in reverse here. What gets refused is an equal pair, as in 5 and 5
    // across for kind 3 or 5 and 5 down for kind 10; the order of the corners does not matter.
    EXPECT_TRUE(editing::IsNewObjectSizeValid(17, 9, 9, 5, 5));
}

} // namespace drawing_tools_test
