// The program started in this process on a real X server (Qt's xcb
// platform) over a run tree of its own, and driven by input that the server
// itself sends: steps played one after another on the event loop, so that a
// step can act while the program runs a loop of its own (a drag, a band, a
// modal window). The test program defines the run tree's folders.
#pragma once

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmSplashScreen.h"
#include "app/shell/startup.h"
#include "platform/kernel/clock.h"
#include "platform/user/input_state.h"
#include "platform/user/message_box.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/run_tree.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"
#include "tests/support/x_server_input.h"
#include "tests/support/deadline.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace testing_support {

class XServerProgramTest : public ::testing::Test {
protected:
    using Steps = std::deque<std::function<void()>>;
    // The pace of a user's input: a step's pause after the last, which the
    // server stamps on the events. Two presses are at least two steps apart,
    // so a double click is taken only within less time than that.
    static constexpr int kStepMilliseconds = 100;
    static constexpr int kDoubleClickMilliseconds = 150;
    static constexpr int kLeftButton = 1;

    void SetUp() override {
        if (qgetenv("QT_QPA_PLATFORM") != "xcb") GTEST_SKIP() << "needs a real X server and QT_QPA_PLATFORM=xcb";
        ensureWidgetApplication();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(kDoubleClickMilliseconds);
        if (!m_input.connected()) GTEST_SKIP() << "no X server with the test extension";
        testing_support::ensureInputStateFilter();
        const QProcessEnvironment environment = m_tree.environment();
        for (const char* name : {"XDG_DATA_DIRS", "XDG_DOCUMENTS_DIR", "HOME"}) {
            m_savedEnvironment.emplace_back(name, qgetenv(name));
            qputenv(name, environment.value(name).toLocal8Bit());
        }
        platform::kernel::useSystemClock();
        shell::Program().reset();
        shell::Program().seams.EndProgram = [] { throw shell::StartupEnded(); };
        shell::Program().seams.OpenWebAddress = [](const QString&) { return 0; };
        // The learning centre's question at start.
        m_messages.answerNext(platform::user::IDNO);
        shell::StartProgram();
        ASSERT_NE(shell::Program().windows.MainWindow, nullptr);
        // The pointer starts away from the window, so no hover tip covers it.
        m_input.moveTo({0, 0});
        settle();
    }
    void TearDown() override {
        platform::user::resetInputState();
        delete shell::Program().windows.MainWindow;
        delete shell::Program().windows.SplashWindow;
        shell::Program().reset();
        for (const auto& [name, value] : m_savedEnvironment) qputenv(name, value);
    }

    frmMain& window() const { return *shell::Program().windows.MainWindow; }

    // Lets the program take in every event the server sent it and show its
    // effect, however slowly it runs: the server has taken the input (each
    // input waits for that), the program has taken in a mark sent after it,
    // every timer due within a step's pause (the design poll's ticks) has its
    // turn, and a round trip on the program's own connection has the server
    // draw what they painted.
    void settle() {
        const int64_t mark = m_input.sendMark(window().winId());
        EXPECT_TRUE(waitFor([&] { return m_input.markTakenIn(mark); })) << "the program took in the scripted input";
        waitPastTimersDueWithin(kStepMilliseconds);
        QCoreApplication::sendPostedEvents();
        QGuiApplication::sync();
    }

