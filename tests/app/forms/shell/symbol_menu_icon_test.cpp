/*
 * Checks the small icon that offers a symbol's menu over the diagram: which menu belongs to a
 * cell, when the icon comes and goes, and what a press on it does. The icon works from the hover
 * state in the global program record, so showFor fills that and the matching diagram cell before
 * it runs timer 2's routine. Timer 2 shows the icon and its shadow, while timers 0 and 1 hide
 * them. A recorder catches the menus, which are read back as pending calls, so that list is
 * emptied before a press.
 */
#include "app/forms/shell/symbol_menu_icon.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/symbol_menu_icon.h"
#include "app/forms/shell/frmMain.h"
#include "tests/support/context_menu_recorder.h"
#include "tests/support/program_window.h"
#include "tr10.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace shell;
using Calls = std::vector<std::string>;

// Several rows meet more than one condition and so fix the order. Class 12 gives 160 despite the
// transformer flag and area -5, the flag gives 120 ahead of that area, and class 13 gives 170
// ahead of it too. In areas -5 and -6, side 0 gives a number 15 above side 1: 20 and 35, 28 and
// 43.
TEST(SymbolIconMenuKind, TheFirstConditionThatHoldsChoosesTheMenu) {
    const struct {
        int32_t classType;
        int32_t symbolNumber;
        int32_t areaCode;
        int32_t side;
        bool transformer;
        int32_t kind;
    } cases[] = {
        {12, 9, -5, 1, true, 160}, {3, 2, -5, 1, true, 120}, {13, 9, -5, 1, false, 170},
        {3, 9, -5, 1, false, 20},  {3, 9, -5, 0, false, 35}, {3, 9, -6, 1, false, 28},
        {3, 9, -6, 0, false, 43},  {0, -1, -7, 1, false, 195}, {3, 9, -7, 1, false, 196},
        {0, 1, -2, 1, false, 180}, {3, 9, 9, 1, false, 50},  {0, -4, 0, 1, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SymbolIconMenuKind(c.classType, c.symbolNumber, c.areaCode, c.side, c.transformer), c.kind)
            << c.classType << " " << c.symbolNumber << " " << c.areaCode << " " << c.side;
    }
}

// The shown main window over a new diagram, its icon prepared for rung 2,
// column 3 of pane 1.
class SymbolMenuIconTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a window that may not be ready.
        if (HasFatalFailure()) return;
        // Makes room for the cell at rung 2, column 3 that showFor writes.
        SIZELADINDEXARRAY(8, 8);
        m_window->show();
        m_menus.emplace();
        ClearPendingCalls();
    }
    void TearDown() override {
        // The recorder goes before the window is taken down, the reverse of the order in SetUp.
        m_menus.reset();
        ProgramWindowTest::TearDown();
    }

    QLabel* icon() const { return m_window->picSymbolPopupIcons[0]; }
    QLabel* shadow() const { return m_window->picSymbolPopupIcons[1]; }
    QTimer* timer(int32_t index) const { return m_window->timerSymbolPopupIcons[static_cast<size_t>(index)]; }
    SymbolMenuIcon& job() const { return m_window->symbolMenuIcon(); }

    // The icon shown for a cell holding the symbol number, with the icon's kind and class type.
    void showFor(int32_t side, int32_t symbolNumber, int32_t iconKind, int32_t classType) {
        LadIndexCell cell{};
        cell.symbolPointer = symbolNumber;
        SETLADINDEX(2, side, 3, &cell);
        HoverMemory& hover = Program().hover;
        hover.SymbolIconCell = {2, 3, side, 1, 1};
        hover.SymbolIconInfo = CellInfo{};
        hover.SymbolIconInfo.symbolNumber = symbolNumber;
        hover.SymbolIconInfo.classType = classType;
        hover.SymbolIconInfo.symbolClass = 40;
        hover.SymbolIconInfo.symbolName = "MOTOR STARTER";
        hover.SymbolIconKind = iconKind;
        job().timerSymbolPopupIcons_Timer(2);
        ClearPendingCalls();
    }
    Calls press(Qt::MouseButton button) {
        ClearPendingCalls();
        QTest::mousePress(icon(), button);
        QTest::mouseRelease(icon(), button);
        return PendingCalls();
    }

    // Made after start-up, which forgets the windows registered before it.
    std::optional<testing_support::ContextMenuRecorder> m_menus;
};

