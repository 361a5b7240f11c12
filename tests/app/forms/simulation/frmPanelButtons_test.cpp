// The panel buttons window through the real main window and power switch:
// its captions, the buttons and rows it shows with the power off and on, what
// a press on a button does in each power state, the busy flags that keep a
// second press out, its close box, its activation and a new diagram.

#include "app/forms/simulation/frmPanelButtons.h"

#include "app/base/form_helpers.h"
#include "app/base/twips.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/projects/new_diagram.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/simulation_passes.h"
#include "tests/app/simulation/power_ladder_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/deadline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <set>

// A namespace of its own: the target compiles its test files in batches.
namespace panel_buttons_window_test {

using shell::PendingCalls;
using shell::Program;

constexpr int32_t kButtons = shell::kPanelButtonCount;
// The client of the window: four buttons of 1770 twips, the rows of 435
// twips and 15 twips below them.
constexpr int32_t kClientWidth = shell::TwipsToPixels(4 * 1770);
constexpr int32_t clientHeight(int32_t rows) { return shell::TwipsToPixels(rows * 435 + 15); }

class PanelButtonsWindowTest : public testing_support::PowerLadderTest {
protected:
    void SetUp() override {
        PowerLadderTest::SetUp();
        shell::ShowPanelButtons(true);
        m_panel = qobject_cast<frmPanelButtons*>(shell::LoadedForm("frmPanelButtons"));
        ASSERT_NE(m_panel, nullptr);
        // Beside the pane, so that no scripted point over the pane lands on it.
        m_panel->move(720, 0);
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        Program().toolWindows = {};
        Program().tables.ToolWindowPlacement = {};
        PowerLadderTest::TearDown();
    }

    // Panel button n with the label and that many actions, each toggling
    // the unassigned contact.
    static void setButton(int32_t n, const char* label, int32_t actions) {
        PanelButtonStructure record{};
        std::fill(std::begin(record.label), std::end(record.label), ' ');
        std::copy_n(label, std::strlen(label), record.label);
        const int32_t classType =
            GETLADSYMBOLCLASSTYPE(GETLADINDEXSYMBOLPTR(kContact.rung, kContact.side, kContact.column));
        for (int32_t slot = 1; slot <= actions; ++slot) {
            record.rungs[slot] = kContact.rung;
            record.sides[slot] = kContact.side;
            record.columns[slot] = kContact.column;
            record.classTypes[slot] = classType;
        }
        record.actionCount = actions;
        SETPANELBUTTONSTRUCTURE(n, &record);
    }
    QPushButton* button(int32_t n) const { return m_panel->pnlPanelButton[n]; }
    std::set<int32_t> shownButtons() const {
        std::set<int32_t> shown;
        for (int32_t n = 0; n < kButtons; ++n) {
            if (button(n)->isVisible()) shown.insert(n);
        }
        return shown;
    }
    static std::set<int32_t> allButtons() {
        std::set<int32_t> all;
        for (int32_t n = 0; n < kButtons; ++n) all.insert(n);
        return all;
    }
    static bool allBusy(int32_t flag) {
        const auto& busy = Program().powerRun.PanelButtonBusy;
        return std::all_of(busy.begin(), busy.end(), [flag](int32_t entry) { return entry == flag; });
    }
    static int64_t noted(const std::string& call) {
        return std::count(PendingCalls().begin(), PendingCalls().end(), call);
    }
    void switchPower() {
        clickSwitch();
        runQueuedEvents();
    }
    // The window made the active one, once the window system has said so:
    // an owned tool window counts as active while its owner is.
    static void activate(QWidget* window) {
        window->activateWindow();
        QElapsedTimer clock;
        clock.start();
        while (QApplication::activeWindow() != window && clock.elapsed() < testing_support::kWaitDeadlineMs) QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window);
    }
    void saveShot(const char* name) const {
        QDir().mkpath("/tmp/shots");
        m_panel->grab().save(QString("/tmp/shots/%1.png").arg(name));
    }

    frmPanelButtons* m_panel = nullptr;
};

TEST_F(PanelButtonsWindowTest, EachButtonShowsItsTrimmedLabelOrWhatItIs) {
    setButton(0, "  Start Pump  ", 1);
    setButton(1, "", 2);
    setButton(2, "Spare", 0);
    simulation::RefreshPanelButtonLabels();
    const struct {
        int32_t button;
        const char* caption;
    } rows[] = {
        {0, "Start Pump"},
        {1, "[No Button Label Set]"},
        {2, "Spare"},
        {6, "(Panel Button 7)"},
        {19, "(Panel Button 20)"},
    };
    for (const auto& row : rows) EXPECT_EQ(button(row.button)->text(), row.caption) << row.button;
    EXPECT_EQ(m_panel->windowTitle(), "Panel Buttons");
    EXPECT_EQ(button(5)->objectName(), "pnlPanelButton(5)");
    EXPECT_EQ(button(6)->geometry(), QRect(2 * 118, 29, 118, 29)) << "four to a row";
}

