// Drives the modal windows a test opens: each step runs once on the next
// modal window of its class that is active, from a timer, in order; or one
// action on the one window an opener shows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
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
    // How many steps have run.
    int shown() const { return m_shown; }
    bool done() const { return m_steps.empty(); }

private:
    void step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || m_steps.empty()) return;
        if (m_steps.front()(modal)) {
            m_steps.pop_front();
            ++m_shown;
        }
    }

    QTimer m_timer;
    std::deque<std::function<bool(QWidget*)>> m_steps;
    int m_shown = 0;
};

// Runs the opener; the action drives the window of that class inside its
// modal loop and must close it. A window the action leaves open, or any modal
// window still open when no window of the class came within the time, is
// rejected, so that a failing step never hangs.
template <class Window>
void WhileShown(const std::function<void()>& opener, const std::function<void(Window&)>& action,
                int mostMilliseconds = 20000) {
    bool shown = false;
    QElapsedTimer waiting;
    waiting.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<Window*>(modal);
        if (window == nullptr) {
            if (modal != nullptr && waiting.elapsed() > mostMilliseconds) {
                ADD_FAILURE() << "another window was shown";
                watch.stop();
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            }
            return;
        }
        watch.stop();
        shown = true;
        action(*window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the window was left open";
            window->reject();
        }
    });
    watch.start(0);
    opener();
    EXPECT_TRUE(shown) << "no window was shown";
}

} // namespace testing_support
