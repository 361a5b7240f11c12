// The items the context help finds under the cursor, on the real windows:
// the main window's controls, the opened menus, the multi-cell symbols of the
// first pane, the symbol library, the panel buttons, the drawing-tool options
// and the assignment windows. The cursor rests where scripted input puts it.

#include "app/documents/help/active_help_items.h"

#include "app/base/command_bar.h"
#include "app/base/key_state.h"
#include "app/base/picture_box.h"
#include "app/documents/help/help_controls.h"
#include "app/editing/drawing_tools.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/frmDrawingToolOptions.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/forms/simulation/frmAssignment.h"
#include "app/forms/simulation/frmPanelButtons.h"
#include "app/forms/simulation/tab_rows.h"
#include "app/forms/simulation/time_entry_row.h"
#include "app/shell/context_dispatch.h"
#include "app/editing/drawing_options.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/user/input_state.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scripted_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the target compiles its test files in batches.
namespace active_help_items_test {

using documents::HelpMenu;
using shell::Program;

// The help item kinds whose ids the tests compare.
enum HelpKind : int32_t {
    // These values are the first argument of GETACTIVEHELPID. The zoom, symbol library, drawing
    // options and multi-cell tests pass their kinds 14, 18, 19 and 24 as plain numbers.
    kMainMenuKind = 4,
    kMainToolbarKind = 6,
    kWireToolbarKind = 7,
    kDrawingObjectKind = 9,
    kPanelButtonsKind = 22,
    kAssignmentKind = 26,
};

// The main window shown on the offscreen screen with the library window and
// the drawing-tool options loaded, the cursor moved by scripted input. Unlike
// the design-input tests it leaves the application's input filter out: the
// documents' tests click with real events that must not hold a button down.
class ActiveHelpItemsTest : public testing_support::MainWindowTest {
protected:
    // The offscreen screen holds no window larger than itself: the main
    // window fits it, its band laid out for a wider screen, as a window not
    // maximised has it.
    void SetUp() override {
        // The main window is shown and active before it is registered, and the library and options
        // windows are created after that. TearDown removes them before it clears the registration.
        MainWindowTest::SetUp();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        layOut(1280, 1024, screen.width(), screen.height() - 40);
        m_window->move(0, 0);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
        Program().windows.MainWindow = m_window.get();
        m_library = std::make_unique<frmSymbolLibrary>();
        editing::LoadDrawingOptionsWindow();
    }
    void TearDown() override {
        // The scripted input goes first, since its steps hold pointers to widgets that are deleted
        // below. The options window has no owner in this fixture, only the program's window list,
        // so it is deleted through that. Input state, power switch and key state are program-wide
        // and would otherwise reach the next test.
        m_input.reset();
        delete shell::WidgetOf(Program().windows.DrawingOptionsWindow);
        m_library.reset();
        Program().windows.MainWindow = nullptr;
        Program().designInput = {};
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        platform::user::resetInputState();
        MainWindowTest::TearDown();
    }

