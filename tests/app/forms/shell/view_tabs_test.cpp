/*
 * Drives the view tabs of a real main window and checks what follows a change: the view numbers in
 * the program state, the building of the wire-label sheet, and the menus shown. The first fixture
 * sets tabs by index on a bare window; the second clicks them with the mouse on a window with a
 * diagram, since menus and shortcuts depend on both. The tests share the global program state and
 * the engine's records, so each fixture sets its state up before the menus are built.
 */
#include "app/forms/shell/view_tabs.h"

#include "app/base/command_ids.h"
#include "app/base/command_states.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/new_diagram.h"
#include "tests/support/program_window.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace shell;

class ViewTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        // A fatal failure here leaves m_window null; GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().reset();
        m_window = std::make_unique<frmMain>();
        m_window->BuildMenu();
        // Drops the calls noted while the window and its menus were made, so that a test sees just
        // its own.
        ClearPendingCalls();
    }
    void TearDown() override {
        // The window is destroyed first, so its destructor still runs on the state the test left.
        m_window.reset();
        Program().reset();
    }

    std::unique_ptr<frmMain> m_window;
};

// A plain TEST, because ViewTabsTest has already built the menus and cleared the calls by the time
// a test body starts.
TEST(ViewTabsWhileBuilt, TheTabsChangeNothingWhileTheMenusAreMade) {
    testing_support::ensureWidgetApplication();
    Program().reset();
    frmMain window;
    ClearPendingCalls();
    window.BuildMenu();
    EXPECT_EQ(Program().views.MainView, 0);
    EXPECT_TRUE(PendingCalls().empty()) << "the first tab's change while it was added reached nothing";
    Program().reset();
}

TEST_F(ViewTabsTest, EachTabShowsItsViewAndHidesTheSymbolMenuIcon) {
    Program().windows.MainWindow = m_window.get();
    // View 0 comes last because the tab bar starts there, and choosing the current index again
    // signals no change. The document kind runs one behind the view, so view 0 gives -1.
    for (const int32_t view : {1, 2, 3, 4, 0}) {
        // Started anew in each round, since the tab change before it should have stopped it.
        m_window->timerSymbolPopupIcons[2]->start();
        m_window->TabToolbar->setCurrentIndex(view);
        EXPECT_EQ(Program().views.MainView, view);
        EXPECT_EQ(Program().views.CurrentDocumentKind, view - 1);
        EXPECT_FALSE(m_window->timerSymbolPopupIcons[2]->isActive()) << view;
    }
}

// Goes through four visits to tab 2: no labels, a label on an unusable page, a usable page, and a
// longer list once the sheet is built. Between them tab 0 is chosen, as setting the current index
// again would signal nothing.
TEST_F(ViewTabsTest, TheWireLabelSheetIsBuiltOncePerDiagramWhenThereAreLabels) {
    const documents::LabelSheet& sheet = *documents::LabelSheetOf(documents::kWireLabelSheet);
    LabelDocument page = documents::DefaultLabelTemplate();
    ACCESSLABELDOCUMENT(1, &page);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_TRUE(sheet.Frames().empty()) << "no labels, nothing to build";
    WireNumberLabelCount label{};
    // The name is a fixed-width field padded with blanks, not a terminated string.
    std::memset(label.name, ' ', sizeof label.name);
    label.name[0] = 'W';
    label.count = 1;
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &label);
    // A label width of 0 makes the page fail its check, so this visit has a label to place but
    // cannot build.
    page.labelWidth = 0;
    ACCESSLABELDOCUMENT(1, &page);
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    // The flag has to stay false after a failure, or the next visit would take the sheet as built
    // and skip it.
    EXPECT_FALSE(Program().session.WireLabelsBuilt) << "the sheet could not be built";
    page = documents::DefaultLabelTemplate();
    ACCESSLABELDOCUMENT(1, &page);
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_TRUE(Program().session.WireLabelsBuilt);
    ASSERT_EQ(sheet.Frames().size(), 48u);
    // 60 labels would need a second page and so 96 frames; a count still at 48 shows that no
    // second build ran.
    label.count = 60;
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &label);
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_EQ(sheet.Frames().size(), 48u) << "built already";
}

// The real main window, its tabs chosen with the mouse, over new diagrams made
// with and without a wire-label template.
class ViewTabMenusTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so it must be asked
        // for here before m_window is used.
        if (HasFatalFailure()) return;
        Program().ApplicationFolders.ApplicationDataFolder = testing_support::BuiltDataFolder();
        m_window->BuildMenu();
        m_window->ShowMainView(0);
        activate();
    }

    void clickTab(int32_t index) const {
        QTabBar* tabs = m_window->TabToolbar;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // The titles of the menus the bar shows, in their order.
    std::string shownMenus() const {
        QStringList titles;
        for (const QAction* item : m_window->MenuBar->actions()) {
            // Hidden menus stay in the bar's action list, so they are left out by visibility.
            if (item->isVisible()) titles << item->text();
        }
        return titles.join(", ").toStdString();
    }
    static void newDiagramWithLabelTemplate(const std::string& name) {
        // The reference keeps the array type, so sizeof below gives the width of the field and not
        // that of a pointer.
        char (&templateName)[sizeof LabelDocument::name] = Program().CurrentProjectTemplate.documents.wireLabels.name;
        std::memset(templateName, ' ', sizeof templateName);
        // The name must not be longer than the field, as nothing cuts it. An empty name leaves the
        // field all blanks, which stands for no template.
        std::memcpy(templateName, name.data(), name.size());
        projects::NewDiagram(false, false);
    }
};

