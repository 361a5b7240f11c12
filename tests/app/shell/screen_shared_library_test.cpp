// Two running copies of the program on one documents folder and one X
// server, each showing the same symbol library: this process's copy, and the
// real program started beside it, which a user drives through the server.

#include "app/base/command_bar.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/tool_windows.h"
#include "app/editing/symbol_placing.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "tests/support/deadline.h"
#include "tests/support/x_server_program.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QIODevice>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRect>
#include <optional>

namespace {

using testing_support::XServerProgramTest;

constexpr char kLibraryTitle[] = "Symbol Library - Default Library";
// The library window's Edit menu and two of its items.
constexpr int32_t kEditMenu = 2;
constexpr int32_t kDeleteSymbols = 24;
constexpr int32_t kSelectAll = 25;

class ScreenSharedLibraryTest : public XServerProgramTest {
protected:
    void TearDown() override {
        if (m_otherCopy.state() != QProcess::NotRunning) {
            m_otherCopy.kill();
            m_otherCopy.waitForFinished();
        }
        XServerProgramTest::TearDown();
    }

    static frmSymbolLibrary& library() {
        return *dynamic_cast<frmSymbolLibrary*>(shell::Program().windows.LibraryBrowser);
    }

    // The real program with its library window shown, as it was when it last
    // ended, answering Yes to its one question; its window once it shows.
    std::optional<testing_support::XServerInput::ScreenWindow> startOtherCopy() {
        shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, "Windows", "Symbol Library", "True");
        QProcessEnvironment environment = m_tree.environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("TRELLISANDE_MESSAGE_LOG", m_tree.path("other-copy.log"));
        environment.insert("TRELLISANDE_MESSAGE_ANSWERS", "6");
        m_otherCopy.setProcessEnvironment(environment);
        m_otherCopy.setWorkingDirectory(m_tree.path("home"));
        m_otherCopy.start(m_tree.program(), {});
        std::optional<testing_support::XServerInput::ScreenWindow> shown;
        waitFor(
            [&] {
                shown = m_input.otherProgramWindow(kLibraryTitle);
                return shown.has_value() || m_otherCopy.state() == QProcess::NotRunning;
            },
            testing_support::kProgramRunDeadlineMs);
        return shown;
    }

    // Chooses the item of the library window's Edit menu in the other copy
    // with the mouse: the item is pressed only once the other copy's menu
    // shows it highlighted under the pointer, since a menu the server has
    // mapped may not take input yet and a click then leaves it open. The
    // other copy lays its window out as this one does.
    void chooseInOtherCopy(const testing_support::XServerInput::ScreenWindow& other, int32_t item) {
        QAction* edit = library().commandbarMainMenu->find(kEditMenu);
        const QRect title = library().menuBar->actionGeometry(edit);
        const QPoint menuBarAt = other.place.topLeft() + library().menuBar->geometry().topLeft();
        const QPoint menuAt = menuBarAt + title.center();
        const QRect itemPlace = edit->menu()->actionGeometry(library().commandbarMainMenu->find(item));
        const QPoint itemAt = menuBarAt + title.bottomLeft() + QPoint(0, 1) + itemPlace.center();
        clickOnScreen(menuAt);
        const auto highlighted = [&] { return highlightedInOtherCopy(other, edit->menu(), itemAt, item); };
        ASSERT_TRUE(waitFor(pointerRestsUntil([itemAt] { return itemAt; }, highlighted)))
            << "its menu shows the item highlighted under the pointer";
        const auto menu = m_input.otherProgramWindowAt(itemAt);
        ASSERT_TRUE(menu.has_value());
        m_input.button(kLeftButton, true);
        m_input.button(kLeftButton, false);
        m_input.moveTo({0, 0});
        ASSERT_TRUE(waitFor([&] {
            const auto shown = m_input.otherProgramWindowAt(itemAt);
            return !shown || shown->id != menu->id;
        })) << "its menu closed";
    }
    // Whether the other copy's top-most window at the item's point, above its
    // library window, is a menu that shows the item highlighted: most of its
    // row in the highlight's colour and little of another item's row. Until
    // the menu paints itself, the server shows there what lay beneath it,
    // which may be highlighted too, but not only in the item's row.
    bool highlightedInOtherCopy(const testing_support::XServerInput::ScreenWindow& libraryWindow, QMenu* menu,
                                QPoint itemAt, int32_t item) {
        const auto shown = m_input.otherProgramWindowAt(itemAt);
        if (!shown || shown->id == libraryWindow.id) return false;
        const QColor highlight = menu->palette().color(QPalette::Active, QPalette::Highlight);
        QAction* chosen = library().commandbarMainMenu->find(item);
        QAction* other = nullptr;
        for (QAction* action : menu->actions()) {
            if (action != chosen && !action->isSeparator() && action->isVisible()) other = action;
        }
        const auto rowOnScreen = [&](QAction* action) {
            const QRect row = menu->actionGeometry(action).translated(shown->place.topLeft());
            return row.intersected(shown->place);
        };
        return other != nullptr && shareOfColour(rowOnScreen(chosen), highlight) > 0.5 &&
               shareOfColour(rowOnScreen(other), highlight) < 0.2;
    }
    double shareOfColour(const QRect& area, const QColor& colour) const {
        const QImage picture = m_input.screenPicture(area);
        if (picture.isNull()) return 0;
        int matching = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) matching += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
        return static_cast<double>(matching) / (picture.width() * picture.height());
    }
    // The pointer then rests away from every window, where nothing shows a tip.
    void clickOnScreen(QPoint screen) {
        m_input.moveTo(screen);
        m_input.button(kLeftButton, true);
        m_input.button(kLeftButton, false);
        m_input.moveTo({0, 0});
    }

    QProcess m_otherCopy;
};

// The other copy sends every symbol of the library both show to the trash:
// this copy's window shows the library empty at once, its symbol let go,
// and a click on the diagram places nothing.
TEST_F(ScreenSharedLibraryTest, TheOtherCopysDeleteShowsHereAtOnce) {
    shell::ShowSymbolLibrary(true);
    library().move(0, 780);
    ASSERT_TRUE(waitFor([] { return library().isVisible() && library().LibrarySymbolCount > 1; }));
    ASSERT_EQ(library().lblSymbolName->text().trimmed(), "Normally Open Contact");
    const size_t messagesBefore = m_messages.requests().size();

    const auto other = startOtherCopy();
    ASSERT_TRUE(other) << "the other copy shows its library window";
    chooseInOtherCopy(*other, kSelectAll);
    chooseInOtherCopy(*other, kDeleteSymbols);

    EXPECT_TRUE(waitFor([] { return library().LibrarySymbolCount == 0; })) << "the library shows empty here";
    EXPECT_EQ(library().windowTitle(), "Symbol Library - Default Library,  0% Full");
    EXPECT_EQ(library().lblSymbolName->text(), "");
    shell::RedrawDiagram();
    const int32_t symbols = GETUBLADSYMBOL();
    editing::PlaceSymbol(3, 1, 3, 0, 1);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(3, 1, 3), 0) << "nothing is placed";
    EXPECT_EQ(GETUBLADSYMBOL(), symbols);
    EXPECT_EQ(m_messages.requests().size(), messagesBefore);

    m_otherCopy.terminate();
    EXPECT_TRUE(m_otherCopy.waitForFinished(testing_support::kProgramRunDeadlineMs));
    QFile log(m_tree.path("other-copy.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Send selected symbols to TRASH CAN?")) << "the other copy asked only that";
}

} // namespace
