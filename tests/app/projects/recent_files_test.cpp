/*
 * Exercises the list of four recent diagram paths, the menu commands that show it, the shortening
 * of long paths and the diagram title. The fixture builds the main menu on top of the window so
 * that commands can be looked up by id. The tests put values straight into the shared program
 * state, call the function under test, then read back the settings, the action texts or the title
 * panel. Because that state is shared, a test sets the entries or the slot it depends on before it
 * calls anything.
 */
#include "app/base/command_bar.h"
#include "app/base/diagram_title.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/base/shorten_path.h"
#include "app/projects/diagram_files.h"
#include "tests/support/main_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <array>

namespace {

using shell::Program;
using Entries = std::array<QString, 4>;

class RecentFilesTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The menu hangs on the window that the base set-up makes, so it can only be built after
        // that call; without it the id lookups would have no actions to find.
        m_window->BuildMenu();
    }
    // Callers use the result without a check, so the id must belong to a command that the menu
    // really has.
    QAction* command(int32_t id) const { return m_window->commandbarMainMenu->find(id); }
};

TEST_F(RecentFilesTest, APathGoesToTheTopAndTheOthersMoveDown) {
    // The added path goes to index 0 and the entries shift down until the path's own old place, an
    // empty entry or the end takes up the shift. Adding /c.lad to a, b, c, d gives c, a, b, d,
    // with d unmoved; adding /e.lad to a, empty, c, empty fills the gap and leaves c at index 2.
    // Blanks around a path are trimmed before comparing, and the comparison heeds case, so /B.lad
    // is a new path.
    const struct {
        const char* name;
        Entries start;
        QString added;
        Entries expected;
    } cases[] = {
        {"entry 2 again", {"/a.lad", "/b.lad", "/c.lad", "/d.lad"}, "/c.lad", {"/c.lad", "/a.lad", "/b.lad", "/d.lad"}},
        {"a fifth path", {"/a.lad", "/b.lad", "/c.lad", "/d.lad"}, "/e.lad", {"/e.lad", "/a.lad", "/b.lad", "/c.lad"}},
        {"entry 0 again", {"/a.lad", "/b.lad", "", ""}, " /a.lad ", {"/a.lad", "/b.lad", "", ""}},
        {"another spelling", {"/a.lad", "/b.lad", "", ""}, "/B.lad", {"/B.lad", "/a.lad", "/b.lad", ""}},
        {"into a gap", {"/a.lad", "", "/c.lad", ""}, "/e.lad", {"/e.lad", "/a.lad", "/c.lad", ""}},
    };
    for (const auto& c : cases) {
        Program().Settings.recentDiagrams = c.start;
        projects::AddRecentFile(c.added);
        EXPECT_EQ(Program().Settings.recentDiagrams, c.expected) << c.name;
    }
}

TEST_F(RecentFilesTest, TheCommandsOfEmptyEntriesKeepTheirState) {
    // Entries 2 and 3 are shown by two sets of commands, 124 and 125 in one and 1108 and 1109 in
    // the other. The marker text would be lost if an update touched the command of an empty entry.
    for (const int32_t id : {124, 125, 1108, 1109}) {
        command(id)->setText("earlier");
        command(id)->setVisible(true);
    }
    Program().Settings.recentDiagrams = {"/plant/a.lad", "", "", ""};
    projects::AddRecentFile("/plant/pump.lad");
    // The new path is entry 0, so its label is index plus one, then the path in upper case;
    // /plant/a.lad has moved to entry 1 and so gets "&2".
    for (const int32_t id : {122, 1106}) {
        EXPECT_EQ(command(id)->text(), "&1 /PLANT/PUMP.LAD") << id;
        EXPECT_TRUE(command(id)->isVisible()) << id;
    }
    EXPECT_EQ(command(123)->text(), "&2 /PLANT/A.LAD");
    for (const int32_t id : {124, 125, 1108, 1109}) {
        EXPECT_EQ(command(id)->text(), "earlier") << id;
        EXPECT_TRUE(command(id)->isVisible()) << id;
    }
}