    // emplace destroys the earlier script before it builds the new one, so each call starts afresh
    // and only the latest script is alive.
    void play(std::vector<testing_support::InputStep> steps) {
        m_input.emplace();
        m_input->play(std::move(steps));
    }
    // Rests the cursor on the point of the widget (its middle by default) and
    // gives the window the program finds under it, which must be the widget
    // or one of its inner widgets.
    QWidget* hover(QWidget* widget, std::optional<QPoint> point = std::nullopt) {
        // A function that returns a value can't use ASSERT, so the failure is recorded with EXPECT
        // and null is returned by hand. Callers may pass that null on.
        EXPECT_NE(widget, nullptr);
        if (widget == nullptr) return nullptr;
        const QPoint at = point.value_or(widget->rect().center());
        play({{0, {}, widget, at}});
        // The window comes from the program's own lookup and not from the argument. The item
        // functions are thus tested with what they would get in use, which may be an inner widget
        // such as a combo box's edit field.
        QWidget* under = shell::CursorAndWindowUnderIt().window;
        EXPECT_TRUE(documents::IsWithinControl(under, widget))
            << widget->objectName().toStdString() << " has "
            << (under == nullptr ? std::string("nothing") : under->objectName().toStdString()) << " over it";
        return under;
    }
    // The band is laid out for a wider screen than the window's: the
    // control's panel comes to the top before the cursor rests on the control.
    QWidget* hoverMain(QWidget* control) {
        if (control == nullptr) return nullptr;
        control->parentWidget()->raise();
        return hover(control);
    }
    // Finds the control by its object name, where an array element carries its index, as in
    // "ribToolBar(3)". A missing name fails the test but returns null, so the loops over tables
    // skip that row and go on.
    QWidget* mainControl(const char* name) const {
        auto* control = m_window->findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A tool window shown alone on the screen: the main window moves out of its way.
    void showAlone(QWidget* window) {
        // QRect::right() is the last column inside the rectangle, so adding 1 gives the first one
        // outside: on a screen 800 wide, 799 + 1 = 800. From here on the main window's controls
        // can't be hovered, so tests that need one as a foreign widget pass it directly.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_window->move(screen.right() + 1, 0);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testing_support::kWaitDeadlineMs));
    }

    std::unique_ptr<frmSymbolLibrary> m_library;
    // Kept as a member because the script must outlive play(): hover() asks for the window under
    // the cursor after play() has returned.
    std::optional<testing_support::ScriptedInput> m_input;
};

// ---- The main window ------------------------------------------------------------

// Each function of the main window's controls, by name; each gives -1 for a
// control that is not its own.
struct MainProbe {
    const char* name;
    std::function<int32_t(const QWidget*)> item;
};
// Built once, on the first call. The order of the entries is the order in which itemsOf writes its
// matches. The layer function is wrapped in a lambda so that it fits the one-argument signature.
const std::vector<MainProbe>& mainProbes() {
    static const std::vector<MainProbe> probes = {
        {"main toolbar", documents::GetMainToolbarItem},
        {"wire toolbar", documents::GetWireToolbarItem},
        {"spacing", documents::GetDiagramSpacingButtonIndex},
        {"drawing tool", documents::GetDrawingToolButtonIndex},
        {"line style", documents::GetLineStyleButtonIndex},
        {"layer", [](const QWidget* window) { return documents::GetLayerButtonIndex(window); }},
        {"zoom", documents::IsZoomControl},
    };
    return probes;
}

// What every probe finds over the window: the probe's name and item, "none" when none finds one.
std::string itemsOf(const QWidget* window) {
    // All matches are joined, not just the first, so a comparison with one expected text catches a
    // wrong item and also a second function that claims the same control. Two matches would read
    // "main toolbar 3, layer 0". Item 0 is a real item; only negative values mean none.
    std::string found;
    for (const MainProbe& probe : mainProbes()) {
        const int32_t item = probe.item(window);
        if (item >= 0) found += (found.empty() ? "" : ", ") + std::string(probe.name) + " " + std::to_string(item);
    }
    return found.empty() ? "none" : found;
}

// Each control is hovered and the widget found is given to all the probes. The rows that expect
// "none" matter as much as the others: they keep a table from claiming a neighbour's control.
TEST_F(ActiveHelpItemsTest, EachControlOfTheMainWindowGivesItsItemToItsOwnFunctionOnly) {
    struct Case {
        const char* control;
        std::string items;
    };
    const Case cases[] = {
        {"ribToolBar(3)", "main toolbar 3"},
        {"ribToolBar(14)", "main toolbar 14"},
        {"ribReferenceBoxes", "main toolbar 25"},
        {"comboDiagramSpacingTextLayout", "main toolbar 26"},
        {"ribWires(1)", "wire toolbar 1"},
        {"ribWireColors", "wire toolbar 10"},
        {"comboWireStyles", "wire toolbar 11"},
        {"ribDiagramSpacing(3)", "spacing 3"},
        {"ribDrawingTool(3)", "drawing tool 3"},
        {"ribLineStyle(1)", "line style 1"},
        {"ribGridLayerVisible", "layer 0"},
        {"ribDrawingLayerLock", "layer 3"},
        {"cmdZoomIn(0)", "zoom 0"},
        {"cmdZoomOut(0)", "zoom 0"},
        // Controls of no table (the pane tests the power switch, the symbol
        // picture and the tab toolbar itself).
        {"PowerSwitchImage(0)", "none"},
        {"picSymbol(0)", "none"},
        {"TabToolbar", "none"},
        {"lblDiagramSpacingX", "none"},
        {"picwindow(0)", "none"},
    };
    for (const Case& c : cases) {
        QWidget* control = mainControl(c.control);
        if (control == nullptr) continue;
        // Enabled by hand so that the result doesn't depend on which controls the window happens
        // to start with disabled.
        control->setEnabled(true);
        EXPECT_EQ(itemsOf(hoverMain(control)), c.items) << c.control;
    }
    // Passed directly, without hovering, since only the widget's identity is in question. The
    // first pane's zoom buttons give "zoom 0"; the same button of the second pane must give
    // nothing.
    EXPECT_EQ(itemsOf(m_window->cmdZoomIn[1]), "none") << "the second pane's zoom";
}

// The edit field is a child widget lying over the combo box, so the cursor meets the field and
// never the box itself at this point. The zoom function must therefore accept the inner widget
// too.
TEST_F(ActiveHelpItemsTest, TheEditFieldOfTheFirstZoomListIsTheZoomControl) {
    QLineEdit* field = m_window->ZoomPercentComboBox[0]->lineEdit();
    ASSERT_NE(field, nullptr);
    const QWidget* under = hover(field);
    EXPECT_EQ(under, field);
    EXPECT_EQ(itemsOf(under), "zoom 0");
    EXPECT_EQ(GETACTIVEHELPID(14, 0, documents::IsZoomControl(under), 0, 0), 3790);
}

// Follows an item on to its help id. Main toolbar ids are 3700 plus the item, so item 25 gives
// 3725; wire toolbar ids are 3730 plus the item, so item 10 gives 3740.
TEST_F(ActiveHelpItemsTest, TheHelpIdsOfTheToolbarItemsAndOfADrawingToolButton) {
    struct Case {
        const char* control;
        int32_t kind;
        int32_t (*item)(const QWidget*);
        int32_t id;
    };
    // A tool button's index is not the kind of object it draws, so the mapping is pinned first. If
    // button 3 stood for another tool, the id expected at the end would be wrong for a reason
    // unrelated to help.
    const int32_t ellipse = editing::ToolFromToolButton(3);
    ASSERT_EQ(ellipse, tr10::kObjectEllipse);
    const Case cases[] = {
        {"ribToolBar(3)", kMainToolbarKind, documents::GetMainToolbarItem, 3703},
        {"ribReferenceBoxes", kMainToolbarKind, documents::GetMainToolbarItem, 3725},
        {"comboDiagramSpacingTextLayout", kMainToolbarKind, documents::GetMainToolbarItem, 3726},
        {"ribWireColors", kWireToolbarKind, documents::GetWireToolbarItem, 3740},
        {"comboWireStyles", kWireToolbarKind, documents::GetWireToolbarItem, 3741},
    };
    for (const Case& c : cases) {
        QWidget* control = mainControl(c.control);
        if (control == nullptr) continue;
        control->setEnabled(true);
        EXPECT_EQ(GETACTIVEHELPID(c.kind, 0, c.item(hoverMain(control)), 0, 0), c.id) << c.control;
    }
    // Unlike the toolbars, a drawing button takes two steps: the button's index is turned into the
    // object kind, and the id is 4030 plus that kind. Passing the index directly would name the
    // wrong topic.
    const int32_t button = documents::GetDrawingToolButtonIndex(hoverMain(m_window->ribDrawingTool[3]));
    EXPECT_EQ(GETACTIVEHELPID(kDrawingObjectKind, 0, editing::ToolFromToolButton(button), 0, 0),
              4030 + tr10::kObjectEllipse);
}

TEST_F(ActiveHelpItemsTest, NoMainWindowControlIsFoundWithoutTheMainWindowRegistered) {
    QWidget* under = hover(m_window->ribWireColors);
    // The cursor lookup is done while the window is still registered, so the missing registration
    // is the only change. The pointer is put back before the null case, which thus shows that a
    // null widget gives none even with the window registered.
    shell::DiagramInputWindow* input = Program().windows.InputWindow;
    Program().windows.InputWindow = nullptr;
    EXPECT_EQ(itemsOf(under), "none");
    Program().windows.InputWindow = input;
    EXPECT_EQ(itemsOf(nullptr), "none");
}

// ---- The menus ----------------------------------------------------------------------

class MenuPopupsTest : public ActiveHelpItemsTest {
protected:
    // The popups recorded so far are dropped and the new menu bar is registered, so the ids come
    // from this window's menu. The context menu is built by hand as menu 1, holding submenu 140
    // with command 141, and command 142 beside it.
    void SetUp() override {
        ActiveHelpItemsTest::SetUp();
        m_window->BuildMenu();
        Program().menus.MainMenuPopups.clear();
        Program().menus.MainMenuPopups.keep(m_window->MenuBar);
        m_popupMenu = std::make_unique<frmPopupMenu>();
        shell::ConnectContextCommands(*m_popupMenu);
        CommandBar& context = *m_popupMenu->commandbarPopupMenu;
        context.add(CommandBar::Kind::Menu, 0, kContextMenu, "Context Menu");
        context.add(CommandBar::Kind::Submenu, kContextMenu, kContextList, "Change The Wire Colors");
        context.add(CommandBar::Kind::Command, kContextList, 141, "Red");
        context.add(CommandBar::Kind::Command, kContextMenu, 142, "Delete");
    }
    void TearDown() override {
        // Lists still open, for example after a failed test, are closed before the bars that own
        // them are destroyed.
        for (QMenu* menu : openMenus()) menu->close();
        m_popupMenu.reset();
        ActiveHelpItemsTest::TearDown();
    }
    static QList<QMenu*> openMenus() {
        QList<QMenu*> open;
        // A QMenu shown as a popup is a top-level widget, but so are menus that exist without
        // being shown, hence the test for visibility.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu != nullptr && menu->isVisible()) open << menu;
        }
        return open;
    }

