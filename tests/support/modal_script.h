// Drives the modal windows a test opens: each step runs once on the next
// modal window of its class that the system has made the active window, from
// a timer, in order, with the events already posted to it delivered; or one
// action on the one window an opener shows.
#pragma once

#include "tests/support/deadline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace testing_support {

class ModalScript {
public:
    ModalScript() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start(10);
    }
    // The step runs on the active modal window once it is a T.
    template <class T>
    void then(std::function<void(T&)> action) {
        m_steps.push_back([action](QWidget* modal) {
            auto* window = qobject_cast<T*>(modal);
            if (window == nullptr) return false;
            action(*window);
            return true;
        });
    }
    // Runs the opener while the steps drive its windows. A modal window still
    // open the tests' deadline after the last step ran (or after the script
    // began, before any did), is a failure and is rejected, so that a failing
    // step never hangs the test. Until then a window the opener shows after the
    // last step may be working (a progress window) or closed by a timer of
    // the test's own, however slowly the machine runs.
    void runGuarded(const std::function<void()>& opener) {
        QTimer guard;
        QElapsedTimer sinceStep;
        sinceStep.start();
        int stepsRun = m_shown;
        QPointer<QDialog> seen;
        QElapsedTimer seenFor;
        QObject::connect(&guard, &QTimer::timeout, [this, &sinceStep, &stepsRun, &seen, &seenFor] {
            if (m_shown != stepsRun) {
                stepsRun = m_shown;
                sinceStep.restart();
            }
            auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (open == nullptr || (!done() && sinceStep.elapsed() < kMostOpenMs)) return;
            if (done() && open != seen) {
                seen = open;
                seenFor.start();
            }
            if (done() && seenFor.elapsed() < kMostOpenMs) return;
            ADD_FAILURE() << "a window was left open";
            open->reject();
        });
        guard.start(100);
        opener();
        EXPECT_TRUE(done()) << "the script did not run to its end";
    }
    // How many steps have run.
    int shown() const { return m_shown; }
    bool done() const { return m_steps.empty(); }

private:
    // Keys, shortcuts and focus reach only the active window. The system may
    // activate a window some events after showing it, and none returns the
    // activation to a window a closed one had covered as a window manager
    // would: a step asks for it and waits until it came.
    void step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || m_steps.empty()) return;
        if (QApplication::activeWindow() != modal) {
            modal->activateWindow();
            return;
        }
        QCoreApplication::sendPostedEvents();
        if (m_steps.front()(modal)) {
            m_steps.pop_front();
            ++m_shown;
        }
    }

    static constexpr qint64 kMostOpenMs = kWaitDeadlineMs;

    QTimer m_timer;
    std::deque<std::function<bool(QWidget*)>> m_steps;
    int m_shown = 0;
};

// Runs the opener; the action drives the window of that class inside its
// modal loop and must close it. A window the action leaves open is rejected,
// and so is any modal window still open when no window of the class came
// within the tests' deadline, so that a failing step never hangs.
template <class Window>
void WhileShown(const std::function<void()>& opener, const std::function<void(Window&)>& action) {
    ModalScript script;
    script.then<Window>([&action](Window& window) {
        action(window);
        if (!window.isVisible()) return;
        ADD_FAILURE() << "the window was left open";
        window.reject();
    });
    script.runGuarded(opener);
}

} // namespace testing_support
