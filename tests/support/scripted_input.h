// Scripted input for the tests of the design-mode poll: steps of a mouse
// button, held keys and a cursor point on a real widget, each held for a
// number of button reads (GETMOUSEBUTTON's), so a step lasts as many ticks
// or drag-loop turns as the test asks. A step that presses a button also
// sends the real press to the widget, so the focus moves as with a click;
// its Shift and Ctrl go with the press as the window system reports them.
#pragma once

#include "platform/user/input_state.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <vector>

namespace testing_support {

struct InputStep {
    // 0 none, 1 left, 2 right, 3 middle.
    int32_t button = 0;
    // The virtual keys held during the step.
    std::vector<int32_t> keys;
    // The cursor: a point in the widget's client pixels; a null widget keeps it where it was.
    QWidget* widget = nullptr;
    QPoint point;
    // How many reads of the buttons the step lasts.
    int reads = 1;
};

class ScriptedInput {
public:
    ScriptedInput() {
        platform::user::setKeyQueryObserver([this](int32_t key) {
            if (key == platform::user::VK_LBUTTON) buttonRead();
        });
    }
    ~ScriptedInput() {
        platform::user::setKeyQueryObserver({});
        platform::user::resetInputState();
    }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Plays the steps from now on; the first is in force at once. After the
    // last step everything is released.
    void play(std::vector<InputStep> steps) {
        m_steps.assign(steps.begin(), steps.end());
        m_steps.push_back(InputStep{});
        m_readsLeft = 0;
        advance();
    }
    // True once every step has had its reads.
    bool done() const { return m_steps.empty() && m_readsLeft == 0; }

private:
    void buttonRead() {
        if (m_readsLeft == 0) advance();
        if (m_readsLeft > 0) --m_readsLeft;
    }

    void advance() {
        if (m_steps.empty()) return;
        const InputStep step = m_steps.front();
        m_steps.pop_front();
        m_readsLeft = m_steps.empty() ? 0 : step.reads;
        apply(step);
    }

    void apply(const InputStep& step) {
        using namespace platform::user;
        if (step.widget != nullptr) {
            const QPoint screen = step.widget->mapToGlobal(step.point);
            setCursorPosition({screen.x(), screen.y()});
            m_widget = step.widget;
            m_point = step.point;
        }
        for (const int32_t key : m_keys) setKeyDown(key, false);
        for (const int32_t key : step.keys) setKeyDown(key, true);
        m_keys = step.keys;
        if (step.button == m_button) return;
        if (m_button != 0) releaseButton();
        if (step.button != 0) pressButton(step.button);
    }

    // Shift and Ctrl as the window system reports them with the step's mouse events.
    Qt::KeyboardModifiers modifiers() const {
        using namespace platform::user;
        Qt::KeyboardModifiers held;
        for (const int32_t key : m_keys) {
            if (key == VK_SHIFT) held |= Qt::ShiftModifier;
            if (key == VK_CONTROL) held |= Qt::ControlModifier;
        }
        return held;
    }

    static Qt::MouseButton qtButton(int32_t button) {
        return button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::MiddleButton;
    }
    static int32_t buttonKey(int32_t button) {
        using namespace platform::user;
        return button == 1 ? VK_LBUTTON : button == 2 ? VK_RBUTTON : VK_MBUTTON;
    }

    void pressButton(int32_t button) {
        m_button = button;
        if (m_widget) QTest::mousePress(m_widget, qtButton(button), modifiers(), m_point);
        platform::user::setKeyDown(buttonKey(button), true);
    }
    void releaseButton() {
        if (m_widget) QTest::mouseRelease(m_widget, qtButton(m_button), modifiers(), m_point);
        platform::user::setKeyDown(buttonKey(m_button), false);
        m_button = 0;
    }

    std::deque<InputStep> m_steps;
    int m_readsLeft = 0;
    int32_t m_button = 0;
    std::vector<int32_t> m_keys;
    QPointer<QWidget> m_widget;
    QPoint m_point;
};

} // namespace testing_support
