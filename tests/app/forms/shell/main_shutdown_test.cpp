/*
 * Checks what closing the main window does and in which order: power-off, save question, wait for
 * the autosave, settings, clean-up. The fixture keeps the settings file and the instance's
 * temporary folder under m_root, counts process ends through a seam and records message boxes. A
 * test sets flags on the shared state, calls closeWindow and reads the outcome. A close that goes
 * through counts one end; a cancelled one counts none and leaves window and folder in place.
 */
#include "app/base/instance_temp_folder.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/simulation/power_switch.h"
#include "platform/handles/handle_registry.h"
#include "platform/user/message_box.h"
#include "tests/support/help_topics.h"
#include "tests/support/program_window.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace shell;
using namespace platform::user;
using Calls = std::vector<std::string>;

// The real main window closed by its close box, with the process end replaced.
class MainShutdownTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // checked here before the window is used.
        if (HasFatalFailure()) return;
        Program().seams.EndProcess = [this] { ++m_ended; };
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_root.file("Trellisande.ini"));
        QString error;
        m_temp = CreateInstanceTempFolder(QString::fromStdString(m_root.path()), error);
        ASSERT_FALSE(m_temp.isEmpty()) << error.toStdString();
        Program().ApplicationFolders.TempFolder = m_temp;
        // Puts a file into the folder, so that the close has to remove a folder that isn't empty.
        // The temporary stream closes the file at the end of the statement.
        std::ofstream((m_temp + "/COPYDATA.TMP").toStdString()) << "copy";
        // Unchanged is the starting point; a test that wants the save question sets the flag to 1
        // itself.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        activate();
        // Comes last, so that calls queued while the window was activated don't count towards a
        // test.
        ClearPendingCalls();
    }

    // QWidget::close returns false when the close event is refused, which is how a cancelled close
    // shows.
    bool closeWindow() { return m_window->close(); }

    testing_support::TemporaryFolder m_root;
    MessageBoxRecorder m_messages;
    QString m_temp;
    int m_ended = 0;
};

TEST_F(MainShutdownTest, AnUnchangedDiagramClosesAskingNothingAndLeavesNothingBehind) {
    ASSERT_TRUE(CreateBitmapObject(0));
    // The handle is copied before the close, because afterwards the registry is asked whether that
    // same bitmap is gone.
    const platform::Handle buffer = Program().PaneBuffers[0].bitmap;
    ASSERT_TRUE(platform::handles().contains(buffer));
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(m_ended, 1);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_FALSE(QDir(m_temp).exists()) << "the instance's folder and what it held are gone";
    EXPECT_FALSE(platform::handles().contains(buffer));
    EXPECT_FALSE(QFile::exists(Program().ApplicationFolders.MainIniFile)) << "settings were never loaded";
    EXPECT_EQ(FindOrphanedAutosaveCopy(QString::fromStdString(m_root.path()), {}), "") << "no recovery offered";
}

TEST_F(MainShutdownTest, ThePowerGoesOffBeforeTheQuestionAndCancelKeepsTheProgram) {
    simulation::EnablePowerSwitchPicture();
    QTest::mouseClick(m_window->PowerSwitchImage, Qt::LeftButton);
    // Delivers what the click has posted before the next line reads the power state.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(GETGLBPOWERSWITCH(), 1);
    ACCESSDIAGRAMMODIFIEDFLAG(1);
    // Drops what switching on has queued, so the check for pending calls below speaks for the
    // close alone.
    ClearPendingCalls();
    // The power-off's last step shows the switch's help topic for state 0.
    testing_support::ShownHelpTopics topics({3780});
    // This runs inside closeWindow, at the moment the topic appears. Checked after the close, the
    // two records would no longer tell which came first.
    topics.onShown([this](const std::string&) {
        EXPECT_TRUE(m_messages.requests().empty()) << "the power goes off first";
    });
    // The answer must be waiting before the close starts, since the question is asked and answered
    // within closeWindow.
    m_messages.answerNext(IDCANCEL);
    EXPECT_FALSE(closeWindow());
    // Cancel does not bring the power back: it stays off while the program goes on.
    EXPECT_EQ(GETGLBPOWERSWITCH(), 0);
    EXPECT_TRUE(PendingCalls().empty());
    EXPECT_EQ(topics.shown(), std::vector<std::string>{"topic 3780"});
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The current diagram has changed. Would you like to save the changes?");
    EXPECT_EQ(m_ended, 0);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(QDir(m_temp).exists());
}

TEST_F(MainShutdownTest, TheCloseWaitsForTheAutosaveAndWritesTheLoadedSettings) {
    Program().flags.AutosaveBusy = true;
    Program().flags.SettingsLoaded = true;
    int passes = 0;
    Program().seams.ProcessEvents = [&passes] {
        // Stands in for an autosave that ends during the wait: passes 1 and 2 leave the flag set,
        // pass 3 clears it. A close that didn't wait would stop short of three passes.
        if (++passes == 3) Program().flags.AutosaveBusy = false;
    };
    EXPECT_TRUE(closeWindow());
    // At least three, because the close may process events again after the wait.
    EXPECT_GE(passes, 3);
    EXPECT_EQ(m_ended, 1);
    EXPECT_TRUE(QFile::exists(Program().ApplicationFolders.MainIniFile));
}

TEST_F(MainShutdownTest, TheOtherWindowsAreUnloadedWhetherOrNotTheyMarkedThemselvesClosed) {
    auto* insertion = new QWidget(m_window.get(), Qt::Tool);
    insertion->setObjectName("frmGetPosition");
    insertion->show();
    Program().toolWindows.GetPositionClosingMark = 1;
    // A QPointer turns null when its widget is destroyed, so it can be tested after the close,
    // where a plain pointer would dangle.
    QPointer<QWidget> watched = insertion;
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(watched.isNull()) << "the insertion window, its mark not set";
}

} // namespace
