/*
 * Checks the main window's two menu sets, its five view tabs and the Ctrl shortcuts that change
 * with the view. The fixture resets the shared Program() state, creates a frmMain and calls
 * BuildMenu, so each test starts from the bar as built. The view tests then call
 * ShowMenuSetForView and read back which menus are visible or which command a letter is bound to.
 * The bar's whole content is turned into text by walk() and compared line by line with a fixture
 * file.
 */
#include "app/forms/shell/main_menus.h"

#include "app/base/command_bar.h"
#include "app/base/menus.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using shell::Program;

class MainMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs an application object before the first widget, so this comes ahead of creating
        // frmMain.
        testing_support::ensureWidgetApplication();
        // If this fails, m_window stays null; googletest then skips the test body but still runs
        // TearDown, where resetting an empty pointer does nothing.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().reset();
        m_window = std::make_unique<frmMain>();
        m_window->BuildMenu();
    }
    void TearDown() override {
        // The window is destroyed before the state it was built on is reset, the reverse of SetUp.
        m_window.reset();
        Program().reset();
    }

    CommandBar& bar() { return *m_window->commandbarMainMenu; }

    // The menu ids of both sets that show on the bar (3, the power command, among them).
    std::set<int32_t> shownMenus() const {
        std::set<int32_t> shown;
        for (const QAction* item : m_window->MenuBar->actions()) {
            // Only top-level actions are looked at. An action without data would enter the set as
            // 0, which is what toInt gives for an invalid QVariant.
            if (item->isVisible()) shown.insert(item->data().toInt());
        }
        return shown;
    }

    std::unique_ptr<frmMain> m_window;
};

// One line per item as the bar holds it: kind, id, caption and its starting
// state, indented by its depth.
void walk(const QList<QAction*>& items, int depth, QStringList& lines) {
    for (const QAction* item : items) {
        // A separator gets no line of its own; the word group on the item that starts the group
        // stands for it.
        if (item->isSeparator()) continue;
        const bool isMenu = item->menu() != nullptr;
        // A hidden command with id 7 and text Foo, one level down, would give two spaces and then:
        // command 7 "Foo" hidden. The fixture has to match this to the character.
        QString line = QString(depth * 2, ' ') + (isMenu ? (depth == 0 ? "menu" : "submenu") : "command") + ' ' +
                       QString::number(item->data().toInt()) + " \"" + item->text() + '"';
        if (CommandBar::isGroupStart(item)) line += " group";
        if (!item->isVisible()) line += " hidden";
        if (item->isChecked()) line += " checked";
        if (!CommandBar::parameterOf(item).isEmpty()) line += " parameter=" + CommandBar::parameterOf(item);
        lines << line;
        if (isMenu) walk(item->menu()->actions(), depth + 1, lines);
    }
}

TEST_F(MainMenusTest, TheBarHoldsBothMenuSetsAsTheTablesGiveThem) {
    QFile fixture(MAIN_MENU_FIXTURE);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the empty string after the file's last newline, which would
    // otherwise make the sizes differ.
    const QStringList expected = QString::fromUtf8(fixture.readAll()).split('\n', Qt::SkipEmptyParts);
    QStringList built;
    walk(m_window->MenuBar->actions(), 0, built);
    // The sizes must agree before the loop, which indexes both lists with the same number.
    ASSERT_EQ(built.size(), expected.size());
    for (int line = 0; line < built.size(); ++line) EXPECT_EQ(built[line], expected[line]) << "line " << line + 1;
    EXPECT_EQ(bar().find(139), nullptr) << "an id never made";
}

