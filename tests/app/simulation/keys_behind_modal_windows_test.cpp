// A Shift or Ctrl let go while a modal window blocks the main window never
// reaches the program: Qt drops the release. The clicks after it are read
// with the keys the window system reports with them, through the real main
// window: a plain click presses a push button of the running circuit, and a
// plain drag in design mode draws the rectangle as dragged, neither squared
// (Shift) nor on the cells' pitch (Ctrl).

#include "app/editing/drawing_tools.h"
#include "tests/app/simulation/operated_ladder_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/modal_script.h"

#include <QDialog>
#include <QTest>
#include <QWindow>
#include <array>
#include <ostream>
#include <string>

namespace {

using testing_support::ModalScript;

struct HeldKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
};
void PrintTo(const HeldKey& held, std::ostream* out) { *out << held.name; }
constexpr std::array<HeldKey, 2> kHeldKeys = {{{"Shift", Qt::Key_Shift, Qt::ShiftModifier},
                                               {"Ctrl", Qt::Key_Control, Qt::ControlModifier}}};

// Presses the key on the main window, then lets it go while a modal window
// blocks the main window, as a key let go during a check's message does.
void letGoBehindAModalWindow(QWidget& mainWindow, const HeldKey& held) {
    QWindow* window = mainWindow.windowHandle();
    QTest::keyPress(window, held.key);
    QDialog modal(&mainWindow);
    ModalScript script;
    script.then<QDialog>([window, &held](QDialog& shown) {
        QTest::keyRelease(window, held.key, held.modifier);
        shown.accept();
    });
    script.runGuarded([&modal] { modal.exec(); });
    // The activation back to the main window, as a window manager gives it.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow, testing_support::kWaitDeadlineMs));
}

class PushButtonAfterAModalWindowTest : public testing_support::OperatedLadderTest,
                                        public ::testing::WithParamInterface<HeldKey> {};

TEST_P(PushButtonAfterAModalWindowTest, APlainClickPressesThePushButton) {
    switchOn();
    letGoBehindAModalWindow(*m_window, GetParam());
    holdOver(kStartButton, kLeft, false, 3);
    passes(3);
    EXPECT_EQ(frameOf(kStartButton), 1) << "pressed";
    passes(2);
    EXPECT_EQ(frameOf(kStartButton), 0) << "let go with the button";
}

class DrawingAfterAModalWindowTest : public testing_support::DesignInputTest,
                                     public ::testing::WithParamInterface<HeldKey> {};

TEST_P(DrawingAfterAModalWindowTest, APlainDragDrawsTheRectangleAsDragged) {
    // The zoom window would take the main window's activation on the offscreen screen.
    shell::Program().Settings.zoomWindowEnabled = false;
    // Snapping off: only Ctrl would put the corners on the cells' pitch.
    SETSNAPGRIDENABLED(0);
    shell::Program().designInput.DrawingTool.AnchorToGrid = 1;
    letGoBehindAModalWindow(*m_window, GetParam());
    editing::SelectDrawingTool(tr10::kObjectRectangle);
    play({{1, {}, pane(), {151, 123}, 2}, {1, {}, pane(), {263, 234}, 4}});
    tickThroughScript();
    DrawingObject drawn{};
    GETDRAWINGOBJECTSTRUCTURE(0, GETUBDRAWINGOBJECTS(0), &drawn);
    EXPECT_EQ((std::array<int32_t, 4>{drawn.values[0], drawn.values[1], drawn.values[2], drawn.values[3]}),
              (std::array<int32_t, 4>{151, 123, 263, 234}));
}

std::string keyName(const ::testing::TestParamInfo<HeldKey>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Keys, PushButtonAfterAModalWindowTest, ::testing::ValuesIn(kHeldKeys), keyName);
INSTANTIATE_TEST_SUITE_P(Keys, DrawingAfterAModalWindowTest, ::testing::ValuesIn(kHeldKeys), keyName);

} // namespace
