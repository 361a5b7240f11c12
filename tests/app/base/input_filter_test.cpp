#include "app/base/input_filter.h"

#include "platform/user/input_state.h"
#include "tests/support/widget_application.h"

#include <QApplicationStateChangeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace platform::user;

bool isDown(int32_t key) { return (asyncKeyState(key) & kKeyDownBit) != 0; }

class InputFilter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::ensureWidgetApplication();
        shell::installInputStateFilter(QCoreApplication::instance());
    }
    void SetUp() override { resetInputState(); }
    void TearDown() override { resetInputState(); }

    void mouse(QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          Qt::NoModifier);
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
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_TRUE(isDown(VK_LBUTTON)) << "the second press of a double click";
}

TEST_F(InputFilter, TheCursorFollowsMovesAndPressesOnTheScreen) {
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
    const Case cases[] = {
        {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Up, VK_UP},         {Qt::Key_Down, VK_DOWN},       {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Right, VK_RIGHT},
    };
    for (const Case& c : cases) {
        key(QEvent::KeyPress, c.qtKey);
        EXPECT_TRUE(isDown(c.key)) << c.qtKey;
        key(QEvent::KeyRelease, c.qtKey, true);
        EXPECT_TRUE(isDown(c.key)) << c.qtKey << " stays down while it repeats";
        key(QEvent::KeyRelease, c.qtKey);
        EXPECT_FALSE(isDown(c.key)) << c.qtKey;
    }
}

TEST_F(InputFilter, LosingTheFocusReleasesEverything) {
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    key(QEvent::KeyPress, Qt::Key_Shift);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(QCoreApplication::instance(), &inactive);
    EXPECT_EQ(asyncKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(asyncKeyState(VK_SHIFT), 0);
}

} // namespace
