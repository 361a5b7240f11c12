// The simulation log pane through its real toolbar on the main window: the
// items by id, the settings written at once, the clear question, the log's
// maximum and the list's place under the toolbar. How the log runs with the
// power on is proved with the power switch (simulation_log_test.cpp).

#include "app/forms/shell/simulation_log_pane.h"

#include "app/base/ini_values.h"
#include "app/base/settings.h"
#include "app/forms/projects/frmGetValues.h"
#include "app/simulation/log_lines.h"
#include "platform/user/windows.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using platform::user::IDNO;
using platform::user::IDYES;
using shell::Program;
using Lines = std::vector<std::string>;

class SimulationLogPaneTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Settings are written to the file at once, so each test gets an ini file in its own
        // temporary folder.
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
        // As start-up hands them over, with the power off.
        SETLOGHWNDS(Program().windows.SimulationLogList, Program().windows.SimulationLogStatus);
        SETLOGMAXLINES(100);
        // Power switch, log maximum and log flag live in the engine, outside the window, and would
        // otherwise carry over from one test to the next.
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        SETLOGENABLED(0);
    }
    void TearDown() override {
        Program().ApplicationFolders.MainIniFile.clear();
        // A test may have stored a lambda that refers to a local variable of its own, so it must
        // not outlive that test.
        Program().seams.LoadFileBrowser = nullptr;
        // The engine lets go of the list and status handles before the base class takes the main
        // window down.
        SETLOGHWNDS(0, 0);
        SETGLBPOWERSWITCH(tr10::kPowerOff);
        SETLOGENABLED(0);
        MainWindowTest::TearDown();
    }

    SimulationLogPane& pane() const { return m_window->simulationLog(); }
    // Triggers the action itself, so an item is reached by its id wherever it sits in the toolbar
    // or a drop-down.
    void click(int32_t id) const { pane().item(id)->trigger(); }
    bool checked(int32_t id) const { return pane().item(id)->isChecked(); }
    QString status() const { return m_window->pnlSimulationLogStatus->text(); }
    // Reads the ini file and not the settings in memory, which proves that a value was really
    // written.
    QString stored(const char* section, const char* key) const {
        return shell::ReadFixedINIText(Program().ApplicationFolders.MainIniFile, section, key);
    }
    // The lines held by the list's platform window, found by its handle; shownLines() reads the
    // rows of the Qt widget. Tests compare the two to show that they stay in step.
    static const Lines& lines() { return platform::user::findWindow(Program().windows.SimulationLogList)->lines(); }
    Lines shownLines() const {
        Lines shown;
        for (int row = 0; row < m_window->listSimulationLog->count(); ++row) {
            shown.push_back(m_window->listSimulationLog->item(row)->text().toStdString());
        }
        return shown;
    }
    static void addLine(int32_t event) {
        ADDLINETOLOG(simulation::kNoComponent, event, 0, simulation::kWithoutTimes, simulation::kNow);
    }
    // Puts a line at the top of the list without the engine, so it works with the power off and
    // ignores the log's maximum.
    static void addListLine(const std::string& line) {
        platform::user::listBoxInsertLine(Program().windows.SimulationLogList, 0, line);
    }
    // The engine logging as it does while the power is on and "Start " is pressed.
    static void logging() {
        SETGLBPOWERSWITCH(tr10::kPowerOn);
        SETLOGENABLED(-1);
    }

    // "Set Log Size..." answered in the value entry window: the text typed, then Ok or Cancel.
    void setLogSize(const char* typed, bool ok, QString* shownValue = nullptr) {
        testing_support::ModalScript script;
        // The answer is queued before the click, because the value entry window is modal and
        // click(5) returns only after it has closed.
        script.then<frmGetValues>([typed, ok, shownValue](frmGetValues& window) {
            // Title and first value are joined with a bar, as in "Log Size|300", so one comparison
            // covers both.
            if (shownValue != nullptr) *shownValue = window.windowTitle() + "|" + window.Text1->text();
            window.Text1->selectAll();
            // Clears the value the window opens with; otherwise the typed digits could be added to
            // it.
            QTest::keyClick(window.Text1, Qt::Key_Backspace);
            QTest::keyClicks(window.Text1, typed);
            // Button 0 is Ok and button 1 is Cancel.
            window.Command1[ok ? 0 : 1]->click();
        });
        click(5);
        EXPECT_TRUE(script.done()) << "the value entry window was shown and answered";
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(SimulationLogPaneTest, TheToolbarOffersItsItemsByIdInTheirDropDowns) {
    QToolBar* bar = m_window->ctToolBarSimulationLog;
    const auto heading = [bar](int index) {
        // Looks the button up by the position of its action on the bar; the cast gives null if the
        // widget there is not a tool button.
        return qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(index)));
    };
    ASSERT_NE(heading(0), nullptr);
    EXPECT_EQ(bar->actions().at(0)->text(), "&File");
    EXPECT_EQ(heading(0)->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(bar->actions().at(1)->text(), "&Options");
    // Each drop-down's entries in order, a separator as "-", the captions with their blanks.
    const auto entries = [bar](int index) {
        QStringList texts;
        const QMenu* dropDown = bar->actions().at(index)->menu();
        if (dropDown == nullptr) return texts;
        for (const QAction* item : dropDown->actions()) texts << (item->isSeparator() ? "-" : item->text());
        return texts;
    };
    EXPECT_EQ(entries(0), (QStringList{"Open Log File...", "-", "Save Log File...", "-", "Clear Log File..."}));
    EXPECT_EQ(entries(1), (QStringList{"Set Log Size...", "-", " Clear Log When Simulation Starts"}));
    const std::pair<int32_t, const char*> items[] = {{1, "Open Log File..."},
                                                     {2, "Save Log File..."},
                                                     {3, "Clear Log File..."},
                                                     {5, "Set Log Size..."},
                                                     {6, "Start "},
                                                     {7, "Stop "},
                                                     {8, " Clear Log When Simulation Starts"}};
    for (const auto& [id, caption] : items) {
        ASSERT_NE(pane().item(id), nullptr) << id;
        EXPECT_EQ(pane().item(id)->text(), caption) << id;
    }
    // The ids run from 1 to 8 with a gap at 4, and a lookup in the gap gives null.
    EXPECT_EQ(pane().item(4), nullptr);
    EXPECT_TRUE(bar->actions().at(2)->isSeparator()) << "the buttons stand apart from the drop-downs";
    EXPECT_TRUE(checked(6) && !checked(7) && checked(8)) << "as the default settings keep them";
}