TEST_F(MainMenusTest, AGroupStartIsASeparatorBelowTheItemBeforeIt) {
    const QList<QAction*> edit = bar().menuOf(2)->actions();
    // Returns an iterator into edit, so that the caller can step back to the item before. The id
    // must be in the menu and must not be its first item.
    const auto at = [&](int32_t id) {
        return std::find_if(edit.begin(), edit.end(), [id](const QAction* item) { return item->data() == id; });
    };
    EXPECT_FALSE(edit.front()->isSeparator()) << "no separator above a menu's first item";
    EXPECT_TRUE((*(at(129) - 1))->isSeparator());
    EXPECT_FALSE((*(at(130) - 1))->isSeparator());
}

TEST_F(MainMenusTest, TheTabsCarryTheirNamesCaptionsAndTips) {
    const QTabBar* tabs = m_window->TabToolbar;
    ASSERT_EQ(tabs->count(), 5);
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } expected[] = {{"Diagram", "Ladder Diagram", "Display The Ladder Diagram"},
                    {"Document", "Document", "Display The Main Document"},
                    {"Labels", "Wire Labels", "Display The Wire Labels"},
                    {"Workbook", "Workbook", ""},
                    {"Notes", "Notes", ""}};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(tabs->tabData(index).toString(), expected[index].name);
        EXPECT_EQ(tabs->tabText(index), expected[index].caption);
        EXPECT_EQ(tabs->tabToolTip(index), expected[index].tip);
    }
}

// Going from permission 0 to 1 takes 1002, 1005, 1006 and 1007 away from view 1, but just 1004
// from view 2.
TEST_F(MainMenusTest, EachViewShowsItsMenuSetByTheDocumentsPermission) {
    const std::set<int32_t> diagramSet = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    constexpr int32_t kEditable = 0;
    constexpr int32_t kViewOnly = 1;
    const struct {
        int32_t view;
        int32_t permission;
        std::set<int32_t> shown;
    } cases[] = {
        {0, kEditable, diagramSet},
        {1, kEditable, {1001, 1002, 1003, 1005, 1006, 1007, 1008}},
        {1, kViewOnly, {1001, 1003, 1008}},
        {2, kEditable, {1001, 1004, 1008}},
        {2, kViewOnly, {1001, 1008}},
        {3, kEditable, {1001, 1002, 1003, 1005, 1006, 1007, 1008}},
        {4, kViewOnly, {1001, 1003, 1008}},
    };
    for (const auto& c : cases) {
        // Slots 2 to 5 all get the same permission, so the result doesn't depend on which of them
        // a view consults. They are set before the view is shown, because the visible set follows
        // from them.
        for (int32_t slot = 2; slot <= 5; ++slot) ACCESSPERMISSIONFLAG(1, slot, c.permission);
        shell::ShowMenuSetForView(c.view);
        EXPECT_EQ(shownMenus(), c.shown) << "view " << c.view << ", permission " << c.permission;
    }
}

TEST_F(MainMenusTest, TheShortcutsFollowTheView) {
    const std::string letters = "NWOPGSTLZQXCVA";
    // Each ids list pairs with letters by position and needs all 14 entries. The 0 under G and T
    // in views 1 and 4 means boundId finds no command there, while L stays on 101 in all three
    // views.
    const struct {
        int32_t view;
        std::vector<int32_t> ids;
    } cases[] = {
        {0, {96, 97, 98, 106, 103, 100, 102, 101, 127, 128, 129, 130, 131, 135}},
        {1, {1081, 1082, 1083, 1090, 0, 1085, 0, 101, 1125, 1126, 1127, 1128, 1129, 1131}},
        {4, {1081, 1082, 1083, 1093, 0, 1085, 0, 101, 1125, 1126, 1127, 1128, 1129, 1131}},
    };
    // The same window passes through all the views, so a binding left over from the view before
    // would show as a wrong id.
    for (const auto& c : cases) {
        shell::ShowMenuSetForView(c.view);
        for (size_t n = 0; n < letters.size(); ++n) {
            EXPECT_EQ(bar().boundId(letters[n]), c.ids[n]) << "Ctrl+" << letters[n] << " in view " << c.view;
        }
    }
}

} // namespace