    // Processes events until the condition holds, or the deadline (the
    // tests' own unless given) passes; whether it came to hold.
    static bool waitFor(const std::function<bool()>& condition, int deadlineMs = kWaitDeadlineMs) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < deadlineMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return condition();
    }

    // Runs the steps one after another, each a step's pause after the
    // program has taken in the input of the last: a pause alone is no
    // promise that the program has read it, and a press read together with
    // the moves after it would be seen where the pointer went.
    void play(Steps steps) {
        QEventLoop loop;
        std::function<void()> next;
        next = [&] {
            if (steps.empty()) {
                loop.quit();
                return;
            }
            const std::function<void()> step = std::move(steps.front());
            steps.pop_front();
            step();
            const auto goOn = [&] {
                whenInputTakenIn(loop, [&] { QTimer::singleShot(kStepMilliseconds, &loop, next); });
            };
            if (!m_awaited.reached) {
                goOn();
                return;
            }
            const Awaited awaited = std::exchange(m_awaited, {});
            whenHolds(loop, awaited.reached, awaited.what, [awaited, goOn] {
                awaited.then();
                goOn();
            });
        };
        QTimer::singleShot(0, &loop, next);
        loop.exec();
        settle();
    }

    // A step that holds back the steps after it until `reached` holds (or
    // the tests' deadline passes), then runs `then`. It is checked on a timer
    // while the program runs its own loops, such as the simulation's, which
    // move on only between checks: a step cannot wait for them itself.
    std::function<void()> whenReached(const char* what, std::function<bool()> reached, std::function<void()> then) {
        return [this, what, reached = std::move(reached), then = std::move(then)] {
            m_awaited = {what, reached, then};
        };
    }

    static QPoint global(QWidget* widget, QPoint point) { return widget->mapToGlobal(point); }
    std::function<void()> moveTo(QWidget* widget, QPoint point) {
        return [this, widget, point] { m_input.moveTo(global(widget, point)); };
    }
    std::function<void()> button(bool down) {
        return [this, down] { m_input.button(kLeftButton, down); };
    }
    // The keys pressed in order, then (a step later, as a user holds them)
    // released in the reverse order.
    void addChord(Steps& steps, std::initializer_list<const char*> keys) {
        const std::vector<const char*> held(keys);
        steps.push_back([this, held] {
            for (const char* key : held) m_input.key(key, true);
        });
        steps.push_back([this, held] {
            for (auto it = held.rbegin(); it != held.rend(); ++it) m_input.key(*it, false);
        });
    }
    void typeChord(std::initializer_list<const char*> keys) {
        Steps steps;
        addChord(steps, keys);
        play(std::move(steps));
    }
    // Pressed at one point, moved in a few steps to another and released.
    void addDrag(Steps& steps, QWidget* widget, QPoint from, QPoint to) {
        steps.push_back(moveTo(widget, from));
        steps.push_back(button(true));
        for (int n = 1; n <= 3; ++n) steps.push_back(moveTo(widget, from + (to - from) * n / 3));
        steps.push_back(button(false));
    }
    void click(QWidget* widget, QPoint point) { play({moveTo(widget, point), button(true), button(false)}); }

    // The steps that open a menu of the main window's menu bar and choose its
    // item, by their captions, with the pointer. The item is pressed only
    // once the menu is the open popup that takes the input and shows the item
    // under the pointer as its active one: a popup the server has mapped may
    // not take input yet, and a click then leaves it open.
    void addMenuChoice(Steps& steps, const QString& menu, const QString& item) {
        const auto caption = [](const QAction* action) { return action->text().remove(u'&'); };
        QMenuBar* bar = window().MenuBar;
        QAction* title = nullptr;
        for (QAction* action : bar->actions()) {
            if (action->isVisible() && caption(action) == menu) title = action;
        }
        ASSERT_NE(title, nullptr) << menu.toStdString();
        QMenu* popup = title->menu();
        QAction* choice = nullptr;
        for (QAction* action : popup->actions()) {
            if (caption(action) == item) choice = action;
        }
        ASSERT_NE(choice, nullptr) << item.toStdString();
        steps.push_back(moveTo(bar, bar->actionGeometry(title).center()));
        steps.push_back(button(true));
        steps.push_back(button(false));
        steps.push_back(whenReached(
            "the menu is open", [popup] { return QApplication::activePopupWidget() == popup; }, [] {}));
        const auto itemPoint = [popup, choice] { return global(popup, popup->actionGeometry(choice).center()); };
        const auto itemActive = [popup, choice] { return popup->activeAction() == choice; };
        steps.push_back(
            whenReached("the item is active under the pointer", pointerRestsUntil(itemPoint, itemActive), [] {}));
        steps.push_back(button(true));
        steps.push_back(button(false));
    }

    // A condition that holds once the shown one does, which moves the pointer
    // onto the point again now and then meanwhile, a pixel aside each time: a
    // move that a menu took in before it took input highlights nothing.
    std::function<bool()> pointerRestsUntil(std::function<QPoint()> screenPoint, std::function<bool()> shown) {
        auto sinceMove = std::make_shared<QElapsedTimer>();
        auto aside = std::make_shared<int>(0);
        return [this, screenPoint = std::move(screenPoint), shown = std::move(shown), sinceMove, aside] {
            if (shown()) return true;
            if (!sinceMove->isValid() || sinceMove->elapsed() >= kStepMilliseconds) {
                *aside = 1 - *aside;
                m_input.moveTo(screenPoint() + QPoint(*aside, 0));
                sinceMove->start();
            }
            return false;
        };
    }

    RunTree m_tree;
    platform::user::MessageBoxRecorder m_messages;
    XServerInput m_input;

private:
    // Runs then once the program has taken in the input sent so far, or the
    // tests' deadline passed first. It checks on a timer of the loop rather
    // than processing events itself, since a step may run inside a loop of
    // the program's (a drag) that only the following steps end.
    void whenInputTakenIn(QEventLoop& loop, std::function<void()> then) {
        const int64_t mark = m_input.sendMark(window().winId());
        whenHolds(loop, [this, mark] { return m_input.markTakenIn(mark); }, "the program took in the scripted input",
                  std::move(then));
    }
    // Runs then once the condition holds, or the tests' deadline passed first.
    static void whenHolds(QEventLoop& loop, std::function<bool()> condition, const char* what,
                          std::function<void()> then) {
        auto* check = new QTimer(&loop);
        check->setInterval(kCheckMilliseconds);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(check, &QTimer::timeout,
                         [check, waited, what, condition = std::move(condition), then = std::move(then)] {
                             const bool holds = condition();
                             if (!holds && waited.elapsed() < kWaitDeadlineMs) return;
                             EXPECT_TRUE(holds) << what;
                             // Stopped before then runs, which may process
                             // events itself; deleted once it is done.
                             check->stop();
                             then();
                             check->deleteLater();
                         });
        check->start();
    }

    static constexpr int kCheckMilliseconds = 2;

    // What the last step holds the steps after it back for.
    struct Awaited {
        const char* what = nullptr;
        std::function<bool()> reached;
        std::function<void()> then;
    };
    Awaited m_awaited;

    std::vector<std::pair<const char*, QByteArray>> m_savedEnvironment;
};

} // namespace testing_support