TEST_F(ViewTabMenusTest, EachTabShowsItsOwnMenusWhereverTheDiagramWasMade) {
    const std::string diagram = "&File, &Edit, &View, Powe&r On, &Options, Electrical &Components, &Draw, &Tools, &Help";
    const std::string text = "&File, &Edit, &View, &Insert, &Format, &Table, &Help";
    const std::string labelsWithTemplate = "&File, &View, &Label, &Help";
    const std::string labelsWithoutTemplate = "&File, &Label, &Help";
    // Each row goes on from the diagram of the row before it.
    const struct {
        const char* name;
        std::string labelTemplate;
        int32_t madeInView;
    } rows[] = {
        {"a template, made in the ladder view", "Avery 5160", 0},
        {"no template, made in the main document", "", 1},
        {"a template, made in the wire labels", "Avery 5160", 2},
        {"no template, made in the wire labels", "", 2},
        {"a template, made in the notes", "Avery 5160", 4},
    };
    for (const auto& row : rows) {
        clickTab(row.madeInView);
        newDiagramWithLabelTemplate(row.labelTemplate);
        const std::string& labels = row.labelTemplate.empty() ? labelsWithoutTemplate : labelsWithTemplate;
        // Indexed by view: 1, 3 and 4 share the text menus, and only view 2 depends on the
        // template.
        const std::array<std::string, 5> expected = {diagram, text, labels, text, text};
        // Checked before any further click, so the menus must be right from making the diagram
        // alone.
        EXPECT_EQ(shownMenus(), expected[static_cast<size_t>(row.madeInView)]) << row.name << ", as made";
        for (const int32_t view : {0, 1, 2, 3, 4, 0}) {
            clickTab(view);
            // Fatal, because comparing menus means nothing if the click did not reach the tab.
            ASSERT_EQ(Program().views.MainView, view) << row.name;
            EXPECT_EQ(shownMenus(), expected[static_cast<size_t>(view)]) << row.name << ", view " << view;
        }
    }
}

// Alt and a letter open the shown menus whose captions carry the letter, in
// turn; a hidden menu of the other view's set takes no turn.
TEST_F(ViewTabMenusTest, AltAndALetterOpenTheShownMenusOfThatLetterInTurn) {
    const auto openedByAltF = [this] {
        QTest::keyClick(m_window.get(), Qt::Key_F, Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No menu opened is reported as 0 and shows up as a mismatch in the list of ids.
        if (open == nullptr) return 0;
        const int32_t id = open->menuAction()->data().toInt();
        // The popup has to close, or it would take the next Alt+F in place of the window.
        QTest::keyClick(open, Qt::Key_Escape);
        return id;
    };
    // In view 4 both File and Format carry F, so three presses give File, Format, File. In view 0
    // File alone does and opens each time.
    const struct {
        int32_t view;
        std::vector<int32_t> opened;
    } rows[] = {
        {4, {commands::kDocumentFileMenu, commands::kDocumentFormatMenu, commands::kDocumentFileMenu}},
        {0, {commands::kDiagramFileMenu, commands::kDiagramFileMenu, commands::kDiagramFileMenu}},
    };
    for (const auto& row : rows) {
        clickTab(row.view);
        // The offscreen platform leaves a menu that was shown the active window.
        m_window->activateWindow();
        ASSERT_TRUE(testing_support::waitUntil([this] { return QApplication::activeWindow() == m_window.get(); }));
        std::vector<int32_t> opened;
        for (size_t n = 0; n < row.opened.size(); ++n) opened.push_back(openedByAltF());
        EXPECT_EQ(opened, row.opened) << "view " << row.view;
    }
}

TEST_F(ViewTabMenusTest, ThePermissionsGivenWhileADocumentIsShownDecideItsMenus) {
    constexpr int32_t kEditable = 0;
    constexpr int32_t kViewOnly = 1;
    const struct {
        int32_t view;
        int32_t permission;
        const char* shown;
    } rows[] = {
        {1, kViewOnly, "&File, &View, &Help"},
        {1, kEditable, "&File, &Edit, &View, &Insert, &Format, &Table, &Help"},
        {2, kViewOnly, "&File, &View, &Help"},
        {2, kEditable, "&File, &View, &Label, &Help"},
        {3, kViewOnly, "&File, &View, &Help"},
    };
    newDiagramWithLabelTemplate("Avery 5160");
    for (const auto& row : rows) {
        // The second and fourth rows click the tab that is already current, so there the new
        // permission can reach the menus only through UpdateCommandStates.
        clickTab(row.view);
        // The flag's index is the view plus one: view 1 uses flag 2, view 3 uses flag 4.
        ACCESSPERMISSIONFLAG(1, 1 + row.view, row.permission);
        // What the project options do once they have written the permissions.
        UpdateCommandStates(-1, 0);
        EXPECT_EQ(shownMenus(), row.shown) << "view " << row.view << ", permission " << row.permission;
    }
}

} // namespace
