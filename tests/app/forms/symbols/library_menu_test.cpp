/*
 * Checks the menus of the symbol library window against the state behind them: the display filter,
 * the selection and marks, the copy flag and the kind of library loaded. Each test writes a small
 * library, loads it, then fires commands by their numeric ids or opens a menu and reads its items.
 * The state is set before a menu is opened, since the enabled items and captions are expected to
 * match it from then on.
 */
#include "app/base/ini_values.h"
#include "app/forms/symbols/frmColorDescriptions.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/modal_script.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace {

using library_window_tests::DrawnSymbol;
using library_window_tests::LibraryWindowTest;

class LibraryMenu : public LibraryWindowTest {
protected:
    // Entries 1..10: a motor, contacts, and class types 0, 6, 11 and 15 among others.
    void loadMixedLibrary() {
        // Each pair is a symbol's name and class type, and its place in the list, counted from 1,
        // is the entry number the display lists below refer to.
        writeLibrary("lib.slb", {{"M1", 18}, {"C1", 10}, {"Z", 0}, {"CP", 6}, {"X", 11}, {"Y", 15}, {"C2", 10},
                                 {"R1", 7}, {"R2", 9}, {"SW", 2}});
        load("Test Library");
    }
    // Slot 0 of the list is a filler, so the first cell shown is at index 1 and each expected list
    // starts with 0.
    std::vector<int32_t> shown() const { return m_window->LibraryDisplayList; }
};

TEST_F(LibraryMenu, TheFilterShowsTheViewsAndCategoriesInTheirOrder) {
    loadMixedLibrary();
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10})) << "the normal view drops class type 0";
    fire(61);
    // For these symbols the order follows the class types 2, 7, 9, 10, 10, 18; the two contacts of
    // type 10 keep their library order, entry 2 before entry 7.
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 10, 8, 9, 2, 7, 1})) << "categories drop 6, 11 and 15";
    EXPECT_TRUE(checked(61));
    EXPECT_FALSE(checked(60));
    fire(62);
    fire(72);
    fire(66);
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 2, 7, 1})) << "contacts before motors";
    EXPECT_TRUE(checked(72) && checked(66));
    // The selection holds an entry number, not a display position: C1 stands at position 1 but is
    // entry 2.
    EXPECT_EQ(m_window->LibrarySelection[0], 2) << "the first shown becomes current";
    fire(63);
    fire(67);
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 10}));
    EXPECT_FALSE(checked(72) || checked(66)) << "a single selection unchecks the others";
    // Firing the only checked category again would leave nothing to show, so it must not be
    // unchecked.
    fire(67);
    EXPECT_TRUE(checked(67)) << "the last category stays";
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 10}));
    fire(70);
    // Each bit number is a class type, and this one item covers three of them: 128 + 256 + 512 =
    // 896. The library has no symbol of type 8, so only R1 (7) and R2 (9) are shown.
    EXPECT_EQ(m_window->LibraryDisplayFilter, (1 << 7) | (1 << 8) | (1 << 9));
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 8, 9}));
    EXPECT_EQ(shell::Program().Settings.symbolLibraryDisplayFilter, m_window->LibraryDisplayFilter);
    openMenu(5);
    EXPECT_TRUE(checked(70) && checked(63) && !checked(62));
    fire(60);
    // Only bit 0 is left, so the bits for types 7 to 9 are gone and their item loses its check.
    EXPECT_EQ(m_window->LibraryDisplayFilter, 1);
    EXPECT_FALSE(checked(70));
}

