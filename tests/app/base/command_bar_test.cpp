/*
 * Drives a command bar in a real window and checks what it reports. Items are added under a
 * holder's id, then fired by triggering their action or by a Ctrl key, and menus are opened. The
 * fixture collects the fired items and the menu ids announced by popup in two lists, so tests can
 * check both what ran and which menus were asked for their states first.
 */
#include "app/base/command_bar.h"

#include "tests/support/deadline.h"
#include "tests/support/widget_application.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Kind = CommandBar::Kind;

// A shown, active window with a small bar: menu 1 holding 10, submenu 2
// (holding 20) and 11, and the command 3 on the bar itself.
class CommandBarTest : public ::testing::Test {
protected:
    // Builds the bar and connects the two lists before any item can fire. Each menu is added
    // before the items that name its id as their holder; holder 0 is the bar itself.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        m_window = std::make_unique<QWidget>();
        m_menuBar = new QMenuBar(m_window.get());
        m_tabBar = new QTabBar(m_window.get());
        m_bar = new CommandBar(m_menuBar, m_tabBar, m_window.get());
        m_bar->add(Kind::Menu, 0, 1, "&File");
        m_bar->add(Kind::Command, 1, 10, "&Open", false, "ten");
        m_bar->add(Kind::Submenu, 1, 2, "Print", true);
        m_bar->add(Kind::Command, 2, 20, "Print The Diagram");
        m_bar->add(Kind::Command, 1, 11, "E&xit", true);
        m_bar->add(Kind::Command, 0, 3, "Powe&r On");
        QObject::connect(m_bar, &CommandBar::commandFired,
                         [this](const CommandItem& item) { m_fired.push_back(item); });
        QObject::connect(m_bar, &CommandBar::popup, [this](int32_t id) { m_popups.push_back(id); });
        m_window->show();
        m_window->activateWindow();
        // Qt runs a window's shortcuts when that window is active, so the key tests depend on this
        // wait. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
    }

    void pressCtrl(Qt::Key key) { QTest::keyClick(m_window.get(), key, Qt::ControlModifier); }

    std::unique_ptr<QWidget> m_window;
    // The window is the parent of the menu bar and the tab bar and deletes them, so these stay
    // plain pointers.
    QMenuBar* m_menuBar = nullptr;
    QTabBar* m_tabBar = nullptr;
    CommandBar* m_bar = nullptr;
    std::vector<CommandItem> m_fired;
    std::vector<int32_t> m_popups;
};

TEST_F(CommandBarTest, ItemsAreFoundByIdAnywhereInTheBar) {
    ASSERT_NE(m_bar->find(20), nullptr);
    EXPECT_EQ(m_bar->find(20)->text(), "Print The Diagram");
    EXPECT_EQ(m_bar->find(3)->text(), "Powe&r On");
    // A submenu is found as the action that opens it, the same object its menu reports.
    EXPECT_EQ(m_bar->find(2), m_bar->menuOf(2)->menuAction());
    EXPECT_EQ(m_bar->find(99), nullptr);
    EXPECT_EQ(m_bar->menuOf(10), nullptr) << "a command has no list";
    EXPECT_EQ(m_bar->add(Kind::Command, 10, 30, "Under a command"), nullptr) << "nothing goes under a command";
    // Holders are listed from the outermost menu inwards: 20 is in submenu 2, which is in menu 1.
    EXPECT_EQ(m_bar->holdersOf(m_bar->find(20)), (std::vector<int32_t>{1, 2}));
    // Just menu 1 and command 3 sit on the bar directly.
    EXPECT_EQ(m_menuBar->actions().size(), 2);
}

