// A diagram of a few rungs for the tests of the small grid windows, and a
// window driven inside its modal loop.
#pragma once

#include "app/base/pending_calls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_script.h"

#include <QDir>
#include <functional>

namespace grid_window_fixture {

class GridWindowTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SIZELADINDEXARRAY(6, 6);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        QDir().mkpath("/tmp/shots");
        shell::ClearPendingCalls();
    }

    // Runs the opener; the action drives the window of that class inside its
    // modal loop and must close it (a window left open is rejected).
    template <class Window>
    static void whileShown(const std::function<void()>& opener, const std::function<void(Window&)>& action) {
        testing_support::WhileShown<Window>(opener, action);
    }
};

} // namespace grid_window_fixture