TEST_F(LibraryMenu, TheEditMenuFollowsTheMarksAndTheCopy) {
    writeLibrary("lib.slb", contacts(3));
    load("Test Library");
    struct Case {
        const char* name;
        // Slot 0 is the current symbol, 0 for none, and the slots after it are the marks. {1, 2,
        // 3, 1} thus marks all three symbols while {1, 2, 3} marks two, which is why only the
        // former disables item 25.
        std::vector<int32_t> selection;
        bool copied;
        // Ids missing from both lists are not checked in that case, such as 23 wherever there are
        // marks.
        std::vector<int32_t> enabled;
        std::vector<int32_t> disabled;
        QString deleteCaption;
    };
    const std::vector<Case> cases = {
        {"no mark", {1}, false, {20, 25}, {21, 22, 23, 24, 26}, "&Delete"},
        {"no mark, copied", {1}, true, {20, 23, 25}, {21, 22, 24, 26}, "&Delete"},
        {"no current symbol", {0}, false, {25}, {20}, "&Delete"},
        {"one mark", {1, 2}, false, {20, 21, 22, 24, 25, 26}, {}, "&Delete Symbol"},
        {"two marks", {1, 2, 3}, false, {21, 22, 24, 25, 26}, {20}, "&Delete Selected Symbols"},
        {"every symbol marked", {1, 2, 3, 1}, false, {21, 22, 24, 26}, {20, 25}, "&Delete Selected Symbols"},
    };
    for (const Case& c : cases) {
        m_window->LibrarySelection = c.selection;
        shell::Program().LibraryCopyDataFlag = c.copied;
        openMenu(2);
        for (const int32_t id : c.enabled) EXPECT_TRUE(m_window->GetMenuItemEnable(id)) << c.name << " " << id;
        for (const int32_t id : c.disabled) EXPECT_FALSE(m_window->GetMenuItemEnable(id)) << c.name << " " << id;
        EXPECT_EQ(item(24)->text(), c.deleteCaption) << c.name;
    }
    EXPECT_EQ(m_window->LibraryMenuWindows.menuId(), 2);
    EXPECT_TRUE(m_window->LibraryMenuWindows.holds(m_window->commandbarMainMenu->menuOf(2)));
}

TEST_F(LibraryMenu, TheFileMenuOffersToEmptyTheTrash) {
    writeLibrary("lib.slb", contacts(1));
    writeLibrary("trash.slb", {}, "TRASH CAN");
    m_window->ClearLibrary();
    load("Test Library");
    openMenu(1);
    EXPECT_EQ(item(13)->text(), "&Delete Library...");
    EXPECT_TRUE(m_window->GetMenuItemEnable(13));
    EXPECT_TRUE(m_window->GetMenuItemEnable(12));
    load("TRASH CAN");
    // Sets the list to the trash as well, so that it and the loaded library agree when the menu
    // opens.
    m_window->lstLibraries->setCurrentIndex(m_window->lstLibraries->findText("TRASH CAN"));
    openMenu(1);
    EXPECT_EQ(item(13)->text(), "&Empty Trash Can...");
    EXPECT_FALSE(m_window->GetMenuItemEnable(13)) << "the trash shows nothing";
    EXPECT_FALSE(m_window->GetMenuItemEnable(12));
}

// A menu draws a check box before each item that can carry a check: only the
// toggles and the choices of the View, Zoom level and Display menus.
TEST_F(LibraryMenu, OnlyTheItemsThatCarryACheckShowACheckBox) {
    const auto carriesACheck = [](int32_t id) { return id == 31 || (id >= 43 && id <= 51) || (id >= 60 && id <= 76); };
    int commands = 0;
    // Menu 42 is named here on its own because the loop skips actions that open a submenu.
    for (const int32_t menu : {1, 2, 3, 4, 42, 5}) {
        openMenu(menu);
        for (const QAction* action : m_window->commandbarMainMenu->menuOf(menu)->actions()) {
            if (action->isSeparator() || action->menu() != nullptr) continue;
            const int32_t id = action->data().toInt();
            EXPECT_EQ(action->isCheckable(), carriesACheck(id)) << action->text().toStdString();
            ++commands;
        }
    }
    // The total, unrelated to menu id 42, keeps the loop from passing on empty menus; it has to
    // change whenever a command is added or removed.
    EXPECT_EQ(commands, 42) << "the commands of the six menus";
}

TEST_F(LibraryMenu, ViewCommandsGoWhereTheyBelong) {
    writeLibrary("lib.slb", contacts(2));
    load("Test Library");
    openMenu(3);
    EXPECT_TRUE(checked(31));
    fire(31);
    EXPECT_FALSE(checked(31));
    EXPECT_TRUE(m_window->LibraryRedrawRequested);
    int32_t type = shell::kIniTextType;
    // The call passes an empty string along, so the "False" expected here has to come from the ini
    // file.
    EXPECT_EQ(shell::IniText(shell::ReadINIValue(shell::Program().ApplicationFolders.MainIniFile, "Windows",
                                                 "Symbol Library Show Class Colors", QString(), type)),
              "False");
    // Set only inside the callback, so the test fails if the key never appears. The click is made
    // there too, while fire(30) is still under way.
    bool keyShown = false;
    testing_support::WhileShown<frmColorDescriptions>([this] { fire(30); },
                                                      [&keyShown](frmColorDescriptions& key) {
                                                          keyShown = true;
                                                          key.Command1->click();
                                                      });
    EXPECT_TRUE(keyShown) << "View 30 shows the class colour key";
}

} // namespace
