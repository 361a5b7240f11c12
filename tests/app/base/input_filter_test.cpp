/*
 * Sends Qt events to a widget and checks the key, button and cursor state that the input filter
 * keeps for code that polls it. That state belongs to the process, so each test starts and ends
 * with a reset. The filter treats events in two ways: those the program sends itself change only
 * the key or button they name, while those marked as coming from the window system also correct
 * Shift and Ctrl. Modal windows and the loss of focus release keys whose own release event may not
 * arrive.
 */
#include "app/base/input_filter.h"

#include "platform/user/input_state.h"
#include "platform/user/window_system_buttons.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/widget_application.h"

#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <utility>

namespace {

using namespace platform::user;

// The keys that a modal window must release; Shift and Ctrl are not among them and are not checked
// there.
constexpr int32_t kPolledKeys[] = {VK_TAB, VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE};

// Looks at the down bit alone; other bits in the state do not count.
bool isDown(int32_t key) { return (asyncKeyState(key) & kKeyDownBit) != 0; }

class InputFilter : public ::testing::Test {
protected:
    // One filter serves the whole suite, as it works on the application and not on a single
    // widget.
    static void SetUpTestSuite() { testing_support::ensureInputStateFilter(); }
    void SetUp() override { resetInputState(); }
    void TearDown() override { resetInputState(); }

    void mouse(QEvent::Type type, Qt::MouseButton button) {
        // Qt's list of held buttons no longer contains the one being released, so a release is
        // built with none.
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          Qt::NoModifier);
        // sendEvent delivers before it returns, so the state can be checked on the next line. It
        // also marks the event as the program's own.
        QApplication::sendEvent(&widget, &event);
    }
    void key(QEvent::Type type, int code, bool autoRepeat = false) {
        QKeyEvent event(type, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&widget, &event);
    }

    QWidget widget;
};

TEST_F(InputFilter, MouseButtonsGoDownAndUpWithTheirEvents) {
    struct Case {
        Qt::MouseButton button;
        int32_t key;
    };
    for (const Case c : {Case{Qt::LeftButton, VK_LBUTTON}, Case{Qt::RightButton, VK_RBUTTON},
                         Case{Qt::MiddleButton, VK_MBUTTON}}) {
        mouse(QEvent::MouseButtonPress, c.button);
        EXPECT_TRUE(isDown(c.key)) << c.key;
        mouse(QEvent::MouseButtonRelease, c.button);
        EXPECT_FALSE(isDown(c.key)) << c.key;
    }
    // Qt reports the second press of a double click as this event in place of a press, so a filter
    // that knew only presses would miss it.
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_TRUE(isDown(VK_LBUTTON)) << "the second press of a double click";
}