    // Any value other than Main and SymbolLibrary gets the context menu's bar, so a new HelpMenu
    // value would need a branch of its own here.
    CommandBar& barOf(HelpMenu menu) const {
        if (menu == HelpMenu::Main) return *m_window->commandbarMainMenu;
        if (menu == HelpMenu::SymbolLibrary) return *m_library->commandbarMainMenu;
        return *m_popupMenu->commandbarPopupMenu;
    }
    // Opens the menu's list of the id on the screen, away from every window, as the user would.
    QMenu* open(HelpMenu menu, int32_t id) {
        QMenu* list = barOf(menu).menuOf(id);
        EXPECT_NE(list, nullptr) << id;
        if (list == nullptr) return nullptr;
        // The main window leaves the screen so that the list lies alone under the cursor. popup()
        // returns at once, unlike exec(), so the test can go on while the list is open.
        m_window->move(QGuiApplication::primaryScreen()->geometry().right() + 1, 0);
        list->popup(QPoint(20, 20));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list, testing_support::kWaitDeadlineMs));
        return list;
    }

    // Ids are unique only within one bar: 1 is also the main File menu, and Edit is 2 in both the
    // main and the library bar. A lookup by id alone could therefore answer for the wrong menu.
    static constexpr int32_t kContextMenu = 1;
    static constexpr int32_t kContextList = 140;
    std::unique_ptr<frmPopupMenu> m_popupMenu;
};

