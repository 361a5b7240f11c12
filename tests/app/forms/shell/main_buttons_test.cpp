#include "app/forms/shell/main_buttons.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/window_ports.h"
#include "platform/user/input_state.h"
#include "tests/support/modal_script.h"
#include "tests/support/help_topics.h"
#include "tests/support/idle_download_wizard.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/noting_output_port.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shell;
using Calls = std::vector<std::string>;

class MainButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The presses reach the input state as in the program, whichever test ran before.
        testing_support::ensureInputStateFilter();
        platform::user::resetInputState();
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        Program().reset();
        RegisterWindowPorts();
        shell::Program().windows.OutputWindows = std::make_shared<testing_support::NotingOutputPort>();
        m_window = std::make_unique<frmMain>();
        // The buttons fire their commands through the window's bar, which the dispatch listens to.
        ConnectMainCommands(*m_window);
        m_window->show();
        ClearPendingCalls();
    }
    void TearDown() override {
        m_window.reset();
        Program().reset();
        platform::user::resetInputState();
    }

    std::unique_ptr<frmMain> m_window;
};

// The split buttons (7 to 9) change the split mode of the program's main window, which this one is not.
TEST_F(MainButtonsTest, APressRunsTheButtonsCommandShowsItsTopicAndLeavesItUp) {
    // The window is not the program's main window here: paste has no wire-style list to refill, and
    // the split and tool-window buttons act on the program's main window.
    // Paste drops the drawing objects' selection; the clipboard is empty, so nothing is read.
    const Calls paste = {};
    const Calls commands[] = {
        {}, {}, {"frmDiagramPrintPreview.Setup(0, 0, 0, 0, 0)"}, {}, {}, {},
        {}, {}, {}, {}, {}, paste, {}, {},
        {}, {},
    };
    // {}: nothing noted (cut and copy find nothing highlighted); the new-project and open buttons ask first, answered
    // No; the open (5) and save (6) buttons ask for a file in the browser, which is cancelled.
    testing_support::BrowserScript browser;
    testing_support::installScriptedFileBrowser(browser);
    testing_support::ModalScript legendWindow;
    legendWindow.then<frmDiagramOptions>([](frmDiagramOptions& window) { window.Command2[1]->click(); });
    const testing_support::IdleDownloadWizard idleWizard;
    testing_support::ModalScript wizardWindow;
    wizardWindow.then<frmDownloadWizard>([](frmDownloadWizard& window) { window.cmdClose->click(); });
    std::vector<int32_t> topicIds = {5801, 5802};
    for (int32_t index = 0; index < 16; ++index) topicIds.push_back(3700 + index);
    testing_support::ShownHelpTopics topics(topicIds);
    for (int32_t index = 0; index < 16; ++index) {
        QToolButton* button = m_window->ribToolBar[index];
        // The paste before it dropped every selection, which turned Copy off.
        if (index == 14) button->setEnabled(true);
        ClearPendingCalls();
        topics.clear();
        browser.runs.clear();
        // A command runs on the press, and some (paste, help) wait there for the button to come up:
        // the release is queued first, so it comes while they wait or just after the press.
        bool released = false;
        QTimer::singleShot(0, button, [button, &released] {
            QTest::mouseRelease(button, Qt::LeftButton);
            released = true;
        });
        QTest::mousePress(button, Qt::LeftButton);
        ASSERT_TRUE(testing_support::waitUntil([&released] { return released; })) << index;
        Calls noted = PendingCalls();
        std::erase_if(noted, [](const std::string& call) { return call.starts_with("StartAutosaveInterval"); });
        EXPECT_EQ(noted, commands[index]) << index;
        // The diagram options (the legend page of button 0) show their pages' topics first.
        std::vector<std::string> expectedTopics;
        if (index == 0) expectedTopics = {"topic 5801", "topic 5802"};
        expectedTopics.push_back(testing_support::HelpTopicName(3700 + index));
        EXPECT_EQ(topics.shown(), expectedTopics) << index;
        EXPECT_EQ(browser.runs.size(), index == 5 || index == 6 ? 1u : 0u) << index;
        EXPECT_TRUE(button->isEnabled()) << index;
        EXPECT_FALSE(button->isDown()) << index;
    }
}

// A press on each button runs the command row that the menu item of its id
// runs, as no menu item fires it (without a caption) and with what the button
// asks for beyond that item; so does a click on the current symbol.
TEST_F(MainButtonsTest, EachButtonRunsTheRowOfTheMenuItemOfItsId) {
    m_window->BuildMenu();
    struct Run {
        void (*row)(const CommandItem&);
        CommandItem item;
    };
    std::vector<Run> runs;
    Program().seams.RunMainCommand = [&runs](void (*row)(const CommandItem&), const CommandItem& item) {
        runs.push_back({row, item});
    };
    const auto pressAndChooseItsItem = [this, &runs](QWidget* control, int32_t id) {
        runs.clear();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
        QAction* item = m_window->commandbarMainMenu->find(id);
        if (item != nullptr) item->trigger();
        return item != nullptr && runs.size() == 2 && runs[0].row == runs[1].row && runs[0].item.id == id &&
               runs[0].item.caption.isEmpty() && !runs[1].item.caption.isEmpty();
    };
    for (const MainToolbarButton& button : MainToolbarButtons()) {
        // The reference-box button is a toggle whose own Click acts; its menu item presses it.
        if (button.index < 0) continue;
        QToolButton* control = m_window->ribToolBar[button.index];
        ASSERT_TRUE(control->isEnabled()) << button.tip;
        EXPECT_TRUE(pressAndChooseItsItem(control, button.command)) << button.tip;
        EXPECT_EQ(runs.front().item.parameter, button.parameter) << button.tip;
    }
    SETGLBPOWERSWITCH(0);
    EXPECT_TRUE(pressAndChooseItsItem(m_window->picSymbol[0], 148)) << "the current symbol and Display Symbol Library";
}

TEST_F(MainButtonsTest, TheCurrentSymbolOpensTheLibraryOnlyWhileThePowerIsOffOrDisabled) {
    const struct {
        int32_t power;
        bool opens;
    } cases[] = {{0, true}, {1, false}, {2, false}, {3, true}};
    Program().windows.MainWindow = m_window.get();  // the library opens beside the program's main window
    for (const auto& c : cases) {
        SETGLBPOWERSWITCH(c.power);
        for (QWidget* clicked :
             {static_cast<QWidget*>(m_window->picSymbol[0]), static_cast<QWidget*>(m_window->pnlToolBar[8])}) {
            int32_t& shown = Program().tables.ToolWindowPlacement[kSymbolLibraryWindow].visible;
            shown = 0;
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(shown, c.opens ? -1 : 0) << clicked->objectName().toStdString() << " with power " << c.power;
        }
    }
    SETGLBPOWERSWITCH(0);
}

TEST_F(MainButtonsTest, TheCurrentSymbolsPictureIsCentredInItsPanel) {
    const QRect picture = m_window->picSymbol[0]->geometry();
    EXPECT_EQ(picture.size(), QSize(35, 35));
    EXPECT_EQ(picture.top(), 165 / 15);
    EXPECT_EQ(picture.left(), (m_window->pnlToolBar[8]->width() - 35) / 2 + 1);
    EXPECT_FALSE(m_window->picSymbol[1]->isVisible());
}

} // namespace