TEST_F(InputFilter, TheCursorFollowsMovesAndPressesOnTheScreen) {
    // The position in the widget stays at 5, 5, so only the screen position can give the expected
    // result. A negative x occurs on a screen to the left of the main one.
    for (const auto& [type, screen] : {std::pair{QEvent::MouseMove, QPointF(410, 220)},
                                       std::pair{QEvent::MouseButtonPress, QPointF(-30, 75)}}) {
        QMouseEvent event(type, QPointF(5, 5), screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
        EXPECT_EQ(cursorPosition().x, static_cast<int32_t>(screen.x()));
        EXPECT_EQ(cursorPosition().y, static_cast<int32_t>(screen.y()));
    }
}

TEST_F(InputFilter, ThePolledKeysGoDownAndUpWithTheirEvents) {
    struct Case {
        int qtKey;
        int32_t key;
    };
    // Qt reports Shift+Tab as Key_Backtab, a code of its own, so two Qt keys lead to VK_TAB.
    const Case cases[] = {
        {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Up, VK_UP},         {Qt::Key_Down, VK_DOWN},       {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Right, VK_RIGHT},
    };
    for (const Case& c : cases) {
        key(QEvent::KeyPress, c.qtKey);
        EXPECT_TRUE(isDown(c.key)) << c.qtKey;
        // A held key can arrive as repeated releases and presses marked as auto-repeat. Taking
        // such a release for a real one would make the key flicker for code that polls it.
        key(QEvent::KeyRelease, c.qtKey, true);
        EXPECT_TRUE(isDown(c.key)) << c.qtKey << " stays down while it repeats";
        key(QEvent::KeyRelease, c.qtKey);
        EXPECT_FALSE(isDown(c.key)) << c.qtKey;
    }
}

// Shift and Ctrl are as the window system's events report them, so that a
// release the program never heard does not leave them down; the events the
// program sends itself say nothing of them.
TEST_F(InputFilter, ShiftAndCtrlAreAsTheWindowSystemsEventsReportThem) {
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    // QTest marks its events as spontaneous, which is how Qt tells window system events from those
    // a program sends.
    const struct {
        const char* name;
        std::function<void(QWidget&, Qt::KeyboardModifiers)> send;
    } events[] = {
        {"press", [](QWidget& w, Qt::KeyboardModifiers m) { QTest::mousePress(&w, Qt::LeftButton, m); }},
        {"release", [](QWidget& w, Qt::KeyboardModifiers m) { QTest::mouseRelease(&w, Qt::LeftButton, m); }},
        {"key", [](QWidget& w, Qt::KeyboardModifiers m) { QTest::keyPress(&w, Qt::Key_A, m); }},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        // Both keys are set down without an event, as if their release had been missed. The event
        // then reports Ctrl alone, so Shift must go up and Ctrl stay down.
        setKeyDown(VK_SHIFT, true);
        setKeyDown(VK_CONTROL, true);
        event.send(widget, Qt::ControlModifier);
        EXPECT_FALSE(isDown(VK_SHIFT));
        EXPECT_TRUE(isDown(VK_CONTROL));
        // It works the other way too: Shift goes down from the modifiers alone, with no press of
        // its own.
        event.send(widget, both);
        EXPECT_TRUE(isDown(VK_SHIFT));
        EXPECT_TRUE(isDown(VK_CONTROL));
        event.send(widget, Qt::NoModifier);
        EXPECT_FALSE(isDown(VK_SHIFT));
        EXPECT_FALSE(isDown(VK_CONTROL));
    }
    setKeyDown(VK_SHIFT, true);
    // This event carries no modifiers either, but it comes through sendEvent, so Shift must stay
    // down.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(isDown(VK_SHIFT)) << "a press the program sends itself";
}

// A key event of Shift or Ctrl itself may report the keys as they were
// before it, as the X server's do; the key's own press or release holds.
TEST_F(InputFilter, ShiftAndCtrlFollowTheirOwnPressesAndReleases) {
    for (const auto& [code, key, modifier] : {std::tuple{Qt::Key_Shift, VK_SHIFT, Qt::ShiftModifier},
                                              std::tuple{Qt::Key_Control, VK_CONTROL, Qt::ControlModifier}}) {
        // Covers both ways of reporting. With false, the press of Shift carries no modifier and
        // its release still carries Shift, so going by the modifiers would give the wrong state
        // both times.
        for (const bool carried : {false, true}) {
            SCOPED_TRACE(::testing::Message() << code << (carried ? ": the press carries its modifier" : ": the release does"));
            const Qt::KeyboardModifiers whenDown = carried ? Qt::KeyboardModifiers(modifier) : Qt::NoModifier;
            const Qt::KeyboardModifiers whenUp = carried ? Qt::NoModifier : Qt::KeyboardModifiers(modifier);
            QKeyEvent press(QEvent::KeyPress, code, whenDown);
            // sendEvent would clear the spontaneous mark, so the event is marked by hand and
            // passed straight to notify.
            QSpontaneKeyEvent::setSpontaneous(&press);
            QCoreApplication::instance()->notify(&widget, &press);
            EXPECT_TRUE(isDown(key));
            QKeyEvent release(QEvent::KeyRelease, code, whenUp);
            QSpontaneKeyEvent::setSpontaneous(&release);
            QCoreApplication::instance()->notify(&widget, &release);
            EXPECT_FALSE(isDown(key));
        }
    }
}

// A key or a button let go over a window that a modal window blocks is
// never heard: the keys go, the buttons are as the window system has them
// (as they were where it cannot say), and the change is counted.
TEST_F(InputFilter, AModalWindowThatOpensOrClosesLetsTheKeysAndTheReleasedButtonsGo) {
    // There must be a visible window for the modal one to block.
    widget.show();
    // An empty system value means the window system cannot say, and the left button stays as it
    // was. The second case reports a button down that the program has up, which must not be taken
    // over.
    const struct {
        const char* name;
        std::optional<MouseButtonsDown> system;
        bool leftStaysDown;
    } cases[] = {
        {"the window system cannot say", std::nullopt, true},
        {"the window system has it up", MouseButtonsDown{false, true, false}, false},
        {"the window system has it down", MouseButtonsDown{true, false, false}, true},
    };
    for (const auto& c : cases) {
        setWindowSystemMouseButtonsSource([&c] { return c.system; });
        for (const bool opening : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (opening ? ", opening" : ", closing"));
            QDialog modal;
            modal.setModal(true);
            // For the closing case the dialog opens before the keys are set, because opening would
            // already release them.
            if (!opening) modal.show();
            for (const int32_t key : kPolledKeys) setKeyDown(key, true);
            setKeyDown(VK_LBUTTON, true);
            // The count runs on through all cases, so only the difference made by this one step is
            // compared.
            const uint64_t changes = modalWindowChanges();
            modal.setVisible(opening);
            for (const int32_t key : kPolledKeys) EXPECT_FALSE(isDown(key)) << key;
            EXPECT_EQ(isDown(VK_LBUTTON), c.leftStaysDown);
            EXPECT_FALSE(isDown(VK_RBUTTON)) << "no press is taken from the window system";
            EXPECT_EQ(modalWindowChanges(), changes + 1);
        }
    }
    // The source refers to an entry of the local table, so it is removed before the test ends.
    setWindowSystemMouseButtonsSource({});
}

// A window shown while a modal one is up is told it is blocked too: that
// changes nothing of the input.
TEST_F(InputFilter, AWindowShownUnderAModalOneIsNoChange) {
    widget.show();
    QDialog modal;
    modal.setModal(true);
    modal.show();
    // Set only after the dialog is up, since its opening would have let the key go.
    setKeyDown(VK_TAB, true);
    const uint64_t changes = modalWindowChanges();
    QWidget other;
    other.show();
    EXPECT_TRUE(isDown(VK_TAB));
    EXPECT_EQ(modalWindowChanges(), changes);
}

TEST_F(InputFilter, LosingTheFocusReleasesEverything) {
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    key(QEvent::KeyPress, Qt::Key_Shift);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    // A change of the application's state goes to the application object, not to a widget.
    QApplication::sendEvent(QCoreApplication::instance(), &inactive);
    // The whole state is compared with 0 here, so no other bit may be left over, which isDown
    // would not notice.
    EXPECT_EQ(asyncKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(asyncKeyState(VK_SHIFT), 0);
}

} // namespace
