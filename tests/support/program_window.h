// The program's main window over a new diagram, registered as the program's
// main window, for the tests of the window's controls and commands.
#pragma once

#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/window_ports.h"
#include "app/shell/subsystem_links.h"
#include "tests/support/deadline.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureWidgetApplication();
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        shell::Program().reset();
        shell::RegisterWindowPorts();
        shell::RegisterSubsystemLinks();
        // Undo snapshots and other temporary files go to a folder of the test's own.
        shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(m_programTempFolder.path());
        testing_support::BuildNewDiagram();
        m_window = std::make_unique<frmMain>();
        shell::Program().windows.MainWindow = m_window.get();
        // Closing the window in a test ends no process.
        shell::Program().seams.EndProcess = [] {};
    }
    void TearDown() override {
        m_window.reset();
        shell::Program().reset();
        shell::RegisterSubsystemLinks();
    }

    // Shows the window and makes it the active one, so that its shortcuts work.
    void activate() {
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
    }

    // Lays the window out as start-up does, at the size, on a screen 1280 by 1024 pixels.
    void layOutOnScreen(int width, int height) {
        m_window->ScreenSize = [] { return shell::ScreenTwips{shell::PixelsToTwips(1280), shell::PixelsToTwips(1024)}; };
        m_window->resize(width, height);
        m_window->layout()->activate();
        m_window->SetStaticControlPositions();
    }

    TemporaryFolder m_programTempFolder;
    std::unique_ptr<frmMain> m_window;
};

} // namespace testing_support