TEST_F(SimulationLogPaneTest, ClearAsksAndOnlyYesEmptiesTheList) {
    addListLine("From an earlier run");
    addListLine("Loaded from a file");
    // The answer has to be waiting before the click, since the question is asked and answered
    // inside it.
    m_messages.answerNext(IDNO);
    click(3);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    const platform::user::MessageBoxRequest& question = m_messages.requests().back();
    EXPECT_EQ(question.text, "Are you sure that you want to clear the log?");
    EXPECT_EQ(question.caption, "Clear Log File");
    EXPECT_EQ(question.style, platform::user::MB_YESNO | platform::user::MB_ICONQUESTION);
    EXPECT_EQ(lines().size(), 2u) << "No keeps the list";
    m_messages.answerNext(IDYES);
    click(3);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(m_window->listSimulationLog->count(), 0);
    // The list was emptied behind a running set-up, so a line logged now shows that the engine
    // still reaches the same list.
    logging();
    addLine(simulation::kCircuitEnergizedEvent);
    EXPECT_EQ(shownLines(), Lines{"Circuit Energized"}) << "the engine writes into the emptied list";
}

TEST_F(SimulationLogPaneTest, SetLogSizeTakesTheEnteredValueAtLeastOne) {
    // Engine and settings each hold a maximum. Both start at 300, so that a change which reached
    // only one of them would show.
    SETLOGMAXLINES(300);
    Program().Settings.logMaxLines = 300;
    QString shown;
    setLogSize("250", true, &shown);
    EXPECT_EQ(shown, "Log Size|300") << "the engine's maximum to begin with";
    EXPECT_EQ(GETLOGMAXLINES(), 250);
    EXPECT_EQ(Program().Settings.logMaxLines, 250);
    setLogSize("40", false);
    EXPECT_EQ(GETLOGMAXLINES(), 250) << "Cancel changes nothing";
    EXPECT_EQ(Program().Settings.logMaxLines, 250);
    // 0 is below the smallest size allowed and is raised to 1 in both places.
    setLogSize("0", true);
    EXPECT_EQ(GETLOGMAXLINES(), 1);
    EXPECT_EQ(Program().Settings.logMaxLines, 1);
    // The engine counts the lines before it adds one: a maximum of 1 keeps two lines.
    logging();
    // Of the three events the first is dropped. The newest stands on top, so the list reads
    // "Circuit Energized" from the third event and "Circuit DeEnergized" from the second.
    for (const int32_t event : {simulation::kCircuitEnergizedEvent, simulation::kCircuitDeEnergizedEvent,
                                simulation::kCircuitEnergizedEvent}) {
        addLine(event);
    }
    EXPECT_EQ(shownLines(), (Lines{"Circuit Energized", "Circuit DeEnergized"})) << "the newest two";
    EXPECT_EQ(shownLines(), lines());
}