// With the power off every button shows; with the power on only those with
// actions, the window down to the lowest row that holds one.
TEST_F(PanelButtonsWindowTest, ThePowerSwitchChoosesTheButtonsAndRowsShown) {
    EXPECT_EQ(shownButtons(), allButtons());
    EXPECT_EQ(m_panel->size(), QSize(kClientWidth, clientHeight(5)));
    const struct {
        const char* name;
        std::set<int32_t> withActions;
        int32_t rows;
    } cases[] = {
        {"no button acts: one row", {}, 1},
        {"a top-row button", {1}, 1},
        {"a second-row button", {0, 5}, 2},
        {"a third-row button below a first-row one", {2, 9}, 3},
        {"a bottom-row button keeps all five rows", {17}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t n = 0; n < kButtons; ++n) setButton(n, "", c.withActions.count(n));
        switchPower();
        ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
        EXPECT_EQ(shownButtons(), c.withActions);
        EXPECT_EQ(m_panel->size(), QSize(kClientWidth, clientHeight(c.rows)));
        switchPower();
        ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOff);
        EXPECT_EQ(shownButtons(), allButtons());
        EXPECT_EQ(m_panel->size(), QSize(kClientWidth, clientHeight(5)));
    }
}

// A press by the power switch's state: the editor with the power off or the
// switch disabled, the button's run with the power on (its action toggles the
// contact and the busy flags clear on the first pass with no button down),
// nothing after a trip, and never for the right or middle button.
TEST_F(PanelButtonsWindowTest, APressEditsOrRunsTheButtonByThePowerState) {
    setButton(0, "Start", 1);
    setButton(6, "Spare", 0);
    enum Press { kLeft, kSpace, kRight, kMiddle };
    const struct {
        const char* name;
        int32_t state;
        Press press;
        int32_t button;
        const char* editedLabel;  // "" for no editor
        bool runs;
    } cases[] = {
        {"off, left on a button without actions", tr10::kPowerOff, kLeft, 6, "Spare", false},
        {"off, the space bar", tr10::kPowerOff, kSpace, 6, "Spare", false},
        {"off, right", tr10::kPowerOff, kRight, 0, "", false},
        {"off, middle", tr10::kPowerOff, kMiddle, 0, "", false},
        {"disabled, left", tr10::kPowerDisabled, kLeft, 0, "Start", false},
        {"on, left", tr10::kPowerOn, kLeft, 0, "", true},
        {"on, the space bar", tr10::kPowerOn, kSpace, 0, "", true},
        {"on, right", tr10::kPowerOn, kRight, 0, "", false},
        {"on, middle", tr10::kPowerOn, kMiddle, 0, "", false},
        {"on, left on a button without actions", tr10::kPowerOn, kLeft, 6, "", false},
        {"tripped, left", tr10::kPowerTripped, kLeft, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.state != tr10::kPowerOn) SETGLBPOWERSWITCH(c.state);
        else if (GETGLBPOWERSWITCH() != tr10::kPowerOn) {
            SETGLBPOWERSWITCH(tr10::kPowerOff);
            switchPower();
        }
        Program().powerRun.PanelButtonBusy = {};
        // No click of an earlier case is still latched for the passes to read.
        platform::user::resetInputState();
        QString edited;
        bool busyWhileEditing = false;
        testing_support::ModalScript script;
        script.then<frmPanelButtonAssignment>([&](frmPanelButtonAssignment& editor) {
            edited = editor.Text1->text();
            busyWhileEditing = allBusy(1);
            editor.Command1[1]->click();
        });
        const int32_t frameBefore = cell(kContact).frame;
        QPushButton* pressed = button(c.button);
        switch (c.press) {
        case kLeft: QTest::mouseClick(pressed, Qt::LeftButton); break;
        case kSpace: QTest::keyClick(pressed, Qt::Key_Space); break;
        case kRight: QTest::mouseClick(pressed, Qt::RightButton); break;
        case kMiddle: QTest::mouseClick(pressed, Qt::MiddleButton); break;
        }
        if (c.state == tr10::kPowerOn) simulation::SimulationPass();
        EXPECT_EQ(edited, c.editedLabel) << "the editor opened for the pressed button";
        EXPECT_EQ(busyWhileEditing, *c.editedLabel != 0) << "busy while editing";
        EXPECT_EQ(cell(kContact).frame != frameBefore, c.runs) << "the button's action toggles the contact";
        EXPECT_TRUE(allBusy(0));
        EXPECT_FALSE(pressed->isDown());
    }
}