// For each list the test checks that its own menu answers with the id, that the two other menus
// answer -1, and that disabling the item silences its own menu as well.
TEST_F(MenuPopupsTest, AnOpenedPopupGivesTheIdOfItsMenuWhileThatItemIsEnabled) {
    struct Case {
        const char* name;
        HelpMenu menu;
        int32_t id;
    };
    const Case cases[] = {
        {"main File", HelpMenu::Main, 1},
        {"main Edit", HelpMenu::Main, 2},
        {"library Edit", HelpMenu::SymbolLibrary, 2},
        {"context list", HelpMenu::Context, kContextList},
    };
    for (const Case& c : cases) {
        QMenu* list = open(c.menu, c.id);
        if (list == nullptr) continue;
        QWidget* under = hover(list, QPoint(list->width() / 2, 4));
        EXPECT_EQ(documents::GetMenuPopupCommandId(c.menu, under), c.id) << c.name;
        // The equal ids make this check worthwhile: with the library's Edit open, the main menu
        // has just had its own Edit, also id 2, and must still answer -1 for this widget.
        for (const HelpMenu other : {HelpMenu::Main, HelpMenu::SymbolLibrary, HelpMenu::Context}) {
            if (other != c.menu) {
                EXPECT_EQ(documents::GetMenuPopupCommandId(other, under), -1) << c.name;
            }
        }
        CommandBar::setEnabled(barOf(c.menu).find(c.id), false);
        EXPECT_EQ(documents::GetMenuPopupCommandId(c.menu, under), -1) << c.name << " disabled";
        // Enabled again because the bars are shared by all the cases and the main one is asked
        // once more after the loop.
        CommandBar::setEnabled(barOf(c.menu).find(c.id), true);
        list->close();
    }
    // The last main list opened in the loop was Edit, id 2, and the library and context lists
    // opened afterwards don't replace it. The menu bar therefore gives 2, and the help id is 3300
    // + 2.
    const int32_t last = documents::GetMenuPopupCommandId(HelpMenu::Main, m_window->MenuBar);
    EXPECT_EQ(GETACTIVEHELPID(kMainMenuKind, 0, last, 0, 0), 3302) << "the menu bar has the last popup's id";
}

TEST_F(MenuPopupsTest, AMenuWithoutALastPopupOrWithoutTheWidgetListedGivesNone) {
    QMenu* list = open(HelpMenu::Main, 1);
    ASSERT_NE(list, nullptr);
    QWidget* under = hover(list, QPoint(list->width() / 2, 4));
    // The list is still open under the cursor here, so the widget is right and only the remembered
    // id is gone.
    Program().menus.MainMenuPopups.forgetMenuId();
    EXPECT_EQ(documents::GetMenuPopupCommandId(HelpMenu::Main, under), -1) << "the pane forgot the id";
    // The id is entered again by hand, so the two answers that follow can come only from the
    // widget: one that belongs to no menu, and null.
    Program().menus.MainMenuPopups.opened(1, list);
    EXPECT_EQ(documents::GetMenuPopupCommandId(HelpMenu::Main, m_window->ribWireColors), -1);
    EXPECT_EQ(documents::GetMenuPopupCommandId(HelpMenu::Main, nullptr), -1);
    list->close();
}

// ---- Multi-cell symbols ----------------------------------------------------------------

