// The main window over a new, empty diagram on a screen of a chosen size,
// laid out as start-up leaves it, for the layout, split and scrolling tests.
#pragma once

#include "app/base/color_schemes.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/forms/shell/frmMain.h"
#include "tests/support/new_diagram_fixture.h"
#include "app/shell/startup.h"
#include "app/shell/window_ports.h"
#include "app/shell/subsystem_links.h"
#include "platform/user/input_state.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QWidget>
#include <memory>

namespace testing_support {

class MainWindowTest : public ::testing::Test {
protected:
    static constexpr int32_t kTwips = 15;

    void SetUp() override {
        ensureWidgetApplication();
        // The input state is the process's: a press that an earlier test left down would hold here.
        platform::user::resetInputState();
        LIBMAIN(0, 1, 0);
        shell::RegisterSubsystemLinks();
        shell::DefaultColorScheme();
        SETDLLSCHEMEINFO(shell::kScreenScheme, &shell::Program().ColorSchemes[shell::kScreenScheme]);
        shell::Program().fonts.DiagramDefaultFont = "Arial";
        shell::Program().ApplicationFolders.ApplicationDataFolder = testing_support::BuiltDataFolder();
        testing_support::BuildNewDiagram();
        SETDISPLAYSTRUCTURE(0, 1);
        SETDISPLAYSTRUCTURE(1, 1);
        shell::Program().views.SplitMode = 0;
        shell::Program().views.SecondPaneView = 0;
        shell::Program().views.MainView = 0;
        shell::Program().flags.MainWindowReady = false;
        shell::Program().flags.StartingUp = false;
        shell::Program().Settings = shell::ProgramSettings{};
        shell::RegisterWindowPorts();
        // Undo snapshots and other temporary files go to a folder of the test's own.
        shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(m_windowTempFolder.path());
        m_window = std::make_unique<frmMain>();
        layOut(1280, 1024, 1000, 700);
    }
    void TearDown() override {
        shell::ReleaseBitmapObject(0);
        shell::ReleaseBitmapObject(1);
        shell::Program().flags.MainWindowReady = false;
        shell::Program().views.SplitMode = 0;
        shell::Program().ApplicationFolders.TempFolder.clear();
        shell::Program().tables.UndoCaptions.currentKind = 0;
        m_window.reset();
    }

    // A new static layout for the screen, the band below the command bars and
    // the window at its size, as start-up makes them.
    void layOut(int32_t screenWidth, int32_t screenHeight, int32_t width, int32_t height) {
        m_window->ScreenSize = [screenWidth, screenHeight] {
            return shell::ScreenTwips{screenWidth * kTwips, screenHeight * kTwips};
        };
        m_window->resize(width, height);
        // A window not shown hears of no resize: its layout is told, so that the client area follows.
        m_window->layout()->invalidate();
        m_window->layout()->activate();
        m_window->SetStaticControlPositions();
        m_window->SetToolBarPosition();
        shell::ResizeDiagramWindows(false, false, true);
    }

    // Lets the window system deliver what a show, move or resize sends, which
    // may come in more than one pass: events are taken in until a pass finds
    // none, however long that takes.
    static void settle() {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QElapsedTimer clock;
        clock.start();
        do {
            QCoreApplication::sendPostedEvents();
        } while (dispatcher->processEvents(QEventLoop::AllEvents) && clock.elapsed() < kWaitDeadlineMs);
        QCoreApplication::sendPostedEvents();
    }

    // A control's rectangle in pixels, relative to the client area.
    QRect placed(const QWidget* control) const {
        return {control->mapTo(m_window->centralWidget(), QPoint(0, 0)), control->size()};
    }
    // A rectangle given in twips, in whole pixels as the layout places it.
    static QRect pixels(int32_t left, int32_t top, int32_t width, int32_t height) {
        return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
    }

    TemporaryFolder m_windowTempFolder;
    platform::user::MessageBoxRecorder m_messages;
    std::unique_ptr<frmMain> m_window;
};

} // namespace testing_support
