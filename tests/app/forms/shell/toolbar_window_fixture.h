// The program's main window, laid out over a new diagram and registered as
// the program's main window, with its icons drawn from the shipped symbols:
// for the tests of the band's toolbars.
#pragma once

#include "app/base/pending_calls.h"
#include "tests/support/main_window_fixture.h"

namespace testing_support {

class ToolbarWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        shell::Program().reset();
        shell::Program().ApplicationFolders.SymbolLibrariesFolder = SHIPPED_SYMBOL_LIBRARIES;
        MainWindowTest::SetUp();
        shell::Program().windows.MainWindow = m_window.get();
        m_window->show();
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        shell::Program().windows.MainWindow = nullptr;
        MainWindowTest::TearDown();
        shell::Program().reset();
    }

    // What the stand-ins were asked while the action ran.
    template <class Action>
    std::vector<std::string> callsOf(Action action) {
        shell::ClearPendingCalls();
        action();
        return shell::PendingCalls();
    }
};

} // namespace testing_support