TEST_F(ActiveHelpItemsTest, AMultiCellSymbolGivesItsKindWithThePowerOffOnly) {
    // The diagram gets its size and the multi-cell array is emptied before the symbol is added, so
    // no other symbol's outline can contain the points tested.
    SIZELADINDEXARRAY(6, 6);
    SIZEMULTICELLSYMBOLARRAY(0, 0);
    const int32_t number = testing_support::addMultiCellSymbol(2, 2, 2, 1, 3);
    PaneRect outline{};
    GETMULTICELLSYMBOLOUTLINERECT(0, number, &outline);
    // The points are derived from the outline the program reports, not from fixed pixels: one at
    // its middle, one at the same height 40 pixels beyond its right edge.
    const QPoint inside((outline.left + outline.right) / 2, (outline.top + outline.bottom) / 2);
    const QPoint outside(outline.right + 40, inside.y());
    EXPECT_EQ(documents::GetMultiCellSymbolKindAt(inside, {0, 0}), 3);
    // The id is 3250 plus the kind, so kind 3 gives 3253.
    EXPECT_EQ(GETACTIVEHELPID(24, 0, documents::GetMultiCellSymbolKindAt(inside, {0, 0}), 0, 0), 3253);
    EXPECT_EQ(documents::GetMultiCellSymbolKindAt(outside, {0, 0}), 0);
    // The scroll puts the outline's right edge 5 pixels left of the point. With an outline from
    // 100 to 200 the point is 150 and the scroll 55, so the outline then covers 45 to 145.
    EXPECT_EQ(documents::GetMultiCellSymbolKindAt(inside, {inside.x() - outline.left + 5, 0}), 0)
        << "scrolled right the outline lies left of the point";
    SETGLBPOWERSWITCH(tr10::kPowerOn);
    // "None" is 0 in this function, while the other item functions in these tests give -1.
    EXPECT_EQ(documents::GetMultiCellSymbolKindAt(inside, {0, 0}), 0);
}

// ---- The symbol library window ---------------------------------------------------------

TEST_F(ActiveHelpItemsTest, TheSymbolLibraryWindowGivesItsItemsWithThePowerOffOnly) {
    // The selection frame is given a place and shown by hand because a hidden widget can't be
    // found under the cursor. The main window is off the screen by then.
    m_library->resize(420, 360);
    showAlone(m_library.get());
    m_library->picSelectionFrame->setGeometry(4, 4, 60, 60);
    m_library->picSelectionFrame->show();
    struct Case {
        QWidget* control;
        int32_t item;
    };
    const Case cases[] = {
        {m_library->cmdZoomIn, 1},       {m_library->cmdZoomOut, 1},   {m_library->ZoomPercentCombo, 1},
        {m_library->lstLibraries, 2},    {m_library->picSelection, 3}, {m_library->picSelectionFrame, 3},
        {m_library->Picture1, 4},        {m_library->lblSymbolName, -1}, {m_library->VScroll1, -1},
    };
    for (const Case& c : cases) {
        m_library->ZoomPercentCombo->setEnabled(true);
        // The frame is hovered one pixel inside its corner so that the cursor meets the frame's
        // own edge, while the selection picture has a row of its own. Both must give item 3.
        QWidget* under = c.control == m_library->picSelectionFrame ? hover(c.control, QPoint(1, 1)) : hover(c.control);
        EXPECT_EQ(documents::GetSymbolLibraryItem(under), c.item) << c.control->objectName().toStdString();
        EXPECT_EQ(documents::GetDrawingToolOptionsItem(under), -1);
    }
    // Item 0 stands for the window itself and is a valid answer. It differs from the -1 of a
    // control that has no help, such as the symbol name's label.
    EXPECT_EQ(documents::GetSymbolLibraryItem(m_library.get()), 0) << "the window itself";
    // The id is 4190 plus the item, so Picture1 with item 4 gives 4194.
    EXPECT_EQ(GETACTIVEHELPID(18, 0, documents::GetSymbolLibraryItem(m_library->Picture1), 0, 0), 4194);
    EXPECT_EQ(documents::GetSymbolLibraryItem(m_window->ribWireColors), -1);
    // With the power on even the window itself gives -1, so none of its items can lead to a topic.
    SETGLBPOWERSWITCH(tr10::kPowerOn);
    EXPECT_EQ(documents::GetSymbolLibraryItem(hover(m_library->lstLibraries)), -1);
    EXPECT_EQ(documents::GetSymbolLibraryItem(m_library.get()), -1);
}

// ---- The panel buttons window ----------------------------------------------------------