TEST_F(RecentFilesTest, AShortenedPathGivesUpItsMiddleFoldersFirstAndKeepsTheFileName) {
    QWidget form;
    QFont font("Arial");
    // A pixel size keeps the measured widths from depending on the screen's resolution. The
    // expected widths are taken from the same widget, so the test holds whatever font stands in
    // for the named one.
    font.setPixelSize(11);
    form.setFont(font);
    const QString path = "/alpha/bravo/charlie/delta/pump.lad";
    // Each step's text at exactly its width: every longer candidate before it is wider.
    const QString steps[] = {
        "/alpha/b.../charlie/delta/pump.lad",
        "/alpha/b.../c.../delta/pump.lad",
        "/a.../b.../c.../delta/pump.lad",
        "/a.../b.../c.../d.../pump.lad",
    };
    EXPECT_EQ(shell::ShortenPath(form, path, 1000, true), path);
    // The folders give way in the order bravo, charlie, alpha, delta, and each keeps its first
    // letter before the dots.
    for (const QString& step : steps) {
        const int32_t width = form.fontMetrics().horizontalAdvance(step);
        EXPECT_EQ(shell::ShortenPath(form, path, width, true), step);
    }
    // With the last argument false the path is taken as a folder and comes back with a closing
    // slash.
    EXPECT_EQ(shell::ShortenPath(form, "/alpha/bravo", 1000, false), "/alpha/bravo/");
}

TEST_F(RecentFilesTest, TheTitleShowsTheNameOrNoTitleAndAHeadWhereItIsTooLong) {
    // The cast is not checked at run time, so the panel at index 3 has to stay a QLabel.
    QLabel& panel = *static_cast<QLabel*>(m_window->pnlToolBar[3]);
    projects::UpdateDiagramTitle("  ");
    EXPECT_EQ(panel.text(), "<No Title>");
    EXPECT_EQ(panel.toolTip(), "File has not been saved yet.");

    // A window as wide as the screen has the whole panel in sight.
    layOut(1280, 1024, 1280, 700);
    // Narrowed after the layout so that the layout cannot undo it; at 80 pixels the name below
    // does not fit.
    panel.resize(80, panel.height());
    const QString name = "Conveyor Line Three Interlocks.lad";
    projects::UpdateDiagramTitle(name);
    EXPECT_EQ(panel.toolTip(), name);
    EXPECT_TRUE(panel.text().endsWith("...")) << panel.text().toStdString();
    // Taking off the three dots must leave the unchanged beginning of the name, which rules out a
    // cut in the middle.
    EXPECT_TRUE(name.startsWith(panel.text().chopped(3))) << panel.text().toStdString();
    EXPECT_LE(panel.fontMetrics().horizontalAdvance(panel.text()), panel.contentsRect().width());
}

// The panel may cut the name; the reports print it whole, trimmed, from the diagram slot.
TEST_F(RecentFilesTest, TheReportsTakeTheSlotsWholeTrimmedNameThatThePanelCuts) {
    QLabel& panel = *static_cast<QLabel*>(m_window->pnlToolBar[3]);
    // A window as wide as the screen has the whole panel in sight.
    layOut(1280, 1024, 1280, 700);
    panel.resize(80, panel.height());
    // A reference, so the assignments below change the slot that the report title is read from.
    QString& slotName = Program().tables.RecentFileSlot[shell::kDiagramFiles].name;
    slotName = "  Conveyor Line Three Interlocks.lad ";
    projects::UpdateDiagramTitle(slotName);
    EXPECT_TRUE(panel.text().endsWith("...")) << panel.text().toStdString();
    EXPECT_EQ(shell::DiagramTitleForReports(), "Conveyor Line Three Interlocks.lad");
    EXPECT_EQ(panel.toolTip(), shell::DiagramTitleForReports());

    // A name of blanks alone counts as no name, both in the slot and on the panel.
    slotName = "   ";
    projects::UpdateDiagramTitle(slotName);
    EXPECT_EQ(shell::DiagramTitleForReports(), "<No Title>");
    EXPECT_EQ(panel.text(), shell::DiagramTitleForReports());
}

} // namespace