// While a button's work runs every button is busy: a press on it or on
// another is ignored, also one that comes while the editor is open.
TEST_F(PanelButtonsWindowTest, APressWhileAButtonsWorkRunsIsIgnored) {
    setButton(0, "Start", 1);
    setButton(1, "Stop", 1);
    int32_t editorsOpened = 0;
    testing_support::ModalScript script;
    script.then<frmPanelButtonAssignment>([&](frmPanelButtonAssignment& editor) {
        ++editorsOpened;
        QTest::mouseClick(button(5), Qt::LeftButton);
        editor.Command1[1]->click();
    });
    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_EQ(editorsOpened, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the press on button 5 opened no second editor";
    EXPECT_TRUE(allBusy(0));

    switchPower();
    platform::user::resetInputState();
    const int32_t frameBefore = cell(kContact).frame;
    // The run waits for its pass while the flags keep the other presses out.
    Program().powerRun.PanelButtonBusy.fill(1);
    QTest::mouseClick(button(0), Qt::LeftButton);
    QTest::keyClick(button(1), Qt::Key_Space);
    EXPECT_EQ(cell(kContact).frame, frameBefore) << "both presses ignored";
    Program().powerRun.PanelButtonBusy = {};
    QTest::mouseClick(button(0), Qt::LeftButton);
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_NE(cell(kContact).frame, frameBefore) << "the first press toggled, the second came while it was busy";
    // The first pass still reads the ignored press; the next finds no button down.
    simulation::SimulationPass();
    simulation::SimulationPass();
    EXPECT_TRUE(allBusy(0)) << "the run ended on the pass with no button down";
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_EQ(cell(kContact).frame, frameBefore) << "the next press starts another run";
}

TEST_F(PanelButtonsWindowTest, TheCloseBoxOnlyHidesTheWindow) {
    EXPECT_FALSE(m_panel->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(m_panel->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(m_panel->parentWidget(), m_window.get()) << "owned by the main window";
    EXPECT_EQ(m_panel->windowType(), Qt::Tool) << "not in the task bar";
    m_panel->close();
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_EQ(m_window->commandbarMainMenu->find(149)->text(), "Display Panel Buttons");
    EXPECT_EQ(Program().tables.ToolWindowPlacement[shell::kPanelButtonsWindow].visible, 0);
    shell::ShowPanelButtons(true);
    EXPECT_EQ(shell::LoadedForm("frmPanelButtons"), m_panel) << "still loaded";
    EXPECT_TRUE(m_panel->isVisible());
}

TEST_F(PanelButtonsWindowTest, ActivatingTheWindowEndsTheLibrarysSymbolTip) {
    activate(m_window.get());
    m_library->Timer1->start();
    activate(m_panel);
    EXPECT_FALSE(m_library->Timer1->isActive());
}

// A window loaded while the circuit runs shows only the buttons that act.
TEST_F(PanelButtonsWindowTest, AWindowLoadedWhileThePowerIsOnShowsOnlyButtonsWithActions) {
    setButton(9, "Jog", 1);
    switchPower();
    delete m_panel;
    Program().toolWindows.PanelButtonsWindowHandle = 0;
    shell::ShowPanelButtons(true);
    m_panel = qobject_cast<frmPanelButtons*>(shell::LoadedForm("frmPanelButtons"));
    ASSERT_NE(m_panel, nullptr);
    EXPECT_EQ(shownButtons(), std::set<int32_t>{9});
    EXPECT_EQ(button(9)->text(), "Jog");
    EXPECT_EQ(m_panel->height(), clientHeight(3));
}

TEST_F(PanelButtonsWindowTest, ANewDiagramStartsThePanelButtonsAfresh) {
    setButton(3, "Fill Tank", 2);
    simulation::RefreshPanelButtonLabels();
    Program().powerRun.PanelButtonPage = 8;
    Program().powerRun.PanelButtonPressed.fill(1);
    projects::NewDiagram(false, false);
    EXPECT_EQ(button(3)->text(), "(Panel Button 4)");
    EXPECT_EQ(Program().powerRun.PanelButtonPage, 0);
    const auto& pressed = Program().powerRun.PanelButtonPressed;
    EXPECT_TRUE(std::all_of(pressed.begin(), pressed.end(), [](int32_t flag) { return flag == 0; }));
}

// Looked at: the window with the power off and on.
TEST_F(PanelButtonsWindowTest, TheWindowWithThePowerOffAndOn) {
    setButton(0, "Start Conveyor", 1);
    setButton(1, "", 1);
    setButton(6, "Stop Conveyor", 2);
    simulation::RefreshPanelButtonLabels();
    saveShot("frmPanelButtons_power_off");
    switchPower();
    saveShot("frmPanelButtons_power_on");
    EXPECT_EQ(m_panel->grab().size(), QSize(kClientWidth, clientHeight(2)));
}

} // namespace panel_buttons_window_test