TEST_F(ActiveHelpItemsTest, EveryPanelButtonAndTheWindowGiveOneItemWhosePowerChoosesTheTopic) {
    // The window is local but has the main window as its parent. It is destroyed when the test
    // body ends, before TearDown deletes the main window, so it is not deleted twice.
    frmPanelButtons window(m_window.get());
    // Registered by hand because GetPanelButtonIndex finds the window through the program's list.
    // The entry must be cleared before the local window goes out of scope, or the list would point
    // at a destroyed object.
    Program().windows.PanelButtonsWindow = &window;
    showAlone(&window);
    for (QPushButton* button : window.pnlPanelButton) {
        const int32_t item = documents::GetPanelButtonIndex(hover(button));
        EXPECT_EQ(item, 0) << button->objectName().toStdString();
        EXPECT_EQ(GETACTIVEHELPID(kPanelButtonsKind, 0, item, 0, 0), 3840);
    }
    EXPECT_EQ(documents::GetPanelButtonIndex(&window), 0) << "the window itself";
    EXPECT_EQ(documents::GetPanelButtonIndex(m_window->ribWireColors), -1);
    // The buttons keep their item with the power on, unlike the library's controls. The second
    // argument of GETACTIVEHELPID makes the difference: 0 leads to 3840 and 1 to 3850.
    SETGLBPOWERSWITCH(tr10::kPowerOn);
    for (QPushButton* button : window.pnlPanelButton) {
        EXPECT_EQ(GETACTIVEHELPID(kPanelButtonsKind, 1, documents::GetPanelButtonIndex(button), 0, 0), 3850);
    }
    Program().windows.PanelButtonsWindow = nullptr;
    EXPECT_EQ(documents::GetPanelButtonIndex(window.pnlPanelButton[0]), -1) << "none while the window is closed";
}

// ---- The drawing-tool options window -------------------------------------------------

class DrawingToolOptionsItemsTest : public ActiveHelpItemsTest {
protected:
    void SetUp() override {
        ActiveHelpItemsTest::SetUp();
        // Borrowed from the program's window list: the base fixture loads this window and deletes
        // it in TearDown, so this class must not. If the cast fails, the ASSERT ends SetUp and the
        // test body is skipped.
        m_options = dynamic_cast<frmDrawingToolOptions*>(Program().windows.DrawingOptionsWindow);
        ASSERT_NE(m_options, nullptr);
        editing::InitializeDrawingOptionsWindow();
        // The height is cut to 400 so that the window fits the screen. Rows further down must then
        // be scrolled into view, which itemUnder does.
        m_options->resize(m_options->width(), 400);
        showAlone(m_options);
    }
    // The window set up for the tool of the kind, as choosing the tool shows it.
    void setUpFor(int32_t kind) {
        // The kind goes into the shared input state before Setup is called, because Setup's
        // arguments don't carry it.
        Program().designInput.DrawingToolKind = kind;
        m_options->Setup(-1, -1);
    }
    // The item under the cursor resting on the control, the sections scrolled to show it.
    int32_t itemUnder(QWidget* control) {
        QWidget* sections = m_options->Picture2[0];
        // Only controls inside the scrolled sections need the bar. The control's offset is taken
        // within the sections, so it stays the same however far they are scrolled. An offset of
        // 300 sets the bar to 260, which leaves 40 above the control; an offset of 20 would give
        // -20 and is held at 0.
        if (sections->isAncestorOf(control)) {
            m_options->VScroll1->setValue(std::max(0, control->mapTo(sections, QPoint(0, 0)).y() - 40));
        }
        return documents::GetDrawingToolOptionsItem(hover(control));
    }

    frmDrawingToolOptions* m_options = nullptr;
};

TEST_F(DrawingToolOptionsItemsTest, EachControlGivesTheItemOfItsRow) {
    struct Case {
        QWidget* control;
        int32_t item;
    };
    frmDrawingToolOptions& options = *m_options;
    setUpFor(tr10::kObjectTextBox);
    // Taken with the text tool chosen, so that the font and alignment rows can be hovered.
    // Controls of one row share an item, as the next-object button and two check boxes do with 6.
    // The scroll bar and Picture2[3] have no item and give -1.
    const Case textTool[] = {
        {options.ribMenu[0], 1},         {options.pnlMenu[4], 5},        {options.ribNextObject[1], 6},
        {options.chkVisible, 6},         {options.chkTextboxes, 6},      {options.ribZorder[0], 7},
        {options.ribSize[5], 8},         {options.chkGroup, 9},          {options.chkLocked, 10},
        {options.chkLockToGrid[1], 11},  {options.Picture1, 14},         {options.picColor[0], 15},
        {options.Text1, 18},            {options.cmbTextFont[1], 19},
        {options.cmbTextSize, 20},       {options.ribTextBold, 21},      {options.ribTextItalic, 22},
        {options.ribTextUnderline, 23},  {options.optHAlign[2], 24},     {options.optVAlign[0], 25},
        {options.ribMove[3], 26},        {options.VScroll1, -1},         {options.Picture2[3], -1},
    };
    for (const Case& c : textTool) EXPECT_EQ(itemUnder(c.control), c.item) << c.control->objectName().toStdString();
    // A rectangle drawn filled shows the fill's swatch.
    Program().designInput.DrawingTool.FillOption = 1;
    // The fill option has to be set before this call, which lays the window out again for the
    // rectangle. The line, fill type and second colour rows are tested here because the text
    // tool's table leaves them out.
    setUpFor(tr10::kObjectRectangle);
    const Case rectangleTool[] = {{options.optLine[4], 12}, {options.optFillType[1], 13}, {options.picColor[1], 16}};
    for (const Case& c : rectangleTool) {
        EXPECT_EQ(itemUnder(c.control), c.item) << c.control->objectName().toStdString();
    }
    // The id is 4300 plus the item, so the check box in row 6 gives 4306.
    EXPECT_EQ(GETACTIVEHELPID(19, 0, itemUnder(options.chkTextboxes), 0, 0), 4306);
    EXPECT_EQ(documents::GetDrawingToolOptionsItem(&options), 0) << "the window itself";
    EXPECT_EQ(documents::GetDrawingToolOptionsItem(options.ssframe1), 0) << "the frame, shown without objects";
}