TEST_F(SimulationLogPaneTest, WithThePowerOffStartAndStopOnlyChangeTheSetting) {
    // The three states other than on: off, tripped and disabled. The log treats them alike.
    for (const int32_t state : {0, 2, 3}) {
        SETGLBPOWERSWITCH(state);
        // Stop comes before Start, so that both clicks change the stored value: first to "0", then
        // to "-1", which stands for true.
        click(7);
        EXPECT_EQ(stored("Simulation Log", "Enabled"), "0") << state;
        EXPECT_EQ(status(), "Power Is Off - Log is Paused") << state;
        click(6);
        EXPECT_EQ(stored("Simulation Log", "Enabled"), "-1") << state;
        EXPECT_EQ(Program().Settings.simulationLogEnabled, -1) << state;
        EXPECT_TRUE(checked(6) && !checked(7)) << state;
        EXPECT_EQ(status(), "Power Is Off - Log is Paused") << state;
        addLine(simulation::kCircuitEnergizedEvent);
        EXPECT_TRUE(lines().empty()) << state << ": logging begins at the next power-on";
    }
}

TEST_F(SimulationLogPaneTest, ClearLogWhenSimulationStartsTogglesItsCheckAndTheSetting) {
    // The item is checked by default, so the first click clears it. The second sets it again with
    // -1 in the settings, and the third shows that it still toggles.
    for (const auto& [check, value] : {std::pair{false, "0"}, std::pair{true, "-1"}, std::pair{false, "0"}}) {
        click(8);
        EXPECT_EQ(checked(8), check) << value;
        EXPECT_EQ(Program().Settings.simulationLogClear, check ? -1 : 0) << value;
        EXPECT_EQ(stored("Simulation Log", "Clear"), value) << "written at once";
    }
}

TEST_F(SimulationLogPaneTest, ALongerLoadedLogRaisesTheMaximumAndTheStoredMaxLinesKeepsItsValue) {
    // A maximum of 3 is smaller than the five lines of the file loaded next.
    setLogSize("3", true);
    testing_support::writeBytes(m_folder.file("long.LOG"), "e\r\nd\r\nc\r\nb\r\na\r\n");
    testing_support::BrowserScript browser;
    // The pane asks this factory for a browser at each use. All of them share one script, which
    // records the runs and supplies the answers, so it must live until the last click.
    Program().seams.LoadFileBrowser = [&browser] {
        return std::make_unique<testing_support::ScriptedFileBrowser>(browser);
    };
    browser.answer(QString::fromStdString(m_folder.file("long.LOG")));
    click(1);
    ASSERT_EQ(browser.runs.size(), 1u);
    EXPECT_EQ(browser.runs[0].setupType, 22) << "the open dialog of a log file";
    EXPECT_EQ(shownLines(), (Lines{"e", "d", "c", "b", "a"}));
    // The engine's maximum grows to the five lines loaded so that none is lost, while the setting
    // keeps the 3 the user entered. SaveSettings below must write that 3.
    EXPECT_EQ(GETLOGMAXLINES(), 5);
    EXPECT_EQ(Program().Settings.logMaxLines, 3);
    shell::SaveSettings();
    EXPECT_EQ(stored("Log", "Max Lines"), "3") << "the value last set is what a restart reads";
    browser.answer(QString::fromStdString(m_folder.file("saved.LOG")));
    click(2);
    ASSERT_EQ(browser.runs.size(), 2u);
    EXPECT_EQ(browser.runs[1].setupType, 21) << "the save dialog of a log file";
    // Opened as binary, so that the line ends are compared byte for byte; the saved file must
    // equal the one loaded.
    std::ifstream saved(m_folder.file("saved.LOG"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "e\r\nd\r\nc\r\nb\r\na\r\n");
}

TEST_F(SimulationLogPaneTest, TheListStaysUnderTheToolbarAsThePaneIsSized) {
    m_window->show();
    m_window->SetSplitMode(1);
    m_window->ShowSecondPane(2);
    QFrame* logPane = m_window->picSimulationLog;
    ASSERT_TRUE(logPane->isVisible());
    logging();
    addLine(simulation::kCircuitEnergizedEvent);
    // Shrinks and then enlarges the pane, so the layout must follow in both directions.
    for (const QSize size : {QSize(420, 260), QSize(180, 90), QSize(600, 400)}) {
        logPane->resize(size);
        const QRect bar = m_window->ctToolBarSimulationLog->geometry();
        EXPECT_EQ(bar, QRect(0, 0, size.width(), m_window->ctToolBarSimulationLog->sizeHint().height())) << size.width();
        // The list takes what the bar leaves: with a bar 30 high, a pane of 420 by 260 gives a
        // list of 420 by 230 starting at y 30.
        EXPECT_EQ(m_window->listSimulationLog->geometry(),
                  QRect(0, bar.height(), size.width(), size.height() - bar.height()))
            << size.width();
    }
    EXPECT_TRUE(m_window->pnlSimulationLogStatus->isVisible());
    // Keeps a picture for viewing; no check depends on it.
    logPane->grab().save("/tmp/shots/simulation-log-pane.png");
}

} // namespace