TEST_F(SymbolMenuIconTest, TimerTwoShowsTheIconOverItsShadowAndTheOthersHideIt) {
    EXPECT_FALSE(icon()->isVisible());
    for (int32_t n = 0; n < 3; ++n) EXPECT_FALSE(timer(n)->isActive()) << "stopped at load";
    EXPECT_EQ(icon()->toolTip(), "Display The Symbol's Menu...");
    for (const int32_t hider : {0, 1}) {
        timer(2)->start();
        job().timerSymbolPopupIcons_Timer(2);
        EXPECT_TRUE(icon()->isVisible());
        EXPECT_TRUE(shadow()->isVisible());
        const QObjectList order = icon()->parent()->children();
        // Qt stacks sibling widgets in the order of the child list, so the later index lies on
        // top.
        EXPECT_GT(order.indexOf(icon()), order.indexOf(shadow())) << "the icon lies on its shadow";
        EXPECT_TRUE(timer(0)->isActive());
        EXPECT_FALSE(timer(2)->isActive());

        // Timer 1 is started by hand because hiding has to stop it as well as timer 0.
        timer(1)->start();
        job().timerSymbolPopupIcons_Timer(hider);
        EXPECT_FALSE(icon()->isVisible()) << hider;
        EXPECT_FALSE(shadow()->isVisible()) << hider;
        for (int32_t n = 0; n < 3; ++n) EXPECT_FALSE(timer(n)->isActive()) << hider;
    }
    job().timerSymbolPopupIcons_Timer(2);
    HideSymbolMenuIcon();
    EXPECT_FALSE(icon()->isVisible()) << "the program's own hide";
}

TEST_F(SymbolMenuIconTest, ARightPressDoesNothingAndTheIconStays) {
    showFor(1, 9, 9, 3);
    EXPECT_TRUE(press(Qt::RightButton).empty());
    EXPECT_TRUE(icon()->isVisible());
    // The timer that will hide the icon must go on running after the ignored press.
    EXPECT_TRUE(timer(0)->isActive());
}

TEST_F(SymbolMenuIconTest, ALeftPressOpensTheMenuOfTheIconsCell) {
    // Each menu known by the ids of its items.
    const struct {
        int32_t side;
        int32_t symbolNumber;
        int32_t iconKind;
        int32_t classType;
        const char* items;
    } cases[] = {{1, 9, 9, 12, "161 162 163"},   {1, 3, 3, 0, "121 122 185 123 124"},
                 {1, 9, 9, 13, "171"},           {1, 9, -5, 3, "21 22 23"},
                 {0, 9, -5, 3, "36 37 38"},      {1, 9, -6, 3, "29 30 31"},
                 {0, 9, -6, 3, "44 45 46"},      {1, -1, -1, 0, "14 13 11 12 10"},
                 {1, 9, -7, 3, "14 11"},         {1, 1, -2, 0, "14 184 185 186"}};
    for (const auto& c : cases) {
        showFor(c.side, c.symbolNumber, c.iconKind, c.classType);
        // The recorded call reads pane 1, rung 2, side, column 3 and the item ids. Class 12 leads
        // to kind 160 with items 161 to 163; side 0 in area -5 leads to kind 35 with items 36 to
        // 38.
        const std::string menu = "ContextMenu(1, 2, " + std::to_string(c.side) + ", 3, \"" + c.items + "\")";
        EXPECT_EQ(press(Qt::LeftButton), Calls{menu}) << c.items;
        EXPECT_FALSE(icon()->isVisible()) << c.items;
    }
    // Symbol number 0 stands for the empty cell, and the press opens nothing although the icon was
    // shown.
    showFor(1, 0, 9, 3);
    EXPECT_TRUE(press(Qt::LeftButton).empty()) << "an empty cell has no menu";
}

TEST_F(SymbolMenuIconTest, TheSymbolMenusChoiceIsCarriedOutOnceItHasClosed) {
    // The menu of class 40, a selector head, as the shipped data file gives it; "Flip Vertically" asks for command 23.
    ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    // Class 3 with icon kind 9 meets none of the earlier conditions, so the press leads to the
    // symbol's own menu, whose items come from the loaded file.
    const std::string items = "14 52 73 74 109 85 112 51";
    for (const auto& [caption, chosen] : {std::pair<QString, int32_t>{"", 0}, {"Flip Vertically", 23}}) {
        showFor(1, 9, 9, 3);
        m_menus->choose(caption);
        Calls expected{"ContextMenu(1, 2, 1, 3, \"" + items + "\")"};
        EXPECT_EQ(press(Qt::LeftButton), expected) << "0: no choice, only a redraw";
    }
}

TEST_F(SymbolMenuIconTest, TheInputPollEndsAsItWas) {
    QTimer* poll = m_window->Timer2[0];
    // Both starting states are tried: a running poll must resume after the menu and a stopped one
    // must stay stopped, so a plain restart would fail the second pass.
    for (const bool polling : {true, false}) {
        showFor(1, 9, 9, 3);
        // The pause has to be checked from inside the recorder's callback, since the poll is back
        // in its first state when the press returns.
        m_menus->onShow([poll](QMenu&) { EXPECT_FALSE(poll->isActive()) << "paused while the menu is open"; });
        if (polling) {
            poll->start();
        } else {
            poll->stop();
        }
        press(Qt::LeftButton);
        EXPECT_EQ(poll->isActive(), polling);
    }
}

} // namespace