TEST_F(DrawingToolOptionsItemsTest, TheWindowGivesNoneWithThePowerOnOrHidden) {
    setUpFor(tr10::kObjectTextBox);
    // The cursor rests once and the same widget is asked about throughout, so a changed answer can
    // come only from the power or from hiding the window.
    QWidget* under = hover(m_options->chkGroup);
    ASSERT_EQ(documents::GetDrawingToolOptionsItem(under), 9);
    SETGLBPOWERSWITCH(tr10::kPowerOn);
    EXPECT_EQ(documents::GetDrawingToolOptionsItem(under), -1);
    // The power goes off again so that the hidden window alone accounts for the last -1.
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    m_options->hide();
    EXPECT_EQ(documents::GetDrawingToolOptionsItem(under), -1);
}

// ---- The assignment windows ---------------------------------------------------------

class AssignmentItemsTest : public ActiveHelpItemsTest {
protected:
    // The window as the symbol commands open it for a child of the class type and set type.
    frmAssignment& openFor(int32_t classType, int32_t setType) {
        // A second call in the same test destroys the window of the first, so references and
        // widgets taken from the earlier one must not be used afterwards.
        m_assignment = std::make_unique<frmAssignment>(m_window.get());
        m_assignment->Setup(3, 1, 3, classType, classType == 5 ? 6 : 24, setType);
        // The two types together decide which window this becomes: 10 and 0 give Contact
        // Assignment, 2 and 0 Associated Reaction Assignment, 2 and 1 Switch Grouping, 5 and 0
        // Common Point Group Assignment.
        m_assignment->SetTabRow(classType, setType);
        showAlone(m_assignment.get());
        return *m_assignment;
    }
    int32_t idUnder(QWidget* control) {
        // The list's area lies over the tab control's page: the tab control shows on its tabs.
        const auto* tabs = qobject_cast<TabRows*>(control);
        // Other controls are hovered at their middle. For the tab control that point would lie
        // under the list's area, so the centre of the current tab is used instead.
        const std::optional<QPoint> point =
            tabs == nullptr ? std::nullopt : std::optional<QPoint>(tabs->TabRect(tabs->Tab()).center());
        const int32_t item = documents::GetAssignmentDialogItem(hover(control, point));
        // A negative item is passed through as -1 and not turned into an id, so "no item" stays
        // distinct from each real topic in the expectations.
        return item < 0 ? -1 : GETACTIVEHELPID(kAssignmentKind, 0, item, 0, 0);
    }
    void TearDown() override {
        // The assignment window is a child of the main window. It is released here first, while
        // this class still owns it, and the base fixture then deletes the main window without it.
        m_assignment.reset();
        ActiveHelpItemsTest::TearDown();
    }

    std::unique_ptr<frmAssignment> m_assignment;
};