TEST_F(CommandBarTest, ASubmenuIsEmptiedAndRefilledWithItemsOfOneId) {
    // Emptying removes what the submenu holds but keeps the submenu, so new items can go under id
    // 2.
    m_bar->empty(2);
    EXPECT_EQ(m_bar->find(20), nullptr);
    EXPECT_TRUE(m_bar->menuOf(2)->actions().isEmpty());
    QAction* first = m_bar->add(Kind::Command, 2, 140, "Red", false, "1");
    QAction* second = m_bar->add(Kind::Command, 2, 140, "Blue", false, "4");
    EXPECT_EQ(m_bar->find(140), first) << "the first of an id";
    // Both items share id 140 and find gives the first, so firing the second shows that the signal
    // describes the triggered item, not one looked up by id.
    second->trigger();
    ASSERT_EQ(m_fired.size(), 1u);
    EXPECT_EQ(m_fired[0].id, 140);
    EXPECT_EQ(m_fired[0].caption, "Blue");
    EXPECT_EQ(m_fired[0].parameter, "4") << "a fired item gives its own parameter";
}

TEST_F(CommandBarTest, AFiredItemKeepsTheCheckTheProgramGaveIt) {
    QAction* open = m_bar->find(10);
    open->setCheckable(true);
    open->setChecked(true);
    // Triggering a checkable action flips its check in Qt, so the bar has to put the old state
    // back for this to stay checked.
    open->trigger();
    EXPECT_TRUE(open->isChecked());
    ASSERT_EQ(m_fired.size(), 1u);
    EXPECT_EQ(m_fired[0].caption, "&Open");
    EXPECT_EQ(m_fired[0].parameter, "ten");
}

TEST_F(CommandBarTest, OpeningAMenuAsksForItsStates) {
    // popup returns at once instead of waiting for a choice, which lets the test close the menu on
    // the next line.
    m_bar->menuOf(1)->popup(m_window->mapToGlobal(QPoint(0, 0)));
    m_bar->menuOf(1)->hide();
    EXPECT_EQ(m_popups, std::vector<int32_t>{1});
}

// Follows one key through its conditions: the holding menus announce popup, their updaters may
// change states, and the item fires if it and its menus are still enabled. The first press fires,
// so the count stays at 1 for the rest of the test.
TEST_F(CommandBarTest, AShortcutFiresWithoutCaptionOnceItsMenusLetIt) {
    m_bar->bindKey('X', 11);
    m_bar->find(11)->setVisible(false);
    pressCtrl(Qt::Key_X);
    ASSERT_EQ(m_fired.size(), 1u) << "a hidden item still answers its key";
    EXPECT_EQ(m_fired[0].id, 11);
    EXPECT_TRUE(m_fired[0].caption.isEmpty());
    EXPECT_EQ(m_popups, std::vector<int32_t>{1}) << "the holding menu's states come first";

    // An updater that disables the item stops the key.
    QObject::connect(m_bar, &CommandBar::popup, [this](int32_t) { CommandBar::setEnabled(m_bar->find(11), false); });
    pressCtrl(Qt::Key_X);
    EXPECT_EQ(m_fired.size(), 1u);

    // The updater connected above disables just item 11, so item 20 is held back by its submenu,
    // disabled on the next line.
    m_bar->bindKey('X', 20);
    CommandBar::setEnabled(m_bar->menuOf(2)->menuAction(), false);
    pressCtrl(Qt::Key_X);
    EXPECT_EQ(m_fired.size(), 1u) << "a disabled menu holding the item stops the key";

    m_bar->bindKey('X', 0);
    pressCtrl(Qt::Key_X);
    EXPECT_EQ(m_fired.size(), 1u) << "a key bound to 0 runs nothing";
    EXPECT_EQ(m_bar->boundId('X'), 0);
}

TEST_F(CommandBarTest, TabsCarryNameCaptionAndTipAndTellTheirChange) {
    std::vector<int32_t> changes;
    // Connected before the tabs are added, because QTabBar makes the first tab current as it is
    // added and reports index 0 then.
    QObject::connect(m_bar, &CommandBar::tabChanged, [&](int32_t index) { changes.push_back(index); });
    m_bar->addTab("Diagram", "Ladder Diagram", "Display The Ladder Diagram");
    m_bar->addTab("Notes", "Notes", "");
    m_tabBar->setCurrentIndex(1);
    EXPECT_EQ(m_tabBar->tabData(0).toString(), "Diagram");
    EXPECT_EQ(m_tabBar->tabToolTip(0), "Display The Ladder Diagram");
    EXPECT_EQ(changes, (std::vector<int32_t>{0, 1})) << "adding the first tab reports a change";
}

} // namespace
