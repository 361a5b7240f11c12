// A diagram of a few rungs for the tests of the small grid windows, and a
// window driven inside its modal loop.
#pragma once

#include "app/base/pending_calls.h"
#include "tests/support/main_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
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
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (window == nullptr) return;
            shown = true;
            action(*window);
            if (window->isVisible()) {
                ADD_FAILURE() << "the window was left open";
                window->reject();
            }
        });
        opener();
        EXPECT_TRUE(shown) << "no window was shown";
    }
};

} // namespace grid_window_fixture