TEST_F(AssignmentItemsTest, ContactAssignmentGivesTheTabAndTheOptionsOfTheCurrentTab) {
    frmAssignment& window = openFor(10, 0);
    EXPECT_EQ(window.windowTitle(), "Contact Assignment");
    // The tab is changed with a real click, and the ASSERT makes sure it took effect, since the
    // ids that follow depend on the current tab.
    QTest::mouseClick(window.SSTab1, Qt::LeftButton, {}, window.SSTab1->TabRect(4).center());
    ASSERT_EQ(window.SSTab1->Tab(), 4);
    // Tabs count from 0 but their items from 1, so tab 4 is item 5 and its id is 5005.
    EXPECT_EQ(idUnder(window.SSTab1), 5005);
    EXPECT_EQ(idUnder(window.List1[1]), 5005) << "the list counts as the tab";
    EXPECT_EQ(idUnder(window.SSOption1[0]), 5040);
    EXPECT_EQ(idUnder(window.SSOption1[1]), 5041);
    EXPECT_EQ(idUnder(window.Command1[1]), 5000) << "a child of the window";
    EXPECT_EQ(idUnder(window.SSPanel2[0]), -1) << "inside the list's area, no child";
    // Back on tab 0 the same option button gives another topic: 5021 here, 5041 on tab 4. The id
    // therefore depends on the button and on the tab shown.
    QTest::mouseClick(window.SSTab1, Qt::LeftButton, {}, window.SSTab1->TabRect(0).center());
    EXPECT_EQ(idUnder(window.SSOption1[1]), 5021);
    EXPECT_EQ(documents::GetAssignmentDialogItem(&window), -1) << "the window itself has no item";
}

TEST_F(AssignmentItemsTest, ReactionAssignmentGivesTheFrameOfAControlInsideIt) {
    frmAssignment& window = openFor(2, 0);
    EXPECT_EQ(window.windowTitle(), "Associated Reaction Assignment");
    // Boxes and the clear button sit inside the activation frame and have no topics of their own,
    // so they give the frame's 5122. The check box and the deactivation boxes share 5121 in the
    // same way.
    EXPECT_EQ(idUnder(window.ActivationDelay->Boxes[2]), 5122);
    EXPECT_EQ(idUnder(window.ActivationDelay->ClearButton), 5122);
    EXPECT_EQ(idUnder(window.SSFrame1[1]), 5122);
    EXPECT_EQ(idUnder(window.SSCheck1), 5121);
    EXPECT_EQ(idUnder(window.DeactivationDelay->Boxes[0]), 5121);
    EXPECT_EQ(idUnder(window.SSTab1), 5101);
    EXPECT_EQ(idUnder(window.Command1[0]), 5100);
}

TEST_F(AssignmentItemsTest, GroupWindowsGiveTheTabOrderNumberOfTheirTab) {
    frmAssignment& grouping = openFor(2, 1);
    EXPECT_EQ(grouping.windowTitle(), "Switch Grouping");
    EXPECT_EQ(GETACTIVEHELPID(kAssignmentKind, 0, documents::GetAssignmentDialogItem(&grouping), 0, 0), 5200)
        << "the window itself";
    // The tab order number counts from 0, and 5200 itself is already the window's topic, so one is
    // added to keep the first control apart from the window.
    EXPECT_EQ(idUnder(grouping.SSTab1), 5200 + frmAssignment::kTabControlTabIndex + 1);
    EXPECT_EQ(idUnder(grouping.Command1[1]), 5200);
    // This replaces the window that grouping refers to, so grouping must not be used below this
    // line.
    frmAssignment& common = openFor(5, 0);
    EXPECT_EQ(common.windowTitle(), "Common Point Group Assignment");
    EXPECT_EQ(idUnder(common.SSTab1), 5300 + frmAssignment::kTabControlTabIndex + 1);
    EXPECT_EQ(idUnder(common.List1[1]), 5301);
    // The options' frame stays hidden in this window; the options still have their items.
    EXPECT_EQ(documents::GetAssignmentDialogItem(common.SSOption1[0]), 321);
    EXPECT_EQ(documents::GetAssignmentDialogItem(common.SSOption1[1]), 322);
    // Only the Switch Grouping window has an item for itself; the Common Point Group window, like
    // Contact Assignment, gives -1.
    EXPECT_EQ(documents::GetAssignmentDialogItem(&common), -1);
}

// The window's caption chooses the table of items. One widget is kept through the whole test while
// first the caption and then the registration of the window change around it.
TEST_F(AssignmentItemsTest, AnotherCaptionOrAClosedWindowGivesNone) {
    frmAssignment& window = openFor(10, 0);
    QWidget* under = hover(window.SSTab1, window.SSTab1->TabRect(0).center());
    window.setWindowTitle("Delay Settings");
    EXPECT_EQ(documents::GetAssignmentDialogItem(under), -1);
    // With the caption back the same widget gives item 1, the first tab, which shows that the -1
    // came from the caption alone.
    window.setWindowTitle("Contact Assignment");
    EXPECT_EQ(documents::GetAssignmentDialogItem(under), 1);
    EXPECT_EQ(documents::GetAssignmentDialogItem(m_window->ribWireColors), -1) << "a window of no table";
    // Rejecting the window takes it out of the program's list, but m_assignment still owns it. The
    // widget is therefore still alive when it is asked about, and the -1 comes from the missing
    // registration.
    window.reject();
    EXPECT_EQ(Program().windows.AssignmentWindow, nullptr);
    EXPECT_EQ(documents::GetAssignmentDialogItem(under), -1);
}

} // namespace active_help_items_test
